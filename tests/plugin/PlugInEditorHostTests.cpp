// The document editor of the variable sheet page in the host's window: a window session of the
// host stand-in with the module's plug-in and the setting "bVexa" on. Every module's test
// program runs it with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include <norvik.h>

#include "CHostSession.h"
#include "CLoadedPlugIn.h"
#include "CInputDlgFixture.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "RtfForControl.h"
#include "SheetElement.h"
#include "UnitDefinitions.h"

namespace
{
// The sample with a variable sheet of one variable, L = 12.5 m, and no text document.
CString CopySampleWithSheet(const PlugInModuleCase& module, const CTestFolder& folder)
{
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    NORVIK_DeleteAllElements(hInput, "Vexa");
    WriteOneVariableSheet(hInput, "Pfahllänge", "L", 12.5, "m");
    const CString strPath = CString(folder.Path("Editor.kvx").c_str());
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

std::string TabTitle(HWND hTabs, int nTab)
{
    char szText[64] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = szText;
    item.cchTextMax = sizeof szText;
    ::SendMessageA(hTabs, TCM_GETITEMA, nTab, reinterpret_cast<LPARAM>(&item));
    return szText;
}

// The sample with its variable sheet, copied into a folder of its own, opened with the editor
// switched on; message boxes are recorded instead of shown.
struct CEditorPosition
{
    explicit CEditorPosition(const PlugInModuleCase& module) : strPath(CopySampleWithSheet(module, folder)) {}

    CScopedOption vexa{ "bVexa", 1 };
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath;
};

std::string BinaryText(int hElement, const char* pszName)
{
    std::string text(static_cast<size_t>(NORVIK_GetBinDataLength(hElement, pszName)), '\0');
    if (!text.empty())
        NORVIK_GetBinDataN(hElement, pszName, &text[0], static_cast<int>(text.size()));
    return text;
}
}

TEST_P(CPlugInModuleTest, WithTheEditorOnTheSheetOpensAsTheDocumentAndTypedTextIsSaved)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheEditorOn*"))
        return;
    CEditorPosition position(module);
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(position.strPath));
        CProgDB::CProgEntry* pEntry = session.GetEntry();
        const CMessageDriver::PreTranslate previous = CMessageDriver::SetPreTranslate(
            [pEntry](MSG* pMsg) { return pEntry->CallPreTranslateMessage(pMsg) != 0 ? TRUE : FALSE; });
        session.GetFrame().SetForegroundWindow();
        CMessageDriver::PumpUntilIdle();
        const HWND hInput = session.GetInputDlg()->m_hWnd;
        const HWND hTabs = FindChildOfClass(hInput, "SysTabControl32");
        ASSERT_NE(nullptr, hTabs);
        EXPECT_EQ("Vexa Vortext", TabTitle(hTabs, 0));

        // Tab 0: the editor page, the sheet's rows as the document's text.
        ClickTab(hTabs, 0);
        const HWND hEditor = FindChildOfClass(hInput, "RICHEDIT", true);
        ASSERT_NE(nullptr, hEditor);
        const std::string strText = WindowText(hEditor);
        EXPECT_NE(std::string::npos, strText.find("L = 12.50")) << strText;
        EXPECT_NE(std::string::npos, strText.find("Pfahllänge")) << strText;
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                            (std::string(module.pszName) + "-host-editor.png").c_str()));

        // Text typed at the end of the document.
        ::SetFocus(hEditor);
        ::SendMessageA(hEditor, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        CMessageDriver::TypeText(hEditor, " Nachweis P1");
        CMessageDriver::PumpUntilIdle();
        EXPECT_NE(std::string::npos, WindowText(hEditor).find("Nachweis P1"));
        CMessageDriver::SetPreTranslate(previous);
        ASSERT_TRUE(session.Close(TRUE));
    }
    // Saved: the document with the typed text beside the sheet as it was.
    const int hDoc = NORVIK_OpenDoc(position.strPath);
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    const int hVexa = NORVIK_FindFirstChild(hInput, "Vexa");
    ASSERT_NE(0, hVexa);
    EXPECT_NE(std::string::npos, BinaryText(hVexa, "rtfData").find("Nachweis P1"));
    const int hSheet = NORVIK_FindFirstChild(hInput, "vardef");
    EXPECT_EQ(1, NORVIK_GetInt(hSheet, "numOfEntries"));
    EXPECT_STREQ("L", NORVIK_GetString(NORVIK_FindFirstChild(hSheet, "entry"), "varName"));
    NORVIK_CloseDoc(hDoc);
    EXPECT_TRUE(position.boxes.Boxes().empty()) << position.boxes.Boxes()[0].text;
}

