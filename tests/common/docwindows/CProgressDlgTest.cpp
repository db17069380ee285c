// The progress window: the percentage it shows, "Abbrechen", its owner disabled while it is
// shown, and a calculation's re-entry guard holding while the window lets messages through.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CMessageDriver.h"
#include "CProgressDlg.h"
#include "CTRXTabCtrl.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "ToolDialogsTestSupport.h"

namespace
{
// A top-level window standing for the input dialog that owns the progress window.
class COwnerWindow
{
public:
    COwnerWindow()
    {
        m_wnd.CreateEx(0, "STATIC", "Eingabe", WS_POPUP | WS_VISIBLE | WS_CAPTION, CRect(20, 20, 620, 420), nullptr, 0);
    }
    ~COwnerWindow()
    {
        if (m_wnd.GetSafeHwnd() != NULL)
            m_wnd.DestroyWindow();
    }
    CWnd m_wnd;
};

std::string Percent(CProgressDlg& dlg)
{
    return ControlText(&dlg, IDC_PROGRESS_PERCENT);
}

int BarPos(CProgressDlg& dlg)
{
    return static_cast<int>(dlg.GetDlgItem(IDC_PROGRESS_BAR)->SendMessage(PBM_GETPOS));
}
}

TEST(CProgressDlgTest, PercentageOfThePosition)
{
    struct
    {
        int pos, lower, upper;
        const char* text;
    } const cases[] = {
        { 0, 0, 100, "0%" },      { 50, 0, 100, "50%" },   { 100, 0, 100, "100%" },  { 150, 0, 100, "50%" },
        { 200, 0, 100, "0%" },    { 1, 0, 4, "25%" },      { 3, 0, 4, "75%" },       { 15, 10, 20, "50%" },
        { 7, 7, 7, "100%" },      { 0, 0, 0, "100%" },     { 999, 0, 1000, "99%" },  { -5, 0, 100, "0%" },
        { 2000000000, 0, 2000000000, "100%" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos) + " in " + std::to_string(c.lower) + ".." + std::to_string(c.upper));
        EXPECT_STREQ(c.text, CProgressDlg::PercentText(c.pos, c.lower, c.upper));
    }
}

TEST(CProgressDlgTest, StepsShowTheirPercentage)
{
    COwnerWindow owner;
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner.m_wnd));
    EXPECT_EQ(" 0 %", Percent(dlg));
    CString strCaption;
    dlg.GetWindowText(strCaption);
    EXPECT_STREQ("", strCaption);

    dlg.SetRange(0, 4);
    dlg.SetStep(1);
    const char* const steps[] = { "25%", "50%", "75%", "100%" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(i, dlg.StepIt());
        EXPECT_EQ(steps[i], Percent(dlg));
        EXPECT_EQ(i + 1, BarPos(dlg));
    }

    struct
    {
        int lower, upper;
        std::function<int(CProgressDlg&)> move;
        int previous;
        const char* text;
    } const cases[] = {
        { 0, 100, [](CProgressDlg& d) { return d.SetPos(150); }, 4, "50%" },
        { 0, 100, [](CProgressDlg& d) { return d.SetPos(30); }, 100, "30%" },
        { 0, 100, [](CProgressDlg& d) { return d.OffsetPos(20); }, 30, "50%" },
        { 10, 10, [](CProgressDlg& d) { return d.SetPos(10); }, 10, "100%" },
        { 0, 2000, [](CProgressDlg& d) { return d.SetPos(1000); }, 10, "50%" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        dlg.SetRange(c.lower, c.upper);
        EXPECT_EQ(c.previous, c.move(dlg));
        EXPECT_EQ(c.text, Percent(dlg));
    }
    // A range the wrong way round is refused: the one before stays.
    dlg.SetRange(50, 10);
    EXPECT_EQ(0, dlg.GetLower());
    EXPECT_EQ(2000, dlg.GetUpper());
}

