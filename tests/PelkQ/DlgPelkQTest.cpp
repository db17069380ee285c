// The plug-in library makes its input dialog in the host's window; the dialog goes without
// trace. (The command protocol, the exports and loading are the shared plug-in suites'.)
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CLoadedPlugIn.h"
#include "PlugInTestSupport.h"

namespace
{
class DlgPelkQTest : public CPlugInTest
{
};
}

TEST_F(DlgPelkQTest, TheInputDialogIsMadeInTheHostsWindowAndGoesWithoutTrace)
{
    CWnd frame;
    frame.CreateEx(0, "STATIC", "Kalvon 2005", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 900, 640, NULL, 0);
    {
        CLoadedPlugIn warmUp("DlgPelkQ.dll");
        ASSERT_TRUE(warmUp.IsLoaded());
        delete reinterpret_cast<CWnd*>(warmUp.Send("CreateInputDlg", { { "CWnd*", AsValue(&frame) } }));
    }
    const ProcessCounts before = ProcessCounts::Now();
    for (int i = 0; i < 3; ++i) {
        CLoadedPlugIn plugIn("DlgPelkQ.dll");
        ASSERT_TRUE(plugIn.IsLoaded());
        CWnd* pDlg = reinterpret_cast<CWnd*>(plugIn.Send("CreateInputDlg", { { "CWnd*", AsValue(&frame) } }));
        ASSERT_NE(nullptr, pDlg);
        EXPECT_STREQ("CPelkQDlg", pDlg->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(frame.m_hWnd, ::GetParent(pDlg->m_hWnd));
        EXPECT_NE(nullptr, ::GetDlgItem(pDlg->m_hWnd, 19064)) << "the tab control";
        // The host asks with the dialog it got; another pointer is refused.
        EXPECT_EQ(1, plugIn.Send("SetData", { { "CWnd*", AsValue(pDlg) }, { "int", 0 } }));
        EXPECT_EQ(0, plugIn.Send("CreateEmptyDoc", { { "CWnd*", AsValue(&frame) } }));
        delete pDlg;
    }
    const ProcessCounts after = ProcessCounts::Now();
    EXPECT_EQ(before.windows, after.windows);
    EXPECT_EQ(before.gdiObjects, after.gdiObjects);
    EXPECT_EQ(before.userObjects, after.userObjects);
    EXPECT_EQ(NULL, GetModuleHandleA("DlgPelkQ.dll"));
    frame.DestroyWindow();
}