namespace
{
// Holds modifier keys in the thread's key state, as the accelerators read them.
class CHeldModifiers
{
public:
    explicit CHeldModifiers(bool bCtrl)
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        ::GetKeyboardState(state);
        state[VK_CONTROL] = bCtrl ? 0x80 : 0;
        ::SetKeyboardState(state);
    }
    ~CHeldModifiers() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

// A key pressed on the window, handed out by the host's own message loop.
void KeyThroughHost(CHostSession& session, HWND hWnd, UINT vk, bool bCtrl = false)
{
    CHeldModifiers held(bCtrl);
    const UINT scan = ::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    ::PostMessageA(hWnd, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
    ::PostMessageA(hWnd, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000u));
    session.PumpUntilIdle();
}

// The pop-up menus seen while the host's loop ran; each is closed again at once.
int g_nMenusSeen = 0;

BOOL CALLBACK CountMenuWindow(HWND hWnd, LPARAM lParam)
{
    char szClass[32] = "";
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    if (strcmp(szClass, "#32768") == 0 && ::IsWindowVisible(hWnd))
        ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

void CALLBACK CloseMenuTimer(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    int nMenus = 0;
    ::EnumWindows(&CountMenuWindow, reinterpret_cast<LPARAM>(&nMenus));
    if (nMenus == 0)
        return;
    g_nMenusSeen += nMenus;
    ::KillTimer(NULL, nTimer);
    ::EndMenu();
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

TEST_P(CPlugInModuleTest, WithTheEditorAFormulaOfTheSheetIsCalculatedIntoTheResultDocument)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheEditorAFormula*"))
        return;
    CEditorPosition position(module);
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(position.strPath));
        session.GetFrame().SetForegroundWindow();
        session.PumpUntilIdle();
        const HWND hInput = session.GetInputDlg()->m_hWnd;
        const HWND hTabs = FindChildOfClass(hInput, "SysTabControl32");
        ASSERT_NE(nullptr, hTabs);
        ClickTab(hTabs, 0);
        const HWND hEditor = FindChildOfClass(hInput, "RICHEDIT", true);
        ASSERT_NE(nullptr, hEditor);

        // A formula with the sheet's variable at the end, marked by its key (F9) through the
        // host's loop.
        ::SetFocus(hEditor);
        ::SendMessageA(hEditor, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        CHARRANGE start = {};
        ::SendMessageA(hEditor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&start));
        const char szFormula[] = "P = L*2 = 1";
        CMessageDriver::TypeText(hEditor, szFormula);
        session.PumpUntilIdle();
        CHARRANGE formula = { start.cpMin, start.cpMin + static_cast<LONG>(strlen(szFormula)) };
        ::SendMessageA(hEditor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&formula));
        KeyThroughHost(session, hEditor, VK_F9);
        CHARFORMAT2A format = {};
        format.cbSize = sizeof format;
        ::SendMessageA(hEditor, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        EXPECT_EQ(RGB(7, 13, 255), format.crTextColor) << "F9 did not reach the page";

        // Ctrl+B through the host's loop: the selection bold.
        KeyThroughHost(session, hEditor, 'B', true);
        ::SendMessageA(hEditor, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        EXPECT_NE(0u, format.dwEffects & CFE_BOLD) << "Ctrl+B did not reach the page";

        // The right button opens the page's context menu through the host's loop.
        g_nMenusSeen = 0;
        const UINT_PTR nTimer = ::SetTimer(NULL, 0, 50, &CloseMenuTimer);
        POINT point = { 20, 10 };
        ::ClientToScreen(hEditor, &point);
        ::SetCursorPos(point.x, point.y);
        ::PostMessageA(hEditor, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 10));
        session.PumpUntilIdle();
        ::KillTimer(NULL, nTimer);
        EXPECT_EQ(1, g_nMenusSeen);
        session.PumpUntilIdle();

        // The results tab: the position calculated with the typed document.
        ClickTab(hTabs, 5);
        EXPECT_EQ(5, static_cast<int>(::SendMessageA(hTabs, TCM_GETCURSEL, 0, 0)));
        ASSERT_TRUE(session.Close(TRUE));
    }
    // The host calculates the saved position: the result document holds the document's text
    // with the formula's value.
    {
        CHostSession calc(g_ProgDB);
        EXPECT_EQ(0, calc.CalculatePosition(position.strPath));
    }
    const std::string strResult = FileText(position.folder.Path("Editor.rtf"));
    EXPECT_NE(std::string::npos, strResult.find("Pfahll")) << strResult;
    EXPECT_NE(std::string::npos, strResult.find("L*2 = 25")) << strResult;
    // Saved: the formula in the document, the sheet as it was.
    const int hDoc = NORVIK_OpenDoc(position.strPath);
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    const int hVexa = NORVIK_FindFirstChild(hInput, "Vexa");
    ASSERT_NE(0, hVexa);
    EXPECT_NE(std::string::npos, BinaryText(hVexa, "rtfData").find("P = L*2 = ")) << BinaryText(hVexa, "rtfData");
    const int hSheet = NORVIK_FindFirstChild(hInput, "vardef");
    EXPECT_EQ(1, NORVIK_GetInt(hSheet, "numOfEntries"));
    EXPECT_EQ(12.5, NORVIK_GetDouble(NORVIK_FindFirstChild(hSheet, "entry"), "val"));
    NORVIK_CloseDoc(hDoc);
    EXPECT_TRUE(position.boxes.Boxes().empty()) << position.boxes.Boxes()[0].text;
}

