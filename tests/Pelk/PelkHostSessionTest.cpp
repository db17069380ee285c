// A window session of the host stand-in with DlgPelk.dll: the sample opened in the host's frame
// with the input dialog and the preview beside it, a value typed through the dialog's own jump to
// its cell (its dimension highlighted in the 2D sketch), a pick in the sketch going to its cell,
// the results entered, and the position saved through "GetData".
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <algorithm>
#include <string>

#include <norvik.h>

#include "CCommonResultsDlg.h"
#include "CHostSession.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CPelkBomeGrid.h"
#include "CPelkLastGrid01.h"
#include "CPelkDlg.h"
#include "CPilePreview.h"
#include "CPlugInInputDlg.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "CWindowStack.h"
#include "HangGuard.h"
#include "PelkResource.h"
#include "PilePreviewResource.h"
#include "PlugInTestSupport.h"
#include "PreviewTestSupport.h"
#include "vistrel.h"

namespace
{
void Press(UINT vk)
{
    CMessageDriver::KeyPress(::GetFocus(), vk);
}

class PelkHostSessionTest : public CPlugInTest
{
};
}

TEST_F(PelkHostSessionTest, ThePositionOpensInTheHostsWindowIsCalculatedAndSaved)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkHostSessionTest.*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = folder.Path("Beispiel.kvx").c_str();
    {
        const int hDoc = NORVIK_OpenDoc(InstalledProgDir() + "\\..\\Beispiele\\Pelk-Beispiel.kvx");
        NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
        NORVIK_SaveDocAs(hDoc, strPath);
        NORVIK_CloseDoc(hDoc);
    }
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        session.GetFrame().SetForegroundWindow();
        CMessageDriver::PumpUntilIdle();
        ASSERT_NE(nullptr, session.GetInputDlg());
        CPlugInInputDlg* pInput = dynamic_cast<CPlugInInputDlg*>(session.GetInputDlg());
        ASSERT_NE(nullptr, pInput);
        EXPECT_EQ(2, pInput->GetCurrentTab()) << "a loaded position starts on the geometry";

        // The preview beside the input dialog, in the host's frame, on its 2D page.
        ASSERT_NE(nullptr, session.GetPreviewDlg());
        const HWND hPreview = session.GetPreviewDlg()->m_hWnd;
        EXPECT_EQ(session.GetFrame().m_hWnd, ::GetParent(hPreview));
        RECT rcInput = {};
        RECT rcPreview = {};
        ::GetWindowRect(session.GetInputDlg()->m_hWnd, &rcInput);
        ::GetWindowRect(hPreview, &rcPreview);
        EXPECT_LE(rcInput.right, rcPreview.left + 1);
        const HWND hGraph = FindDescendantById(hPreview, IDC_PILE_PREVIEW_GRAPH2D);
        ASSERT_NE(nullptr, hGraph);
        ASSERT_TRUE(::IsWindowVisible(hGraph));

        // A pick on the first layer's dimension goes to its row on the soil page.
        CPelkData& data = static_cast<CPelkDlg*>(session.GetInputDlg())->m_data;
        PelkDraftData draft;
        data.ComputeDraftData(draft);
        PelkDraftGeometry g;
        data.ComputeDraftGeometry(g, draft);
        ASSERT_FALSE(draft.layerBottoms.empty());
        POINT pt = {};
        ASSERT_TRUE(VistrelWorldToClient(hGraph, g.soilTopRight.x + draft.dimSpacing - 0.001,
                                         -0.01 - draft.layerBottoms[0] / 2.0, &pt));
        CMessageDriver::Click(hGraph, pt.x, pt.y);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(3, pInput->GetCurrentTab());
        const HWND hSoilGrid = FindDescendantById(session.GetInputDlg()->m_hWnd, IDC_BOME_GRID);
        EXPECT_EQ(hSoilGrid, ::GetFocus());

        // The soil kind opens its list at a click, on the cell's text and again on its arrow;
        // the kind chosen from it is the layer's.
        CPelkBomeGrid& soil = static_cast<CPelkDlg*>(session.GetInputDlg())->m_bome.m_grid;
        ASSERT_FALSE(data.m_bome.empty());
        const int nKind = data.m_bome[0].art;
        for (int nStep : { 1, -1 }) {
            CRect rcKind;
            soil.GetCellRect(1, CPelkBomeGrid::ColKind, rcKind);
            const int x = nStep > 0 ? rcKind.left + 6 : rcKind.right - ::GetSystemMetrics(SM_CXVSCROLL) / 2;
            CMessageDriver::Click(soil.m_hWnd, x, rcKind.CenterPoint().y);
            const HWND hList = ::FindWindowExA(soil.m_hWnd, NULL, "ComboBox", NULL);
            ASSERT_NE(nullptr, hList) << "no list after the click " << nStep;
            EXPECT_TRUE(::SendMessageA(hList, CB_GETDROPPEDSTATE, 0, 0)) << "the list is open " << nStep;
            // In front of the frame, where the user sees it.
            const HWND hDrop = CWindowStack::ListOf(hList);
            EXPECT_TRUE(CWindowStack::IsAbove(hDrop, session.GetFrame().m_hWnd)) << nStep;
            EXPECT_GT(CWindowPicture::ShareShownOnScreen(hDrop), 0.95) << "the screen shows the list " << nStep;
            if (nStep > 0) {
                EXPECT_TRUE(CWindowPicture::SaveScreenPng(session.GetInputDlg()->m_hWnd, "pelk-host-soil-kind-list.png"));
            }
            Press(nStep > 0 ? VK_DOWN : VK_UP);
            Press(VK_RETURN);
            EXPECT_EQ(nKind + (nStep > 0 ? 1 : 0), data.m_bome[0].art);
        }

        // The length, typed where the dialog's jump puts the focus; the geometry page highlights
        // the length's dimension in the sketch.
        VistrelClearCalls(hGraph);
        pInput->ShowInputCell(2, IDC_GEOM_GRID02, 1, 3);
        CMessageDriver::PumpUntilIdle();
        EXPECT_NE(std::string::npos, GraphCalls(hGraph).find("SetObjectColor(1,"));
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd, "pelk-host-window.png"));
        CMessageDriver::TypeText(::GetFocus(), "12");
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        // The results tab calculates.
        const HWND hTabs = ::GetDlgItem(session.GetInputDlg()->m_hWnd, IDC_PELK_TAB);
        RECT rect = {};
        ::SendMessageA(hTabs, TCM_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&rect));
        CMessageDriver::Click(hTabs, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(5, pInput->GetCurrentTab());

        // Each proof chosen in the results tree is drawn on the preview's "Ergebnis Ausgabe".
        CCommonResultsDlg& results = static_cast<CPelkDlg*>(session.GetInputDlg())->m_results;
        // At a length of 12 m the bearing layer below the foot is thinner than the values of
        // experience take: the result rests on a warning, and its warnings are chosen.
        EXPECT_EQ(3u, results.m_tree.GetCount()) << "the sample's compression and serviceability, and the warnings";
        EXPECT_EQ("Warnungen", std::string(results.m_tree.GetItemText(results.m_tree.GetSelectedItem())));
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd, "pelk-host-warned.png"));
        EXPECT_EQ("", UnpaintedTreeItems(results.m_tree.m_hWnd)) << "every item shows before any is clicked";
        EXPECT_TRUE(CWindowPicture::SavePng(results.m_hWnd, "pelk-host-results-page.png"));
        const HWND hResultGraph = FindDescendantById(hPreview, IDC_PILE_PREVIEW_RESULT_GRAPH);
        ASSERT_NE(nullptr, hResultGraph);
        EXPECT_TRUE(::IsWindowVisible(hResultGraph)) << "the preview shows the result sketch";
        const struct
        {
            int nId;
            const char* pszTitle;
        } proofs[] = { { CPelkData::RESULT_SERVICEABILITY, "Gebrauchstauglichkeit" },
                       { CPelkData::RESULT_COMPRESSION, "Druck" } };
        for (const auto& proof : proofs) {
            const std::string calls = ClickResultEntry(results.m_tree.m_hWnd, proof.nId, hResultGraph);
            EXPECT_NE(std::string::npos, calls.find(std::string("SetTitle(\"") + proof.pszTitle + "\"")) << calls;
            EXPECT_NE(std::string::npos, calls.find("Ausnutzung")) << proof.pszTitle;
            EXPECT_EQ(std::string::npos, calls.find("liegen keine")) << proof.pszTitle;
            CMessageDriver::PumpUntilIdle();
            EXPECT_GT(PaintedShare(hResultGraph), 0.01) << "the bars show on the screen: " << proof.pszTitle;
        }
        EXPECT_TRUE(CWindowPicture::SavePng(hPreview, "pelk-host-result-sketch.png"));

        // The result document's page: "bearbeiten" and "drucken" beside the tabs, within the
        // preview the host gives.
        const HWND hPreviewTabs = FindDescendantById(hPreview, IDC_PILE_PREVIEW_TAB);
        RECT rcTab = {};
        ::SendMessageA(hPreviewTabs, TCM_GETITEMRECT, CPilePreview::PAGE_OUTPUT, reinterpret_cast<LPARAM>(&rcTab));
        CMessageDriver::Click(hPreviewTabs, (rcTab.left + rcTab.right) / 2, (rcTab.top + rcTab.bottom) / 2);
        RECT rcLastTab = {};
        ::SendMessageA(hPreviewTabs, TCM_GETITEMRECT, CPilePreview::PAGE_COUNT - 1, reinterpret_cast<LPARAM>(&rcLastTab));
        ::MapWindowPoints(hPreviewTabs, NULL, reinterpret_cast<POINT*>(&rcLastTab), 2);
        RECT rcShown = {};
        ::GetWindowRect(hPreview, &rcShown);
        for (int nId : { IDC_PILE_PREVIEW_EDIT, IDC_PILE_PREVIEW_PRINT }) {
            const HWND hButton = FindDescendantById(hPreview, nId);
            RECT rcButton = {};
            ::GetWindowRect(hButton, &rcButton);
            EXPECT_TRUE(::IsWindowVisible(hButton)) << nId;
            EXPECT_GE(rcButton.left, rcLastTab.right) << nId << " beside the tabs";
            EXPECT_LE(rcButton.right, rcShown.right) << nId << " within the preview";
        }
        EXPECT_TRUE(CWindowPicture::SavePng(hPreview, "pelk-host-output-page.png"));

        // The loads page: each load's description fits its column.
        CPelkLastGrid01& loads = static_cast<CPelkDlg*>(session.GetInputDlg())->m_last.m_gridLoads;
        pInput->ShowInputCell(4, 0, 0, 0);
        CMessageDriver::PumpUntilIdle();
        CClientDC dc(&loads);
        CFont* pOld = dc.SelectObject(loads.GetFont());
        for (int r = 1; r < loads.GetRowCount(); ++r) {
            const CString strText = loads.GetItemText(r, 2);
            EXPECT_LE(dc.GetTextExtent(strText).cx + 6, static_cast<int>(loads.GetColumnWidth(2))) << strText;
        }
        dc.SelectObject(pOld);
        EXPECT_TRUE(CWindowPicture::SavePng(static_cast<CPelkDlg*>(session.GetInputDlg())->m_last.m_hWnd,
                                            "pelk-host-loads-page.png"));
        ASSERT_TRUE(session.Close(TRUE));
    }
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    EXPECT_EQ(1, NORVIK_GetInt(hRoot, "testCalcCount"));
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    EXPECT_EQ(12.0, NORVIK_GetDouble(NORVIK_FindFirstChild(hInput, "geom"), "laenge"));
    EXPECT_EQ(2.0, NORVIK_GetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "bome"), "bomegruppe"), "d"));
    EXPECT_NE(0, NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, "result"), "druck"));
    NORVIK_CloseDoc(hDoc);
    // The pile of 12 m leaves 1 m of sand below its foot, less than the experience values
    // assume: the one box is the calculation's warning that says so.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(0u, boxes.Boxes()[0].text.find("Berechnung mit Warnung beendet. Schicht 2 am Pfahlfuß: tragfähiger Boden unter "
                                             "dem Pfahlfuß 1.00 m nach der Eingabe"))
        << boxes.Boxes()[0].text;
}

