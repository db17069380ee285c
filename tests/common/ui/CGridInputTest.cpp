// A real grid window driven with real messages: typing and committing edits, cancelling, the
// owner's veto, check, combo, button and radio cells, moving the focus with the keyboard,
// sizing a column by dragging, and grids changed or destroyed while an edit ends.
#include "CGridCtrl.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGridCellButton.h"
#include "CGridCellCheck.h"
#include "CGridCellCombo.h"
#include "CGridTestOwner.h"
#include "CHeldKeys.h"
#include "CInPlaceList.h"
#include "CMessageDriver.h"
#include "CTRXGridCellRadio.h"
#include "GridTestGrid.h"
#include "GridTestInput.h"
#include "GridTestPrint.h"

namespace {

// Converts through CString's const char* conversion, so gtest can compare and print the text.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// A grid that writes down its hooks and can hand Tab on.
class CRecordingGrid : public CGridCtrl
{
public:
    // Each hook appends an entry in the order the grid calls them, for example "key 40 3,2" for
    // Down ending on cell (3,2). Tests compare the whole sequence.
    std::vector<std::string> m_hooks;
    // OnTabKey returns this value. TRUE makes the grid treat Tab as handled: the focus stays and
    // OnKeyDownDone is not called.
    BOOL m_bTabHandled = TRUE;
    int m_nPaints = 0;

    virtual void OnCheckChanged(int nRow, int nCol) override { Hook("check", nRow, nCol); }
    virtual void OnComboSelChanged(int nRow, int nCol, int nIndex) override
    {
        Hook("combo " + std::to_string(nIndex), nRow, nCol);
    }
    virtual void OnButtonClicked(int nRow, int nCol) override { Hook("button", nRow, nCol); }
    // The grid calls this with the cell where the focus landed, which is why the key tests expect
    // the target cell in the last hook.
    virtual void OnKeyDownDone(int nRow, int nCol, UINT nChar) override
    {
        Hook("key " + std::to_string(nChar), nRow, nCol);
    }
    virtual BOOL OnTabKey(int nRow, int nCol, BOOL bShift) override
    {
        Hook(bShift ? "shift+tab" : "tab", nRow, nCol);
        return m_bTabHandled;
    }
    virtual void DrawGrid(CDC* pDC) override
    {
        ++m_nPaints;
        CGridCtrl::DrawGrid(pDC);
    }

private:
    void Hook(const std::string& what, int nRow, int nCol)
    {
        m_hooks.push_back(what + " " + std::to_string(nRow) + "," + std::to_string(nCol));
    }
};

// The test grid with texts "r,c"; Tab is the grid's own.
void MakeGrid(CGridCtrl& grid, CWnd& owner)
{
    MakeTestGrid(grid, owner, [](int r, int c) { return std::to_string(r) + "," + std::to_string(c); });
    // With false, Tab skips the OnTabKey hook and the grid moves the focus itself.
    grid.SetHandleTabKey(false);
}


}  // namespace

TEST(CGridInputTest, WineFactsTheInputTestsRelyOn)
{
    {
        // CHeldKeys holds Shift only while it is in scope. Leaving the braces must release it
        // again.
        CHeldKeys keys(true, false);
        EXPECT_LT(::GetKeyState(VK_SHIFT), 0) << "SetKeyboardState holds Shift for GetKeyState";
        EXPECT_GE(::GetKeyState(VK_CONTROL), 0);
    }
    EXPECT_GE(::GetKeyState(VK_SHIFT), 0) << "and lets it go again";

    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    EXPECT_EQ(grid.m_hWnd, ::GetFocus()) << "a child of a popup takes the focus under the virtual desktop";
    // With no key held the grid asks for arrows, characters and Tab. With Ctrl held it drops Tab
    // from its code.
    EXPECT_EQ(static_cast<UINT>(DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB),
              static_cast<UINT>(grid.SendMessage(WM_GETDLGCODE)));
    {
        CHeldKeys keys(false, true);
        EXPECT_EQ(static_cast<UINT>(DLGC_WANTARROWS | DLGC_WANTCHARS), static_cast<UINT>(grid.SendMessage(WM_GETDLGCODE)))
            << "no Tab with Ctrl held";
    }
}

