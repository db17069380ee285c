// The search and the replace dialog on real windows under Xvfb: filled from a sub-document's
// last settings, changed by clicks and typing, stored back after OK (the whole text searched
// downward from the start), untouched by Cancel; the direction buttons follow "Gesamter Text".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AfxHookScopes.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CVexaDlgReplace.h"
#include "CVexaDlgSearch.h"
#include "CVexaRichEditCtrl.h"
#include "CVexaSubData.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "FormulaDialogTestSupport.h"

namespace
{
// Focuses the edit and selects its whole text (EM_SETSEL from 0 to -1), so the typed characters
// replace the old text instead of being inserted into it.
void TypeIntoEdit(CWnd* pDlg, UINT nId, const char* pszText)
{
    CWnd* pEdit = pDlg->GetDlgItem(nId);
    ASSERT_NE(nullptr, pEdit);
    pEdit->SetFocus();
    ::SendMessageA(pEdit->m_hWnd, EM_SETSEL, 0, -1);
    CMessageDriver::TypeText(pEdit->m_hWnd, pszText);
}

// Dereferences GetDlgItem directly, so nId must name a control of the dialog.
bool Enabled(CWnd* pDlg, UINT nId)
{
    return pDlg->GetDlgItem(nId)->IsWindowEnabled() != FALSE;
}

// Returns the BM_GETCHECK state: 1 when the button is checked, 0 when it is not.
int Checked(CWnd* pDlg, UINT nId)
{
    return static_cast<int>(::SendMessageA(pDlg->GetDlgItem(nId)->m_hWnd, BM_GETCHECK, 0, 0));
}

std::string WindowText(CWnd* pDlg, UINT nId)
{
    CString s;
    pDlg->GetDlgItem(nId)->GetWindowText(s);
    return static_cast<LPCSTR>(s);
}

// Shows the dialog and acts in it once it is shown.
template <class D>
INT_PTR RunDialog(D& dlg, const std::function<void(D&)>& user)
{
    // The hook fires when the modal dialog is created. It pumps messages until idle, then passes
    // the dialog, cast to D, to user, whose actions must close it so DoModal returns.
    ModalHookScope hook([&](CDialog* pDlg) {
        CMessageDriver::PumpUntilIdle();
        user(*static_cast<D*>(pDlg));
    });
    return dlg.DoModal();
}

// Summarises the five search fields of a sub-document on one line, e.g. "'Pfahl' '' case 1 word 0
// dir 0", so a whole round trip is checked with one comparison.
std::string Settings(const CVexaSubData& sub)
{
    CString s;
    s.Format("'%s' '%s' case %d word %d dir %d", static_cast<LPCSTR>(sub.m_strSearch),
             static_cast<LPCSTR>(sub.m_strReplace), sub.m_bCase, sub.m_bWord, sub.m_nDirection);
    return static_cast<LPCSTR>(s);
}

class CVexaDlgSearchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "STATIC", "Dokument", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    CWnd m_parent;
    CVexaSubData m_sub;
};
}  // namespace

TEST_F(CVexaDlgSearchTest, TheWholeTextSwitchesTheDirectionButtons)
{
    CVexaDlgSearch search(&m_parent);
    RunDialog<CVexaDlgSearch>(search, [](CVexaDlgSearch& dlg) {
        // At the start the OK button reads "Suchen" and "Gesamter Text" is ticked with both
        // direction buttons disabled. Each click on "Gesamter Text" toggles whether they are
        // enabled.
        EXPECT_EQ("Suchen", WindowText(&dlg, IDOK));
        EXPECT_EQ(1, Checked(&dlg, IDC_VEXA_SEARCH_WHOLETEXT));
        EXPECT_FALSE(Enabled(&dlg, IDC_VEXA_SEARCH_UP));
        EXPECT_FALSE(Enabled(&dlg, IDC_VEXA_SEARCH_DOWN));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "docwindows_search.png", true));
        ClickControl(&dlg, IDC_VEXA_SEARCH_WHOLETEXT);
        EXPECT_TRUE(Enabled(&dlg, IDC_VEXA_SEARCH_UP));
        EXPECT_TRUE(Enabled(&dlg, IDC_VEXA_SEARCH_DOWN));
        ClickControl(&dlg, IDC_VEXA_SEARCH_WHOLETEXT);
        EXPECT_FALSE(Enabled(&dlg, IDC_VEXA_SEARCH_UP));
        ClickControl(&dlg, IDCANCEL);
    });
    CVexaDlgReplace replace(&m_parent);
    // The replace dialog starts the same way, with the downward button checked while disabled.
    RunDialog<CVexaDlgReplace>(replace, [](CVexaDlgReplace& dlg) {
        EXPECT_FALSE(Enabled(&dlg, IDC_VEXA_SEARCH_UP));
        EXPECT_EQ(1, Checked(&dlg, IDC_VEXA_SEARCH_DOWN)) << "downward at the start";
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "docwindows_replace.png", true));
        ClickControl(&dlg, IDC_VEXA_SEARCH_WHOLETEXT);
        EXPECT_TRUE(Enabled(&dlg, IDC_VEXA_SEARCH_DOWN));
        ClickControl(&dlg, IDCANCEL);
    });
}

