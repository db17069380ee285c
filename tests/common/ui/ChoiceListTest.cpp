// Choice lists and trees: filling and lookups, and the binding to combo cells of a program grid,
// in the grid's model and on a real grid where the user picks an item.
#include "ChoiceList.h"

#include "afxwin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CDouble.h"
#include "CInPlaceList.h"
#include "CMessageDriver.h"
#include "CTRXGridCtrl.h"
#include "ChoiceTree.h"

namespace {

std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// Ids 0 to 3 (the combo items), values 10 to 40, numbers 0.5 to 2, the soil names.
ChoiceList Soils()
{
    // Each Add takes a value, a number and a text, and the ids are the positions 0 to 3.
    ChoiceList list;
    list.Add(10, 0.5, "Sand");
    list.Add(20, 1.0, "Kies");
    list.Add(30, 1.5, "Schluff");
    list.Add(40, 2.0, "Ton");
    return list;
}

// A grid model with the list's items in the list combo cell (1, 1) showing the text, and a
// read-only copy in (2, 1).
void MakeCells(CTRXGridCtrl& grid, const ChoiceList& list, const char* pszText)
{
    // Both cells get the list's items with no selection, then the given text; only row 2 is made
    // read-only.
    grid.Init(4, 3, 1, 1);
    for (int row : { 1, 2 }) {
        grid.SetCellType(row, 1, CTRXGridCtrl::CellComboList);
        list.FillCombo(grid, row, 1, -1);
        grid.SetText(row, 1, pszText);
    }
    grid.SetCellReadOnly(2, 1, TRUE);
}

}  // namespace

TEST(ChoiceListTest, FillingGivesMissingColumnsTheRowsPosition)
{
    ChoiceList texts;
    CStringArray abc;
    for (const char* psz : { "a", "b", "c" })
        abc.Add(psz);
    // Texts added alone get their position as id, value and number, so "c" is id 2 with value 2
    // and number 2.0.
    texts.AddTexts(abc);
    EXPECT_EQ(2, texts.ValueOfId(2, -1));
    EXPECT_EQ(1, texts.IdOfText("b", -1));
    EXPECT_EQ("x", Str(texts.TextOfId(5, "x")));
    EXPECT_EQ(2.0, texts.NumberOfId(2, -1.0));
    EXPECT_EQ(-1, texts.IdOfText("B", -1)) << "texts compare exactly";
    EXPECT_EQ(3, texts.Count());

    ChoiceList mixed;
    // Columns not given take the row's position: "zwei" has id 1 and number 1, "drei" id 2 and
    // value 2, and "vier" 3 everywhere; only "eins" has the explicit id 7.
    mixed.Add(7, 99, 1.25, "eins");
    mixed.Add(5, "zwei");
    mixed.Add(2.5, "drei");
    mixed.AddTexts(std::vector<CString>{ "vier" });
    EXPECT_EQ((std::vector<int>{ 7, 1, 2, 3 }), mixed.GetIds());
    EXPECT_EQ((std::vector<int>{ 99, 5, 2, 3 }), mixed.GetValues());
    EXPECT_EQ((std::vector<double>{ 1.25, 1, 2.5, 3 }), mixed.GetNumbers());
    EXPECT_EQ(7, mixed.IdOfNumber(1.25, -1));
    // Numbers are compared exactly, so a value off by 1e-7 does not match.
    EXPECT_EQ(-1, mixed.IdOfNumber(1.2500001, -1));
    EXPECT_EQ(99, mixed.ValueOfText("eins", -1));
    EXPECT_EQ(-5, mixed.ValueOfText("fünf", -5));
    EXPECT_EQ(-1, mixed.IndexOfId(4));
    CStringArray back;
    back.Add("alt");
    // GetTexts replaces what the array held, so "alt" is gone.
    mixed.GetTexts(back);
    ASSERT_EQ(4, back.GetSize());
    EXPECT_EQ("eins", Str(back[0]));
}

