// The value import dialogs on real windows under Xvfb, over a project folder of position files:
// positions are listed with their programs, values chosen in the tree with real input, renamed
// in the grid, and OK brings the variable sheet in line while Cancel changes nothing.
#include "CDlgImportVal.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CCurrentDirGuard.h"
#include "CDlgImpValWarning.h"
#include "CDlgSimpleImportVal.h"
#include "CDlgVarDef.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "GridTestInput.h"
#include "MenuDump.h"
#include "PagesTestSupport.h"

namespace
{
// Converts through the const char* conversion, so expectations compare std::string values.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// A position file of a program with the given exports element.
void WritePosition(const CTestFolder& folder, const char* pszName, const char* pszProg, const char* pszModule,
                   const std::string& strExports)
{
    // The root carries the program, the module and a version, then empty info and input elements,
    // then strExports as given. Passing "" writes a position with no exports element, and any
    // other string, even malformed XML, is written verbatim.
    folder.WriteFile(pszName, std::string("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<root progname=\"") +
                                  pszProg + "\" modulename=\"" + pszModule + "\" version=\"2.50\">\n<info/>\n<input/>\n" +
                                  strExports + "</root>\n");
}

// Stores the fingerprints of the position's input and result as its calculation stores them.
void StoreFingerprintsAsCalculated(const CTestFolder& folder, const char* pszName)
{
    ::StoreFingerprintsAsCalculated(folder.Path(pszName));
}

// A pile position as its calculation leaves it: a result of this version's form, the exports
// given (the calculation's folders and the sheet's values) and the fingerprints of both.
void WriteCalculatedPosition(const CTestFolder& folder, const char* pszName, const char* pszProg,
                             const std::string& strExports)
{
    // Every position built here has module "G1" and a result of form 2 that was not broken off,
    // followed by the exports. The fingerprints are stored after the file is complete. Later edits
    // of the file no longer match them, which the tests below use to reach the recalculation
    // messages.
    WritePosition(folder, pszName, pszProg, "G1",
                  "<result ergebnisform=\"2\" abbruch=\"0\" message=\"Berechnung fehlerfrei beendet.\"/>\n" + strExports);
    StoreFingerprintsAsCalculated(folder, pszName);
}

// The description is set to the path as well.
CImportData::ImpVal Value(const char* pszPath, const char* pszName, double dValue, const char* pszUnit)
{
    CImportData::ImpVal value;
    value.varPath = pszPath;
    value.desc = pszPath;
    value.varName = pszName;
    value.value = dValue;
    value.unit = pszUnit;
    return value;
}

// The sheet as one line per row: "V:name", "H:title", "I:path=name".
std::string SheetRows(const CVarDef& sheet)
{
    // Rows whose type is none of the three still add an empty line.
    std::string out;
    for (int i = 0; i < sheet.GetEntryCount(); ++i) {
        // Entries are held as base pointers; the type field decides which derived type each is
        // cast to.
        const CVarDef::CVarDefEntry* pEntry = sheet.m_entries[i];
        if (pEntry->type == CVarDef::TYPE_HEADER)
            out += "H:" + Str(static_cast<const CVarDef::CVarDefHeader*>(pEntry)->title);
        else if (pEntry->type == CVarDef::TYPE_VARIABLE)
            out += "V:" + Str(static_cast<const CVarDef::CVarDefVariable*>(pEntry)->varName);
        else if (pEntry->type == CVarDef::TYPE_IMPVAL) {
            const CImportData::ImpVal& value = static_cast<const CVarDef::CVarDefImpVal*>(pEntry)->impVal;
            out += "I:" + Str(value.varPath) + "=" + Str(value.varName);
        }
        out += "\n";
    }
    return out;
}

// Clicks the centre of the control's client area with the messages a user's click produces. The
// ASSERT returns only from this helper when the id has no control.
void ClickControl(CWnd* pDlg, UINT nId)
{
    CWnd* pCtrl = pDlg->GetDlgItem(nId);
    ASSERT_NE(nullptr, pCtrl);
    CRect rc;
    pCtrl->GetClientRect(&rc);
    CMessageDriver::Click(pCtrl->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
}

// The list item of a position, clicked as the user does.
void ClickPosition(CImportValDlgBase& dlg, const char* pszName)
{
    // Matches the first column's text exactly, so names are given without the ".kvx" the list
    // leaves out.
    for (int i = 0; i < dlg.m_list.GetItemCount(); ++i) {
        if (Str(dlg.m_list.GetItemText(i, 0)) != pszName)
            continue;
        dlg.m_list.EnsureVisible(i, FALSE);
        // LVM_GETITEMRECT reads the part wanted from the rectangle's left member, so left carries
        // LVIR_LABEL in and the label's rectangle comes back.
        CRect rc(LVIR_LABEL, 0, 0, 0);
        dlg.m_list.SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rc));
        // Four pixels inside the label's left edge, so the click lands on the item's text.
        CMessageDriver::Click(dlg.m_list.m_hWnd, rc.left + 4, rc.CenterPoint().y);
        return;
    }
    // Records the failure but lets the test go on.
    ADD_FAILURE() << pszName << " is not listed";
}

// The tree item of a path of item texts ("Auflager\Ax ..."); 0 when there is none.
HTREEITEM FindItem(CTreeCtrl& tree, const std::string& strPath)
{
    // Walks the path one backslash segment at a time, matching whole item texts, and expands each
    // matched level before going down to its first child. The texts include the formatted value
    // and its padding: "Auflager\\Ax [kN] =  12.50" finds "Auflager", expands it, then its child
    // "Ax [kN] =  12.50".
    HTREEITEM hItem = tree.GetRootItem();
    std::string strRest = strPath;
    while (hItem != nullptr) {
        const std::string strHead = strRest.substr(0, strRest.find('\\'));
        if (Str(tree.GetItemText(hItem)) != strHead) {
            hItem = tree.GetNextSiblingItem(hItem);
            continue;
        }
        if (strRest.find('\\') == std::string::npos)
            return hItem;
        strRest = strRest.substr(strRest.find('\\') + 1);
        tree.Expand(hItem, TVE_EXPAND);
        hItem = tree.GetChildItem(hItem);
    }
    return nullptr;
}