TEST(CGridInputTest, TypingOpensTheEditorAndEnterCommitsAndMovesOn)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    grid.SetFocusCell(1, 1);
    // Empties the owner's record so that only the notifications of this edit are compared.
    owner.Clear();

    Type("7");
    ASSERT_NE(nullptr, Editor(grid)) << "a letter opens the editor";
    EXPECT_EQ("7", EditorText(grid)) << "the letter replaces the text";
    // The editor already holds "7", so typing "5,5" and pressing Enter stores "75,5".
    Type("5,5");
    Press(VK_RETURN);
    EXPECT_EQ("75,5", Str(grid.GetItemText(1, 1)));
    EXPECT_TRUE(grid.IsModified(1, 1));
    EXPECT_EQ(CCellID(1, 2), grid.GetFocusCell()) << "Enter goes on like Tab";
    ASSERT_NE(nullptr, Editor(grid)) << "and opens the next cell's editor";
    EXPECT_EQ("1,2", EditorText(grid));
    // Fixes the codes, cells and order of every owner notification caused by the typing and the
    // Enter.
    const std::vector<std::string> expected = {
        "-105 1,1", "-106 1,1", "-100 1,2", "-101 1,2", "-105 1,2",
    };
    EXPECT_EQ(expected, owner.m_events);

    // Escape in the newly opened editor closes it and leaves the cell's text as it was.
    Press(VK_ESCAPE);
    EXPECT_EQ(nullptr, Editor(grid));
    EXPECT_EQ("1,2", Str(grid.GetItemText(1, 2)));
}

TEST(CGridInputTest, TabCommitsEscapeCancelsAndArrowsEndTheEdit)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    grid.SetFocusCell(2, 3);

    // F2 opens the editor with the text kept. The "0" typed next is appended, which gives "2,30".
    Press(VK_F2);
    ASSERT_NE(nullptr, Editor(grid));
    EXPECT_EQ("2,3", EditorText(grid)) << "F2 keeps the text";
    Type("0");
    Press(VK_TAB);
    EXPECT_EQ("2,30", Str(grid.GetItemText(2, 3)));
    EXPECT_EQ(CCellID(2, 4), grid.GetFocusCell());

    owner.Clear();
    Type("x");
    EXPECT_EQ("x", EditorText(grid));
    Press(VK_ESCAPE);
    EXPECT_EQ(nullptr, Editor(grid));
    EXPECT_EQ("2,4", Str(grid.GetItemText(2, 4))) << "Escape restores the text";
    // Escape sends the owner nothing, as the record emptied by Clear shows.
    EXPECT_TRUE(owner.m_events.empty()) << "nothing stored";
    EXPECT_EQ(CCellID(2, 4), grid.GetFocusCell());

    // Backspace as the first key opens the editor with "2,4" shortened to "2,".
    Type("\b");
    EXPECT_EQ("2,", EditorText(grid)) << "Backspace opens with the last character gone";
    Press(VK_LEFT);
    ASSERT_NE(nullptr, Editor(grid)) << "Left only moves the caret";
    // Up stores the edited text, moves to row 1 and opens that cell's editor.
    Press(VK_UP);
    EXPECT_EQ("2,", Str(grid.GetItemText(2, 4)));
    EXPECT_EQ(CCellID(1, 4), grid.GetFocusCell()) << "Up ends the edit and moves up";
    ASSERT_NE(nullptr, Editor(grid)) << "into the editor of the cell above";
    EXPECT_EQ("1,4", EditorText(grid));
    Press(VK_ESCAPE);
}

TEST(CGridInputTest, OwnerVetoesStartAndTakesBackTheText)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    grid.SetFocusCell(3, 2);
    // Clears the modified flags, so the checks below see only this edit.
    grid.SetModified(FALSE);
    // m_answers maps a notification code to what the owner returns. -1 for the begin of an edit
    // keeps the editor closed.
    owner.m_answers[CGridCtrl::NotifyBeginLabelEdit] = -1;
    Type("9");
    EXPECT_EQ(nullptr, Editor(grid)) << "a negative answer keeps the editor closed";

    owner.m_answers.clear();
    // -1 for the end of an edit rejects the text. The grid puts the old text back, and neither the
    // cell nor the grid is marked modified.
    owner.m_answers[CGridCtrl::NotifyEndLabelEdit] = -1;
    Type("9");
    ASSERT_NE(nullptr, Editor(grid));
    Press(VK_RETURN);
    EXPECT_EQ("3,2", Str(grid.GetItemText(3, 2))) << "the old text is back";
    EXPECT_FALSE(grid.IsModified(3, 2)) << "and the cell is not marked";
    EXPECT_FALSE(grid.IsModified());
}