namespace
{
class PelkHostCloseTest : public CPlugInTest
{
};

// The middle of the main window's close button on the screen.
POINT CloseButtonPoint(HWND hFrame)
{
    RECT rc = {};
    ::GetWindowRect(hFrame, &rc);
    RECT button = { rc.right, rc.bottom, rc.left, rc.top };
    for (int y = rc.top; y < rc.top + 40; ++y) {
        for (int x = rc.right - 80; x < rc.right; ++x) {
            if (::SendMessageA(hFrame, WM_NCHITTEST, 0, MAKELPARAM(x, y)) != HTCLOSE)
                continue;
            button.left = std::min<LONG>(button.left, x);
            button.right = std::max<LONG>(button.right, x);
            button.top = std::min<LONG>(button.top, y);
            button.bottom = std::max<LONG>(button.bottom, y);
        }
    }
    return POINT{ (button.left + button.right) / 2, (button.top + button.bottom) / 2 };
}

// What a second thread does while the test's thread runs a loop: the user's clicks.
struct CloseUser
{
    POINT ptClose = {};
    const char* pszBox = nullptr;   // a message box to wait for, to answer after the click
    bool bWatchdog = false;         // the loop had to be ended by the test
    DWORD dwLoopThread = 0;
    HWND hFrame = NULL;
};

bool IsAbove(HWND hUpper, HWND hLower)
{
    for (HWND hWnd = ::GetWindow(hLower, GW_HWNDPREV); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
        if (hWnd == hUpper)
            return true;
    }
    return false;
}

DWORD WINAPI ActAsUser(LPVOID pParam)
{
    CloseUser& user = *static_cast<CloseUser*>(pParam);
    HWND hBox = NULL;
    for (DWORD i = 0; i < kHangGuardMs / 50 && user.pszBox != nullptr && hBox == NULL; ++i) {
        ::Sleep(50);
        hBox = ::FindWindowA("#32770", user.pszBox);
    }
    ::Sleep(300);
    // The user clicks again when nothing happened for ten seconds (Wine now and then loses a
    // click given by the program): until the box came to the front again, or the window is gone.
    for (int nClick = 0; nClick < 3; ++nClick) {
        // The main window in front on the screen, as after a click on it (a window of a test
        // before may lie there).
        ::SetWindowPos(user.hFrame, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::SetWindowPos(user.hFrame, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::Sleep(100);
        CMessageDriver::SendScreenClick(user.ptClose);
        bool bAnswered = false;
        for (int i = 0; i < 200 && !bAnswered; ++i) {
            ::Sleep(50);
            // The click put the main window over the box; naming the box brings it back over it.
            bAnswered = hBox != NULL ? IsAbove(hBox, user.hFrame) : !::IsWindow(user.hFrame);
        }
        if (bAnswered)
            break;
    }
    if (hBox != NULL) {
        ::PostMessageA(hBox, WM_COMMAND, IDOK, 0);
        return 0;
    }
    // A loop still running after that is ended.
    if (::IsWindow(user.hFrame)) {
        user.bWatchdog = true;
        ::PostThreadMessageA(user.dwLoopThread, WM_QUIT, 0, 0);
    }
    return 0;
}

// Ends the test's loop when the main window is still there after the hang guard.
struct LoopWatch
{
    HWND hFrame = NULL;
    DWORD dwLoopThread = 0;
    bool bEnded = false;
};

DWORD WINAPI EndLoopIfStuck(LPVOID pParam)
{
    LoopWatch& watch = *static_cast<LoopWatch*>(pParam);
    for (DWORD i = 0; i < kHangGuardMs / 50 && ::IsWindow(watch.hFrame); ++i)
        ::Sleep(50);
    if (::IsWindow(watch.hFrame)) {
        watch.bEnded = true;
        ::PostThreadMessageA(watch.dwLoopThread, WM_QUIT, 0, 0);
    }
    return 0;
}

double SavedLength(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const double dLength = NORVIK_GetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc),
                                                                                        "input"), "geom"), "laenge");
    NORVIK_CloseDoc(hDoc);
    return dLength;
}
}