// bDouble picks a double click, which the tests use to mark values; a single click only selects.
void ClickItem(CTreeCtrl& tree, const std::string& strPath, bool bDouble)
{
    HTREEITEM hItem = FindItem(tree, strPath);
    ASSERT_NE(nullptr, hItem) << strPath;
    // Scrolls the item into view and lets the tree repaint, so the point returned lies on the
    // item.
    tree.EnsureVisible(hItem);
    CMessageDriver::PumpUntilIdle();
    const CPoint point = TreeItemPoint(tree, hItem);
    if (bDouble)
        CMessageDriver::DoubleClick(tree.m_hWnd, point.x, point.y);
    else
        CMessageDriver::Click(tree.m_hWnd, point.x, point.y);
}

// Starts at row 1, skipping the header row, and joins the first three cells of each row with " |
// ": path, variable name and value with unit.
std::string GridRows(CImportValGrid& grid)
{
    std::string out;
    for (int r = 1; r < grid.GetRowCount(); ++r)
        out += Str(grid.GetItemText(r, 0)) + " | " + Str(grid.GetItemText(r, 1)) + " | " +
               Str(grid.GetItemText(r, 2)) + "\n";
    return out;
}

// A project of the laterally loaded pile: column 3, calculated, exports its length and two
// support reactions, the wall, not calculated, its sheet's line load; a position without exports,
// one with an empty exports element, one of a program the suite does not know, and a file that is
// no document. The position's sheet holds a variable and the wall's load, taken over earlier.
class CImportDialogTest : public CPagesTest
{
protected:
    // Six files: "Stütze 3" written with fingerprints as if calculated, "Wand" without any, two
    // pile positions with an empty exports element or none, one of program "XYZQ", and one broken
    // document.
    void SetUp() override
    {
        WriteCalculatedPosition(m_project, "Stütze 3.kvx", "PELKQ",
                                "<exports>\n<value desc=\"Länge\" varName=\"L\" val=\"3.5\" unit=\"m\"/>\n"
                                "<folder desc=\"Auflager\">\n<value desc=\"Ax\" varName=\"A-x\" val=\"12.5\" unit=\"kN\"/>\n"
                                "<value desc=\"Az\" varName=\"Az\" val=\"-812.5\" unit=\"kN\"/>\n</folder>\n</exports>\n");
        WritePosition(m_project, "Wand.kvx", "PELK", "G1",
                      "<exports>\n<value desc=\"Last\" varName=\"q\" val=\"5\" unit=\"kN/m\"/>\n</exports>\n");
        WritePosition(m_project, "Leer.kvx", "PELKQ", "G1", "<exports/>\n");
        WritePosition(m_project, "OhneExports.kvx", "PELKQ", "G1", "");
        // The list leaves this file out because of its program.
        WritePosition(m_project, "Fremd.kvx", "XYZQ", "A1", "<exports><value desc=\"F\" val=\"1\"/></exports>");
        // The root element is never closed, yet the list still shows it under the program its root
        // names; its tree stays empty.
        m_project.WriteFile("Kaputt.kvx", "<?xml version=\"1.0\"?>\n<root progname=\"PELKQ\" modulename=\"G1\"><exports>");
        // The dialogs run with the project as the current folder;
        // BothDialogsListThePositionsOfThePositionsFolder shows they read the sheet's project
        // folder when one is set.
        ASSERT_TRUE(SetCurrentDirectoryA(m_project.Path().c_str()));

        // The sheet holds the variable "a" and the value Wand\Last imported as Wand_q; every sheet
        // expectation below starts "V:a\nI:Wand\\Last=Wand_q".
        CVarDef& sheet = m_position.m_varDef;
        CVarDef::CVarDefVariable* pVariable =
            static_cast<CVarDef::CVarDefVariable*>(CVarDef::CreateEntry(CVarDef::TYPE_VARIABLE));
        pVariable->varName = "a";
        sheet.m_entries.Add(pVariable);
        CVarDef::CVarDefImpVal* pImported = static_cast<CVarDef::CVarDefImpVal*>(CVarDef::CreateEntry(CVarDef::TYPE_IMPVAL));
        pImported->impVal = Value("Wand\\Last", "Wand_q", 5.0, "kN/m");
        sheet.m_entries.Add(pImported);
    }

    // Drives the modal dialog from the hook with the user steps given, then returns what DoModal
    // returned.
    INT_PTR RunFullDialog(const std::function<void(CDlgImportVal&)>& user)
    {
        ModalHookScope hook([&](CDialog* pDlg) { user(*static_cast<CDlgImportVal*>(pDlg)); });
        CDlgImportVal dlg;
        // The position whose sheet the dialog reads, and on OK changes.
        dlg.m_pData = &m_position;
        return dlg.DoModal();
    }

    CTestFolder m_project;
    // Declared before SetUp runs, so it exists before SetUp changes the current folder.
    CCurrentDirGuard m_folderGuard;
    CProgDBScope m_progDB;
    CMessageBoxRecorder m_boxes;
    CTestPosition m_position;
};
}  // namespace