TEST(CProgressDlgTest, FastStepsKeepThePercentageWithinTenOfThePosition)
{
    COwnerWindow owner;
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner.m_wnd));
    dlg.SetRange(0, 1000);
    dlg.SetStep(1);
    int nShowings = 0;
    std::string strLast;
    for (int i = 1; i <= 1000; ++i) {
        dlg.StepIt();
        const std::string strShown = Percent(dlg);
        const int nShown = atoi(strShown.c_str());
        EXPECT_LE(i / 10 - nShown, 10) << i;
        EXPECT_GE(i / 10, nShown) << i;
        nShowings += strShown != strLast;
        strLast = strShown;
    }
    EXPECT_EQ("100%", Percent(dlg));
    EXPECT_EQ(1000, BarPos(dlg));
    EXPECT_GE(nShowings, 10);
}

TEST(CProgressDlgTest, AbbrechenIsReportedOnceAndTheWindowStays)
{
    COwnerWindow owner;
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner.m_wnd));
    dlg.SetStatus("Dokument wird berechnet");
    dlg.SetRange(0, 10);
    // A short operation shows no window; one that lasts shows it at its next step.
    dlg.SetPos(2);
    EXPECT_FALSE(dlg.IsWindowVisible());
    Sleep(310);
    dlg.SetPos(5);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_FALSE(owner.m_wnd.IsWindowEnabled());
    EXPECT_FALSE(dlg.CheckCancelButton());
    EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "docwindows_progress.png", true));

    // The click is queued and handled by the next progress call.
    CWnd* pButton = dlg.GetDlgItem(IDCANCEL);
    ::PostMessageA(pButton->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::PostMessageA(pButton->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    Sleep(50);
    EXPECT_TRUE(dlg.CheckCancelButton());
    EXPECT_FALSE(dlg.CheckCancelButton());
    EXPECT_TRUE(dlg.IsWindowVisible());

    // Escape does the same; Enter nothing.
    CMessageDriver::PreTranslate old = CMessageDriver::SetPreTranslate(
        [&dlg](MSG* pMsg) { return ::IsDialogMessageA(dlg.m_hWnd, pMsg); });
    CMessageDriver::KeyPress(pButton->m_hWnd, VK_ESCAPE);
    EXPECT_TRUE(dlg.CheckCancelButton());
    EXPECT_FALSE(dlg.CheckCancelButton());
    CMessageDriver::SetPreTranslate(old);
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
}

TEST(CProgressDlgTest, TheOwnerIsDisabledWhileTheWindowIsShown)
{
    COwnerWindow owner;
    {
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&owner.m_wnd));
        EXPECT_FALSE(owner.m_wnd.IsWindowEnabled());
        EXPECT_TRUE(dlg.IsWindowEnabled());
        dlg.DestroyWindow();
        EXPECT_TRUE(owner.m_wnd.IsWindowEnabled());
    }
    {
        // Made twice: refused, and the owner enabled again once the window goes.
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&owner.m_wnd));
        EXPECT_FALSE(dlg.Create(&owner.m_wnd));
        dlg.DestroyWindow();
        EXPECT_TRUE(owner.m_wnd.IsWindowEnabled());
    }
    {
        // The destructor enables it as well.
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&owner.m_wnd));
        EXPECT_FALSE(owner.m_wnd.IsWindowEnabled());
    }
    EXPECT_TRUE(owner.m_wnd.IsWindowEnabled());
    {
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&owner.m_wnd));
        dlg.ReEnableOwner();
        EXPECT_TRUE(owner.m_wnd.IsWindowEnabled());
        owner.m_wnd.EnableWindow(FALSE);
        dlg.DestroyWindow();
        // Not disabled by the window any longer: left as the caller set it.
        EXPECT_FALSE(owner.m_wnd.IsWindowEnabled());
        owner.m_wnd.EnableWindow(TRUE);
    }
    {
        // An owner disabled before stays disabled.
        owner.m_wnd.EnableWindow(FALSE);
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&owner.m_wnd));
        EXPECT_FALSE(dlg.IsOwnerDisabled());
        dlg.DestroyWindow();
        EXPECT_FALSE(owner.m_wnd.IsWindowEnabled());
        owner.m_wnd.EnableWindow(TRUE);
    }
}

