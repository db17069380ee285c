// Makes the document editor page on a window and loads a text document of 50 pages with 500
// formulas into it (the load calculates the document), then calculates it again with the
// progress window as the toolbar's button does; prints the best and the median of the runs.
#include <afxwin.h>

#include <cstdio>
#include <string>

#include "BenchTiming.h"
#include "CBaseData.h"
#include "CRegSettings.h"
#include "CVexaSubDlg.h"
#include "InstalledProgDir.h"
#include "SystemFolders.h"

namespace
{
const int kRuns = 5;

class CBenchPosition : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray*, int) override { return true; }
};

// 50 pages of 40 lines of text and ten formulas each.
std::string MakeDocument()
{
    std::string doc = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                      "{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}"
                      "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\pard\\f0\\fs20 ";
    const std::string strLine = "Die Bemessung folgt den Regeln der Norm; der Nachweis wird f\\'fcr jede Lage gef\\'fchrt.\\par ";
    for (int page = 0; page < 50; ++page) {
        const std::string p = std::to_string(page);
        doc += "{\\b\\fs28 Abschnitt " + std::to_string(page + 1) + "}\\par ";
        for (int line = 0; line < 40; ++line)
            doc += strLine;
        doc += "Werte: \\cf2 a" + p + " = " + std::to_string(page + 1) + ",5\\cf0  kN\\par "
               "\\cf2 b" + p + " = a" + p + " * 2 + 1 = 0.00\\cf0\\par "
               "\\cf2 c" + p + " = b" + p + " / 3 = 0.00\\cf0  kN\\par "
               "\\cf2 d" + p + " = c" + p + " + a" + p + " = 0.00\\cf0\\par "
               "\\cf2 e" + p + " = 2.25\\cf0  m\\par "
               "\\cf2 f" + p + " = e" + p + " * d" + p + " = 0.0\\cf0\\par "
               "\\cf2 g" + p + " = f" + p + " - 1 = 0.0\\cf0\\par "
               "\\cf2 h" + p + " = g" + p + " / 2 = 0.000\\cf0\\par "
               "\\cf2 a" + p + " * e" + p + " = 0.00\\cf0\\par "
               "\\cf2 k" + p + " = 12\\cf0\\par ";
    }
    return doc + "\\par}";
}
}  // namespace

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    AfxInitRichEdit2();
    CRegSettings::BuildGlobal();
    CWnd host;
    host.CreateEx(0, "STATIC", "Position", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 900, 600), nullptr, 0);
    const std::string strDocument = MakeDocument();
    std::printf("document: %u bytes, 50 pages, 500 formulas\n", static_cast<unsigned>(strDocument.size()));

    // The page on the host window, as the variable-sheet page makes it; with a position, its
    // document loaded.
    auto open = [&](CVexaSubDlg& page, CBenchPosition* pPosition) {
        if (pPosition != NULL) {
            pPosition->m_subDoc.m_rtfText.AppendCopy(strDocument.data(), static_cast<int>(strDocument.size()));
            page.m_pSubData = &pPosition->m_subDoc;
        }
        page.Create(CVexaSubDlg::IDD, &host);
        page.MoveWindow(0, 0, 900, 600);
        page.ShowWindow(SW_SHOW);
        if (pPosition != NULL)
            page.ExchangeData(FALSE);
    };

    bool bCalculated = true;
    const BenchFigures load = BenchTime(kRuns, [&]() {
        CBenchPosition position;
        CVexaSubDlg page(&host);
        open(page, &position);
        bCalculated = bCalculated && page.GetEditor().GetTextRange(0, -1).Find("b0 = a0 * 2 + 1 = 4.00") >= 0;
    });
    const BenchFigures create = BenchTime(kRuns, [&]() {
        CVexaSubDlg page(&host);
        open(page, NULL);
    });
    CBenchPosition position;
    CVexaSubDlg page(&host);
    open(page, &position);
    const BenchFigures calc = BenchTime(kRuns, [&]() { page.CalculateWithProgress(); });

    if (!bCalculated)
        std::printf("the loaded document was not calculated!\n");
    BenchPrint("open the page and load the document (calculated)", load, "   (goal < 500 ms)");
    BenchPrint("  of it: the page made, without a document", create);
    BenchPrint("calculate with the progress window", calc, "   (goal < 1000 ms)");
    page.DestroyWindow();
    host.DestroyWindow();
    CRegSettings::DestroyGlobal();
    return bCalculated ? 0 : 1;
}
