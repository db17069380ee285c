// The plausibility messages and their two dialogs, shown for real and answered by the tests.
#include "CPlauCtrlV2.h"
#include "CPlausibilitaetDlg.h"

#include <gtest/gtest.h>

#include <afxcmn.h>

#include <string>
#include <vector>

#include <AfxTestHooks.h>

#include "CMainDlgBase.h"
#include "CTRXGridCtrl.h"
#include "CWindowPicture.h"
#include "RaisesInvalidArg.h"

namespace
{
// What a shown plausibility dialog looks like.
struct DialogState
{
    std::string caption;
    // Stays -1 until ReadState fills it, so a hook that never ran shows up as a mismatch against
    // any expected count.
    int nItems = -1;
    std::vector<std::string> texts;
    std::vector<int> images;
    std::string selected;
    std::string errors;
    std::string warnings;
    // Each flag records only the control's own WS_VISIBLE bit, read while the dialog is up.
    bool bCancelShown = false;
    bool bStartShown = false;
    bool bJumpShown = false;
    bool bJumpEnabled = false;
    bool bOkShown = false;
    // True only when both the error count field and the warnings label are visible.
    bool bCountsShown = false;
};

std::string ItemText(CWnd* pDlg, UINT nId)
{
    CString strText;
    pDlg->GetDlgItemText(static_cast<int>(nId), strText);
    return static_cast<const char*>(strText);
}

bool IsShown(CWnd* pDlg, int nId)
{
    // Tests the control's own style bit, so a visible control inside a hidden parent still counts
    // as shown; GetDlgItem must find the id.
    return (pDlg->GetDlgItem(nId)->GetStyle() & WS_VISIBLE) != 0;
}

DialogState ReadState(CDialog* pDlg)
{
    DialogState state;
    CString strCaption;
    pDlg->GetWindowText(strCaption);
    state.caption = static_cast<const char*>(strCaption);
    // The tree is read through ANSI tree view messages, so texts come back as char strings the
    // expectations compare directly.
    const HWND hTree = pDlg->GetDlgItem(IDC_PLAU_TREE)->GetSafeHwnd();
    // TVM_GETCOUNT counts every item, children included, while the loop below walks only the
    // top-level items.
    state.nItems = static_cast<int>(SendMessageA(hTree, TVM_GETCOUNT, 0, 0));
    for (HTREEITEM hItem = TreeView_GetRoot(hTree); hItem != NULL; hItem = TreeView_GetNextSibling(hTree, hItem)) {
        // Longer texts are cut to 255 characters plus the terminator.
        char szText[256] = {};
        TVITEMA item = {};
        item.mask = TVIF_TEXT | TVIF_IMAGE;
        item.hItem = hItem;
        item.pszText = szText;
        item.cchTextMax = sizeof(szText);
        SendMessageA(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        state.texts.push_back(szText);
        state.images.push_back(item.iImage);
        // selected stays empty when no top-level item is selected.
        if (hItem == TreeView_GetSelection(hTree))
            state.selected = szText;
    }
    state.errors = ItemText(pDlg, IDC_PLAU_ERRORS);
    state.warnings = ItemText(pDlg, IDC_PLAU_WARNINGS);
    state.bCancelShown = IsShown(pDlg, IDCANCEL);
    state.bStartShown = IsShown(pDlg, IDC_PLAU_START);
    state.bJumpShown = IsShown(pDlg, IDC_PLAU_JUMP);
    state.bJumpEnabled = pDlg->GetDlgItem(IDC_PLAU_JUMP)->IsWindowEnabled() != FALSE;
    state.bOkShown = IsShown(pDlg, IDOK);
    state.bCountsShown = IsShown(pDlg, IDC_PLAU_ERRORS) && IsShown(pDlg, IDC_PLAU_WARNINGS_LABEL);
    return state;
}

void Press(CWnd* pDlg, int nId)
{
    // Sent, not posted: the handler runs before Press returns, so the dialog may already have
    // ended itself by then.
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
}

// Selects the tree item at the index as a user would (the dialog hears of the change).
void SelectItem(CWnd* pDlg, int nIndex)
{
    const HWND hTree = pDlg->GetDlgItem(IDC_PLAU_TREE)->GetSafeHwnd();
    HTREEITEM hItem = TreeView_GetRoot(hTree);
    for (int i = 0; i < nIndex && hItem != NULL; ++i)
        hItem = TreeView_GetNextSibling(hTree, hItem);
    // When the index is past the last item, hItem is NULL and the current selection is removed
    // instead.
    TreeView_SelectItem(hTree, hItem);
}

// Runs the dialog; the hook reads its state, saves its picture (when named) and acts.
template <typename TDialog, typename TAct>
INT_PTR RunDialog(TDialog& dlg, DialogState& state, const char* pszPicture, TAct act)
{
    // The hook captures state, pszPicture and act by reference; all of them live until DoModal
    // returns. The previous hook is put back right afterwards, so later dialogs do not run this
    // lambda.
    AFX_MODAL_HOOK previous = AfxSetModalHook([&](CDialog* pDlg) {
        state = ReadState(pDlg);
        if (pszPicture != nullptr)
            CWindowPicture::SavePng(pDlg->GetSafeHwnd(), pszPicture);
        act(pDlg);
    });
    // The result is whatever the hook's action ended the dialog with, compared by each test
    // against 1, 2, 3 or IDOK.
    const INT_PTR nResult = dlg.DoModal();
    AfxSetModalHook(previous);
    return nResult;
}

// A main dialog for the jumps: a tab control, one edit control and a grid; it records what it
// hears.
class CJumpHost : public CMainDlgBase
{
public:
    // Control ids used when the test creates the tab control, edit control and grid inside the
    // host.
    enum { ID_TABS = 101, ID_EDIT = 102, ID_GRID = 103 };
    std::vector<std::string> m_heard;

    // Records the tab change as a plain string, so tests compare the whole sequence heard.
    void OnTabChanged() override { m_heard.push_back("OnTabChanged"); }

protected:
    // Reached through the message map for ID_EDIT; its text differs from the tab record, so a test
    // can tell a sent command from a tab change.
    afx_msg void OnEditCommand() { m_heard.push_back("WM_COMMAND 102"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CJumpHost, CMainDlgBase)
    ON_COMMAND(ID_EDIT, OnEditCommand)
END_MESSAGE_MAP()

CPlauCtrlV2 MakeMixedList()
{
    // One error and two warnings. By the expectations the first and the last carry an input field
    // to jump to, while the middle one, all -1, carries none. The third message uses another
    // overload of AddMessage.
    CPlauCtrlV2 list;
    list.AddMessage(CPlauCtrlV2::KIND_ERROR, "Der Pfahldurchmesser muss größer als 0 sein.", 2, NULL, 1, 2);
    list.AddMessage(CPlauCtrlV2::KIND_WARNING, "Die Pfahllänge ist sehr groß.", -1, NULL, -1, -1);
    list.AddMessage(CPlauCtrlV2::KIND_WARNING, "Keine Lasten angegeben.", 4, NULL, false);
    return list;
}
}

TEST(CPlauCtrlV2Test, CountsKindsAndKnowsJumpTargets)
{
    CPlauCtrlV2 list = MakeMixedList();
    // A kind that is neither error nor warning: it is counted by GetCount for its own kind and by
    // the total, but by neither of the other two counts.
    list.AddMessage(0x4000, "Hinweis", -1, NULL, -1, -1);
    EXPECT_EQ(1, list.GetErrorCount());
    EXPECT_EQ(2, list.GetWarningCount());
    EXPECT_EQ(1, list.GetCount(0x4000));
    EXPECT_EQ(4, list.GetMessageCount());

    struct Case { int nIndex; int nIcon; bool bTarget; };
    // Icon 0 for the error and 1 for both warnings and for the other kind; only the first and
    // third messages have jump targets.
    const Case cases[] = { { 0, 0, true }, { 1, 1, false }, { 2, 1, true }, { 3, 1, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nIndex);
        const CPlauCtrlV2::CPlauEntry entry = list.GetMessage(c.nIndex);
        EXPECT_EQ(c.nIcon, entry.iconIndex);
        EXPECT_EQ(c.bTarget, CPlauCtrlV2::HasJumpTarget(entry));
    }
    // Valid indices are 0 to 3 here; one past the end and -1 both raise an invalid-argument error.
    EXPECT_TRUE(RaisesInvalidArg([&] { list.GetMessage(4); }));
    EXPECT_TRUE(RaisesInvalidArg([&] { list.GetMessage(-1); }));
    list.RemoveAll();
    EXPECT_EQ(0, list.GetMessageCount());
}

TEST(CPlauCtrlV2Test, DialogWithOnlyWarningsOffersTheStart)
{
    CPlauCtrlV2 list;
    list.AddMessage(CPlauCtrlV2::KIND_WARNING, "Die Pfahllänge ist sehr groß.", -1, NULL, -1, -1);
    list.AddMessage(CPlauCtrlV2::KIND_WARNING, "Die Bettung reicht nicht bis zum Pfahlfuß.", 3, NULL, 2, 1);
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetEntries(&list);
    DialogState state;
    // With warnings only, the Start button is offered in place of Cancel, and pressing it ends the
    // dialog with 3. The first message is selected on opening and, having no input field, leaves
    // Jump disabled.
    EXPECT_EQ(3, RunDialog(dlg, state, "plau_warnungen.png", [](CDialog* pDlg) { Press(pDlg, IDC_PLAU_START); }));
    EXPECT_EQ("Plausibilitätskontrolle v.2.0", state.caption);
    EXPECT_EQ(2, state.nItems);
    EXPECT_EQ((std::vector<int>{ 1, 1 }), state.images);
    EXPECT_EQ("Die Pfahllänge ist sehr groß.", state.selected);
    EXPECT_EQ("0", state.errors);
    EXPECT_EQ("2", state.warnings);
    EXPECT_TRUE(state.bStartShown);
    EXPECT_FALSE(state.bCancelShown);
    EXPECT_TRUE(state.bJumpShown);
    EXPECT_FALSE(state.bJumpEnabled) << "the first message has no input field";
    EXPECT_FALSE(state.bOkShown);
    EXPECT_TRUE(state.bCountsShown);
}

// A soil value outside the range soils have is a warning naming the layer, the value and the
// range, leading to its cell; the range's ends are inside.
TEST(CPlauCtrlV2Test, ASoilValueOutsideItsRangeIsAWarningNamingLayerAndRange)
{
    // The bounds 0.01 and 1.0 themselves pass. The prefix ends in "der " so the layer's number
    // follows it, and numbers are printed without trailing zeros, as 150, 0.002 and -1 show.
    const CPlauCtrlV2::CSoilValueRange range = { "BOME Kohäsion c_u der ", 0.01, 1.0, "MN/m²" };
    struct Case { double dValue; const char* pszText; };
    const Case cases[] = {
        { 0.01, nullptr },
        { 0.25, nullptr },
        { 1.0, nullptr },
        { 150.0, "BOME Kohäsion c_u der 3. Schicht = 150 MN/m²: üblich sind 0.01 bis 1 MN/m²" },
        { 0.002, "BOME Kohäsion c_u der 3. Schicht = 0.002 MN/m²: üblich sind 0.01 bis 1 MN/m²" },
        { -1.0, "BOME Kohäsion c_u der 3. Schicht = -1 MN/m²: üblich sind 0.01 bis 1 MN/m²" },
    };
    CTRXGridCtrl grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dValue);
        CPlauCtrlV2 list;
        // The first argument hands the text back unchanged as a CString; each case uses a fresh
        // list, so a passing value shows as zero messages.
        list.WarnOutsideRange([](const char* psz) { return CString(psz); }, range, 2, c.dValue, 3, &grid, 3, 5);
        if (c.pszText == nullptr) {
            EXPECT_EQ(0, list.GetMessageCount());
            continue;
        }
        ASSERT_EQ(1, list.GetWarningCount());
        const CPlauCtrlV2::CPlauEntry entry = list.GetMessage(0);
        EXPECT_EQ(c.pszText, std::string(entry.text));
        EXPECT_EQ(3, entry.tab);
        EXPECT_EQ(&grid, entry.grid);
        EXPECT_EQ(3, entry.row);
        EXPECT_EQ(5, entry.column);
    }
    // As the user reads it in the dialog.
    CPlauCtrlV2 list;
    list.WarnOutsideRange([](const char* psz) { return CString(psz); }, range, 2, 150.0, 3, &grid, 3, 5);
    const CPlauCtrlV2::CSoilValueRange cone = { "BOME Sondierspitzenwiderstand q_c der ", 1.0, 50.0, "MN/m²" };
    // A second warning for another soil value, 12000 against the range 1 to 50, so the dialog
    // counts two warnings.
    list.WarnOutsideRange([](const char* psz) { return CString(psz); }, cone, 3, 12000.0, 3, &grid, 4, 4);
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetEntries(&list);
    DialogState state;
    EXPECT_EQ(3, RunDialog(dlg, state, "plau_bodenwerte.png", [](CDialog* pDlg) { Press(pDlg, IDC_PLAU_START); }));
    EXPECT_EQ("2", state.warnings);
}

TEST(CPlauCtrlV2Test, DialogWithAnErrorOffersOnlyCancel)
{
    CPlauCtrlV2 list = MakeMixedList();
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetEntries(&list);
    DialogState state;
    // An error removes Start and offers Cancel, which ends the dialog with 2. The first message is
    // the error and has an input field, so Jump is enabled.
    EXPECT_EQ(2, RunDialog(dlg, state, "plau_fehler.png", [](CDialog* pDlg) { Press(pDlg, IDCANCEL); }));
    EXPECT_EQ((std::vector<std::string>{ "Der Pfahldurchmesser muss größer als 0 sein.",
                                         "Die Pfahllänge ist sehr groß.", "Keine Lasten angegeben." }),
              state.texts);
    EXPECT_EQ((std::vector<int>{ 0, 1, 1 }), state.images);
    EXPECT_EQ("Der Pfahldurchmesser muss größer als 0 sein.", state.selected);
    EXPECT_EQ("1", state.errors);
    EXPECT_EQ("2", state.warnings);
    EXPECT_TRUE(state.bCancelShown);
    EXPECT_FALSE(state.bStartShown);
    EXPECT_TRUE(state.bJumpEnabled);
}

TEST(CPlauCtrlV2Test, ChoosingAMessageEndsWithItsEntry)
{
    // nAction -1 means a double click, -2 the close box, and any other value is a button id. A
    // result of 1 means a message was chosen and 2 that the dialog was left without one, in which
    // case the selected entry's text is empty.
    struct Case { int nSelect; int nAction; INT_PTR nResult; bool bJumpEnabled; const char* pszText; const char* pszWhy; };
    const Case cases[] = {
        { 1, IDOK, 1, false, "Die Pfahllänge ist sehr groß.", "OK on a message without input field" },
        { 2, IDC_PLAU_JUMP, 1, true, "Keine Lasten angegeben.", "the jump button" },
        { 0, -1, 1, true, "Der Pfahldurchmesser muss größer als 0 sein.", "double click in the tree" },
        { 0, -2, 2, true, "", "the close box" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        CPlauCtrlV2 list = MakeMixedList();
        CPlauCtrlV2::CPlauDlg dlg;
        dlg.SetEntries(&list);
        DialogState state;
        bool bJumpEnabled = false;
        const INT_PTR nResult = RunDialog(dlg, state, nullptr, [&](CDialog* pDlg) {
            // Selecting first makes the Jump state read next belong to the chosen message.
            SelectItem(pDlg, c.nSelect);
            bJumpEnabled = pDlg->GetDlgItem(IDC_PLAU_JUMP)->IsWindowEnabled() != FALSE;
            if (c.nAction == -1) {
                // Builds the NM_DBLCLK notification the tree would send its parent and hands it to
                // the dialog synchronously.
                NMHDR notify = {};
                notify.hwndFrom = pDlg->GetDlgItem(IDC_PLAU_TREE)->GetSafeHwnd();
                notify.idFrom = IDC_PLAU_TREE;
                notify.code = NM_DBLCLK;
                pDlg->SendMessage(WM_NOTIFY, IDC_PLAU_TREE, reinterpret_cast<LPARAM>(&notify));
            }
            else if (c.nAction == -2) {
                pDlg->SendMessage(WM_CLOSE);
            }
            else {
                Press(pDlg, c.nAction);
            }
        });
        EXPECT_EQ(c.nResult, nResult);
        EXPECT_EQ(c.bJumpEnabled, bJumpEnabled);
        // The chosen entry can still be read from the dialog object after DoModal has returned.
        EXPECT_EQ(std::string(c.pszText), std::string(dlg.GetSelectedEntry().text));
    }
}

TEST(CPlauCtrlV2Test, EmptyListShowsAnEmptyTree)
{
    CPlauCtrlV2 list;
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetEntries(&list);
    DialogState state;
    EXPECT_EQ(2, RunDialog(dlg, state, nullptr, [](CDialog* pDlg) {
        Press(pDlg, IDOK);      // nothing chosen: stays open
        // Closing ends the dialog with 2, the result this test expects.
        pDlg->SendMessage(WM_CLOSE);
    }));
    EXPECT_EQ(0, state.nItems);
    // With no messages at all, the Start button is offered.
    EXPECT_TRUE(state.bStartShown);
}

TEST(CPlauCtrlV2Test, JumpSelectsTheTabAndFocusesTheField)
{
    CJumpHost host;
    // The host is a popup built on the STATIC window class rather than a dialog template; the tab
    // control, edit control and grid become its children.
    ASSERT_TRUE(host.CreateEx(0, "STATIC", "Eingabe", WS_POPUP | WS_VISIBLE, CRect(10, 10, 410, 310), nullptr, 0));
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 30), &host, CJumpHost::ID_TABS));
    for (int i = 0; i < 5; ++i)
        tabs.InsertItem(i, "Seite");
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 40, 200, 60), &host, CJumpHost::ID_EDIT));
    CTRXGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(10, 70, 390, 290), &host, CJumpHost::ID_GRID));
    grid.Init(5, 3, 1, 1);

    struct Case { int nTab; CWnd* pControl; bool bSend; std::vector<std::string> heard; const char* pszWhy; };
    // The cases run in order and build on each other. The second jumps to tab 3 while it is
    // already current, so only the control's command is heard. The last repeats tab 0 and still
    // hears a tab change.
    const Case cases[] = {
        { 3, &edit, false, { "OnTabChanged" }, "another tab" },
        { 3, &edit, true, { "WM_COMMAND 102" }, "the tab shown already; the control's command sent" },
        { 0, nullptr, false, { "OnTabChanged" }, "back to the first tab" },
        { 0, nullptr, false, { "OnTabChanged" }, "the first tab is always refreshed" },
    };
    CPlauCtrlV2 list;
    // The list reaches the host and its tabs only through these two members; the last block shows
    // that a list without them does nothing.
    list.m_pMainDlg = &host;
    list.m_pTabCtrl = &tabs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        host.m_heard.clear();
        CPlauCtrlV2::CPlauEntry entry;
        entry.tab = c.nTab;
        entry.control = c.pControl;
        entry.bSendCommand = c.bSend;
        list.JumpToInputField(entry);
        EXPECT_EQ(c.heard, host.m_heard);
        EXPECT_EQ(c.nTab, tabs.GetCurSel());
        // Focus is checked only for entries that name a control.
        if (c.pControl != nullptr) {
            EXPECT_EQ(edit.GetSafeHwnd(), GetFocus());
        }
    }

    // A grid cell: the grid gets the focus and the cell becomes its focus cell.
    host.m_heard.clear();
    CPlauCtrlV2::CPlauEntry cell;
    cell.tab = 2;
    cell.grid = &grid;
    cell.row = 3;
    cell.column = 2;
    list.JumpToInputField(cell);
    EXPECT_EQ(std::vector<std::string>{ "OnTabChanged" }, host.m_heard);
    EXPECT_EQ(2, tabs.GetCurSel());
    EXPECT_EQ(grid.GetSafeHwnd(), GetFocus());
    EXPECT_EQ(3, grid.GetFocusRow());
    EXPECT_EQ(2, grid.GetFocusColumn());
    // Back to tab 0, so the checks below can show that no jump moved it.
    tabs.SetCurSel(0);

    // Without a jump target, or without main dialog, nothing happens.
    host.m_heard.clear();
    // A default entry has no jump target, so the linked list ignores it; the second list has no
    // main dialog.
    list.JumpToInputField(CPlauCtrlV2::CPlauEntry());
    CPlauCtrlV2 free;
    CPlauCtrlV2::CPlauEntry entry;
    entry.tab = 2;
    free.JumpToInputField(entry);
    EXPECT_TRUE(host.m_heard.empty());
    EXPECT_EQ(0, tabs.GetCurSel());
    // Destroying the host also destroys its child windows while the tab, edit and grid objects
    // still exist.
    host.DestroyWindow();
}

