// The main dialog of the laterally loaded pile, made and filled through the module's entry as
// the host does it: its six pages, the exchange on tab switches, the tips, the calculation when
// the results are entered, the jumps from the sketch, and pictures of every page.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CCommonMate03Dlg.h"
#include "CDlgImportVal.h"
#include "CInputDlgFixture.h"
#include "RefusalPageChecks.h"
#include "TypedNumberChecks.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CShownWindowDriver.h"
#include "CPelkQDlg.h"
#include "CPelkQEntry.h"
#include "CProgDB.h"
#include "CWindowPicture.h"
#include "GridTestInput.h"
#include "LoadCaseNumberChecks.h"
#include "PelkQPageHost.h"
#include "PileDataChecks.h"
#include "PlauDialogProbe.h"
#include "PositionResource.h"
#include "PlugInTestSupport.h"
#include "ShowRtfTip.h"

namespace
{
// The shipped sample in the input dialog, made and filled as the host does it.
class CMainFixture : public CInputDlgFixture<CPelkQEntry, CPelkQDlg>
{
public:
    explicit CMainFixture(const char* pszCalcMode = NULL, const std::function<void(int hInput)>& change = nullptr)
        : CInputDlgFixture("PelkQ-Beispiel.kvx", pszCalcMode, change)
    {
    }
};

CDialog* PageOf(CPelkQDlg& dlg, int nTab)
{
    CDialog* const pages[] = { &dlg.m_varDef, &dlg.m_steu, &dlg.m_geom, &dlg.m_bome, &dlg.m_last, &dlg.m_results };
    return pages[nTab];
}
}

class CPelkQDlgTest : public CPlugInTest
{
};

TEST_F(CPelkQDlgTest, TabZeroIsTitledAfterTheDocumentEditorSetting)
{
    ExpectVarDefTabTitleFollowsTheSetting<CMainFixture>("pelkq-main-vexa-title.png");
}

TEST_F(CPelkQDlgTest, SixPagesOnTabsAndTheSampleStartsOnTheGeometry)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    EXPECT_STREQ("CPelkQDlg", f.m_pDlg->GetRuntimeClass()->m_lpszClassName);
    const char* const captions[] = { "Vortexttabelle", "Steuerwerte", "Geometrie", "Bodenmechanik", "Belastung", "Ergebnisse" };
    ASSERT_EQ(6, f.m_pDlg->m_tab.GetItemCount());
    for (int i = 0; i < 6; ++i) {
        char szText[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof szText;
        f.m_pDlg->m_tab.GetItem(i, &item);
        EXPECT_STREQ(captions[i], szText);
    }
    EXPECT_EQ(CPelkQDlg::TabGeom, f.m_pDlg->GetCurrentTab());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i == CPelkQDlg::TabGeom, PageOf(*f.m_pDlg, i)->IsWindowVisible() != FALSE) << i;
    EXPECT_FALSE(f.m_pDlg->m_data.m_bome.empty());
    EXPECT_EQ(f.m_pDlg->m_data.m_bome.size() + 2, static_cast<size_t>(f.m_pDlg->m_bome.m_grid.GetRowCount()));
    EXPECT_EQ(f.m_pDlg->m_data.m_last.loads.size() + 2, static_cast<size_t>(f.m_pDlg->m_last.m_gridLoads.GetRowCount()));
    EXPECT_EQ(0, f.CalcCount());
    EXPECT_TRUE(f.m_boxes.Boxes().empty());

    // Every page as the user sees it.
    const char* const names[] = { "vardef", "steu", "geom", "bome", "last", "results" };
    for (int i = 0; i < 6; ++i) {
        f.ClickTab(i);
        EXPECT_EQ(i, f.m_pDlg->GetCurrentTab());
        EXPECT_TRUE(CWindowPicture::SavePng(f.m_pDlg->m_hWnd, (std::string("pelkq-main-") + names[i] + ".png").c_str()));
    }
    // The picture of the README.
    f.ClickTab(CPelkQDlg::TabBome);
    EXPECT_TRUE(CWindowPicture::SavePng(f.m_pDlg->m_hWnd, "pelkq-main-dialog.png"));
}

