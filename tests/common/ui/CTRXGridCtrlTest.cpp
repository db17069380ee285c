// The program grid's model: cell types and their records, typed accessors, read-only and
// enabled cells, the current row, menu entries, column layout by weight and the header strip.
#include "CTRXGridCtrl.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGridCellButton.h"
#include "CGridCellCheck.h"
#include "CGridCellCombo.h"
#include "CGridTestOwner.h"
#include "CMessageDriver.h"
#include "CountingGrid.h"
#include "CTRXGridCellRadio.h"
#include "CTRXGridCellRich.h"
#include "CTRXParser.h"
#include "GridTestPrint.h"

namespace {

// Converts a CString to std::string through its const char* conversion, so EXPECT_EQ can compare
// cell texts with literals and print both on a mismatch; the cast needs a narrow-character
// CString.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// A grid that writes down the rows it was asked to initialise.
class CRowGrid : public CTRXGridCtrl
{
public:
    // The row numbers handed to InitRow, in the order of the calls.
    std::vector<int> m_initRows;
    // Overrides InitRow without calling the base, so the grid's own row setup does not run and
    // only the calls are recorded.
    virtual void InitRow(int nRow) override { m_initRows.push_back(nRow); }
};

// A 5 x 4 grid without a window: one fixed row and column.
void MakeModel(CTRXGridCtrl& grid)
{
    // Row 0 and column 0 are fixed, so the cells a test types and edits lie in rows 1 to 4 and
    // columns 1 to 3.
    grid.Init(5, 4, 1, 1);
}

}  // namespace