TEST_P(CPlugInModuleTest, WithAlwaysTheEditorTabAPositionOpensOnTabZero)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithAlwaysTheEditorTab*"))
        return;
    CEditorPosition position(module);
    CScopedOption always("bAlwaysVexaTab", 1);
    CHostSession session(g_ProgDB);
    ASSERT_TRUE(session.Open(position.strPath));
    session.PumpUntilIdle();
    const HWND hInput = session.GetInputDlg()->m_hWnd;
    const HWND hTabs = FindChildOfClass(hInput, "SysTabControl32");
    ASSERT_NE(nullptr, hTabs);
    EXPECT_EQ(0, static_cast<int>(::SendMessageA(hTabs, TCM_GETCURSEL, 0, 0)));
    EXPECT_NE(nullptr, FindChildOfClass(hInput, "RICHEDIT", true));
    ASSERT_TRUE(session.Close(FALSE));
    EXPECT_TRUE(position.boxes.Boxes().empty()) << position.boxes.Boxes()[0].text;
}

namespace
{
// Top-level windows of the thread and every window below them.
int CountThreadWindows()
{
    int nCount = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            int* pCount = reinterpret_cast<int*>(lParam);
            ++*pCount;
            ::EnumChildWindows(
                hWnd, [](HWND, LPARAM l) -> BOOL { ++*reinterpret_cast<int*>(l); return TRUE; }, lParam);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&nCount));
    return nCount;
}

