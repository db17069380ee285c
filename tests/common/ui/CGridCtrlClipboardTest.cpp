// The grid's clipboard on the real clipboard under Wine: copying a block, pasting it elsewhere,
// cut, select all, the edit commands, pasting into an open editor, decimal commas, data that
// does not end in a zero byte, and a drag of cells inside one grid.
#include "CGridCtrl.h"

#include <afxole.h>
#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CClipboardProbe.h"
#include "CGridTestOwner.h"
#include "CHeldKeys.h"
#include "CMessageDriver.h"
#include "GridTestGrid.h"
#include "GridTestPrint.h"

namespace {

// Gives gtest a std::string to compare, so a mismatch prints readable text and not a pointer.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// The test grid with texts "r<row>c<col>" (no commas), nothing modified yet.
void MakeGrid(CGridCtrl& grid, CWnd& owner)
{
    MakeTestGrid(grid, owner, [](int r, int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); });
    // Writing the texts marks cells modified, as SetItemText does in the model tests; clearing the
    // flags here lets later IsModified checks see only what the test itself did.
    grid.SetModified(FALSE);
}

// The texts of one row from column 1 on, joined by "|".
std::string RowTexts(CGridCtrl& grid, int nRow)
{
    std::string texts;
    // Starts at column 1, where the selectable cells begin (select all covers 1,1 to 5,4), so
    // every row text has four entries, such as "r3c1|r3c2|r3c3|r3c4".
    for (int c = 1; c < grid.GetColumnCount(); ++c)
        texts += (c > 1 ? "|" : "") + Str(grid.GetItemText(nRow, c));
    return texts;
}

void PressWithCtrl(UINT vk)
{
    // The held keys are a scoped object that lives until the function returns, so whatever it
    // holds stays held for the whole key press.
    CHeldKeys keys(false, true);
    // The key goes to the window that has the focus, not straight to the grid, as a real key press
    // would.
    CMessageDriver::KeyPress(::GetFocus(), vk);
}

// Pastes raw bytes through a data source of our own (no clipboard, no zero byte added).
BOOL PasteBytes(CGridCtrl& grid, int nRow, int nCol, const char* pData, size_t nBytes)
{
    // The source lives on the stack and stays the owner of the cached data for the whole paste.
    COleDataSource source;
    // Exactly nBytes are cached, with no terminator appended, so the grid must keep to the data's
    // size and must not read up to a zero byte.
    source.CacheGlobalData(CF_TEXT, CClipboardProbe::GlobalBytes(pData, nBytes));
    COleDataObject data;
    // FALSE keeps the data object from releasing the interface when it goes away, because
    // GetDataObject hands it out without an extra reference for this object.
    data.Attach(source.GetDataObject(), FALSE);
    return grid.PasteData(nRow, nCol, &data, FALSE);
}

// Records what the grid enables for a command.
class CRecordingCmdUI : public CCmdUI
{
public:
    // -1 means that Enable was never called; it is neither TRUE nor FALSE.
    BOOL m_bEnabled = -1;
    // Records the value and touches no menu or button, so a command state can be read without any
    // UI.
    virtual void Enable(BOOL bOn) override { m_bEnabled = bOn; }
};

// Scans every cell, fixed ones too, for the drop-highlight bit; after a drag has ended, no cell
// may still carry it.
bool IsValidCellMarked(CGridCtrl& grid)
{
    for (int r = 0; r < grid.GetRowCount(); ++r)
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            if (grid.GetItemState(r, c) & CGridCellBase::StateDropHighlighted)
                return true;
    return false;
}

BOOL IsCommandEnabled(CGridCtrl& grid, UINT nID)
{
    CRecordingCmdUI ui;
    // The ID selects which of the grid's update handlers answers.
    ui.m_nID = nID;
    // FALSE leaves a command that has no handler unchanged instead of disabling it, so m_bEnabled
    // stays at -1 in that case.
    ui.DoUpdate(&grid, FALSE);
    return ui.m_bEnabled;
}

}  // namespace

