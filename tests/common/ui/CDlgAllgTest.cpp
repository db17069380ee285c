// The general output settings dialog under Xvfb: the position's values in and out on OK only,
// the hidden thicker-lines box, the spin limit, the field check and the help of each language.
#include "CDlgAllg.h"

#include <afxwin.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AfxHookScopes.h"
#include "CBaseData.h"
#include "CtrlAKey.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CRegSettings.h"
#include "CWindowPicture.h"
#include "HelpFiles.h"
#include "SystemFolders.h"
#include "tervan.h"

namespace {

// Registry key under HKEY_CURRENT_USER that the help test writes the user's language value into
// for each case; the value is deleted again at the end so later tests see no language set.
const char* const kLanguageKey = "software\\TRX\\TERVAN";

// A position as a module has one.
class CTestPosition : public CBaseData
{
public:
    // Accepts every position, so the test position needs no consistent values of its own to get
    // through the dialog.
    bool CheckPlausibility(CStringArray*, int) override { return true; }
};

// Reads a control's window text through the dialog and copies it into a std::string so gtest can
// compare and print it; the LPCSTR cast relies on a narrow-character build.
std::string Text(CDialog* pDlg, int nId)
{
    CString strText;
    pDlg->GetDlgItemText(nId, strText);
    return static_cast<LPCSTR>(strText);
}

// True only for BST_CHECKED; an indeterminate state counts as not checked.
bool Checked(CDialog* pDlg, int nId)
{
    return pDlg->IsDlgButtonChecked(nId) == BST_CHECKED;
}

// Sends the WM_COMMAND/BN_CLICKED a real click produces, with the control's handle as lParam, so
// the dialog's handler runs at once; the pump then processes what the handler queued, such as the
// end of the modal loop, before the test goes on. The id must exist in the dialog.
void Press(CDialog* pDlg, int nId)
{
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(pDlg->GetDlgItem(nId)->m_hWnd));
    CMessageDriver::PumpUntilIdle();
}

// Runs the dialog on the position; user acts as the user once it is shown.
INT_PTR RunDialog(CBaseData* pData, BOOL bThickLinesAllowed, const std::function<void(CDialog*)>& user)
{
    // The hook lives until RunDialog returns, so the user callback runs inside the modal loop;
    // every callback here ends the dialog with OK or Cancel so that DoModal can return.
    ModalHookScope hook([&](CDialog* pDlg) { user(pDlg); });
    CDlgAllg dlg;
    // Both members are set before DoModal because the dialog shows the position's values and
    // decides on the thicker-lines box when it opens.
    dlg.m_pData = pData;
    dlg.m_bThickLinesAllowed = bThickLinesAllowed;
    // IDOK or IDCANCEL, depending on the button the callback pressed.
    return dlg.DoModal();
}

class CDlgAllgTest : public testing::Test
{
protected:
    // The global settings are built once for the whole suite, before any dialog is created.
    static void SetUpTestSuite() { CRegSettings::BuildGlobal(); }

    void SetUp() override
    {
        // Every value differs from the empty defaults shown without a position and from what the
        // tests type, so a write in either direction is visible.
        m_data.m_freeText = "Statik Pos. 3";
        m_data.m_nPage = 5;
        m_data.m_varDef.bPageBreak = TRUE;
        m_data.m_bDickeLinie = true;
    }

    // Used after Cancel, a rejected field or a dialog without a position, to prove that nothing
    // was written into m_data.
    void ExpectDataUnchanged() const
    {
        EXPECT_EQ("Statik Pos. 3", std::string(m_data.m_freeText));
        EXPECT_EQ(5, m_data.m_nPage);
        EXPECT_EQ(TRUE, m_data.m_varDef.bPageBreak);
        EXPECT_TRUE(m_data.m_bDickeLinie);
    }

    CTestPosition m_data;
};