TEST_F(CPelkQDlgTest, TabSwitchesKeepTheDataInBothDirections)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkQData& data = f.m_pDlg->m_data;
    f.Enter(f.m_pDlg->m_geom.m_grid01, 2, 3, "1,25");
    f.ClickTab(CPelkQDlg::TabBome);
    EXPECT_EQ(1.25, data.m_geom.durchmesser.GetValue()) << "the geometry saved on leaving";
    f.Enter(f.m_pDlg->m_bome.m_grid, 1, 3, "7");
    f.ClickTab(CPelkQDlg::TabLast);
    EXPECT_EQ(7.0, data.m_bome[0].d.GetValue());
    f.Enter(f.m_pDlg->m_last.m_gridLoads, 1, 8, "123");
    f.ClickTab(CPelkQDlg::TabGeom);
    EXPECT_EQ(123.0, data.m_last.loads[0].h.GetValue());
    EXPECT_EQ("1.250 m", Str(f.m_pDlg->m_geom.m_grid01.GetItemText(2, 3)).substr(0, 7));

    // Data changed behind the pages shows when a page is chosen again.
    data.m_bome[0].d = Value(data, 3.0);
    f.ClickTab(CPelkQDlg::TabBome);
    EXPECT_EQ("3.000 m", Str(f.m_pDlg->m_bome.m_grid.GetItemText(1, 3)));

    ASSERT_EQ(1, f.GetData());
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(f.m_hDoc), "input");
    EXPECT_NE(0, hInput);
    EXPECT_EQ(CPelkQDlg::TabBome, data.GetStartTab(2)) << "the tab is remembered for the document";
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkQDlgTest, EnteringTheResultsCalculatesOnceAndSendsTheTips)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    RecordedTips().clear();
    f.ClickTab(CPelkQDlg::TabResults);
    EXPECT_EQ(1, f.CalcCount());
    // The results page sends the text of the entry it selects, which is empty for this module.
    EXPECT_EQ((std::vector<std::string>{ "", "PelkQResuDlg.rtf" }), RecordedTips());
    EXPECT_GT(f.m_pDlg->m_results.m_tree.GetCount(), 1u) << "the results tree";
    f.m_pDlg->SelectTab(CPelkQDlg::TabResults, &f.m_pDlg->m_tab);
    f.m_pDlg->OnTabChanged();
    EXPECT_EQ(1, f.CalcCount()) << "the results are shown already";

    RecordedTips().clear();
    f.ClickTab(CPelkQDlg::TabBome);
    EXPECT_EQ((std::vector<std::string>{ "PelkQBomeDlg.rtf" }), RecordedTips());
    f.ClickTab(CPelkQDlg::TabResults);
    EXPECT_EQ(1, f.CalcCount()) << "nothing changed: not calculated again";
    RecordedTips().clear();
    f.ClickTab(CPelkQDlg::TabVarDef);
    EXPECT_EQ((std::vector<std::string>{ "common_stdValDlg.rtf" }), RecordedTips());

    // A changed load is calculated again.
    f.ClickTab(CPelkQDlg::TabLast);
    f.Enter(f.m_pDlg->m_last.m_gridLoads, 1, 8, "77");
    f.ClickTab(CPelkQDlg::TabResults);
    EXPECT_EQ(2, f.CalcCount());
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkQDlgTest, TheMaterialButtonChoosesTheConcreteTheCalculationReads)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkQData& data = f.m_pDlg->m_data;
    f.ClickTab(CPelkQDlg::TabGeom);
    CWnd* pButton = f.m_pDlg->m_geom.GetDlgItem(IDC_GEOM_MATERIAL);
    ASSERT_NE(nullptr, pButton);
    EXPECT_TRUE(pButton->IsWindowEnabled());
    EXPECT_TRUE(CWindowPicture::SavePng(f.m_pDlg->m_hWnd, "pelkq-geom-material.png"));
    RecordedTips().clear();

    // Cancel first: nothing changes; then Leichtbeton LC25/28 and B500A with OK.
    for (int nRun = 0; nRun < 2; ++nRun) {
        ModalHookScope hook([&](CDialog* pDlg) {
            CCommonMate03Dlg* pMate = dynamic_cast<CCommonMate03Dlg*>(pDlg);
            ASSERT_NE(nullptr, pMate);
            EXPECT_EQ(0, pMate->m_nNorm) << "the sample's norm";
            EXPECT_EQ("Normalbeton", Str(pMate->m_grid01.GetItemText(1, 1)));
            EXPECT_EQ("C30/37", Str(pMate->m_grid01.GetItemText(1, 2)));
            ChooseComboItem(pMate->m_grid01, 1, 1, 1);
            ChooseComboItem(pMate->m_grid01, 1, 2, 3);   // LC12/13, LC16/18, LC20/22, LC25/28
            ChooseComboItem(pMate->m_grid02, 1, 1, 0);
            if (nRun == 1)
                EXPECT_TRUE(CWindowPicture::SavePng(pMate->m_hWnd, "pelkq-material-dialog.png"));
            pMate->SendMessage(WM_COMMAND, nRun == 0 ? IDCANCEL : IDOK, 0);
        });
        f.m_pDlg->m_geom.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GEOM_MATERIAL, BN_CLICKED),
                                     reinterpret_cast<LPARAM>(pButton->m_hWnd));
        CMessageDriver::PumpUntilIdle();
        const std::string strExpected =
            nRun == 0 ? "Normalbeton C30/37 B500B" : "Leichtbeton LC25/28 B500A";
        EXPECT_EQ(strExpected, Str(data.betonGruppe + " " + data.beton + " " + data.betonstahl));
    }
    EXPECT_EQ((std::vector<std::string>{ "PelkQMateDlg.rtf", "PelkQMateDlg.rtf" }), RecordedTips());

    // The calculation, with its result document, reads the grade's properties from the
    // position's copy.
    EXPECT_EQ(1, f.GetData());
    CalcResult result;
    data.Calculate(&result, TRUE, FALSE);
    EXPECT_EQ(1, f.CalcCount());
    CString strOutput;
    data.GetOutputFileName(&strOutput);
    const std::string strDocument = ReadFileText(strOutput);
    EXPECT_NE(std::string::npos, strDocument.find("Beton LC25/28")) << strDocument.substr(0, 300);
    EXPECT_NE(std::string::npos, strDocument.find("25.0 / 16397 MN/m")) << "fck and Ecm of LC25/28 (EC2)";
    EXPECT_NE(std::string::npos, strDocument.find("Betonstahl B500A"));
    const int hBeton = NORVIK_FindFirstChild(
        NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(f.m_hDoc), "input"), "mate"), "beton");
    EXPECT_STREQ("LC25/28", NORVIK_GetString(NORVIK_FindFirstChild(hBeton, "objekt"), "Name"));
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkQDlgTest, TheControlPageFilledPutsTheStandardsFirstGradeInPlaceOfANameOnlyAndSaysSo)
{
    // The sample's concrete stored as "B35" without values, as an old position has it. Reading
    // keeps the name; the control page, which takes its values once when it is filled, tests
    // the grades against the standard and names the one it puts in place of B35.
    CMainFixture f(NULL, [](int hInput) {
        const int hBeton = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "mate"), "beton");
        NORVIK_SetString(hBeton, "spez", "B35");
        NORVIK_DeleteAllElements(hBeton, "objekt");
    });
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkQData& data = f.m_pDlg->m_data;
    EXPECT_EQ("C12/15", Str(data.beton));
    const std::vector<std::string> texts = CMessageBoxRecorder::Texts();
    ASSERT_EQ(1u, texts.size());
    EXPECT_NE(std::string::npos, texts[0].find("Beton / Normalbeton / EC2 / B35")) << texts[0];
    EXPECT_NE(std::string::npos, texts[0].find("An seine Stelle tritt")) << texts[0];
    EXPECT_NE(std::string::npos, texts[0].find("Beton / Normalbeton / EC2 / C12/15")) << texts[0];
    // Shown and left again: nothing more to replace, nothing said.
    f.ClickTab(CPelkQDlg::TabSteu);
    f.ClickTab(CPelkQDlg::TabGeom);
    EXPECT_EQ("C12/15", Str(data.beton));
    EXPECT_EQ(1u, CMessageBoxRecorder::Texts().size());
}

