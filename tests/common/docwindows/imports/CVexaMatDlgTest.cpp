// The database import on real windows under Xvfb: fixture material databases (standard and
// user) and a fixture profile catalogue fill the tree; values are ticked and unticked with the
// mouse; the marks of a path are remembered in the sub-document and shown again after
// reopening; OK hands back the heading and the items. Entries without values, profiles whose
// section values fail and materials whose formulas fail leave the marks alone and crash nothing.
#include "CVexaMatDlg.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <stoffel.h>

#include "AfxHookScopes.h"
#include "CatalogueFixture.h"
#include "CMateHandler.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CVexaSubData.h"
#include "CWindowPicture.h"
#include "GridLayout.h"
#include "ImportTestSupport.h"
#include "SystemFolders.h"

namespace
{
// A norm with one object of 40 values, one without any and one whose formula cannot be
// evaluated.
std::string ManyValues()
{
    // Forty properties "Wert 1" to "Wert 40", with short names v1 to v40 and values 1 to 40. That
    // is eight more than the 32 marks a path keeps, which ValuesBeyondTheThirtySecond needs.
    std::string str = "<Objekt Name=\"Viele\">";
    for (int i = 0; i < 40; ++i)
        str += "<Eigenschaft Name=\"Wert " + std::to_string(i + 1) + "\" Kurzname=\"v" + std::to_string(i + 1)
               + "\" Wert01=\"" + std::to_string(i + 1) + "\" Einheit=\"m\"/>";
    return str + "</Objekt>";
}

// The short name of the first C20/25 property holds RTF sub- and superscript codes, which the grid
// shows as plain "fck". The norm EC2 itself carries "Wichte", which appears as the last row of
// each of its objects. Sonder adds Viele, Leer without properties, and Kaputt, whose formula names
// an unknown variable.
std::string StandardMaterials()
{
    return R"xml(<?xml version="1.0" encoding="windows-1252"?>
<root>
  <Kategorie Name="Beton" Prioritaet="0">
    <Unterkategorie Name="Normalbeton" Prioritaet="0">
      <Norm Name="EC2" Prioritaet="0">
        <Eigenschaft Name="Wichte" Kurzname="gamma" Wert01="25" Einheit="kN/m³"/>
        <Objekt Name="C20/25" Prioritaet="0">
          <Eigenschaft Name="Druckfestigkeit" Kurzname="f\sub ck\nosupersub " Wert01="20" Einheit="N/mm²"/>
          <Eigenschaft Name="Bemessungswert" Kurzname="fcd" Wert01="0" Formel="fck/1.5" Einheit="N/mm²"/>
          <Eigenschaft Name="Elastizitätsmodul" Kurzname="Ecm" Wert01="30000" Einheit="N/mm²"/>
        </Objekt>
        <Objekt Name="C25/30" Prioritaet="1">
          <Eigenschaft Name="Druckfestigkeit" Kurzname="fck" Wert01="25" Einheit="N/mm²"/>
          <Eigenschaft Name="Elastizitätsmodul" Kurzname="Ecm" Wert01="31000" Einheit="N/mm²"/>
        </Objekt>
      </Norm>
      <Norm Name="Sonder" Prioritaet="1">)xml"
           + ManyValues() + R"xml(
        <Objekt Name="Leer"/>
        <Objekt Name="Kaputt"><Eigenschaft Name="Festigkeit" Kurzname="f" Wert01="12" Formel="unbekannt*2" Einheit="N/mm²"/></Objekt>
      </Norm>
    </Unterkategorie>
  </Kategorie>
</root>
)xml";
}

// The user database adds a second category, Holz, which the tree lists after Beton.
const char* const kUserMaterials = R"xml(<?xml version="1.0" encoding="windows-1252"?>
<root>
  <Kategorie Name="Holz" Prioritaet="1">
    <Unterkategorie Name="Nadelholz"><Norm Name="EC5"><Objekt Name="C24"><Eigenschaft Name="Biegefestigkeit" Kurzname="fmk" Wert01="24" Einheit="N/mm²"/></Objekt></Norm></Unterkategorie>
  </Kategorie>
