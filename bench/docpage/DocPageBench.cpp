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
#include "FiftyPageDocument.h"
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
}  // namespace

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    AfxInitRichEdit2();
    CRegSettings::BuildGlobal();
    CWnd host;
    host.CreateEx(0, "STATIC", "Position", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 900, 600), nullptr, 0);
    const std::string strDocument = MakeFiftyPageDocument();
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