// The library loaded, its input dialog made in a host window and given the position, the
// editor's tab shown; all of it gone again, the library freed. Whether the editor was seen.
bool OpenTheEditorOnce(const PlugInModuleCase& module, const CString& strPath)
{
    CLoadedPlugIn plugIn(module.pszLibrary);
    if (!plugIn.IsLoaded())
        return false;
    CWnd frame;
    frame.CreateEx(0, "STATIC", "Kalvon 2005", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 960, 640, NULL, 0);
    const int hDoc = NORVIK_OpenDoc(strPath);
    CWnd* pDlg = reinterpret_cast<CWnd*>(plugIn.Send("CreateInputDlg", { { "CWnd*", AsValue(&frame) } }));
    bool bSeen = false;
    if (pDlg != nullptr) {
        plugIn.Send("SetData", { { "CWnd*", AsValue(pDlg) }, { "int", hDoc } });
        const HWND hTabs = FindChildOfClass(pDlg->m_hWnd, "SysTabControl32");
        ClickTab(hTabs, 0);
        bSeen = FindChildOfClass(pDlg->m_hWnd, "RICHEDIT", true) != nullptr;
        plugIn.Send("GetData", { { "CWnd*", AsValue(pDlg) }, { "int", hDoc } });
        delete pDlg;
    }
    NORVIK_CloseDoc(hDoc);
    frame.DestroyWindow();
    CMessageDriver::PumpUntilIdle();
    return bSeen;
}
}

TEST_P(CPlugInModuleTest, LoadingAndUnloadingWithTheEditorOpenLeavesNothingBehind)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.LoadingAndUnloadingWithTheEditor*"))
        return;
    CEditorPosition position(module);
    // The first round brings the libraries the plug-in imports and Wine's own caches; they may stay.
    ASSERT_TRUE(OpenTheEditorOnce(module, position.strPath));
    const ProcessCounts before = ProcessCounts::Now();
    const int nWindowsBefore = CountThreadWindows();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(OpenTheEditorOnce(module, position.strPath)) << "round " << i;
    const ProcessCounts after = ProcessCounts::Now();
    EXPECT_EQ(nWindowsBefore, CountThreadWindows());
    EXPECT_EQ(before.documents, after.documents);
    EXPECT_EQ(before.gdiObjects, after.gdiObjects);
    EXPECT_EQ(before.userObjects, after.userObjects);
    // A handle or two may come and go with Wine's own bookkeeping, never some per round.
    EXPECT_LE(after.handles, before.handles + 2);
    EXPECT_EQ(NULL, GetModuleHandleA(module.pszLibrary));
    EXPECT_TRUE(position.boxes.Boxes().empty()) << position.boxes.Boxes()[0].text;
}

namespace
{
std::string RtfOf(const std::string& body)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
           "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\pard\\f0\\fs20 " + body + "\\par}";
}

std::string ManyGroups(int nGroups, bool bMerged)
{
    std::string body = bMerged ? "{" : "";
    for (int i = 0; i < nGroups; ++i) {
        // A line every 100 characters: a position does not read a longer stretch without one.
        const std::string strText = i % 100 == 99 ? "x\\line " : "x";
        body += bMerged ? strText : "{" + strText + "}";
    }
    return RtfOf(body + (bMerged ? "}" : ""));
}

// The longest control word of the text, in letters.
size_t LongestControlWord(const std::string& text)
{
    size_t nLongest = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '\\')
            continue;
        size_t n = 0;
        while (i + 1 + n < text.size() && isalpha(static_cast<unsigned char>(text[i + 1 + n])))
            ++n;
        nLongest = std::max(nLongest, n);
        i += n > 0 ? n : 1;
    }
    return nLongest;
}

