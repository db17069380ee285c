// Prepared content inserted by the editor page under Xvfb: the take-over log of a value taken
// over from a fixture source position and a table of database values from the import dialog,
// both calculated afterwards; a selection saved as a text block and inserted again through the
// document import; the variables and text blocks of the context menu.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <norvik.h>
#include <stoffel.h>

#include "AfxHookScopes.h"
#include "CBaseData.h"
#include "CClipboardProbe.h"
#include "CFingerPrint.h"
#include "CMateHandler.h"
#include "CMenuCreator.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CRegSettings.h"
#include "CTestFolder.h"
#include "CVexaMatDlg.h"
#include "CVexaSubDlg.h"
#include "CVexaSubDlgFixture.h"
#include "HangGuard.h"
#include "CWindowPicture.h"
#include "ImportTestSupport.h"
#include "PreparedContent.h"
#include "ResultFingerprint.h"
#include "SystemFolders.h"

namespace
{
// A calculated pile position (its fingerprints are stored when it is written).
const char* const kSourcePosition = R"xml(<?xml version="1.0" encoding="windows-1252"?>
<root progname="PELKQ" version="2">
  <info/>
  <input/>
  <result ergebnisform="2" abbruch="0" message="Berechnung fehlerfrei beendet."/>
  <exports>
    <value desc="Auflagerkraft A" varName="A" val="12.5" unit="kN"/>
    <folder desc="Lager {B}"><value desc="Moment" varName="M" val="3" unit="kNm"/></folder>
  </exports>
</root>
)xml";

// Material database for the database-values test: one concrete object with three properties in the
// order fck, fctm, Ecm, so grid rows 0 and 2 are fck and Ecm.
const char* const kMaterials = R"xml(<?xml version="1.0" encoding="windows-1252"?>
<root>
  <Kategorie Name="Beton" Prioritaet="0">
    <Unterkategorie Name="Normalbeton" Prioritaet="0">
      <Norm Name="EC2" Prioritaet="0">
        <Objekt Name="C20/25" Prioritaet="0">
          <Eigenschaft Name="Druckfestigkeit" Kurzname="fck" Wert01="20" Einheit="N/mm²"/>
          <Eigenschaft Name="Zugfestigkeit" Kurzname="fctm" Wert01="2.2" Einheit="N/mm²"/>
          <Eigenschaft Name="Elastizitätsmodul" Kurzname="Ecm" Wert01="30000" Einheit="N/mm²"/>
        </Objekt>
      </Norm>
    </Unterkategorie>
  </Kategorie>
</root>
)xml";

// EnumThreadWindows callback: the first visible window of the dialog class "#32770" that has an
// IDOK child is written to the HWND that lParam points to, and returning FALSE stops the
// enumeration there.
BOOL CALLBACK FindFileDialog(HWND hWnd, LPARAM lParam)
{
    char szClass[16] = "";
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    if (::IsWindowVisible(hWnd) && lstrcmpA(szClass, "#32770") == 0 && ::GetDlgItem(hWnd, IDOK) != NULL) {
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
    }
    return TRUE;
}

// The system's file dialog of this thread, once it is shown; NULL when it never shows.
HWND WaitForFileDialog()
{
    // Stays NULL when PumpUntil gives up after kHangGuardMs, which is how callers see that no
    // dialog appeared.
    HWND hDialog = NULL;
    CMessageDriver::PumpUntil(
        [&] {
            ::EnumThreadWindows(::GetCurrentThreadId(), &FindFileDialog, reinterpret_cast<LPARAM>(&hDialog));
            return hDialog != NULL;
        },
        kHangGuardMs);
    return hDialog;
}
// Each test gets its own CTestFolder for source positions, material files and text blocks; editor,
// page and position come from CVexaSubDlgFixture.
class CVexaSubDlgInsertTest : public CVexaSubDlgFixture
{
protected:
    // Both take-over log settings are reset before the base SetUp, so a 1 written by an earlier
    // test does not carry over; tests that need 1 set it before LoadDocument.
    void SetUp() override
    {
        g_RegSettings.SetInt("Vexa", "ltCmd", 0);
        g_RegSettings.SetInt("Vexa", "ltHide", 0);
        CVexaSubDlgFixture::SetUp();
    }