TEST_F(CPelkQDlgTest, ACalculationWithoutResultLeavesTheUserOnTheGeometryWithoutTheResultsTip)
{
    CMainFixture f("none");
    ASSERT_NE(nullptr, f.m_pDlg);
    RecordedTips().clear();
    f.ClickTab(CPelkQDlg::TabResults);
    EXPECT_EQ(1, f.CalcCount());
    EXPECT_EQ(CPelkQDlg::TabGeom, f.m_pDlg->GetCurrentTab());
    EXPECT_TRUE(f.m_pDlg->m_geom.IsWindowVisible());
    EXPECT_FALSE(f.m_pDlg->m_results.IsWindowVisible());
    EXPECT_EQ((std::vector<std::string>{ "PelkQGeomDlg.rtf" }), RecordedTips());
}

TEST_F(CPelkQDlgTest, ACalculationThatBreaksOffSaysWhyOnTheGeometry)
{
    CMainFixture f("abbruch");
    ASSERT_NE(nullptr, f.m_pDlg);
    f.ClickTab(CPelkQDlg::TabResults);
    EXPECT_EQ(1, f.CalcCount());
    EXPECT_EQ(CPelkQDlg::TabGeom, f.m_pDlg->GetCurrentTab());
    ASSERT_EQ(1u, f.m_boxes.Boxes().size());
    EXPECT_EQ("Die Berechnung wurde abgebrochen.\n\nBerechnung im Testmodus abgebrochen.", f.m_boxes.Boxes()[0].text);
}

