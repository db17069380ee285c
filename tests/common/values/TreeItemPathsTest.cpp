// Tree items addressed by paths of their texts, on a real tree control.
#include "TreeItemPaths.h"

#include <afxwin.h>
#include <afxcmn.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CTestFolder.h"

namespace {

// Gives each test a real tree control on a visible popup parent, since the helpers work through
// the control's items.
class TreeItemPathsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The parent has to exist before the tree can be created as its child. ASSERT in SetUp
        // stops the test before any body runs on a missing window.
        ASSERT_TRUE(m_parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS, CRect(0, 0, 300, 300),
                                  &m_parent, 1));
    }
    // Destroying the parent also destroys its child tree window.
    void TearDown() override { m_parent.DestroyWindow(); }

    HTREEITEM Insert(const char* pszPath)
    {
        HTREEITEM hItem = nullptr;
        EXPECT_TRUE(InsertTreeItemByPath(&hItem, pszPath, &m_tree, TVI_LAST, FALSE)) << pszPath;
        return hItem;
    }

    // The preset "vorher" makes a call that leaves the string untouched show up. A null item gives
    // "".
    std::string PathOf(HTREEITEM hItem)
    {
        CString strPath = "vorher";
        GetTreeItemPath(&strPath, &hItem, &m_tree);
        return static_cast<LPCSTR>(strPath);
    }

    std::vector<std::string> Paths(const CArray<HTREEITEM, HTREEITEM>& items)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < items.GetSize(); ++i)
            paths.push_back(items[i] == TVI_ROOT ? "(Wurzel)" : PathOf(items[i]));
        return paths;
    }

    CWnd m_parent;
    CTreeCtrl m_tree;
};

TEST_F(TreeItemPathsTest, InsertingAPathCreatesItsParentsOnce)
{
    // Inserting "A\B\C" into an empty tree creates all three levels, 3 items. The same path
    // inserted again returns the existing handle and adds nothing.
    const HTREEITEM hC = Insert("A\\B\\C");
    ASSERT_NE(nullptr, hC);
    EXPECT_EQ(3u, m_tree.GetCount());
    EXPECT_EQ("A\\B\\C", PathOf(hC));
    EXPECT_EQ("B", std::string(m_tree.GetItemText(m_tree.GetParentItem(hC))));
    EXPECT_EQ(hC, Insert("A\\B\\C")) << "found, not inserted again";
    EXPECT_EQ(3u, m_tree.GetCount());

    // The handle is preset to a non-null value. An empty path, a null tree and a tree object with
    // no window must all fail.
    HTREEITEM hItem = reinterpret_cast<HTREEITEM>(1);
    EXPECT_FALSE(InsertTreeItemByPath(&hItem, "", &m_tree, TVI_LAST, FALSE));
    EXPECT_FALSE(InsertTreeItemByPath(&hItem, "X", nullptr, TVI_LAST, FALSE));
    CTreeCtrl noWindow;
    EXPECT_FALSE(InsertTreeItemByPath(&hItem, "X", &noWindow, TVI_LAST, FALSE));
}

TEST_F(TreeItemPathsTest, FindsByPathWithOrWithoutCase)
{
    const HTREEITEM hB = Insert("A\\B");
    Insert("A\\C");
    struct Case
    {
        const char* pszPath;
        BOOL bNoCase;
        bool bFound;
    };
    // Paths are matched from the top level down, so "B" alone is not found even though it exists
    // below A, and a path longer than the tree fails.
    const Case cases[] = {
        { "A\\B", FALSE, true },   { "a\\b", TRUE, true },  { "a\\b", FALSE, false },
        { "A\\X", FALSE, false },  { "A\\B\\Z", FALSE, false }, { "B", FALSE, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszPath);
        HTREEITEM hFound = reinterpret_cast<HTREEITEM>(1);
        EXPECT_EQ(c.bFound ? TRUE : FALSE, FindTreeItemByPath(&hFound, nullptr, c.pszPath, &m_tree, c.bNoCase));
        EXPECT_EQ(c.bFound ? hB : nullptr, hFound);
    }
    HTREEITEM hA = m_tree.GetRootItem();
    HTREEITEM hFound = nullptr;
    // When a parent is given, the path is resolved below that item instead of from the top level.
    EXPECT_TRUE(FindTreeItemByPath(&hFound, &hA, "B", &m_tree, FALSE)) << "below a parent";
    EXPECT_EQ(hB, hFound);
    m_tree.SetItemData(hA, 42);
    // The first path level is matched by the item data 42 instead of by text, so "anders" finds A
    // and "C" is then matched by text below it.
    EXPECT_TRUE(FindTreeItemByPathOrData(&hFound, nullptr, "anders\\C", 42, &m_tree, FALSE)) << "first level by data";
    EXPECT_EQ("A\\C", PathOf(hFound));
    EXPECT_FALSE(FindTreeItemByPathOrData(&hFound, nullptr, "anders\\C", 41, &m_tree, FALSE));
}