// For each predefined type, SetCellType must return that type, replace the cell by the matching
// cell class with its state and colour, and create a record that carries the cell's position, its
// formats and, for formula cells only, a formula object.
TEST(CTRXGridCtrlTest, CellTypesMakeTheirCellsAndRecords)
{
    // One expected outcome per type: the cell's run-time class, whether it is read-only, its
    // background, and the scan and display formats in its record.
    struct Case
    {
        CTRXGridCtrl::preDefCellType nType;
        const char* pszClass;
        bool bReadOnly;
        COLORREF crBack;
        const char* pszScan;
        const char* pszDisplay;
    };
    const COLORREF kDefault = CGridCellBase::DefaultColor;
    // Check, radio and button cells are read-only as grid cells, and check and radio cells also
    // get a grey background; only the three numeric types receive scan and display formats.
    const Case cases[] = {
        { CTRXGridCtrl::CellInt, "CGridCell", false, kDefault, "%ld", "%ld" },
        { CTRXGridCtrl::CellDouble, "CGridCell", false, kDefault, "%lf", "%lg" },
        { CTRXGridCtrl::CellCheck, "CGridCellCheck", true, 0xE0E0E0, "", "" },
        { CTRXGridCtrl::CellCombo, "CGridCellCombo", false, kDefault, "", "" },
        { CTRXGridCtrl::CellComboList, "CGridCellCombo", false, kDefault, "", "" },
        { CTRXGridCtrl::CellButton, "CGridCellButton", true, kDefault, "", "" },
        { CTRXGridCtrl::CellFormula, "CGridCell", false, kDefault, "%lf", "%lg" },
        { CTRXGridCtrl::CellRadio, "CTRXGridCellRadio", true, 0xE0E0E0, "", "" },
        { CTRXGridCtrl::CellRich, "CTRXGridCellRich", false, kDefault, "", "" },
    };
    for (const Case& c : cases) {
        // Tags each failure with the type's numeric value, so a failing row of the table can be
        // found.
        SCOPED_TRACE(c.nType);
        // A fresh grid per case, so no record or cell class left by an earlier type affects the
        // next one.
        CTRXGridCtrl grid;
        MakeModel(grid);
        EXPECT_EQ(c.nType, grid.SetCellType(2, 1, c.nType));
        EXPECT_EQ(c.nType, grid.GetCellType(2, 1));
        CGridCellBase* pCell = grid.GetCell(2, 1);
        ASSERT_NE(nullptr, pCell);
        EXPECT_STREQ(c.pszClass, pCell->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(c.bReadOnly, (pCell->GetState() & CGridCellBase::StateReadOnly) != 0);
        EXPECT_EQ(c.crBack, pCell->GetBackColor());
        const CTRXGridCtrl::cellInfo* pInfo = grid.GetCellInfo(2, 1);
        ASSERT_NE(nullptr, pInfo);
        EXPECT_EQ(2, pInfo->m_nRow);
        EXPECT_EQ(1, pInfo->m_nCol);
        EXPECT_EQ(c.pszScan, Str(pInfo->m_strScanFormat));
        EXPECT_EQ(c.pszDisplay, Str(pInfo->m_strDisplayFormat));
        // Only a formula cell owns a formula object; every other type must leave the pointer null.
        EXPECT_EQ(c.nType == CTRXGridCtrl::CellFormula, pInfo->m_pFormula != nullptr);
        // Both combo types use the same class and differ only in the combo style: an editable
        // drop-down for CellCombo and a fixed list for CellComboList.
        if (c.nType == CTRXGridCtrl::CellCombo || c.nType == CTRXGridCtrl::CellComboList) {
            EXPECT_EQ(c.nType == CTRXGridCtrl::CellCombo ? static_cast<DWORD>(CBS_DROPDOWN)
                                                         : static_cast<DWORD>(CBS_DROPDOWNLIST),
                      static_cast<CGridCellCombo*>(pCell)->GetStyle());
        }
        if (c.nType == CTRXGridCtrl::CellButton) {
            // A button cell's text format is compared as its raw value.
            EXPECT_EQ(37u, pCell->GetFormat());
        }
    }
}

// An integer cell's value is a 4-byte long: a double format would have sscanf write 8 bytes
// into it. Such formats are refused; integer ones taken.
TEST(CTRXGridCtrlTest, IntegerCellsTakeOnlyIntegerFormats)
{
    struct Case
    {
        const char* pszScan;        // null: through SetCellTypeAndFormat
        const char* pszDisplay;
        const char* pszScanAfter;
        const char* pszDisplayAfter;
        const char* pszWhy;
    };
    // Each row gives the scan and display formats offered and the pair expected afterwards. For
    // example, "%lld" is refused and both formats fall back to "%ld", while "%d" with "%5d mm" is
    // kept as it is. "%%" must not count as a conversion.
    const Case cases[] = {
        { nullptr, "%ld Stück", "%ld", "%ld Stück", "the type's own call scans an integer" },
        { nullptr, "%.3lf m", "%ld", "%ld", "a double display refused" },
        { "%lf", "%.2lf", "%ld", "%ld", "a double scan refused" },
        { "%lf", "%ld", "%ld", "%ld", "a double scan with an integer display refused" },
        { "%d", "%5d mm", "%d", "%5d mm", "int conversions taken" },
        { "%lld", "%lld", "%ld", "%ld", "8-byte integers refused" },
        { "%ld %ld", "%ld", "%ld", "%ld", "two conversions refused" },
        { "%ld", "100%% %ld", "%ld", "100%% %ld", "a percent sign is no conversion" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        CTRXGridCtrl grid;
        MakeModel(grid);
        // A null scan format takes the path that sets the type and only a display format; in that
        // case the scan format comes from the integer type itself.
        if (c.pszScan == nullptr) {
            grid.SetCellTypeAndFormat(2, 1, CTRXGridCtrl::CellInt, c.pszDisplay);
        } else {
            grid.SetCellType(2, 1, CTRXGridCtrl::CellInt);
            // A factor of 1.0 means the value is not scaled, so only the acceptance of the formats
            // is tested.
            grid.SetNumberFormat(2, 1, c.pszScan, c.pszDisplay, 1.0);
        }
        const CTRXGridCtrl::cellInfo* pInfo = grid.GetCellInfo(2, 1);
        ASSERT_NE(nullptr, pInfo);
        EXPECT_EQ(c.pszScanAfter, Str(pInfo->m_strScanFormat));
        EXPECT_EQ(c.pszDisplayAfter, Str(pInfo->m_strDisplayFormat));
    }
}

TEST(CTRXGridCtrlTest, PlainTypeDropsTheRecordAndUnusedTypeChangesNothing)
{
    CTRXGridCtrl grid;
    MakeModel(grid);
    // Text written while the cell is still plain must survive the typing and show again once the
    // type is dropped.
    grid.SetItemText(1, 1, "Sand");
    grid.SetCellType(1, 1, CTRXGridCtrl::CellFormula);
    // While the cell is typed, GetText gives no text, although the plain text is kept underneath.
    EXPECT_EQ("", Str(grid.GetText(1, 1))) << "typed cells give no plain text";
    // CellUnused leaves the cell as it is, so the call returns the type it still has.
    EXPECT_EQ(CTRXGridCtrl::CellFormula, grid.SetCellType(1, 1, CTRXGridCtrl::CellUnused));
    // Returning to CellText removes the record, and GetText shows the earlier "Sand" again.
    EXPECT_EQ(CTRXGridCtrl::CellText, grid.SetCellType(1, 1, CTRXGridCtrl::CellText));
    EXPECT_EQ(nullptr, grid.GetCellInfo(1, 1));
    EXPECT_EQ(CTRXGridCtrl::CellText, grid.GetCellType(1, 1));
    EXPECT_EQ("Sand", Str(grid.GetText(1, 1)));

    // Row 9 is outside the five rows: no record is created, and the call returns CellText.
    EXPECT_EQ(CTRXGridCtrl::CellText, grid.SetCellType(9, 1, CTRXGridCtrl::CellInt)) << "no such cell";
    EXPECT_EQ(nullptr, grid.GetCellInfo(9, 1));

    // An integer cell made a double cell reads doubles again.
    grid.SetCellType(2, 1, CTRXGridCtrl::CellInt);
    // Changing an integer cell to a double cell must reset its scan format from "%ld" to "%lf".
    grid.SetCellType(2, 1, CTRXGridCtrl::CellDouble);
    EXPECT_EQ("%lf", Str(grid.GetCellInfo(2, 1)->m_strScanFormat));
    // The comma is read as the decimal mark, so "2,75" reads as 2.75.
    grid.SetItemText(2, 1, "2,75");
    EXPECT_EQ(2.75, grid.GetDouble(2, 1));
}

TEST(CTRXGridCtrlTest, NumbersReadAndWriteThroughTheirFormats)
{
    CTRXGridCtrl grid;
    MakeModel(grid);
    grid.SetCellType(1, 1, CTRXGridCtrl::CellDouble);
    // The display format shows the value times 100, and the same factor of 100 divides the value
    // read back.
    grid.SetNumberFormat(1, 1, "%lf", "%.1lf %%", 100.0);
    grid.SetItemText(1, 1, "1,5 m");
    // "1,5 m" is scanned as 1.5 (comma as decimal mark, unit ignored) and divided by the factor
    // 100, giving 0.015.
    EXPECT_DOUBLE_EQ(0.015, grid.GetDouble(1, 1)) << "comma, unit and factor";
    // SetDouble returns the value the cell held before (0.015) and shows 0.125 × 100 through
    // "%.1lf %%" as "12.5 %".
    EXPECT_DOUBLE_EQ(0.015, grid.SetDouble(1, 1, 0.125));
    EXPECT_EQ("12.5 %", Str(grid.GetItemText(1, 1)));

    grid.SetCellType(2, 1, CTRXGridCtrl::CellInt);
    // SetInt returns the previous value of 0. The lowest 32-bit value must survive the round trip,
    // which shows that "%ld" fills a 4-byte long.
    EXPECT_EQ(0, grid.SetInt(2, 1, -2147483647 - 1));
    EXPECT_EQ("-2147483648", Str(grid.GetItemText(2, 1)));
    EXPECT_EQ(-2147483647 - 1, grid.GetInt(2, 1)) << "32-bit %ld";
    // Text that cannot be scanned reads as 0.
    grid.SetItemText(2, 1, "x");
    EXPECT_EQ(0, grid.GetInt(2, 1));
    // GetDouble on an integer cell gives 0, not the integer's value converted.
    EXPECT_EQ(0.0, grid.GetDouble(2, 1)) << "an integer cell is no double cell";

    grid.SetCellTypeAndFormat(3, 1, CTRXGridCtrl::CellFormula, "%.3lf m");
    // A formula cell given a display format is centred; a plain text cell further down is
    // left-aligned.
    EXPECT_EQ(static_cast<UINT>(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS),
              grid.GetItemFormat(3, 1));
    // The formula "2*a" with a = 1.25 evaluates to 2.5, and "%.3lf m" displays it as "2.500 m".
    CDouble formula("2*a");
    CTRXParser parser;
    parser.SetVariable("a", "", "m", 1.25);
    formula.m_pParser = &parser;
    grid.SetFormula(3, 1, formula);
    EXPECT_EQ("2.500 m", Str(grid.GetItemText(3, 1)));
    // The font marks a cell that holds a formula rather than a plain number.
    EXPECT_TRUE(grid.GetItemFont(3, 1)->lfUnderline) << "a formula is underlined";
    // GetFormula returns the formula text and the parser pointer, not the evaluated number.
    const CDouble back = grid.GetFormula(3, 1);
    EXPECT_FALSE(back.m_bIsNumber);
    EXPECT_EQ("2*a", Str(back.m_strText));
    EXPECT_EQ(&parser, back.m_pParser);
    // Writing a plain number into the formula cell removes the underline again.
    grid.SetFormula(3, 1, CDouble(4.0));
    EXPECT_EQ("4.000 m", Str(grid.GetItemText(3, 1)));
    EXPECT_FALSE(grid.GetItemFont(3, 1)->lfUnderline) << "a number is not";
    // GetFormula on a double cell gives a CDouble whose value is 0.
    EXPECT_EQ(0.0, grid.GetFormula(1, 1).GetValue()) << "a double cell has no formula";

    grid.SetCellTypeAndFormat(4, 1, CTRXGridCtrl::CellText, "");
    EXPECT_EQ(static_cast<UINT>(DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS),
              grid.GetItemFormat(4, 1));
}

TEST(CTRXGridCtrlTest, ComboCheckRadioButtonAndRichAccessors)
{
    CTRXGridCtrl grid;
    MakeModel(grid);
    grid.SetCellType(1, 1, CTRXGridCtrl::CellComboList);
    // "Sand" is listed twice, so a text lookup of the combo index has two candidates.
    CStringArray items;
    items.Add("Sand");
    items.Add("Kies");
    items.Add("Sand");
    grid.SetComboItems(1, 1, &items);
    // Nothing was selected before, so SetComboIndex returns -1. Selecting index 0 shows "Sand",
    // and the index read back from that text is 2, the last equal item.
    EXPECT_EQ(-1, grid.SetComboIndex(1, 1, 0));
    EXPECT_EQ(2, grid.GetComboIndex(1, 1)) << "the last equal item";
    // Index 3 is past the three items; the call returns the previous index 2 and keeps "Sand".
    EXPECT_EQ(2, grid.SetComboIndex(1, 1, 3)) << "previous index";
    EXPECT_EQ("Sand", Str(grid.GetComboText(1, 1))) << "an index past the items changes nothing";
    // Index -1 clears the selection and leaves an empty text.
    EXPECT_EQ(2, grid.SetComboIndex(1, 1, -1));
    EXPECT_EQ("", Str(grid.GetComboText(1, 1)));
    CStringArray back;
    grid.GetComboItems(1, 1, &back);
    // GetComboItems returns the items as they were set, including the duplicate.
    EXPECT_EQ(3, back.GetSize());

    grid.SetCellType(2, 1, CTRXGridCtrl::CellCheck);
    // SetCheck returns the previous check state, which was 0.
    EXPECT_EQ(0, grid.SetCheck(2, 1, 1));
    EXPECT_EQ(1, grid.GetCheck(2, 1));
    bool bCheck = false;
    // With TRUE, ReadCheck reads only an editable cell; an unlocked check cell counts as editable,
    // so the call succeeds.
    EXPECT_TRUE(grid.ReadCheck(2, 1, bCheck, TRUE)) << "an unlocked check cell is editable";
    grid.SetCellType(3, 1, CTRXGridCtrl::CellRadio);
    grid.WriteRadio(3, 1, true);
    EXPECT_EQ(1, grid.GetRadio(3, 1));
    // GetCheck on a radio cell gives 0, even though the radio is set.
    EXPECT_EQ(0, grid.GetCheck(3, 1)) << "a radio cell is no check cell";

    grid.SetCellType(4, 1, CTRXGridCtrl::CellButton);
    grid.SetButtonText(4, 1, "Übernehmen…");
    EXPECT_EQ("Übernehmen…", Str(grid.GetButtonText(4, 1)));
    // SetRichText returns the previous rich text, here empty because (4, 2) was a plain cell. It
    // also turns that cell into a rich cell.
    EXPECT_EQ("", Str(grid.SetRichText(4, 2, "c\\sub k")));
    EXPECT_EQ(CTRXGridCtrl::CellRich, grid.GetCellType(4, 2));
    EXPECT_EQ("c\\sub k", Str(grid.GetRichText(4, 2)));
}

TEST(CTRXGridCtrlTest, ReadersAndWritersOfCellsThatMayNotBeEdited)
{
    CTRXGridCtrl grid;
    MakeModel(grid);
    grid.SetCellType(1, 1, CTRXGridCtrl::CellInt);
    grid.SetInt(1, 1, 7);
    grid.SetCellReadOnly(1, 1, TRUE);
    // The -99 sentinel shows whether ReadInt wrote to the variable.
    int nValue = -99;
    // With TRUE, ReadInt skips the read-only cell and returns the variable unchanged; with FALSE
    // it reads the 7.
    EXPECT_EQ(-99, grid.ReadInt(1, 1, nValue, TRUE)) << "variable left alone";
    EXPECT_EQ(7, grid.ReadInt(1, 1, nValue, FALSE));
    // WriteInt with TRUE does not store 3 in a read-only cell and empties it instead.
    grid.WriteInt(1, 1, 3, TRUE);
    EXPECT_EQ("", Str(grid.GetItemText(1, 1))) << "a read-only number cell is emptied";

    grid.SetCellType(2, 1, CTRXGridCtrl::CellCheck);
    grid.SetCheck(2, 1, 1);
    grid.SetCellReadOnly(2, 1, TRUE);
    // A read-only check cell is locked, so the grid no longer reports it as editable.
    EXPECT_TRUE(static_cast<CGridCellCheck*>(grid.GetCell(2, 1))->GetLocked()) << "check cells are locked";
    EXPECT_FALSE(grid.IsCellEditable(2, 1));
    // The locked cell keeps its check of 1, while the call returns 0.
    EXPECT_EQ(0, grid.WriteCheck(2, 1, 0, TRUE));
    EXPECT_EQ(1, grid.GetCheck(2, 1)) << "a locked check cell is left alone";

    grid.SetCellType(3, 1, CTRXGridCtrl::CellComboList);
    CStringArray items;
    items.Add("a");
    grid.SetComboItems(3, 1, &items);
    grid.SetCellReadOnly(3, 1, TRUE);
    // A read-only combo cell is not given the item; its text stays empty.
    EXPECT_EQ(0, grid.WriteComboIndex(3, 1, 0, TRUE));
    EXPECT_EQ("", Str(grid.GetComboText(3, 1)));

    CDouble fallback(9.0);
    grid.SetCellType(4, 1, CTRXGridCtrl::CellFormula);
    grid.SetFormula(4, 1, CDouble(2.0));
    // While the cell is editable, its own formula value (2.0) is returned; once it is read-only,
    // the fallback's 9.0 is returned instead.
    EXPECT_EQ(2.0, grid.GetFormulaIfEditable(4, 1, fallback).GetValue());
    grid.SetCellReadOnly(4, 1, TRUE);
    // Read-only gives the cell the grey background; making it editable again sets it to white.
    EXPECT_EQ(0xE0E0E0u, grid.GetItemBackColor(4, 1));
    EXPECT_EQ(9.0, grid.GetFormulaIfEditable(4, 1, fallback).GetValue());
    const CDouble written(5.0);
    // A read-only formula cell is not written: the call returns 0 and the cell is left empty.
    EXPECT_EQ(0.0, grid.WriteFormulaIfEditable(4, 1, &written, TRUE).GetValue());
    EXPECT_TRUE(grid.IsCellEmpty(4, 1));
    grid.SetCellReadOnly(4, 1, FALSE);
    EXPECT_EQ(0xFFFFFFu, grid.GetItemBackColor(4, 1));
    // HasFormulaChanged compares the cell with 5.0; it is true while the cell is empty and false
    // once 5.0 has been written.
    EXPECT_TRUE(grid.HasFormulaChanged(4, 1, 5.0, FALSE));
    grid.WriteFormulaIfEditable(4, 1, &written, TRUE);
    EXPECT_FALSE(grid.HasFormulaChanged(4, 1, 5.0, FALSE));
    // The check cell (2, 1) holds 1, so it differs from 0. With TRUE, the locked cell is not read,
    // so no change is reported.
    EXPECT_TRUE(grid.HasValueChanged(2, 1, 0, FALSE));
    EXPECT_FALSE(grid.HasValueChanged(2, 1, 0, TRUE)) << "a locked cell is not read";

    grid.SetCellType(1, 2, CTRXGridCtrl::CellButton);
    grid.SetCellReadOnly(1, 2, TRUE);
    // A read-only button cell gets grey text but keeps its default background; EnableCell restores
    // the text colour and leaves the cell read-only.
    EXPECT_EQ(0x808080u, grid.GetItemTextColor(1, 2));
    EXPECT_EQ(CGridCellBase::DefaultColor, grid.GetItemBackColor(1, 2));
    grid.EnableCell(1, 2, TRUE);
    EXPECT_EQ(0u, grid.GetItemTextColor(1, 2));
    EXPECT_TRUE(grid.GetCell(1, 2)->IsReadOnly()) << "a button stays read-only as a cell";

    // Disabling with clearing greys the text, makes the cell read-only and empties it.
    grid.EnableCellClear(2, 2, FALSE, TRUE);
    EXPECT_EQ(0x808080u, grid.GetItemTextColor(2, 2));
    EXPECT_TRUE(grid.GetCell(2, 2)->IsReadOnly());
    EXPECT_EQ("", Str(grid.GetItemText(2, 2)));
}

TEST(CTRXGridCtrlTest, HighlightedRowAndItsColours)
{
    CTRXGridCtrl grid;
    MakeModel(grid);
    grid.SetCellType(2, 1, CTRXGridCtrl::CellCheck);
    grid.SetCellType(2, 2, CTRXGridCtrl::CellButton);
    grid.SetCellReadOnly(2, 3, TRUE);
    // In the highlighted row, read-only cells (here the check cell and (2, 3)) take 0xC8A078,
    // editable cells take 0xFFC080, and button cells keep the default colour.
    grid.HighlightRow(2);
    EXPECT_EQ(2, grid.GetCurrentRow());
    EXPECT_EQ(0xC8A078u, grid.GetItemBackColor(2, 1)) << "read-only check cell";
    EXPECT_EQ(CGridCellBase::DefaultColor, grid.GetItemBackColor(2, 2)) << "buttons are left alone";
    EXPECT_EQ(0xC8A078u, grid.GetItemBackColor(2, 3));
    // The fixed column's cell in the highlighted row does not take the highlight colour.
    EXPECT_NE(0xFFC080u, grid.GetItemBackColor(2, 0)) << "fixed cells keep theirs";
    // Moving the highlight restores the earlier row: grey for read-only cells, as before the
    // highlight.
    grid.HighlightRow(3);
    EXPECT_EQ(0xFFC080u, grid.GetItemBackColor(3, 1));
    EXPECT_EQ(0xE0E0E0u, grid.GetItemBackColor(2, 1)) << "check cells go back to grey";
    EXPECT_EQ(0xE0E0E0u, grid.GetItemBackColor(2, 3));
    // -1 removes the highlight, and the previously highlighted row returns to white.
    grid.HighlightRow(-1);
    EXPECT_EQ(-1, grid.GetCurrentRow());
    EXPECT_EQ(0xFFFFFFu, grid.GetItemBackColor(3, 1));
}

TEST(CTRXGridCtrlTest, RowsComeAndGoWithTheirRecords)
{
    CRowGrid grid;
    // Init calls InitRow once for each row below the single fixed row: rows 1, 2 and 3 of the
    // four.
    grid.Init(4, 3, 1, 1);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3 }), grid.m_initRows) << "every row below the fixed rows";
    grid.SetCellType(3, 1, CTRXGridCtrl::CellFormula);
    grid.m_initRows.clear();
    // Setting the row count it already has calls InitRow for no row.
    grid.SetRows(4);
    EXPECT_TRUE(grid.m_initRows.empty()) << "the same count does nothing";
    // Shrinking to three rows drops row 3 together with its formula record.
    grid.SetRows(3);
    EXPECT_EQ(nullptr, grid.GetCellInfo(3, 1)) << "a row that goes takes its record";
    // Each appended row is initialised; the new rows are 3 and 4, and row 3 no longer carries the
    // old formula type.
    grid.AppendRow();
    grid.AppendRow();
    EXPECT_EQ((std::vector<int>{ 3, 4 }), grid.m_initRows);
    EXPECT_EQ(5, grid.GetRowCount());
    EXPECT_EQ(CTRXGridCtrl::CellText, grid.GetCellType(3, 1));
    grid.RemoveLastRow();
    EXPECT_EQ(4, grid.GetRowCount());
}