TEST_F(CPelkQDlgTest, ACalculationThatEndsWithAWarningSaysSoOnceOnTheResults)
{
    // A complete result whose message is a warning (a proof whose governing combination is not
    // shown): the results are shown with their warnings chosen, and the user is told when it is
    // calculated.
    const std::string strMessage = "Berechnung mit Warnung beendet. Nicht nachgewiesen: Erdwiderlager (von den programmseitigen "
                                   "Lastkombinationen ist die maßgebende nicht gezeigt, siehe Ergebnisdokument).";
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    const int hFixture = NORVIK_AddChildElement(f.Root(), "testResult");
    NORVIK_SetInt(hFixture, "abbruch", 0);
    NORVIK_SetInt(hFixture, "warnung", 1);
    NORVIK_SetString(hFixture, "message", strMessage.c_str());
    f.ClickTab(CPelkQDlg::TabResults);
    EXPECT_EQ(1, f.CalcCount());
    EXPECT_EQ(CPelkQDlg::TabResults, f.m_pDlg->GetCurrentTab());
    ASSERT_EQ(1u, f.m_boxes.Boxes().size());
    const std::string strBox = f.m_boxes.Boxes()[0].text;
    EXPECT_EQ(strMessage + "\n\nDie Warnung steht bei den Ergebnissen unter „Warnungen“.", strBox)
        << "the message says that it is a warning";
    CCommonResultsDlg& results = f.m_pDlg->m_results;
    EXPECT_EQ("Warnungen", std::string(results.m_tree.GetItemText(results.m_tree.GetSelectedItem())));
    EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), f.m_boxes.Boxes()[0].type & MB_ICONMASK);

    // Back on the results without a change: nothing is calculated, nothing said again.
    f.ClickTab(CPelkQDlg::TabGeom);
    f.ClickTab(CPelkQDlg::TabResults);
    EXPECT_EQ(1, f.CalcCount());
    EXPECT_EQ(1u, f.m_boxes.Boxes().size());

    // The message as the user sees it.
    CShownWindowDriver::WhenShown("Kalvon", [](HWND hBox) {
        EXPECT_TRUE(CWindowPicture::SavePng(hBox, "pelkq-calculation-warning.png"));
        PostMessageA(hBox, WM_COMMAND, IDOK, 0);
    });
    MessageBoxA(NULL, strBox.c_str(), "Kalvon", MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(CShownWindowDriver::HasRun());
}

// The lists of the results page and of the value import show the program's icons, which every
// page and every dialog of the module share: a dialog that goes (the value import closed, a
// position closed) leaves them to the next one.
TEST_F(CPelkQDlgTest, TheResultsPageLeavesTheProgramsIconsToTheNextDialog)
{
    const auto icons = []() { return ImageList_GetImageCount(g_ProgDB.GetImageList()->GetSafeHandle()); };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CMainFixture f;
        ASSERT_NE(nullptr, f.m_pDlg);
        {
            ModalHookScope hook([](CDialog* pDlg) { pDlg->EndDialog(IDCANCEL); });
            CDlgImportVal dlg;
            dlg.m_pData = &f.m_pDlg->m_data;
            dlg.DoModal();
        }
        EXPECT_GT(icons(), 0) << "after the value import";
        f.ClickTab(CPelkQDlg::TabResults);
        EXPECT_EQ(CPelkQDlg::TabResults, f.m_pDlg->GetCurrentTab());
        EXPECT_GT(icons(), 0);
    }
    EXPECT_GT(icons(), 0) << "after the dialog went";
}