TEST_F(TreeItemPathsTest, OfTwoSiblingsOfOneTextOnlyTheFirstIsSearched)
{
    m_tree.InsertItem("A");
    const HTREEITEM hSecond = m_tree.InsertItem("A");
    m_tree.InsertItem("B", hSecond);
    HTREEITEM hFound = nullptr;
    // Only the first top-level "A" is searched, so B under the second "A" is not reached.
    EXPECT_FALSE(FindTreeItemByPath(&hFound, nullptr, "A\\B", &m_tree, FALSE));
}

TEST_F(TreeItemPathsTest, SelectsThePathOrTheFirstVisibleItem)
{
    const HTREEITEM hA = Insert("A");
    const HTREEITEM hY = Insert("X\\Y");
    HTREEITEM hItem = nullptr;
    EXPECT_TRUE(SelectTreeItemByPath(&hItem, "X\\Y", &m_tree, FALSE));
    EXPECT_EQ(hY, hItem);
    EXPECT_EQ(hY, m_tree.GetSelectedItem());
    // On failure the out handle is set to null, and the selection moves to the first visible item,
    // A.
    EXPECT_FALSE(SelectTreeItemByPath(&hItem, "X\\Q", &m_tree, FALSE));
    EXPECT_EQ(nullptr, hItem);
    EXPECT_EQ(hA, m_tree.GetSelectedItem()) << "the first visible item";
}

TEST_F(TreeItemPathsTest, PathsDeletionAndExtras)
{
    EXPECT_EQ("", PathOf(nullptr));
    HTREEITEM hItem = nullptr;
    // The leading blanks of the path are dropped. The data 7 and the image index 2 are set for
    // both the normal and the selected image.
    ASSERT_TRUE(InsertTreeItemByPathEx(&hItem, "   Lastfall 1\\Knoten 3", 7, 2, &m_tree, TVI_LAST, FALSE));
    EXPECT_EQ("Lastfall 1\\Knoten 3", PathOf(hItem));
    EXPECT_EQ(7u, m_tree.GetItemData(hItem));
    int nImage = -1, nSelected = -1;
    m_tree.GetItemImage(hItem, nImage, nSelected);
    EXPECT_EQ(2, nImage);
    EXPECT_EQ(2, nSelected);
    // With TRUE the path is matched without case. Deleting "Lastfall 1" removes its child too,
    // leaving 0 items, so the second delete finds nothing.
    EXPECT_TRUE(DeleteTreeItemByPath("lastfall 1", &m_tree, TRUE));
    EXPECT_EQ(0u, m_tree.GetCount());
    EXPECT_FALSE(DeleteTreeItemByPath("Lastfall 1", &m_tree, FALSE));
    // Redrawing must tolerate a null tree.
    RedrawTree(&m_tree);
    RedrawTree(nullptr);
}

TEST_F(TreeItemPathsTest, CollectsInPreOrderOrByFamilies)
{
    Insert("A\\A1\\A11");
    Insert("A\\A2");
    Insert("B\\B1");
    const HTREEITEM hA = m_tree.GetRootItem();

    CArray<HTREEITEM, HTREEITEM> items;
    // TRUE collects pre-order below hA, hA first, each item followed by its children.
    CollectTreeItems(hA, &m_tree, items, TRUE);
    EXPECT_EQ((std::vector<std::string>{ "A", "A\\A1", "A\\A1\\A11", "A\\A2" }), Paths(items));

    items.RemoveAll();
    // FALSE collects level by level from the root: both top-level items, then their children, then
    // the grandchild.
    CollectTreeItems(TVI_ROOT, &m_tree, items, FALSE);
    EXPECT_EQ((std::vector<std::string>{ "A", "B", "A\\A1", "A\\A2", "A\\A1\\A11", "B\\B1" }), Paths(items));

    items.RemoveAll();
    // Collection appends: the null already there stays at 0, TVI_ROOT itself comes at 1, then the
    // 6 items, 8 entries in all.
    items.Add(nullptr);
    CollectTreeItems(TVI_ROOT, &m_tree, items, TRUE);
    EXPECT_EQ(8, items.GetSize()) << "appended behind what was there, the root pseudo-item first";
    EXPECT_EQ(TVI_ROOT, items[1]);

    CTestFolder folder;
    // Each traced line ends in "] path" plus CR LF, and only items below the first top-level item
    // are written, so nothing of B appears.
    TraceTreeItems(&m_tree, folder.Path("baum.log").c_str());
    const std::string strTrace = CTestFolder::ReadFile(folder.Path("baum.log"));
    for (const char* pszPath : { "] A\r\n", "] A\\A1\r\n", "] A\\A1\\A11\r\n", "] A\\A2\r\n" })
        EXPECT_NE(std::string::npos, strTrace.find(pszPath)) << pszPath << " in\n" << strTrace;
    EXPECT_EQ(std::string::npos, strTrace.find("B1")) << "only below the first top-level item";
}

}  // namespace