TEST(CTRXGridCtrlTest, MenuEntriesAndTheStandardRowMenu)
{
    CTRXGridCtrl grid;
    MakeModel(grid);
    grid.AddMenuItem(CCellBlock(1, 1, 2, 2), "Zurücksetzen", 3);
    EXPECT_EQ(1, grid.GetMenuItemCount());
    // Five entries afterwards although one was added before, so the earlier entry is replaced
    // rather than kept.
    grid.SetRowMenuForColumns(1);
    EXPECT_EQ(5, grid.GetMenuItemCount()) << "the row menu replaces the entries";
    grid.RemoveAllMenuItems();
    EXPECT_EQ(0, grid.GetMenuItemCount());
}

TEST(CTRXGridCtrlTest, FirstAndLastFocusCellsSkipHiddenAndLockedCells)
{
    CTRXGridCtrl grid;
    MakeModel(grid);
    // (1, 1) is read-only, column 3 is hidden by a width of 0, and (4, 2) becomes a button.
    grid.SetCellReadOnly(1, 1, TRUE);
    grid.SetColumnWidth(3, 0);
    grid.SetCellType(4, 2, CTRXGridCtrl::CellButton);
    CCellID cell;
    // With TRUE, only a cell that can be activated counts, so the read-only (1, 1) is skipped in
    // favour of (1, 2); with FALSE, (1, 1) is first.
    EXPECT_TRUE(grid.GetFirstFocusCell(cell, TRUE));
    EXPECT_EQ(CCellID(1, 2), cell);
    EXPECT_TRUE(grid.GetFirstFocusCell(cell, FALSE));
    EXPECT_EQ(CCellID(1, 1), cell);
    // Searching back from the end, (4, 3) lies in the hidden column, and the button at (4, 2)
    // counts as activatable.
    EXPECT_TRUE(grid.GetLastFocusCell(cell, TRUE));
    EXPECT_EQ(CCellID(4, 2), cell) << "a button can be activated; the hidden column is skipped";

    grid.SetCellType(4, 2, CTRXGridCtrl::CellText);
    // Every non-fixed cell is read-only, so no cell can be activated.
    for (int r = 1; r < 5; ++r)
        for (int c = 1; c < 4; ++c)
            grid.SetCellReadOnly(r, c, TRUE);
    // The search fails, but the cell is still set to the first shown cell.
    EXPECT_FALSE(grid.GetFirstFocusCell(cell, TRUE));
    EXPECT_EQ(CCellID(1, 1), cell) << "the first shown cell when none can be activated";
    // With every non-fixed row at a height of 0, the failed search leaves (0, 0).
    grid.SetRowHeight(1, 0);
    grid.SetRowHeight(2, 0);
    grid.SetRowHeight(3, 0);
    grid.SetRowHeight(4, 0);
    EXPECT_FALSE(grid.GetLastFocusCell(cell, FALSE));
    EXPECT_EQ(CCellID(0, 0), cell) << "nothing shown at all";
}

