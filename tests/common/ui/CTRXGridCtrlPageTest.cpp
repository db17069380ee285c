// Program grids on a page from a dialog template, driven with real input under Xvfb: values
// typed into typed cells reach a data object through the grid's data exchange and come back,
// bad input is refused with a message, the context menu offers the formula variables, linked
// grids clear each other's current row, and Tab walks through the editable cells and on to the
// other controls of the page.
#include "CTRXGridCtrl.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "AfxTestHooks.h"
#include "CClipboardProbe.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CTRXParser.h"
#include "CWindowPicture.h"
#include "GridTestInput.h"
#include "GridTestPrint.h"
#include "CHeldKeys.h"
#include "MenuDump.h"
#include "UiTestResource.h"

namespace {

// Converts to std::string so gtest can compare and print the text; the cast to const char*
// compiles only where CString holds char, as in a non-Unicode build.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// The data of the test page: a pile with a few values and a list of loads.
struct CPileData
{
    // m_dSlope is stored as a ratio and shown times 100 (0.02 reads "2.0 %"); m_nSoil is an index
    // into the soil list, so 1 is "Kies" and -1 shows nothing; m_area is never read back from the
    // grid and is only set by Recompute.
    CString m_strName = "Pfahl 1";
    CDouble m_length = CDouble(2.5);      // m
    CDouble m_diameter = CDouble(0.9);    // m
    int m_nLayers = 3;
    double m_dSlope = 0.02;               // ratio, shown in %
    int m_nSoil = 1;
    bool m_bBedding = true;
    CDouble m_area;                       // m², follows from the diameter
    std::vector<std::pair<CDouble, CDouble>> m_loads;   // H (kN), M (kNm)
    CTRXParser* m_pParser = nullptr;

    // Hands the parser to the length, the diameter and both values of every load, so formulas such
    // as "L/4" can be evaluated; loads added afterwards stay unlinked until Link runs again, which
    // is why the fixture adds its load first.
    void Link(CTRXParser* pParser)
    {
        m_pParser = pParser;
        m_length.m_pParser = pParser;
        m_diameter.m_pParser = pParser;
        for (auto& load : m_loads) {
            load.first.m_pParser = pParser;
            load.second.m_pParser = pParser;
        }
    }
    // Circle area from the diameter: 0.9 m gives 0.63617, shown "0.6362 m²"; 1.2 m gives 1.1310
    // and 1.5 m gives 1.7671.
    void Recompute()
    {
        const double d = m_diameter.GetValue();
        m_area = 3.141592653589793 * d * d / 4.0;
    }
};

// Writes down the program grid's hooks.
class CRecordingTRXGrid : public CTRXGridCtrl
{
public:
    CPileData* m_pData = nullptr;
    std::vector<std::string> m_events;

    // The order matters: save the grid into the data, relink and recompute the derived area, then
    // load the data back so the read-only area cell shows the new value; the exchange guard keeps
    // the nested exchanges from running twice.
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override
    {
        Event("changed", nRow, nCol, nCellType);
        ExchangeData(TRUE);
        // New values evaluate against the position's variables.
        m_pData->Link(m_pData->m_pParser);
        m_pData->Recompute();
        ExchangeData(FALSE);
    }
    // Records "menu row,col id", so the test can tell a page entry (id 3) from an inserted
    // variable.
    virtual void OnMenuCommand(int nRow, int nCol, UINT nID) override
    {
        Event("menu", nRow, nCol, static_cast<int>(nID));
    }
    // Page grids show the row of the selected cell.
    virtual void OnSelectingCell(int nRow, int nCol) override
    {
        CTRXGridCtrl::OnSelectingCell(nRow, nCol);
        HighlightRow(nRow);
    }
    // Counts recorded events whose text starts with the given word, e.g. "changed" matches
    // "changed 2,1 7"; an event shorter than the word never matches.
    int Count(const char* pszWhat) const
    {
        int n = 0;
        for (const std::string& e : m_events)
            n += e.compare(0, std::strlen(pszWhat), pszWhat) == 0;
        return n;
    }

protected:
    // Set for the length of ExchangeData; while set, a further ExchangeData call returns at once
    // and does nothing.
    bool m_bInExchange = false;

    // Builds the "what row,col n" text that the tests compare against.
    void Event(const char* pszWhat, int nRow, int nCol, int n)
    {
        m_events.push_back(std::string(pszWhat) + " " + std::to_string(nRow) + "," + std::to_string(nCol) + " " +
                           std::to_string(n));
    }
};

// One value per row: name, length and diameter (formulas), layers (integer), slope (double in %),
// soil (list), bedding (check) and the cross-section area (read-only); units in column 2.
class CValuesGrid : public CRecordingTRXGrid
{
public:
    // Data rows start at 1 because row 0 holds the captions; RowCount (9) is the row count
    // including that caption row.
    enum { RowName = 1, RowLength, RowDiameter, RowLayers, RowSlope, RowSoil, RowBedding, RowArea, RowCount };