TEST(CGridCtrlClipboardTest, CopiesTheSelectedBlockAsTabsAndLineFeedsLeavingOutHiddenColumns)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    grid.SetFocusCell(1, 1);
    grid.SetSelectedRange(1, 1, 2, 3);
    // The block 1,1 to 2,3 gives two lines of three cells each; cells are split by tabs and lines
    // by a line feed, with none after the last line.
    PressWithCtrl('C');
    EXPECT_EQ("r1c1\tr1c2\tr1c3\nr2c1\tr2c2\tr2c3", CClipboardProbe::Text());

    // A width of 0 hides column 2. Ctrl+Insert copies just as Ctrl+C does, so the same block is
    // copied again without that column.
    grid.SetColumnWidth(2, 0);
    PressWithCtrl(VK_INSERT);
    EXPECT_EQ("r1c1\tr1c3\nr2c1\tr2c3", CClipboardProbe::Text()) << "a hidden column is left out entirely";

    grid.SetSelectedRange(2, 1, 2, 1);
    // Row 2 is now hidden, so the selected block 2,1 to 2,1 holds only a hidden cell.
    grid.SetRowHeight(2, 0);
    // Known text on the clipboard shows that the copy really wrote the empty text and did not just
    // leave the clipboard alone.
    CClipboardProbe::SetText("unverändert");
    grid.SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_EQ("", CClipboardProbe::Text()) << "a block of one hidden cell gives an empty text";
}

TEST(CGridCtrlClipboardTest, PastesACopiedBlockAtAnotherPlaceAndSelectsIt)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    grid.SetSelectedRange(1, 1, 2, 2);
    grid.SetFocusCell(1, 1);
    PressWithCtrl('C');

    // With no selection the paste starts at the focus cell 3,3.
    grid.SetSelectedRange(-1, -1, -1, -1);
    grid.SetFocusCell(3, 3);
    // Cell 4,3 lies inside the 2x2 target block 3,3 to 4,4.
    grid.SetItemState(4, 3, grid.GetItemState(4, 3) | CGridCellBase::StateReadOnly);
    // Clears the earlier events so that only the paste's notifications are left.
    owner.Clear();
    PressWithCtrl('V');
    EXPECT_EQ("r3c1|r3c2|r1c1|r1c2", RowTexts(grid, 3));
    EXPECT_EQ("r4c1|r4c2|r4c3|r2c2", RowTexts(grid, 4)) << "a read-only cell keeps its text, the paste goes on";
    EXPECT_EQ("r5c1|r5c2|r5c3|r5c4", RowTexts(grid, 5));
    EXPECT_TRUE(grid.IsModified(3, 3));
    EXPECT_FALSE(grid.IsModified(4, 3));
    // Each written cell sends two notifications, row by row. Of the four target cells, three are
    // written, which gives six entries; the read-only cell 4,3 sends none.
    const std::vector<std::string> expected = { "-105 3,3", "-106 3,3", "-105 3,4", "-106 3,4", "-105 4,4", "-106 4,4" };
    EXPECT_EQ(expected, owner.m_events);
    // The whole target block is selected, the skipped read-only cell included.
    EXPECT_EQ(CCellBlock(3, 3, 4, 4), grid.GetSelectedCellRange()) << "the pasted block is selected";
}

TEST(CGridCtrlClipboardTest, SplitsPastedLinesAtTabsAndCommasOrAtTabsOnly)
{
    struct Case
    {
        const char* text;
        BOOL tabsOnly;
        const char* row1;
        const char* row2;
        const char* why;
    };
    // Each case gives the clipboard text, the tabs-only setting and the expected rows 1 and 2
    // after a paste at 1,1.
    const Case cases[] = {
        { "1,5", FALSE, "1|5|r1c3|r1c4", "r2c1|r2c2|r2c3|r2c4", "plain grids split at commas too" },
        { "1,5", TRUE, "1,5|r1c2|r1c3|r1c4", "r2c1|r2c2|r2c3|r2c4", "program grids keep a decimal comma" },
        { " a \tb\r\nc", TRUE, "a|b|r1c3|r1c4", "c|r2c2|r2c3|r2c4", "cells trimmed, CR LF lines" },
        { "a\t\tb\n", TRUE, "a||b|r1c4", "r2c1|r2c2|r2c3|r2c4", "an empty cell clears, a last line feed adds no line" },
        { "\nx", TRUE, "|r1c2|r1c3|r1c4", "x|r2c2|r2c3|r2c4", "an empty line clears its first cell" },
        { "a\tb\tc\td\te", TRUE, "a|b|c|d", "r2c1|r2c2|r2c3|r2c4", "cells past the last column are dropped" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CGridTestOwner owner;
        CGridCtrl grid;
        MakeGrid(grid, owner);
        // With FALSE a comma also ends a cell; with TRUE only a tab does, so "1,5" stays one cell.
        grid.SetPasteTabsOnly(c.tabsOnly);
        grid.SetFocusCell(1, 1);
        CClipboardProbe::SetText(c.text);
        // Pastes at the focus cell without a key press, which goes around the command routing.
        grid.PasteFromClipboard();
        EXPECT_EQ(c.row1, RowTexts(grid, 1));
        EXPECT_EQ(c.row2, RowTexts(grid, 2));
    }
}

TEST(CGridCtrlClipboardTest, PastesOnlyIntoRowsThatExistAndSkipsHiddenOnes)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    // Three lines from row 4: rows 4 and 5 exist, and the third line would need row 6.
    grid.SetFocusCell(4, 1);
    CClipboardProbe::SetText("a\nb\nc");
    PressWithCtrl('V');
    EXPECT_EQ("a|r4c2|r4c3|r4c4", RowTexts(grid, 4));
    EXPECT_EQ("b|r5c2|r5c3|r5c4", RowTexts(grid, 5)) << "the third line has no row";

    // Hiding row 2 and column 2 makes the 2x2 block land on rows 1 and 3 and columns 1 and 3.
    grid.SetRowHeight(2, 0);
    grid.SetColumnWidth(2, 0);
    // The seven bytes are the text without a terminator.
    EXPECT_TRUE(PasteBytes(grid, 1, 1, "a\tb\nc\td", 7));
    EXPECT_EQ("a|r1c2|b|r1c4", RowTexts(grid, 1)) << "a hidden column is stepped over";
    EXPECT_EQ("r2c1|r2c2|r2c3|r2c4", RowTexts(grid, 2)) << "a hidden row is stepped over";
    EXPECT_EQ("c|r3c2|d|r3c4", RowTexts(grid, 3));
}