TEST(CTRXGridCtrlTest, ColumnsShareTheWidthByWeight)
{
    CGridTestOwner owner(500, 300);
    CTRXGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 200), &owner, 100, WS_CHILD | WS_VISIBLE));
    // Four rows, three columns, one fixed row and no fixed column, so all three columns share the
    // width.
    grid.Init(4, 3, 1, 0);
    grid.SetColumnWeight(0, 1);
    grid.SetColumnWeight(1, 1);
    grid.SetColumnWeight(2, 2);
    // Column 7 does not exist, and the widths below show that the layout is unaffected by it.
    grid.SetColumnWeight(7, 5);
    grid.RecalcLayout();
    CRect client;
    grid.GetClientRect(client);
    ASSERT_EQ(400, client.Width()) << "Init removed the border";
    // With weights 1, 1 and 2 out of 4, 400 px gives 100, 100 and 200.
    EXPECT_EQ(100, grid.GetColumnWidth(0));
    EXPECT_EQ(100, grid.GetColumnWidth(1));
    EXPECT_EQ(200, grid.GetColumnWidth(2)) << "the last column takes the rest";

    // With column 1 hidden, weights 1 and 2 share 400 px: 133.3 rounds to 133, and the last column
    // takes the remaining 267.
    grid.ShowColumn(1, FALSE);
    EXPECT_EQ(133, grid.GetColumnWidth(0)) << "a hidden column does not count";
    EXPECT_EQ(0, grid.GetColumnWidth(1));
    EXPECT_EQ(267, grid.GetColumnWidth(2));
    grid.ShowColumn(1, TRUE);
    // With column 2 hidden, columns 0 and 1 split 400 px evenly, 200 each.
    grid.ShowColumn(2, FALSE);
    EXPECT_EQ(200, grid.GetColumnWidth(0));
    EXPECT_EQ(200, grid.GetColumnWidth(1)) << "hiding the last column: the one before it takes the rest";
    EXPECT_EQ(0, grid.GetColumnWidth(2));

    grid.ShowColumn(2, TRUE);
    // With all weights at 0, 400 / 3 gives 133 for each column, and the last column takes the
    // remaining 134.
    for (int c = 0; c < 3; ++c)
        grid.SetColumnWeight(c, 0);
    grid.RecalcLayout();
    EXPECT_EQ(133, grid.GetColumnWidth(0)) << "without weights the columns share alike";
    EXPECT_EQ(133, grid.GetColumnWidth(1));
    EXPECT_EQ(134, grid.GetColumnWidth(2));

    // The row height is kept while the row is hidden, so ShowRow can restore it.
    const int nHeight = grid.GetRowHeight(2);
    grid.ShowRow(2, FALSE);
    EXPECT_EQ(0, grid.GetRowHeight(2));
    EXPECT_FALSE(grid.IsRowShown(2));
    grid.ShowRow(2, TRUE);
    EXPECT_EQ(nHeight, grid.GetRowHeight(2)) << "the kept height comes back";
}

