// Starts script sessions with both macro files and a document script, calls a script function
// 10,000 times, and reads and writes a position's sub-document of 50 pages against an empty one;
// prints the median and the best time of each.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <makrel.h>
#include <norvik.h>

#include "CBaseData.h"
#include "CRegSettings.h"
#include "InstalledProgDir.h"
#include "SystemFolders.h"

namespace {

const int kRuns = 25;
const int kCalls = 10000;
const int kPages = 50;

const char kScript[] =
    "Function Flaeche(b, h)\r\n  Flaeche = b * h\r\nEnd Function\r\n"
    "Sub OnInitDocument(titel, ordner)\r\nEnd Sub\r\n"
    "Sub OnExitDocument(titel, ordner)\r\nEnd Sub\r\n";

class CBenchData : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray*, int) override { return true; }
};

double Ms(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void Print(const char* pszWhat, std::vector<double> times, const char* pszUnit, double dFactor)
{
    std::sort(times.begin(), times.end());
    std::printf("%-58s median %8.3f %s, best %8.3f %s\n", pszWhat, times[times.size() / 2] * dFactor, pszUnit,
                times[0] * dFactor, pszUnit);
}

// About a page of text per paragraph group: headings, text, formulas in the formula colour.
std::string FiftyPages()
{
    std::string strRtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                         "{\\colortbl;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";
    for (int nPage = 0; nPage < kPages; ++nPage) {
        strRtf += "\\b Abschnitt " + std::to_string(nPage + 1) + "\\b0\\par ";
        for (int nLine = 0; nLine < 45; ++nLine)
            strRtf += "Die Last wird über die Länge verteilt, \\cf2 q = 12,5 * 1,35 = 16,88\\cf0  kN/m.\\par ";
        strRtf += "\\page ";
    }
    return strRtf + "}";
}

// A position document whose "Vexa" element holds the text and the script.
int MakeDocument(const std::string& strRtf, int* phVexa)
{
    const int hDoc = NORVIK_CreateDoc("C:\\Projekte\\Bench\\Pos1.kvx");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    *phVexa = NORVIK_AddChildElement(NORVIK_AddChildElement(hRoot, "input"), "Vexa");
    NORVIK_AddChildElement(hRoot, "exports");
    NORVIK_SetBinData(*phVexa, "rtfData", static_cast<int>(strRtf.size()), strRtf.data(), 1);
    NORVIK_SetBinData(*phVexa, "VBScript", static_cast<int>(sizeof(kScript) - 1), kScript, 1);
    return hDoc;
}

// Reads the element into a position's sub-document and writes it back.
std::vector<double> ReadWrite(const std::string& strRtf)
{
    int hVexa = 0;
    const int hDoc = MakeDocument(strRtf, &hVexa);
    const int hExports = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports");
    CBenchData data;
    data.m_hDoc = hDoc;
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        data.m_subDoc.Clear();
        data.m_subDoc.ReadXml(hVexa);
        data.m_subDoc.WriteXml(hVexa, hExports);
        times.push_back(Ms(t0));
    }
    NORVIK_CloseDoc(hDoc);
    return times;
}

} // namespace

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    CRegSettings::BuildGlobal();
    CString strMaker;
    CString strUser;
    GetMacroFileNames(strMaker, strUser);

    // The first engine of a process loads the engine's module: not counted.
    MAKREL_EndSession(MAKREL_StartSession());

    std::vector<double> starts;
    int hSession = 0;
    for (int i = 0; i < kRuns; ++i) {
        if (hSession != 0)
            MAKREL_EndSession(hSession);
        const auto t0 = std::chrono::steady_clock::now();
        hSession = MAKREL_StartSession();
        MAKREL_LoadMacroFile(hSession, strMaker);
        MAKREL_LoadMacroFile(hSession, strUser);
        MAKREL_AddMacro(hSession, kScript);
        starts.push_back(Ms(t0));
    }
    if (*MAKREL_GetLastError(hSession, nullptr, nullptr) != '\0') {
        std::printf("Macros failed to load: %s\n", MAKREL_GetLastError(hSession, nullptr, nullptr));
        return 1;
    }
    Print("session start, both macro files and a document script", starts, "ms", 1.0);

    std::vector<double> calls;
    double dSum = 0.0;
    for (int nRun = 0; nRun < 5; ++nRun) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kCalls; ++i)
            dSum += MAKREL_Execute(hSession, "Verdoppeln( 1.5)");
        calls.push_back(Ms(t0) / kCalls);
    }
    Print("one call of a script function (10,000 calls)", calls, "us", 1000.0);
    MAKREL_EndSession(hSession);
    if (dSum != 5 * kCalls * 3.0) {
        std::printf("Wrong results: %g\n", dSum);
        return 1;
    }

    const std::string strRtf = FiftyPages();
    const std::vector<double> big = ReadWrite(strRtf);
    const std::vector<double> empty = ReadWrite("{\\rtf1 }");
    std::printf("document of %d pages: %zu bytes of RTF\n", kPages, strRtf.size());
    Print("read and write the sub-document, 50 pages", big, "ms", 1.0);
    Print("read and write the sub-document, empty", empty, "ms", 1.0);
    std::vector<double> sortedBig = big;
    std::vector<double> sortedEmpty = empty;
    std::sort(sortedBig.begin(), sortedBig.end());
    std::sort(sortedEmpty.begin(), sortedEmpty.end());
    std::printf("%-58s median %8.3f ms, best %8.3f ms\n", "added by the 50 pages",
                sortedBig[sortedBig.size() / 2] - sortedEmpty[sortedEmpty.size() / 2], sortedBig[0] - sortedEmpty[0]);
    CRegSettings::DestroyGlobal();
    return 0;
}