    // The whole editor text, read to the end with -1; paragraph ends show up in it as "\r" or
    // "\r\r\n", as the expected strings below show.
    std::string Text() { return static_cast<LPCSTR>(Editor().GetTextRange(0, -1)); }
    // Focus comes first so the page's commands act on this editor; the empty selection at the
    // text's length makes insertions append after the loaded text.
    void CaretToEnd()
    {
        Editor().SetFocus();
        const long nEnd = static_cast<long>(Text().size());
        Editor().SelectRange(nEnd, nEnd);
    }
    // A value of the source position in the test folder, taken over into the position.
    void TakeOver(const char* pszPath, const char* pszName)
    {
        // The file name becomes the position name "Quelle", the first segment of every take-over
        // path used in the tests.
        m_folder.WriteFile("Quelle.kvx", kSourcePosition);
        // The fingerprints of its input and result, as its calculation stores them.
        const int hDoc = NORVIK_OpenDoc(m_folder.Path("Quelle.kvx").c_str());
        const int hRoot = NORVIK_GetRootElement(hDoc);
        CFingerPrint input;
        input.FromElement(NORVIK_FindFirstChild(hRoot, "input"));
        // The input fingerprint goes to <info> as binary data under input_fingerprint, and the
        // result fingerprint is stored from that same input fingerprint.
        NORVIK_SetBinData(NORVIK_FindFirstChild(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE,
                          input.GetBytes(), 1);
        StoreResultFingerprint(hRoot, input);
        EXPECT_EQ(1, NORVIK_SaveDoc(hDoc));
        NORVIK_CloseDoc(hDoc);
        // With the project folder set to the test folder, a path such as "Quelle\\Auflagerkraft A"
        // is resolved against Quelle.kvx written above.
        m_position.m_varDef.m_strProjectFolder = m_folder.Path().c_str();
        CImportData::ImpVal value;
        value.varPath = pszPath;
        value.varName = pszName;
        AddImportedValue(m_position.m_varDef, value);
    }
    int ImportedCount()
    {
        CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
        m_position.m_varDef.GetImportedValues(values);
        return static_cast<int>(values.GetSize());
    }
    double Variable(const char* pszName)
    {
        // -1.0 is what comes back when Evaluate fails; the failure is also reported with the
        // variable's name.
        double dValue = -1.0;
        EXPECT_TRUE(m_position.m_parser.Evaluate(pszName, &dValue)) << pszName;
        return dValue;
    }

    // Inserts the file of the test folder as the user does: the current folder in the file
    // dialog, the name typed, "Importieren". The current folder stays as it was.
    void ImportFromTestFolder(const char* pszName)
    {
        const CString strOldFolder = GetCurrentDir();
        ::SetCurrentDirectoryA(m_folder.Path().c_str());
        // RunInSystemLoop only arms a timer, so the script runs later inside the modal loop of the
        // file dialog that InsertDocument(0) opens; it must therefore be armed before that call.
        // An ASSERT in the lambda leaves only the lambda.
        RunInSystemLoop([&] {
            const HWND hDialog = WaitForFileDialog();
            ASSERT_NE(nullptr, hDialog);
            ::SetDlgItemTextA(hDialog, 0x480, pszName);
            ::SetDlgItemTextA(hDialog, 0x47c, pszName);
            ::SendMessageA(hDialog, WM_COMMAND, IDOK, 0);
        });
        m_pPage->InsertDocument(0);
        // Checked before the old folder is restored: the import must not move the current folder
        // away from the one the dialog started in.
        EXPECT_STREQ(m_folder.Path().c_str(), GetCurrentDir());
        ::SetCurrentDirectoryA(strOldFolder);
        CMessageDriver::PumpUntilIdle();
    }

    CTestFolder m_folder;
};

}  // namespace