double Seconds()
{
    LARGE_INTEGER now, frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Opens the position with the text in a window session with the editor, shows the editor's tab,
// types at the end, calculates by key and saves on closing; then the host calculates the
// saved position. The seconds from opening until the editor was shown.
double OpenCalculateAndSave(const PlugInModuleCase& module, const std::string& text, const char* pszPicture = nullptr)
{
    CScopedOption vexa("bVexa", 1);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = CopySampleWithText(module, folder, text, "Feindlich.kvx");
    double dShown = 0.0;
    {
        CHostSession session(g_ProgDB);
        const double t0 = Seconds();
        EXPECT_TRUE(session.Open(strPath));
        if (session.GetInputDlg() == nullptr)
            return 0.0;
        session.GetFrame().SetForegroundWindow();
        session.PumpUntilIdle();
        const HWND hInput = session.GetInputDlg()->m_hWnd;
        const HWND hTabs = FindChildOfClass(hInput, "SysTabControl32");
        EXPECT_NE(nullptr, hTabs);
        ClickTab(hTabs, 0);
        const HWND hEditor = FindChildOfClass(hInput, "RICHEDIT", true);
        dShown = Seconds() - t0;
        EXPECT_NE(nullptr, hEditor);
        if (hEditor == nullptr)
            return 0.0;
        ::SetFocus(hEditor);
        ::SendMessageA(hEditor, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        CMessageDriver::TypeText(hEditor, " Ende");
        session.PumpUntilIdle();
        KeyThroughHost(session, hEditor, VK_F5);
        if (pszPicture != nullptr) {
            EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                                (std::string(module.pszName) + pszPicture).c_str()));
        }
        // The session goes on: another tab and back.
        ClickTab(hTabs, 2);
        ClickTab(hTabs, 0);
        // A long text is read into a new editor window.
        EXPECT_NE(nullptr, FindChildOfClass(hInput, "RICHEDIT", true));
        EXPECT_TRUE(session.Close(TRUE));
    }
    {
        CHostSession calc(g_ProgDB);
        EXPECT_EQ(0, calc.CalculatePosition(strPath));
    }
    const std::string strResult = FileText(folder.Path("Feindlich.rtf"));
    EXPECT_NE(std::string::npos, strResult.find("Ende"));
    EXPECT_GE(32u, LongestControlWord(strResult));
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hVexa = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
    const std::string strSaved = BinaryText(hVexa, "rtfData");
    NORVIK_CloseDoc(hDoc);
    EXPECT_NE(std::string::npos, strSaved.find("Ende"));
    EXPECT_GE(32u, LongestControlWord(strSaved));
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    return dShown;
}
}

TEST_P(CPlugInModuleTest, WithTheEditorHostileTextsOpenCalculateAndSave)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheEditorHostileTexts*"))
        return;
    const struct
    {
        const char* pszName;
        std::string strText;
        const char* pszPicture;
    } cases[] = {
        { "control word of 1,100 letters", RtfOf("Vor \\" + std::string(1100, 'a') + " nach"), nullptr },
        { "control word of 5,000 letters", RtfOf("Vor \\" + std::string(5000, 'a') + "123 nach"), nullptr },
        { "negative tab positions", RtfOf("\\tx-1\\tqr\\tx-5 Spalte\\tab rechts"), "-host-editor-hostile-tabs.png" },
        { "huge tab position", RtfOf("\\tx2147483648 a\\tab b"), nullptr },
        { "parameter of 20 digits", RtfOf("\\fs12345678901234567890 a"), nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        OpenCalculateAndSave(module, c.strText, c.pszPicture);
    }
    // Many small groups cost about what the same text in one group costs.
    const double dOneGroup = OpenCalculateAndSave(module, ManyGroups(25000, true));
    const double dGroups = OpenCalculateAndSave(module, ManyGroups(25000, false));
    EXPECT_LT(dGroups, 3.0 * dOneGroup) << dGroups << " s against " << dOneGroup << " s";
}

