// The document editor's tools in the host's window (the setting "bVexa" on): the symbol window in
// front of the main window, the text typed after a symbol, and F9 at the caret. Every module's test
// program runs them with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CHostSession.h"
#include "CInputDlgFixture.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "HangGuard.h"
#include "PlugInModuleCase.h"
#include "SheetElement.h"

namespace
{
const char* const kSymbolCaption = "  Sonderzeichen einfügen";
const UINT kFirstSymbolButton = 11570;   // alpha; xi is 23 further
const UINT kTableButton = 11541;
const UINT kSymbolFontButton = 40049;
const COLORREF kFormulaColour = RGB(7, 13, 255);

// The visible toolbar that holds the command.
HWND FindToolBarOf(HWND hParent, UINT nCommand)
{
    return FindChildWhere(hParent, [nCommand](HWND hWnd) {
        char szClass[64] = "";
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        return strcmp(szClass, TOOLBARCLASSNAMEA) == 0 && ::IsWindowVisible(hWnd) &&
               ::SendMessageA(hWnd, TB_COMMANDTOINDEX, nCommand, 0) >= 0;
    });
}

void ClickCentre(HWND hWnd)
{
    RECT rc = {};
    ::GetClientRect(hWnd, &rc);
    CMessageDriver::Click(hWnd, rc.right / 2, rc.bottom / 2);
}

// Whether the first window lies above the second in the stack of top-level windows.
bool IsAbove(HWND hUpper, HWND hLower)
{
    for (HWND hWnd = ::GetWindow(hLower, GW_HWNDPREV); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
        if (hWnd == hUpper)
            return true;
    }
    return false;
}

// Whether the screen shows the window in front of its owner: the share of its own pixels that
// the screen shows at its place is nearly all, where no other window lies (one that another test
// program left, a tip).
bool ShownOnScreen(HWND hWnd)
{
    struct Others
    {
        HWND hWnd;
        HWND hOwner;
        std::vector<RECT> rects;
    } others = { hWnd, ::GetWindow(hWnd, GW_OWNER), {} };
    ::EnumWindows(
        [](HWND hOther, LPARAM lParam) -> BOOL {
            Others* pOthers = reinterpret_cast<Others*>(lParam);
            RECT rc = {};
            if (hOther != pOthers->hWnd && hOther != pOthers->hOwner && ::IsWindowVisible(hOther) &&
                ::GetWindowRect(hOther, &rc))
                pOthers->rects.push_back(rc);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&others));
    const std::vector<RECT>& covers = others.rects;
    // The window draws its picture anew; the screen is read at its place only after the thread
    // has waited, when Wine has handed that drawing to the screen. Read at once (right after
    // drawing the whole desktop anew), the screen showed the window half drawn, its background
    // erased and its buttons not yet drawn, look after look on a busy machine.
    int nWidth = 0, nHeight = 0, nShownWidth = 0, nShownHeight = 0;
    std::vector<BYTE> own, shown;
    if (!CWindowPicture::Capture(hWnd, nWidth, nHeight, own, true) ||
        !CWindowPicture::CaptureScreen(hWnd, nShownWidth, nShownHeight, shown) || nShownWidth != nWidth ||
        nShownHeight != nHeight)
        return false;
    RECT rc = {}, screen = {};
    ::GetWindowRect(hWnd, &rc);
    ::GetWindowRect(::GetDesktopWindow(), &screen);
    size_t nSame = 0, nAll = 0;
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            const POINT pt = { rc.left + x, rc.top + y };
            if (!::PtInRect(&screen, pt) ||
                std::any_of(covers.begin(), covers.end(), [&pt](const RECT& r) { return ::PtInRect(&r, pt) != FALSE; }))
                continue;
            const size_t i = (static_cast<size_t>(y) * nWidth + x) * 4;
            nSame += own[i] == shown[i] && own[i + 1] == shown[i + 1] && own[i + 2] == shown[i + 2] ? 1 : 0;
            ++nAll;
        }
    }
    return nAll > 0 && nSame >= nAll * 95 / 100;
}