TEST_F(CPelkQDlgTest, InputThatCannotMakeAPileIsRefusedBeforeCalculatingAndLeadsToItsCell)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkQDlg& dlg = *f.m_pDlg;
    std::vector<PlauDialogShown> shown;
    std::function<void(CDialog*)> answer;
    ModalHookScope hook([&](CDialog* pDlg) {
        shown.push_back(ReadPlauDialog(pDlg));
        if (shown.size() == 1)
            CWindowPicture::SavePng(pDlg->GetSafeHwnd(), "pelkq-plausibility.png", true);
        answer(pDlg);
    });
    answer = [](CDialog* pDlg) { pDlg->EndDialog(IDCANCEL); };

    // The shipped sample passes without a word.
    f.ClickTab(CPelkQDlg::TabResults);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(1, f.CalcCount());

    struct Case
    {
        const char* pszWhat;
        CTRXGridCtrl* pTyped;
        int nRow, nCol;
        const char* pszTyped;
        std::vector<std::string> messages;
        int nTab;
        CTRXGridCtrl* pFocus;
        int nFocusRow, nFocusCol;
    };
    const Case cases[] = {
        { "no length", &dlg.m_geom.m_grid01, 1, 3, "0", { "GEOM Länge des Pfahls <= 0" }, CPelkQDlg::TabGeom,
          &dlg.m_geom.m_grid01, 1, 3 },
        { "a negative diameter", &dlg.m_geom.m_grid01, 2, 3, "-1.2", { "GEOM Durchmesser des Pfahls <= 0" },
          CPelkQDlg::TabGeom, &dlg.m_geom.m_grid01, 2, 3 },
        { "layers that end above the foot", &dlg.m_geom.m_grid01, 1, 3, "20",
          { "BOME Summe Dicke der Schichten < Pfahllänge" }, CPelkQDlg::TabBome, &dlg.m_bome.m_grid, 4, 1 },
        { "a layer without thickness", &dlg.m_bome.m_grid, 2, 3, "0", { "BOME Dicke der 2. Schicht <= 0" },
          CPelkQDlg::TabBome, &dlg.m_bome.m_grid, 2, 3 },
        { "a load at a node below the layers", &dlg.m_last.m_gridLoads, 2, 4, "7",
          { "LAST Knoten liegt außerhalb des Pfahls" }, CPelkQDlg::TabLast, &dlg.m_last.m_gridLoads, 2, 4 },
    };
    const int nTabOf[] = { CPelkQDlg::TabGeom, CPelkQDlg::TabGeom, CPelkQDlg::TabGeom, CPelkQDlg::TabBome,
                           CPelkQDlg::TabLast };
    const char* const pszRepair[] = { "15", "1.2", "15", "5", "0" };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.pszWhat);
        f.ClickTab(nTabOf[i]);
        f.Enter(*c.pTyped, c.nRow, c.nCol, c.pszTyped);
        shown.clear();
        answer = [](CDialog* pDlg) { JumpFromPlauDialog(pDlg, 0); };
        f.ClickTab(CPelkQDlg::TabResults);
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(c.messages, shown[0].messages);
        EXPECT_FALSE(shown[0].bStartShown) << "errors: no calculation";
        EXPECT_EQ(1, f.CalcCount()) << "not calculated";
        EXPECT_EQ(c.nTab, dlg.GetCurrentTab());
        EXPECT_EQ(c.pFocus->GetSafeHwnd(), ::GetFocus());
        EXPECT_EQ(c.nFocusRow, c.pFocus->GetFocusRow());
        EXPECT_EQ(c.nFocusCol, c.pFocus->GetFocusColumn());
        // Cancelled: the user is on the page of the first error, where it is mended.
        shown.clear();
        answer = [](CDialog* pDlg) { PressPlauButton(pDlg, IDCANCEL); };
        f.ClickTab(CPelkQDlg::TabResults);
        EXPECT_EQ(1u, shown.size());
        EXPECT_EQ(c.nTab, dlg.GetCurrentTab());
        f.ClickTab(nTabOf[i]);
        f.Enter(*c.pTyped, c.nRow, c.nCol, pszRepair[i]);
    }
    EXPECT_EQ(1, f.CalcCount());

    // A layer wholly below the foot is left out: the user may start the calculation.
    f.ClickTab(CPelkQDlg::TabGeom);
    f.Enter(dlg.m_geom.m_grid01, 1, 3, "8");
    shown.clear();
    answer = [](CDialog* pDlg) { PressPlauButton(pDlg, IDC_PLAU_START); };
    f.ClickTab(CPelkQDlg::TabResults);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ((std::vector<std::string>{ "BOME Die 3. Schicht liegt unter dem Pfahlfuß und wird nicht berücksichtigt" }),
              shown[0].messages);
    EXPECT_TRUE(shown[0].bStartShown);
    EXPECT_EQ(2, f.CalcCount());
    EXPECT_EQ(CPelkQDlg::TabResults, dlg.GetCurrentTab());
    EXPECT_GT(dlg.m_results.m_tree.GetCount(), 1u);
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

TEST_F(CPelkQDlgTest, AnyLoadCaseNumberIsTakenAndOneTheCalculationDoesNotTakeIsAnErrorOfTheCheck)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    ExpectLoadCaseNumbersTakenAndNamedByTheCheck(f, "pelkq");
}

TEST_F(CPelkQDlgTest, ASketchPickMovesTheFocusOnlyToCellsTheGridHas)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkQData& data = f.m_pDlg->m_data;
    ASSERT_GE(data.m_bome.size(), 2u);
    struct Pick
    {
        int nId;
        int nTab;
        HWND hFocus;
        int nRow;
        int nCol;
    };
    const HWND hGeom = f.m_pDlg->m_geom.m_grid01.m_hWnd;
    const HWND hBome = f.m_pDlg->m_bome.m_grid.m_hWnd;
    const Pick picks[] = {
        { 258, CPelkQDlg::TabBome, hBome, 3, 1 },
        { 4, CPelkQDlg::TabGeom, hGeom, 2, 3 },
        { 257, CPelkQDlg::TabBome, hBome, 2, 1 },
        { 2, CPelkQDlg::TabGeom, NULL, 0, 0 },      // the foot has no row: the tab only
        { 256 + 200, CPelkQDlg::TabBome, NULL, 0, 0 },  // a layer the grid does not have
    };
    for (const Pick& pick : picks) {
        f.m_pDlg->m_geom.m_grid01.SetFocusCell(-1, -1);
        f.m_pDlg->m_bome.m_grid.SetFocusCell(-1, -1);
        f.m_frame.SetFocus();
        data.SetViewMode(NULL, pick.nId);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(pick.nTab, f.m_pDlg->GetCurrentTab()) << pick.nId;
        if (pick.hFocus == NULL) {
            EXPECT_NE(hGeom, ::GetFocus()) << pick.nId;
            EXPECT_NE(hBome, ::GetFocus()) << pick.nId;
            continue;
        }
        EXPECT_EQ(pick.hFocus, ::GetFocus()) << pick.nId;
        CTRXGridCtrl& grid = pick.hFocus == hGeom ? static_cast<CTRXGridCtrl&>(f.m_pDlg->m_geom.m_grid01)
                                                  : static_cast<CTRXGridCtrl&>(f.m_pDlg->m_bome.m_grid);
        EXPECT_EQ(pick.nRow, grid.GetFocusRow()) << pick.nId;
        EXPECT_EQ(pick.nCol, grid.GetFocusColumn()) << pick.nId;
    }
    // An object without input does nothing.
    f.ClickTab(CPelkQDlg::TabLast);
    data.SetViewMode(NULL, 7);
    EXPECT_EQ(CPelkQDlg::TabLast, f.m_pDlg->GetCurrentTab());
}