TEST(CGridInputTest, KeysMoveTheFocusAcrossFixedAndReadOnlyCells)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    // Cell (2,2) becomes read-only and column 3 is hidden by width 0. The moves below must skip
    // both.
    grid.SetItemState(2, 2, CGridCellBase::StateReadOnly);
    grid.SetColumnWidth(3, 0);
    struct Case
    {
        CCellID start;
        UINT key;
        bool bShift;
        CCellID expected;
        const char* why;
    };
    // Non-fixed rows are 1..5 and non-fixed columns 1..4, as the wrap cases show.
    const Case kCases[] = {
        { CCellID(5, 1), VK_DOWN, false, CCellID(1, 1), "Down on the last row wraps to the first non-fixed row" },
        { CCellID(1, 1), VK_UP, false, CCellID(5, 1), "Up on the first row wraps to the last" },
        { CCellID(1, 4), VK_RIGHT, false, CCellID(1, 1), "Right on the last column stays in the row" },
        { CCellID(2, 1), VK_RIGHT, false, CCellID(2, 4), "read-only and hidden cells are passed" },
        { CCellID(1, 2), VK_DOWN, false, CCellID(3, 2), "Down passes the read-only cell" },
        { CCellID(5, 4), VK_TAB, false, CCellID(1, 1), "Tab on the last cell wraps to the first" },
        { CCellID(1, 1), VK_TAB, true, CCellID(5, 4), "Shift+Tab on the first cell wraps to the last" },
        { CCellID(3, 4), VK_HOME, false, CCellID(3, 1), "Home: first non-fixed column" },
        { CCellID(3, 1), VK_END, false, CCellID(3, 4), "End: last visible column" },
        { CCellID(3, 2), VK_HOME, true, CCellID(1, 1), "Ctrl+Home: first non-fixed cell" },
        { CCellID(1, 1), VK_NEXT, false, CCellID(5, 1), "Page Down that cannot scroll goes to the last row" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        grid.SetFocusCell(c.start);
        grid.m_hooks.clear();
        CHeldKeys keys(c.bShift, c.key == VK_HOME && c.bShift);
        if (c.key == VK_HOME && c.bShift) {
            CHeldKeys ctrl(false, true);
            grid.SendMessage(WM_KEYDOWN, c.key, 0);
        } else {
            grid.SendMessage(WM_KEYDOWN, c.key, 0);
        }
        // Each key must end on the expected cell, and the last hook must report that same cell.
        EXPECT_EQ(c.expected, grid.GetFocusCell());
        ASSERT_FALSE(grid.m_hooks.empty());
        EXPECT_EQ("key " + std::to_string(c.key) + " " + std::to_string(c.expected.row) + "," +
                      std::to_string(c.expected.col),
                  grid.m_hooks.back());
    }

    // Now every data cell of column 2 is read-only. Down from (1,2) still moves one row, to (2,2).
    grid.SetItemState(1, 2, CGridCellBase::StateReadOnly);
    grid.SetItemState(3, 2, CGridCellBase::StateReadOnly);
    grid.SetItemState(4, 2, CGridCellBase::StateReadOnly);
    grid.SetItemState(5, 2, CGridCellBase::StateReadOnly);
    grid.SetFocusCell(1, 2);
    grid.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(CCellID(2, 2), grid.GetFocusCell()) << "with only read-only cells the arrows move all the same";
}

TEST(CGridInputTest, TabGoesToTheHookFirst)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    // With Tab handling on, OnTabKey is asked first. While it answers TRUE the grid does nothing
    // more.
    grid.SetHandleTabKey(true);
    grid.SetFocusCell(2, 2);
    grid.SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(CCellID(2, 2), grid.GetFocusCell());
    EXPECT_EQ((std::vector<std::string>{ "tab 2,2" }), grid.m_hooks) << "handled: no OnKeyDownDone";
    // With FALSE the grid does its own Shift+Tab move to (2,1) and reports it through
    // OnKeyDownDone with key 9.
    grid.m_bTabHandled = FALSE;
    grid.m_hooks.clear();
    {
        CHeldKeys keys(true, false);
        grid.SendMessage(WM_KEYDOWN, VK_TAB, 0);
    }
    EXPECT_EQ(CCellID(2, 1), grid.GetFocusCell());
    EXPECT_EQ((std::vector<std::string>{ "shift+tab 2,2", "key 9 2,1" }), grid.m_hooks);
}