TEST_F(CImportDialogTest, ChosenValuesAreTakenIntoTheSheetOnOK)
{
    const INT_PTR nResult = RunFullDialog([&](CDlgImportVal& dlg) {
        // Sorted by name, each with its program and module; the broken file is listed as well.
        EXPECT_EQ("Kaputt|TR-PELKQ/G1\nLeer|TR-PELKQ/G1\nOhneExports|TR-PELKQ/G1\nStütze 3|TR-PELKQ/G1\n"
                  "Wand|TR-PELK/G1\n",
                  DumpListItems(dlg.m_list))
            << "sorted; the unknown program's file is left out";
        EXPECT_EQ(1u, dlg.m_list.GetSelectedCount());
        // The position of the last imported value, Wand, is chosen; its value is marked '*'
        // because the sheet imports it.
        EXPECT_EQ("*Last [kN/m] =   5.00\n", DumpTreeItems(dlg.m_tree)) << "the position of the value chosen last";
        EXPECT_EQ("Wand\\Last | Wand_q | 5.00 kN/m\n", GridRows(dlg.m_grid));

        ClickPosition(dlg, "Stütze 3");
        // Values show "desc [unit] =" and the value right-aligned with two decimals; the folder is
        // a level of its own.
        EXPECT_EQ("Länge [m] =   3.50\nAuflager\n  Ax [kN] =  12.50\n  Az [kN] = -812.50\n", DumpTreeItems(dlg.m_tree));
        // A double click on a folder marks every value below it.
        ClickItem(dlg.m_tree, "Auflager", true);
        // A double click on a folder marks every value below it.
        EXPECT_EQ("Länge [m] =   3.50\nAuflager\n  *Ax [kN] =  12.50\n  *Az [kN] = -812.50\n", DumpTreeItems(dlg.m_tree));
        ClickItem(dlg.m_tree, "Auflager", true);
        // The variable names are built from the position name and each value's varName, with
        // characters outside letters and digits turned into '_': "Stütze 3" and "A-x" give
        // "St_tze_3_A_x".
        EXPECT_EQ("Wand\\Last | Wand_q | 5.00 kN/m\nStütze 3\\Auflager\\Ax | St_tze_3_A_x | 12.50 kN\n"
                  "Stütze 3\\Auflager\\Az | St_tze_3_Az | -812.50 kN\n",
                  GridRows(dlg.m_grid))
            << "a second double click leaves them marked";
        // Row 3 is the Az value. Typing replaces its name and Enter commits it; Escape closes an
        // editor that is still open.
        dlg.m_grid.GoToCell(3, CImportValGrid::ColName);
        Type("N_Stuetze");
        Press(VK_RETURN);
        if (Editor(dlg.m_grid) != nullptr)
            Press(VK_ESCAPE);
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_importval.png"));
        ClickControl(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // Ax keeps its built name and Az carries the typed one.
    EXPECT_EQ("V:a\nI:Wand\\Last=Wand_q\nI:Stütze 3\\Auflager\\Ax=St_tze_3_A_x\nI:Stütze 3\\Auflager\\Az=N_Stuetze\n",
              SheetRows(m_position.m_varDef));
    // OK calls UpdateVariables on the position once.
    EXPECT_EQ("UpdateVariables", m_position.TakeEvents());
    double dValue = 0.0;
    // The parser evaluates the new name, so formulas can use it.
    EXPECT_TRUE(m_position.m_parser.Evaluate("N_Stuetze", &dValue)) << "the formulas know the new names";
    EXPECT_DOUBLE_EQ(-812.5, dValue);
    // The message box recorder saw no box.
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// Both dialogs offer the positions of the folder the position's imported values are read from
// (the sheet's project folder, the one given), not those of the current folder: the host may
// have been started anywhere. The current folder stays as it was.
TEST_F(CImportDialogTest, BothDialogsListThePositionsOfThePositionsFolder)
{
    // A folder with a known program's position, made current so a dialog reading the current
    // folder would list it.
    CTestFolder elsewhere;
    WritePosition(elsewhere, "Fremd.kvx", "PELKQ", "G1", "<exports><value desc=\"F\" val=\"1\"/></exports>\n");
    ASSERT_TRUE(SetCurrentDirectoryA(elsewhere.Path().c_str()));
    // The sheet's project folder points back at the project.
    m_position.m_varDef.m_strProjectFolder = m_project.Path().c_str();
    const std::string strListed = "Kaputt|TR-PELKQ/G1\nLeer|TR-PELKQ/G1\nOhneExports|TR-PELKQ/G1\nStütze 3|TR-PELKQ/G1\n"
                                  "Wand|TR-PELK/G1\n";
    RunFullDialog([&](CDlgImportVal& dlg) {
        // Both dialogs list the project's positions, not the current folder's "Fremd".
        EXPECT_EQ(strListed, DumpListItems(dlg.m_list));
        ClickPosition(dlg, "Stütze 3");
        ClickItem(dlg.m_tree, "Länge [m] =   3.50", true);
        ClickControl(&dlg, IDOK);
    });
    // The value is added under the position's path, with its built name.
    EXPECT_EQ("V:a\nI:Wand\\Last=Wand_q\nI:Stütze 3\\Länge=St_tze_3_L\n", SheetRows(m_position.m_varDef));
    CDlgSimpleImportVal simple;
    // The simple dialog takes its folder directly.
    simple.m_strFolder = m_project.Path().c_str();
    {
        ModalHookScope hook([&](CDialog*) {
            EXPECT_EQ(strListed, DumpListItems(simple.m_list));
            ClickPosition(simple, "Stütze 3");
            ClickItem(simple.m_tree, "Auflager\\Az [kN] = -812.50", false);
            ClickControl(&simple, IDOK);
            // Where no value could be chosen, the dialog ends all the same.
            if (simple.m_chosenValue.varPath.IsEmpty())
                ClickControl(&simple, IDCANCEL);
        });
        // The simple dialog ends with IDOK through its own OK.
        EXPECT_EQ(IDOK, simple.DoModal());
    }
    EXPECT_EQ("Stütze 3\\Auflager\\Az", Str(simple.m_chosenValue.varPath));
    EXPECT_DOUBLE_EQ(-812.5, simple.m_chosenValue.value);
    char szNow[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, szNow);
    // Neither dialog changed the current folder.
    EXPECT_EQ(elsewhere.Path(), std::string(szNow));
    EXPECT_TRUE(m_boxes.Boxes().empty());
    // The other folder goes with the test: it is current no longer.
    SetCurrentDirectoryA(m_project.Path().c_str());
}

TEST_F(CImportDialogTest, ValuesComeAndGoByButtonsAndContextMenu)
{
    RunFullDialog([&](CDlgImportVal& dlg) {
        ClickPosition(dlg, "Stütze 3");
        // A single click only selects the value; the Add button takes it into the grid.
        ClickItem(dlg.m_tree, "Länge [m] =   3.50", false);
        ClickControl(&dlg, IDC_IMPORTVAL_ADD);
        EXPECT_EQ("Wand\\Last | Wand_q | 5.00 kN/m\nStütze 3\\Länge | St_tze_3_L | 3.50 m\n", GridRows(dlg.m_grid));
        // Remove takes the value just added out again, and its mark in the tree goes.
        ClickControl(&dlg, IDC_IMPORTVAL_REMOVE);
        EXPECT_EQ("Wand\\Last | Wand_q | 5.00 kN/m\n", GridRows(dlg.m_grid));
        EXPECT_EQ("Länge [m] =   3.50\nAuflager\n  Ax [kN] =  12.50\n  Az [kN] = -812.50\n", DumpTreeItems(dlg.m_tree));

        // The grid's own menu takes a value out, and the tree lets go of its mark.
        ClickItem(dlg.m_tree, "Auflager", false);
        // With the folder selected, Add takes both values below it; Ax is grid row 2.
        ClickControl(&dlg, IDC_IMPORTVAL_ADD);
        std::string strMenu;
        // The hook records the menu's items and returns 1, the id of its only item, as if the user
        // had chosen it.
        AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU hMenu, UINT, int, int, HWND) {
            strMenu = DumpMenu(hMenu);
            return 1u;
        });
        // The right click is on row 2, so Ax is the value deleted.
        const CPoint point = CellCentre(dlg.m_grid, 2, CImportValGrid::ColPath);
        CMessageDriver::RightClick(dlg.m_grid.m_hWnd, point.x, point.y);
        AfxSetMenuHook(previous);
        EXPECT_EQ("Wert löschen=1", strMenu);
        EXPECT_EQ("Wand\\Last | Wand_q | 5.00 kN/m\nStütze 3\\Auflager\\Az | St_tze_3_Az | -812.50 kN\n",
                  GridRows(dlg.m_grid));
        // Only the values still in the grid stay marked.
        EXPECT_EQ("Länge [m] =   3.50\nAuflager\n  Ax [kN] =  12.50\n  *Az [kN] = -812.50\n", DumpTreeItems(dlg.m_tree));
        // Two chosen values remain: Wand's and Az.
        EXPECT_EQ(2, dlg.m_chosen.GetSize());
        ClickControl(&dlg, IDCANCEL);
    });
    // Cancel leaves the sheet as it was, and no UpdateVariables call is recorded.
    EXPECT_EQ("V:a\nI:Wand\\Last=Wand_q\n", SheetRows(m_position.m_varDef)) << "Cancel changes nothing";
    EXPECT_EQ("", m_position.TakeEvents());
}

TEST_F(CImportDialogTest, RemovingEveryValueEmptiesTheSheetOfImportsOnlyOnOK)
{
    // Cancel runs first and leaves the sheet unchanged, so the OK run starts from the same sheet.
    for (const UINT nButton : { IDCANCEL, IDOK }) {
        SCOPED_TRACE(nButton);
        RunFullDialog([&](CDlgImportVal& dlg) {
            ClickControl(&dlg, IDC_IMPORTVAL_REMOVEALL);
            EXPECT_EQ("", GridRows(dlg.m_grid));
            // Removing all values also takes the '*' off Wand's value.
            EXPECT_EQ("Last [kN/m] =   5.00\n", DumpTreeItems(dlg.m_tree)) << "the mark goes";
            ClickControl(&dlg, nButton);
        });
        // After OK only the variable is left; after Cancel the import stays.
        EXPECT_EQ(nButton == IDOK ? "V:a\n" : "V:a\nI:Wand\\Last=Wand_q\n", SheetRows(m_position.m_varDef));
    }
}

TEST_F(CImportDialogTest, PositionsWithoutValuesOrDocumentShowWhy)
{
    RunFullDialog([&](CDlgImportVal& dlg) {
        struct Case { const char* position; const char* tree; };
        // The positions with an empty exports element or none name their file. The broken document
        // shows an empty tree and no message box.
        const Case kCases[] = {
            { "Leer", "Die Datei 'Leer.kvx' exportiert keine Ergebnisse!\n" },
            { "OhneExports", "Die Datei 'OhneExports.kvx' exportiert keine Ergebnisse!\n" },
            { "Kaputt", "" },
        };
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.position);
            ClickPosition(dlg, c.position);
            EXPECT_EQ(c.tree, DumpTreeItems(dlg.m_tree));
        }
        // A position that went away since the list was made shows nothing either.
        ClickPosition(dlg, "Stütze 3");
        // The file goes after the list was made, so "Wand" is still listed.
        DeleteFileA(m_project.Path("Wand.kvx").c_str());
        ClickPosition(dlg, "Wand");
        EXPECT_EQ("", DumpTreeItems(dlg.m_tree));
        // Add with nothing to add leaves the grid as it was.
        ClickControl(&dlg, IDC_IMPORTVAL_ADD);
        EXPECT_EQ("Wand\\Last | Wand_q | 5.00 kN/m\n", GridRows(dlg.m_grid));
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CImportDialogTest, APilePositionWhoseResultAnEarlierVersionWroteOffersNoValue)
{
    // Its exports are that version's: none is offered until it is calculated again, neither of
    // a result of form 1, which carries no fingerprint of the input it was calculated from. The
    // same values beside a result of this version's form are offered.
    const std::string strExports = "<exports>\n<folder desc=\"Pfahl\">\n"
                                   "<value desc=\"eta\" varName=\"eta_EB\" val=\"0.91\" unit=\"-\"/>\n</folder>\n</exports>\n";
    // No ergebnisform attribute and no fingerprints stored.
    WritePosition(m_project, "Früher.kvx", "PELKQ", "G1",
                  "<result abbruch=\"0\" message=\"Berechnung fehlerfrei beendet.\"/>\n" + strExports);
    // Form 1 and no fingerprints stored.
    WritePosition(m_project, "Vorher.kvx", "PELKQ", "G1",
                  "<result ergebnisform=\"1\" abbruch=\"0\" message=\"Berechnung fehlerfrei beendet.\"/>\n" + strExports);
    // Form 2; fingerprints are stored for this one only.
    WritePosition(m_project, "Neu.kvx", "PELKQ", "G1",
                  "<result ergebnisform=\"2\" abbruch=\"0\" message=\"Berechnung fehlerfrei beendet.\"/>\n" + strExports);
    StoreFingerprintsAsCalculated(m_project, "Neu.kvx");
    RunFullDialog([&](CDlgImportVal& dlg) {
        ClickPosition(dlg, "Neu");
        // Only the position with form 2 and fingerprints offers its values.
        EXPECT_EQ("Pfahl\n  eta [-] =   0.91\n", DumpTreeItems(dlg.m_tree));
        ClickPosition(dlg, "Vorher");
        EXPECT_EQ("Die Datei 'Vorher.kvx' ist neu zu berechnen!\n(Ergebnis einer früheren Programmversion)\n",
                  DumpTreeItems(dlg.m_tree));
        ClickPosition(dlg, "Früher");
        EXPECT_EQ("Die Datei 'Früher.kvx' ist neu zu berechnen!\n(Ergebnis einer früheren Programmversion)\n",
                  DumpTreeItems(dlg.m_tree));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_importval_earlier.png"));
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CImportDialogTest, APositionWhoseResultChangedSinceItsCalculationOffersNoValue)
{
    // Its result or exports are not the ones its calculation stored the fingerprint of: none is
    // offered until it is calculated again, and the dialog says why. So for a pile position whose
    // result was removed, the calculation's exports left: not even its sheet's value is offered.
    WritePosition(m_project, "Geändert.kvx", "PELKQ", "G1",
                  "<result ergebnisform=\"2\" abbruch=\"0\" message=\"Berechnung fehlerfrei beendet.\"/>\n"
                  "<exports>\n<folder desc=\"Pfahl\">\n"
                  "<value desc=\"eta\" varName=\"eta_EB\" val=\"0.91\" unit=\"-\"/>\n</folder>\n</exports>\n");
    // Opens the written file with the document API so the fingerprints can be written into its
    // info element by hand.
    const int hDoc = NORVIK_OpenDoc(m_project.Path("Geändert.kvx").c_str());
    // The fingerprints of a calculation of some input, which the stored result does not match.
    const BYTE other[16] = { 1 };
    const BYTE calculated[16] = { 2 };
    const int hInfo = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "info");
    NORVIK_SetBinData(hInfo, "result_fingerprint", 16, other, 1);
    NORVIK_SetBinData(hInfo, "input_fingerprint", 16, calculated, 1);
    // The test goes on only if saving returned 1.
    ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);
    // Exports but no result element, and no fingerprints: the message is that the result changed
    // after the calculation.
    WritePosition(m_project, "Ohne Ergebnis.kvx", "PELK", "G1",
                  "<exports>\n<value desc=\"Bleibt\" varName=\"D\" val=\"15\" unit=\"kN\"/>\n<folder desc=\"Pfahl\">\n"
                  "<value desc=\"Ausnutzung Druck\" varName=\"eta_D\" val=\"0.894\" unit=\"-\"/>\n</folder>\n</exports>\n");
    RunFullDialog([&](CDlgImportVal& dlg) {
        ClickPosition(dlg, "Ohne Ergebnis");
        EXPECT_EQ("Die Datei 'Ohne Ergebnis.kvx' ist neu zu berechnen!\n(Ergebnis nach der Berechnung geändert)\n",
                  DumpTreeItems(dlg.m_tree));
        ClickPosition(dlg, "Geändert");
        EXPECT_EQ("Die Datei 'Geändert.kvx' ist neu zu berechnen!\n(Ergebnis nach der Berechnung geändert)\n",
                  DumpTreeItems(dlg.m_tree));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_importval_changed.png"));
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CImportDialogTest, APositionWhoseInputWasEditedSinceItsCalculationOffersNoValue)
{
    // Its result is that of other input: its input was edited since its calculation, its stored
    // fingerprints as they were. None of its values is offered, not even its sheet's, until it is
    // calculated again, and the dialog says why.
    WritePosition(m_project, "Bearbeitet.kvx", "PELKQ", "G1",
                  "<result ergebnisform=\"2\" abbruch=\"0\" message=\"Berechnung fehlerfrei beendet.\"/>\n"
                  "<exports>\n<value desc=\"Bleibt\" varName=\"D\" val=\"15\" unit=\"kN\"/>\n<folder desc=\"Pfahl\">\n"
                  "<value desc=\"eta\" varName=\"eta_EB\" val=\"0.91\" unit=\"-\"/>\n</folder>\n</exports>\n");
    // The fingerprints match the file as written; the input edited below then no longer matches.
    StoreFingerprintsAsCalculated(m_project, "Bearbeitet.kvx");
    const int hDoc = NORVIK_OpenDoc(m_project.Path("Bearbeitet.kvx").c_str());
    // Adds a "geom" child with "laenge" to the input, changing the input only.
    NORVIK_SetDouble(NORVIK_AddChildElement(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "geom"),
                     "laenge", 11.0);
    ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);
    RunFullDialog([&](CDlgImportVal& dlg) {
        ClickPosition(dlg, "Bearbeitet");
        EXPECT_EQ("Die Datei 'Bearbeitet.kvx' ist neu zu berechnen!\n(Eingabe nach der Berechnung geändert)\n",
                  DumpTreeItems(dlg.m_tree));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_importval_other_input.png"));
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CImportDialogTest, APositionCalculatedUnderAnotherAngleUnitOffersNoValueAndNamesTheUnits)
{
    // Its input is as calculated; its result holds for the unit it records ("winkeleinheit" 1,
    // degrees), not for the one set (none here: radians). The dialog names both units, not an
    // edited input.
    WritePosition(m_project, "Winkel.kvx", "PELKQ", "G1",
                  "<result ergebnisform=\"2\" abbruch=\"0\" winkeleinheit=\"1\" message=\"Berechnung fehlerfrei beendet.\"/>\n"
                  "<exports>\n<folder desc=\"Pfahl\">\n<value desc=\"eta\" varName=\"eta_EB\" val=\"0.91\" unit=\"-\"/>\n"
                  "</folder>\n</exports>\n");
    // The fingerprints match, so only the recorded angle unit keeps its values from being offered.
    StoreFingerprintsAsCalculated(m_project, "Winkel.kvx");
    RunFullDialog([&](CDlgImportVal& dlg) {
        ClickPosition(dlg, "Winkel");
        EXPECT_EQ("Die Datei 'Winkel.kvx' ist neu zu berechnen!\n(berechnet in Grad, eingestellt ist Bogenmaß)\n",
                  DumpTreeItems(dlg.m_tree));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_importval_angle_unit.png"));
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CImportDialogTest, APositionWhoseInputItsCheckRefusedOffersNoValueAndSaysWhy)
{
    // A refused result exports nothing: the dialog names the refusal in the check's words, not
    // an earlier version.
    WritePosition(m_project, "Abgelehnt.kvx", "PELKQ", "G1",
                  "<result ergebnisform=\"2\" abgelehnt=\"1\" abbruch=\"1\" "
                  "message=\"BOME Keine Bodenschicht eingegeben\"/>\n");
    // A refused result with no exports and no fingerprints: the message heads the check's own
    // text.
    RunFullDialog([&](CDlgImportVal& dlg) {
        ClickPosition(dlg, "Abgelehnt");
        EXPECT_EQ("Die Datei 'Abgelehnt.kvx' ist nicht berechnet!\n(Eingabe von der Prüfung abgelehnt:)\n"
                  "BOME Keine Bodenschicht eingegeben\n",
                  DumpTreeItems(dlg.m_tree));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_importval_refused.png"));
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CImportDialogTest, APositionWhoseCalculationBrokeOffOrOfALaterFormOffersNoValueAndSaysWhy)
{
    // A calculation broken off exports nothing: the dialog says so with the calculation's words.
    // A result of a later form is another version's, not an earlier one's.
    WritePosition(m_project, "Abgebrochen.kvx", "PELKQ", "G1",
                  "<result ergebnisform=\"2\" abbruch=\"1\" "
                  "message=\"Die Regel nennt Lastfall 99, den die Position nicht hat.\"/>\n");
    // Fingerprints stored, so the break-off is the only reason given.
    StoreFingerprintsAsCalculated(m_project, "Abgebrochen.kvx");
    // Form 99, later than this version's 2: named another version's result.
    WritePosition(m_project, "Später.kvx", "PELK", "G1",
                  "<result ergebnisform=\"99\" abbruch=\"0\" message=\"Berechnung fehlerfrei beendet.\"/>\n"
                  "<exports>\n<folder desc=\"Pfahl\">\n"
                  "<value desc=\"eta\" varName=\"eta_EB\" val=\"0.91\" unit=\"-\"/>\n</folder>\n</exports>\n");
    RunFullDialog([&](CDlgImportVal& dlg) {
        ClickPosition(dlg, "Abgebrochen");
        EXPECT_EQ("Die Datei 'Abgebrochen.kvx' ist nicht berechnet!\n(Berechnung abgebrochen:)\n"
                  "Die Regel nennt Lastfall 99, den die Position nicht hat.\n",
                  DumpTreeItems(dlg.m_tree));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_importval_brokenoff.png"));
        ClickPosition(dlg, "Später");
        EXPECT_EQ("Die Datei 'Später.kvx' ist neu zu berechnen!\n(Ergebnis einer anderen Programmversion)\n",
                  DumpTreeItems(dlg.m_tree));
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CImportDialogTest, DuplicateVariableNamesKeepTheDialogOpen)
{
    const INT_PTR nResult = RunFullDialog([&](CDlgImportVal& dlg) {
        ClickPosition(dlg, "Stütze 3");
        // The value becomes grid row 2, and its name is then changed to "a", the name of the
        // sheet's variable.
        ClickItem(dlg.m_tree, "Länge [m] =   3.50", true);
        dlg.m_grid.GoToCell(2, CImportValGrid::ColName);
        Type("a");
        Press(VK_RETURN);
        if (Editor(dlg.m_grid) != nullptr)
            Press(VK_ESCAPE);
        // OK with a duplicate name shows one box and leaves the dialog open.
        ClickControl(&dlg, IDOK);
        ASSERT_EQ(1u, m_boxes.Boxes().size());
        EXPECT_EQ("Der Variablenname 'a' ist mehrfach vergeben. Bitte geben Sie den übernommenen Werten eindeutige "
                  "Namen.",
                  m_boxes.Boxes()[0].text);
        EXPECT_TRUE(::IsWindowVisible(dlg.m_hWnd));
        EXPECT_EQ("V:a\nI:Wand\\Last=Wand_q\n", SheetRows(m_position.m_varDef)) << "nothing taken yet";
        ClickControl(&dlg, IDCANCEL);
    });
    // The dialog ends through Cancel, and the sheet is unchanged.
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ("V:a\nI:Wand\\Last=Wand_q\n", SheetRows(m_position.m_varDef));
}

TEST_F(CImportDialogTest, TheSheetGridImportsAValueFromAFixturePosition)
{
    // FALSE lets the copy overwrite an existing file.
    CopyFileA((PagesFixtureFolder() + "\\Quelle.kvx").c_str(), m_project.Path("Quelle.kvx").c_str(), FALSE);
    CDlgVarDef page;
    page.SetData(&m_position);
    CPageHost host(page, IDD_DLGVARDEF);
    // Fills the page's grid from the sheet before the click.
    page.ExchangeData(FALSE);
    // The hook is set before the click, so it drives the import dialog the click opens.
    ModalHookScope hook([&](CDialog* pDlg) {
        CDlgImportVal& dlg = *static_cast<CDlgImportVal*>(pDlg);
        ClickPosition(dlg, "Quelle");
        ClickItem(dlg.m_tree, "Länge [m] =  12.50", true);
        ClickControl(&dlg, IDOK);
    });
    // The last column of grid row 2 opens the import dialog.
    const CPoint point = CellCentre(page.m_grid, 2, CVarDefGrid::ColLast);
    CMessageDriver::Click(page.m_grid.m_hWnd, point.x, point.y);
    EXPECT_EQ("V:a\nI:Wand\\Last=Wand_q\nI:Quelle\\Länge=Quelle_L\n", SheetRows(m_position.m_varDef));
    // The grid has rows 0 to 4 after the import; the new one is row 3.
    ASSERT_EQ(5, page.m_grid.GetRowCount()) << "the grid shows the new row";
    EXPECT_EQ("Quelle - Länge", Str(page.m_grid.GetItemText(3, CVarDefGrid::ColText)));
    EXPECT_EQ("Quelle_L", Str(page.m_grid.GetItemText(3, CVarDefGrid::ColName)));
    EXPECT_EQ("12.50", Str(page.m_grid.GetItemText(3, CVarDefGrid::ColValue)));
}

// A value whose text in the source is no number is listed as such and never taken: the dialog
// names the source's file, element, attribute and text, and takes the others.
TEST_F(CImportDialogTest, AValueThatIsNoNumberInItsSourceIsNotTaken)
{
    // "12,5" uses a decimal comma, which the dialog does not read as a number.
    WriteCalculatedPosition(m_project, "Balken.kvx", "PELKQ",
                            "<exports>\n<folder desc=\"Auflager\">\n<value desc=\"Ax\" varName=\"Ax\" val=\"12,5\" unit=\"kN\"/>\n"
                            "<value desc=\"Az\" varName=\"Az\" val=\"7\" unit=\"kN\"/>\n</folder>\n</exports>\n");
    const std::string strWhy = "Datei 'Balken.kvx': im Element \"root/exports/folder/value\" ist das Attribut \"val\" "
                               "mit dem Text \"12,5\" keine Zahl (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"12.5\"). Dieser Wert kann nicht "
                               "übernommen werden.";
    const INT_PTR nResult = RunFullDialog([&](CDlgImportVal& dlg) {
        ClickPosition(dlg, "Balken");
        // The value that is no number shows as "keine Zahl".
        EXPECT_EQ("Auflager\n  Ax [kN] = keine Zahl\n  Az [kN] =   7.00\n", DumpTreeItems(dlg.m_tree));
        // A double click on the folder marks only Az, the value that is a number.
        ClickItem(dlg.m_tree, "Auflager", true);
        EXPECT_EQ("Auflager\n  Ax [kN] = keine Zahl\n  *Az [kN] =   7.00\n", DumpTreeItems(dlg.m_tree));
        EXPECT_EQ("Wand\\Last | Wand_q | 5.00 kN/m\nBalken\\Auflager\\Az | Balken_Az | 7.00 kN\n", GridRows(dlg.m_grid));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_importval_nonumber.png"));
        // OK shows the reason for Ax once, still closes with IDOK, and takes Az.
        ClickControl(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ(strWhy, m_boxes.Boxes()[0].text);
    EXPECT_EQ("V:a\nI:Wand\\Last=Wand_q\nI:Balken\\Auflager\\Az=Balken_Az\n", SheetRows(m_position.m_varDef));

    // The simple dialog stays open on it.
    CDlgSimpleImportVal simple;
    {
        ModalHookScope hook([&](CDialog*) {
            ClickPosition(simple, "Balken");
            ClickItem(simple.m_tree, "Auflager\\Ax [kN] = keine Zahl", false);
            // OK on the value that is no number shows the reason and leaves the simple dialog
            // open.
            ClickControl(&simple, IDOK);
            EXPECT_TRUE(::IsWindowVisible(simple.m_hWnd));
            ClickItem(simple.m_tree, "Auflager\\Az [kN] =   7.00", false);
            // OK on Az closes it.
            ClickControl(&simple, IDOK);
        });
        EXPECT_EQ(IDOK, simple.DoModal());
    }
    ASSERT_EQ(2u, m_boxes.Boxes().size());
    EXPECT_EQ(strWhy, m_boxes.Boxes()[1].text);
    EXPECT_EQ("Balken\\Auflager\\Az", Str(simple.m_chosenValue.varPath));
    EXPECT_DOUBLE_EQ(7.0, simple.m_chosenValue.value);

    // The warning about values that could not be refreshed says what the source's text is: the
    // field below the tree shows the whole line of the value, with the note on the decimal
    // comma, wrapped.
    CVarDef& sheet = m_position.m_varDef;
    // An imported Ax with an old value of 12.00; refreshing it from "12,5" fails, which raises the
    // warning.
    CVarDef::CVarDefImpVal* pValue = static_cast<CVarDef::CVarDefImpVal*>(CVarDef::CreateEntry(CVarDef::TYPE_IMPVAL));
    pValue->impVal = Value("Balken\\Auflager\\Ax", "Balken_Ax", 12.0, "kN");
    sheet.m_entries.Add(pValue);
    // The sheet reads the refreshed values from the project folder.
    sheet.m_strProjectFolder = m_project.Path().c_str();
    const std::string strLine = "Balken\\Auflager\\Ax [kN] = 12.00: Datei 'Balken.kvx': im Element "
                                "\"root/exports/folder/value\" ist das Attribut \"val\" mit dem Text \"12,5\" keine Zahl "
                                "(Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"12.5\") (alter Wert Balken_Ax=12.00 kN).";
    // Refresh problems go to the warning dialog, which the hook below drives; the handler is reset
    // after the refresh.
    CVarDef::SetImportWarningHandler(&CDlgImpValWarning::AskUser);
    bool bShown = false;
    {
        ModalHookScope hook([&](CDialog* pDlg) {
            CDlgImpValWarning& dlg = *static_cast<CDlgImpValWarning*>(pDlg);
            bShown = true;
            // The warning groups its lines by path: position, then folder, then the value's text
            // after the path.
            EXPECT_EQ("Balken\n  Auflager\n    Ax [kN] = 12.00: Datei 'Balken.kvx': im Element \"root/exports/folder/value\" "
                      "ist das Attribut \"val\" mit dem Text \"12,5\" keine Zahl (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"12.5\") (alter "
                      "Wert Balken_Ax=12.00 kN).\n",
                      DumpTreeItems(dlg.m_tree));
            // Large enough for the whole line with its note on the decimal comma.
            char szField[2048] = "";
            ::GetDlgItemTextA(pDlg->m_hWnd, IDC_IMPVALWARNING_REASON, szField, sizeof szField);
            EXPECT_EQ(strLine, szField) << "the value below the selected folder, whole";
            // The field is as wide as the tree and wraps the line into rows it shows whole.
            HWND hField = ::GetDlgItem(pDlg->m_hWnd, IDC_IMPVALWARNING_REASON);
            // More than one row means the text wraps in the field.
            const int nRows = static_cast<int>(::SendMessageA(hField, EM_GETLINECOUNT, 0, 0));
            EXPECT_GT(nRows, 1) << "wrapped";
            RECT field = {};
            ::SendMessageA(hField, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&field));
            // EM_POSFROMCHAR gives the last character's position; its high word is the y
            // coordinate, read as a signed short and required to lie above the bottom of the
            // formatting rectangle.
            const LRESULT nLast = ::SendMessageA(hField, EM_POSFROMCHAR, strLine.size() - 1, 0);
            EXPECT_LT(static_cast<short>(HIWORD(nLast)), field.bottom) << "the last row in sight";
            EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pages_impvalwarning_nonumber.png", true));
            // The value itself selected: its line alone.
            ClickItem(dlg.m_tree, "Balken\\Auflager\\" + std::string(strLine.substr(strLine.find("Ax ["))), false);
            ::GetDlgItemTextA(pDlg->m_hWnd, IDC_IMPVALWARNING_REASON, szField, sizeof szField);
            EXPECT_EQ(strLine, szField);
            ClickControl(pDlg, IDCANCEL);
        });
        // The refresh is what opens the warning dialog here.
        sheet.RefreshImportedValues();
    }
    CVarDef::SetImportWarningHandler(NULL);
    // The hook ran, so the warning was shown.
    EXPECT_TRUE(bShown);
}

// ---------------------------------------------------------------------------------------
// The simple dialog

TEST_F(CImportDialogTest, TheSimpleDialogPicksOneValueAndRemembersIt)
{
    std::vector<std::string> trees;
    // Runs one simple dialog with the given steps from the modal hook and returns what DoModal
    // returned.
    auto run = [&](const std::function<void(CDlgSimpleImportVal&)>& user, CDlgSimpleImportVal& dlg) {
        ModalHookScope hook([&](CDialog*) { user(dlg); });
        return dlg.DoModal();
    };
    CDlgSimpleImportVal first;
    EXPECT_EQ(IDOK, run(
                        [&](CDlgSimpleImportVal& dlg) {
                            // Opened the first time, nothing is selected and the tree is empty.
                            EXPECT_EQ(0u, dlg.m_list.GetSelectedCount());
                            EXPECT_EQ("", DumpTreeItems(dlg.m_tree));
                            ClickPosition(dlg, "Stütze 3");
                            // OK on a folder does nothing.
                            ClickItem(dlg.m_tree, "Auflager", false);
                            // OK with a folder selected leaves the dialog open.
                            ClickControl(&dlg, IDOK);
                            EXPECT_TRUE(::IsWindowVisible(dlg.m_hWnd));
                            ClickItem(dlg.m_tree, "Auflager\\Ax [kN] =  12.50", false);
                            EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_simpleimportval.png"));
                            ClickControl(&dlg, IDOK);
                        },
                        first));
    EXPECT_EQ("St_tze_3_A_x", Str(first.m_chosenValue.varName));
    EXPECT_EQ("Stütze 3\\Auflager\\Ax", Str(first.m_chosenValue.varPath));
    // The chosen path is also kept on its own, apart from the chosen value.
    EXPECT_EQ("Stütze 3\\Auflager\\Ax", Str(first.m_strChosenPath));
    EXPECT_DOUBLE_EQ(12.5, first.m_chosenValue.value);
    // Adds the chosen value to the sheet as a new import, after the variable and Wand.
    first.ApplyToData(&m_position);
    EXPECT_EQ("V:a\nI:Wand\\Last=Wand_q\nI:Stütze 3\\Auflager\\Ax=St_tze_3_A_x\n", SheetRows(m_position.m_varDef));
    double dValue = 0.0;
    // The new name evaluates to 12.5, so "St_tze_3_A_x*2" gives 25.
    EXPECT_TRUE(m_position.m_parser.Evaluate("St_tze_3_A_x*2", &dValue));
    EXPECT_DOUBLE_EQ(25.0, dValue);

    // Opened again: the position and the value of the last choice; a double click chooses.
    CDlgSimpleImportVal second;
    EXPECT_EQ(IDOK, run(
                        [&](CDlgSimpleImportVal& dlg) {
                            // Opened again, the dialog selects the position and the value of the
                            // last choice.
                            ASSERT_EQ(1u, dlg.m_list.GetSelectedCount());
                            HTREEITEM hSelected = dlg.m_tree.GetSelectedItem();
                            ASSERT_NE(nullptr, hSelected);
                            EXPECT_EQ("Ax [kN] =  12.50", Str(dlg.m_tree.GetItemText(hSelected)));
                            // The double click on a value chooses it and closes the dialog without
                            // OK.
                            ClickItem(dlg.m_tree, "Auflager\\Az [kN] = -812.50", true);
                        },
                        second));
    EXPECT_EQ("St_tze_3_Az", Str(second.m_chosenValue.varName));
}

// ---------------------------------------------------------------------------------------
// The warning about values that could not be refreshed

TEST_F(CImportDialogTest, TheWarningLetsTheUserDropReferences)
{
    CStringArray lines;
    // Three lines of "path [unit] = value", two below the same folder.
    for (const char* pszLine : { "Stütze 3\\Auflager\\Ax [kN] = 12.50", "Stütze 3\\Auflager\\Az [kN] = -812.50",
                                 "Wand\\Last [kN/m] = 5.00" })
        lines.Add(pszLine);
    std::string strMenu;
    {
        ModalHookScope hook([&](CDialog* pDlg) {
            CDlgImpValWarning& dlg = *static_cast<CDlgImpValWarning*>(pDlg);
            // The lines are grouped by position and folder.
            EXPECT_EQ("Stütze 3\n  Auflager\n    Ax [kN] = 12.50\n    Az [kN] = -812.50\nWand\n  Last [kN/m] = 5.00\n",
                      DumpTreeItems(dlg.m_tree));
            EXPECT_EQ("Auflager", Str(dlg.m_tree.GetItemText(dlg.m_tree.GetSelectedItem()))) << "the second item";
            EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pages_impvalwarning.png"));
            AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU hMenu, UINT, int, int, HWND) {
                strMenu = DumpMenu(hMenu);
                return 1u;
            });
            // The right click is on the selected "Auflager", so the menu item removes both lines
            // below it.
            const CPoint point = TreeItemPoint(dlg.m_tree, dlg.m_tree.GetSelectedItem());
            CMessageDriver::RightClick(dlg.m_tree.m_hWnd, point.x, point.y);
            AfxSetMenuHook(previous);
            EXPECT_EQ("Wand\n  Last [kN/m] = 5.00\n", DumpTreeItems(dlg.m_tree));
            ClickControl(pDlg, IDOK);
        });
        // AskUser returns true when the dialog ends with OK.
        EXPECT_TRUE(CDlgImpValWarning::AskUser(lines));
    }
    EXPECT_EQ("Übernahme entfernen=1", strMenu);
    // Removed lines are emptied, not taken out: the array keeps its three entries.
    ASSERT_EQ(3, lines.GetSize());
    EXPECT_STREQ("", lines[0]);
    EXPECT_STREQ("", lines[1]);
    EXPECT_STREQ("Wand\\Last [kN/m] = 5.00", lines[2]);

    // Cancel keeps every line; "Alle entfernen" empties them all.
    {
        ModalHookScope hook([&](CDialog* pDlg) { ClickControl(pDlg, IDCANCEL); });
        // Cancel returns false and leaves every line as it was.
        EXPECT_FALSE(CDlgImpValWarning::AskUser(lines));
    }
    EXPECT_STREQ("Wand\\Last [kN/m] = 5.00", lines[2]);
    {
        ModalHookScope hook([&](CDialog* pDlg) { ClickControl(pDlg, IDC_IMPVALWARNING_REMOVEALL); });
        // "Alle entfernen" ends the dialog as well; it returns true and empties every line.
        EXPECT_TRUE(CDlgImpValWarning::AskUser(lines));
    }
    EXPECT_STREQ("", lines[2]);
}

TEST_F(CImportDialogTest, TheSheetDropsTheReferencesTheWarningGaveUp)
{
    CVarDef& sheet = m_position.m_varDef;
    CVarDef::CVarDefImpVal* pGone = static_cast<CVarDef::CVarDefImpVal*>(CVarDef::CreateEntry(CVarDef::TYPE_IMPVAL));
    // A value whose position has no file in the project, so refreshing it fails and it reaches the
    // warning.
    pGone->impVal = Value("Abgerissen\\Last", "Abgerissen_q", 2.0, "kN");
    sheet.m_entries.Add(pGone);
    sheet.m_strProjectFolder = m_project.Path().c_str();
    CVarDef::SetImportWarningHandler(&CDlgImpValWarning::AskUser);
    {
        ModalHookScope hook([&](CDialog* pDlg) {
            EXPECT_EQ("Abgerissen\n  Last [kN] = 2.00\n", DumpTreeItems(static_cast<CDlgImpValWarning*>(pDlg)->m_tree));
            // Only the lost value is listed; removing all gives it up.
            ClickControl(pDlg, IDC_IMPVALWARNING_REMOVEALL);
        });
        sheet.RefreshImportedValues();
    }
    CVarDef::SetImportWarningHandler(NULL);
    // The refreshed Wand value stays, and the import that was given up is taken out of the sheet.
    EXPECT_EQ("V:a\nI:Wand\\Last=Wand_q\n", SheetRows(sheet)) << "the refreshed value stays, the lost one goes";
}