TEST_F(CPelkQDlgTest, UnusualPositionsStayUsableAndLoseNothingOnGetData)
{
    const int nMany = 200;
    struct Case
    {
        const char* pszName;
        std::function<void(int hInput)> change;
        int nLayers;
        int nLoads;
    };
    const Case cases[] = {
        { "no soil layers and no loads",
          [](int hInput) {
              NORVIK_DeleteAllElements(NORVIK_FindFirstChild(hInput, "bome"), "bomegruppe");
              NORVIK_DeleteAllElements(NORVIK_FindFirstChild(hInput, "last"), "lastgruppe");
          },
          0, 0 },
        { "hundreds of layers and loads with extreme values",
          [nMany](int hInput) {
              const int hBome = NORVIK_FindFirstChild(hInput, "bome");
              const int hLast = NORVIK_FindFirstChild(hInput, "last");
              NORVIK_DeleteAllElements(hBome, "bomegruppe");
              NORVIK_DeleteAllElements(hLast, "lastgruppe");
              for (int i = 0; i < nMany; ++i) {
                  const int hLayer = NORVIK_AddChildElement(hBome, "bomegruppe");
                  NORVIK_SetString(hLayer, "kurz", "Ü");
                  NORVIK_SetString(hLayer, "bez", "Schluff, weich, mit sehr langer Beschreibung der Schicht");
                  NORVIK_SetDouble(hLayer, "d", i == 0 ? 1e-9 : 0.05);
                  NORVIK_SetDouble(hLayer, "eso", 1e12);
                  const int hLoad = NORVIK_AddChildElement(hLast, "lastgruppe");
                  NORVIK_SetInt(hLoad, "lf", i % 7 + 1);
                  NORVIK_SetInt(hLoad, "art", i % 2);
                  NORVIK_SetInt(hLoad, "knoten", 100000);
                  NORVIK_SetDouble(hLoad, "h", -1e15);
                  NORVIK_SetDouble(hLoad, "b", 1e-12);
                  NORVIK_SetDouble(hLoad, "p", 1e15);
              }
          },
          nMany, nMany },
    };
    std::vector<std::vector<std::string>> checks;
    ModalHookScope hook([&checks](CDialog* pDlg) {
        checks.push_back(ReadPlauDialog(pDlg).messages);
        PressPlauButton(pDlg, IDCANCEL);
    });
    for (const Case& c : cases) {
        checks.clear();
        CMainFixture f(NULL, c.change);
        ASSERT_NE(nullptr, f.m_pDlg) << c.pszName;
        for (int nTab : { 0, 1, 2, 3, 4, 5, 3, 4 })
            f.ClickTab(nTab);
        EXPECT_EQ(c.nLayers + 2, f.m_pDlg->m_bome.m_grid.GetRowCount()) << c.pszName;
        EXPECT_EQ(c.nLoads + 2, f.m_pDlg->m_last.m_gridLoads.GetRowCount()) << c.pszName;
        // Still takes input: a new load in the empty row.
        f.Enter(f.m_pDlg->m_last.m_gridLoads, c.nLoads + 1, 8, "5");
        ASSERT_EQ(1, f.GetData()) << c.pszName;

        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(f.m_hDoc), "input");
        std::vector<int> layers;
        for (int h = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "bome"), "bomegruppe"); h != 0;
             h = NORVIK_FindNextChild(h, "bomegruppe"))
            layers.push_back(h);
        std::vector<int> loads;
        for (int h = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "last"), "lastgruppe"); h != 0;
             h = NORVIK_FindNextChild(h, "lastgruppe"))
            loads.push_back(h);
        ASSERT_EQ(static_cast<size_t>(c.nLayers), layers.size()) << c.pszName;
        ASSERT_EQ(static_cast<size_t>(c.nLoads + 1), loads.size()) << c.pszName;
        EXPECT_EQ(5.0, NORVIK_GetDouble(loads.back(), "h")) << c.pszName;
        if (c.nLayers > 0) {
            EXPECT_EQ(1e-9, NORVIK_GetDouble(layers.front(), "d"));
            EXPECT_EQ(1e12, NORVIK_GetDouble(layers.back(), "eso"));
            EXPECT_STREQ("Ü", NORVIK_GetString(layers.back(), "kurz"));
            EXPECT_EQ(-1e15, NORVIK_GetDouble(loads.front(), "h"));
            EXPECT_EQ(1e15, NORVIK_GetDouble(loads.front(), "p"));
            EXPECT_EQ(100000, NORVIK_GetInt(loads.front(), "knoten"));
            EXPECT_EQ(1, NORVIK_GetInt(loads[1], "art"));
            EXPECT_EQ(1e-12, NORVIK_GetDouble(loads[1], "b"));
        }
        // Entering the results with input that cannot make a pile says so before calculating, once;
        // load case 3, which had no action, was given that of the simplified rules, said once.
        ExpectLoadCaseGivenOnce(f.m_boxes.Texts(), c.nLoads > 0, c.pszName);
        ASSERT_EQ(1u, checks.size()) << c.pszName;
        EXPECT_FALSE(checks[0].empty()) << c.pszName;
        EXPECT_EQ(0, f.CalcCount()) << c.pszName;
    }
}