// A key with Alt or Ctrl held, handed out by the host's own loop.
void KeyThroughHost(CHostSession& session, HWND hWnd, UINT vk, bool bAlt = false)
{
    BYTE saved[256];
    BYTE state[256];
    ::GetKeyboardState(saved);
    ::GetKeyboardState(state);
    state[VK_MENU] = bAlt ? 0x80 : 0;
    ::SetKeyboardState(state);
    const UINT scan = ::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    const LPARAM context = bAlt ? 0x20000000 : 0;
    ::PostMessageA(hWnd, bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16) | context));
    ::PostMessageA(hWnd, bAlt ? WM_SYSKEYUP : WM_KEYUP, vk,
                   static_cast<LPARAM>(1 | (scan << 16) | context | 0xC0000000u));
    session.PumpUntilIdle();
    ::SetKeyboardState(saved);
}

std::string FaceAt(HWND hEditor, long nPos)
{
    CHARRANGE old = {};
    ::SendMessageA(hEditor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&old));
    CHARRANGE one = { nPos, nPos + 1 };
    ::SendMessageA(hEditor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&one));
    CHARFORMAT2A cf = {};
    cf.cbSize = sizeof cf;
    ::SendMessageA(hEditor, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    ::SendMessageA(hEditor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&old));
    return cf.szFaceName;
}

COLORREF ColourOf(HWND hEditor, long nStart, long nEnd, bool* pbUniform)
{
    CHARRANGE old = {};
    ::SendMessageA(hEditor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&old));
    CHARRANGE range = { nStart, nEnd };
    ::SendMessageA(hEditor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2A cf = {};
    cf.cbSize = sizeof cf;
    ::SendMessageA(hEditor, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    ::SendMessageA(hEditor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&old));
    *pbUniform = (cf.dwMask & CFM_COLOR) != 0;
    return cf.crTextColor;
}

std::string PlainText(HWND hEditor)
{
    const int nLength = ::GetWindowTextLengthA(hEditor);
    std::string text(static_cast<size_t>(nLength) + 1, '\0');
    GETTEXTEX gt = { static_cast<DWORD>(text.size()), GT_DEFAULT, CP_ACP, NULL, NULL };
    text.resize(static_cast<size_t>(::SendMessageA(hEditor, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&gt),
                                                   reinterpret_cast<LPARAM>(&text[0]))));
    return text;
}

