// The program's tab control: tabs by id, hidden and shown again at their place, the selection by
// id, and the run-time class name test that SelectTab relies on.
#include "CTRXTabCtrl.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// A tab control with the tabs of ids 0 to 5 on a popup window.
class CTRXTabCtrlTest : public testing::Test
{
protected:
    // A hidden popup parent is enough for a real tab control; the tabs get ids 0 to 5, and texts
    // with distinct first letters except two "B"s.
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 600, 100), nullptr, 0));
        ASSERT_TRUE(m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 40), &m_parent, 1));
        const char* const kTexts[] = { "Vortext", "Steuerwerte", "Geometrie", "Bodenmechanik", "Belastung",
                                       "Ergebnisse" };
        // AddTab returns the new tab's position, which equals its id while no tab is hidden.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(i, m_tabs.AddTab(i, kTexts[i]));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    // The control's tabs by their texts' first letters, e.g. "VSGBBE".
    std::string Shown()
    {
        std::string shown;
        for (int i = 0; i < m_tabs.GetItemCount(); ++i) {
            char szText[64] = "";
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = szText;
            // The buffer is char, so its size in bytes is also its length in characters.
            item.cchTextMax = sizeof szText;
            m_tabs.GetItem(i, &item);
            shown += szText[0];
        }
        return shown;
    }

    CWnd m_parent;
    CTRXTabCtrl m_tabs;
};

TEST_F(CTRXTabCtrlTest, HiddenTabComesBackAtItsPlace)
{
    EXPECT_EQ("VSGBBE", Shown());
    // HideTab removes the tab from the control but keeps its entry in the list, with index -1;
    // later tabs move one place left.
    m_tabs.HideTab(2);
    EXPECT_EQ("VSBBE", Shown());
    EXPECT_EQ(2, m_tabs.FindTabById(2)) << "the list keeps the hidden tab";
    EXPECT_FALSE(m_tabs.IsTabShown(2));
    EXPECT_TRUE(m_tabs.IsTabShown(3));
    EXPECT_EQ(-1, m_tabs.m_tabs[2].index);
    EXPECT_EQ(2, m_tabs.m_tabs[3].index);
    // Control position 2 now holds the tab with id 3.
    EXPECT_EQ(3, m_tabs.FindTabByIndex(2));

    // ShowTab puts the tab back at its place, and every index again equals its id.
    m_tabs.ShowTab(2);
    EXPECT_EQ("VSGBBE", Shown());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i, m_tabs.m_tabs[i].index);

    // Ids no tab has change nothing.
    m_tabs.HideTab(9);
    m_tabs.ShowTab(-1);
    EXPECT_EQ("VSGBBE", Shown());
    EXPECT_FALSE(m_tabs.IsTabShown(9));
    EXPECT_EQ(-1, m_tabs.FindTabById(9));
    EXPECT_EQ(-1, m_tabs.FindTabByIndex(6));
}

TEST_F(CTRXTabCtrlTest, SelectionIsAddressedById)
{
    // Clears the control's selection directly, so GetCurSelId has nothing to map.
    m_tabs.SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(-1, m_tabs.GetCurSel());
    EXPECT_EQ(-1, m_tabs.GetCurSelId()) << "nothing selected";

    // SelectTabById returns the id that was selected before, here -1.
    EXPECT_EQ(-1, m_tabs.SelectTabById(4)) << "nothing was selected before";
    EXPECT_EQ(4, m_tabs.GetCurSel());
    m_tabs.HideTab(1);
    m_tabs.SelectTabById(4);
    // With tab 1 hidden, id 4 is at control position 3, and the id still maps back through the
    // list.
    EXPECT_EQ(3, m_tabs.GetCurSel()) << "one place further left while tab 1 is hidden";
    EXPECT_EQ(4, m_tabs.GetCurSelId());
    EXPECT_EQ(4, m_tabs.SelectTabById(5));
    EXPECT_EQ(5, m_tabs.GetCurSelId());

    EXPECT_EQ(-1, m_tabs.SelectTabById(17)) << "unknown id";
    EXPECT_EQ(5, m_tabs.GetCurSelId()) << "unchanged";

    // Selecting a hidden tab returns the previous id 5 and leaves no tab selected.
    EXPECT_EQ(5, m_tabs.SelectTabById(1)) << "a hidden tab";
    EXPECT_EQ(-1, m_tabs.GetCurSel()) << "no tab is selected";
    EXPECT_EQ(-1, m_tabs.GetCurSelId());
}

TEST(IsClassNameTest, ComparesTheRunTimeClassNameExactly)
{
    CTRXTabCtrl tabs;
    EXPECT_TRUE(IsClassName(&tabs, "CTRXTabCtrl"));
    // Case, the base class's name and a trailing space all make the comparison fail, as does a
    // null window.
    EXPECT_FALSE(IsClassName(&tabs, "CTRXTABCTRL"));
    EXPECT_FALSE(IsClassName(&tabs, "CTabCtrl")) << "not the base's name";
    EXPECT_FALSE(IsClassName(&tabs, "CTRXTabCtrl "));
    EXPECT_FALSE(IsClassName(nullptr, "CTRXTabCtrl"));
    CTabCtrl plain;
    EXPECT_TRUE(IsClassName(&plain, "CTabCtrl"));
    // MakeTabItem's second argument becomes the id and its text the text.
    EXPECT_EQ(std::string("x"), std::string(MakeTabItem(3, 7, "x", false).text));
    EXPECT_EQ(7, MakeTabItem(3, 7, "x", false).id);
}

} // namespace
