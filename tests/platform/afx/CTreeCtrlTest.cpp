// Tree view wrapper.
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlParent.h"

// Builds a root with two children, walks parent, child and sibling links, changes data and state,
// and expects an empty tree after DeleteAllItems.
TEST(CTreeCtrlTest, BuildsWalksAndMarks)
{
    CControlParent parent;
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 300, 200), &parent, 11));
    HTREEITEM hRoot = tree.InsertItem("Positionen");
    HTREEITEM hFirst = tree.InsertItem("Pfahl 1 – Nord", hRoot);
    // The mask names only text and lParam, so the zero image, selected image, state and state mask
    // are ignored; 42 becomes the item data and the item goes last under hRoot.
    HTREEITEM hSecond = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "Pfahl 2", 0, 0, 0, 0, 42, hRoot, TVI_LAST);
    ASSERT_NE(nullptr, hSecond);
    EXPECT_EQ(hRoot, tree.GetRootItem());
    EXPECT_EQ(hFirst, tree.GetChildItem(hRoot));
    EXPECT_EQ(hSecond, tree.GetNextSiblingItem(hFirst));
    EXPECT_EQ(hRoot, tree.GetParentItem(hSecond));
    EXPECT_TRUE(tree.ItemHasChildren(hRoot));
    EXPECT_FALSE(tree.ItemHasChildren(hFirst));
    EXPECT_EQ("Pfahl 1 – Nord", Str(tree.GetItemText(hFirst)));
    EXPECT_EQ(42u, tree.GetItemData(hSecond));
    EXPECT_TRUE(tree.SetItemData(hFirst, 7));
    EXPECT_EQ(7u, tree.GetItemData(hFirst));
    EXPECT_TRUE(tree.SetItemState(hFirst, TVIS_BOLD, TVIS_BOLD));
    // The mask limits the result to the bold bit, so other state bits do not affect the
    // comparison.
    EXPECT_EQ(static_cast<UINT>(TVIS_BOLD), tree.GetItemState(hFirst, TVIS_BOLD));
    EXPECT_TRUE(tree.Expand(hRoot, TVE_EXPAND));
    EXPECT_TRUE(tree.SelectItem(hSecond));
    EXPECT_EQ(hSecond, tree.GetSelectedItem());
    // Counts all items at every level: the root and its two children.
    EXPECT_EQ(3u, tree.GetCount());
    EXPECT_TRUE(tree.DeleteItem(hFirst));
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(nullptr, tree.GetRootItem());
}

TEST(CTreeCtrlTest, LongItemTextsArriveWhole)
{
    CControlParent parent;
    CTreeCtrl tree;
    // Created without WS_VISIBLE; the text must be stored whether or not it is shown.
    ASSERT_TRUE(tree.Create(WS_CHILD, CRect(0, 0, 300, 200), &parent, 11));
    const std::string text = LongItemText();
    HTREEITEM hItem = tree.InsertItem(text.c_str());
    ASSERT_NE(nullptr, hItem);
    // Compared whole, so a long text cut short anywhere on the way in or out fails the test.
    EXPECT_EQ(text, Str(tree.GetItemText(hItem)));
}