TEST_F(CVexaDlgSearchTest, SearchSettingsRoundTripThroughTheSubDocument)
{
    // The starting settings are search text "Pfahl", case on, word off and direction 0, which the
    // dialog shows as the upward button checked.
    m_sub.m_strSearch = "Pfahl";
    m_sub.m_bCase = 1;
    m_sub.m_bWord = 0;
    m_sub.m_nDirection = 0;
    // bWholeText false unticks "Gesamter Text" and clicks down, then up, so upward (0) is chosen;
    // true leaves it ticked. stored is the expected sub-document after StoreSettings, and
    // bFromStart is what StoreSettings returns.
    const struct
    {
        bool bWholeText;        // leave "Gesamter Text" ticked
        std::string stored;
        BOOL bFromStart;
    } cases[] = {
        { false, "'Länge' '' case 0 word 1 dir 0", FALSE },
        { true, "'Länge' '' case 0 word 1 dir 1", TRUE },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case works on a fresh sub-document filled from m_sub, so StoreSettings in one case
        // cannot change what the next case starts from.
        CVexaSubData sub;
        sub.m_strSearch = m_sub.m_strSearch;
        sub.m_bCase = m_sub.m_bCase;
        sub.m_nDirection = m_sub.m_nDirection;
        CVexaDlgSearch search(&m_parent);
        search.LoadSettings(sub);
        const INT_PTR nResult = RunDialog<CVexaDlgSearch>(search, [&](CVexaDlgSearch& dlg) {
            EXPECT_EQ("Pfahl", WindowText(&dlg, IDC_VEXA_SEARCH_TEXT));
            EXPECT_EQ(1, Checked(&dlg, IDC_VEXA_SEARCH_CASE));
            EXPECT_EQ(0, Checked(&dlg, IDC_VEXA_SEARCH_WORD));
            EXPECT_EQ(1, Checked(&dlg, IDC_VEXA_SEARCH_UP));
            // The text is replaced by "Länge", and the two clicks turn case off and word on.
            TypeIntoEdit(&dlg, IDC_VEXA_SEARCH_TEXT, "Länge");
            ClickControl(&dlg, IDC_VEXA_SEARCH_CASE);
            ClickControl(&dlg, IDC_VEXA_SEARCH_WORD);
            if (!c.bWholeText) {
                ClickControl(&dlg, IDC_VEXA_SEARCH_WHOLETEXT);
                ClickControl(&dlg, IDC_VEXA_SEARCH_DOWN);
                ClickControl(&dlg, IDC_VEXA_SEARCH_UP);
            }
            ClickControl(&dlg, IDOK);
        });
        EXPECT_EQ(IDOK, nResult);
        // Ending the dialog with OK does not by itself change the sub-document.
        EXPECT_EQ("'Pfahl' '' case 1 word 0 dir 0", Settings(sub)) << "the dialog only collects";
        // With "Gesamter Text" ticked, StoreSettings returns TRUE and stores direction 1
        // (downward). Otherwise it returns FALSE and stores the chosen upward direction 0.
        EXPECT_EQ(c.bFromStart, search.StoreSettings(sub));
        EXPECT_EQ(c.stored, Settings(sub));

        // Shown again from what was stored.
        CVexaDlgSearch again(&m_parent);
        again.LoadSettings(sub);
        // A second dialog loaded from the stored settings shows them. The down button is checked
        // exactly when direction 1 was stored, i.e. only in the whole-text case.
        RunDialog<CVexaDlgSearch>(again, [&](CVexaDlgSearch& dlg) {
            EXPECT_EQ("Länge", WindowText(&dlg, IDC_VEXA_SEARCH_TEXT));
            EXPECT_EQ(0, Checked(&dlg, IDC_VEXA_SEARCH_CASE));
            EXPECT_EQ(1, Checked(&dlg, IDC_VEXA_SEARCH_WORD));
            EXPECT_EQ(sub.m_nDirection, Checked(&dlg, IDC_VEXA_SEARCH_DOWN));
            ClickControl(&dlg, IDCANCEL);
        });
    }
}