TEST(ChoiceListTest, ReadsFromAComboCell)
{
    struct Case
    {
        const char* text;
        int row;
        int value;
        double number;
        std::string name;
        bool bValueChanged, bNumberChanged;
        const char* why;
    };
    // Starting values -7, -9.0 and "alt" show which reads wrote. A text that is not an item leaves
    // the value alone but sets the number to -1 and the text to empty.
    const Case cases[] = {
        { "Schluff", 1, 30, 1.5, "Schluff", true, true, "an item: its value, number and text" },
        { "Lehm", 1, -7, -1.0, "", false, true,
          "no item: the value is kept, the number becomes -1, the text empty" },
        { "Schluff", 2, -7, -9.0, "alt", false, false, "a read-only cell changes nothing" },
        { "Schluff", -1, -7, -9.0, "alt", false, false, "a negative row changes nothing" },
    };
    const ChoiceList list = Soils();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CTRXGridCtrl grid;
        MakeCells(grid, list, c.text);
        int value = -7;
        double number = -9.0;
        CString name = "alt";
        int index = -9;
        EXPECT_EQ(c.bValueChanged, list.ReadValue(grid, c.row, 1, value));
        EXPECT_EQ(c.value, value);
        EXPECT_EQ(c.bNumberChanged, list.ReadNumber(grid, c.row, 1, number));
        EXPECT_EQ(c.number, number);
        EXPECT_EQ(c.name != "alt", list.ReadText(grid, c.row, 1, name));
        EXPECT_EQ(c.name, Str(name));
        EXPECT_EQ(c.row == 1, ChoiceList::ReadComboIndex(grid, c.row, 1, index));
        // ReadComboIndex succeeds only for the editable row 1: "Schluff" gives index 2, "Lehm"
        // gives -1, and the failing rows keep -9.
        EXPECT_EQ(c.row == 1 ? (c.value == 30 ? 2 : -1) : -9, index);
    }

    // A number that was -1 already does not change.
    CTRXGridCtrl grid;
    MakeCells(grid, list, "Lehm");
    double number = -1.0;
    // A number that already was -1 is reported as unchanged.
    EXPECT_FALSE(list.ReadNumber(grid, 1, 1, number));
    // A formula is evaluated before the comparison, then replaced by a plain number.
    CDouble value;
    // "1+0,5" evaluates to 1.5, equal to Schluff's number, so no change is reported, and the value
    // ends up a plain 1.5.
    value.SetFromString("1+0,5");
    MakeCells(grid, list, "Schluff");
    EXPECT_FALSE(list.ReadCDouble(grid, 1, 1, value));
    EXPECT_EQ(1.5, value.GetValue());
    grid.SetText(1, 1, "Ton");
    EXPECT_TRUE(list.ReadCDouble(grid, 1, 1, value));
    EXPECT_EQ(2.0, value.GetValue());
}

TEST(ChoiceListTest, WritesSelectItemsOrShowTheReadOnlyText)
{
    struct Case
    {
        std::function<void(const ChoiceList&, CTRXGridCtrl&, int)> write;
        const char* editable;
        const char* why;
    };
    // Each case writes to the editable row 1 and the read-only row 2; the read-only cell shows
    // only the "fest" text, whatever was written.
    const Case cases[] = {
        { [](const ChoiceList& l, CTRXGridCtrl& g, int r) { l.WriteText(g, r, 1, "Kies", "fest"); }, "Kies", "a text" },
        { [](const ChoiceList& l, CTRXGridCtrl& g, int r) { l.WriteText(g, r, 1, "Lehm", "fest"); }, "Sand",
          "a text that is no item selects item 0" },
        { [](const ChoiceList& l, CTRXGridCtrl& g, int r) { l.WriteNumber(g, r, 1, 2.0, "fest"); }, "Ton", "a number" },
        { [](const ChoiceList& l, CTRXGridCtrl& g, int r) { l.WriteNumber(g, r, 1, 7.0, "fest"); }, "Sand",
          "a number that is no item's selects item 0" },
        { [](const ChoiceList&, CTRXGridCtrl& g, int r) { ChoiceList::WriteComboIndex(g, r, 1, 2, "fest"); }, "Schluff",
          "an index" },
        { [](const ChoiceList&, CTRXGridCtrl& g, int r) { ChoiceList::WriteComboIndex(g, r, 1, 9, "fest"); }, "Sand",
          "an index past the items in a cell without an item: item 0" },
    };
    const ChoiceList list = Soils();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CTRXGridCtrl grid;
        MakeCells(grid, list, "");
        c.write(list, grid, 1);
        c.write(list, grid, 2);
        EXPECT_EQ(c.editable, Str(grid.GetItemText(1, 1)));
        EXPECT_EQ("fest", Str(grid.GetItemText(2, 1)));
    }

    // A cell that holds an item keeps it when the index selects nothing.
    CTRXGridCtrl grid;
    MakeCells(grid, list, "Ton");
    // Index 9 is past the items, but the cell already holds "Ton" and keeps it.
    ChoiceList::WriteComboIndex(grid, 1, 1, 9, "fest");
    EXPECT_EQ("Ton", Str(grid.GetItemText(1, 1)));
}

