// Tab control wrapper.
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlParent.h"

// Each SetCurSel call must leave no TCN_SELCHANGE among the parent's recorded codes, whether the
// index is valid or not.
TEST(CTabCtrlTest, SelectingInCodeSendsNoNotification)
{
    CControlParent parent;
    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 10));
    EXPECT_EQ(0, tab.InsertItem(0, "Allgemein"));
    EXPECT_EQ(1, tab.InsertItem(1, "Böden"));
    EXPECT_EQ(2, tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 2, "Lasten", 0, 77));
    EXPECT_EQ(3, tab.GetItemCount());
    // Cleared after the inserts, so only codes that arrive from the SetCurSel calls below are
    // checked.
    parent.m_codes.clear();
    // SetCurSel returns the previous selection, here 0; an index past the three tabs, such as 7,
    // returns -1.
    EXPECT_EQ(0, tab.SetCurSel(2));
    EXPECT_EQ(2, tab.GetCurSel());
    EXPECT_EQ(-1, tab.SetCurSel(7)) << "out of range";
    for (UINT code : parent.m_codes)
        EXPECT_NE(static_cast<UINT>(TCN_SELCHANGE), code);

    char szText[64] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = szText;
    // A char buffer's size is also its length in characters: 64.
    item.cchTextMax = sizeof szText;
    ASSERT_TRUE(tab.GetItem(2, &item));
    EXPECT_EQ(std::string("Lasten"), szText);
    EXPECT_EQ(77, item.lParam);
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>("Lastfälle");
    ASSERT_TRUE(tab.SetItem(2, &item));
    CRect rcItem;
    EXPECT_TRUE(tab.GetItemRect(0, &rcItem));
    EXPECT_FALSE(rcItem.IsRectEmpty());
    CRect rc(0, 0, 300, 200);
    // With FALSE the window rectangle shrinks to the display area, so its top moves down below the
    // row of tabs.
    tab.AdjustRect(FALSE, &rc);
    EXPECT_GT(rc.top, 0) << "room for the tabs";
    EXPECT_TRUE(tab.DeleteItem(0));
    EXPECT_TRUE(tab.DeleteAllItems());
    EXPECT_EQ(0, tab.GetItemCount());
}
