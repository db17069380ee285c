// Times one whole calculation of the benchmark's laterally loaded pile (30 m, 5 layers,
// 10 load combinations) through CBaseData::Calculate, and each of its steps on its own: the
// document written, the input fingerprint, binding the library, the calculation routine, the
// output routine, the output fingerprint and the results read back.
#include <afx.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include <norvik.h>

#include "BenchPosition.h"
#include "BenchTiming.h"
#include "CBaseData.h"
#include "CCalcDLL.h"
#include "CFingerPrint.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "SystemFolders.h"

namespace
{
// A module's data object reduced to what the calculation needs: its check accepts the input.
class CBenchData : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override { return true; }
};

// The program entry of the laterally loaded pile with its calculation and output routines (the
// plug-in that would catalogue it from its program file need not be built).
void CataloguePelkQ()
{
    CProgDB::CProgEntry entry;
    entry.m_strShortProgName = "PELKQ";
    entry.m_strShortModuleName = "G1";
    entry.m_dProgVersion = 2.0;
    entry.m_bModularisieren = TRUE;
    entry.m_strCalcDLLName = entry.m_strRtfDLLName = "pelkqcalc.dll";
    entry.m_strCalcProcName = "PelkQCalc";
    entry.m_strRtfProcName = "PelkQRtf";
    g_ProgDB.AddProgram("PELKQ", "G1", entry);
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
    CataloguePelkQ();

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
    BenchPrint("document written (WriteDocument)", BenchTime(200, [&] { data.WriteDocument(hDoc); }));
    BenchPrint("input fingerprint", BenchTime(200, [&] {
              CFingerPrint fingerprint;
              data.GetInputFingerprint(&fingerprint);
          }));
    BenchPrint("library bound and freed (CCalcDLL)", BenchTime(100, [&] { CCalcDLL routine("pelkqcalc.dll", "PelkQCalc"); }));
    {
        CCalcDLL calc("pelkqcalc.dll", "PelkQCalc");
        BenchPrint("calculation routine PelkQCalc, flag 0", BenchTime(100, [&] { calc.Call(hDoc, 0); }), "   goal < 20 ms");
        CCalcDLL output("pelkqcalc.dll", "PelkQRtf");
        BenchPrint("output routine PelkQRtf", BenchTime(30, [&] { output.Call(hDoc, 1); }));
    }
    BenchPrint("output fingerprint", BenchTime(200, [&] {
              CFingerPrint fingerprint;
              data.GetOutputFingerprint(&fingerprint);
          }));
    BenchPrint("results read (ReadResults)", BenchTime(200, [&] { data.ReadResults(hDoc); }));

    printf("\nWhole calculations (Calculate):\n");
    BenchPrint("changed input, without output", BenchTime(50, [&] {
              data.ClearInputFingerprint();
              data.Calculate(&result, FALSE, FALSE);
          }), "   goal < 100 ms");
    BenchPrint("changed input, with output", BenchTime(30, [&] {
              data.ClearInputFingerprint();
              data.Calculate(&result, TRUE, FALSE);
          }));
    data.Calculate(&result, TRUE, FALSE);
    BenchPrint("unchanged input and output (nothing to calculate)", BenchTime(100, [&] { data.Calculate(&result, TRUE, FALSE); }));

    NORVIK_CloseDoc(hDoc);
    DeleteFileA(strDoc.c_str());
    DeleteFileA((strDoc.substr(0, strDoc.size() - 4) + ".rtf").c_str());
    CProgDB::DestroyGlobal();
    CRegSettings::DestroyGlobal();
    return 0;
}
