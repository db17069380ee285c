// The variable sheet page on real windows under Xvfb: the grid shows the sheet's rows by kind,
// rows are added, moved and formatted with real input, and the sheet and the position follow.
#include "CDlgVarDef.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <makrel.h>

#include "AfxHookScopes.h"
#include "CCurrentDirGuard.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CRegSettings.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "GridTestInput.h"
#include "LinuxPrograms.h"
#include "MenuDump.h"
#include "PagesTestSupport.h"
#include "SystemFolders.h"

namespace
{
// Converts through CString's const char* conversion so that gtest can compare the result with
// string literals and print it when a check fails.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// Builds an entry through CVarDef::CreateEntry, appends the pointer to the sheet's m_entries and
// returns it as T. The static_cast is unchecked, so T must be the class that matches nType.
template <class T>
T* AddRow(CVarDef& sheet, int nType)
{
    CVarDef::CVarDefEntry* pEntry = CVarDef::CreateEntry(nType);
    sheet.m_entries.Add(pEntry);
    return static_cast<T*>(pEntry);
}

// A position with a sheet of every kind, shown on the page in a frame.
// An integer setting for the life of the object, then as before (its default when it had none).
class CScopedSetting
{
public:
    // Reads the current value first, with nDefault when none is stored, and only then writes
    // nValue. The two name pointers are kept, not copied, so they must outlive the object; the
    // callers here pass string literals.
    CScopedSetting(const char* pszSection, const char* pszName, int nValue, int nDefault)
        : m_pszSection(pszSection), m_pszName(pszName)
    {
        g_RegSettings.GetInt(pszSection, pszName, &m_nBefore, nDefault);
        g_RegSettings.SetInt(pszSection, pszName, nValue);
    }
    // Writes the saved value back rather than removing the entry, so a setting that had none
    // afterwards holds nDefault.
    ~CScopedSetting() { g_RegSettings.SetInt(m_pszSection, m_pszName, m_nBefore); }
    // Not copyable, so only one object restores the setting and it does so once.
    CScopedSetting(const CScopedSetting&) = delete;
    CScopedSetting& operator=(const CScopedSetting&) = delete;

private:
    const char* m_pszSection;
    const char* m_pszName;
    int m_nBefore = 0;
};

// Each test starts from one sheet row of each kind, bound to m_position and hosted in a frame.
// Sheet index i is shown on grid row i + 1, because grid row 0 holds the column captions.
class CVarDefPageTest : public CPagesTest
{
protected:
    void SetUp() override
    {
        CVarDef& sheet = m_position.m_varDef;
        // Kinds in sheet order: header 0, variable 1, formula 2, text 3, picture 4, sketch 5,
        // imported value 6, table sum 7. The tests address the rows by these indices and by grid
        // rows 1 to 8.
        AddRow<CVarDef::CVarDefHeader>(sheet, CVarDef::TYPE_HEADER)->title = "Geometrie";
        CVarDef::CVarDefVariable* pLength = AddRow<CVarDef::CVarDefVariable>(sheet, CVarDef::TYPE_VARIABLE);
        pLength->desc = "Pfahllänge";
        pLength->varName = "L";
        pLength->val = CDouble(12.0);
        pLength->unit = "m";
        pLength->bExported = TRUE;
        CVarDef::CVarDefFormula* pArea = AddRow<CVarDef::CVarDefFormula>(sheet, CVarDef::TYPE_FORMULA);
        pArea->desc = "Mantelfläche";
        // With L = 12 this gives 3.14159*0.9*12 = 33.929, shown as "33.93". With L = 20 it gives
        // 56.549, shown as "56.55".
        pArea->val = CDouble("3.14159*0.9*L");
        pArea->unit = "m²";
        AddRow<CVarDef::CVarDefText>(sheet, CVarDef::TYPE_TEXT)->text = "Bohrpfahl nach DIN EN 1536";
        CVarDef::CVarDefPicture* pPicture = AddRow<CVarDef::CVarDefPicture>(sheet, CVarDef::TYPE_PICTURE);
        pPicture->fileName = "Lageplan.emf";
        pPicture->dWidth = 12.0;
        pPicture->dHeight = 8.0;
        CVarDef::CVarDefSkizze* pSketch = AddRow<CVarDef::CVarDefSkizze>(sheet, CVarDef::TYPE_SKIZZE);
        pSketch->dWidth = 6.0;
        pSketch->dHeight = 4.0;
        CVarDef::CVarDefImpVal* pImported = AddRow<CVarDef::CVarDefImpVal>(sheet, CVarDef::TYPE_IMPVAL);
        pImported->impVal.varPath = "Stütze 3\\Auflager\\Normalkraft";
        pImported->impVal.varName = "Stuetze_3_N";
        // The first test expects the sum row to show 812.50 as well, the same number as this
        // imported value.
        pImported->impVal.value = 812.5;
        pImported->impVal.unit = "kN";
        CVarDef::CVarDefTableSum* pSum = AddRow<CVarDef::CVarDefTableSum>(sheet, CVarDef::TYPE_TABLESUM);
        pSum->desc = "Summe";
        pSum->varName = "S";
        pSum->unit = "kN";

        // The page gets the position before the host creates its windows. ExchangeData(FALSE) then
        // fills the controls from the position, and the pump lets queued messages run. TakeEvents
        // empties what set-up raised, so each test sees only its own events.
        m_page.SetData(&m_position);
        m_pHost = new CPageHost(m_page, IDD_DLGVARDEF);
        m_page.ExchangeData(FALSE);
        CMessageDriver::PumpUntilIdle();
        m_position.TakeEvents();
    }
    void TearDown() override
    {
        // The windows are destroyed here, before the fixture's members m_page and m_position are
        // destroyed after TearDown.
        delete m_pHost;
        m_pHost = nullptr;
    }