TEST_F(CVexaDlgSearchTest, ReplaceSettingsRoundTripAndCancelChangesNothing)
{
    m_sub.m_strSearch = "alt";
    m_sub.m_strReplace = "neu";
    // Despite the comment, the code shows direction 7 as the down button checked.
    m_sub.m_nDirection = 7;   // not a direction: shown as downward
    CVexaDlgReplace replace(&m_parent);
    replace.LoadSettings(m_sub);
    INT_PTR nResult = RunDialog<CVexaDlgReplace>(replace, [](CVexaDlgReplace& dlg) {
        EXPECT_EQ("alt", WindowText(&dlg, IDC_VEXA_SEARCH_TEXT));
        EXPECT_EQ("neu", WindowText(&dlg, IDC_VEXA_REPLACE_TEXT));
        EXPECT_EQ(1, Checked(&dlg, IDC_VEXA_SEARCH_DOWN));
        TypeIntoEdit(&dlg, IDC_VEXA_REPLACE_TEXT, "{x}\\y");
        // Every field is changed, then Cancel is clicked. The sub-document keeps all its old
        // fields, the out-of-range direction 7 included.
        ClickControl(&dlg, IDC_VEXA_REPLACE_ALL);
        ClickControl(&dlg, IDC_VEXA_SEARCH_WHOLETEXT);
        ClickControl(&dlg, IDC_VEXA_SEARCH_UP);
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ("'alt' 'neu' case 0 word 0 dir 7", Settings(m_sub));

    CVexaDlgReplace again(&m_parent);
    again.LoadSettings(m_sub);
    // Same edits plus "ask", then OK: the dialog's own flags show replace-all and ask set and
    // whole text off.
    nResult = RunDialog<CVexaDlgReplace>(again, [](CVexaDlgReplace& dlg) {
        TypeIntoEdit(&dlg, IDC_VEXA_REPLACE_TEXT, "{x}\\y");
        ClickControl(&dlg, IDC_VEXA_REPLACE_ALL);
        ClickControl(&dlg, IDC_VEXA_REPLACE_ASK);
        ClickControl(&dlg, IDC_VEXA_SEARCH_WHOLETEXT);
        ClickControl(&dlg, IDC_VEXA_SEARCH_UP);
        ClickControl(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_TRUE(again.m_bReplaceAll);
    EXPECT_TRUE(again.m_bAsk);
    EXPECT_FALSE(again.m_bWholeText);
    // With whole text off, StoreSettings returns FALSE and stores the upward direction 0. The
    // replace text with braces and a backslash is stored as typed.
    EXPECT_FALSE(again.StoreSettings(m_sub));
    EXPECT_EQ("'alt' '{x}\\y' case 0 word 0 dir 0", Settings(m_sub));
}

namespace
{
// Uses the editor fixture with a real rich-edit control of the editor's own class.
typedef CEditorTest<CVexaRichEditCtrl> CVexaDlgReplaceEditorTest;
}

TEST_F(CVexaDlgReplaceEditorTest, ReplacingAllWithoutAskingReplacesEveryOccurrence)
{
    // Three "Pfahl" in two paragraphs. The caret is put at the very end with SetSel(-1, -1).
    Load("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Pfahl und Pfahl\\par noch ein Pfahl\\par}");
    Ctrl().SetSel(-1, -1);
    CVexaSubData sub;
    CMessageBoxRecorder boxes;
    CVexaDlgReplace replace(&m_host.m_parent);
    replace.LoadSettings(sub);
    const INT_PTR nResult = RunDialog<CVexaDlgReplace>(replace, [](CVexaDlgReplace& dlg) {
        TypeIntoEdit(&dlg, IDC_VEXA_SEARCH_TEXT, "Pfahl");
        TypeIntoEdit(&dlg, IDC_VEXA_REPLACE_TEXT, "Stütze");
        ClickControl(&dlg, IDC_VEXA_REPLACE_ALL);
        ClickControl(&dlg, IDOK);
    });
    ASSERT_EQ(IDOK, nResult);
    // As the editor page goes on after OK.
    if (replace.StoreSettings(sub))
        Ctrl().SetSel(0, 0);
    // "Gesamter Text" was left ticked, so StoreSettings returns TRUE and the caret moves to the
    // start. Replacing all without asking then reaches all three occurrences, although the caret
    // began at the end.
    Ctrl().ReplaceText(sub.m_strSearch, sub.m_strReplace, sub.m_bCase, sub.m_bWord, sub.m_nDirection, replace.m_bAsk,
                       replace.m_bReplaceAll);
    // PlainText separates the paragraphs with "\r".
    EXPECT_EQ("Stütze und Stütze\rnoch ein Stütze", PlainText(Ctrl()));
    // Replacing all without asking shows no message box.
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}