</root>
)xml";

class CVexaMatDlgTest : public CatalogueTest
{
protected:
    // The global material handler is destroyed before the test hook points STOFFEL at the fixture
    // files and is rebuilt afterwards, so the new handler is built from the hooked databases. The
    // profile catalogue has IPE with two rolled sections, an entry of unknown kind and a nested
    // folder Alt; HEB with one section; and a user catalogue with one welded section.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        m_folder.WriteFile("standard.kvx", StandardMaterials());
        m_folder.WriteFile("user.material.dat", kUserMaterials);
        CMateHandler::DestroyGlobal();
        STOFFEL_SetTestHook(Path("standard.kvx").c_str(), Path("user.material.dat").c_str());
        CMateHandler::BuildGlobal();
        WriteDatabase("inst\\profil.vfx",
                      Folder("IPE", RolledI("IPE 200", 20, 10, 0.56, 0.85, 1.2) + RolledI("IPE 300", 30, 15, 0.71, 1.07, 1.5)
                                        + "<project name=\"Kaputt\" kind=\"unbekannt\"/>"
                                        + Folder("Alt", RolledI("IPE 100", 10, 5.5, 0.41, 0.57, 0.7)))
                          + Folder("HEB", RolledI("HEB 200", 20, 20, 0.9, 1.5, 1.8)));
        WriteDatabase("user\\userProfil.vfx", Folder("Eigene Profile", WeldedI("Blech 1")));
        CopyProgram("Fardex.dll");
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the handler goes before the hook is cleared, then the base
        // fixture tears down, and then the program folder is set back to the installed one.
        CMateHandler::DestroyGlobal();
        STOFFEL_SetTestHook(nullptr, nullptr);
        CatalogueTest::TearDown();
        SetProgDirOverride(InstallProgDir().c_str());
    }

    // Runs the dialog on the sub-document; the user acts in it and ends it.
    INT_PTR Run(const std::function<void(CVexaMatDlg&)>& user)
    {
        // The hook runs once DoModal has created the dialog. Any modal dialog other than a
        // CVexaMatDlg fails the test. The heading and the grid items are copied out after DoModal
        // because dlg ends with Run.
        ModalHookScope hook([&](CDialog* pDlg) {
            CVexaMatDlg* pMat = dynamic_cast<CVexaMatDlg*>(pDlg);
            ASSERT_NE(nullptr, pMat);
            CMessageDriver::PumpUntilIdle();
            user(*pMat);
            // A script that stopped early must not leave the dialog open.
            if (::testing::Test::HasFatalFailure())
                pMat->EndDialog(IDABORT);
        });
        CVexaMatDlg dlg;
        dlg.m_pSubData = &m_sub;
        const INT_PTR nResult = dlg.DoModal();
        m_heading = Str(dlg.m_strHeading);
        m_items.Copy(dlg.m_grid.m_items);
        return nResult;
    }

    // Clicks the check box "Aktiv?" of the row.
    static void ClickMark(CVexaMatGrid& grid, int nRow)
    {
        // The grid first goes to the cell and messages are pumped, so GetCellRect finds the row.
        // The click then hits the check box, which is worked out from the cell, its margin and the
        // scroll bar width.
        grid.GoToCell(nRow, 0);
        CMessageDriver::PumpUntilIdle();
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(nRow, 0, cell));
        const RECT mark = GridCellMarkRect(cell, static_cast<int>(grid.GetCell(nRow, 0)->GetMargin()),
                                           ::GetSystemMetrics(SM_CXHSCROLL));
        ClickAt(grid.m_hWnd, mark);
    }

    static void Choose(CVexaMatDlg& dlg, const char* pszPath)
    {
        EXPECT_TRUE(ClickTreeItem(dlg.m_tree, pszPath)) << pszPath;
    }

    // "1" per ticked row, "." per unticked one.
    static std::string Marks(CVexaMatGrid& grid)
    {
        // Row 0 is the header, so the string starts with row 1. Rows 1 and 3 ticked out of four
        // give "1.1.".
        std::string str;
        for (int r = 1; r < grid.GetRowCount(); ++r)
            str += grid.GetCheck(r, 0) ? "1" : ".";
        return str;
    }

    static std::string Row(CVexaMatGrid& grid, int nRow)
    {
        std::string str;
        // Columns 1 to 4, description, variable, value and unit, joined by "|"; column 0 holds the
        // check box.
        for (int c = 1; c < 5; ++c)
            str += (c > 1 ? "|" : "") + Str(grid.GetItemText(nRow, c));
        return str;
    }

    unsigned int StoredMarks(const char* pszPath)
    {
        // The marks are kept as an integer inside the map's void pointer and are cut to 32 bits
        // through int. A path without an entry returns 0xDEAD, a value apart from all the marks
        // the tests expect.
        void* p = nullptr;
        if (!m_sub.m_pathChecks.Lookup(pszPath, p))
            return 0xDEADu;
        return static_cast<unsigned int>(static_cast<int>(reinterpret_cast<INT_PTR>(p)));
    }

    // Stands in for the page's sub-document. It carries the marks and the last chosen entry from
    // one Run to the next within a test.
    CVexaSubData m_sub;
    std::string m_heading;
    CArray<CVexaMatGrid::CImportItem, const CVexaMatGrid::CImportItem&> m_items;
    CMessageBoxRecorder m_boxes;
};
}

