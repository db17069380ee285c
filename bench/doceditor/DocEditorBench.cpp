// Calculates a text document of 50 pages with 500 formulas (assignments, results, sums, checks
// and script functions) as the position's output does, then writes it through the RTF library
// on the output template; prints the best of several runs of each step, and of a second
// calculation of the calculated, unchanged text.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "CBaseData.h"
#include "CRegSettings.h"
#include "CRtfStreamBuffer.h"
#include "FormulaRecognition.h"
#include "SubDocumentOutput.h"
#include "SystemFolders.h"

namespace
{
// Only the sub-document member is used here; the plausibility check accepts any input, so nothing
// stops the calculation.
class CBenchPosition : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray*, int) override { return true; }
};

// Defines the script function Doppelt that each page's formula line "e = @Doppelt(a)" calls; it is
// loaded through LoadMacros before the text is calculated.
const char kScript[] = "Function Doppelt(a)\r\n    Doppelt = 2 * a\r\nEnd Function\r\n";

// 50 pages of about 50 lines, ten formulas a page.
std::string MakeDocument()
{
    // The colour table's entry 2 is the colour every formula line below is set in with \cf2, and
    // \cf0 ends each formula.
    std::string doc = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                      "{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}\r\n"
                      "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
                      "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20 ";
    // Filler prose; it is repeated 40 times on each page ahead of the ten formula lines.
    const std::string strLine = "Die Bemessung folgt den Regeln der Norm; der Nachweis wird f\\'fcr jede Lage gef\\'fchrt.\\par\r\n";
    for (int page = 0; page < 50; ++page) {
        char szFormulas[1024];
        // The 18 arguments fill the %d fields in order; for page 3 the first line reads "a3 = 4,5
        // [kN]" and the last "g3 = @druckeas(4; 16) = 0.00".
        snprintf(szFormulas, sizeof(szFormulas),
                 "Werte: \\cf2 a%d = %d,5 [kN]\\cf0\\par\r\n"
                 "\\cf2 b%d = a%d * 2 + 1\\cf0\\par\r\n"
                 "/*S+*/\\cf2 c%d = b%d / 3 = 0.00 [kN]\\cf0\\par\r\n"
                 "\\cf2 d%d = c%d + a%d = 0.00\\cf0\\par\r\n"
                 "\\cf2 e%d = @Doppelt(a%d) = 0.0\\cf0 /*S-*/\\par\r\n"
                 "\\cf2 SUMME = 0.00\\cf0\\par\r\n"
                 "\\cf2 f%d = SUMME(3) = 0.00\\cf0\\par\r\n"
                 "\\cf2 @checkmax(c%d / d%d; 1) = 0.00\\cf0\\par\r\n"
                 "\\cf2\\f1 s\\f0 %d = @max(a%d; b%d) = 0.0\\cf0\\par\r\n"
                 "\\cf2 g%d = @druckeas(4; 16) = 0.00\\cf0\\par\r\n",
                 page, page + 1, page, page, page, page, page, page, page, page, page, page, page, page, page, page,
                 page, page);
        for (int line = 0; line < 40; ++line)
            doc += strLine;
        doc += szFormulas;
    }
    // A closing empty paragraph, then the brace that closes the RTF group opened at the start.
    return doc + "\\par\r\n}\r\n";
}

// Replaces the buffer's contents with a single chunk one byte longer than the text; chunk 0 is
// later read as a C string.
void Fill(CRtfStreamBuffer& buffer, const std::string& str)
{
    buffer.RemoveAll();
    memcpy(buffer.AddChunk(static_cast<int>(str.size()) + 1), str.data(), str.size());
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}
}

int main()
{
    // The build folder is two levels above the executable: the first cut drops the file name, the
    // second its folder, so install\prog and the output template are looked up under it.
    char szExe[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    std::string strBuild(szExe);
    strBuild = strBuild.substr(0, strBuild.rfind('\\'));
    strBuild = strBuild.substr(0, strBuild.rfind('\\'));
    SetProgDirOverride((strBuild + "\\install\\prog").c_str());
    CRegSettings::BuildGlobal();
    // Set after BuildGlobal so that the template path is the last value written to the settings.
    g_RegSettings.m_strVorlage = (strBuild + "\\install\\Standard Vorlage.rtf").c_str();
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strTarget = std::string(szTemp) + "doceditor_bench.tmp.rtf";

    const std::string strDocument = MakeDocument();
    // Each minimum starts at 1e9 so that the first run's time replaces it.
    double dFirst = 1e9;
    double dSecond = 1e9;
    double dWrite = 1e9;
    int nFormulasOk = 0;
    int nWarnings = -1;
    // Each run builds a fresh position so that the script and text start out the same; only the
    // best time of each step is kept.
    for (int run = 0; run < 5; ++run) {
        CBenchPosition position;
        position.m_subDoc.m_strScript = kScript;
        position.m_subDoc.LoadMacros(TRUE);
        CRtfStreamBuffer& buffer = position.m_subDoc.m_rtfText;
        Fill(buffer, strDocument);
        auto t0 = std::chrono::steady_clock::now();
        CalculateSubDocument(buffer, kVexaFormulaColour, &position.m_subDoc);
        auto t1 = std::chrono::steady_clock::now();
        // Copy of the first result, taken before the second pass overwrites the buffer in place.
        const std::string strCalculated(buffer.GetChunk(0));
        CalculateSubDocument(buffer, kVexaFormulaColour, &position.m_subDoc);
        auto t2 = std::chrono::steady_clock::now();
        WriteSubDocumentRtf(strTarget.c_str(), 1, 0, NULL, buffer);
        auto t3 = std::chrono::steady_clock::now();
        // Only the last run's comparison decides the exit code and the "TEXT CHANGED" note.
        nFormulasOk = strCalculated == buffer.GetChunk(0) ? 1 : 0;
        nWarnings = 0;
        // Counts every "[(" in the first result as a warning; the search restarts one past each
        // hit.
        for (size_t p = strCalculated.find("[("); p != std::string::npos; p = strCalculated.find("[(", p + 1))
            ++nWarnings;
        dFirst = std::min(dFirst, Milliseconds(t1 - t0));
        dSecond = std::min(dSecond, Milliseconds(t2 - t1));
        dWrite = std::min(dWrite, Milliseconds(t3 - t2));
    }
    DeleteFileA(strTarget.c_str());
    printf("document: %u bytes, 50 pages, 500 formulas\n", static_cast<unsigned>(strDocument.size()));
    printf("warnings in the calculated text: %d\n", nWarnings);
    printf("CalculateSubDocument:        %8.1f ms (goal < 300)\n", dFirst);
    printf("  again, text unchanged:     %8.1f ms%s\n", dSecond, nFormulasOk ? "" : " (TEXT CHANGED!)");
    printf("WriteSubDocumentRtf:         %8.1f ms (goal < 100)\n", dWrite);
    CRegSettings::DestroyGlobal();
    // Exits with 1 when the second calculation of the last run changed the text.
    return nFormulasOk ? 0 : 1;
}