TEST(CGridInputTest, ClicksSelectNotifyAndOpenTheEditor)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    owner.Clear();
    const CPoint p = CellCentre(grid, 2, 3);
    CMessageDriver::Click(grid.m_hWnd, p.x, p.y);
    EXPECT_EQ(CCellID(2, 3), grid.GetFocusCell());
    EXPECT_TRUE(grid.IsCellSelected(2, 3));
    EXPECT_EQ(nullptr, Editor(grid));
    // A first click on a cell moves the focus and selects it without opening the editor. It fixes
    // these owner notifications in this order.
    const std::vector<std::string> expected = { "-100 2,3", "-101 2,3", "-2 2,3", "command 100" };
    EXPECT_EQ(expected, owner.m_events);

    CRect rect;
    grid.GetCellRect(2, 3, rect);
    // A second click, 20 pixels into the focus cell, lands on its text and opens the editor.
    CMessageDriver::Click(grid.m_hWnd, rect.left + 20, p.y);
    ASSERT_NE(nullptr, Editor(grid)) << "a second click on the focus cell's text opens the editor";
    EXPECT_EQ("2,3", EditorText(grid));
    Press(VK_ESCAPE);

    grid.SetEditOnSingleClick(TRUE);
    const CPoint q = CellCentre(grid, 4, 2);
    CMessageDriver::Click(grid.m_hWnd, q.x, q.y);
    EXPECT_EQ(CCellID(4, 2), grid.GetFocusCell());
    EXPECT_NE(nullptr, Editor(grid)) << "with edit on single click one click opens it";
    Press(VK_ESCAPE);

    owner.Clear();
    // A right click at a point beyond the cells gives the owner a single notification with cell
    // (-1,-1).
    CMessageDriver::RightClick(grid.m_hWnd, 390, 190);
    EXPECT_EQ((std::vector<std::string>{ "-5 -1,-1" }), owner.m_events) << "right click outside the cells";
}

TEST(CGridInputTest, DraggingAHeaderBorderSizesTheColumn)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    // Border between columns 1 and 2 at x = 140, in the fixed row.
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(141, 10));
    // Pressing at 141 and releasing at 171 moves the border. Column 1 then becomes 171 - 70 = 101
    // wide, 70 being its left edge as the expectations imply. Column 2 keeps its 70.
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(141, 10));
    grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(170, 10));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(171, 10));
    EXPECT_EQ(101, grid.GetColumnWidth(1)) << "the column left of the border, to the release point";
    EXPECT_EQ(70, grid.GetColumnWidth(2));

    // Column 1's border is now at 171, so pressing at 170 grabs it. Releasing at the same point
    // must change nothing.
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(170, 10));
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(170, 10));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(170, 10));
    EXPECT_EQ(101, grid.GetColumnWidth(1)) << "released where pressed: nothing changes";

    // A double click at 173, just right of the border at 171, sizes column 1 to its widest text.
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(173, 10));
    grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(173, 10));
    EXPECT_EQ(grid.GetCell(0, 1)->GetTextExtent("5,1").cx, grid.GetColumnWidth(1))
        << "a double click right of the border sizes the column left of it";
}

TEST(CGridInputTest, CheckCellsToggleByClickAndSpace)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    // SetCellClass replaces the cell at (2,2) with a check cell, keeping its position in the grid.
    ASSERT_TRUE(grid.SetCellClass(2, 2, RUNTIME_CLASS(CGridCellCheck)));
    grid.SetItemText(2, 2, "");
    // As in the program's grids: the cell's text is not edited, the box is toggled.
    grid.SetItemState(2, 2, CGridCellBase::StateReadOnly);
    // The box placement is read only after a repaint.
    grid.RedrawWindow();
    CGridCellCheck* pCheck = static_cast<CGridCellCheck*>(grid.GetCell(2, 2));
    const CRect box = pCheck->GetCheckPlacement();
    CRect cell;
    grid.GetCellRect(2, 2, cell);
    // A point at the right end of the cell, away from the box, must not toggle.
    CMessageDriver::Click(grid.m_hWnd, cell.right - 2, cell.top + 3);
    EXPECT_FALSE(pCheck->GetCheck()) << "a click beside the box changes nothing";
    EXPECT_TRUE(grid.m_hooks.empty());
    CMessageDriver::Click(grid.m_hWnd, box.left + 3, box.top + 3);
    EXPECT_TRUE(pCheck->GetCheck());
    EXPECT_EQ((std::vector<std::string>{ "check 2,2" }), grid.m_hooks);

    grid.m_hooks.clear();
    // Space on the focused check cell toggles it back and reports through the same hook.
    grid.SetFocusCell(2, 2);
    Press(VK_SPACE);
    EXPECT_FALSE(pCheck->GetCheck()) << "Space toggles";
    EXPECT_EQ((std::vector<std::string>{ "check 2,2" }), grid.m_hooks);

    // A locked check ignores both Space and clicks, sends no hook, and cannot be activated.
    pCheck->SetLocked(TRUE);
    grid.m_hooks.clear();
    Press(VK_SPACE);
    CMessageDriver::Click(grid.m_hWnd, box.left + 3, box.top + 3);
    EXPECT_FALSE(pCheck->GetCheck()) << "locked";
    EXPECT_TRUE(grid.m_hooks.empty());
    EXPECT_FALSE(pCheck->CanActivate());
}