    CVarDefGrid& Grid() { return m_page.m_grid; }
    // The editor page's text as the user sees it.
    std::string EditorText()
    {
        CString strText;
        // Reads the control's window text, so the check sees what the editor holds after any
        // calculation, not the stored RTF.
        m_page.m_editorPage.GetEditor().GetWindowText(strText);
        return Str(strText);
    }
    // The position's document made the RTF text.
    void SetDocument(const std::string& strRtf)
    {
        // Replaces the whole RTF with a single chunk and clears the empty flag, so a following
        // load of the page treats the position as having a document.
        m_position.m_subDoc.m_rtfText.RemoveAll();
        m_position.m_subDoc.m_rtfText.AppendCopy(strRtf.data(), static_cast<int>(strRtf.size()));
        m_position.m_subDoc.m_bEmpty = 0;
    }
    std::string Cell(int nRow, int nCol) { return Str(Grid().GetItemText(nRow, nCol)); }
    // Indexes the sheet directly: Entry(n) is the row shown on grid row n + 1.
    CVarDef::CVarDefEntry* Entry(int nIndex) { return m_position.m_varDef.m_entries[nIndex]; }
    int Count() { return m_position.m_varDef.GetEntryCount(); }

    void ClickCell(int nRow, int nCol)
    {
        // Sends a real click at the cell's centre, so the grid's own handling runs: selecting the
        // row, opening an editor or pressing a cell button.
        const CPoint point = CellCentre(Grid(), nRow, nCol);
        CMessageDriver::Click(Grid().m_hWnd, point.x, point.y);
    }
    // Chooses the kind by its item in the cell's list, as the user does.
    void ChooseKind(int nRow, int nIndex)
    {
        // F2 opens the in-place list, which is then found as a child ComboBox of the grid. The
        // tests pass CVarDef::TYPE_* values as nIndex, so they rely on the list items being in
        // type order. When the list is still open after the pump, Enter commits the choice. A
        // failed ASSERT returns only from this helper.
        Grid().GoToCell(nRow, CVarDefGrid::ColKind);
        ::SendMessageA(Grid().m_hWnd, WM_KEYDOWN, VK_F2, 1);
        HWND hList = ::FindWindowExA(Grid().m_hWnd, nullptr, "ComboBox", nullptr);
        ASSERT_NE(nullptr, hList);
        ::SendMessageA(hList, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
        ::SendMessageA(hList, CB_SHOWDROPDOWN, FALSE, 0);
        CMessageDriver::PumpUntilIdle();
        if (::IsWindow(hList))
            Press(VK_RETURN);
        CMessageDriver::PumpUntilIdle();
    }
    // Right-clicks the cell; the menu shown is kept, the answer chosen.
    std::string RightClickCell(int nRow, int nCol, UINT nAnswer)
    {
        std::string strMenu;
        // The hook stands in for the popup: it keeps the menu as DumpMenu writes it and answers
        // nAnswer as the command chosen. The tests pass 0 when they only want to read the menu.
        // strMenu stays empty if no menu is shown.
        AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU hMenu, UINT, int, int, HWND) {
            strMenu = DumpMenu(hMenu);
            return nAnswer;
        });
        const CPoint point = CellCentre(Grid(), nRow, nCol);
        CMessageDriver::RightClick(Grid().m_hWnd, point.x, point.y);
        // Puts the previous hook back, so other menus in the process are not answered by this
        // lambda.
        AfxSetMenuHook(previous);
        return strMenu;
    }

    CMessageBoxRecorder m_boxes;
    CTestPosition m_position;
    CDlgVarDef m_page;
    CPageHost* m_pHost = nullptr;
};
}  // namespace

