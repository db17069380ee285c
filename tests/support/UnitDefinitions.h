#pragma once

#include <vector>

// Definitions carrying their unit inside the formula colour, as engineers write them, each
// followed by a formula that uses it: the definition (none for a check that takes the unit in its
// argument), the formula as written, part of it as the calculation shows it, the name it
// defines (exported) and its value.
struct UnitDefinition
{
    const char* pszDefinition;
    const char* pszFormula;
    const char* pszShown;
    const char* pszName;
    double dValue;
};

inline const std::vector<UnitDefinition>& UnitDefinitions()
{
    static const std::vector<UnitDefinition> definitions = {
        { "h = 1.20 m", "A = h * 2 = 0.00", "A = h * 2 = 2.40", "A", 2.4 },
        { "F = 12 kN", "G = F * 2 = 0.00", "G = F * 2 = 24.00", "G", 24.0 },
        { "a = 0,30 m", "b = a * 10 = 0.00", "b = a * 10 = 3.00", "b", 3.0 },
        { "x = 10.9.2", "y = x * 1 = 0.00", "y = x * 1 = 10.90", "y", 10.9 },
        { "hb = 1.20 [m]", "k = hb * 2 = 0.00", "k = hb * 2 = 2.40", "k", 2.4 },
        { "H_Wind = 120 kN", "H_d = 1.35*40 + 1.5*H_Wind + 1.05*30 = 0.0", "= 265.5", "H_d", 265.5 },
        // The check fails, as it did before the unit: 2.5 > 2.
        { nullptr, "c = @checkmax(2.5 m; 2) = 0.00", "2) = 2.50", "c", 2.5 },
    };
    return definitions;
}
