// The document editor of the variable sheet page in the host's window: a window session of the
// host stand-in with the module's plug-in and the setting "bVexa" on. Every module's test
// program runs it with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <string>

#include <norvik.h>

#include "CHostSession.h"
#include "CInputDlgFixture.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "PlugInModuleCase.h"
#include "SheetElement.h"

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

// The first window below the parent of the class (its start), with bVisible one that is seen.
HWND FindChildOfClass(HWND hParent, const char* pszClassStart, bool bVisible = false)
{
    struct Search
    {
        const char* pszClass;
        bool bVisible;
        HWND hFound;
    } search = { pszClassStart, bVisible, NULL };
    ::EnumChildWindows(
        hParent,
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            Search* pSearch = reinterpret_cast<Search*>(lParam);
            char szClass[64] = "";
            ::GetClassNameA(hWnd, szClass, sizeof szClass);
            if (_strnicmp(szClass, pSearch->pszClass, strlen(pSearch->pszClass)) != 0 ||
                (pSearch->bVisible && !::IsWindowVisible(hWnd)))
                return TRUE;
            pSearch->hFound = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.hFound;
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

void ClickTab(HWND hTabs, int nTab)
{
    RECT rect = {};
    ::SendMessageA(hTabs, TCM_GETITEMRECT, nTab, reinterpret_cast<LPARAM>(&rect));
    CMessageDriver::Click(hTabs, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    CMessageDriver::PumpUntilIdle();
}

std::string WindowText(HWND hWnd)
{
    std::string text(static_cast<size_t>(::GetWindowTextLengthA(hWnd)) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowTextA(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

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
    if (!module.bHasInputDlg)
        return;
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("*CPlugInModuleTest.WithTheEditorOn*", output)) << output;
        return;
    }
    CScopedOption vexa("bVexa", 1);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = CopySampleWithSheet(module, folder);
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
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
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    const int hVexa = NORVIK_FindFirstChild(hInput, "Vexa");
    ASSERT_NE(0, hVexa);
    EXPECT_NE(std::string::npos, BinaryText(hVexa, "rtfData").find("Nachweis P1"));
    const int hSheet = NORVIK_FindFirstChild(hInput, "vardef");
    EXPECT_EQ(1, NORVIK_GetInt(hSheet, "numOfEntries"));
    EXPECT_STREQ("L", NORVIK_GetString(NORVIK_FindFirstChild(hSheet, "entry"), "varName"));
    NORVIK_CloseDoc(hDoc);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}