    virtual void SetupGrid() override
    {
        EnableHeaderStrip(TRUE);
        Init(RowCount, 3, 1, 1);
        // Index 0 is empty so the arrays line up with the row numbers, row 0 being the caption
        // row.
        const char* const labels[] = { "", "Name", "Länge", "Durchmesser", "Schichten", "Neigung", "Boden",
                                       "Bettung", "Querschnitt" };
        const char* const units[] = { "", "", "m", "m", "", "%", "", "", "m²" };
        SetCenteredText(0, 0, "Größe");
        SetCenteredText(0, 1, "Wert");
        SetCenteredText(0, 2, "Einheit");
        for (int r = 1; r < RowCount; ++r) {
            SetItemText(r, 0, labels[r]);
            SetItemText(r, 2, units[r]);
        }
        SetColumnCaption(0, "Pfahl");
        SetColumnCaption(1, "Eingabe");
        SetColumnWeight(0, 3);
        SetColumnWeight(1, 3);
        SetColumnWeight(2, 1);
        SetCellTypeAndFormat(RowName, 1, CellText, "");
        SetCellTypeAndFormat(RowLength, 1, CellFormula, "%.3lf m");
        SetCellTypeAndFormat(RowDiameter, 1, CellFormula, "%.2lf m");
        SetCellTypeAndFormat(RowLayers, 1, CellInt, "");
        SetCellTypeAndFormat(RowSlope, 1, CellDouble, "");
        // The factor 100 makes the ratio 0.02 show as "2.0 %" and open in the editor as "2", and
        // turns a typed "2,5 %" back into 0.025.
        SetNumberFormat(RowSlope, 1, "%lf", "%.1lf %%", 100.0);
        // The list's item order gives the indices: Sand 0, Kies 1, Ton 2.
        SetCellTypeAndFormat(RowSoil, 1, CellComboList, "");
        CStringArray soils;
        soils.Add("Sand");
        soils.Add("Kies");
        soils.Add("Ton");
        SetComboItems(RowSoil, 1, &soils);
        SetCellTypeAndFormat(RowBedding, 1, CellCheck, "");
        SetCellTypeAndFormat(RowArea, 1, CellFormula, "%.4lf m²");
        // With the unit column also read-only, Tab skips the area and every unit cell, as the Tab
        // test expects.
        SetCellReadOnly(RowArea, 1, TRUE);
        SetColumnReadOnly(2, TRUE);
        // Both entries cover the length and diameter cells only; the variables in that menu get
        // ids after the largest command id, 3, so L is 4 and b is 5, whatever the separator's id
        // is.
        AddMenuItem(CCellBlock(RowLength, 1, RowDiameter, 1), "Zurücksetzen", 3);
        // Pages give separators any id, (UINT)-1 among them.
        AddMenuItem(CCellBlock(RowLength, 1, RowDiameter, 1), "Separator A", static_cast<UINT>(-1));
        RecalcLayout();
    }

    // Saving reads only the seven editable cells, so a value pasted into the area never reaches
    // the data; loading also writes the area, then repaints everything.
    virtual void ExchangeData(BOOL bSave) override
    {
        if (m_bInExchange || m_pData == nullptr)
            return;
        m_bInExchange = true;
        CPileData& data = *m_pData;
        if (bSave) {
            ReadText(RowName, 1, data.m_strName);
            ReadFormula(RowLength, 1, data.m_length);
            ReadFormula(RowDiameter, 1, data.m_diameter);
            ReadInt(RowLayers, 1, data.m_nLayers);
            ReadDouble(RowSlope, 1, data.m_dSlope);
            ReadComboIndex(RowSoil, 1, data.m_nSoil);
            ReadCheck(RowBedding, 1, data.m_bBedding);
        } else {
            WriteText(RowName, 1, data.m_strName);
            WriteFormula(RowLength, 1, data.m_length);
            WriteFormula(RowDiameter, 1, data.m_diameter);
            WriteInt(RowLayers, 1, data.m_nLayers);
            WriteDouble(RowSlope, 1, data.m_dSlope);
            WriteComboIndex(RowSoil, 1, data.m_nSoil);
            WriteCheck(RowBedding, 1, data.m_bBedding);
            WriteFormula(RowArea, 1, data.m_area);
            InvalidateAll();
        }
        m_bInExchange = false;
    }
};

// A list of loads with one empty row behind the last for new input.
class CLoadsGrid : public CRecordingTRXGrid
{
public:
    // Starts with the caption row and one row; the first ExchangeData(FALSE) resizes it to the
    // loads plus an empty row.
    virtual void SetupGrid() override
    {
        Init(2, 3, 1, 1);
        SetCenteredText(0, 0, "Nr");
        SetCenteredText(0, 1, "H [kN]");
        SetCenteredText(0, 2, "M [kNm]");
        SetColumnWeight(0, 1);
        SetColumnWeight(1, 2);
        SetColumnWeight(2, 2);
        RecalcLayout();
    }

    // Numbers the row in column 0 and makes both value cells formulas; the seeded zeros carry the
    // parser, so variables typed into a new row can be evaluated.
    virtual void InitRow(int nRow) override
    {
        SetItemText(nRow, 0, std::to_string(nRow).c_str());
        SetCellTypeAndFormat(nRow, 1, CellFormula, "%.1lf");
        SetCellTypeAndFormat(nRow, 2, CellFormula, "%.1lf");
        // New values are read with the position's variables, as a page's grid does.
        if (m_pData != nullptr) {
            SetFormula(nRow, 1, CDouble(0.0, m_pData->m_pParser));
            SetFormula(nRow, 2, CDouble(0.0, m_pData->m_pParser));
        }
        SetRowMenu();
    }