TEST(CGridInputTest, ButtonAndRadioCells)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    ASSERT_TRUE(grid.SetCellClass(1, 3, RUNTIME_CLASS(CGridCellButton)));
    ASSERT_TRUE(grid.SetCellClass(3, 3, RUNTIME_CLASS(CTRXGridCellRadio)));
    grid.SetItemState(1, 3, CGridCellBase::StateReadOnly);
    grid.RedrawWindow();
    CRect cell;
    grid.GetCellRect(1, 3, cell);
    // The cell's left edge pixel does not count as the button, while 10 pixels in does.
    CMessageDriver::Click(grid.m_hWnd, cell.left, cell.top + 5);
    EXPECT_TRUE(grid.m_hooks.empty()) << "the one-pixel border is not the button";
    CMessageDriver::Click(grid.m_hWnd, cell.left + 10, cell.top + 5);
    EXPECT_EQ((std::vector<std::string>{ "button 1,3" }), grid.m_hooks);
    grid.m_hooks.clear();
    // The click left the focus on (1,3), so Space fires the button hook again.
    Press(VK_SPACE);
    EXPECT_EQ((std::vector<std::string>{ "button 1,3" }), grid.m_hooks);

    // The radio cell reports a change through OnCheckChanged, like the check cell does.
    CTRXGridCellRadio* pRadio = static_cast<CTRXGridCellRadio*>(grid.GetCell(3, 3));
    CRect mark;
    pRadio->GetRadioRect(mark);
    grid.m_hooks.clear();
    CMessageDriver::Click(grid.m_hWnd, mark.left + 3, mark.top + 3);
    EXPECT_TRUE(pRadio->GetCheck());
    EXPECT_EQ((std::vector<std::string>{ "check 3,3" }), grid.m_hooks);
    // When locked, clicks and Space leave the radio set. SetCheck from code still clears it.
    pRadio->SetLocked(TRUE);
    grid.SetFocusCell(3, 3);
    Press(VK_SPACE);
    CMessageDriver::Click(grid.m_hWnd, mark.left + 3, mark.top + 3);
    EXPECT_TRUE(pRadio->GetCheck()) << "locked: clicks and Space change nothing";
    EXPECT_EQ(FALSE, pRadio->SetCheck(FALSE) == FALSE) << "SetCheck still works";
    EXPECT_FALSE(pRadio->GetCheck());
}

