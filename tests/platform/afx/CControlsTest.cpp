// The control wrappers over the system controls, on real controls.
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies through the CString's const char* conversion, so gtest compares and prints plain strings.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// A parent window that records the notifications of its controls.
class CControlParent : public CWnd
{
public:
    // WM_NOTIFY codes in arrival order; tests clear it before the steps they check.
    std::vector<UINT> m_codes;

protected:
    // Records the code from the NMHDR that lParam points to, then hands on to CWnd so default
    // handling still happens.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        m_codes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

// Creates the visible 400 x 300 popup in its constructor. It uses EXPECT_TRUE because gtest's
// ASSERT macros need a function returning void.
struct Parent
{
    CControlParent wnd;
    Parent() { EXPECT_TRUE(wnd.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr)); }
};

}  // namespace

TEST(CTabCtrlTest, SelectingInCodeSendsNoNotification)
{
    Parent parent;
    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent.wnd, 10));
    EXPECT_EQ(0, tab.InsertItem(0, "Allgemein"));
    EXPECT_EQ(1, tab.InsertItem(1, "Böden"));
    // The masked overload also stores 77 as the item's lParam.
    EXPECT_EQ(2, tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 2, "Lasten", 0, 77));
    EXPECT_EQ(3, tab.GetItemCount());
    // Cleared so that only what SetCurSel sends is examined.
    parent.wnd.m_codes.clear();
    // SetCurSel answers the tab selected before, 0, and sends no TCN_SELCHANGE, which the loop
    // below checks.
    EXPECT_EQ(0, tab.SetCurSel(2));
    EXPECT_EQ(2, tab.GetCurSel());
    EXPECT_EQ(-1, tab.SetCurSel(7)) << "out of range";
    for (UINT code : parent.wnd.m_codes)
        EXPECT_NE(static_cast<UINT>(TCN_SELCHANGE), code);

    char szText[64] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = szText;
    // cchTextMax is the buffer size, 64.
    item.cchTextMax = sizeof szText;
    ASSERT_TRUE(tab.GetItem(2, &item));
    EXPECT_EQ(std::string("Lasten"), szText);
    EXPECT_EQ(77, item.lParam);
    item.mask = TCIF_TEXT;
    // pszText is not const in TCITEMA, but with TCIF_TEXT SetItem only reads it.
    item.pszText = const_cast<LPSTR>("Lastfälle");
    ASSERT_TRUE(tab.SetItem(2, &item));
    CRect rcItem;
    EXPECT_TRUE(tab.GetItemRect(0, &rcItem));
    EXPECT_FALSE(rcItem.IsRectEmpty());
    CRect rc(0, 0, 300, 200);
    // FALSE turns the window rectangle into the display area below the tabs, so its top moves
    // down.
    tab.AdjustRect(FALSE, &rc);
    EXPECT_GT(rc.top, 0) << "room for the tabs";
    EXPECT_TRUE(tab.DeleteItem(0));
    EXPECT_TRUE(tab.DeleteAllItems());
    EXPECT_EQ(0, tab.GetItemCount());
}

TEST(CTreeCtrlTest, BuildsWalksAndMarks)
{
    Parent parent;
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 300, 200), &parent.wnd, 11));
    // With text alone the item becomes a root item at the end.
    HTREEITEM hRoot = tree.InsertItem("Positionen");
    HTREEITEM hFirst = tree.InsertItem("Pfahl 1 – Nord", hRoot);
    // The full overload takes mask, text, image, selected image, state, state mask, lParam 42,
    // parent hRoot and insert-after; the mask limits it to text and lParam.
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
    // The mask limits the answer to the bold bit.
    EXPECT_EQ(static_cast<UINT>(TVIS_BOLD), tree.GetItemState(hFirst, TVIS_BOLD));
    EXPECT_TRUE(tree.Expand(hRoot, TVE_EXPAND));
    EXPECT_TRUE(tree.SelectItem(hSecond));
    EXPECT_EQ(hSecond, tree.GetSelectedItem());
    // The root and its two children.
    EXPECT_EQ(3u, tree.GetCount());
    EXPECT_TRUE(tree.DeleteItem(hFirst));
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(nullptr, tree.GetRootItem());
}