// Two values are taken over, one of them inside the folder "Lager {B}", and the log is written
// with commands (ltCmd 1).
TEST_F(CVexaSubDlgInsertTest, TakeOverLogOfASourcePositionIsCalculated)
{
    TakeOver("Quelle\\Auflagerkraft A", "Quelle_A");
    TakeOver("Quelle\\Lager {B}\\Moment", "Quelle_M");
    g_RegSettings.SetInt("Vexa", "ltCmd", 1);
    LoadDocument("Lasten aus anderen Positionen:\\par");
    ASSERT_EQ(2, ImportedCount());
    CaretToEnd();
    m_pPage->InsertTakeOverLog();
    m_pPage->CalculateWithProgress();
    CMessageDriver::PumpUntilIdle();

    const std::string text = Text();
    // Worked example: path "Quelle\\Auflagerkraft A" is shown as "Quelle - Auflagerkraft A", and
    // after calculation val 12.5 with unit kN becomes "Quelle_A\t==\t12.50\t[kN]".
    EXPECT_EQ(0u, text.find("Lasten aus anderen Positionen:\r\r\nQuelle - Auflagerkraft A")) << text;
    EXPECT_NE(std::string::npos, text.find("Quelle_A\t==\t12.50\t[kN]")) << text;
    EXPECT_NE(std::string::npos, text.find("Quelle - Lager {B} - Moment")) << text;
    EXPECT_NE(std::string::npos, text.find("Quelle_M\t==\t3.00\t[kNm]")) << text;
    // The take-over commands of the log name values the position holds already.
    EXPECT_EQ(2, ImportedCount());
    // One editor command for each of the two logged values.
    EXPECT_EQ(2, Editor().GetCommands().GetSize());
    EXPECT_TRUE(CWindowPicture::SavePng(m_host.GetSafeHwnd(), "vexa-subdlg-takeover-log.png"));

    // A copy of the log in a position without these values takes them over when calculated.
    CRtfStreamBuffer copy;
    Editor().StreamOut(copy, FALSE);
    CPagePosition other;
    other.m_varDef.m_strProjectFolder = m_folder.Path().c_str();
    other.m_subDoc.m_rtfText.AppendCopy(copy.GetChunk(0), copy.GetChunkSize(0));
    // The page is pointed at the other position's sub document and back again, in both directions;
    // both links are undone at the end because other is a local that dies with the test while the
    // fixture's page lives on.
    m_pPage->m_pSubData = &other.m_subDoc;
    other.m_subDoc.m_pEditorPage = m_pPage;
    // The commands read the source from the current folder, the project folder in the host.
    const CString strOldFolder = GetCurrentDir();
    ::SetCurrentDirectoryA(m_folder.Path().c_str());
    // Loading the copied log into the page runs its take-over commands, which fill other.m_varDef
    // from Quelle.kvx in the current folder.
    m_pPage->ExchangeData(FALSE);
    ::SetCurrentDirectoryA(strOldFolder);
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> taken;
    other.m_varDef.GetImportedValues(taken);
    ASSERT_EQ(2, taken.GetSize());
    // Entries keep the log's order, so index 1 is the Moment value, whose val 3 comes from the
    // source position.
    EXPECT_STREQ("Quelle\\Lager {B}\\Moment", taken[1].varPath);
    EXPECT_DOUBLE_EQ(3.0, taken[1].value);
    m_pPage->m_pSubData = &m_position.m_subDoc;
    other.m_subDoc.m_pEditorPage = nullptr;
}