TEST(CGridCtrlClipboardTest, ReadsForeignDataOnlyWithinItsSizeAndUpToItsFirstZeroByte)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    // Five bytes hold exactly "ab\tcd"; the grid reads no further than that size.
    EXPECT_TRUE(PasteBytes(grid, 1, 1, "ab\tcd", 5)) << "no zero byte at the end";
    EXPECT_EQ("ab|cd|r1c3|r1c4", RowTexts(grid, 1));
    // Four bytes: "x", a zero byte, a tab and "y"; only "x" is used, so column 2 keeps its text.
    EXPECT_TRUE(PasteBytes(grid, 2, 1, "x\0\ty", 4));
    EXPECT_EQ("x|r2c2|r2c3|r2c4", RowTexts(grid, 2)) << "nothing after the first zero byte";

    grid.SetItemState(3, 1, grid.GetItemState(3, 1) | CGridCellBase::StateReadOnly);
    // The paste answers FALSE when its start cell is read-only.
    EXPECT_FALSE(PasteBytes(grid, 3, 1, "z", 1)) << "read-only start cell";
    // Row 9 does not exist, so this paste also answers FALSE and writes nothing.
    EXPECT_FALSE(PasteBytes(grid, 9, 1, "z", 1)) << "no such cell";
    EXPECT_EQ("r3c1|r3c2|r3c3|r3c4", RowTexts(grid, 3));
}

TEST(CGridCtrlClipboardTest, PastesIntoAnOpenEditorInsteadOfTheCells)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    grid.SetFocusCell(2, 2);
    // F2 opens the in-place editor on the focus cell 2,2.
    CMessageDriver::KeyPress(grid.m_hWnd, VK_F2);
    // The editor is looked up as the grid's child window of class "Edit".
    HWND hEditor = ::FindWindowExA(grid.m_hWnd, nullptr, "Edit", nullptr);
    ASSERT_NE(nullptr, hEditor);
    ::SendMessageA(hEditor, EM_SETSEL, 0, -1);
    CClipboardProbe::SetText("7,25");
    // With the editor open the text goes into the editor whole, comma included, and is not split
    // into cells.
    grid.PasteFromClipboard();
    char sz[64] = "";
    ::GetWindowTextA(hEditor, sz, sizeof(sz));
    EXPECT_STREQ("7,25", sz);
    EXPECT_EQ("r2c1|r2c2|r2c3|r2c4", RowTexts(grid, 2)) << "the cells wait for the edit to end";
}