    // Saving rebuilds the list from scratch and skips rows whose two cells are both empty, so the
    // blank trailing row never becomes a load.
    virtual void ExchangeData(BOOL bSave) override
    {
        if (m_bInExchange || m_pData == nullptr)
            return;
        m_bInExchange = true;
        auto& loads = m_pData->m_loads;
        if (bSave) {
            loads.clear();
            for (int r = 1; r < GetRowCount(); ++r) {
                if (IsCellEmpty(r, 1) && IsCellEmpty(r, 2))
                    continue;
                loads.emplace_back(GetFormula(r, 1), GetFormula(r, 2));
            }
        } else {
            // Caption row, one row per load and one blank row: one load gives 3 rows, two loads
            // give 4.
            SetRows(static_cast<int>(loads.size()) + 2);
            for (size_t i = 0; i < loads.size(); ++i) {
                WriteFormula(static_cast<int>(i) + 1, 1, loads[i].first);
                WriteFormula(static_cast<int>(i) + 1, 2, loads[i].second);
            }
            // The last row's two value cells are blanked, so they count as empty on the next save.
            const int nEmpty = GetRowCount() - 1;
            SetItemText(nEmpty, 1, "");
            SetItemText(nEmpty, 2, "");
            InvalidateAll();
        }
        m_bInExchange = false;
    }
};

// The page: a text field, the value grid (with a header strip), an empty placeholder, the load
// grid and another text field, in this tab order; the two grids are linked.
class CPilePage : public CDialog
{
public:
    // Only a reference is kept, so the data must outlive the page; the fixture declares m_data
    // before m_page for that.
    explicit CPilePage(CPileData& data) : m_data(data) {}
    CValuesGrid m_values;
    CLoadsGrid m_loads;

protected:
    // Attaches the two grid objects to the controls of the dialog template by their ids.
    virtual void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_UITEST_VALUES, m_values);
        DDX_Control(pDX, IDC_UITEST_LOADS, m_loads);
    }
    // Each grid must be set up before its first load from the data; the grids are linked only
    // after both have been filled.
    virtual BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (CRecordingTRXGrid* pGrid : { static_cast<CRecordingTRXGrid*>(&m_values),
                                          static_cast<CRecordingTRXGrid*>(&m_loads) }) {
            pGrid->m_pData = &m_data;
            pGrid->SetupGrid();
            pGrid->ExchangeData(FALSE);
        }
        m_values.m_linkedGrids.Add(&m_loads);
        m_loads.m_linkedGrids.Add(&m_values);
        SetDlgItemText(IDC_UITEST_BEFORE, "P1");
        SetDlgItemText(IDC_UITEST_AFTER, "Ende");
        // FALSE leaves the initial focus unset; the tests place it themselves.
        return FALSE;
    }

private:
    CPileData& m_data;
};

// A shown page over data linked to a parser with the variables L (12 m, in the group
// "Geometrie") and b (0.5 m); message boxes are recorded.
class CPageFixture
{
public:
    // Members are built in declaration order, so the message-box recorder and the parser exist
    // before the page; the load is added before Link so it gets the parser, and Recompute fills
    // the area before the grid first shows it.
    CPageFixture() : m_page(m_data)
    {
        m_parser.SetVariable("Geometrie\\L", "Länge", "m", 12.0);
        m_parser.SetVariable("b", "Breite", "m", 0.5);
        m_data.m_loads.emplace_back(CDouble(10.0), CDouble(25.0));
        m_data.Link(&m_parser);
        m_data.Recompute();
        EXPECT_TRUE(m_page.Create(IDD_UITEST_PILEPAGE));
        m_page.SetForegroundWindow();
        CMessageDriver::PumpUntilIdle();
    }
    // Destroys the window and pumps before the members go away, so no pending message reaches a
    // destroyed grid or data.
    ~CPageFixture()
    {
        m_page.DestroyWindow();
        CMessageDriver::PumpUntilIdle();
    }
    CPageFixture(const CPageFixture&) = delete;
    CPageFixture& operator=(const CPageFixture&) = delete;

    CValuesGrid& Values() { return m_page.m_values; }
    CLoadsGrid& Loads() { return m_page.m_loads; }
    // Reads the shown text, by default from the value column 1.
    std::string Text(int nRow, int nCol = 1) { return Str(Values().GetItemText(nRow, nCol)); }

    CMessageBoxRecorder m_boxes;
    CTRXParser m_parser;
    CPileData m_data;
    CPilePage m_page;
};

// Sends a real mouse click at the centre of the cell, so the grid's own click handling runs.
void ClickCell(CGridCtrl& grid, int nRow, int nCol)
{
    const CPoint point = CellCentre(grid, nRow, nCol);
    CMessageDriver::Click(grid.m_hWnd, point.x, point.y);
}

}  // namespace