TEST(CComboBoxTest, FillsSelectsAndReads)
{
    Parent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_HASSTRINGS, CRect(0, 0, 200, 200),
                             &parent.wnd, 12));
    for (const char* psz : { "Sand", "Kies", "Schluff", "Ton, weich" })
        combo.AddString(psz);
    EXPECT_EQ(4, combo.GetCount());
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    EXPECT_EQ(2, combo.SelectString(-1, "schl")) << "prefix, case ignored";
    EXPECT_EQ(2, combo.GetCurSel());
    CString text;
    combo.GetLBText(3, text);
    EXPECT_EQ("Ton, weich", Str(text));
    EXPECT_EQ(10, combo.GetLBTextLen(3));
    combo.GetLBText(9, text);
    EXPECT_EQ("", Str(text)) << "no such item";
    EXPECT_NE(CB_ERR, combo.SetItemData(1, 99));
    EXPECT_EQ(99u, combo.GetItemData(1));
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
}

TEST(CSpinButtonCtrlTest, RangeAndPosition)
{
    Parent parent;
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 60, 20), &parent.wnd, 13));
    CSpinButtonCtrl spin;
    // UDS_SETBUDDYINT makes the spin write its position into the buddy's text.
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, CRect(60, 0, 76, 20), &parent.wnd, 14));
    spin.SetBuddy(&buddy);
    EXPECT_EQ(buddy.m_hWnd, spin.GetBuddy()->m_hWnd);
    spin.SetRange(0, 16960);
    int lower = -1;
    int upper = -1;
    spin.GetRange(lower, upper);
    EXPECT_EQ(0, lower);
    EXPECT_EQ(16960, upper);
    spin.SetPos(32);
    EXPECT_EQ(32, spin.GetPos());
    CString text;
    buddy.GetWindowText(text);
    // The buddy shows the position set through SetPos.
    EXPECT_EQ("32", Str(text));
}

TEST(CListCtrlTest, ReportViewItemsAndSelection)
{
    Parent parent;
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHAREIMAGELISTS, CRect(0, 0, 300, 200),
                            &parent.wnd, 15));
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    // Only the full-row bit is compared, since other extended bits may be set.
    EXPECT_EQ(static_cast<DWORD>(LVS_EX_FULLROWSELECT), list.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    EXPECT_EQ(0, list.InsertColumn(0, "Name", LVCFMT_LEFT, 100));
    EXPECT_EQ(1, list.InsertColumn(1, "Wert", LVCFMT_RIGHT, 80));
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Größe " + std::to_string(i);
        EXPECT_EQ(i, list.InsertItem(i, name.c_str()));
        // Column 1 holds i times ten, so item 3 reads "30".
        EXPECT_TRUE(list.SetItemText(i, 1, std::to_string(i * 10).c_str()));
        EXPECT_TRUE(list.SetItemData(i, static_cast<DWORD_PTR>(100 + i)));
    }
    EXPECT_EQ(4, list.GetItemCount());
    EXPECT_EQ("Größe 2", Str(list.GetItemText(2, 0)));
    EXPECT_EQ("30", Str(list.GetItemText(3, 1)));
    EXPECT_EQ(101u, list.GetItemData(1));

    // No selection yet, so there is no position.
    EXPECT_EQ(nullptr, list.GetFirstSelectedItemPosition());
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(2u, list.GetSelectedCount());
    std::vector<int> selected;
    // GetNextSelectedItem answers the current index and advances pos, leaving it null after the
    // last; here it answers 1, then 3.
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != nullptr;)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ((std::vector<int>{ 1, 3 }), selected);
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
}