TEST(CGridCtrlClipboardTest, CutCopiesAndEmptiesButNotOnAGridThatCannotBeEdited)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    grid.SetFocusCell(1, 1);
    grid.SetSelectedRange(1, 1, 1, 2);
    CClipboardProbe::SetText("vorher");
    // A grid that cannot be edited disables Cut but still allows Copy.
    grid.SetEditable(FALSE);
    EXPECT_FALSE(IsCommandEnabled(grid, ID_EDIT_CUT));
    EXPECT_TRUE(IsCommandEnabled(grid, ID_EDIT_COPY));
    // Ctrl+X is ignored completely: the clipboard keeps "vorher" and both cells keep their texts.
    PressWithCtrl('X');
    EXPECT_EQ("vorher", CClipboardProbe::Text()) << "not even a copy";
    EXPECT_EQ("r1c1|r1c2|r1c3|r1c4", RowTexts(grid, 1));

    grid.SetEditable(TRUE);
    EXPECT_TRUE(IsCommandEnabled(grid, ID_EDIT_CUT));
    // Cut copies the block 1,1 to 1,2 and then empties both of its cells.
    grid.SendMessage(WM_COMMAND, ID_EDIT_CUT);
    EXPECT_EQ("r1c1\tr1c2", CClipboardProbe::Text());
    EXPECT_EQ("||r1c3|r1c4", RowTexts(grid, 1));
}

TEST(CGridCtrlClipboardTest, SelectAllAndTheCommandStates)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    grid.SetFocusCell(2, 2);
    // A focus cell alone is not a selection, so Copy has nothing to copy.
    EXPECT_FALSE(IsCommandEnabled(grid, ID_EDIT_COPY)) << "nothing selected";
    // There is text on the clipboard and the focus cell 2,2 is writable, so Paste is enabled; it
    // is disabled at the end, once that cell is read-only.
    CClipboardProbe::SetText("x");
    EXPECT_TRUE(IsCommandEnabled(grid, ID_EDIT_PASTE));
    owner.Clear();
    // Ctrl+A selects 1,1 to 5,4: five rows times four columns gives 20 cells.
    PressWithCtrl('A');
    EXPECT_EQ(CCellBlock(1, 1, 5, 4), grid.GetSelectedCellRange());
    EXPECT_EQ(20, grid.GetSelectedCount());
    ASSERT_LE(2u, owner.m_events.size());
    EXPECT_EQ("-100 -1,-1", owner.m_events[0]);
    EXPECT_EQ("-101 2,2", owner.m_events[1]);
    EXPECT_TRUE(IsCommandEnabled(grid, ID_EDIT_SELECT_ALL));
    // With selection off, Select All is disabled as well.
    grid.EnableSelection(FALSE);
    EXPECT_FALSE(IsCommandEnabled(grid, ID_EDIT_SELECT_ALL));
    grid.SetItemState(2, 2, grid.GetItemState(2, 2) | CGridCellBase::StateReadOnly);
    EXPECT_FALSE(IsCommandEnabled(grid, ID_EDIT_PASTE)) << "read-only focus cell";
}

TEST(CGridCtrlClipboardTest, CopiedCellsStayOnTheClipboardAfterTheGridIsGone)
{
    {
        CGridTestOwner owner;
        CGridCtrl grid;
        MakeGrid(grid, owner);
        grid.SetSelectedRange(5, 4, 5, 4);
        // CopyToClipboard puts a data source of this process on the clipboard.
        grid.CopyToClipboard();
        EXPECT_NE(nullptr, COleDataSource::GetClipboardOwner());
    }
    // Once the grid and its owner are gone, no COleDataSource owns the clipboard, yet the copied
    // text can still be read.
    EXPECT_EQ(nullptr, COleDataSource::GetClipboardOwner());
    EXPECT_EQ("r5c4", CClipboardProbe::Text());
}

namespace {

// Steps of a drag driven from a thread timer while OLE's drag loop runs: the pointer moves over
// the target and the left button goes up once the grid marks the target cell as the drop place.
// Escape ends a drag that hangs; its bound is generous, as it only guards against a test that
// never ends.
struct DragScript
{
    // The target in screen coordinates, as SetCursorPos needs.
    CPoint target;
    // The key state that the test holds; each tick sets it again.
    CHeldKeys* pKeys = nullptr;
    CGridCtrl* pGrid = nullptr;
    // The cell whose drop highlight shows that the pointer is over the drop place.
    CCellID targetCell;
    // Whether Ctrl is to stay held during the drag; this makes the drag a copy.
    bool bCtrl = false;
    // Counts the timer ticks; at 50 ms a tick, 600 ticks are about 30 seconds before Escape is
    // sent.
    int nTick = 0;
    bool bDropped = false;
    bool bEscaped = false;
};
// Global because a thread timer callback gets no pointer of its own; the test fills it in before
// it starts the timer.
DragScript g_drag;

void CALLBACK DragStep(HWND, UINT, UINT_PTR, DWORD)
{
    // Pre-increment, so the first tick counts as 1.
    const int nTick = ++g_drag.nTick;
    // Wine may take the key state over from the X server between two ticks (a late focus
    // event on a busy machine): hold what the script holds again each time.
    g_drag.pKeys->Set(VK_CONTROL, g_drag.bCtrl);
    // Once the drag has dropped or been cancelled, a tick does nothing more than hold Ctrl again.
    if (g_drag.bDropped || g_drag.bEscaped)
        return;
    // The grid sets the drop highlight on the cell it takes as the drop place, so seeing it means
    // the pointer is over the target.
    const bool bOverTarget = (g_drag.pGrid->GetItemState(g_drag.targetCell.row, g_drag.targetCell.col) &
                              CGridCellBase::StateDropHighlighted) != 0;
    if (bOverTarget) {
        // Releasing the left button makes OLE's drag loop drop on the target.
        g_drag.pKeys->Set(VK_LBUTTON, false);
        g_drag.bDropped = true;
    } else if (nTick >= 600) {
        ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
        g_drag.bEscaped = true;
    } else {
        // Keeps the button down and moves the pointer again, so each tick gives the drag loop a
        // move to follow.
        g_drag.pKeys->Set(VK_LBUTTON, true);
        ::SetCursorPos(g_drag.target.x, g_drag.target.y);
    }
}

}  // namespace