TEST_F(CDlgAllgTest, ShowsThePositionsValuesAndWritesThemBackOnOK)
{
    std::vector<std::string> translated;
    // The lambda captures nothing so that it converts to the hook's function pointer; the vector
    // reaches it through pContext, and each call adds "file/section".
    TERVAN_SetTestHook(
        [](const char* pszFile, const char* pszSection, const char*, void* pContext) {
            static_cast<std::vector<std::string>*>(pContext)->push_back(std::string(pszFile) + "/" + pszSection);
        },
        &translated);
    // FALSE: the module offers no thicker lines, so the box is hidden and OK clears the flag
    // (checked after the dialog).
    const INT_PTR nResult = RunDialog(&m_data, FALSE, [](CDialog* pDlg) {
        CString strCaption;
        pDlg->GetWindowText(strCaption);
        EXPECT_EQ("Allgemeine Einstellungen", std::string(strCaption));
        EXPECT_EQ("Statik Pos. 3", Text(pDlg, IDC_DLGALLG_FREETEXT));
        EXPECT_EQ("5", Text(pDlg, IDC_DLGALLG_FIRSTPAGE));
        EXPECT_TRUE(Checked(pDlg, IDC_DLGALLG_PAGEBREAK));
        EXPECT_FALSE(pDlg->GetDlgItem(IDC_DLGALLG_THICKLINES)->IsWindowVisible()) << "not offered";
        CWindowPicture::SavePng(pDlg->m_hWnd, "dlgallg.png");

        // Non-ASCII characters check that the text goes unchanged through the narrow-character API
        // into the position.
        pDlg->SetDlgItemText(IDC_DLGALLG_FREETEXT, "Bohrpfahl Achse B, Höhe ±0,00");
        pDlg->SetDlgItemText(IDC_DLGALLG_FIRSTPAGE, "12");
        pDlg->CheckDlgButton(IDC_DLGALLG_PAGEBREAK, BST_UNCHECKED);
        Press(pDlg, IDOK);
    });
    // The hook is removed before the checks, so that no later translation writes into the local
    // vector once it has gone out of scope.
    TERVAN_SetTestHook(nullptr, nullptr);
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ("Bohrpfahl Achse B, Höhe ±0,00", std::string(m_data.m_freeText));
    EXPECT_EQ(12, m_data.m_nPage);
    EXPECT_EQ(FALSE, m_data.m_varDef.bPageBreak);
    EXPECT_FALSE(m_data.m_bDickeLinie) << "cleared, since the box is not offered";
    // ASSERT stops the test before front() is called on an empty vector.
    ASSERT_FALSE(translated.empty());
    EXPECT_EQ("kalvon_i_common/dlgAllg", translated.front());
}

