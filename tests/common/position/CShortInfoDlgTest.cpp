// Self-closing information box.
#include "CShortInfoDlg.h"

#include <AfxTestHooks.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CShortInfoDlgTest, ShowsTheTextAndClosesAfterItsTime)
{
    // With display time 0 the box may close at its first timer message, before it was idle
    // once, so its text is checked only with a display time.
    struct Case { int milliseconds; DWORD minimum; bool checkText; };
    const Case cases[] = { { 0, 0, false }, { 300, 250, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        std::string shown;
        AFX_MODAL_HOOK previous = AfxSetModalHook([&shown](CDialog* pDlg) {
            CString text;
            pDlg->GetDlgItemText(IDC_SHORTINFO_TEXT, text);
            shown = static_cast<const char*>(text);
        });
        CShortInfoDlg dlg;
        dlg.SetText("Es werden zunächst einige Systeminformationen ermittelt.", c.milliseconds);
        const DWORD dwStart = GetTickCount();
        EXPECT_EQ(IDOK, dlg.DoModal());
        const DWORD dwElapsed = GetTickCount() - dwStart;
        AfxSetModalHook(previous);
        if (c.checkText)
            EXPECT_EQ("Es werden zunächst einige Systeminformationen ermittelt.", shown);
        EXPECT_GE(dwElapsed, c.minimum);
        EXPECT_LT(dwElapsed, 30000u) << "closed itself at all (a generous bound)";
    }
}

TEST(CShortInfoDlgTest, OkBeforeTheTimeEndsTheBox)
{
    AFX_MODAL_HOOK previous = AfxSetModalHook([](CDialog* pDlg) {
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    CShortInfoDlg dlg;
    dlg.SetText("Kurz", 60000);
    const DWORD dwStart = GetTickCount();
    EXPECT_EQ(IDOK, dlg.DoModal());
    // Generous, but below the box's own 60 s: OK ended it, not its timer.
    EXPECT_LT(GetTickCount() - dwStart, 30000u);
    AfxSetModalHook(previous);
}

}  // namespace
