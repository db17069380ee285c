// The main dialog base with three pages from templates under Xvfb: a click on a tab saves every
// other page first and then shows and fills the chosen one, so going back to an earlier tab
// shows what a later page changed; tips go to the host; SelectTab by position and by id; the
// layout keeps the tab control's margin and puts the pages on the placeholder at every size;
// texts are translated with the dialog's and each page's own section; Enter and Escape leave
// the dialog open.
#include "CMainDlgBase.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tervan.h>

#include "CMessageDriver.h"
#include "CRegSettings.h"
#include "CTRXTabCtrl.h"
#include "CWindowPicture.h"
#include "DlgTestPages.h"
#include "ShowRtfTip.h"

namespace {

// Reads a control's text by its id from the given page, so the tests compare what the user would
// see rather than the data member behind it.
std::string TextOf(CWnd& page, UINT nID)
{
    CString strText;
    page.GetDlgItemText(nID, strText);
    return static_cast<const char*>(strText);
}

// Gives the child's window rectangle in the parent's client coordinates. The tests use it both
// against the dialog and against a single page.
RECT ClientRectOf(CWnd& parent, CWnd& child)
{
    RECT rc;
    child.GetWindowRect(&rc);
    parent.ScreenToClient(&rc);
    return rc;
}

// The test main dialog, created, filled as the host's "SetData" does and shown on its first tab.
class CMainDlgBaseTest : public testing::Test
{
public:
    // Global settings are built once for the whole suite and destroyed after its last test.
    static void SetUpTestSuite() { CRegSettings::BuildGlobal(); }
    static void TearDownTestSuite() { CRegSettings::DestroyGlobal(); }

protected:
    // The tip callback is set before Create, so tips raised while the dialog is being built are
    // recorded too. The pages are then filled from the data and tab 0 is selected. After the queue
    // is pumped, the log and the tab-change counter are cleared, so each test starts with nothing
    // left over from setup.
    void SetUp() override
    {
        ShowRtfTipCallback = &RecordTip;
        ASSERT_TRUE(m_dlg.Create(IDD_DLGTEST_MAIN));
        m_dlg.SetWindowPos(NULL, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dlg.ShowWindow(SW_SHOW);
        m_dlg.UpdateAllPages(FALSE);
        m_dlg.SelectTab(0, &m_dlg.m_tab);
        CMessageDriver::PumpUntilIdle();
        DlgTestLog().clear();
        m_dlg.m_nTabChanges = 0;
    }
    void TearDown() override
    {
        // The callback stays registered until the window is gone and is only reset afterwards.
        m_dlg.DestroyWindow();
        ShowRtfTipCallback = nullptr;
    }

    // A click on the tab at the position, as the user makes it.
    void ClickTab(int nTab)
    {
        // Clicks the middle of the tab's item rectangle. If the control has no tab at that
        // position, the test stops.
        RECT rc;
        ASSERT_TRUE(m_dlg.m_tab.GetItemRect(nTab, &rc));
        CMessageDriver::Click(m_dlg.m_tab.m_hWnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    // Returns one character per page in page order: 'x' when the page is visible, '-' when it is
    // hidden. For example, "--x" means only the third page is shown.
    std::string Shown()
    {
        std::string shown;
        for (int i = 0; i < 3; ++i)
            shown += m_dlg.GetPage(i)->IsWindowVisible() ? "x" : "-";
        return shown;
    }

    CDlgTestMain m_dlg;
};

TEST_F(CMainDlgBaseTest, TabSwitchSavesEveryOtherPageBeforeTheChosenOneIsFilled)
{
    EXPECT_EQ("x--", Shown());
    ClickTab(2);
    EXPECT_EQ(2, m_dlg.m_tab.GetCurSel());
    EXPECT_EQ("--x", Shown());
    EXPECT_EQ(1, m_dlg.m_nTabChanges);
    // Tab 1 logs two exchanges, Schichten and Boden, so three tabs give four names. Every page
    // except the chosen one is saved in tab order. After that, the chosen tab's tip is shown, and
    // only then is its page loaded.
    EXPECT_EQ("save Geometrie, save Schichten, save Boden, tip TestLastDlg.rtf, load Belastung", Joined(DlgTestLog()));

    // The loads page changes the length the geometry page shows too; going back shows it.
    DlgTestLog().clear();
    // Only the control changes here. The value reaches m_dLength when the click below saves the
    // loads page, and that save happens before the geometry page is loaded.
    m_dlg.m_loads.SetDlgItemText(IDC_DLGTEST_LOADLENGTH, "12.5");
    ClickTab(0);
    EXPECT_EQ("x--", Shown());
    EXPECT_EQ("save Schichten, save Boden, save Belastung, tip TestGeomDlg.rtf, load Geometrie", Joined(DlgTestLog()));
    EXPECT_DOUBLE_EQ(12.5, m_dlg.m_data.m_dLength);
    EXPECT_EQ("12.5", TextOf(m_dlg.m_geom, IDC_DLGTEST_LENGTH));

    // A change on the first page reaches the loads page the same way.
    m_dlg.m_geom.SetDlgItemText(IDC_DLGTEST_LENGTH, "14");
    // The same path in the other direction: the geometry page is saved before the loads page is
    // loaded.
    ClickTab(2);
    EXPECT_EQ("14", TextOf(m_dlg.m_loads, IDC_DLGTEST_LOADLENGTH));
    EXPECT_DOUBLE_EQ(14.0, m_dlg.m_data.m_dLength);
}

TEST_F(CMainDlgBaseTest, TipsGoOnlyToARegisteredHostRoutine)
{
    // Without a host routine, the log has no tip entry; the saves and loads are the same as with
    // one.
    ShowRtfTipCallback = nullptr;
    ClickTab(1);
    EXPECT_EQ("save Geometrie, save Belastung, load Schichten, load Boden", Joined(DlgTestLog()));
}

TEST_F(CMainDlgBaseTest, SelectTabSwitchesLikeAClickExceptToTheTabShownAlready)
{
    // The cases run in order on the same dialog, so each one starts from the selection the
    // previous case left.
    struct SelectCase
    {
        int nTab;
        int nSelected;      // the control's selection afterwards
        int nChanges;       // OnTabChanged calls
        const char* why;
    };
    // Setup leaves tab 0 selected, yet selecting 0 again still counts one change. Selecting 2
    // after 2 counts none. Position 7 keeps selection 2 but still calls OnTabChanged once.
    const SelectCase kCases[] = {
        { 0, 0, 1, "tab 0 shown already is switched to again" },
        { 2, 2, 1, "another tab" },
        { 2, 2, 0, "tab 2 shown already: nothing" },
        { 7, 2, 1, "beyond the last tab: the selection stays, its page is shown again" },
        { 1, 1, 1, "back to tab 1" },
    };
    for (const SelectCase& c : kCases) {
        SCOPED_TRACE(c.why);
        m_dlg.m_nTabChanges = 0;
        m_dlg.SelectTab(c.nTab, &m_dlg.m_tab);
        EXPECT_EQ(c.nSelected, m_dlg.m_tab.GetCurSel());
        EXPECT_EQ(c.nChanges, m_dlg.m_nTabChanges);
        std::string expected = "---";
        // Marks the selected position, so nSelected 2 gives "--x".
        expected[static_cast<size_t>(c.nSelected)] = 'x';
        EXPECT_EQ(expected, Shown());
    }
    m_dlg.m_nTabChanges = 0;
    // With no tab control given, SelectTab does nothing.
    m_dlg.SelectTab(1, nullptr);
    EXPECT_EQ(0, m_dlg.m_nTabChanges);
}

TEST_F(CMainDlgBaseTest, SelectTabAddressesTheProgramsTabControlById)
{
    // A second tab control with ids 0, 1 and 2. Hiding id 1 moves id 2 to position 1, which shows
    // that SelectTab passes an id to this kind of control, not a position.
    CTRXTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), &m_dlg, 1));
    tabs.AddTab(0, "Vortext");
    tabs.AddTab(1, "Steuerwerte");
    tabs.AddTab(2, "Geometrie");
    tabs.HideTab(1);
    m_dlg.m_nTabChanges = 0;
    m_dlg.SelectTab(2, &tabs);
    EXPECT_EQ(1, tabs.GetCurSel()) << "id 2 sits at position 1 while tab 1 is hidden";
    EXPECT_EQ(2, tabs.GetCurSelId());
    EXPECT_EQ(1, m_dlg.m_nTabChanges);
    m_dlg.SelectTab(2, &tabs);
    EXPECT_EQ(1, m_dlg.m_nTabChanges) << "shown already";
    m_dlg.SelectTab(0, &tabs);
    m_dlg.SelectTab(0, &tabs);
    // Both calls for id 0 count, just as for tab 0 of the dialog's own control.
    EXPECT_EQ(3, m_dlg.m_nTabChanges) << "tab 0 always";
    tabs.DestroyWindow();
}

TEST_F(CMainDlgBaseTest, UpdateAllPagesExchangesEveryPageInTabOrder)
{
    // With FALSE, every page is loaded in tab order from m_data, so the soil page shows this value
    // as "3.75". With TRUE, the pages are saved in the same order, which is how the typed name
    // reaches m_strName.
    m_dlg.m_data.m_dWater = 3.75;
    EXPECT_TRUE(m_dlg.UpdateAllPages(FALSE));
    EXPECT_EQ("load Geometrie, load Schichten, load Boden, load Belastung", Joined(DlgTestLog()));
    EXPECT_EQ("3.75", TextOf(m_dlg.m_soil, IDC_DLGTEST_WATER));

    DlgTestLog().clear();
    m_dlg.m_geom.SetDlgItemText(IDC_DLGTEST_NAME, "Pfahl 7");
    EXPECT_TRUE(m_dlg.UpdateAllPages(TRUE));
    EXPECT_EQ("save Geometrie, save Schichten, save Boden, save Belastung", Joined(DlgTestLog()));
    EXPECT_EQ("Pfahl 7", std::string(m_dlg.m_data.m_strName));
}

TEST_F(CMainDlgBaseTest, LayoutKeepsTheTabMarginAndPutsThePagesOnThePlaceholder)
{
    const RECT rcTab = ClientRectOf(m_dlg, m_dlg.m_tab);
    const RECT rcHolder = ClientRectOf(m_dlg, *m_dlg.GetDlgItem(IDC_DLGTEST_PLACEHOLDER));
    // m is the tab control's left offset, taken as the margin. t is how far the placeholder's top
    // lies below the tab control's top.
    const int m = rcTab.left;
    const int t = rcHolder.top - rcTab.top;
    // The soil page's children: margins from the page's right and bottom edge.
    const RECT rcSoil = ClientRectOf(m_dlg, m_dlg.m_soil);
    RECT rcGrid = ClientRectOf(m_dlg.m_soil, m_dlg.m_soil.m_grid);
    // The right and bottom fields now hold the grid's distances from the page's right and bottom
    // edges, not coordinates. For example, a page 400 wide with the grid's right edge at 380 gives
    // 20. On a page 600 wide, the grid's right edge must then be at 580.
    rcGrid.right = (rcSoil.right - rcSoil.left) - rcGrid.right;
    rcGrid.bottom = (rcSoil.bottom - rcSoil.top) - rcGrid.bottom;
    RECT rcWater = ClientRectOf(m_dlg.m_soil, *m_dlg.m_soil.GetDlgItem(IDC_DLGTEST_WATER));
    // The top field now holds the water field's distance from the page's bottom edge.
    rcWater.top = (rcSoil.bottom - rcSoil.top) - rcWater.top;
    ASSERT_GT(m, 0);
    EXPECT_EQ(m, rcTab.top);
    int nWidth = 0;
    int nHeight = 0;
    // The initial size is the outer window size the dialog was created with.
    m_dlg.GetInitialSize(&nWidth, &nHeight);
    CRect rcWindow;
    m_dlg.GetWindowRect(&rcWindow);
    EXPECT_EQ(rcWindow.Width(), nWidth);
    EXPECT_EQ(rcWindow.Height(), nHeight);

    // One size is larger, one is narrower and one is wide but low, so both axes are tried in both
    // directions.
    const SIZE kSizes[] = { { 700, 500 }, { 450, 380 }, { 900, 260 } };
    for (const SIZE& size : kSizes) {
        SCOPED_TRACE(size.cx);
        m_dlg.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        CRect rcClient;
        m_dlg.GetClientRect(&rcClient);
        const RECT tab = ClientRectOf(m_dlg, m_dlg.m_tab);
        EXPECT_EQ(m, tab.left);
        EXPECT_EQ(m, tab.top);
        EXPECT_EQ(rcClient.right - m, tab.right);
        EXPECT_EQ(rcClient.bottom - m, tab.bottom);
        const RECT holder = ClientRectOf(m_dlg, *m_dlg.GetDlgItem(IDC_DLGTEST_PLACEHOLDER));
        // The placeholder sits inside the tab control by another margin on the left, right and
        // bottom, and by t at the top.
        EXPECT_EQ(2 * m, holder.left);
        EXPECT_EQ(t + m, holder.top);
        EXPECT_EQ(rcClient.right - 2 * m, holder.right);
        EXPECT_EQ(rcClient.bottom - 2 * m, holder.bottom);
        for (int i = 0; i < 3; ++i) {
            const RECT page = ClientRectOf(m_dlg, *m_dlg.GetPage(i));
            EXPECT_TRUE(::EqualRect(&holder, &page)) << "page " << i;
        }
        // The soil page's own anchors: the grid keeps its margins, the water level its distance
        // from the page's bottom.
        const RECT grid = ClientRectOf(m_dlg.m_soil, m_dlg.m_soil.m_grid);
        const RECT water = ClientRectOf(m_dlg.m_soil, *m_dlg.m_soil.GetDlgItem(IDC_DLGTEST_WATER));
        EXPECT_EQ(rcGrid.left, grid.left);
        EXPECT_EQ(rcGrid.top, grid.top);
        // These are measured in page coordinates. Because each page equals the placeholder, the
        // holder's width and height are the page's.
        EXPECT_EQ(holder.right - holder.left - rcGrid.right, grid.right);
        EXPECT_EQ(holder.bottom - holder.top - rcGrid.bottom, grid.bottom);
        EXPECT_EQ(holder.bottom - holder.top - rcWater.top, water.top);
        EXPECT_EQ(rcWater.left, water.left);
    }
}

TEST_F(CMainDlgBaseTest, EnterAndEscapeLeaveTheDialogOpen)
{
    // Neither IDOK, IDCANCEL nor an Escape key on the tab control may close or hide the dialog.
    m_dlg.SendMessage(WM_COMMAND, IDOK, 0);
    m_dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    CMessageDriver::KeyPress(m_dlg.m_tab.m_hWnd, VK_ESCAPE);
    EXPECT_TRUE(::IsWindow(m_dlg.m_hWnd));
    EXPECT_TRUE(m_dlg.IsWindowVisible());
}

TEST_F(CMainDlgBaseTest, MainDialogIsMadeByItsRunTimeClass)
{
    // The class must support dynamic creation. The object made this way is freed with delete.
    CObject* pObject = RUNTIME_CLASS(CMainDlgBase)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(IsClassName(pObject, "CMainDlgBase"));
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CDialog)));
    delete pObject;
    EXPECT_TRUE(m_dlg.IsKindOf(RUNTIME_CLASS(CMainDlgBase)));
}