// The sample with a one-variable sheet, opened in the host's window on the editor's tab, the
// plug-in seeing every message first as in the host's loop; boxes are recorded.
class CEditorSession
{
public:
    explicit CEditorSession(const PlugInModuleCase& module) : m_session(g_ProgDB)
    {
        const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        NORVIK_DeleteAllElements(hInput, "Vexa");
        WriteOneVariableSheet(hInput, "Pfahllänge", "L", 12.5, "m");
        m_strPath = CString(m_folder.Path("Werkzeuge.kvx").c_str());
        NORVIK_SaveDocAs(hDoc, m_strPath);
        NORVIK_CloseDoc(hDoc);
        if (!m_session.Open(m_strPath))
            return;
        CProgDB::CProgEntry* pEntry = m_session.GetEntry();
        m_previous = CMessageDriver::SetPreTranslate(
            [pEntry](MSG* pMsg) { return pEntry->CallPreTranslateMessage(pMsg) != 0 ? TRUE : FALSE; });
        m_session.GetFrame().SetForegroundWindow();
        CMessageDriver::PumpUntilIdle();
        const HWND hTabs = FindChildOfClass(m_session.GetInputDlg()->m_hWnd, "SysTabControl32", true);
        RECT rect = {};
        ::SendMessageA(hTabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
        CMessageDriver::Click(hTabs, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        CMessageDriver::PumpUntilIdle();
        m_hEditor = FindChildOfClass(m_session.GetInputDlg()->m_hWnd, "RICHEDIT", true);
    }
    ~CEditorSession()
    {
        if (m_session.IsOpen())
            CMessageDriver::SetPreTranslate(m_previous);
        m_session.Close(FALSE);
    }

    // The caret at the end of the text, after a new paragraph with the text typed.
    void TypeNewParagraph(const char* pszText)
    {
        ::SetFocus(m_hEditor);
        ::SendMessageA(m_hEditor, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        NewParagraph();
        CMessageDriver::TypeText(m_hEditor, pszText);
        m_session.PumpUntilIdle();
    }
    void NewParagraph() { KeyThroughHost(m_session, m_hEditor, VK_RETURN); }
    long Caret() const
    {
        CHARRANGE range = {};
        ::SendMessageA(m_hEditor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        return range.cpMin;
    }
    HWND OpenSymbolWindow()
    {
        KeyThroughHost(m_session, m_hEditor, 'S', true);
        return ::FindWindowA("#32770", kSymbolCaption);
    }

    CMessageBoxRecorder m_boxes;
    CScopedOption m_vexa{ "bVexa", 1 };
    CTestFolder m_folder;
    CString m_strPath;
    CHostSession m_session;
    CMessageDriver::PreTranslate m_previous;
    HWND m_hEditor = NULL;
};
}

TEST_P(CPlugInModuleTest, WithTheEditorTheSymbolWindowStaysInFrontOfTheMainWindow)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheEditorTheSymbolWindow*"))
        return;
    CEditorSession s(module);
    ASSERT_NE(nullptr, s.m_hEditor);
    const HWND hFrame = s.m_session.GetFrame().m_hWnd;
    s.TypeNewParagraph("Winkel ");
    const long nSymbol = s.Caret();
    const HWND hSymbols = s.OpenSymbolWindow();
    ASSERT_NE(nullptr, hSymbols);
    ASSERT_TRUE(::IsWindowVisible(hSymbols));
    EXPECT_TRUE(IsAbove(hSymbols, hFrame)) << "shown by Alt+S";

    // In front: in the system's stack, on the screen, and where the clicks go (a click on a
    // symbol does not reach the main window; a window of another program may lie there).
    const HWND hBeta = ::GetDlgItem(hSymbols, kFirstSymbolButton + 1);
    RECT rcBeta = {};
    ::GetWindowRect(hBeta, &rcBeta);
    const POINT ptBeta = { (rcBeta.left + rcBeta.right) / 2, (rcBeta.top + rcBeta.bottom) / 2 };
    const auto inFront = [&] {
        return IsAbove(hSymbols, hFrame) && ShownOnScreen(hSymbols) &&
               ::GetAncestor(::WindowFromPoint(ptBeta), GA_ROOT) != hFrame;
    };
    EXPECT_TRUE(CMessageDriver::PumpUntil(inFront, kHangGuardMs)) << "on the screen after Alt+S";

    // A symbol hands the focus back to the editor, which activates the main window: the tool
    // window stays in front of it, and the next click on a symbol reaches the symbol.
    ClickCentre(::GetDlgItem(hSymbols, kFirstSymbolButton));
    EXPECT_EQ(hFrame, ::GetActiveWindow());
    EXPECT_TRUE(CMessageDriver::PumpUntil(inFront, kHangGuardMs)) << "behind the main window after the first symbol";
    ClickCentre(hBeta);
    EXPECT_EQ("Symbol", FaceAt(s.m_hEditor, nSymbol + 1)) << "the second symbol: " << PlainText(s.m_hEditor);
    EXPECT_TRUE(CMessageDriver::PumpUntil(inFront, kHangGuardMs)) << "behind the main window after the second symbol";

    // A click into the main window activates it as well (at the editor's lower left, which the
    // tool window does not cover).
    RECT rcEditor = {};
    ::GetWindowRect(s.m_hEditor, &rcEditor);
    CMessageDriver::ClickOnScreen(POINT{ rcEditor.left + 20, rcEditor.bottom - 20 });
    EXPECT_EQ(hFrame, ::GetActiveWindow());
    EXPECT_TRUE(CMessageDriver::PumpUntil(inFront, kHangGuardMs)) << "behind the main window after a click into it " << IsAbove(hSymbols, hFrame) << ShownOnScreen(hSymbols) << (::GetAncestor(::WindowFromPoint(ptBeta), GA_ROOT) != hFrame) << " active " << ::GetActiveWindow() << " frame " << hFrame;

    // Alt+S on the window already shown makes it the active window, in front.
    ::SetFocus(s.m_hEditor);
    EXPECT_EQ(hSymbols, s.OpenSymbolWindow());
    EXPECT_EQ(hSymbols, ::GetActiveWindow()) << "Alt+S did not bring it back";
    EXPECT_TRUE(IsAbove(hSymbols, hFrame));
    ::SetFocus(s.m_hEditor);
    EXPECT_TRUE(CMessageDriver::PumpUntil(inFront, kHangGuardMs)) << "after the editor took the focus back";
    EXPECT_TRUE(CWindowPicture::SavePng(::GetDesktopWindow(),
                                        (std::string(module.pszName) + "-host-symbol-window.png").c_str()));
    EXPECT_TRUE(s.m_boxes.Boxes().empty()) << s.m_boxes.Boxes()[0].text;
}

TEST_P(CPlugInModuleTest, WithTheEditorTextAfterASymbolIsInTheFontOfTheText)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheEditorTextAfterASymbol*"))
        return;
    CEditorSession s(module);
    ASSERT_NE(nullptr, s.m_hEditor);
    s.TypeNewParagraph("Winkel ");
    const long nSymbol = s.Caret();
    const HWND hSymbols = s.OpenSymbolWindow();
    ASSERT_NE(nullptr, hSymbols);
    ClickCentre(::GetDlgItem(hSymbols, kFirstSymbolButton + 23));   // xi
    ASSERT_EQ("Symbol", FaceAt(s.m_hEditor, nSymbol));
    const HWND hBar = FindToolBarOf(s.m_session.GetInputDlg()->m_hWnd, kSymbolFontButton);
    ASSERT_NE(nullptr, hBar);
    EXPECT_EQ(0, ::SendMessageA(hBar, TB_ISBUTTONCHECKED, kSymbolFontButton, 0)) << "the caret is not in the Symbol font";

    // The caret away and back with the arrow keys, then a new table right after the symbol (its
    // dialog confirmed), "x1" typed into its first cell.
    KeyThroughHost(s.m_session, s.m_hEditor, VK_LEFT);
    KeyThroughHost(s.m_session, s.m_hEditor, VK_RIGHT);
    ASSERT_EQ(nSymbol + 1, s.Caret());
    const HWND hTableBar = FindToolBarOf(s.m_session.GetInputDlg()->m_hWnd, kTableButton);
    ASSERT_NE(nullptr, hTableBar);
    RECT rcButton = {};
    ::SendMessageA(hTableBar, TB_GETRECT, kTableButton, reinterpret_cast<LPARAM>(&rcButton));
    int nTables = 0;
    {
        ModalHookScope hook([&nTables](CDialog* pDlg) {
            ++nTables;
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
        CMessageDriver::Click(hTableBar, (rcButton.left + rcButton.right) / 2, (rcButton.top + rcButton.bottom) / 2);
    }
    ASSERT_EQ(1, nTables);
    // A click into the table's first cell, just below the symbol's line.
    POINTL ptSymbol = {};
    ::SendMessageA(s.m_hEditor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&ptSymbol), nSymbol);
    TEXTMETRICA tm = {};
    HDC hDC = ::GetDC(s.m_hEditor);
    ::GetTextMetricsA(hDC, &tm);
    ::ReleaseDC(s.m_hEditor, hDC);
    CMessageDriver::Click(s.m_hEditor, 10, ptSymbol.y + 2 * tm.tmHeight);
    PARAFORMAT2 pf = {};
    pf.cbSize = sizeof pf;
    ::SendMessageA(s.m_hEditor, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
    ASSERT_TRUE((pf.dwMask & PFM_TABLE) != 0 && (pf.wEffects & PFE_TABLE) != 0) << "the click is in the table";
    CMessageDriver::TypeText(s.m_hEditor, "x1");
    s.m_session.PumpUntilIdle();
    const std::string strTyped = PlainText(s.m_hEditor);
    const size_t nAt = strTyped.find("x1", static_cast<size_t>(nSymbol) + 1);
    ASSERT_NE(std::string::npos, nAt) << strTyped;
    EXPECT_EQ("Arial", FaceAt(s.m_hEditor, static_cast<long>(nAt))) << "typed in the table after the symbol";
    EXPECT_EQ("Arial", FaceAt(s.m_hEditor, static_cast<long>(nAt) + 1));
    EXPECT_EQ("Symbol", FaceAt(s.m_hEditor, nSymbol)) << "the symbol keeps its font";

    // After the symbol in the text itself, also when the focus was away meanwhile.
    ::SendMessageA(s.m_hEditor, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    s.NewParagraph();
    CMessageDriver::TypeText(s.m_hEditor, "Winkel ");
    const long nSecond = s.Caret();
    ClickCentre(::GetDlgItem(hSymbols, kFirstSymbolButton + 23));
    ::SetFocus(hBar);
    ::SetFocus(s.m_hEditor);
    KeyThroughHost(s.m_session, s.m_hEditor, VK_HOME);
    KeyThroughHost(s.m_session, s.m_hEditor, VK_END);
    ASSERT_EQ(nSecond + 1, s.Caret());
    CMessageDriver::TypeText(s.m_hEditor, "x1");
    s.m_session.PumpUntilIdle();
    EXPECT_EQ("Symbol", FaceAt(s.m_hEditor, nSecond));
    EXPECT_EQ("Arial", FaceAt(s.m_hEditor, nSecond + 1));
    EXPECT_TRUE(CWindowPicture::SavePng(s.m_session.GetInputDlg()->m_hWnd,
                                        (std::string(module.pszName) + "-host-editor-after-symbol.png").c_str()));
    EXPECT_TRUE(s.m_boxes.Boxes().empty()) << s.m_boxes.Boxes()[0].text;
}

TEST_P(CPlugInModuleTest, WithTheEditorF9MarksTheLineOfTheCaret)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheEditorF9*"))
        return;
    CEditorSession s(module);
    ASSERT_NE(nullptr, s.m_hEditor);
    s.TypeNewParagraph("P = L*2 = 1");
    const long nEnd = s.Caret();
    const long nStart = nEnd - 11;
    s.NewParagraph();
    CMessageDriver::TypeText(s.m_hEditor, "Text");
    const long nCaret = nStart + 4;
    ::SendMessageA(s.m_hEditor, EM_SETSEL, nCaret, nCaret);
    bool bUniform = false;
    ASSERT_NE(kFormulaColour, ColourOf(s.m_hEditor, nStart, nEnd, &bUniform));

    KeyThroughHost(s.m_session, s.m_hEditor, VK_F9);
    EXPECT_EQ(kFormulaColour, ColourOf(s.m_hEditor, nStart, nEnd, &bUniform)) << "the line is marked";
    EXPECT_TRUE(bUniform) << "the whole line";
    EXPECT_NE(kFormulaColour, ColourOf(s.m_hEditor, nEnd + 1, nEnd + 5, &bUniform)) << "the next line is not";
    EXPECT_EQ(s.m_hEditor, ::GetFocus());
    EXPECT_EQ(nCaret, s.Caret()) << "the caret stays where it was";
    CHARRANGE range = {};
    ::SendMessageA(s.m_hEditor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.cpMin, range.cpMax) << "nothing selected";
    EXPECT_TRUE(CWindowPicture::SavePng(s.m_session.GetInputDlg()->m_hWnd,
                                        (std::string(module.pszName) + "-host-editor-f9.png").c_str()));

    // F9 again: the line is plain text again.
    KeyThroughHost(s.m_session, s.m_hEditor, VK_F9);
    EXPECT_EQ(RGB(0, 0, 0), ColourOf(s.m_hEditor, nStart, nEnd, &bUniform));
    EXPECT_TRUE(bUniform);
    EXPECT_EQ(nCaret, s.Caret());
    EXPECT_TRUE(s.m_boxes.Boxes().empty()) << s.m_boxes.Boxes()[0].text;
}