// A text whose definitions carry their unit in the formula colour, as engineers write them: the
// host's calculation with the editor on takes each as its number in every later formula, the
// result document and the export values other positions take over.
TEST_P(CPlugInModuleTest, WithTheEditorADefinitionWithItsUnitIsItsNumberInTheCalculation)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheEditorADefinitionWithItsUnit*"))
        return;
    CScopedOption vexa("bVexa", 1);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    std::string body;
    for (const UnitDefinition& c : UnitDefinitions()) {
        if (c.pszDefinition != nullptr)
            body += std::string("\\cf2 ") + c.pszDefinition + "\\cf0\\par ";
        body += std::string("\\cf2 ") + c.pszFormula + "\\cf0\\par ";
    }
    const CString strPath = CopySampleWithText(module, folder, RtfOf(body), "Feindlich.kvx");
    {
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hVexa = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
        const int hList = NORVIK_AddChildElement(hVexa, "exportValues");
        for (const UnitDefinition& c : UnitDefinitions())
            NORVIK_SetString(NORVIK_AddChildElement(hList, "exportValue"), "varName", c.pszName);
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
    }
    // A definition that is only its leading number says so after it; a unit says nothing.
    auto hint = [](const UnitDefinition& c) {
        return std::string(c.pszDefinition) + "[(Nur die Zahl am Anfang gilt: " + (c.pszTaken != nullptr ? c.pszTaken : "");
    };
    {
        // In the editor of a window session, which calculates the text as it shows it.
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        ASSERT_NE(nullptr, session.GetInputDlg());
        session.GetFrame().SetForegroundWindow();
        session.PumpUntilIdle();
        const HWND hInput = session.GetInputDlg()->m_hWnd;
        ClickTab(FindChildOfClass(hInput, "SysTabControl32"), 0);
        const HWND hEditor = FindChildOfClass(hInput, "RICHEDIT", true);
        ASSERT_NE(nullptr, hEditor);
        std::string strShown(static_cast<size_t>(::GetWindowTextLengthA(hEditor)) + 1, '\0');
        strShown.resize(static_cast<size_t>(::GetWindowTextA(hEditor, &strShown[0], static_cast<int>(strShown.size()))));
        for (const UnitDefinition& c : UnitDefinitions()) {
            SCOPED_TRACE(c.pszFormula);
            EXPECT_NE(std::string::npos, strShown.find(c.pszShown)) << strShown;
            if (c.pszDefinition != nullptr) {
                EXPECT_EQ(c.pszTaken != nullptr, strShown.find(hint(c)) != std::string::npos) << strShown;
            }
        }
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                            (std::string(module.pszName) + "-host-editor-leading-number.png").c_str()));
        EXPECT_TRUE(session.Close(FALSE));
    }
    {
        CHostSession calc(g_ProgDB);
        EXPECT_EQ(0, calc.CalculatePosition(strPath));
    }
    const std::string strResult = FileText(folder.Path("Feindlich.rtf"));
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hExports = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports");
    for (const UnitDefinition& c : UnitDefinitions()) {
        SCOPED_TRACE(c.pszFormula);
        EXPECT_NE(std::string::npos, strResult.find(c.pszShown));
        // In the result document too.
        if (c.pszDefinition != nullptr) {
            EXPECT_EQ(c.pszTaken != nullptr, strResult.find(hint(c)) != std::string::npos);
        }
        double dExported = -1.0;
        for (int h = NORVIK_FindFirstChild(hExports, "value"); h != 0; h = NORVIK_FindNextChild(h, "value")) {
            if (std::string(NORVIK_GetString(h, "varName")) == c.pszName)
                dExported = NORVIK_GetDouble(h, "val");
        }
        EXPECT_DOUBLE_EQ(c.dValue, dExported);
    }
    NORVIK_CloseDoc(hDoc);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}