TEST(CProgressCtrlTest, StepsAnswerThePreviousPosition)
{
    Parent parent;
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &parent.wnd, 16));
    progress.SetRange(0, 100);
    progress.SetStep(10);
    // Each call answers the position before it: SetPos(20) answers 0, StepIt answers 20 and moves
    // to 30, and OffsetPos(5) answers 30 and moves to 35.
    EXPECT_EQ(0, progress.SetPos(20));
    EXPECT_EQ(20, progress.StepIt());
    EXPECT_EQ(30, progress.OffsetPos(5));
    EXPECT_EQ(35, progress.GetPos());
}

namespace {

// Stream-out callback: dwCookie carries the std::string, and each chunk of cb bytes is appended.
// *pcb reports the whole chunk taken, and returning 0 lets streaming go on.
DWORD CALLBACK CollectText(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    reinterpret_cast<std::string*>(dwCookie)->append(reinterpret_cast<const char*>(pbBuff), static_cast<size_t>(cb));
    *pcb = cb;
    return 0;
}

}  // namespace

TEST(CRichEditCtrlTest, EditsSelectsAndStreamsOut)
{
    // Loads the rich edit 2.0 library so its window class exists before Create.
    ASSERT_TRUE(AfxInitRichEdit2());
    Parent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 300, 200), &parent.wnd, 17));
    char szClass[64] = "";
    ::GetClassNameA(edit.m_hWnd, szClass, sizeof szClass);
    // The ANSI 2.0 class name shows that Create used that library.
    EXPECT_EQ(std::string("RichEdit20A"), szClass);
    edit.ReplaceSel("Mantelreibung");
    // "Mantelreibung" has 13 characters.
    EXPECT_EQ(13, edit.GetTextLength());
    edit.SetSel(0, 6);
    long nStart = -1;
    long nEnd = -1;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(0, nStart);
    EXPECT_EQ(6, nEnd);
    // Replaces "Mantel", the six selected characters, giving "Spitzenreibung"; TRUE makes the
    // change undoable.
    edit.ReplaceSel("Spitzen", TRUE);
    edit.SetEventMask(ENM_SELCHANGE);
    EXPECT_EQ(static_cast<DWORD>(ENM_SELCHANGE), edit.SetEventMask(0)) << "answers the previous mask";

    std::string text;
    // The fields in order are cookie, error and callback.
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&text), 0, &CollectText };
    edit.StreamOut(SF_TEXT, es);
    EXPECT_EQ("Spitzenreibung", text);
}

TEST(CImageListTest, IconsCountAndBackground)
{
    CImageList list;
    // 16 x 16 images in 8-bit colour with a mask, room for 4 and growing by 4.
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR8 | ILC_MASK, 4, 4));
    // A shared system icon, which the test does not destroy.
    HICON hIcon = ::LoadIconA(nullptr, IDI_INFORMATION);
    EXPECT_EQ(0, list.Add(hIcon));
    EXPECT_EQ(1, list.Add(hIcon));
    EXPECT_EQ(2, list.GetImageCount());
    list.SetBkColor(RGB(1, 2, 3));
    // SetBkColor answers the previous colour.
    EXPECT_EQ(RGB(1, 2, 3), list.SetBkColor(::GetSysColor(COLOR_WINDOW)));
    IMAGEINFO info = {};
    EXPECT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(16, info.rcImage.right - info.rcImage.left);
    // Detach hands the handle to the caller; list no longer holds it.
    HIMAGELIST hList = list.Detach();
    EXPECT_EQ(nullptr, list.GetSafeHandle());
    // Both calls give the same temporary wrapper.
    EXPECT_EQ(CImageList::FromHandle(hList), CImageList::FromHandle(hList));
    CImageList owner;
    // owner takes the handle over and destroys it when owner goes.
    EXPECT_TRUE(owner.Attach(hList));
    EXPECT_EQ(2, owner.GetImageCount());
}