TEST_F(CVarDefPageTest, TheGridShowsEachRowByItsKind)
{
    // Ten rows: row 0 holds the captions, rows 1 to 8 the sheet, and row 9 is the empty row for a
    // new entry.
    ASSERT_EQ(10, Grid().GetRowCount()) << "header, eight rows and the empty row";
    struct Case { int nRow; const char* cells[6]; };
    const Case kCases[] = {
        { 1, { "Überschrift", "Geometrie", "", "", "", "" } },
        { 2, { "Variable", "Pfahllänge", "L", "12.00", "m", "" } },
        { 3, { "Berechnung", "Mantelfläche", "", "33.93", "m²", "" } },
        { 4, { "Freier Text", "Bohrpfahl nach DIN EN 1536", "", "", "", "" } },
        { 5, { "Abbildung", "Lageplan.emf", "Datei wählen", "12.0 cm", "8.0 cm", "" } },
        { 6, { "Skizze", "", "Erstellen", "6.0 cm", "4.0 cm", "" } },
        { 7, { "Wert Übernahme", "Stütze 3 - Auflager - Normalkraft", "Stuetze_3_N", "812.50", "kN", "Auswahl" } },
        { 8, { "Summe Tabelle", "Summe", "S", "812.50", "kN", "" } },
        { 9, { "", "", "", "", "", "" } },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nRow);
        for (int col = 0; col < CVarDefGrid::ColCount; ++col) {
            // A button cell keeps its caption apart from its item text, so it is read with
            // GetButtonText.
            const std::string strShown = Grid().GetCellType(c.nRow, col) == CTRXGridCtrl::CellButton
                                             ? Str(Grid().GetButtonText(c.nRow, col))
                                             : Cell(c.nRow, col);
            EXPECT_EQ(c.cells[col], strShown) << "column " << col;
        }
    }
    // On a variable row the last column is the export check box, set because bExported is TRUE.
    EXPECT_EQ(1, Grid().GetCheck(2, CVarDefGrid::ColLast)) << "exported";
    EXPECT_TRUE(Grid().GetItemFont(2, CVarDefGrid::ColValue)->lfUnderline == FALSE);
    EXPECT_TRUE(Grid().GetItemFont(3, CVarDefGrid::ColValue)->lfUnderline != FALSE) << "a formula";
    // 700 is the GDI weight FW_BOLD.
    EXPECT_EQ(700, Grid().GetItemFont(1, CVarDefGrid::ColText)->lfWeight) << "a heading is bold";
    EXPECT_STREQ("Arial", Grid().GetItemFont(4, CVarDefGrid::ColText)->lfFaceName);
    EXPECT_FALSE(Grid().IsCellEditable(1, CVarDefGrid::ColValue)) << "a heading has no value";
    EXPECT_TRUE(Grid().IsCellEditable(3, CVarDefGrid::ColValue));
    EXPECT_FALSE(Grid().IsCellEditable(7, CVarDefGrid::ColValue)) << "an imported value comes from its source";
    EXPECT_FALSE(Grid().IsCellEditable(8, CVarDefGrid::ColValue)) << "a sum is computed";

    // Choosing a row shows the captions of its kind.
    ClickCell(5, CVarDefGrid::ColValue);
    Press(VK_ESCAPE);
    EXPECT_EQ("Dateiname", Cell(0, 1));
    EXPECT_EQ("Breite", Cell(0, 3));
    EXPECT_EQ("-", Cell(0, 5));
    ClickCell(2, CVarDefGrid::ColName);
    Press(VK_ESCAPE);
    EXPECT_EQ("Beschreibung (Rechte Maustaste für Formatierungen)", Cell(0, 1));
    EXPECT_EQ("Wert/Formel", Cell(0, 3));
    EXPECT_EQ("Export", Cell(0, 5));
    EXPECT_EQ(2, Grid().GetCurrentRow());
    // Also writes a picture of the frame; the check only asks that the PNG was saved.
    EXPECT_TRUE(CWindowPicture::SavePng(m_pHost->Frame().m_hWnd, "pages_vardef.png"));
}

TEST_F(CVarDefPageTest, TheValueCellsFollowTheSheetWithoutSavingTheGrid)
{
    // Changes L in the sheet and recalculates, and separately changes a grid text without saving
    // it. UpdateValueCells must refresh only the value column: 20.00, the formula 56.55 and the
    // sum's unchanged 812.50. The description in the sheet stays, and no events are raised.
    static_cast<CVarDef::CVarDefVariable*>(Entry(1))->val = CDouble(20.0);
    m_position.m_varDef.Recalculate();
    Grid().SetItemText(2, CVarDefGrid::ColText, "geändert");
    Grid().UpdateValueCells();
    EXPECT_EQ("20.00", Cell(2, CVarDefGrid::ColValue));
    EXPECT_EQ("56.55", Cell(3, CVarDefGrid::ColValue)) << "the formula with the new length";
    EXPECT_EQ("812.50", Cell(8, CVarDefGrid::ColValue));
    EXPECT_EQ("Pfahllänge", Str(static_cast<CVarDef::CVarDefVariable*>(Entry(1))->desc)) << "the grid is not saved";
    EXPECT_EQ("", m_position.TakeEvents()) << "nothing is redrawn";
}