// A text of more fields than the editor page holds in box pictures (5,001, each in a paragraph
// of its own) and a formula: the host's calculation with the editor on puts the whole text into
// the result document, its formula evaluated; the page of a window session shows why it does not
// show the text, and saving keeps the text as it is.
TEST_P(CPlugInModuleTest, WithTheEditorATextOfMoreFieldsThanThePageHoldsIsInTheResultDocument)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheEditorATextOfMoreFields*"))
        return;
    CScopedOption vexa("bVexa", 1);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    std::string body = "Anfang\\par ";
    for (int i = 0; i <= kMaxRtfTextHeldGroups; ++i)
        body += "Seite {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par ";
    body += "\\cf2 Q = 2*3 = 0\\cf0  Ende";
    const std::string text = RtfOf(body);
    const CString strPath = CopySampleWithText(module, folder, text, "Felder.kvx", true);
    {
        CHostSession calc(g_ProgDB);
        EXPECT_EQ(0, calc.CalculatePosition(strPath));
    }
    const std::string strResult = FileText(folder.Path("Felder.rtf"));
    EXPECT_NE(std::string::npos, strResult.find("Anfang")) << strResult.substr(0, 2000);
    EXPECT_NE(std::string::npos, strResult.find("Q = 2*3 = 6")) << strResult.substr(0, 2000);
    EXPECT_NE(std::string::npos, strResult.find("Ende"));
    size_t nFields = 0;
    for (size_t n = strResult.find("fldinst"); n != std::string::npos; n = strResult.find("fldinst", n + 1))
        ++nFields;
    EXPECT_LE(static_cast<size_t>(kMaxRtfTextHeldGroups) + 1, nFields);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    const std::string strSaved = ReadFileText(strPath);

    // The window session: the page says why it does not show the text, which stays as it is.
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        const HWND hEditor = ShowEditorPage(session);
        ASSERT_NE(nullptr, hEditor);
        const std::string strShown = WindowText(hEditor);
        EXPECT_NE(std::string::npos, strShown.find("mehr als 5000 Bilder, Objekte, Felder")) << strShown;
        EXPECT_NE(std::string::npos, strShown.find("Der Editor zeigt ihn nicht")) << strShown;
        EXPECT_FALSE(::IsWindowEnabled(hEditor));
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                            (std::string(module.pszName) + "-host-editor-text-not-shown.png").c_str()));
        ASSERT_TRUE(session.Close(TRUE));
    }
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hVexa = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
    const std::string strText = BinaryText(hVexa, "rtfData");
    NORVIK_CloseDoc(hDoc);
    EXPECT_NE(std::string::npos, strText.find(body.substr(0, 200)));
    EXPECT_NE(std::string::npos, strText.find("Ende"));
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}


