// Toolbars set up in code: buttons, styles, room for combo boxes and forwarding to the owner.
#include "afxcmn.h"
#include "afxext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT ID_BOLD = 601;
const UINT ID_ITALIC = 602;
const UINT ID_STYLE = 603;
// The 0 entry becomes a separator at index 1, so the buttons sit at indices 0, 2 and 3.
const UINT kButtons[] = { ID_BOLD, 0, ID_ITALIC, ID_STYLE };

// The page that owns the bar.
class CBarPage : public CWnd
{
public:
    // Handler calls in arrival order; the second test compares them entry by entry.
    std::vector<std::string> m_log;

protected:
    afx_msg void OnBold() { m_log.push_back("fett"); }
    afx_msg void OnStyleChange() { m_log.push_back("Formatvorlage gewählt"); }
    // Mapped for tips whose notifying id is 0; it fills the fixed szText buffer, which lstrcpynA
    // cuts to its size, and returns TRUE so routing stops here. The italic button's id gets
    // "Kursiv", any other id, such as the combo box's handle, gets "Formatvorlage".
    afx_msg BOOL OnToolTip(UINT, NMHDR* pNMHDR, LRESULT* pResult)
    {
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        const UINT_PTR nID = pNMHDR->idFrom;
        lstrcpynA(pInfo->szText, nID == ID_ITALIC ? "Kursiv" : "Formatvorlage", sizeof pInfo->szText);
        *pResult = 0;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarPage, CWnd)
    ON_COMMAND(ID_BOLD, OnBold)
    ON_CBN_SELCHANGE(ID_STYLE, OnStyleChange)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, OnToolTip)
END_MESSAGE_MAP()

}  // namespace

TEST(CToolBarTest, ButtonsStylesAndRoomForAComboBox)
{
    CBarPage page;
    // A popup of the system STATIC class whose CBarPage map takes the bar's forwarded commands and
    // notifications.
    ASSERT_TRUE(page.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
    CToolBar bar;
    // No id is passed, so the bar is expected to take the standard toolbar id.
    ASSERT_TRUE(bar.CreateEx(&page, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS));
    EXPECT_EQ(static_cast<UINT>(AFX_IDW_TOOLBAR), static_cast<UINT>(bar.GetDlgCtrlID()));
    EXPECT_FALSE(bar.LoadBitmap(31399)) << "no such bitmap";
    ASSERT_TRUE(bar.SetButtons(kButtons, 4));
    // Only CBRS_ bits come back; WS_CHILD and WS_VISIBLE are window styles and are not part of the
    // bar style.
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP | CBRS_TOOLTIPS), bar.GetBarStyle());
    EXPECT_EQ(2, bar.CommandToIndex(ID_ITALIC));
    EXPECT_EQ(0u, bar.GetItemID(1)) << "separator";
    EXPECT_EQ(ID_STYLE, bar.GetItemID(3));

    bar.SetButtonStyle(2, TBBS_CHECKBOX);
    EXPECT_EQ(static_cast<UINT>(TBBS_CHECKBOX), bar.GetButtonStyle(2));
    bar.GetToolBarCtrl().CheckButton(ID_ITALIC, TRUE);
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonChecked(ID_ITALIC));
    // A check made through the control shows in the wrapper's style: TBBS_CHECKED joins the
    // checkbox style of index 2.
    EXPECT_EQ(static_cast<UINT>(TBBS_CHECKBOX | TBBS_CHECKED), bar.GetButtonStyle(2));
    bar.GetToolBarCtrl().EnableButton(ID_BOLD, FALSE);
    // Disabling the bold button is expected to leave TBBS_DISABLED as its only style bit; it is
    // enabled again so it does not affect later checks.
    EXPECT_EQ(static_cast<UINT>(TBBS_DISABLED), bar.GetButtonStyle(0));
    bar.GetToolBarCtrl().EnableButton(ID_BOLD, TRUE);

    // A separator of 90 pixels makes room for the style box.
    bar.SetButtonInfo(3, ID_STYLE, TBBS_SEPARATOR, 90);
    CRect rc;
    bar.GetItemRect(3, &rc);
    EXPECT_EQ(90, rc.Width());
    // A drop-down list's window height includes its list, so 200 pixels are added to give the list
    // room.
    rc.bottom += 200;
    CComboBox style;
    ASSERT_TRUE(style.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_HASSTRINGS, rc, &bar, ID_STYLE));
    // The second test asks for this box's tip text with the box's handle as id.
    EXPECT_TRUE(bar.AddChildToolTip(&style));

    // With 0 as the leftover id, every bar in the range is laid out; the top-aligned bar must then
    // span the page's full 400-pixel width at its top edge.
    page.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);
    CRect rcBar;
    bar.GetWindowRect(&rcBar);
    page.ScreenToClient(&rcBar);
    EXPECT_EQ(0, rcBar.top);
    EXPECT_EQ(400, rcBar.Width());
    EXPECT_GT(rcBar.Height(), 15);
}

TEST(CToolBarTest, PassesCommandsAndNotificationsToItsOwner)
{
    CBarPage page;
    ASSERT_TRUE(page.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&page, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS));
    ASSERT_TRUE(bar.SetButtons(kButtons, 4));
    CComboBox style;
    ASSERT_TRUE(style.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(200, 0, 290, 200), &bar, ID_STYLE));
    style.AddString("Standard");
    style.AddString("Überschrift 1");

    // An accelerator translated with the bar as target, and the combo box's selection.
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(ID_BOLD, 1), 0);
    // CBN_SELCHANGE carries the combo box's handle in lParam; the bar is expected to pass it on to
    // the page's ON_CBN_SELCHANGE entry.
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(ID_STYLE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(style.m_hWnd));
    // A button click goes from the control to its parent, the page.
    CRect rc;
    // Pressing and releasing at the centre of item 0 clicks the bold button; the third "fett"
    // entry shows the click reached the page as ID_BOLD.
    bar.GetItemRect(0, &rc);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    // Exactly three entries, in the order sent: accelerator, selection, click.
    ASSERT_EQ(3u, page.m_log.size());
    EXPECT_EQ("fett", page.m_log[0]);
    EXPECT_EQ("Formatvorlage gewählt", page.m_log[1]);
    EXPECT_EQ("fett", page.m_log[2]);

    // Tool-tip requests of the bar's tips (parentless, id 0) reach the owner.
    CToolTipCtrl* pTips = bar.GetToolBarCtrl().GetToolTips();
    // Present because the bar was created with CBRS_TOOLTIPS.
    ASSERT_NE(nullptr, pTips);
    // The same request is sent once with the italic button's id and once with the combo box's
    // handle; each answer is read back from szText.
    for (UINT_PTR nID : { static_cast<UINT_PTR>(ID_ITALIC), reinterpret_cast<UINT_PTR>(style.m_hWnd) }) {
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = pTips->m_hWnd;
        info.hdr.idFrom = nID;
        info.hdr.code = TTN_NEEDTEXTA;
        // wParam is 0 and hwndFrom is the tip window, as for requests from the bar's own tips.
        bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(nID == ID_ITALIC ? std::string("Kursiv") : std::string("Formatvorlage"), info.szText);
    }
}