TEST(CTRXGridCtrlPageTest, CellsShowTheDataAndFollowItsChanges)
{
    CPageFixture f;
    EXPECT_EQ("Pfahl 1", f.Text(CValuesGrid::RowName));
    EXPECT_EQ("2.500 m", f.Text(CValuesGrid::RowLength));
    EXPECT_EQ("0.90 m", f.Text(CValuesGrid::RowDiameter));
    EXPECT_EQ("3", f.Text(CValuesGrid::RowLayers));
    EXPECT_EQ("2.0 %", f.Text(CValuesGrid::RowSlope));
    EXPECT_EQ("Kies", f.Text(CValuesGrid::RowSoil));
    EXPECT_EQ(1, f.Values().GetCheck(CValuesGrid::RowBedding, 1));
    // pi * 0.9^2 / 4 = 0.63617, rounded by the "%.4lf m²" format.
    EXPECT_EQ("0.6362 m²", f.Text(CValuesGrid::RowArea));
    EXPECT_EQ(3, f.Loads().GetRowCount()) << "one load and the empty row";
    EXPECT_EQ("25.0", Str(f.Loads().GetItemText(1, 2)));

    f.m_data.m_nLayers = 5;
    // Assigning a new CDouble drops the parser link, so it is set again; L/4 with L = 12 gives the
    // 3.000 checked below.
    f.m_data.m_length = CDouble("L/4");
    f.m_data.m_length.m_pParser = &f.m_parser;
    f.m_data.m_nSoil = -1;
    f.Values().ExchangeData(FALSE);
    EXPECT_EQ("5", f.Text(CValuesGrid::RowLayers));
    EXPECT_EQ("3.000 m", f.Text(CValuesGrid::RowLength)) << "a formula shows its value";
    EXPECT_TRUE(f.Values().GetItemFont(CValuesGrid::RowLength, 1)->lfUnderline);
    EXPECT_EQ("", f.Text(CValuesGrid::RowSoil));
}

TEST(CTRXGridCtrlPageTest, TypedNumbersAndFormulasReachTheData)
{
    CPageFixture f;
    CValuesGrid& grid = f.Values();
    grid.GoToCell(CValuesGrid::RowLength, 1);
    // The decimal comma is accepted: 2*1,5 evaluates to 3.
    Type("2*1,5");
    EXPECT_EQ("2*1,5", EditorText(grid));
    Press(VK_RETURN);
    EXPECT_FALSE(f.m_data.m_length.m_bIsNumber) << "a formula";
    EXPECT_EQ("2*1,5", Str(f.m_data.m_length.m_strText)) << "kept as typed";
    EXPECT_EQ(3.0, f.m_data.m_length.GetValue());
    EXPECT_EQ("3.000 m", f.Text(CValuesGrid::RowLength));
    EXPECT_TRUE(grid.GetItemFont(CValuesGrid::RowLength, 1)->lfUnderline);
    // The event names the changed cell, row 2 and column 1.
    EXPECT_EQ("changed 2,1 7", grid.m_events.back());

    ASSERT_NE(nullptr, Editor(grid)) << "Enter goes on to the next editable cell";
    EXPECT_EQ(CCellID(CValuesGrid::RowDiameter, 1), grid.GetFocusCell());
    EXPECT_EQ("0.9", EditorText(grid));
    Type("1,2");
    Press(VK_RETURN);
    // "1,2" holds no operator, so it is stored as a plain number and is not underlined like a
    // formula.
    EXPECT_TRUE(f.m_data.m_diameter.m_bIsNumber);
    EXPECT_EQ(1.2, f.m_data.m_diameter.GetValue());
    EXPECT_EQ("1.20 m", f.Text(CValuesGrid::RowDiameter));
    EXPECT_FALSE(grid.GetItemFont(CValuesGrid::RowDiameter, 1)->lfUnderline);
    EXPECT_EQ("1.1310 m²", f.Text(CValuesGrid::RowArea)) << "the data recomputed and the grid reloaded";

    // Enter has opened the layers cell, the next editable one, so the keys go straight into it.
    Type("7");
    Press(VK_RETURN);
    EXPECT_EQ(7, f.m_data.m_nLayers);
    EXPECT_EQ("2", EditorText(grid)) << "2.0 % opens as the bare number";
    Type("2,5 %");
    Press(VK_RETURN);
    EXPECT_DOUBLE_EQ(0.025, f.m_data.m_dSlope);
    EXPECT_EQ("2.5 %", f.Text(CValuesGrid::RowSlope));

    EXPECT_EQ(CCellID(CValuesGrid::RowSoil, 1), grid.GetFocusCell());
    EXPECT_EQ(nullptr, ::FindWindowExA(grid.m_hWnd, nullptr, "ComboBox", nullptr)) << "Tab opens no list";
    EXPECT_EQ(nullptr, Editor(grid));

    // A new load typed into the empty row makes a new empty row.
    CLoadsGrid& loads = f.Loads();
    // Row 2 is the blank row behind the single load; b*100 with b = 0.5 gives 50.
    loads.GoToCell(2, 1);
    Type("b*100");
    // Tab leaves the cell, which stores the load and makes the grid grow by a new blank row.
    Press(VK_TAB);
    ASSERT_EQ(2u, f.m_data.m_loads.size());
    EXPECT_EQ(50.0, f.m_data.m_loads[1].first.GetValue());
    EXPECT_EQ(4, loads.GetRowCount());
    EXPECT_EQ("50.0", Str(loads.GetItemText(2, 1)));
}