TEST(CTRXGridCtrlTest, ColumnsLeaveRoomForTheVerticalScrollBar)
{
    CGridTestOwner owner(500, 300);
    CTRXGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 100), &owner, 100, WS_CHILD | WS_VISIBLE));
    // Thirty rows do not fit in 100 px, so a vertical scroll bar appears and the client width
    // shrinks by its width.
    grid.Init(30, 2, 1, 0);
    grid.SetColumnWeight(0, 1);
    grid.SetColumnWeight(1, 1);
    grid.RecalcLayout();
    CRect client;
    grid.GetClientRect(client);
    EXPECT_EQ(400 - ::GetSystemMetrics(SM_CXVSCROLL), client.Width()) << "the rows need a vertical bar";
    // The columns are laid out in the narrowed width, so they fill it exactly and need no
    // horizontal scrolling.
    EXPECT_EQ(client.Width(), grid.GetColumnWidth(0) + grid.GetColumnWidth(1));
    EXPECT_EQ(0, grid.GetHScrollMax()) << "and the columns need no horizontal one";
    grid.DestroyWindow();
}

TEST(CTRXGridCtrlTest, HeaderStripGroupsColumnsUnderTheirCaptions)
{
    CGridTestOwner owner(500, 300);
    CTRXGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(10, 40, 410, 240), &owner, 100, WS_CHILD | WS_VISIBLE));
    // The strip is enabled before Init.
    grid.EnableHeaderStrip(TRUE);
    grid.Init(4, 3, 1, 0);
    const int nFixedHeight = grid.GetFixedRowsHeight();
    CGridCtrl* pStrip = grid.GetHeaderStrip();
    ASSERT_NE(nullptr, pStrip);
    CRect rect;
    grid.GetWindowRect(rect);
    owner.ScreenToClient(rect);
    // The grid is moved down by one fixed row plus 1 px, and the strip takes that space above it.
    EXPECT_EQ(40 + nFixedHeight + 1, rect.top) << "the grid moves down below the strip";

    grid.SetColumnCaption(0, "Schicht");
    grid.SetColumnCaption(2, "Kennwerte");
    for (int c = 0; c < 3; ++c)
        grid.SetColumnWeight(c, 1);
    grid.RecalcLayout();
    // Column 1 has no caption, so it falls under "Schicht"; the strip has two columns whose widths
    // are the sums of the grid columns below them.
    ASSERT_EQ(2, pStrip->GetColumnCount()) << "an empty caption joins the column before";
    EXPECT_EQ("Schicht", Str(pStrip->GetItemText(0, 0)));
    EXPECT_EQ("Kennwerte", Str(pStrip->GetItemText(0, 1)));
    EXPECT_EQ(grid.GetColumnWidth(0) + grid.GetColumnWidth(1), pStrip->GetColumnWidth(0));
    EXPECT_EQ(grid.GetColumnWidth(2), pStrip->GetColumnWidth(1));
    CRect strip;
    pStrip->GetWindowRect(strip);
    owner.ScreenToClient(strip);
    // The strip sits just above the grid with the same left edge and width, and
    // GetHeaderStripHeight reports its height.
    EXPECT_EQ(rect.top - nFixedHeight - 1, strip.top);
    EXPECT_EQ(nFixedHeight + 1, strip.Height());
    EXPECT_EQ(rect.left, strip.left);
    EXPECT_EQ(rect.Width(), strip.Width());
    EXPECT_EQ(strip.Height(), grid.GetHeaderStripHeight());

    // Hiding and showing the grid hides and shows the strip with it.
    grid.ShowWindow(SW_HIDE);
    EXPECT_FALSE(pStrip->IsWindowVisible()) << "the strip hides with the grid";
    grid.ShowWindow(SW_SHOW);
    EXPECT_TRUE(pStrip->IsWindowVisible());
    grid.DestroyWindow();
}

