// Times the laterally loaded pile: a 30 m pile of 1.2 m diameter in 5 soil layers and a 60 m
// one in 10 layers, 5 load cases combined into 10 load combinations, and the shipped sample with
// the program's own combinations. Figures: the computation (model, factorisation, load cases,
// combinations and load cases with reduced bedding, proofs, design of every combination), the
// calculation routine of the library as the plug-in calls it (input read, computation, result
// tree and exports written), and the routine with the output document.
#include "BenchPosition.h"
#include "BenchTiming.h"
#include "CPelkQCalc.h"
#include "norvik.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

namespace {

typedef void (*Routine)(int, int);

} // namespace

namespace {

void Measure(const char* pszTitle, int hDoc, Routine calc, Routine rtf)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    CPelkQCalc probe;
    try {
        probe.Compute(hRoot);
    } catch (const std::exception& e) {
        printf("%s: %s\n", pszTitle, e.what());
        return;
    }
    int nSteps = 0;
    for (const CPelkQCalc::CCombinationResult& r : probe.Results())
        nSteps = std::max(nSteps, r.nSteps);
    printf("%s: %zu load cases, %zu combinations, %d nodes, %d elements; reduced bedding settled in at most %d steps\n", pszTitle,
           probe.LoadCaseResponses().size(), probe.Results().size(), probe.NodeCount(), probe.ElementCount(), nSteps);
    printf("earth support %.2f, head displacement %.2f cm, M_Ed %.1f kNm (LK %d), A_s,erf %.1f cm2\n", probe.EarthSupport().dUtil,
           probe.Serviceability().dMaxV, probe.Design().dMd,
           probe.Design().nResultM >= 0 ? probe.Results()[probe.Design().nResultM].pComb->nNr : 0, probe.Design().dAs);

    BenchPrint("computation (model, load cases, combinations, reduced bedding, proofs, design)", BenchTime(200, [&] {
              CPelkQCalc calc;
              calc.Compute(hRoot);
          }), "   goal < 20 ms");
    BenchPrint("routine PelkQCalc, flag 0 (read, compute, write results)", BenchTime(200, [&] { calc(hDoc, 0); }), "   goal < 20 ms");
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    printf("  result: abbruch %d, \"%s\", %d nodes\n", NORVIK_GetInt(hResult, "abbruch"), NORVIK_GetString(hResult, "message"),
           NORVIK_GetInt(hResult, "nNode"));
    BenchPrint("routine PelkQCalc, flag 1 (and the output document)", BenchTime(50, [&] { calc(hDoc, 1); }), "");
    BenchPrint("routine PelkQRtf (output document alone)", BenchTime(50, [&] { rtf(hDoc, 1); }), "");
    printf("\n");
}

} // namespace

int main()
{
    HMODULE hLib = LoadLibraryA("pelkqcalc.dll");
    const Routine calc = reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(hLib, "PelkQCalc")));
    const Routine rtf = reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(hLib, "PelkQRtf")));
    if (!calc || !rtf) {
        printf("pelkqcalc.dll or its routines not found\n");
        return 1;
    }
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    for (bool bLong : { false, true }) {
        const std::string strDoc = std::string(szTemp) + (bLong ? "calc_bench_long.kvx" : "calc_bench_position.kvx");
        const int hDoc = BuildBenchPosition(strDoc.c_str(), bLong);
        Measure(bLong ? "60 m pile, 10 layers" : "30 m pile, 5 layers", hDoc, calc, rtf);
        NORVIK_CloseDoc(hDoc);
        DeleteFileA((strDoc.substr(0, strDoc.size() - 4) + ".rtf").c_str());
    }

    // The shipped sample, copied: the installation lies beside the benchmark folder.
    char szSelf[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szSelf, MAX_PATH);
    std::string strSample = szSelf;
    strSample = strSample.substr(0, strSample.find_last_of("\\/") + 1) + "..\\install\\Beispiele\\PelkQ-Beispiel.kvx";
    const std::string strCopy = std::string(szTemp) + "calc_bench_sample.kvx";
    if (CopyFileA(strSample.c_str(), strCopy.c_str(), FALSE)) {
        const int hDoc = NORVIK_OpenDoc(strCopy.c_str());
        Measure("sample PelkQ-Beispiel.kvx", hDoc, calc, rtf);
        NORVIK_CloseDoc(hDoc);
        DeleteFileA(strCopy.c_str());
        DeleteFileA((strCopy.substr(0, strCopy.size() - 4) + ".rtf").c_str());
    } else {
        printf("The sample %s cannot be copied.\n", strSample.c_str());
    }
    FreeLibrary(hLib);
    return 0;
}