TEST_F(CVexaMatDlgTest, TheTreeHoldsMaterialsByCategoryAndNormAndProfilesByFolder)
{
    std::vector<std::string> paths;
    std::string selected;
    const INT_PTR nResult = Run([&](CVexaMatDlg& dlg) {
        paths = TreePaths(dlg.m_tree);
        HTREEITEM hSelected = dlg.m_tree.GetSelectedItem();
        selected = hSelected != NULL ? Str(dlg.m_tree.GetItemText(hSelected)) : "";
        EXPECT_EQ(1, dlg.m_grid.GetRowCount()) << "a category shows no values";
        EXPECT_EQ("Aktiv?|Bezeichnung|Variable|Wert|Einheit",
                  Str(dlg.m_grid.GetItemText(0, 0)) + "|" + Str(dlg.m_grid.GetItemText(0, 1)) + "|"
                      + Str(dlg.m_grid.GetItemText(0, 2)) + "|" + Str(dlg.m_grid.GetItemText(0, 3)) + "|"
                      + Str(dlg.m_grid.GetItemText(0, 4)));
        Choose(dlg, "Beton\\Normalbeton\\EC2\\C20/25");
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "docimport_database.png", true));
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    // With nothing remembered, the first item is selected, and a category has only the header row
    // in the grid.
    EXPECT_EQ("Beton", selected) << "nothing chosen before: the first item";
    const std::string strRoot = Path("inst\\profil");
    // Materials first, by category, subcategory, norm and object, with the standard database
    // before the user one. The profiles follow under "Profile", in the order of the fixture
    // catalogues.
    const std::vector<std::string> expected = {
        "Beton", "Beton\\Normalbeton", "Beton\\Normalbeton\\EC2", "Beton\\Normalbeton\\EC2\\C20/25 *",
        "Beton\\Normalbeton\\EC2\\C25/30 *", "Beton\\Normalbeton\\Sonder", "Beton\\Normalbeton\\Sonder\\Viele *",
        "Beton\\Normalbeton\\Sonder\\Leer *", "Beton\\Normalbeton\\Sonder\\Kaputt *", "Holz", "Holz\\Nadelholz",
        "Holz\\Nadelholz\\EC5", "Holz\\Nadelholz\\EC5\\C24 *", "Profile", "Profile\\IPE", "Profile\\IPE\\IPE 200 *",
        "Profile\\IPE\\IPE 300 *", "Profile\\IPE\\Kaputt *", "Profile\\IPE\\Alt", "Profile\\IPE\\Alt\\IPE 100 *",
        "Profile\\HEB", "Profile\\HEB\\HEB 200 *", "Profile\\Eigene Profile", "Profile\\Eigene Profile\\Blech 1 *",
    };
    EXPECT_EQ(expected, paths);
}

