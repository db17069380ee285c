// Calculation and output routines for the calculation tests. The position's root says what
// they do ("testCalcMode"): "ok" (default) a result with "abbruch" 0, "abbruch" a result with
// "abbruch" 1, "lesen" a result with "abbruch" 1 that names the load combinations as what its
// reading refused, "none" nothing, "results" only "results", "throw" a C++ exception; a result is
// of this version's form. Each routine counts its calls ("testCalcCount", "testRtfCount") and keeps
// its last flag ("testCalcFlag", "testRtfFlag"); with flag 1 the output document gets "Ausgabe
// <n>" with the calls so far.
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <norvik.h>

#include "OutputFileName.h"
#include "ResultForm.h"

namespace
{
void WriteOutput(int hDoc, int nCall)
{
    const std::string strPath = MakeOutputFileName(NORVIK_GetCompleteFileName(hDoc), ".rtf");
    if (strPath.empty())
        return;
    if (FILE* pFile = fopen(strPath.c_str(), "wb")) {
        fprintf(pFile, "{\\rtf1\\ansi Ausgabe %d\\par}", nCall);
        fclose(pFile);
    }
}

int Count(int hRoot, const char* pszCounter, const char* pszFlag, int nFlag)
{
    const int nCall = NORVIK_GetInt(hRoot, pszCounter) + 1;
    NORVIK_SetInt(hRoot, pszCounter, nCall);
    NORVIK_SetInt(hRoot, pszFlag, nFlag);
    return nCall;
}
}

extern "C" void TestCalc(int hDoc, int nFlag)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int nCall = Count(hRoot, "testCalcCount", "testCalcFlag", nFlag);
    const std::string strMode = NORVIK_GetString(hRoot, "testCalcMode");
    if (strMode == "throw")
        throw std::runtime_error("test");
    if (strMode == "none")
        return;
    const int hResult = NORVIK_AddChildElement(hRoot, strMode == "results" ? "results" : "result");
    MarkResultForm(hResult);
    const bool bBrokenOff = strMode == "abbruch" || strMode == "lesen";
    NORVIK_SetInt(hResult, "abbruch", bBrokenOff ? 1 : 0);
    NORVIK_SetString(hResult, "message", bBrokenOff ? "Abbruch" : "Berechnung fehlerfrei beendet.");
    if (strMode == "lesen")
        NORVIK_SetString(hResult, "abbruch_quelle", "lastkombinationen");
    if (nFlag == 1)
        WriteOutput(hDoc, nCall);
}

extern "C" void TestRtf(int hDoc, int nFlag)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int nCall = Count(hRoot, "testRtfCount", "testRtfFlag", nFlag);
    if (strcmp(NORVIK_GetString(hRoot, "testCalcMode"), "throw") == 0)
        throw std::runtime_error("test");
    WriteOutput(hDoc, nCall);
}