// Ctrl+Z on the editor's page at once after opening, and an edit undone, as a user presses them
// through the host's loop: the editor undoes nothing of its reading of the text (its placeholders
// resolved: the right alignment of "$R$", the formula colour of "$FC2$"…"$FC0$", the diameter
// sign of "$SYMBOL_D$"), and the position keeps its text as it holds it, byte for byte.
TEST_P(CPlugInModuleTest, WithTheEditorCtrlZAtOnceAndAnEditUndoneLeaveTheSavedTextAsItWas)
{
    // Before, Ctrl+Z at once put the placeholders back one by one, and the position was saved
    // with them in the control's form: a "$FC0$" without its "$FC2$" stayed in the text for good,
    // its formula no longer in the formula colour, not calculated; an edit undone still saved
    // the control's form of the text.
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.WithTheEditorCtrlZAtOnce*"))
        return;
    const auto rtf = [](const char* pszBody) {
        return std::string("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                           "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\pard\\f0\\fs20 ") +
               pszBody + "}";
    };
    const struct
    {
        const char* pszWhy;
        const char* pszBody;
        const char* pszFormula;     // as shown: calculated as it stands
    } kTexts[] = {
        { "placeholders", "Summe$R$\\par $FC2$Q = 4*2 = 8$FC0$ kN\\par Pfahl $SYMBOL_D$ 90\\par", "Q = 4*2 = 8 kN" },
        { "a formula", "\\cf2 P = 2*3 = 6\\cf0\\par Ende\\par", "P = 2*3 = 6" },
    };
    const struct
    {
        const char* pszWhy;
        int nAtOnce;            // Ctrl+Z pressed before anything else
        const char* pszTyped;   // typed at the end, then
        int nAfter;             // Ctrl+Z pressed after it
        bool bEdited;           // the text saved holds what was typed
    } kKeys[] = {
        { "nothing pressed", 0, "", 0, false },
        { "Ctrl+Z at once", 1, "", 0, false },
        { "Ctrl+Z three times at once", 3, "", 0, false },
        { "a character typed, then undone", 0, "x", 1, false },
        { "a character typed, undone, and Ctrl+Z once more", 0, "x", 2, false },
        { "a character typed, not undone", 0, "x", 0, true },
    };
    for (const auto& text : kTexts) {
        SCOPED_TRACE(text.pszWhy);
        const std::string strText = rtf(text.pszBody);
        std::string strUnedited;
        for (const auto& keys : kKeys) {
            SCOPED_TRACE(keys.pszWhy);
            CScopedOption vexa("bVexa", 1);
            CMessageBoxRecorder boxes;
            CTestFolder folder;
            const CString strPath = CopySampleWithText(module, folder, strText, "Undo.kvx");
            {
                CHostSession session(g_ProgDB);
                ASSERT_TRUE(session.Open(strPath));
                const HWND hEditor = ShowEditorPage(session);
                ASSERT_NE(nullptr, hEditor);
                const std::string strShown = WindowText(hEditor);
                EXPECT_EQ(std::string::npos, strShown.find('$')) << strShown;
                EXPECT_NE(std::string::npos, strShown.find(text.pszFormula)) << strShown;
                EXPECT_EQ(0, ::SendMessageA(hEditor, EM_CANUNDO, 0, 0)) << "something to undo after opening";
                ::SetFocus(hEditor);
                for (int i = 0; i < keys.nAtOnce; ++i)
                    KeyThroughHost(session, hEditor, 'Z', true);
                EXPECT_EQ(strShown, WindowText(hEditor));
                if (keys.nAtOnce > 0 && std::string(text.pszWhy) == "placeholders")
                    EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                                        (std::string(module.pszName) + "-editor-undo-at-once.png").c_str()));
                if (*keys.pszTyped != '\0') {
                    ::SendMessageA(hEditor, EM_SETSEL, static_cast<WPARAM>(-1), -1);
                    CMessageDriver::TypeText(hEditor, keys.pszTyped);
                    session.PumpUntilIdle();
                    EXPECT_EQ(strShown + keys.pszTyped, WindowText(hEditor));
                }
                for (int i = 0; i < keys.nAfter; ++i)
                    KeyThroughHost(session, hEditor, 'Z', true);
                EXPECT_EQ(strShown + (keys.bEdited ? keys.pszTyped : ""), WindowText(hEditor));
                ASSERT_TRUE(session.Close(TRUE));
            }
            const int hDoc = NORVIK_OpenDoc(strPath);
            const std::string strSaved =
                BinaryText(NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Vexa"), "rtfData");
            NORVIK_CloseDoc(hDoc);
            if (strUnedited.empty()) {
                // Left as it was read: the position's bytes (the stored chunk ends in a zero).
                strUnedited = strSaved;
                EXPECT_EQ(strText, strSaved.substr(0, strSaved.find('\0'))) << strSaved;
            }
            if (keys.bEdited)
                EXPECT_NE(std::string::npos, strSaved.find(std::string(keys.pszTyped) + "\\par")) << strSaved;
            else
                EXPECT_EQ(strUnedited, strSaved);
            EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
        }
    }
}