TEST(CTRXGridCtrlPageTest, EditorShowsTheStoredValueExactly)
{
    struct Case
    {
        CDouble value;
        const char* pszShown;
        const char* pszEditor;
    };
    // The shown text is rounded by the cell's format, while the editor must give the stored value
    // in full, so 2.5004 shows "2.500 m" but opens as "2.5004".
    const Case cases[] = {
        { CDouble(1234.567), "1234.567 m", "1234.567" },
        { CDouble(2.5), "2.500 m", "2.5" },
        { CDouble(2.5004), "2.500 m", "2.5004" },
        { CDouble(1.0 / 3.0), "0.333 m", "0.3333333333333333" },
        { CDouble("L/2"), "6.000 m", "L/2" },
    };
    CPageFixture f;
    CValuesGrid& grid = f.Values();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszEditor);
        f.m_data.m_length = c.value;
        f.m_data.m_length.m_pParser = &f.m_parser;
        grid.ExchangeData(FALSE);
        EXPECT_EQ(c.pszShown, f.Text(CValuesGrid::RowLength));
        // Leaving the editor by Escape and by Enter must both keep the stored value exactly.
        for (UINT nKey : { static_cast<UINT>(VK_ESCAPE), static_cast<UINT>(VK_RETURN) }) {
            ClickCell(grid, CValuesGrid::RowLength, 1);
            ASSERT_NE(nullptr, Editor(grid)) << "one click opens the editor";
            EXPECT_EQ(c.pszEditor, EditorText(grid));
            Press(nKey);
            // Enter may have opened the next cell's editor; it is closed so the next click starts
            // from no editor.
            if (Editor(grid) != nullptr)
                Press(VK_ESCAPE);
            // A copy of the case's value gets the parser so that L/2 evaluates to 6 for the
            // comparison.
            CDouble expected = c.value;
            expected.m_pParser = &f.m_parser;
            EXPECT_EQ(c.value.m_bIsNumber, f.m_data.m_length.m_bIsNumber);
            EXPECT_EQ(Str(c.value.m_strText), Str(f.m_data.m_length.m_strText));
            EXPECT_EQ(expected.GetValue(), f.m_data.m_length.GetValue()) << "leaving the cell keeps the value";
            EXPECT_EQ(c.pszShown, f.Text(CValuesGrid::RowLength));
        }
    }
}

TEST(CTRXGridCtrlPageTest, BadInputGivesTheMessageAndKeepsTheValue)
{
    struct Case
    {
        int nRow;
        std::string text;
        const char* pszMessage;
    };
    const Case cases[] = {
        { CValuesGrid::RowLength, "(3+", "Unerwartetes Symbol: <end of expression>" },
        { CValuesGrid::RowLength, "2*", "Unerwartetes Symbol: <end of expression>" },
        { CValuesGrid::RowLength, "2*(3", "')' erwartet." },
        { CValuesGrid::RowLength, "1/0", "Division durch Null." },
        { CValuesGrid::RowLayers, "abc", "Fehlerhaftes Zahlenformat: 'abc'" },
        { CValuesGrid::RowLayers, "99999999999", "Fehlerhaftes Zahlenformat: '99999999999'" },
        { CValuesGrid::RowLayers, "2*3", "Fehlerhaftes Zahlenformat: '2*3'" },
        { CValuesGrid::RowSlope, "x1", "Fehlerhaftes Zahlenformat: 'x1'" },
        { CValuesGrid::RowName, "a\tb", "Unerlaubtes Zeichen (ASCII 9)" },
        { CValuesGrid::RowName, std::string(1025, 'a'), "Die Eingabe ist zu lang (höchstens 1024 Zeichen)." },
    };
    CPageFixture f;
    CValuesGrid& grid = f.Values();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszMessage);
        const std::string shown = f.Text(c.nRow);
        // A full copy of the data, to check after Escape that no field changed.
        const CPileData before = f.m_data;
        const int nChanges = grid.Count("changed");
        f.m_boxes.Boxes().clear();
        grid.GoToCell(c.nRow, 1);
        Press(VK_F2);
        ASSERT_NE(nullptr, Editor(grid));
        ::SetWindowTextA(Editor(grid), c.text.c_str());
        Press(VK_RETURN);
        CMessageDriver::PumpUntilIdle();
        ASSERT_EQ(1u, f.m_boxes.Boxes().size());
        EXPECT_EQ(c.pszMessage, f.m_boxes.Boxes()[0].text);
        // The text typed comes back for correction; Escape gives up.
        ASSERT_NE(nullptr, Editor(grid));
        EXPECT_EQ(static_cast<int>(c.text.size()), ::GetWindowTextLengthA(Editor(grid)));
        // Long texts are checked only by their length above.
        if (c.text.size() < 200)
            EXPECT_EQ(c.text, EditorText(grid));
        Press(VK_ESCAPE);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(1u, f.m_boxes.Boxes().size());
        EXPECT_EQ(shown, f.Text(c.nRow)) << "the cell shows what it did";
        EXPECT_EQ(nChanges, grid.Count("changed")) << "nothing stored";
        EXPECT_EQ(Str(before.m_strName), Str(f.m_data.m_strName));
        EXPECT_EQ(before.m_length.m_dValue, f.m_data.m_length.m_dValue);
        // The length stays a plain number, since none of the bad cases is ever stored.
        EXPECT_TRUE(f.m_data.m_length.m_bIsNumber);
        EXPECT_EQ(before.m_nLayers, f.m_data.m_nLayers);
        EXPECT_EQ(before.m_dSlope, f.m_data.m_dSlope);
        EXPECT_EQ(nullptr, Editor(grid));
    }

    // A unit behind a number is no error.
    grid.GoToCell(CValuesGrid::RowLength, 1);
    // A unit behind the number is accepted when it is the cell's own unit, m.
    Type("5 m");
    Press(VK_RETURN);
    EXPECT_TRUE(f.m_data.m_length.m_bIsNumber);
    EXPECT_EQ(5.0, f.m_data.m_length.GetValue());
}