TEST_F(CVarDefPageTest, AVariableTypedIntoTheEmptyRowJoinsTheSheet)
{
    // Choosing a kind in the empty row appends sheet entry 8. The grid grows to 11 rows, so that a
    // new empty row stands below it.
    ChooseKind(9, CVarDef::TYPE_VARIABLE);
    ASSERT_EQ(9, Count()) << "the row is in the sheet";
    EXPECT_EQ(CVarDef::TYPE_VARIABLE, Entry(8)->type);
    EXPECT_EQ(11, Grid().GetRowCount()) << "a new empty row below";
    EXPECT_EQ("Variable", Cell(9, CVarDefGrid::ColKind));

    // Enter commits each cell and moves the editor on, from the description to the name to the
    // value. After the last Enter an editor may still be open on the next cell, so Escape closes
    // it without a change.
    Grid().GoToCell(9, CVarDefGrid::ColText);
    Type("Einbindetiefe");
    Press(VK_RETURN);
    ASSERT_NE(nullptr, Editor(Grid())) << "Enter goes on to the name";
    Type("t");
    Press(VK_RETURN);
    ASSERT_NE(nullptr, Editor(Grid()));
    Type("L-2,5");
    Press(VK_RETURN);
    if (Editor(Grid()) != nullptr)
        Press(VK_ESCAPE);

    const CVarDef::CVarDefVariable* pDepth = static_cast<const CVarDef::CVarDefVariable*>(Entry(8));
    EXPECT_EQ("Einbindetiefe", Str(pDepth->desc));
    EXPECT_EQ("t", Str(pDepth->varName));
    EXPECT_FALSE(pDepth->val.m_bIsNumber);
    // The comma in "L-2,5" is stored as a point, so the text is a formula, not a number. With L =
    // 12 it evaluates to 12 - 2.5 = 9.5.
    EXPECT_EQ("L-2.5", Str(pDepth->val.m_strText)) << "a decimal comma is a point";
    EXPECT_DOUBLE_EQ(9.5, pDepth->val.GetValue()) << "the formula sees the length above";
    EXPECT_EQ("9.50", Cell(9, CVarDefGrid::ColValue));
    double dDepth = 0.0;
    EXPECT_TRUE(m_position.m_parser.Evaluate("t", &dDepth)) << "the position knows the new variable";
    EXPECT_DOUBLE_EQ(9.5, dDepth);
    const std::string strEvents = m_position.TakeEvents();
    // The redraws are expected in exactly this order, one after another in the events string.
    EXPECT_NE(std::string::npos, strEvents.find("UpdateVariables Draw2D Draw3D RefreshPreview")) << strEvents;
    // gtest evaluates the streamed message only when the check fails, so Boxes()[0] is read only
    // when a box was recorded.
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Boxes()[0].text;
}

TEST_F(CVarDefPageTest, RowsMoveThroughTheContextMenu)
{
    // In the dump each item is written as caption=id, separators as ---, submenus in brackets, and
    // a leading * marks a checked item. Here the formula on grid row 3 is moved up past the
    // variable.
    const std::string strMenu = RightClickCell(3, CVarDefGrid::ColText, CVarDefGrid::MenuUp);
    EXPECT_EQ("Zeile löschen=1|Zeile kopieren=2|---|Zeile nach oben schieben=3|Zeile an den Anfang schieben=5|---|"
              "Zeile nach unten schieben=4|Zeile ans Ende schieben=6|---|"
              "Format[Fett=7|Kursiv=8|Unterstrichen=9|Zentriert=10|Rechtsbündig=11|Blocksatz=12]|"
              "Schriftgrad[*Standard=13|8=21|9=22|10=23|11=24|12=25|14=27|16=29|18=31|20=33|22=35]",
              strMenu);
    EXPECT_EQ(CVarDef::TYPE_FORMULA, Entry(1)->type) << "the formula moved up";
    EXPECT_EQ(CVarDef::TYPE_VARIABLE, Entry(2)->type);
    EXPECT_EQ("Mantelfläche", Cell(2, CVarDefGrid::ColText));
    EXPECT_EQ("Pfahllänge", Cell(3, CVarDefGrid::ColText));

    // Row 3 now holds the variable, and moving it to the top pushes the header to index 1. The
    // variable, now on row 1, is then sent to the end, sheet index 7 and grid row 8. It is copied
    // as index 8, and that copy, on grid row 9, is deleted again, leaving 8 entries and 10 grid
    // rows.
    RightClickCell(3, CVarDefGrid::ColText, CVarDefGrid::MenuToTop);
    EXPECT_EQ(CVarDef::TYPE_VARIABLE, Entry(0)->type);
    EXPECT_EQ(CVarDef::TYPE_HEADER, Entry(1)->type);
    RightClickCell(1, CVarDefGrid::ColKind, CVarDefGrid::MenuToEnd);
    EXPECT_EQ(CVarDef::TYPE_VARIABLE, Entry(7)->type);
    EXPECT_EQ("Pfahllänge", Cell(8, CVarDefGrid::ColText));
    RightClickCell(8, CVarDefGrid::ColKind, CVarDefGrid::MenuCopy);
    ASSERT_EQ(9, Count());
    EXPECT_EQ("L", Str(static_cast<CVarDef::CVarDefVariable*>(Entry(8))->varName));
    RightClickCell(9, CVarDefGrid::ColKind, CVarDefGrid::MenuDelete);
    EXPECT_EQ(8, Count());
    EXPECT_EQ(10, Grid().GetRowCount());

    // The first row cannot go up and the last not down: the menu does not offer it, and the
    // commands change nothing.
    const std::string strFirst = RightClickCell(1, CVarDefGrid::ColText, 0);
    EXPECT_EQ(std::string::npos, strFirst.find("oben")) << strFirst;
    const std::string strLast = RightClickCell(8, CVarDefGrid::ColKind, 0);
    EXPECT_EQ(std::string::npos, strLast.find("unten")) << strLast;
    CVarDef::CVarDefEntry* pFirst = Entry(0);
    CVarDef::CVarDefEntry* pLast = Entry(7);
    Grid().OnMenuCommand(1, 1, CVarDefGrid::MenuUp);
    Grid().OnMenuCommand(8, 1, CVarDefGrid::MenuDown);
    EXPECT_EQ(pFirst, Entry(0));
    EXPECT_EQ(pLast, Entry(7));
}