TEST_F(CVexaMatDlgTest, TickedValuesAreRememberedPerNormAndShownAgainAfterReopening)
{
    // Marks are kept per norm path, with bit n for row n+1. Ticking rows 1 and 3 gives 0x5, and
    // row 4, ticked twice, ends unticked.
    const char* const kPath = "Beton\\Normalbeton\\EC2";
    INT_PTR nResult = Run([&](CVexaMatDlg& dlg) {
        Choose(dlg, "Beton\\Normalbeton\\EC2\\C20/25");
        ASSERT_EQ(5, dlg.m_grid.GetRowCount());
        EXPECT_EQ("Druckfestigkeit|fck|20|N/mm²", Row(dlg.m_grid, 1)) << "the variable as plain text";
        EXPECT_EQ("Wichte|gamma|25|kN/m³", Row(dlg.m_grid, 4)) << "inherited from the norm";
        EXPECT_EQ("....", Marks(dlg.m_grid));
        ClickMark(dlg.m_grid, 1);
        ClickMark(dlg.m_grid, 3);
        ClickMark(dlg.m_grid, 4);
        ClickMark(dlg.m_grid, 4);
        EXPECT_EQ("1.1.", Marks(dlg.m_grid));
        Choose(dlg, "Beton\\Normalbeton\\EC2\\C25/30");
        // Switching to C25/30 stores EC2's marks. C25/30 has three rows, two values plus the
        // inherited Wichte, and bits 0 to 2 of 0x5 show "1.1".
        EXPECT_EQ(0x5u, StoredMarks(kPath)) << "stored when another entry is chosen";
        EXPECT_EQ("1.1", Marks(dlg.m_grid)) << "an object of the same norm shows the same rows ticked";
        // Unticking row 1 and ticking row 2 turns "1.1" into ".11", which is stored at OK as 0x6;
        // bit 2 stays set for Wichte.
        ClickMark(dlg.m_grid, 1);
        ClickMark(dlg.m_grid, 2);
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "docimport_database_marked.png", true));
        ClickWindow(dlg.GetDlgItem(IDOK)->m_hWnd);
    });
    ASSERT_EQ(IDOK, nResult);
    // The heading joins subcategory, norm and object with " - ".
    EXPECT_EQ("Normalbeton - EC2 - C25/30", m_heading);
    ASSERT_EQ(3, m_items.GetSize());
    EXPECT_EQ("0 Druckfestigkeit fck 25 N/mm²", std::to_string(m_items[0].active) + " " + Str(m_items[0].description)
                                                     + " " + Str(m_items[0].variable) + " " + Str(m_items[0].value)
                                                     + " " + Str(m_items[0].unit));
    EXPECT_EQ("1 Elastizitätsmodul Ecm 31000 N/mm²", std::to_string(m_items[1].active) + " "
                                                         + Str(m_items[1].description) + " "
                                                         + Str(m_items[1].variable) + " " + Str(m_items[1].value)
                                                         + " " + Str(m_items[1].unit));
    EXPECT_TRUE(m_items[2].active);
    EXPECT_EQ(0x6u, StoredMarks(kPath));
    EXPECT_EQ(kPath, Str(m_sub.m_strLastPath));
    EXPECT_EQ("C25/30", Str(m_sub.m_strLastObj));

    std::string selected;
    // Reopening selects the remembered C25/30 with its marks. C20/25 has four rows, and its fourth
    // uses bit 3, which is clear in 0x6, so it reads ".11.".
    nResult = Run([&](CVexaMatDlg& dlg) {
        selected = Str(dlg.m_tree.GetItemText(dlg.m_tree.GetSelectedItem()));
        EXPECT_EQ(".11", Marks(dlg.m_grid));
        Choose(dlg, "Beton\\Normalbeton\\EC2\\C20/25");
        EXPECT_EQ(".11.", Marks(dlg.m_grid)) << "the fourth value was unticked before";
        ClickWindow(dlg.GetDlgItem(IDCANCEL)->m_hWnd);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ("C25/30", selected) << "the entry chosen last time";
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CVexaMatDlgTest, CancelKeepsTheMarksStoredOnSwitchingButNotThoseOfTheLastEntry)
{
    // Choosing C24 stores EC2's marks: row 2 gives 0x2. The tick on C24 is lost because Cancel
    // stores nothing for the entry shown at that moment.
    const INT_PTR nResult = Run([&](CVexaMatDlg& dlg) {
        Choose(dlg, "Beton\\Normalbeton\\EC2\\C20/25");
        ClickMark(dlg.m_grid, 2);
        Choose(dlg, "Holz\\Nadelholz\\EC5\\C24");
        ClickMark(dlg.m_grid, 1);
        ClickWindow(dlg.GetDlgItem(IDCANCEL)->m_hWnd);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ(0x2u, StoredMarks("Beton\\Normalbeton\\EC2"));
    EXPECT_EQ(0xDEADu, StoredMarks("Holz\\Nadelholz\\EC5")) << "nothing stored for the entry shown at Cancel";
}

TEST_F(CVexaMatDlgTest, AFolderEmptiesTheGridAndTheRememberedEntryAndOkStoresNothing)
{
    // The remembered entry is selected when the dialog opens. Choosing a folder stores that
    // entry's marks (row 1 gives 0x1), leaves only the header row and clears the remembered path
    // and object, so OK hands back no items.
    m_sub.m_strLastPath = "Beton\\Normalbeton\\EC2";
    m_sub.m_strLastObj = "C20/25";
    const INT_PTR nResult = Run([&](CVexaMatDlg& dlg) {
        EXPECT_EQ(5, dlg.m_grid.GetRowCount()) << "the remembered entry is shown";
        ClickMark(dlg.m_grid, 1);
        Choose(dlg, "Beton\\Normalbeton");
        EXPECT_EQ(1, dlg.m_grid.GetRowCount());
        ClickWindow(dlg.GetDlgItem(IDOK)->m_hWnd);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ("", Str(m_sub.m_strLastPath));
    EXPECT_EQ("", Str(m_sub.m_strLastObj));
    EXPECT_EQ(0, m_items.GetSize());
    EXPECT_EQ(0x1u, StoredMarks("Beton\\Normalbeton\\EC2")) << "stored when the folder was chosen, not at OK";
}

TEST_F(CVexaMatDlgTest, ValuesBeyondTheThirtySecondAreNeverShownTickedButCanBeChosen)
{
    // -1 stored as marks sets all 32 bits. Viele's 40 rows then show the first 32 ticked and rows
    // 33 to 40 unticked. Unticking row 32 clears bit 31, giving 0x7FFFFFFF. Row 35 is ticked and
    // handed back with the items, but it has no bit to be kept in.
    m_sub.m_pathChecks.SetAt("Beton\\Normalbeton\\Sonder", reinterpret_cast<void*>(static_cast<INT_PTR>(-1)));
    const INT_PTR nResult = Run([&](CVexaMatDlg& dlg) {
        Choose(dlg, "Beton\\Normalbeton\\Sonder\\Viele");
        ASSERT_EQ(41, dlg.m_grid.GetRowCount());
        EXPECT_EQ(std::string(32, '1') + std::string(8, '.'), Marks(dlg.m_grid));
        ClickMark(dlg.m_grid, 32);
        ClickMark(dlg.m_grid, 35);
        ClickWindow(dlg.GetDlgItem(IDOK)->m_hWnd);
    });
    ASSERT_EQ(IDOK, nResult);
    ASSERT_EQ(40, m_items.GetSize());
    EXPECT_FALSE(m_items[31].active);
    EXPECT_TRUE(m_items[34].active) << "handed back for this import";
    EXPECT_EQ("Wert 35", Str(m_items[34].description));
    EXPECT_EQ(0x7FFFFFFFu, StoredMarks("Beton\\Normalbeton\\Sonder")) << "the 35th value is not remembered";
}

TEST_F(CVexaMatDlgTest, EntriesWithoutValuesLeaveTheMarksOfTheirPathAlone)
{
    // Leer has no values, Kaputt's formula fails, and the IPE entry of unknown kind has no section
    // values. None of them may change the stored marks 0x30 and 0x3, and nothing may show a
    // message.
    m_sub.m_pathChecks.SetAt("Beton\\Normalbeton\\Sonder", reinterpret_cast<void*>(static_cast<INT_PTR>(0x30)));
    m_sub.m_pathChecks.SetAt("Profile\\IPE", reinterpret_cast<void*>(static_cast<INT_PTR>(0x3)));
    const INT_PTR nResult = Run([&](CVexaMatDlg& dlg) {
        Choose(dlg, "Beton\\Normalbeton\\Sonder\\Leer");
        EXPECT_EQ(1, dlg.m_grid.GetRowCount());
        Choose(dlg, "Beton\\Normalbeton\\Sonder\\Kaputt");
        ASSERT_EQ(2, dlg.m_grid.GetRowCount());
        EXPECT_EQ("Festigkeit|f|12|N/mm²", Row(dlg.m_grid, 1)) << "a formula that fails keeps its value";
        Choose(dlg, "Profile\\IPE\\Kaputt");
        EXPECT_EQ(1, dlg.m_grid.GetRowCount()) << "no section values";
        Choose(dlg, "Beton\\Normalbeton\\Sonder\\Leer");
        ClickWindow(dlg.GetDlgItem(IDOK)->m_hWnd);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(0x30u, StoredMarks("Beton\\Normalbeton\\Sonder"));
    EXPECT_EQ(0x3u, StoredMarks("Profile\\IPE"));
    EXPECT_EQ("Leer", Str(m_sub.m_strLastObj));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CVexaMatDlgTest, ProfilesShowTheirSectionValuesAndShareTheMarksOfTheirFolder)
{
    const INT_PTR nResult = Run([&](CVexaMatDlg& dlg) {
        // A profile shows 17 section values below the header. Row 8 shows the value given as 20 to
        // RolledI as 200.0 mm, and 30 and 10 as 300.0 and 100.0.
        Choose(dlg, "Profile\\IPE\\IPE 200");
        ASSERT_EQ(18, dlg.m_grid.GetRowCount());
        EXPECT_EQ("Querschnittsfläche|A", Str(dlg.m_grid.GetItemText(1, 1)) + "|" + Str(dlg.m_grid.GetItemText(1, 2)));
        EXPECT_EQ("It", Str(dlg.m_grid.GetItemText(12, 2))) << "the symbol as plain text";
        EXPECT_EQ("cm4", Str(dlg.m_grid.GetItemText(2, 4)));
        EXPECT_EQ("200.0|mm", Str(dlg.m_grid.GetItemText(8, 3)) + "|" + Str(dlg.m_grid.GetItemText(8, 4)))
            << "millimetres with one decimal";
        const std::string strArea = Str(dlg.m_grid.GetItemText(1, 3));
        // Counts the digits after the dot: "28.48" gives 5 - 2 - 1 = 2.
        EXPECT_EQ(2u, strArea.size() - strArea.find('.') - 1) << strArea << ": other units with two";
        ClickMark(dlg.m_grid, 1);
        ClickMark(dlg.m_grid, 8);
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "docimport_database_profile.png", true));
        // Profiles of one folder share its marks, so IPE 300 shows rows 1 and 8 ticked.
        Choose(dlg, "Profile\\IPE\\IPE 300");
        EXPECT_EQ("1......1.........", Marks(dlg.m_grid));
        EXPECT_EQ("300.0", Str(dlg.m_grid.GetItemText(8, 3)));
        Choose(dlg, "Profile\\IPE\\Alt\\IPE 100");
        EXPECT_EQ(18, dlg.m_grid.GetRowCount()) << "a profile of a folder inside a folder";
        EXPECT_EQ("100.0", Str(dlg.m_grid.GetItemText(8, 3)));
        ClickMark(dlg.m_grid, 2);
        ClickWindow(dlg.GetDlgItem(IDOK)->m_hWnd);
    });
    ASSERT_EQ(IDOK, nResult);
    // A profile heading names the folder path below "Profile" and the section.
    EXPECT_EQ("Querschnittswerte für IPE\\Alt - IPE 100", m_heading);
    // Rows 1 and 8 of folder IPE give bits 0 and 7, 0x81, stored on switching to Alt. The nested
    // folder keeps its own marks: row 2 gives 0x2, stored at OK.
    EXPECT_EQ(0x81u, StoredMarks("Profile\\IPE"));
    EXPECT_EQ(0x2u, StoredMarks("Profile\\IPE\\Alt"));
    EXPECT_EQ("Profile\\IPE\\Alt", Str(m_sub.m_strLastPath));
}

TEST_F(CVexaMatDlgTest, WithoutSubDocumentTheDialogIsNotShown)
{
    bool bShown = false;
    // Without m_pSubData, DoModal returns -1 and the hook is never reached; if it were, it would
    // end the dialog at once.
    ModalHookScope hook([&](CDialog* pDlg) {
        bShown = true;
        pDlg->EndDialog(IDCANCEL);
    });
    CVexaMatDlg dlg;
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_FALSE(bShown);
}

// Item i sets or clears bit i of the old word. Bits past the end of the list keep their value, and
// items from the 33rd on change nothing. For example, 0xF0 with "1" gives 0xF1, and the 32nd item
// ticked alone gives 0x80000000.
TEST(CVexaMatGridMarksTest, BitsOfTheItemsFollowTheirTicksOthersStay)
{
    struct SCase
    {
        unsigned int nOld;
        const char* pszTicks;     // one character per item
        unsigned int nExpected;
    };
    const SCase cases[] = {
        { 0x0u, "1.1", 0x5u },
        { 0x7u, "...", 0x0u },
        { 0xF0u, "1", 0xF1u },                   // values the entry lacks keep their marks
        { 0xFFFFFFFFu, "", 0xFFFFFFFFu },
        { 0x0u, "................................11", 0x0u },   // the 33rd and 34th are not kept
        { 0x0u, "...............................1", 0x80000000u },
    };
    for (const SCase& c : cases) {
        CArray<CVexaMatGrid::CImportItem, const CVexaMatGrid::CImportItem&> items;
        for (const char* p = c.pszTicks; *p; ++p) {
            CVexaMatGrid::CImportItem item;
            item.active = *p == '1';
            items.Add(item);
        }
        EXPECT_EQ(c.nExpected, CVexaMatGrid::MergeMarks(c.nOld, items)) << c.pszTicks;
    }
    // Only bit indexes 0 to 31 count: 32 and -1 read as unmarked even with all bits set.
    EXPECT_TRUE(CVexaMatGrid::IsMarked(0x80000000u, 31));
    EXPECT_FALSE(CVexaMatGrid::IsMarked(0xFFFFFFFFu, 32));
    EXPECT_FALSE(CVexaMatGrid::IsMarked(0xFFFFFFFFu, -1));
}