namespace
{
const int kTabInput = 1;
const int kTabSoil = 2;
const int kTabResults = 3;

// An input dialog in small: tabs, and entering the results tab calculates with a progress
// window, guarded against starting again while it runs, as the position's calculation is.
class CTabHost : public CWnd
{
public:
    bool Create()
    {
        if (!CreateEx(0, "STATIC", "Eingabe", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_CLIPCHILDREN,
                      CRect(40, 40, 640, 440), nullptr, 0))
            return false;
        if (!m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 580, 360), this, 100))
            return false;
        m_tabs.AddTab(kTabInput, "Eingabe");
        m_tabs.AddTab(kTabSoil, "Bodenschichten");
        m_tabs.AddTab(kTabResults, "Ergebnisse");
        return true;
    }

    // Client point in the middle of the tab's header.
    CPoint TabPoint(int nId)
    {
        CRect rect;
        m_tabs.GetItemRect(m_tabs.m_tabs[m_tabs.FindTabById(nId)].index, &rect);
        return rect.CenterPoint();
    }

    void Calculate()
    {
        if (m_bInCalc) {
            ++m_nRefused;
            return;
        }
        m_bInCalc = true;
        ++m_nCalculations;
        CProgressDlg progress;
        progress.Create(this);
        progress.SetRange(0, 10);
        progress.SetStep(1);
        for (int i = 0; i < 10; ++i) {
            if (i == 3 && m_onStep)
                m_onStep();
            m_bOwnerDisabledMeanwhile = m_bOwnerDisabledMeanwhile && !IsWindowEnabled();
            progress.StepIt();
            if (progress.CheckCancelButton())
                break;
        }
        progress.DestroyWindow();
        m_bInCalc = false;
    }

    CTRXTabCtrl m_tabs;
    bool m_bInCalc = false;
    int m_nCalculations = 0;
    int m_nRefused = 0;
    bool m_bOwnerDisabledMeanwhile = true;
    std::function<void()> m_onStep;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
        if (pHdr->idFrom == 100 && pHdr->code == TCN_SELCHANGE && m_tabs.GetCurSelId() == kTabResults)
            Calculate();
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

void PostClick(HWND hWnd, CPoint pt)
{
    ::PostMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ::PostMessageA(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}
}

TEST(CProgressDlgTest, ClicksOnOtherTabsDuringTheCalculationStartNoSecondOne)
{
    CTabHost host;
    ASSERT_TRUE(host.Create());
    CMessageDriver::PumpUntilIdle();
    // While the calculation runs, the user clicks another tab and the results tab again; the
    // progress window's next step lets the clicks through.
    host.m_onStep = [&host] {
        PostClick(host.m_tabs.m_hWnd, host.TabPoint(kTabSoil));
        PostClick(host.m_tabs.m_hWnd, host.TabPoint(kTabResults));
    };
    const CPoint results = host.TabPoint(kTabResults);
    CMessageDriver::Click(host.m_tabs.m_hWnd, results.x, results.y);
    EXPECT_EQ(1, host.m_nCalculations);
    EXPECT_EQ(1, host.m_nRefused);
    EXPECT_TRUE(host.m_bOwnerDisabledMeanwhile);
    EXPECT_TRUE(host.IsWindowEnabled());
    EXPECT_FALSE(host.m_bInCalc);

    // Afterwards a new entry into the results tab calculates again.
    host.m_onStep = nullptr;
    const CPoint soil = host.TabPoint(kTabSoil);
    CMessageDriver::Click(host.m_tabs.m_hWnd, soil.x, soil.y);
    CMessageDriver::Click(host.m_tabs.m_hWnd, results.x, results.y);
    EXPECT_EQ(2, host.m_nCalculations);
    EXPECT_EQ(kTabResults, host.m_tabs.GetCurSelId());
    host.DestroyWindow();
}