// Every kind of numeric cell on the pages takes a number only as a whole (a value cell also a
// formula) and refuses a mistyped one with a message, the cell and the position as they were.
TEST_F(CPelkQDlgTest, EveryNumericCellRefusesMistypedNumbersInsteadOfCuttingThem)
{
    CMainFixture f;
    std::vector<std::string> cells;
    std::vector<std::string> problems;
    TypeNumberTableIntoModule(f, &PageOf, cells, problems);
    // The control values have no numeric cells; the loads page all four grids.
    EXPECT_EQ((std::vector<std::string>{ "Geometrie grid 19121: 1, 3 (value)", "Geometrie grid 19119: 1, 3 (value)",
                                         "Boden grid 19053: 1, 3 (value)", "Lasten grid 19068: 2, 2 (value)",
                                         "Lasten grid 19072: 1, 2 (value)", "Lasten grid 19067: 1, 1 (integer)",
                                         "Lasten grid 19067: 1, 5 (value)", "Lasten grid 19069: 1, 2 (integer)" }),
              cells);
    EXPECT_EQ(std::vector<std::string>(), problems);
}

// A formula that cannot be evaluated in a position from elsewhere is named by the check before
// calculating, and its message leads to its cell.
TEST_F(CPelkQDlgTest, AFormulaThatCannotBeEvaluatedIsAnErrorOfTheCheck)
{
    CMainFixture f(NULL, [](int hInput) {
        const int hGeom = NORVIK_FindFirstChild(hInput, "geom");
        const int hFormula = NORVIK_AddChildElement(hGeom, "durchmesser");
        NORVIK_SetString(hFormula, "exp", "0.9.5");
    });
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkQDlg& dlg = *f.m_pDlg;
    std::vector<PlauDialogShown> shown;
    ModalHookScope hook([&](CDialog* pDlg) {
        shown.push_back(ReadPlauDialog(pDlg));
        CWindowPicture::SavePng(pDlg->GetSafeHwnd(), "pelkq-plausibility-formula.png", true);
        JumpFromPlauDialog(pDlg, 0);
    });
    f.ClickTab(CPelkQDlg::TabResults);
    ASSERT_EQ(1u, shown.size());
    ASSERT_FALSE(shown[0].messages.empty());
    EXPECT_EQ("GEOM Die Formel '0.9.5' ist nicht berechenbar: Fehlerhaftes Zahlenformat: '0.9.5'",
              shown[0].messages[0]);
    EXPECT_FALSE(shown[0].bStartShown);
    EXPECT_EQ(0, f.CalcCount()) << "not calculated";
    EXPECT_EQ(CPelkQDlg::TabGeom, dlg.GetCurrentTab());
    EXPECT_EQ(dlg.m_geom.m_grid01.GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(CCellID(2, 3), dlg.m_geom.m_grid01.GetFocusCell());

    // Mended, the position calculates.
    f.Enter(dlg.m_geom.m_grid01, 2, 3, "1.2");
    shown.clear();
    f.ClickTab(CPelkQDlg::TabResults);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(1, f.CalcCount());
}

// A rule of the position's own combinations naming a load case it lacks: the window's
// calculation breaks off naming the combination, the rule and the load case; the rule stays.
TEST_F(CPelkQDlgTest, AStoredRuleNamingALoadCaseThePositionLacksBreaksTheCalculationOffByName)
{
    const char* const kRule = "1.35*(1) + 1.50*(99)";
    CMainFixture f(NULL, [&](int hInput) {
        SetOwnRules(hInput, { { "GZT GEO BS-P", kRule }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
    });
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkQData& data = f.m_pDlg->m_data;
    CalcResult result;
    data.Calculate(&result, TRUE, FALSE);
    EXPECT_FALSE(result.bCalculated);
    const int hRoot = NORVIK_GetRootElement(f.m_hDoc);
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    const std::string strNamed = std::string("Lastkombination \"GZT GEO BS-P\": die Regel \"") + kRule +
                                 "\" nennt Lastfall 99, den die Position nicht hat.";
    EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_EQ(strNamed, std::string(NORVIK_GetString(hResult, "message")));
    const int hRule = NORVIK_FindFirstChild(
        NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "input"), "lastUeberlagerung"), "results"),
        "result");
    EXPECT_STREQ(kRule, NORVIK_GetString(hRule, "regel"));
}