// A refused text stays where it was typed, as in a spreadsheet: the message quotes it as typed
// (naming the cell's unit for another one), the cell's editor opens again with it and the focus
// for correction, Escape gives the value back, and the corrected text is taken.
TEST(CTRXGridCtrlPageTest, ARefusedCellKeepsTheFocusAndTheTextTyped)
{
    struct Case
    {
        int nRow;
        const char* pszTyped;
        const char* pszMessage;
        const char* pszCorrected;   // typed into the editor that opens again; null: Escape
        double dValue;              // of the length afterwards
    };
    // Cases run in order on one page: the second leaves the length at 0.5, which the third, given
    // up by Escape, and the fourth, about layers, keep; the fourth corrects the layers to 4.
    const Case cases[] = {
        { CValuesGrid::RowLength, "1.000,5", "Fehlerhaftes Zahlenformat: '1.000,5'", "1000,5", 1000.5 },
        { CValuesGrid::RowLength, "50 cm",
          "Fehlerhaftes Zahlenformat: '50 cm'\nDie Zelle nimmt die Zahl ohne Einheit, in m.", "0.5", 0.5 },
        { CValuesGrid::RowLength, "1e-400", "Fehlerhaftes Zahlenformat: '1e-400'", nullptr, 0.5 },
        { CValuesGrid::RowLayers, "3.5.1", "Fehlerhaftes Zahlenformat: '3.5.1'", "4", 0.5 },
    };
    CPageFixture f;
    CValuesGrid& grid = f.Values();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        const std::string shown = f.Text(c.nRow);
        f.m_boxes.Boxes().clear();
        // The grid gets the focus back before each case, as the message box of the case before
        // took it.
        grid.SetFocus();
        grid.GoToCell(c.nRow, 1);
        Press(VK_F2);
        ASSERT_NE(nullptr, Editor(grid));
        ::SetWindowTextA(Editor(grid), c.pszTyped);
        Press(VK_RETURN);
        CMessageDriver::PumpUntilIdle();
        ASSERT_EQ(1u, f.m_boxes.Boxes().size());
        EXPECT_EQ(c.pszMessage, f.m_boxes.Boxes()[0].text);
        ASSERT_NE(nullptr, Editor(grid)) << "the editor is open again";
        EXPECT_EQ(c.pszTyped, EditorText(grid));
        EXPECT_EQ(Editor(grid), ::GetFocus());
        EXPECT_EQ(CCellID(c.nRow, 1), grid.GetFocusCell());
        // Only the "50 cm" case matches this condition, so one picture shows a refused cell with
        // its editor open again.
        if (c.nRow == CValuesGrid::RowLength && c.pszCorrected != nullptr && c.dValue == 0.5) {
            f.m_page.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            CMessageDriver::PumpUntilIdle();
            EXPECT_TRUE(CWindowPicture::SavePng(f.m_page.m_hWnd, "trx_grid_refused_cell.png"));
        }
        if (c.pszCorrected != nullptr) {
            ::SetWindowTextA(Editor(grid), c.pszCorrected);
            Press(VK_RETURN);
        } else {
            Press(VK_ESCAPE);
            EXPECT_EQ(shown, f.Text(c.nRow)) << "Escape keeps the value";
        }
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(1u, f.m_boxes.Boxes().size()) << "taken without a word";
        // Enter after a correction may have opened the next editor; it is closed before the value
        // is checked.
        if (Editor(grid) != nullptr)
            Press(VK_ESCAPE);
        EXPECT_EQ(c.dValue, f.m_data.m_length.GetValue());
    }
    // The last case's correction was taken.
    EXPECT_EQ(4, f.m_data.m_nLayers);
}