namespace {

CTRXGridCellRich* RichCell(CTRXGridCtrl& grid, int nRow, int nCol)
{
    // The dynamic_cast yields null when the cell is not a rich cell.
    return dynamic_cast<CTRXGridCellRich*>(grid.GetCell(nRow, nCol));
}

}  // namespace

TEST(CTRXGridCtrlTest, RichCellsScrolledOutOfViewLoseTheirWindows)
{
    CGridTestOwner owner(500, 300);
    // CCountingGrid counts paint passes in m_nPaints, which the end of the test uses.
    CCountingGrid<CTRXGridCtrl> grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 120), &owner, 100, WS_CHILD | WS_VISIBLE));
    // Twenty rows in 120 px, so the bottom rows start out of view.
    grid.Init(20, 2, 1, 1);
    grid.SetColumnWeight(0, 1);
    grid.SetColumnWeight(1, 1);
    // A rich-text header in fixed row 0, which must keep its window while the rows scroll.
    grid.SetHeaderRichText(0, 1, "\\symbol g [kN/m³]");
    for (int r = 1; r < 20; ++r)
        grid.SetRichText(r, 1, "c\\sub k");
    grid.RecalcLayout();
    grid.RedrawWindow();
    // Pumping lets the paint run, which creates the windows of the visible rich cells.
    CMessageDriver::PumpFor(100);
    ASSERT_NE(nullptr, RichCell(grid, 0, 1)->GetRichEdit());
    EXPECT_TRUE(RichCell(grid, 0, 1)->IsFixedRow()) << "a header in rich text is a fixed cell";
    ASSERT_NE(nullptr, RichCell(grid, 1, 1)->GetRichEdit()) << "a shown cell has its window";
    EXPECT_EQ(nullptr, RichCell(grid, 19, 1)->GetRichEdit());

    // Scrolls to the last row, so row 1 leaves the view and row 19 enters it.
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    grid.RedrawWindow();
    CMessageDriver::PumpFor(100);
    EXPECT_EQ(nullptr, RichCell(grid, 1, 1)->GetRichEdit()) << "scrolled out: its window goes";
    EXPECT_NE(nullptr, RichCell(grid, 19, 1)->GetRichEdit());
    EXPECT_NE(nullptr, RichCell(grid, 0, 1)->GetRichEdit()) << "the header keeps its window";
    // After the scroll settles, a further 300 ms of pumping must add no paint, so creating and
    // removing windows does not keep the grid repainting.
    const int nSettled = grid.m_nPaints;
    CMessageDriver::PumpFor(300);
    EXPECT_EQ(nSettled, grid.m_nPaints) << "no paint without end";
    grid.DestroyWindow();
}

