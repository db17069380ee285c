// Times one whole calculation of the benchmark's laterally loaded pile (30 m, 5 layers,
// 10 load combinations) through CBaseData::Calculate, and each of its steps on its own: the
// document written, the input fingerprint, binding the library, the calculation routine, the
// output routine, the output fingerprint and the results read back.
#include <afx.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <norvik.h>

#include "BenchPosition.h"
#include "CBaseData.h"
#include "CCalcDLL.h"
#include "CFingerPrint.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "SystemFolders.h"

namespace
{
double Now()
{
    static LARGE_INTEGER s_freq = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(s_freq.QuadPart);
}

struct Figures
{
    double dMin;
    double dMedian;
};

template <class F> Figures Time(int nRuns, F f)
{
    for (int i = 0; i < nRuns / 10; ++i)
        f();
    std::vector<double> times;
    for (int i = 0; i < nRuns; ++i) {
        const double t0 = Now();
        f();
        times.push_back((Now() - t0) * 1000.0);
    }
    std::sort(times.begin(), times.end());
    return { times.front(), times[times.size() / 2] };
}

void Print(const char* pszWhat, const Figures& f, const char* pszGoal = "")
{
    printf("%-62s min %7.3f ms   median %7.3f ms%s\n", pszWhat, f.dMin, f.dMedian, pszGoal);
}

// A module's data object reduced to what the calculation needs: its check accepts the input.
class CBenchData : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override { return true; }
};

// The program entry of the laterally loaded pile as the shipped program file names it.
void CatalogueShippedEntry()
{
    const int hDoc = NORVIK_OpenDoc(GetInstallDir() + "\\pi\\PelkQ.pi");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hInterface = NORVIK_FindFirstChild(hRoot, "interface");
    CProgDB::CProgEntry entry;
    entry.m_strShortProgName = NORVIK_GetString(hRoot, "shortProgName");
    entry.m_strShortModuleName = NORVIK_GetString(hRoot, "shortModuleName");
    entry.m_dProgVersion = NORVIK_GetDouble(hRoot, "progVersion");
    entry.m_bModularisieren = TRUE;
    entry.m_strCalcDLLName = NORVIK_GetString(hInterface, "calcDLLName");
    entry.m_strCalcProcName = NORVIK_GetString(hInterface, "calcProcName");
    entry.m_strRtfDLLName = NORVIK_GetString(hInterface, "rtfDLLName");
    entry.m_strRtfProcName = NORVIK_GetString(hInterface, "rtfProcName");
    g_ProgDB.AddProgram(entry.m_strShortProgName, entry.m_strShortModuleName, entry);
    NORVIK_CloseDoc(hDoc);
}
}

int main()
{
    char szExe[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    std::string strBench(szExe);
    strBench = strBench.substr(0, strBench.rfind('\\'));
    SetProgDirOverride((strBench + "\\..\\install\\prog").c_str());
    CRegSettings::BuildGlobal();
    CProgDB::BuildGlobal();
    CatalogueShippedEntry();

    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strDoc = std::string(szTemp) + "calculate_bench_position.kvx";
    const int hDoc = BuildBenchPosition(strDoc.c_str());
    CBenchData data;
    data.m_hDoc = hDoc;
    data.ReadDocument(hDoc);

    CalcResult result = {};
    data.Calculate(&result, TRUE, FALSE);
    printf("first calculation with output: calculated %d, plausibility %d, no result %d, cancelled %d; %d curves; \"%s\"\n\n",
           result.bCalculated, result.bPlausibilityOk, result.bNoResult, result.bCancelled,
           static_cast<int>(data.m_results.GetSize()), static_cast<LPCSTR>(data.m_strMessage));
    if (result.bCalculated != 1)
        return 1;

    printf("Steps of one calculation:\n");
    Print("document written (WriteDocument)", Time(200, [&] { data.WriteDocument(hDoc); }));
    Print("input fingerprint", Time(200, [&] {
              CFingerPrint fingerprint;
              data.GetInputFingerprint(&fingerprint);
          }));
    Print("library bound and freed (CCalcDLL)", Time(100, [&] { CCalcDLL routine("pelkqcalc.dll", "PelkQCalc"); }));
    {
        CCalcDLL calc("pelkqcalc.dll", "PelkQCalc");
        Print("calculation routine PelkQCalc, flag 0", Time(100, [&] { calc.Call(hDoc, 0); }), "   goal < 20 ms");
        CCalcDLL output("pelkqcalc.dll", "PelkQRtf");
        Print("output routine PelkQRtf", Time(30, [&] { output.Call(hDoc, 1); }));
    }
    Print("output fingerprint", Time(200, [&] {
              CFingerPrint fingerprint;
              data.GetOutputFingerprint(&fingerprint);
          }));
    Print("results read (ReadResults)", Time(200, [&] { data.ReadResults(hDoc); }));

    printf("\nWhole calculations (Calculate):\n");
    Print("changed input, without output", Time(50, [&] {
              data.ClearInputFingerprint();
              data.Calculate(&result, FALSE, FALSE);
          }), "   goal < 100 ms");
    Print("changed input, with output", Time(30, [&] {
              data.ClearInputFingerprint();
              data.Calculate(&result, TRUE, FALSE);
          }));
    data.Calculate(&result, TRUE, FALSE);
    Print("unchanged input and output (nothing to calculate)", Time(100, [&] { data.Calculate(&result, TRUE, FALSE); }));

    NORVIK_CloseDoc(hDoc);
    DeleteFileA(strDoc.c_str());
    DeleteFileA((strDoc.substr(0, strDoc.size() - 4) + ".rtf").c_str());
    CProgDB::DestroyGlobal();
    CRegSettings::DestroyGlobal();
    return 0;
}