TEST(CTRXGridCtrlPageTest, PastedValuesAreTakenLikeTypedOnes)
{
    CPageFixture f;
    CValuesGrid& grid = f.Values();
    const std::string area = f.Text(CValuesGrid::RowArea);
    grid.GoToCell(CValuesGrid::RowLength, 1);
    // One value per line: length, diameter (a decimal comma), layers (no number), slope, then
    // lines for the soil, the bedding and the read-only area.
    CClipboardProbe::SetText("2*L\n1,5\nabc\n3\nKies\n1\n9");
    grid.PasteFromClipboard();
    CMessageDriver::PumpUntilIdle();

    EXPECT_FALSE(f.m_data.m_length.m_bIsNumber) << "a formula stays a formula";
    EXPECT_EQ("2*L", Str(f.m_data.m_length.m_strText));
    // 2 * L = 2 * 12.
    EXPECT_EQ(24.0, f.m_data.m_length.GetValue());
    EXPECT_EQ(1.5, f.m_data.m_diameter.GetValue()) << "the decimal comma is one value";
    EXPECT_EQ("1.50 m", f.Text(CValuesGrid::RowDiameter));
    EXPECT_EQ(3, f.m_data.m_nLayers) << "text that is no number is refused";
    EXPECT_EQ("3", f.Text(CValuesGrid::RowLayers));
    ASSERT_EQ(1u, f.m_boxes.Boxes().size());
    EXPECT_EQ("Fehlerhaftes Zahlenformat: 'abc'", f.m_boxes.Boxes()[0].text);
    // The pasted 3 is in the display unit, percent, and is divided by 100.
    EXPECT_DOUBLE_EQ(0.03, f.m_data.m_dSlope) << "3 % in the display unit";
    EXPECT_EQ(area == f.Text(CValuesGrid::RowArea), false) << "the area follows the new diameter";
    // pi * 1.5^2 / 4 = 1.7671.
    EXPECT_EQ("1.7671 m²", f.Text(CValuesGrid::RowArea)) << "and is not overwritten by the pasted 9";
}

TEST(CTRXGridCtrlPageTest, ContextMenuListsTheVariablesAndInsertsTheChosenOne)
{
    CPageFixture f;
    CValuesGrid& grid = f.Values();
    std::vector<std::string> menus;
    UINT nAnswer = 0;
    // The hook records each menu shown and returns nAnswer as the chosen command, 0 standing for a
    // dismissed menu.
    AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU hMenu, UINT, int, int, HWND) {
        menus.push_back(DumpMenu(hMenu));
        return nAnswer;
    });
    auto rightClick = [&](HWND hWnd, CPoint point) { CMessageDriver::RightClick(hWnd, point.x, point.y); };

    // Not editing: the number 2.5 is replaced by the chosen variable, and editing goes on.
    nAnswer = 4;
    rightClick(grid.m_hWnd, CellCentre(grid, CValuesGrid::RowLength, 1));
    ASSERT_EQ(1u, menus.size());
    // Ids 4 and 5 are the variables L and b; L is listed under its group.
    EXPECT_EQ("Zurücksetzen=3|---|---|Geometrie[Länge\t(L=12 m)=4]|Breite\t(b=0.5 m)=5", menus[0])
        << "entries of the block, then the variables with the ids after the largest command's, "
           "whatever id a separator has";
    EXPECT_EQ("L", Str(f.m_data.m_length.m_strText));
    EXPECT_EQ(12.0, f.m_data.m_length.GetValue());
    EXPECT_EQ("changed 2,1 7", grid.m_events.back());
    ASSERT_NE(nullptr, Editor(grid)) << "the user goes on typing";
    EXPECT_EQ("L", EditorText(grid));
    EXPECT_EQ(CValuesGrid::RowLength, grid.GetCurrentRow());

    // Editing "2*": the variable is appended to what the editor holds.
    Press(VK_ESCAPE);
    grid.GoToCell(CValuesGrid::RowDiameter, 1);
    Type("2*");
    ASSERT_NE(nullptr, Editor(grid));
    CRect editor;
    ::GetClientRect(Editor(grid), editor);
    nAnswer = 5;
    rightClick(Editor(grid), editor.CenterPoint());
    // The inserted variable completes "2*" to 2*b, which is 1 with b = 0.5.
    EXPECT_EQ("2*b", Str(f.m_data.m_diameter.m_strText));
    EXPECT_EQ(1.0, f.m_data.m_diameter.GetValue());
    EXPECT_EQ("2*b", EditorText(grid));
    EXPECT_TRUE(f.m_boxes.Boxes().empty()) << "the unfinished formula was not stored";
    Press(VK_RETURN);
    EXPECT_EQ("2*b", Str(f.m_data.m_diameter.m_strText));
    EXPECT_EQ("1.00 m", f.Text(CValuesGrid::RowDiameter));

    // An entry of the page's own goes to OnMenuCommand; dismissing changes nothing.
    nAnswer = 3;
    // Id 3 is the page's own entry, so OnMenuCommand gets it with the clicked cell, row 3.
    rightClick(grid.m_hWnd, CellCentre(grid, CValuesGrid::RowDiameter, 1));
    EXPECT_EQ("menu 3,1 3", grid.m_events.back());
    nAnswer = 0;
    const size_t nEvents = grid.m_events.size();
    rightClick(grid.m_hWnd, CellCentre(grid, CValuesGrid::RowLength, 1));
    EXPECT_EQ(nEvents, grid.m_events.size());
    EXPECT_EQ(CValuesGrid::RowLength, grid.GetCurrentRow()) << "the row stays highlighted";

    // A cell without entries and variables shows no menu.
    const size_t nMenus = menus.size();
    grid.GoToCell(CValuesGrid::RowLayers, 1);
    // Column 2 of the name row is a read-only unit cell without menu entries or variables.
    rightClick(grid.m_hWnd, CellCentre(grid, CValuesGrid::RowName, 2));
    EXPECT_EQ(nMenus, menus.size());
    EXPECT_EQ(CCellID(CValuesGrid::RowLayers, 1), grid.GetFocusCell()) << "the selection stays";
    AfxSetMenuHook(previous);
}

