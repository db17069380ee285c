// The progress window of the document editor run through 1,000 steps, and the calculation of a
// text document of 1,000 formulas without it, with the editor page's four steps around it, and
// with a step after each of its 100 pages; prints the best and the median of several runs and
// the share the window adds.
#include <afxwin.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "BenchTiming.h"
#include "CBaseData.h"
#include "CProgressDlg.h"
#include "CRegSettings.h"
#include "CRtfStreamBuffer.h"
#include "FormulaRecognition.h"
#include "InstalledProgDir.h"
#include "SubDocumentOutput.h"
#include "SystemFolders.h"

namespace
{
const int kSteps = 1000;
const int kRuns = 10;
const int kPages = 100;

class CBenchPosition : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray*, int) override { return true; }
};

// A page: a heading, text and ten formulas in the formula colour.
std::string Page(int nPage)
{
    std::string page = "{\\b Abschnitt " + std::to_string(nPage) + "}\\par\r\n";
    for (int line = 0; line < 20; ++line)
        page += "Die Lasten werden nach der Norm angesetzt und je Lage nachgewiesen.\\par\r\n";
    for (int f = 0; f < 10; ++f) {
        const std::string n = std::to_string(nPage * 10 + f);
        page += "\\cf2 x" + n + " = " + std::to_string(f + 1) + ",5 * 2 + " + n + " / 4 = 0.00 [kN]\\cf0\\par\r\n";
    }
    return page;
}

std::string Document(int nFirstPage, int nPages)
{
    std::string doc = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                      "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";
    for (int p = nFirstPage; p < nFirstPage + nPages; ++p)
        doc += Page(p);
    return doc + "\\par\r\n}\r\n";
}

void Fill(CRtfStreamBuffer& buffer, const std::string& str)
{
    buffer.RemoveAll();
    memcpy(buffer.AddChunk(static_cast<int>(str.size()) + 1), str.data(), str.size());
}

// A window standing for the editor page that owns the progress window.
CWnd g_page;
}

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    CRegSettings::BuildGlobal();
    g_page.CreateEx(0, "STATIC", "Dokument", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);

    const BenchFigures alone = BenchTime(kRuns, [] {
        CProgressDlg progress;
        progress.Create(&g_page);
        progress.SetRange(0, kSteps);
        progress.SetStep(1);
        for (int i = 0; i < kSteps; ++i) {
            progress.StepIt();
            if (progress.CheckCancelButton())
                break;
        }
        progress.DestroyWindow();
    });

    const std::string strWhole = Document(0, kPages);
    CBenchPosition position;
    CRtfStreamBuffer& buffer = position.m_subDoc.m_rtfText;
    const BenchFigures plain = BenchTime(kRuns, [&] {
        Fill(buffer, strWhole);
        CalculateSubDocument(buffer, kVexaFormulaColour, &position.m_subDoc);
    });
    // As the editor page calculates: four steps around streaming and calculating.
    const BenchFigures page = BenchTime(kRuns, [&] {
        CProgressDlg progress;
        progress.Create(&g_page);
        progress.SetStep(1);
        progress.SetRange(0, 4);
        progress.StepIt();
        Fill(buffer, strWhole);
        progress.StepIt();
        CalculateSubDocument(buffer, kVexaFormulaColour, &position.m_subDoc);
        progress.StepIt();
        progress.StepIt();
        progress.DestroyWindow();
    });
    // The same formulas calculated a page at a time, with a step after each page.
    std::vector<std::string> pages;
    for (int p = 0; p < kPages; ++p)
        pages.push_back(Document(p, 1));
    const BenchFigures paged = BenchTime(kRuns, [&] {
        for (int p = 0; p < kPages; ++p) {
            Fill(buffer, pages[p]);
            CalculateSubDocument(buffer, kVexaFormulaColour, &position.m_subDoc);
        }
    });
    const BenchFigures pagedShown = BenchTime(kRuns, [&] {
        CProgressDlg progress;
        progress.Create(&g_page);
        progress.SetRange(0, kPages);
        progress.SetStep(1);
        for (int p = 0; p < kPages; ++p) {
            Fill(buffer, pages[p]);
            CalculateSubDocument(buffer, kVexaFormulaColour, &position.m_subDoc);
            progress.StepIt();
            if (progress.CheckCancelButton())
                break;
        }
        progress.DestroyWindow();
    });

    auto added = [](const BenchFigures& with, const BenchFigures& without) {
        std::printf("    added by the progress window: %.1f %% (median), %.1f %% (best)   goal: under 5 %%\n",
                    (with.dMedian - without.dMedian) * 100.0 / without.dMedian,
                    (with.dMin - without.dMin) * 100.0 / without.dMin);
    };
    BenchPrint("progress window through 1,000 steps (made to destroyed)", alone);
    BenchPrint("document of 1,000 formulas calculated", plain);
    std::printf("    the 1,000 steps are %.1f %% of it (median)\n", alone.dMedian * 100.0 / plain.dMedian);
    BenchPrint("  with the editor page's four steps", page);
    added(page, plain);
    BenchPrint("the same calculated a page at a time (100 pages)", paged);
    BenchPrint("  with a step after each page", pagedShown);
    added(pagedShown, paged);
    g_page.DestroyWindow();
    CRegSettings::DestroyGlobal();
    return 0;
}