TEST_F(CPelkQDlgTest, EachRefusalAfterACalculationLeadsToThePageWhereItIsMended)
{
    ExpectEachRefusalLeadsToItsPage<CMainFixture>(
        [](std::function<void(int)> change) { return std::unique_ptr<CMainFixture>(new CMainFixture(NULL, change)); }, "pelkq");
}

TEST_F(CPelkQDlgTest, EachMatterOfAWarningIsBoxedOnceThroughASecondCalculation)
{
    ExpectEachMatterIsBoxedOnceThroughASecondCalculation<CMainFixture>(
        [](std::function<void(int)> change) { return std::unique_ptr<CMainFixture>(new CMainFixture(NULL, change)); });
}

// A point load the input check lets through but the calculation cannot place (20 m below the
// head of the 15 m pile): the calculation breaks off at that load, and the window leads to the
// loads, where it is mended, as it does for a break-off at the load combinations.
TEST_F(CPelkQDlgTest, ACalculationBrokenOffAtALoadLeadsToTheLoadsPage)
{
    ModalHookScope hook([](CDialog* pDlg) { pDlg->EndDialog(IDOK); });
    CMainFixture f(NULL, [](int hInput) {
        NORVIK_SetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "last"), "lastgruppe"), "abstand", 20.0);
    });
    ASSERT_NE(nullptr, f.m_pDlg);
    f.m_boxes.Boxes().clear();
    f.ClickTab(CPileMainDlg::TabResults);
    ASSERT_FALSE(f.m_boxes.Boxes().empty());
    const std::string strBox = f.m_boxes.Boxes().back().text;
    EXPECT_EQ(0u, strBox.find("Die Berechnung wurde abgebrochen.\n\nDie 1. Last liegt außerhalb des Pfahls.")) << strBox;
    EXPECT_TRUE(CWindowPicture::SavePng(f.m_frame.m_hWnd, "pelkq-refused-load-outside.png"));
    EXPECT_EQ(CPileMainDlg::TabLast, f.m_pDlg->GetCurrentTab());
    EXPECT_NE(std::string::npos, strBox.find("Zu ändern auf der Seite „Belastung“")) << strBox;
}

// The position's own rules hold the wind's load case 2 only in a combination of equilibrium,
// which is not calculated: the result is complete and warns of it. The window's message says it
// and keeps the results, whose warnings say where it is mended, as a calculation broken off at
// the combinations does.
TEST_F(CPelkQDlgTest, AWarningOfALoadCaseTheCombinationsLeaveOutSaysWhereItIsMended)
{
    ModalHookScope hook([](CDialog* pDlg) { pDlg->EndDialog(IDOK); });
    CMainFixture f(NULL, [](int hInput) {
        SetOwnRules(hInput, { { "GZT GEO BS-P", "1.35*(1)" },
                              { "GZT Lagesicherheit", "0.90*(1) + 1.50*(2)" },
                              { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
    });
    ASSERT_NE(nullptr, f.m_pDlg);
    f.m_boxes.Boxes().clear();
    f.ClickTab(CPileMainDlg::TabResults);
    ASSERT_FALSE(f.m_boxes.Boxes().empty());
    const std::string strBox = f.m_boxes.Boxes().back().text;
    EXPECT_NE(std::string::npos, strBox.find("Lastfall 2 ist nur in Lastkombinationen GZT der Lagesicherheit")) << strBox;
    EXPECT_TRUE(CWindowPicture::SavePng(f.m_frame.m_hWnd, "pelkq-warned-not-of-the-pile.png"));
    EXPECT_EQ(CPileMainDlg::TabResults, f.m_pDlg->GetCurrentTab());
    CString strPane;
    f.m_pDlg->m_results.GetDlgItemText(IDC_RESULTS_TEXT, strPane);
    EXPECT_NE(-1, strPane.Find("Zu ändern auf der Seite „Belastung“")) << (LPCSTR)strPane;
}
