// List view wrapper in report mode.
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlParent.h"

// Builds a two-column report list under a test parent window, fills four rows with a name, a value
// column and item data 100+i, and then walks the selection.
TEST(CListCtrlTest, ReportViewItemsAndSelection)
{
    CControlParent parent;
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHAREIMAGELISTS, CRect(0, 0, 300, 200),
                            &parent, 15));
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    EXPECT_EQ(static_cast<DWORD>(LVS_EX_FULLROWSELECT), list.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    EXPECT_EQ(0, list.InsertColumn(0, "Name", LVCFMT_LEFT, 100));
    EXPECT_EQ(1, list.InsertColumn(1, "Wert", LVCFMT_RIGHT, 80));
    for (int i = 0; i < 4; ++i) {
        // The names contain a non-ASCII character, so GetItemText must return exactly the same
        // bytes.
        const std::string name = "Größe " + std::to_string(i);
        EXPECT_EQ(i, list.InsertItem(i, name.c_str()));
        EXPECT_TRUE(list.SetItemText(i, 1, std::to_string(i * 10).c_str()));
        EXPECT_TRUE(list.SetItemData(i, static_cast<DWORD_PTR>(100 + i)));
    }
    EXPECT_EQ(4, list.GetItemCount());
    EXPECT_EQ("Größe 2", Str(list.GetItemText(2, 0)));
    EXPECT_EQ("30", Str(list.GetItemText(3, 1)));
    EXPECT_EQ(101u, list.GetItemData(1));

    // With nothing selected, the first selected position is null, which ends a walk at once.
    EXPECT_EQ(nullptr, list.GetFirstSelectedItemPosition());
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(2u, list.GetSelectedCount());
    std::vector<int> selected;
    // GetNextSelectedItem returns the current index and advances pos, which becomes null after the
    // last selected row; rows come in row order, 1 then 3.
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != nullptr;)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ((std::vector<int>{ 1, 3 }), selected);
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
}

TEST(CListCtrlTest, LongItemTextsArriveWhole)
{
    CControlParent parent;
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 15));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Wert", LVCFMT_LEFT, 100);
    const std::string text = LongItemText();
    ASSERT_EQ(0, list.InsertItem(0, text.c_str()));
    ASSERT_TRUE(list.SetItemText(0, 1, text.c_str()));
    // Both columns must return the whole long text, not a cut-off prefix.
    EXPECT_EQ(text, Str(list.GetItemText(0, 0)));
    EXPECT_EQ(text, Str(list.GetItemText(0, 1)));
}