TEST_F(CMainDlgBaseTest, PictureOfTheMainDialog)
{
    // The window is resized before the pictures are taken. After each tab switch, the queue is
    // pumped so the pages have painted before they are captured.
    m_dlg.SetWindowPos(NULL, 0, 0, 560, 400, SWP_NOMOVE | SWP_NOZORDER);
    ClickTab(1);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(CWindowPicture::SavePng(m_dlg.m_hWnd, "main_dialog.png"));
    ClickTab(2);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(CWindowPicture::SavePng(m_dlg.m_hWnd, "main_dialog_loads.png"));
}

// An exact, case-sensitive search through the recorded calls.
bool Contains(const std::vector<std::string>& calls, const std::string& call)
{
    for (const std::string& c : calls) {
        if (c == call)
            return true;
    }
    return false;
}

// This plain test sets up the global settings and the tip callback itself. The translation hook is
// installed before Create, so the texts translated while the dialog is built are caught. It is
// removed before the dialog goes out of scope, so only calls up to the tab switch are recorded.
TEST(CMainDlgBaseTranslationTest, TextsGoThroughTheTranslationWithTheirOwnSections)
{
    CRegSettings::BuildGlobal();
    ShowRtfTipCallback = &RecordTip;
    std::vector<std::string> calls;
    TERVAN_SetTestHook(&RecordTranslation, &calls);
    {
        CDlgTestMain dlg;
        ASSERT_TRUE(dlg.Create(IDD_DLGTEST_MAIN));
        dlg.SelectTab(2, &dlg.m_tab);
        TERVAN_SetTestHook(nullptr, nullptr);
    }
    ShowRtfTipCallback = nullptr;
    CRegSettings::DestroyGlobal();

    // Each call is recorded as section and text. The dialog's own texts, including the tip file
    // name for tab 2, use the main dialog's section. A page's labels use the page's own section,
    // so the same label on two pages is translated once under each page's section.
    const char* const kExpected[] = {
        "kalvon_i_test/TestMainDlg: Bohrpfahl",
        "kalvon_i_test/TestMainDlg: Geometrie",
        "kalvon_i_test/TestMainDlg: Bodenmechanik",
        "kalvon_i_test/TestMainDlg: Belastung",
        "kalvon_i_test/TestMainDlg: TestLastDlg.rtf",
        "kalvon_i_test/TestGeom: Pfahllänge [m]:",
        "kalvon_i_test/TestBome: Grundwasser unter Gelände [m]:",
        "kalvon_i_test/TestBome: Schichten",
        "kalvon_i_test/TestLast: Pfahllänge [m]:",
        "kalvon_i_test/TestLast: außergewöhnlich",
    };
    for (const char* pszCall : kExpected)
        EXPECT_TRUE(Contains(calls, pszCall)) << pszCall;
    // Page labels must never go through the main dialog's section, and field values must never be
    // translated at all.
    const char* const kNever[] = {
        "kalvon_i_test/TestMainDlg: Pfahllänge [m]:",   // the pages' texts are theirs
        "kalvon_i_test/TestGeom: Pfahl 1",              // values are never translated
        "kalvon_i_test/TestLast: 12",
    };
    for (const char* pszCall : kNever)
        EXPECT_FALSE(Contains(calls, pszCall)) << pszCall;
}

} // namespace