TEST_F(CVarDefPageTest, FormatsTextHeightsAndDecimalsComeFromTheContextMenu)
{
    // In the menu, bold is the first format item and centred the fourth, ids 7 and 10, hence the
    // offsets 0 and 3. The height items follow the same scheme: Standard is 13 and size 14 is 27,
    // so MenuTextHeight + 14 picks size 14.
    RightClickCell(2, CVarDefGrid::ColText, CVarDefGrid::MenuFormatFirst);           // bold
    RightClickCell(2, CVarDefGrid::ColText, CVarDefGrid::MenuFormatFirst + 3);       // centred
    RightClickCell(2, CVarDefGrid::ColText, CVarDefGrid::MenuTextHeight + 14);
    EXPECT_EQ(CVarDef::FORMAT_BOLD | CVarDef::FORMAT_CENTER, Entry(1)->format);
    EXPECT_EQ(14, Entry(1)->textHeight);
    // Choosing bold again toggles it off while centred stays. The menu is dumped before the answer
    // takes effect, so it still shows the earlier state with bold and 14 checked.
    const std::string strMenu = RightClickCell(2, CVarDefGrid::ColText, CVarDefGrid::MenuFormatFirst);
    EXPECT_NE(std::string::npos, strMenu.find("Format[*Fett=7|Kursiv=8|Unterstrichen=9|*Zentriert=10|")) << strMenu;
    EXPECT_NE(std::string::npos, strMenu.find("Schriftgrad[Standard=13|8=21|9=22|10=23|11=24|12=25|*14=27|"))
        << strMenu;
    EXPECT_EQ(CVarDef::FORMAT_CENTER, Entry(1)->format) << "chosen again, bold goes";

    // A value cell offers the row commands first and then the decimals submenu, with 2 checked as
    // the current setting. MenuDigits + 3 sets three decimals, so 12 is shown as "12.000".
    // MenuDigits alone sets none, so 33.929 is shown as "34".
    const std::string strValue = RightClickCell(2, CVarDefGrid::ColValue, CVarDefGrid::MenuDigits + 3);
    EXPECT_EQ(0u, strValue.find("Zeile löschen=1|Zeile kopieren=2|")) << strValue;
    EXPECT_NE(std::string::npos, strValue.find("Nachkommastellen[Keine=50|1=51|*2=52|3=53|4=54|5=55|6=56]"))
        << strValue;
    EXPECT_EQ(3, Entry(1)->digits);
    EXPECT_EQ("12.000", Cell(2, CVarDefGrid::ColValue));
    RightClickCell(3, CVarDefGrid::ColValue, CVarDefGrid::MenuDigits);
    EXPECT_EQ(0, Entry(2)->digits);
    EXPECT_EQ("34", Cell(3, CVarDefGrid::ColValue));
    const std::string strText = RightClickCell(4, CVarDefGrid::ColValue, 0);
    EXPECT_EQ(std::string::npos, strText.find("Nachkommastellen")) << "a text has no value: " << strText;
}

TEST_F(CVarDefPageTest, ANewKindKeepsTheTextsItHasFieldsFor)
{
    // Turning the variable into a text keeps its description as the text and drops the name. The
    // count stays 8, because the kind is changed in place.
    ChooseKind(2, CVarDef::TYPE_TEXT);
    ASSERT_EQ(CVarDef::TYPE_TEXT, Entry(1)->type);
    EXPECT_EQ("Pfahllänge", Str(static_cast<CVarDef::CVarDefText*>(Entry(1))->text));
    EXPECT_EQ("", Cell(2, CVarDefGrid::ColName)) << "a text has no name";
    EXPECT_FALSE(Grid().IsCellEditable(2, CVarDefGrid::ColValue));
    EXPECT_EQ(8, Count());
}

TEST_F(CVarDefPageTest, TheSketchEditorOfTheProgramFolderMakesTheSketch)
{
    // Runs in an empty folder made the working folder, with an old "xxxx.emf" in it. The program
    // folder override and the two environment variables are set only for the click on the sketch
    // row's "Erstellen" button and cleared right after it.
    CTestFolder folder;
    CCurrentDirGuard guard;
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    folder.WriteFile("xxxx.emf", "alt");
    SetProgDirOverride(TestsInstallProgDir().c_str());
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
    SetEnvironmentVariableA("TRX_STANDIN_LOG", folder.Path("skizze.log").c_str());
    ClickCell(6, CVarDefGrid::ColName);
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", nullptr);
    SetEnvironmentVariableA("TRX_STANDIN_LOG", nullptr);
    SetProgDirOverride(NULL);

    // An enhanced metafile starts with the header record, type 1, whose signature " EMF" sits at
    // byte 40. The header itself is 88 bytes, so the size check also makes the offset-40 read
    // valid.
    const std::vector<BYTE>& bytes = static_cast<CVarDef::CVarDefSkizze*>(Entry(5))->buffer;
    ASSERT_GT(bytes.size(), 88u);
    EXPECT_EQ(1, bytes[0]) << "an enhanced metafile's header record";
    EXPECT_EQ(" EMF", std::string(reinterpret_cast<const char*>(&bytes[40]), 4));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("xxxx.emf").c_str())) << "taken away";
    // The log shows that skizze.exe was started by its full path in the program folder and that it
    // wrote xxxx.emf. The old file is gone afterwards, and the sketch's size stays at 6.0.
    EXPECT_EQ("skizze.exe: \"" + TestsInstallProgDir() + "\\skizze.exe\"\nskizze.exe: \"xxxx.emf\" geschrieben.\n",
              CTestFolder::ReadFile(folder.Path("skizze.log")))
        << "started by its full path, never from the project folder";
    EXPECT_DOUBLE_EQ(6.0, static_cast<CVarDef::CVarDefSkizze*>(Entry(5))->dWidth);
}