TEST(CGridCtrlClipboardTest, DragsCellsInsideOneGridMovingOrWithCtrlCopying)
{
    // The same drag runs twice: first as a move, then with Ctrl held as a copy.
    for (const bool bCopy : { false, true }) {
        SCOPED_TRACE(bCopy ? "Ctrl held: copy" : "move");
        CGridTestOwner owner;
        CGridCtrl grid;
        MakeGrid(grid, owner);
        EXPECT_FALSE(grid.GetDropTarget().IsRegistered()) << "drag and drop is off by default";
        grid.EnableDragAndDrop(TRUE);
        ASSERT_TRUE(grid.GetDropTarget().IsRegistered());
        // Registering an already registered target fails.
        EXPECT_FALSE(grid.GetDropTarget().Register(&grid)) << "a second registration";
        grid.SetFocusCell(1, 1);
        grid.SetSelectedRange(1, 1, 1, 2);

        CRect source;
        CRect target;
        // The source is 1,1, the top-left cell of the selected block 1,1 to 1,2, and the target is
        // 3,2.
        grid.GetCellRect(1, 1, source);
        grid.GetCellRect(3, 2, target);
        CPoint from = source.CenterPoint();
        CPoint to = target.CenterPoint();
        // SetCursorPos takes screen coordinates, while the mouse messages take client ones, so
        // both forms are kept.
        grid.ClientToScreen(&to);
        CPoint fromScreen = from;
        grid.ClientToScreen(&fromScreen);

        CHeldKeys keys(false, false);
        // The drag loop must see the left button down from the start, or it would drop at once.
        keys.Set(VK_LBUTTON, true);
        ::SetCursorPos(fromScreen.x, fromScreen.y);
        // Filled in before the timer starts, so the first tick already has the grid, the keys and
        // the target cell.
        g_drag = DragScript{ to, &keys, &grid, CCellID(3, 2), bCopy };
        owner.Clear();
        // Presses the button on the block's top-left cell, which is where the drag starts.
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        keys.Set(VK_CONTROL, bCopy);   // Ctrl pressed once the drag runs
        // A thread timer (no window) still fires while the drag loop inside the next call
        // dispatches messages.
        const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, &DragStep);
        // Moving 6 pixels with the button down starts the drag; the call returns only after the
        // drag loop ends, which is why the timer is killed right after it.
        grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x + 6, from.y));
        ::KillTimer(nullptr, nTimer);
        // The button-up afterwards ends the grid's own mouse handling, and pumping handles any
        // messages still posted.
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        CMessageDriver::PumpUntilIdle();

        EXPECT_TRUE(g_drag.bDropped) << "the drag ended by the drop, not by Escape";
        EXPECT_FALSE(g_drag.bEscaped);
        ASSERT_FALSE(owner.m_events.empty());
        EXPECT_EQ("-109 1,1", owner.m_events.front()) << "LVN_BEGINDRAG for the block's top-left cell";
        // The block 1,1 to 1,2 is dropped at 3,2, so it covers columns 2 and 3 of row 3.
        EXPECT_EQ("r3c1|r1c1|r1c2|r3c4", RowTexts(grid, 3));
        // A move empties the source cells; a copy leaves them as they were.
        EXPECT_EQ(bCopy ? "r1c1|r1c2|r1c3|r1c4" : "||r1c3|r1c4", RowTexts(grid, 1));
        EXPECT_FALSE(IsValidCellMarked(grid)) << "no cell keeps the drop mark";
    }
}