TEST(CTRXGridCtrlPageTest, LinkedGridsKeepOneCurrentRow)
{
    CPageFixture f;
    ClickCell(f.Values(), CValuesGrid::RowLayers, 1);
    EXPECT_EQ(CValuesGrid::RowLayers, f.Values().GetCurrentRow());
    EXPECT_EQ(0xFFC080u, f.Values().GetItemBackColor(CValuesGrid::RowLayers, 1));
    Press(VK_ESCAPE);

    ClickCell(f.Loads(), 1, 2);
    EXPECT_EQ(1, f.Loads().GetCurrentRow());
    EXPECT_EQ(-1, f.Values().GetCurrentRow()) << "the other grid lets its row go";
    EXPECT_EQ(CCellID(-1, -1), f.Values().GetFocusCell());
    EXPECT_EQ(0xFFFFFFu, f.Values().GetItemBackColor(CValuesGrid::RowLayers, 1));
    Press(VK_ESCAPE);

    ClickCell(f.Values(), CValuesGrid::RowName, 1);
    EXPECT_EQ(-1, f.Loads().GetCurrentRow());
    EXPECT_EQ(CCellID(CValuesGrid::RowName, 1), f.Values().GetFocusCell()) << "a click keeps the clicked cell";
    Press(VK_ESCAPE);
}

TEST(CTRXGridCtrlPageTest, TabWalksThroughEditableCellsAndOnToTheNextControl)
{
    CPageFixture f;
    // Routing each message through IsDialogMessage makes Tab and Shift+Tab move the focus as in a
    // real dialog.
    CMessageDriver::PreTranslate previous =
        CMessageDriver::SetPreTranslate([&](MSG* pMsg) { return ::IsDialogMessageA(f.m_page.m_hWnd, pMsg); });
    CValuesGrid& values = f.Values();
    CLoadsGrid& loads = f.Loads();
    CWnd* pBefore = f.m_page.GetDlgItem(IDC_UITEST_BEFORE);
    CWnd* pAfter = f.m_page.GetDlgItem(IDC_UITEST_AFTER);

    pBefore->SetFocus();
    Press(VK_TAB);
    ASSERT_EQ(values.m_hWnd, ::GetFocus());
    EXPECT_EQ(CCellID(CValuesGrid::RowName, 1), values.GetFocusCell()) << "entered at the first editable cell";
    std::vector<CCellID> walk;
    // Six Tabs from the name row go down the editable rows 2 to 7.
    for (int i = 0; i < 6; ++i) {
        Press(VK_TAB);
        walk.push_back(values.GetFocusCell());
    }
    const std::vector<CCellID> expected = { { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 1 }, { 7, 1 } };
    EXPECT_EQ(expected, walk) << "units and the area are read-only";

    Press(VK_TAB);
    EXPECT_EQ(loads.m_hWnd, ::GetFocus()) << "the empty placeholder is passed over";
    EXPECT_EQ(CCellID(-1, -1), values.GetFocusCell());
    EXPECT_EQ(CCellID(1, 1), loads.GetFocusCell());
    {
        CHeldKeys shift(true, false);
        Press(VK_TAB);
    }
    EXPECT_EQ(values.m_hWnd, ::GetFocus());
    EXPECT_EQ(CCellID(CValuesGrid::RowBedding, 1), values.GetFocusCell()) << "entered backwards at the last cell";

    pAfter->SetFocus();
    {
        CHeldKeys shift(true, false);
        Press(VK_TAB);
    }
    EXPECT_EQ(loads.m_hWnd, ::GetFocus());
    // The load grid has the caption row, one load and the blank row, so its last editable cell is
    // row 2, column 2.
    EXPECT_EQ(CCellID(2, 2), loads.GetFocusCell()) << "Shift+Tab from the next control: the last cell";
    // Tab from the last cell leaves the grid for the control after it.
    Press(VK_TAB);
    EXPECT_EQ(pAfter->m_hWnd, ::GetFocus());
    CMessageDriver::SetPreTranslate(previous);
}

TEST(CTRXGridCtrlPageTest, PictureOfThePage)
{
    CPageFixture f;
    // A formula value makes the length cell underlined in the picture, and the layers row is
    // selected so its highlight shows.
    f.m_data.m_length = CDouble("L/4");
    f.m_data.m_length.m_pParser = &f.m_parser;
    f.Values().ExchangeData(FALSE);
    f.Values().GoToCell(CValuesGrid::RowLayers, 1);
    f.m_page.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(CWindowPicture::SavePng(f.m_page.m_hWnd, "trx_grid_page.png"));
}