// The working folder may be a project folder in which someone put links under the sketch
// editor's names: they are replaced and removed as names, and what they lead to stays.
TEST_F(CVarDefPageTest, TheSketchNeverWritesOrRemovesThroughALinkInTheWorkingFolder)
{
    CTestFolder folder;
    CCurrentDirGuard guard;
    folder.WriteFile("anderswo\\skizze.txt", "wertvoll");
    folder.WriteFile("anderswo\\rtf.txt", "wertvoll");
    folder.MakeFolder("Projekt");
    const std::string strUnix = UnixPathOf(folder.Path("Projekt"));
    // The links are made by the Linux side in the folder's Unix path and point to files in the
    // sibling folder. One of them has a sketch name, the other the name ".rtf".
    ASSERT_EQ(0, RunLinuxCommand("ln -s ../anderswo/skizze.txt '" + strUnix + "/xxxx.emf'"));
    ASSERT_EQ(0, RunLinuxCommand("ln -s ../anderswo/rtf.txt '" + strUnix + "/.rtf'"));
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path("Projekt").c_str()));
    SetProgDirOverride(InstallProgDir().c_str());
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
    ClickCell(6, CVarDefGrid::ColName);
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", nullptr);
    SetProgDirOverride(NULL);

    const std::vector<BYTE>& bytes = static_cast<CVarDef::CVarDefSkizze*>(Entry(5))->buffer;
    ASSERT_GT(bytes.size(), 88u);
    EXPECT_EQ(" EMF", std::string(reinterpret_cast<const char*>(&bytes[40]), 4));
    // The targets keep their contents, and no new file appears beside them.
    EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\skizze.txt")));
    EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\rtf.txt")));
    const std::vector<std::string> expected = { "rtf.txt", "skizze.txt" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path("anderswo")));
    // test exits 0 when a name exists or is a dangling link, so a nonzero status means nothing is
    // left under either name.
    EXPECT_NE(0, RunLinuxCommand("test -e '" + strUnix + "/xxxx.emf' -o -L '" + strUnix + "/xxxx.emf'"));
    EXPECT_NE(0, RunLinuxCommand("test -e '" + strUnix + "/.rtf' -o -L '" + strUnix + "/.rtf'"));
}

TEST_F(CVarDefPageTest, APictureFileIsReadIntoTheRow)
{
    CTestFolder folder;
    CCurrentDirGuard guard;
    // Built with an explicit length so the zero byte stays in the file's five bytes.
    folder.WriteFile("Ansicht.bmp", std::string("BM\0\1\2", 5));
    CString strAnswer = folder.Path("Ansicht.bmp").c_str();
    // Answers the open dialog with strAnswer, which is captured by reference, so the later
    // reassignment changes the answer given to the second click.
    CommonDialogHookScope hook([&](const char* pszKind, CString& strPath) {
        EXPECT_STREQ("open", pszKind);
        strPath = strAnswer;
        return static_cast<INT_PTR>(IDOK);
    });
    ClickCell(5, CVarDefGrid::ColName);
    const CVarDef::CVarDefPicture* pPicture = static_cast<const CVarDef::CVarDefPicture*>(Entry(4));
    EXPECT_EQ("Ansicht.bmp", Str(pPicture->fileName));
    EXPECT_EQ("Ansicht.bmp", Cell(5, CVarDefGrid::ColText));
    EXPECT_EQ((std::vector<BYTE>{ 'B', 'M', 0, 1, 2 }), pPicture->buffer);

    // A file that cannot be read changes nothing.
    strAnswer = folder.Path("fehlt.bmp").c_str();
    // The file does not exist, so the row keeps its name and its five bytes.
    ClickCell(5, CVarDefGrid::ColName);
    EXPECT_EQ("Ansicht.bmp", Str(pPicture->fileName));
    EXPECT_EQ(5u, pPicture->buffer.size());
}

TEST_F(CVarDefPageTest, WithTheEditorOnThePageShowsTheSheetAsTheDocumentAndKeepsBoth)
{
    // With the setting on, the page must be loaded again to show the editor in place of the grid.
    // The editor's text is made from the sheet, for example "L = 12.00" for the variable.
    CScopedSetting editorOn("", "bVexa", 1, 0);
    m_page.ExchangeData(FALSE);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(m_page.IsEditorShown());
    EXPECT_TRUE(m_page.m_editorPage.IsWindowVisible());
    EXPECT_FALSE(Grid().IsWindowVisible());
    EXPECT_NE(std::string::npos, EditorText().find("L = 12.00")) << EditorText();
    EXPECT_TRUE(CWindowPicture::SavePng(m_page.m_hWnd, "vardef-page-editor.png"));

    // Switched off before the page is saved: the document takes the editor's text, and the
    // sheet, which the hidden grid never showed, stays as it is.
    g_RegSettings.SetInt("", "bVexa", 0);
    m_page.ExchangeData(TRUE);
    EXPECT_EQ(8, Count());
    // The saved document is a single chunk holding the editor's text.
    ASSERT_EQ(1, m_position.m_subDoc.m_rtfText.GetCount());
    const std::string strSaved(m_position.m_subDoc.m_rtfText.GetChunk(0), m_position.m_subDoc.m_rtfText.GetChunkSize(0));
    EXPECT_NE(std::string::npos, strSaved.find("L = 12.00"));
    // The next load shows the grid with the sheet again.
    m_page.ExchangeData(FALSE);
    CMessageDriver::PumpUntilIdle();
    EXPECT_FALSE(m_page.IsEditorShown());
    EXPECT_TRUE(Grid().IsWindowVisible());
    EXPECT_FALSE(m_page.m_editorPage.IsWindowVisible());
    EXPECT_EQ(10, Grid().GetRowCount());
    // On again: the document as saved, not made anew from the sheet.
    g_RegSettings.SetInt("", "bVexa", 1);
    // Loading and saving again with the editor on keeps the document as saved, and m_bConverted
    // stays 0.
    m_page.ExchangeData(FALSE);
    m_page.ExchangeData(TRUE);
    const std::string strAgain(m_position.m_subDoc.m_rtfText.GetChunk(0), m_position.m_subDoc.m_rtfText.GetChunkSize(0));
    EXPECT_NE(std::string::npos, strAgain.find("L = 12.00"));
    EXPECT_EQ(0, m_position.m_subDoc.m_bConverted);
}

