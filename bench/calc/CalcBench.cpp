// Times the laterally loaded pile: a 30 m pile of 1.2 m diameter in 5 soil layers, 5 load cases
// combined into 10 load combinations. Figures: the computation (model, factorisation, load
// cases, combinations, proofs), the calculation routine of the library as the plug-in calls it
// (input read, computation, result tree and exports written), and the routine with the output
// document.
#include "BenchPosition.h"
#include "BenchTiming.h"
#include "CPelkQCalc.h"
#include "norvik.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

typedef void (*Routine)(int, int);

} // namespace

int main()
{
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strDoc = std::string(szTemp) + "calc_bench_position.kvx";
    const int hDoc = BuildBenchPosition(strDoc.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);

    CPelkQCalc probe;
    probe.Compute(hRoot);
    printf("30 m pile, 5 layers, %zu load cases, %zu combinations: %d nodes, %d elements\n", probe.LoadCaseResponses().size(),
           probe.Results().size(), probe.NodeCount(), probe.ElementCount());
    printf("earth support %.2f, head displacement %.2f cm, M_Ed %.1f kNm\n\n", probe.EarthSupport().dUtil,
           probe.Serviceability().dMaxV, probe.Design().dMd);

    BenchPrint("computation (model, load cases, combinations, proofs)", BenchTime(200, [&] {
              CPelkQCalc calc;
              calc.Compute(hRoot);
          }), "   goal < 20 ms");

    HMODULE hLib = LoadLibraryA("pelkqcalc.dll");
    const Routine calc = reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(hLib, "PelkQCalc")));
    const Routine rtf = reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(hLib, "PelkQRtf")));
    if (!calc || !rtf) {
        printf("pelkqcalc.dll or its routines not found\n");
        return 1;
    }
    BenchPrint("routine PelkQCalc, flag 0 (read, compute, write results)", BenchTime(200, [&] { calc(hDoc, 0); }), "   goal < 20 ms");
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    printf("  result: abbruch %d, \"%s\", %d nodes\n", NORVIK_GetInt(hResult, "abbruch"), NORVIK_GetString(hResult, "message"),
           NORVIK_GetInt(hResult, "nNode"));
    BenchPrint("routine PelkQCalc, flag 1 (and the output document)", BenchTime(50, [&] { calc(hDoc, 1); }), "");
    BenchPrint("routine PelkQRtf (output document alone)", BenchTime(50, [&] { rtf(hDoc, 1); }), "");
    NORVIK_CloseDoc(hDoc);
    DeleteFileA((strDoc.substr(0, strDoc.size() - 4) + ".rtf").c_str());
    FreeLibrary(hLib);
    return 0;
}