TEST(CGridInputTest, ComboCellStoresThePickedItem)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    ASSERT_TRUE(grid.SetCellClass(2, 1, RUNTIME_CLASS(CGridCellCombo)));
    CGridCellCombo* pCombo = static_cast<CGridCellCombo*>(grid.GetCell(2, 1));
    CStringArray items;
    for (const char* psz : { "Sand", "Kies", "Schluff", "Ton" })
        items.Add(psz);
    pCombo->SetOptions(items);
    pCombo->SetStyle(CBS_DROPDOWNLIST);
    // "Kies" is item 1 of the options, so the list must open with index 1 chosen.
    grid.SetItemText(2, 1, "Kies");
    grid.SetFocusCell(2, 1);
    // F2 is sent, not posted, and the list read before any queued message runs: a dropped list
    // follows the mouse, and the pointer of the X server may lie anywhere over it.
    ::SendMessageA(grid.m_hWnd, WM_KEYDOWN, VK_F2, 1);
    // The in-place list is a ComboBox child of the grid. FromHandlePermanent together with
    // dynamic_cast proves it is the grid's CInPlaceList object.
    HWND hList = ::FindWindowExA(grid.m_hWnd, nullptr, "ComboBox", nullptr);
    ASSERT_NE(nullptr, hList);
    CInPlaceList* pList = dynamic_cast<CInPlaceList*>(CWnd::FromHandlePermanent(hList));
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(1, pList->GetCurSel()) << "the cell's text is chosen";
    // Pumps only after the selection was read, then clears the hooks so that only the later pick
    // is recorded.
    CMessageDriver::PumpUntilIdle();
    grid.m_hooks.clear();
    // With four options the list shows four lines, and its dropped width stays within 200.
    EXPECT_EQ(4, pList->GetVisibleLines()) << "at least four lines";
    EXPECT_LE(pList->GetDroppedWidth(), 200);
    EXPECT_EQ(nullptr, pCombo->GetEditWnd()) << "a drop-down list has no edit part";

    // Choosing item 2 and closing the drop-down writes "Schluff" into the cell and reports index 2
    // before any Enter.
    pList->SetCurSel(2);
    pList->ShowDropDown(FALSE);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ("Schluff", Str(grid.GetItemText(2, 1)));
    EXPECT_EQ((std::vector<std::string>{ "combo 2 2,1" }), grid.m_hooks);
    // Enter closes the list, keeps the text and moves the focus on, just as in an edit.
    Press(VK_RETURN);
    CMessageDriver::PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hList)) << "the list closed itself";
    EXPECT_EQ("Schluff", Str(grid.GetItemText(2, 1)));
    EXPECT_FALSE(pCombo->IsEditing());
    EXPECT_EQ(CCellID(2, 2), grid.GetFocusCell()) << "Enter went on to the next cell";
    Press(VK_ESCAPE);

    // In drop-down style, typing opens a combo box with an edit part, which the cell hands out
    // through GetEditWnd.
    pCombo->SetStyle(CBS_DROPDOWN);
    grid.SetFocusCell(2, 1);
    grid.SetFocus();
    Type("L");
    hList = ::FindWindowExA(grid.m_hWnd, nullptr, "ComboBox", nullptr);
    ASSERT_NE(nullptr, hList);
    pList = dynamic_cast<CInPlaceList*>(CWnd::FromHandlePermanent(hList));
    ASSERT_NE(nullptr, pList->GetComboEdit());
    EXPECT_EQ(1001, ::GetDlgCtrlID(pList->GetComboEdit()->m_hWnd)) << "the edit part of a combo box under Wine";
    EXPECT_EQ(pList->GetComboEdit(), pCombo->GetEditWnd());
    // Typed text is stored even though it is not among the options.
    Type("ehm");
    Press(VK_RETURN);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ("Lehm", Str(grid.GetItemText(2, 1))) << "a drop-down takes typed text";
    Press(VK_ESCAPE);

    // Thirty long options test the caps: fifteen visible lines and a dropped width of 200.
    CStringArray many;
    for (int i = 0; i < 30; ++i)
        many.Add(CString("Bodenart mit einem recht langen Namen Nummer ") + std::to_string(i).c_str());
    pCombo->SetOptions(many);
    CStringArray back;
    EXPECT_EQ(30, pCombo->GetOptions(back));
    grid.SetFocusCell(2, 1);
    grid.SetFocus();
    Press(VK_F2);
    hList = ::FindWindowExA(grid.m_hWnd, nullptr, "ComboBox", nullptr);
    pList = dynamic_cast<CInPlaceList*>(CWnd::FromHandlePermanent(hList));
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(15, pList->GetVisibleLines()) << "at most fifteen lines";
    EXPECT_EQ(200, pList->GetDroppedWidth()) << "no wider than 200 pixels";
    // Escape closes the list without storing, so the text typed earlier stays.
    Press(VK_ESCAPE);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ("Lehm", Str(grid.GetItemText(2, 1)));
}