namespace
{
// A global counter, because the hook is a plain function pointer, registered with a null context.
int g_nCalculations = 0;

// Every calculation of a document starts with the document's hook.
void CountCalculation(int, const char* pszCall, void*)
{
    // Matches the call name by substring, so only calls that contain OnStartCalculation are
    // counted.
    if (strstr(pszCall, "OnStartCalculation") != nullptr)
        ++g_nCalculations;
}
}  // namespace

TEST_F(CVarDefPageTest, ATabSwitchCalculatesTheDocumentOnlyWhenWhatItReadsChanged)
{
    CScopedSetting editorOn("", "bVexa", 1, 0);
    // A document of its own whose formula shows the sheet's imported value.
    const std::string strRtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                               "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 "
                               "Kraft: \\cf2 F = Stuetze_3_N * 2 = 0\\cf0  kN\\par "
                               "Fl\\'e4che: H = 2*4 = 0\\par}";
    // Text in colour 2 is what the editor treats as a formula. "H = 2*4 = 0" is plain text until
    // markAsFormula colours it, and only then does it show 8.
    SetDocument(strRtf);
    CVarDef::CVarDefImpVal* pImported = static_cast<CVarDef::CVarDefImpVal*>(Entry(6));
    ASSERT_EQ(CVarDef::TYPE_IMPVAL, pImported->type);
    MAKREL_SetTestHook(&CountCalculation, nullptr);
    g_nCalculations = 0;
    // The first load calculates once: 812.5 * 2 = 1625.
    m_page.ExchangeData(FALSE);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ(1, g_nCalculations);
    EXPECT_NE(std::string::npos, EditorText().find("F = Stuetze_3_N * 2 = 1625")) << EditorText();

    // Each case as a switch to another tab and back: what the user does on the page before he
    // leaves it, what changes while another tab is shown (or nothing), and the page shown again.
    const auto typeIntoThePage = [&] {
        CVexaRichEditCtrl& editor = m_page.m_editorPage.GetEditor();
        editor.SetFocus();
        editor.SelectRange(0, 0);
        CMessageDriver::TypeText(editor.m_hWnd, "Neu ");
    };
    const auto markAsFormula = [&] {
        CVexaRichEditCtrl& editor = m_page.m_editorPage.GetEditor();
        editor.SelectRange(0, 0);
        // A failed ASSERT returns only from this lambda, and the case then goes on without the
        // marking.
        ASSERT_TRUE(editor.FindNextText("H = 2*4 = 0", TRUE, FALSE, TRUE, TRUE));
        editor.SetFormulaColour(TRUE);
    };
    const auto addScriptCall = [&] {
        CVexaRichEditCtrl& editor = m_page.m_editorPage.GetEditor();
        editor.SetFocus();
        editor.SelectRange(-1, -1);
        CMessageDriver::KeyPress(editor.m_hWnd, VK_RETURN);
        CMessageDriver::TypeText(editor.m_hWnd, "g = @Zwei(1) = 0");
        editor.SelectRange(0, 0);
        ASSERT_TRUE(editor.FindNextText("g = @Zwei(1) = 0", TRUE, FALSE, TRUE, TRUE));
        editor.SetFormulaColour(TRUE);
    };
    const std::function<void()> nothing = [] {};
    const struct
    {
        const char* pszWhat;
        std::function<void()> onThePage;
        std::function<void()> meanwhile;
        int nCalculations;
        const char* pszShown;
    } cases[] = {
        { "nothing changed", nothing, nothing, 0, "F = Stuetze_3_N * 2 = 1625" },
        { "nothing changed, again", nothing, nothing, 0, "F = Stuetze_3_N * 2 = 1625" },
        { "the imported value changed", nothing, [&] { pImported->impVal.value = 100.0; }, 1,
          "F = Stuetze_3_N * 2 = 200" },
        { "nothing changed after it", nothing, nothing, 0, "F = Stuetze_3_N * 2 = 200" },
        { "the position's variables defined again", nothing, [&] { m_position.UpdateVariables(); }, 0,
          "F = Stuetze_3_N * 2 = 200" },
        { "text typed", typeIntoThePage, nothing, 1, "Neu Kraft: F = Stuetze_3_N * 2 = 200" },
        { "the warning marks switched off", nothing, [] { g_RegSettings.SetInt("Vexa", "bGenErrors", 0); }, 1,
          "= 200" },
        { "the warning marks as before", nothing, [] { g_RegSettings.SetInt("Vexa", "bGenErrors", 1); }, 1,
          "= 200" },
        { "a text marked as a formula", markAsFormula, nothing, 1, "Fl\xe4" "che: H = 2*4 = 8" },
        { "nothing changed at the end", nothing, nothing, 0, "Neu Kraft: F = Stuetze_3_N * 2 = 200" },
        // A script function may answer otherwise each time.
        { "a script call added", addScriptCall, nothing, 1, "g = @Zwei(1)" },
        { "nothing changed, with a script call", nothing, nothing, 1, "g = @Zwei(1)" },
    };
    // Each case follows the same order: reset the counter, act on the page, save, change things
    // while the page is away, load and pump. Only the load may calculate, so the counter measures
    // the switch. The value 100 gives 100 * 2 = 200. Defining the same variables again gives no
    // calculation. A script call forces one on every switch.
    for (const auto& c : cases) {
        g_nCalculations = 0;
        c.onThePage();
        m_page.ExchangeData(TRUE);
        c.meanwhile();
        m_page.ExchangeData(FALSE);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(c.nCalculations, g_nCalculations) << c.pszWhat;
        EXPECT_NE(std::string::npos, EditorText().find(c.pszShown)) << c.pszWhat << ": " << EditorText();
    }
    EXPECT_TRUE(CWindowPicture::SavePng(m_page.m_hWnd, "vardef-page-editor-after-switches.png"));
    // Removes the counting hook so later tests are not counted.
    MAKREL_SetTestHook(nullptr, nullptr);
}