// Closing the host's window always saves and ends, once the window that has to be answered first
// is: a message box that the main window does not own (the main window stays enabled, and the box
// may lie behind it) holds the closing and is named, and once it is answered the host's loop saves
// and closes without another click; a main window left disabled by a dialog that is gone closes
// and saves as well. Clicks on the close button as the user gives them.
TEST_F(PelkHostCloseTest, TheWindowClosesAndSavesOrNamesTheWindowThatHoldsIt)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkHostCloseTest.*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = folder.Path("Schliessen.kvx").c_str();
    {
        const int hDoc = NORVIK_OpenDoc(InstalledProgDir() + "\\..\\Beispiele\\Pelk-Beispiel.kvx");
        NORVIK_SaveDocAs(hDoc, strPath);
        NORVIK_CloseDoc(hDoc);
    }
    const double dLengthBefore = SavedLength(strPath);
    CHostSession session(g_ProgDB);
    ASSERT_TRUE(session.Open(strPath));
    CProgDB::CProgEntry* pEntry = session.GetEntry();
    const CMessageDriver::PreTranslate previous = CMessageDriver::SetPreTranslate(
        [pEntry](MSG* pMsg) { return pEntry->CallPreTranslateMessage(pMsg) != 0 ? TRUE : FALSE; });
    const HWND hFrame = session.GetFrame().m_hWnd;
    session.GetFrame().SetForegroundWindow();
    CMessageDriver::PumpUntilIdle();
    CPlugInInputDlg* pInput = dynamic_cast<CPlugInInputDlg*>(session.GetInputDlg());
    ASSERT_NE(nullptr, pInput);
    pInput->ShowInputCell(2, IDC_GEOM_GRID02, 1, 3);
    CMessageDriver::PumpUntilIdle();
    CMessageDriver::TypeText(::GetFocus(), "12");
    Press(VK_RETURN);
    Press(VK_ESCAPE);

    // A box of no owner is open: the click on the close button brings it to the front and names
    // it; the position stays open and unsaved while it is.
    CloseUser user;
    user.ptClose = CloseButtonPoint(hFrame);
    user.pszBox = "Hinweis";
    user.hFrame = hFrame;
    HANDLE hThread = ::CreateThread(NULL, 0, &ActAsUser, &user, 0, NULL);
    ::MessageBoxA(NULL, "Ein Hinweis hinter dem Hauptfenster", "Hinweis", MB_OK);
    ::WaitForSingleObject(hThread, 2 * kHangGuardMs);
    ::CloseHandle(hThread);
    ASSERT_TRUE(::IsWindow(hFrame)) << "closed beneath the open box";
    EXPECT_TRUE(session.IsOpen());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Die Position wird erst gespeichert und geschlossen, wenn das Fenster „Hinweis“ beantwortet ist.",
              boxes.Boxes()[0].text);
    EXPECT_EQ(dLengthBefore, SavedLength(strPath));

    // Answered: the host's loop goes on with the close.
    CMessageDriver::SetPreTranslate(previous);
    LoopWatch watch;
    watch.hFrame = hFrame;
    watch.dwLoopThread = ::GetCurrentThreadId();
    hThread = ::CreateThread(NULL, 0, &EndLoopIfStuck, &watch, 0, NULL);
    EXPECT_EQ(0, session.Run());
    ::WaitForSingleObject(hThread, 2 * kHangGuardMs);
    ::CloseHandle(hThread);
    EXPECT_FALSE(watch.bEnded) << "the close did not go on once the box was answered";
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(12.0, SavedLength(strPath));
    EXPECT_EQ(1u, boxes.Boxes().size());

    // Opened again, the length changed once more.
    CHostSession again(g_ProgDB);
    ASSERT_TRUE(again.Open(strPath));
    CProgDB::CProgEntry* pEntryAgain = again.GetEntry();
    CMessageDriver::SetPreTranslate(
        [pEntryAgain](MSG* pMsg) { return pEntryAgain->CallPreTranslateMessage(pMsg) != 0 ? TRUE : FALSE; });
    const HWND hFrameAgain = again.GetFrame().m_hWnd;
    again.GetFrame().SetForegroundWindow();
    CMessageDriver::PumpUntilIdle();
    pInput = dynamic_cast<CPlugInInputDlg*>(again.GetInputDlg());
    ASSERT_NE(nullptr, pInput);
    pInput->ShowInputCell(2, IDC_GEOM_GRID02, 1, 3);
    CMessageDriver::PumpUntilIdle();
    CMessageDriver::TypeText(::GetFocus(), "13");
    Press(VK_RETURN);
    Press(VK_ESCAPE);

    // The main window left disabled, nothing to answer: the close button in the host's own loop
    // saves and ends.
    ::EnableWindow(hFrameAgain, FALSE);
    CMessageDriver::SetPreTranslate(previous);
    CloseUser second;
    second.ptClose = CloseButtonPoint(hFrameAgain);
    second.hFrame = hFrameAgain;
    second.dwLoopThread = ::GetCurrentThreadId();
    hThread = ::CreateThread(NULL, 0, &ActAsUser, &second, 0, NULL);
    EXPECT_EQ(0, again.Run());
    ::WaitForSingleObject(hThread, 2 * kHangGuardMs);
    ::CloseHandle(hThread);
    EXPECT_FALSE(second.bWatchdog) << "the window did not close";
    EXPECT_FALSE(::IsWindow(hFrameAgain));
    EXPECT_EQ(13.0, SavedLength(strPath));
    EXPECT_EQ(1u, boxes.Boxes().size());
}
