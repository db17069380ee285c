// Parses and evaluates typical input values and formulas against a parser holding 200 variables
// and prints evaluations per second for each group, then the stack a level of nesting takes.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "CDouble.h"
#include "CTRXParser.h"
#include "FormulaGlobals.h"

namespace {

const char* const kPlainNumbers[] = { "12.5", "0,75", "1000", "3.14159", "-2.5", "1e-3", "250", "0.2" };
const char* const kTypical[] = { "2*a+b", "L/2", "b*h^2/6", "a*2,5+b" };
const char* const kTrigonometry[] = { "sin(x)*L", "cos(x)^2+sin(x)^2", "L*tan(x)/2", "atan(a/b)" };
const char* const kWithUnit[] = { "12.5 kN", "0,75 m", "250 kN/m", "610.735163 kN" };
// The text has 2,001 characters: 1,000 opening brackets, then "1", then 1,000 closing brackets.
const std::string kDeepText = std::string(1000, '(') + "1" + std::string(1000, ')');
// This points into kDeepText's buffer. That works only because kDeepText is defined earlier in the
// same file and so is constructed first.
const char* const kDeep[] = { kDeepText.c_str() };
const char* const kNested[] = { "max(min(a;b);L/2)", "sqrt(a^2+b^2)", "if(a>b; a; b)",
                                "min(max(a;sqrt(b));abs(x-1))" };

// Runs one group in ten slices of a tenth of a second; returns evaluations per second of the
// fastest slice, so that other work on a shared machine disturbs the figure less.
template <size_t N>
double Measure(CTRXParser& parser, const char* const (&formulas)[N], bool viaCDouble)
{
    using Clock = std::chrono::steady_clock;
    double best = 0.0;
    double sink = 0.0;
    for (int slice = 0; slice < 10; ++slice) {
        long long count = 0;
        const Clock::time_point start = Clock::now();
        Clock::time_point now = start;
        // The clock is read only after 100 rounds of the group. This keeps the cost of Clock::now
        // small against the evaluations being counted.
        while (now - start < std::chrono::milliseconds(100)) {
            for (int round = 0; round < 100; ++round) {
                for (const char* formula : formulas) {
                    if (viaCDouble) {
                        // A new CDouble bound to the parser is made for every formula, so its
                        // construction is part of this path's figure.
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
        // For example, 400,000 evaluations in 0.1 s give 4,000,000 per second.
        const double rate = count / std::chrono::duration<double>(now - start).count();
        if (rate > best)
            best = rate;
    }
    // The summed results are used here so that the compiler cannot drop the evaluations as having
    // no effect.
    if (sink == 12345.678)
        printf(" ");
    return best;
}

// Stack taken by one evaluation, measured in a thread of its own whose stack is filled with a
// pattern first: the lowest byte that changed marks the deepest point.
struct StackProbe
{
    std::string formula;
    bool bOk = false;
    size_t nBytes = 0;
};

typedef VOID (WINAPI *PFNSTACKLIMITS)(PULONG_PTR, PULONG_PTR);

DWORD WINAPI ProbeStack(void* pContext)
{
    // The probe belongs to the creating thread, which waits for this thread to end before it reads
    // bOk and nBytes.
    StackProbe& probe = *static_cast<StackProbe*>(pContext);
    // GetCurrentThreadStackLimits is looked up at run time. If kernel32 lacks it, the thread
    // returns with bOk still false, and StackPerLevel reports 0.
    const PFNSTACKLIMITS pfnLimits = reinterpret_cast<PFNSTACKLIMITS>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetCurrentThreadStackLimits")));
    if (pfnLimits == nullptr)
        return 1;
    ULONG_PTR nLow = 0, nHigh = 0;
    pfnLimits(&nLow, &nHigh);
    volatile char here = 0;
    // The stack grows downward, so the filled range ends 1 KB below this local. That leaves room
    // for this function's own frame and the calls it makes.
    volatile char* const pTop = &here - 1024;
    // The fill starts 64 KB above the lowest address the stack may reach, keeping clear of the
    // bottom of the region.
    volatile char* const pBottom = reinterpret_cast<volatile char*>(nLow) + 65536;
    for (volatile char* p = pBottom; p < pTop; ++p)
        *p = static_cast<char>(0xA5);
    CTRXParser parser;
    double value = 0.0;
    probe.bOk = parser.Evaluate(probe.formula.c_str(), &value) != FALSE;
    volatile char* p = pBottom;
    // Scans up from the bottom to the first byte the evaluation overwrote. If nothing changed, p
    // reaches pTop, and the resulting 0 is treated as unknown.
    while (p < pTop && *p == static_cast<char>(0xA5))
        ++p;
    probe.nBytes = static_cast<size_t>(pTop - p);
    return 0;
}

// Bytes of stack per level between two depths of the same formula shape, 0 when unknown.
double StackPerLevel(const char* pszOpen, const char* pszInner, const char* pszClose, int nLow, int nHigh)
{
    size_t nUsed[2] = {};
    const int nDepth[2] = { nLow, nHigh };
    for (int i = 0; i < 2; ++i) {
        StackProbe probe;
        for (int k = 0; k < nDepth[i]; ++k)
            probe.formula += pszOpen;
        probe.formula += pszInner;
        for (int k = 0; k < nDepth[i]; ++k)
            probe.formula += pszClose;
        // The whole stack committed at once, so that the pattern can be written.
        HANDLE hThread = CreateThread(nullptr, 4 << 20, &ProbeStack, &probe, 0, nullptr);
        if (hThread == nullptr)
            return 0.0;
        WaitForSingleObject(hThread, INFINITE);
        CloseHandle(hThread);
        if (!probe.bOk || probe.nBytes == 0)
            return 0.0;
        nUsed[i] = probe.nBytes;
    }
    // For example, if 20 levels used 8,000 bytes and 90 levels used 36,000, then (36,000 - 8,000)
    // / 70 = 400 bytes per level. Taking the difference cancels the fixed cost of the thread, the
    // parser and one evaluation.
    return static_cast<double>(nUsed[1] - nUsed[0]) / (nHigh - nLow);
}

}  // namespace

int main()
{
    // BuildFormulaGlobals runs first and DestroyFormulaGlobals runs last. Together they bracket
    // all use of this parser, which is linked to g_DefaultParser.
    BuildFormulaGlobals();
    CTRXParser parser;
    parser.m_pLinkedParser = &g_DefaultParser;
    char path[64];
    // Spreads 196 variables over seven groups. For example, i = 10 gives "Gruppe3\\v10" with the
    // value 5.0. With the five below, the parser holds 201 variables.
    for (int i = 0; i < 196; ++i) {
        snprintf(path, sizeof(path), "Gruppe%d\\v%d", i % 7, i);
        parser.SetVariable(path, "Wert", "m", i * 0.5);
    }
    parser.SetVariable("Geometrie\\a", "Breite", "m", 3.0);
    parser.SetVariable("Geometrie\\b", "Dicke", "m", 4.0);
    parser.SetVariable("Geometrie\\h", "Höhe", "m", 0.6);
    parser.SetVariable("Geometrie\\L", "Länge", "m", 12.0);
    // x is the variable the trigonometry formulas use.
    parser.SetVariable("Geometrie\\x", "Winkel", "", 0.3);

    printf("Formula evaluations per second (best tenth of a second), one core, 201 variables in the parser\n");
    const struct
    {
        const char* name;
        // The lambdas capture nothing, so they convert to this function pointer. Each one fixes
        // Measure to one array, which lets N be deduced.
        double (*run)(CTRXParser&, bool);
    } groups[] = {
        { "plain numbers", [](CTRXParser& p, bool c) { return Measure(p, kPlainNumbers, c); } },
        { "2*a+b and similar", [](CTRXParser& p, bool c) { return Measure(p, kTypical, c); } },
        { "trigonometry with variables", [](CTRXParser& p, bool c) { return Measure(p, kTrigonometry, c); } },
        { "nested functions", [](CTRXParser& p, bool c) { return Measure(p, kNested, c); } },
        { "numbers with a unit", [](CTRXParser& p, bool c) { return Measure(p, kWithUnit, c); } },
        { "1,000 nested brackets", [](CTRXParser& p, bool c) { return Measure(p, kDeep, c); } },
    };
    printf("%-30s %16s %26s\n", "group", "Evaluate", "SetFromString+GetValue");
    for (const auto& group : groups) {
        // Each group is measured twice: once through Evaluate directly and once through a CDouble.
        const double direct = group.run(parser, false);
        const double viaCDouble = group.run(parser, true);
        printf("%-30s %16.0f %26.0f\n", group.name, direct, viaCDouble);
    }

    printf("\nStack per level of nesting, bytes (measured between 20 and 90 levels)\n");
    const struct
    {
        const char* name;
        const char* open;
        const char* inner;
        const char* close;
    } shapes[] = {
        { "brackets (((1)))", "(", "1", ")" },
        { "calls sin(sin(1))", "sin(", "1", ")" },
        { "two-argument calls min(1;min(1;1))", "min(1;", "1", ")" },
        { "signs - - 1", "-", "1", "" },
        { "not !!1", "!", "1", "" },
    };
    // Shapes with an empty closing text are prefix operators that need nothing after the inner
    // value.
    for (const auto& shape : shapes)
        printf("%-36s %8.0f\n", shape.name, StackPerLevel(shape.open, shape.inner, shape.close, 20, 90));
    DestroyFormulaGlobals();
    return 0;
}