TEST_F(CVarDefPageTest, ATabSwitchCalculatesADocumentDrawingRandomNumbersEveryTime)
{
    CScopedSetting editorOn("", "bVexa", 1, 0);
    SetDocument("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 "
                "Wurf: \\cf2 w = rand(30000) = 0\\cf0\\par}");
    MAKREL_SetTestHook(&CountCalculation, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The value a fresh calculation draws.
        srand(100 + i);
        const std::string strDrawn = "w = rand(30000) = " + std::to_string(rand() % 30000);
        srand(100 + i);
        g_nCalculations = 0;
        if (i > 0)
            m_page.ExchangeData(TRUE);
        m_page.ExchangeData(FALSE);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(1, g_nCalculations);
        EXPECT_NE(std::string::npos, EditorText().find(strDrawn)) << EditorText();
    }
    MAKREL_SetTestHook(nullptr, nullptr);
}

TEST_F(CVarDefPageTest, TheEditorShowsTheTextAsTheReadingEvaluatedItWithoutEvaluatingItAgain)
{
    CScopedSetting editorOn("", "bVexa", 1, 0);
    const std::string strRtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                               "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 "
                               "Kraft: \\cf2 F = Stuetze_3_N * 2 = 0\\cf0  kN, \\cf2 x = 1/0 = 0\\cf0\\par}";
    // A sheet of only an imported value: the reading's evaluation and the page's start from the
    // same variables.
    m_position.m_varDef.RemoveAll();
    // The sheet holds only the imported value, so the evaluation of the reading and the page's own
    // both see Stuetze_3_N = 812.5.
    CVarDef::CVarDefImpVal* pImported = AddRow<CVarDef::CVarDefImpVal>(m_position.m_varDef, CVarDef::TYPE_IMPVAL);
    pImported->impVal.varPath = "Stütze 3\\Auflager\\Normalkraft";
    pImported->impVal.varName = "Stuetze_3_N";
    pImported->impVal.value = 812.5;
    pImported->impVal.unit = "kN";
    // As the position is read: its variables defined, its text evaluated; then the page filled.
    // Between the two, the user may have switched the warning marks off.
    CScopedSetting marks("Vexa", "bGenErrors", 1, 1);
    for (const bool bMarksOff : { false, true }) {
        SCOPED_TRACE(bMarksOff ? "warning marks switched off in between" : "nothing in between");
        g_RegSettings.SetInt("Vexa", "bGenErrors", 1);
        SetDocument(strRtf);
        // UpdateVariables evaluates the text as a reading would, and nRead is the number of
        // evaluations stored so far.
        m_position.UpdateVariables();
        const int nRead = m_position.m_subDoc.m_evaluation.GetCount();
        if (bMarksOff)
            g_RegSettings.SetInt("Vexa", "bGenErrors", 0);
        // The load reuses the stored evaluation when the marks are unchanged, adding none. Once
        // the marks were switched off it evaluates once more, and the warning for 1/0, which
        // contains "Division", disappears. The save at the end of each round closes the page as a
        // tab switch would.
        m_page.ExchangeData(FALSE);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(bMarksOff ? 1 : 0, m_position.m_subDoc.m_evaluation.GetCount() - nRead);
        EXPECT_NE(std::string::npos, EditorText().find("F = Stuetze_3_N * 2 = 1625")) << EditorText();
        EXPECT_EQ(!bMarksOff, EditorText().find("Division") != std::string::npos) << EditorText();
        m_page.ExchangeData(TRUE);
    }
}
