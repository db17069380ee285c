// Parses and evaluates typical input values and formulas against a parser holding 200 variables
// and prints evaluations per second for each group.
#include <windows.h>

#include <chrono>
#include <cstdio>

#include "CDouble.h"
#include "CTRXParser.h"
#include "FormulaGlobals.h"

namespace {

const char* const kPlainNumbers[] = { "12.5", "0,75", "1000", "3.14159", "-2.5", "1e-3", "250", "0.2" };
const char* const kTypical[] = { "2*a+b", "L/2", "b*h^2/6", "a*2,5+b" };
const char* const kTrigonometry[] = { "sin(x)*L", "cos(x)^2+sin(x)^2", "L*tan(x)/2", "atan(a/b)" };
const char* const kNested[] = { "max(min(a;b);L/2)", "sqrt(a^2+b^2)", "if(a>b; a; b)",
                                "min(max(a;sqrt(b));abs(x-1))" };

// Runs one group for about a second; returns evaluations per second.
template <size_t N>
double Measure(CTRXParser& parser, const char* const (&formulas)[N], bool viaCDouble)
{
    using Clock = std::chrono::steady_clock;
    long long count = 0;
    double sink = 0.0;
    const Clock::time_point start = Clock::now();
    Clock::time_point now = start;
    while (now - start < std::chrono::seconds(1)) {
        for (int round = 0; round < 1000; ++round) {
            for (const char* formula : formulas) {
                if (viaCDouble) {
                    CDouble value(0.0, &parser);
                    value.SetFromString(formula);
                    sink += value.GetValue();
                } else {
                    double value = 0.0;
                    parser.Evaluate(formula, &value);
                    sink += value;
                }
                ++count;
            }
        }
        now = Clock::now();
    }
    const double seconds = std::chrono::duration<double>(now - start).count();
    if (sink == 12345.678)
        printf(" ");
    return count / seconds;
}

}  // namespace

int main()
{
    BuildFormulaGlobals();
    CTRXParser parser;
    parser.m_pLinkedParser = &g_DefaultParser;
    char path[64];
    for (int i = 0; i < 196; ++i) {
        snprintf(path, sizeof(path), "Gruppe%d\\v%d", i % 7, i);
        parser.SetVariable(path, "Wert", "m", i * 0.5);
    }
    parser.SetVariable("Geometrie\\a", "Breite", "m", 3.0);
    parser.SetVariable("Geometrie\\b", "Dicke", "m", 4.0);
    parser.SetVariable("Geometrie\\h", "Höhe", "m", 0.6);
    parser.SetVariable("Geometrie\\L", "Länge", "m", 12.0);
    parser.SetVariable("Geometrie\\x", "Winkel", "", 0.3);

    printf("Formula evaluations per second, one core, 201 variables in the parser\n");
    const struct
    {
        const char* name;
        double (*run)(CTRXParser&, bool);
    } groups[] = {
        { "plain numbers", [](CTRXParser& p, bool c) { return Measure(p, kPlainNumbers, c); } },
        { "2*a+b and similar", [](CTRXParser& p, bool c) { return Measure(p, kTypical, c); } },
        { "trigonometry with variables", [](CTRXParser& p, bool c) { return Measure(p, kTrigonometry, c); } },
        { "nested functions", [](CTRXParser& p, bool c) { return Measure(p, kNested, c); } },
    };
    printf("%-30s %16s %26s\n", "group", "Evaluate", "SetFromString+GetValue");
    for (const auto& group : groups) {
        const double direct = group.run(parser, false);
        const double viaCDouble = group.run(parser, true);
        printf("%-30s %16.0f %26.0f\n", group.name, direct, viaCDouble);
    }
    DestroyFormulaGlobals();
    return 0;
}