TEST(ChoiceListTest, FillsComboCellsAndComboBoxes)
{
    const ChoiceList list = Soils();
    CTRXGridCtrl grid;
    grid.Init(3, 3, 1, 1);
    grid.SetCellType(1, 1, CTRXGridCtrl::CellComboList);
    // The last argument selects item 3, "Ton".
    list.FillCombo(grid, 1, 1, 3);
    CStringArray items;
    grid.GetComboItems(1, 1, &items);
    ASSERT_EQ(4, items.GetSize());
    EXPECT_EQ("Kies", Str(items[1]));
    EXPECT_EQ("Ton", Str(grid.GetItemText(1, 1)));
    list.FillComboByText(grid, 1, 1, "Kies");
    EXPECT_EQ("Kies", Str(grid.GetItemText(1, 1)));
    // An empty text selects nothing, and the previous "Kies" stays.
    list.FillComboByText(grid, 1, 1, "");
    EXPECT_EQ("Kies", Str(grid.GetItemText(1, 1))) << "an empty text selects nothing";

    CWnd box;
    ASSERT_TRUE(box.CreateEx(0, "COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), nullptr, 0));
    box.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("alt"));
    // FillComboBox replaces the box's "alt" with the four items and selects index 2; -1 leaves no
    // selection, and a null box is tolerated.
    list.FillComboBox(&box, 2);
    EXPECT_EQ(4, box.SendMessage(CB_GETCOUNT, 0, 0));
    EXPECT_EQ(2, box.SendMessage(CB_GETCURSEL, 0, 0));
    list.FillComboBox(&box, -1);
    EXPECT_EQ(-1, box.SendMessage(CB_GETCURSEL, 0, 0));
    list.FillComboBox(nullptr, 0);
    box.DestroyWindow();
}

TEST(ChoiceListTest, TheItemTheUserPicksReadsAsItsValue)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 40, 40, 420, 200, nullptr, nullptr));
    CTRXGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 180), &owner, 100, WS_CHILD | WS_VISIBLE));
    grid.Init(3, 3, 1, 1);
    const ChoiceList list = Soils();
    grid.SetCellType(1, 1, CTRXGridCtrl::CellComboList);
    list.FillCombo(grid, 1, 1, 1);
    owner.SetForegroundWindow();
    grid.SetFocus();
    grid.SetFocusCell(1, 1);

    // F2 is sent, not posted, and the list read before any queued message runs: a dropped list
    // follows the mouse.
    ::SendMessageA(grid.m_hWnd, WM_KEYDOWN, VK_F2, 1);
    // The in-place list opened by F2 is a child ComboBox of the grid.
    HWND hList = ::FindWindowExA(grid.m_hWnd, nullptr, "ComboBox", nullptr);
    ASSERT_NE(nullptr, hList);
    CInPlaceList* pList = dynamic_cast<CInPlaceList*>(CWnd::FromHandlePermanent(hList));
    ASSERT_NE(nullptr, pList);
    // FillCombo selected item 1, so the list opens on it.
    EXPECT_EQ(1, pList->GetCurSel());
    CMessageDriver::PumpUntilIdle();
    // Selects "Ton" and closes the drop-down, then Return commits the choice to the cell.
    pList->SetCurSel(3);
    pList->ShowDropDown(FALSE);
    CMessageDriver::PumpUntilIdle();
    CMessageDriver::KeyPress(::GetFocus(), VK_RETURN);
    CMessageDriver::PumpUntilIdle();

    int value = 0;
    // The committed "Ton" reads as value 40.
    EXPECT_TRUE(list.ReadValue(grid, 1, 1, value));
    EXPECT_EQ(40, value);
    CString text;
    EXPECT_TRUE(list.ReadText(grid, 1, 1, text));
    EXPECT_EQ("Ton", Str(text));
    grid.DestroyWindow();
    owner.DestroyWindow();
}