TEST(CPlausibilitaetDlgTest, ListsEveryTextAsAnError)
{
    CStringArray texts;
    texts.Add("Keine Bodenschichten vorhanden.");
    texts.Add("Der Pfahl ist kürzer als die erste Schicht.");
    CPlausibilitaetDlg dlg;
    dlg.SetMessages(&texts);
    DialogState state;
    // This dialog ends with IDOK. Every text is listed with icon 0, and Jump and the counts stay
    // hidden.
    EXPECT_EQ(IDOK, RunDialog(dlg, state, "plausibilitaet.png", [](CDialog* pDlg) {
        Press(pDlg, IDC_PLAU_START);    // offered by the shared template, does nothing here
        Press(pDlg, IDOK);
    }));
    EXPECT_EQ("Plausibilitätskontrolle", state.caption);
    EXPECT_EQ((std::vector<std::string>{ "Keine Bodenschichten vorhanden.", "Der Pfahl ist kürzer als die erste Schicht." }),
              state.texts);
    EXPECT_EQ((std::vector<int>{ 0, 0 }), state.images);
    EXPECT_TRUE(state.bStartShown);
    EXPECT_FALSE(state.bJumpShown);
    EXPECT_TRUE(state.bOkShown);
    EXPECT_FALSE(state.bCountsShown);
}