TEST_F(CVexaSubDlgInsertTest, HiddenTakeOverLogAndNoValues)
{
    // Records the texts of message boxes instead of showing them.
    CMessageBoxRecorder boxes;
    LoadDocument("Text\\par");
    CaretToEnd();
    m_pPage->InsertTakeOverLog();
    EXPECT_EQ(std::vector<std::string>{ "Es sind keine Lastübernahmen in der aktuellen Position vorhanden!" },
              boxes.Texts());
    EXPECT_EQ("Text", Text());

    TakeOver("Quelle\\Auflagerkraft A", "Quelle_A");
    g_RegSettings.SetInt("Vexa", "ltHide", 1);
    g_RegSettings.SetInt("Vexa", "ltCmd", 1);
    LoadDocument("Text\\par");
    CaretToEnd();
    m_pPage->InsertTakeOverLog();
    EXPECT_EQ("Text/*\r\r\nQuelle - Auflagerkraft A$C_LT(\"Quelle\\Auflagerkraft A\",\"Quelle_A\")\tQuelle_A\t==\t#.##\t[kN]\t\r\n*/",
              Text());
}

TEST_F(CVexaSubDlgInsertTest, DatabaseValuesFromTheImportDialogAreCalculated)
{
    m_folder.WriteFile("standard.kvx", kMaterials);
    m_folder.WriteFile("user.material.dat", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<root/>");
    // The global material handler is rebuilt only after STOFFEL is pointed at the test files, so
    // the dialog offers kMaterials and an empty user database.
    CMateHandler::DestroyGlobal();
    STOFFEL_SetTestHook(m_folder.Path("standard.kvx").c_str(), m_folder.Path("user.material.dat").c_str());
    CMateHandler::BuildGlobal();
    LoadDocument("Baustoff:\\par");
    CaretToEnd();
    {
        // The user picks the concrete, ticks two of its values and confirms.
        ModalHookScope hook([&](CDialog* pDlg) {
            CVexaMatDlg* pMat = dynamic_cast<CVexaMatDlg*>(pDlg);
            ASSERT_NE(nullptr, pMat);
            CMessageDriver::PumpUntilIdle();
            ASSERT_TRUE(ClickTreeItem(pMat->m_tree, "Beton\\Normalbeton\\EC2\\C20/25"));
            // Rows 0 and 2 are ticked, so fck and Ecm are inserted and fctm is not;
            // ExchangeItems(FALSE) pushes the flags into the grid before OK is clicked.
            ASSERT_EQ(3, pMat->m_grid.m_items.GetSize());
            pMat->m_grid.m_items[0].active = TRUE;
            pMat->m_grid.m_items[2].active = TRUE;
            pMat->m_grid.ExchangeItems(FALSE);
            ClickWindow(pMat->GetDlgItem(IDOK)->m_hWnd);
        });
        m_pPage->InsertDatabaseValues();
    }
    m_pPage->CalculateWithProgress();
    CMessageDriver::PumpUntilIdle();
    const std::string text = Text();
    // Only the text up to the line end after Ecm is compared. Database values use a single "=",
    // taken-over ones "==".
    EXPECT_EQ("Baustoff:\r\r\nNormalbeton - EC2 - C20/25\t\t\t\t\t\r\n"
              "\r\nDruckfestigkeit\tfck\t=\t20\t[N/mm²]\t\r\n"
              "\r\nElastizitätsmodul\tEcm\t=\t30000\t[N/mm²]\t\r\n",
              text.substr(0, text.find("\r\n", text.find("Ecm")) + 2));
    EXPECT_DOUBLE_EQ(20.0, Variable("fck"));
    EXPECT_DOUBLE_EQ(30000.0, Variable("Ecm"));
    EXPECT_TRUE(CWindowPicture::SavePng(m_host.GetSafeHwnd(), "vexa-subdlg-database-values.png"));

    // Cancel inserts nothing.
    const std::string before = Text();
    {
        // Any modal dialog the command opens is ended with IDCANCEL.
        ModalHookScope hook([&](CDialog* pDlg) { pDlg->EndDialog(IDCANCEL); });
        m_pPage->InsertDatabaseValues();
    }
    EXPECT_EQ(before, Text());
    // The handler and the STOFFEL hook are reset so later tests do not read the test folder's
    // files.
    CMateHandler::DestroyGlobal();
    STOFFEL_SetTestHook(nullptr, nullptr);
}

TEST_F(CVexaSubDlgInsertTest, SelectionSavedAsTextBlockIsInsertedAgain)
{
    CMessageBoxRecorder boxes;
    LoadDocument("Kopf\\par Baustein mit \\cf2 b = 4\\cf1  Formel\\par Ende\\par");
    // Nothing selected: the message, no file dialog.
    Editor().SelectRange(2, 2);
    m_pPage->SaveSelectionAsBlock();
    EXPECT_EQ(std::vector<std::string>{ "Bitte zunächst den gewünschten Bereich markieren!" }, boxes.Texts());

    const std::string strBlock = m_folder.Path("Baustein.kvx");
    // Worked example: "Kopf\r" is 5 characters, so 5..30 selects exactly the 25 characters
    // "Baustein mit b = 4 Formel", leaving out both "Kopf" and "Ende".
    Editor().SelectRange(5, 30);
    {
        // Answers the save dialog with the block's path in the test folder; the returned IDOK
        // stands for the user's confirmation.
        CommonDialogHookScope hook([&](const char* pszKind, CString& strPath) -> INT_PTR {
            EXPECT_STREQ("save", pszKind);
            strPath = strBlock.c_str();
            return IDOK;
        });
        m_pPage->SaveSelectionAsBlock();
    }
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(strBlock.c_str()));

    // Inserted again from the current folder through the document import.
    LoadDocument("Neu:\\par\\par");
    CaretToEnd();
    // Text already on the clipboard must not end up in the document, which shows that the import
    // does not paste whatever the clipboard held.
    CClipboardProbe::SetText("vorher");
    ImportFromTestFolder("Baustein.kvx");
    const std::string text = Text();
    EXPECT_EQ(0u, text.find("Neu:\rBaustein mit b = 4 Formel")) << text;
    EXPECT_EQ(std::string::npos, text.find("Ende")) << text;
    EXPECT_EQ(std::string::npos, text.find("vorher")) << text;
    EXPECT_EQ(std::string::npos, text.find("Kopf")) << text;
    m_pPage->CalculateWithProgress();
    // The formula "b = 4" in the inserted block still defines b once the position is calculated.
    EXPECT_DOUBLE_EQ(4.0, Variable("b"));
}

