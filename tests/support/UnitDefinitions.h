#pragma once

#include <vector>

// Definitions carrying their unit inside the formula colour, as engineers write them, each
// followed by a formula that uses it: the definition (none for a check that takes the unit in its
// argument), the formula as written, part of it as the calculation shows it, the name it
// defines (exported) and its value, and where more than a unit follows the number the
// definition is taken for, the name and value its hint gives ("H2 = 2"; none without a hint).
struct UnitDefinition
{
    const char* pszDefinition;
    const char* pszFormula;
    const char* pszShown;
    const char* pszName;
    double dValue;
    const char* pszTaken;
};

inline const std::vector<UnitDefinition>& UnitDefinitions()
{
    static const std::vector<UnitDefinition> definitions = {
        { "h = 1.20 m", "A = h * 2 = 0.00", "A = h * 2 = 2.40", "A", 2.4, nullptr },
        { "F = 12 kN", "G = F * 2 = 0.00", "G = F * 2 = 24.00", "G", 24.0, nullptr },
        { "a = 0,30 m", "b = a * 10 = 0.00", "b = a * 10 = 3.00", "b", 3.0, nullptr },
        // Shown in place of the text: "x = 10.90".
        { "x = 10.9.2", "y = x * 1 = 0.00", "y = x * 1 = 10.90", "y", 10.9, nullptr },
        { "hb = 1.20 [m]", "k = hb * 2 = 0.00", "k = hb * 2 = 2.40", "k", 2.4, nullptr },
        { "H_Wind = 120 kN", "H_d = 1.35*40 + 1.5*H_Wind + 1.05*30 = 0.0", "= 265.5", "H_d", 265.5, nullptr },
        // A formula with its unit is its leading number, and says so.
        { "H2 = 2*60 kN", "x3 = 1.5*H2 = 0.0", "x3 = 1.5*H2 = 3.0", "x3", 3.0, "H2 = 2" },
        { "gk = 25*0.3 kN/m2", "qk = gk * 2 = 0.00", "qk = gk * 2 = 50.00", "qk", 50.0, "gk = 25" },
        // The check fails, as it did before the unit: 2.5 > 2.
        { nullptr, "c = @checkmax(2.5 m; 2) = 0.00", "2) = 2.50", "c", 2.5, nullptr },
    };
    return definitions;
}