TEST(CTRXGridCtrlTest, DisabledGridAndColumnsAndSymbolTexts)
{
    CTRXGridCtrl grid;
    MakeModel(grid);
    grid.SetCellType(1, 1, CTRXGridCtrl::CellInt);
    grid.SetCellType(2, 2, CTRXGridCtrl::CellCheck);
    // Disabling greys the default text of both fixed and normal cells, but makes read-only only
    // cells without a type.
    grid.EnableGrid(FALSE);
    EXPECT_EQ(0x808080u, grid.GetDefaultCell(TRUE, FALSE)->GetTextColor());
    EXPECT_EQ(0x808080u, grid.GetDefaultCell(TRUE, TRUE)->GetTextColor());
    EXPECT_TRUE(grid.GetCell(3, 3)->IsReadOnly()) << "untyped cells are disabled";
    EXPECT_FALSE(grid.GetCell(1, 1)->IsReadOnly()) << "typed ones are left to the page";
    grid.EnableGrid(TRUE);
    EXPECT_EQ(0u, grid.GetDefaultCell(FALSE, TRUE)->GetTextColor());
    EXPECT_FALSE(grid.GetCell(3, 3)->IsReadOnly());

    // With the number 2, the typed cells (1, 1) and (2, 2) are disabled (the check cell by
    // locking), while the untyped (3, 3) stays editable.
    grid.EnableGridKeepColumns(2, FALSE);
    EXPECT_TRUE(grid.GetCell(1, 1)->IsReadOnly());
    EXPECT_TRUE(static_cast<CGridCellCheck*>(grid.GetCell(2, 2))->GetLocked());
    EXPECT_FALSE(grid.GetCell(3, 3)->IsReadOnly()) << "untyped cells past the first columns stay";
    // Enabling again with 2 leaves the untyped (4, 1) read-only but makes the untyped (1, 2)
    // editable.
    grid.EnableGridKeepColumns(2, TRUE);
    EXPECT_TRUE(grid.GetCell(4, 1)->IsReadOnly()) << "the kept columns are read-only again";
    EXPECT_FALSE(grid.GetCell(1, 2)->IsReadOnly());

    // EnableColumn changes only the typed cells of column 1; the untyped (2, 1) stays read-only.
    grid.EnableColumn(1, TRUE);
    EXPECT_FALSE(grid.GetCell(1, 1)->IsReadOnly()) << "a typed cell of the column";
    EXPECT_TRUE(grid.GetCell(2, 1)->IsReadOnly()) << "untyped cells are not touched";
    grid.EnableRow(2, FALSE);
    EXPECT_TRUE(static_cast<CGridCellCheck*>(grid.GetCell(2, 2))->GetLocked());

    grid.SetItemText(3, 2, "g");
    // SetSymbolText returns the previous text "g" and switches the cell to the Symbol face at
    // normal weight.
    EXPECT_EQ("g", Str(grid.SetSymbolText(3, 2, "a", TRUE)));
    EXPECT_STREQ("Symbol", grid.GetItemFont(3, 2)->lfFaceName);
    EXPECT_EQ(FW_NORMAL, grid.GetItemFont(3, 2)->lfWeight);
    // With FALSE, the centred variant uses Verdana, and the format is compared as its raw value.
    grid.SetCenteredSymbolText(3, 2, "b", FALSE);
    EXPECT_STREQ("Verdana", grid.GetItemFont(3, 2)->lfFaceName);
    EXPECT_EQ(37u, grid.GetItemFormat(3, 2));
    // Bold and italic are set while the face name is kept.
    grid.SetCellFontStyle(3, 2, TRUE, FALSE, TRUE);
    EXPECT_EQ(FW_BOLD, grid.GetItemFont(3, 2)->lfWeight);
    EXPECT_TRUE(grid.GetItemFont(3, 2)->lfItalic);
    EXPECT_STREQ("Verdana", grid.GetItemFont(3, 2)->lfFaceName) << "the face stays";
}