TEST_F(CVexaSubDlgInsertTest, ContextMenuOffersVariablesAndTextBlocks)
{
    LoadDocument("x\\par");
    // Only "L", the part after the last backslash of the name, is offered in the menu.
    m_position.m_parser.SetVariable("Geometrie/Pfahl\\L", "Länge", "m", 12.0);
    CMenuCreator menu;
    m_pPage->AddVariableEntries(menu);
    ASSERT_EQ(1, m_pPage->m_variableNames.GetSize());
    EXPECT_STREQ("L", m_pPage->m_variableNames[0]);
    // The shipped library's entry follows the variables.
    CStringArray texts;
    m_pPage->ListAutoTexts(texts);
    ASSERT_EQ(1, texts.GetSize());
    EXPECT_STREQ("Datum: ", m_pPage->GetAutoText(texts[0]));

    Editor().SelectRange(0, 1);
    // Menu ids run through the variables first and then the text blocks: kFirstVariableMenuId is
    // "L" and the next id is the auto text "Datum: ". The one-character selection replaces the
    // loaded "x".
    m_pPage->InsertVariable(kFirstVariableMenuId);
    EXPECT_EQ("L", Text());
    Editor().SelectRange(0, 1);
    m_pPage->InsertVariable(kFirstVariableMenuId + 1);
    EXPECT_EQ("Datum: ", Text());
    // Ids beyond the entries insert nothing.
    m_pPage->InsertVariable(kFirstVariableMenuId + 2);
    EXPECT_EQ("Datum: ", Text());
}