TEST(ChoiceTreeTest, KeysRowsAndChildren)
{
    ChoiceTree tree;
    tree.Add(10, "A");
    tree.Add(20, "B");
    tree.Add(30, "C");
    ChoiceTree child;
    child.Add(1, "a1");
    // Setting a child for the third key grows m_children to three entries, padding the first two
    // with empty trees.
    tree.SetChild(30, child);
    ASSERT_EQ(3u, tree.m_children.size()) << "grown with empty trees";
    EXPECT_EQ(0, tree.m_children[0].Count());
    EXPECT_EQ(2, tree.IdOfKey(30, -1));
    EXPECT_EQ(-1, tree.IdOfKey(99, -1));

    // A key without a child: an empty tree, and the tree unchanged.
    EXPECT_EQ(0, tree.GetChild(99).Count());
    EXPECT_EQ(3u, tree.m_children.size());
    EXPECT_EQ(1, tree.GetChild(30).Count());

    ChoiceTree other;
    tree.SetChildPointer(20, &other);
    EXPECT_EQ(&other, tree.GetChildPointer(20));
    EXPECT_EQ(nullptr, tree.GetChildPointer(10)) << "grown with nulls";
    // GetChildPointer for key 30, which has no pointer, returns a new empty tree that the caller
    // deletes.
    ChoiceTree* pNew = tree.GetChildPointer(30);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(0, pNew->Count());
    delete pNew;

    // Removing a row takes its children along and numbers the ids again.
    EXPECT_EQ(2, tree.RemoveByKey(20));
    EXPECT_EQ((std::vector<int>{ 0, 1 }), tree.GetIds());
    EXPECT_EQ((std::vector<int>{ 10, 30 }), tree.GetValues());
    EXPECT_EQ(1, tree.GetChild(30).Count());
    EXPECT_EQ(nullptr, tree.GetChildPointer(10));

    // A key that is not in the tree addresses no row.
    ChoiceTree copy = tree;
    // A key not in the tree removes nothing, and setting a child or pointer for it adds no entry.
    EXPECT_EQ(2, copy.RemoveByKey(99));
    copy.SetChild(99, child);
    copy.SetChildPointer(99, &other);
    EXPECT_EQ((std::vector<CString>{ "A", "C" }), copy.GetTexts());
    EXPECT_EQ(2u, copy.m_children.size());
    EXPECT_EQ(1u, copy.m_childPointers.size());

    copy.Clear();
    EXPECT_EQ(0, copy.Count());
    EXPECT_TRUE(copy.m_children.empty());
    // On an empty tree, RemoveByKey returns 0.
    EXPECT_EQ(0, copy.RemoveByKey(10)) << "an empty tree removes nothing";
    EXPECT_EQ(2, tree.Count()) << "the copy was a copy";
}

TEST(ChoiceTreeTest, WriteKeySelectsTheKeysItem)
{
    ChoiceTree tree;
    tree.Add(10, "A");
    tree.Add(20, "B");
    CTRXGridCtrl grid;
    grid.Init(3, 3, 1, 1);
    grid.SetCellType(1, 1, CTRXGridCtrl::CellComboList);
    tree.FillCombo(grid, 1, 1, -1);
    // WriteKey selects the key's item; an unknown key selects item 0, and a read-only cell shows
    // the "fest" text.
    tree.WriteKey(grid, 1, 1, 20, "fest");
    EXPECT_EQ("B", Str(grid.GetItemText(1, 1)));
    tree.WriteKey(grid, 1, 1, 99, "fest");
    EXPECT_EQ("A", Str(grid.GetItemText(1, 1))) << "an unknown key selects item 0";
    grid.SetCellReadOnly(1, 1, TRUE);
    tree.WriteKey(grid, 1, 1, 20, "fest");
    EXPECT_EQ("fest", Str(grid.GetItemText(1, 1)));
}