TEST(CGridInputTest, EditsSurviveOwnersThatRebuildOrDestroyTheGrid)
{
    CGridTestOwner owner;
    {
        CRecordingGrid grid;
        MakeGrid(grid, owner);
        grid.SetFocusCell(2, 2);
        // The owner rebuilds all data rows while the edit ends. The grid must survive this and
        // still move on from (2,2) to (2,3).
        owner.m_onNotify = [&](int nCode, int, int) {
            if (nCode == CGridCtrl::NotifyEndLabelEdit) {
                grid.DeleteDataRows();
                grid.SetRowCount(6);
            }
        };
        Type("neu");
        Press(VK_RETURN);
        EXPECT_EQ(6, grid.GetRowCount()) << "rows rebuilt while the edit ended";
        EXPECT_EQ(CCellID(2, 3), grid.GetFocusCell()) << "Enter goes on from the cell edited";
        owner.m_onNotify = nullptr;
        // Whether a new editor opened after the rebuild is not fixed, so it is closed only if
        // present.
        if (Editor(grid) != nullptr)
            Press(VK_ESCAPE);
        EXPECT_EQ(nullptr, Editor(grid));

        grid.SetItemText(4, 3, "vier");
        grid.SetFocusCell(3, 3);
        Type("weg");
        ASSERT_NE(nullptr, Editor(grid));
        // Deleting row 3 moves "vier" up from row 4, and the typed "weg" must not be written into
        // it.
        EXPECT_TRUE(grid.DeleteRow(3)) << "the cell goes while its editor is open";
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(nullptr, Editor(grid));
        EXPECT_EQ("vier", Str(grid.GetItemText(3, 3))) << "the edited text lands nowhere";

        grid.SetFocusCell(2, 2);
        Type("zwei");
        // Stopping twice must store the typed text only once.
        grid.StopEditing();
        grid.StopEditing();
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ("zwei", Str(grid.GetItemText(2, 2))) << "an editor closed twice reports once";
    }
    {
        CRecordingGrid grid;
        MakeGrid(grid, owner);
        grid.SetFocusCell(1, 1);
        // The owner destroys the grid's window inside the end-of-edit notification. The test only
        // requires that the Enter returns and the window is gone.
        owner.m_onNotify = [&](int nCode, int, int) {
            if (nCode == CGridCtrl::NotifyEndLabelEdit)
                grid.DestroyWindow();
        };
        Type("x");
        Press(VK_RETURN);
        CMessageDriver::PumpUntilIdle();
        EXPECT_FALSE(::IsWindow(grid.m_hWnd));
        owner.m_onNotify = nullptr;
    }
    {
        std::unique_ptr<CRecordingGrid> pGrid(new CRecordingGrid);
        MakeGrid(*pGrid, owner);
        pGrid->SetFocusCell(1, 1);
        // Here the owner deletes the grid object itself while the grid is still inside its own
        // notification.
        owner.m_onNotify = [&](int nCode, int, int) {
            if (nCode == CGridCtrl::NotifyEndLabelEdit)
                pGrid.reset();
        };
        Type("y");
        Press(VK_RETURN);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(nullptr, pGrid.get()) << "the grid was deleted inside its own notification";
        owner.m_onNotify = nullptr;
    }
}

TEST(CGridInputTest, MouseOverAClippedTextShowsTheTitleTip)
{
    CGridTestOwner owner;
    CRecordingGrid grid;
    MakeGrid(grid, owner);
    grid.SetItemText(2, 2, "Mitteldicht gelagerter Sand mit Kies");
    const CPoint p = CellCentre(grid, 2, 2);
    // A mouse move over a cell whose text is wider than the cell shows the title tip window.
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    HWND hTip = ::FindWindowA("ZTitleTip", nullptr);
    ASSERT_NE(nullptr, hTip);
    EXPECT_TRUE(::IsWindowVisible(hTip));

    // A key pressed while the tip is shown hides it and reaches the grid.
    grid.SetFocusCell(2, 2);
    CWnd* pTip = CWnd::FromHandlePermanent(hTip);
    ASSERT_NE(nullptr, pTip);
    // A key-down sent through the tip's PreTranslateMessage must be taken by the tip and hide it.
    // It must then reach the grid, which moves the focus down once messages are pumped.
    MSG msg = { hTip, WM_KEYDOWN, VK_DOWN, 0, 0, { 0, 0 } };
    EXPECT_TRUE(pTip->PreTranslateMessage(&msg));
    EXPECT_FALSE(::IsWindowVisible(hTip));
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ(CCellID(3, 2), grid.GetFocusCell());

    // The text of cell (4,1) fits, so a move over it leaves the tip hidden.
    const CPoint q = CellCentre(grid, 4, 1);
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(q.x, q.y));
    EXPECT_FALSE(::IsWindowVisible(hTip)) << "a text that fits shows no tip";
}