TEST_F(CDlgAllgTest, CancelLeavesThePositionAlone)
{
    const INT_PTR nResult = RunDialog(&m_data, FALSE, [](CDialog* pDlg) {
        // Edits made before Cancel must not reach the position.
        pDlg->SetDlgItemText(IDC_DLGALLG_FREETEXT, "verworfen");
        pDlg->SetDlgItemText(IDC_DLGALLG_FIRSTPAGE, "9");
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    ExpectDataUnchanged();
}

TEST_F(CDlgAllgTest, WithoutAPositionTheDefaultsShow)
{
    // With a null position the fields show empty text, 0 and unchecked boxes; OK still returns
    // IDOK, and m_data stays as it was because the dialog never got it.
    const INT_PTR nResult = RunDialog(nullptr, FALSE, [](CDialog* pDlg) {
        EXPECT_EQ("", Text(pDlg, IDC_DLGALLG_FREETEXT));
        EXPECT_EQ("0", Text(pDlg, IDC_DLGALLG_FIRSTPAGE));
        EXPECT_FALSE(Checked(pDlg, IDC_DLGALLG_PAGEBREAK));
        EXPECT_FALSE(Checked(pDlg, IDC_DLGALLG_THICKLINES));
        // A valid page number, so the field check passes and OK really runs its save path.
        pDlg->SetDlgItemText(IDC_DLGALLG_FIRSTPAGE, "3");
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    ExpectDataUnchanged();
}

TEST_F(CDlgAllgTest, ThickerLinesWhereTheModuleAllowsThem)
{
    // Starting from false makes the checked box's write to true visible.
    m_data.m_bDickeLinie = false;
    const INT_PTR nResult = RunDialog(&m_data, TRUE, [](CDialog* pDlg) {
        EXPECT_TRUE(pDlg->GetDlgItem(IDC_DLGALLG_THICKLINES)->IsWindowVisible());
        EXPECT_FALSE(Checked(pDlg, IDC_DLGALLG_THICKLINES));
        pDlg->CheckDlgButton(IDC_DLGALLG_THICKLINES, BST_CHECKED);
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_TRUE(m_data.m_bDickeLinie);
}

TEST_F(CDlgAllgTest, APageNumberThatIsNoWholeNumberKeepsTheDialogOpen)
{
    // Records the message boxes shown while it lives, so the count of boxes can be checked.
    CMessageBoxRecorder boxes;
    const INT_PTR nResult = RunDialog(&m_data, FALSE, [](CDialog* pDlg) {
        pDlg->SetDlgItemText(IDC_DLGALLG_FREETEXT, "neu");
        // "12a" is no whole number: OK must fail the field check, keep the dialog open, show
        // exactly one box and write nothing, including the new free text.
        pDlg->SetDlgItemText(IDC_DLGALLG_FIRSTPAGE, "12a");
        Press(pDlg, IDOK);
        EXPECT_TRUE(::IsWindow(pDlg->m_hWnd)) << "still open";
        EXPECT_EQ(1u, CMessageBoxRecorder::Boxes().size()) << "the field check's own message";
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    ExpectDataUnchanged();
}

TEST_F(CDlgAllgTest, TheSpinControlStopsAtTheLastPage)
{
    RunDialog(&m_data, FALSE, [](CDialog* pDlg) {
        CWnd* pSpin = pDlg->GetDlgItem(IDC_DLGALLG_SPIN);
        // The -1 starting values would show up if the control left the range unanswered.
        int nLower = -1, nUpper = -1;
        pSpin->SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
        EXPECT_EQ(0, nLower);
        EXPECT_EQ(16960, nUpper);
        // One below the upper limit, so the first click reaches it.
        pDlg->SetDlgItemText(IDC_DLGALLG_FIRSTPAGE, "16959");
        CRect rc;
        pSpin->GetClientRect(&rc);
        // Three clicks on the upper quarter of the up-down control: the first raises 16959 to
        // 16960, the other two must stay at the limit.
        for (int i = 0; i < 3; ++i)
            CMessageDriver::Click(pSpin->m_hWnd, rc.Width() / 2, rc.Height() / 4);
        EXPECT_EQ("16960", Text(pDlg, IDC_DLGALLG_FIRSTPAGE));
        Press(pDlg, IDCANCEL);
    });
}

// A global, because RecordOpen is a plain function pointer with no context argument.
std::vector<std::string> g_opened;

void RecordOpen(const char* pszFile, const char* pszParameters)
{
    // Stores "file|parameters", the form the help cases expect.
    g_opened.push_back(std::string(pszFile) + "|" + pszParameters);
}

TEST_F(CDlgAllgTest, HelpOpensTheDocumentOfTheUsersLanguage)
{
    // A fixed program folder, so the expected paths do not depend on the machine; the PDF cases
    // expect the help folder next to it.
    SetProgDirOverride("C:\\Kalvon\\prog");
    SetShellOpenHook(&RecordOpen);
    struct Case
    {
        const char* pszLanguage;    // null: not set
        std::string opened;
    };
    // The compiled-help viewer path is built from the Windows folder, as the case with parameters
    // expects.
    const std::string strHelpViewer = std::string(GetWindowsDir()) + "\\hh.exe";
    // No value, "deutsch" and "Französisch" with a capital F all open the PDF with empty
    // parameters; only the lowercase "französisch" opens the page in the program folder's compiled
    // help, so the language comparison is case-sensitive.
    const Case cases[] = {
        { nullptr, "C:\\Kalvon\\help\\Ausgabesteuerung Allgemeines.pdf|" },
        { "deutsch", "C:\\Kalvon\\help\\Ausgabesteuerung Allgemeines.pdf|" },
        { "Französisch", "C:\\Kalvon\\help\\Ausgabesteuerung Allgemeines.pdf|" },
        { "französisch", strHelpViewer + "|\"C:\\Kalvon\\prog\\SV_Hebezeug.chm::/editgen.htm\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLanguage ? c.pszLanguage : "(none)");
        // The byte count includes the terminating NUL, as REG_SZ data needs.
        if (c.pszLanguage)
            RegSetKeyValueA(HKEY_CURRENT_USER, kLanguageKey, "TRX Eingabe", REG_SZ, c.pszLanguage,
                            static_cast<DWORD>(strlen(c.pszLanguage) + 1));
        else
            RegDeleteKeyValueA(HKEY_CURRENT_USER, kLanguageKey, "TRX Eingabe");
        // Cleared for each case, so a size of 1 means the single help press opened exactly one
        // document.
        g_opened.clear();
        RunDialog(&m_data, FALSE, [](CDialog* pDlg) {
            Press(pDlg, IDHELP);
            Press(pDlg, IDCANCEL);
        });
        ASSERT_EQ(1u, g_opened.size());
        EXPECT_EQ(c.opened, g_opened[0]);
    }
    // The language value and both hooks are reset so later tests see the defaults.
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kLanguageKey, "TRX Eingabe");
    SetShellOpenHook(nullptr);
    SetProgDirOverride(nullptr);
    // Pressing help and then Cancel must not write into the position.
    ExpectDataUnchanged();
}

}  // namespace

// Ctrl+A selects the whole text of a field, as the key goes through the loop's translation.
TEST_F(CDlgAllgTest, CtrlASelectsTheWholeTextOfAField)
{
    // Filled inside the modal callback through the by-reference capture and checked after the
    // dialog has closed.
    std::string strSelection;
    RunDialog(&m_data, FALSE, [&](CDialog* pDlg) {
        CWnd* pField = pDlg->GetDlgItem(IDC_DLGALLG_FREETEXT);
        pField->SetFocus();
        ::SendMessageA(pField->m_hWnd, EM_SETSEL, 3, 3);
        // The key goes through the message loop's translation, not straight to the field.
        PressCtrlA();
        // Zero starting values, so a missing answer to EM_GETSEL shows as a wrong selection.
        DWORD nStart = 0;
        DWORD nEnd = 0;
        ::SendMessageA(pField->m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
        // Formats "text [start, end)"; "Statik Pos. 3" has 13 characters, so a full selection
        // reads [0, 13) instead of the caret at 3.
        strSelection = Text(pDlg, IDC_DLGALLG_FREETEXT) + " [" + std::to_string(nStart) + ", " + std::to_string(nEnd) + ")";
        CWindowPicture::SavePng(pDlg->m_hWnd, "dlgallg-selected.png");
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ("Statik Pos. 3 [0, 13)", strSelection);
    ExpectDataUnchanged();
}