TEST_F(CVexaSubDlgInsertTest, ImportThatCopiesNothingPastesNothing)
{
    CMessageBoxRecorder boxes;
    m_folder.WriteFile("Kaputt.kvx", "kein XML <<<");
    LoadDocument("Bleibt\\par");
    CaretToEnd();
    CClipboardProbe::SetText("vorher");
    // The file is refused, the dialog stays open and is cancelled.
    ImportFromTestFolder("Kaputt.kvx");
    // Exactly one message box for the refused file; the dialog left open is cancelled by
    // RunInSystemLoop's clean-up.
    EXPECT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Bleibt", Text());
    EXPECT_EQ("vorher", CClipboardProbe::Text());
}

TEST_F(CVexaSubDlgInsertTest, SingleValueTakenOverInsertsItsName)
{
    struct Answer
    {
        // Stands in for the page functions' second entry, the dialog that asks for a variable
        // name; Chosen answers "Quelle_A" with TRUE, Cancelled returns FALSE.
        static BOOL Chosen(CBaseData* pPosition, CWnd* pParent, CString& strVarName)
        {
            strVarName = "Quelle_A";
            return TRUE;
        }
        static BOOL Cancelled(CBaseData* pPosition, CWnd* pParent, CString& strVarName) { return FALSE; }
    };
    // Kept so the page functions in force before the test can be put back at the end.
    const CVexaSubDlg::PageFunctions* pPrevious = CVexaSubDlg::GetPageFunctions();
    LoadDocument("F = \\par");
    CaretToEnd();
    // Without the dialog layer nothing happens.
    CVexaSubDlg::SetPageFunctions(NULL);
    m_pPage->TakeOverSingleValue();
    EXPECT_EQ("F = ", Text());
    const CVexaSubDlg::PageFunctions cancelled = { NULL, &Answer::Cancelled };
    CVexaSubDlg::SetPageFunctions(&cancelled);
    m_pPage->TakeOverSingleValue();
    EXPECT_EQ("F = ", Text());
    const CVexaSubDlg::PageFunctions chosen = { NULL, &Answer::Chosen };
    CVexaSubDlg::SetPageFunctions(&chosen);
    m_pPage->TakeOverSingleValue();
    EXPECT_EQ("F = Quelle_A", Text());
    CVexaSubDlg::SetPageFunctions(pPrevious);
}

TEST_F(CVexaSubDlgInsertTest, DocumentsComeFromTheProjectTemplatesOrLibraries)
{
    LoadDocument("Bleibt\\par");
    const CString strCurrent = GetCurrentDir();
    // Folder number passed to InsertDocument and the folder the file dialog is expected to open
    // in.
    const struct
    {
        int nFolder;
        CString strFolder;
    } cases[] = {
        { 0, strCurrent },
        { 1, GetDataDir() + "\\Vorlagen\\Anwendervorlagen" },
        { 2, GetDataDir() + "\\Vorlagen\\TR-Vexa Bibliotheken" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nFolder);
        std::string strShown;
        // The dialog opens in the folder; the user cancels.
        RunInSystemLoop([&] {
            const HWND hDialog = WaitForFileDialog();
            ASSERT_NE(nullptr, hDialog);
            char szFolder[MAX_PATH] = "";
            ::SendMessageA(hDialog, CDM_GETFOLDERPATH, sizeof szFolder, reinterpret_cast<LPARAM>(szFolder));
            strShown = szFolder;
            ::SendMessageA(hDialog, WM_COMMAND, IDCANCEL, 0);
        });
        m_pPage->InsertDocument(c.nFolder);
        // Compared without regard to case, since the dialog may report the folder with other
        // letter cases.
        EXPECT_STRCASEEQ(c.strFolder, strShown.c_str());
        EXPECT_STREQ(strCurrent, GetCurrentDir());
        EXPECT_EQ("Bleibt", Text());
    }
}
