/*
 * Shared support for the import tests: a global test environment sets the program directory
 * override, builds the settings and starts OLE and RichEdit once for the whole run. Tree helpers
 * find items by path and click them as a user would. RunInSystemLoop arms a thread timer and
 * returns at once, so its script runs inside whatever modal loop the caller enters next. After the
 * script has run, every visible dialog left on the thread gets a cancel, so the caller's modal
 * call can return.
 */
#include "ImportTestSupport.h"

#include <ole2.h>

#include "CMessageDriver.h"
#include "CRegSettings.h"
#include "SystemFolders.h"
#include "TreeItemPaths.h"

namespace
{
// Registered during static initialisation; Google Test takes ownership of the environment.
testing::Environment* const s_environment = testing::AddGlobalTestEnvironment(new CImportTestEnvironment);

// Folder of the running test program, without the trailing backslash.
std::string TestProgramDir()
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    const std::string strPath(szPath);
    return strPath.substr(0, strPath.find_last_of('\\'));
}

// Set by RunInSystemLoop and cleared by RunScript before the script runs, so each armed script
// runs once.
std::function<void()>* s_pScript = nullptr;

BOOL CALLBACK CancelDialog(HWND hWnd, LPARAM)
{
    char szClass[16] = "";
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    if (::IsWindowVisible(hWnd) && lstrcmpA(szClass, "#32770") == 0)
        ::PostMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

// The timer is killed first so it fires only once; the closing enumeration cancels any dialog the
// script left open, such as one that refused a file.
void CALLBACK RunScript(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    ::KillTimer(nullptr, nTimer);
    std::function<void()>* pScript = s_pScript;
    s_pScript = nullptr;
    if (pScript != nullptr)
        (*pScript)();
    ::EnumThreadWindows(::GetCurrentThreadId(), &CancelDialog, 0);
}
}

void CImportTestEnvironment::SetUp()
{
    SetProgDirOverride(InstallProgDir().c_str());
    // As the module's start-up: documents read their macro files' names from the settings.
    CRegSettings::BuildGlobal();
    ::OleInitialize(nullptr);
    AfxInitRichEdit2();
}

void CImportTestEnvironment::TearDown()
{
    SetProgDirOverride(NULL);
    CRegSettings::DestroyGlobal();
    ::OleUninitialize();
}

// Worked example: a test program in C:\b\tests\t.exe gives C:\b\install\prog, the install folder
// next to the tests folder.
std::string InstallProgDir()
{
    const std::string strTests = TestProgramDir();
    return strTests.substr(0, strTests.find_last_of('\\')) + "\\install\\prog";
}

std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

std::vector<std::string> TreePaths(CTreeCtrl& tree)
{
    CArray<HTREEITEM, HTREEITEM> items;
    CollectTreeItems(tree.GetRootItem(), &tree, items, TRUE);
    // The top level's later items with their subtrees.
    for (HTREEITEM h = tree.GetNextSiblingItem(tree.GetRootItem()); h != NULL; h = tree.GetNextSiblingItem(h))
        CollectTreeItems(h, &tree, items, TRUE);
    std::vector<std::string> paths;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CString strPath;
        HTREEITEM hItem = items[i];
        GetTreeItemPath(&strPath, &hItem, &tree);
        // Items whose item data is non-zero get " *" after their path.
        paths.push_back(Str(strPath) + (tree.GetItemData(hItem) != 0 ? " *" : ""));
    }
    return paths;
}

bool ClickTreeItem(CTreeCtrl& tree, const char* pszPath)
{
    HTREEITEM hItem = NULL;
    if (!FindTreeItemByPath(&hItem, NULL, pszPath, &tree, TRUE) || hItem == NULL)
        return false;
    if (!CMessageDriver::ClickTreeItem(tree.m_hWnd, hItem))
        return false;
    // True only when the click actually selected the item.
    return tree.GetSelectedItem() == hItem;
}

void ClickWindow(HWND hWnd)
{
    RECT rect = {};
    ::GetClientRect(hWnd, &rect);
    ClickAt(hWnd, rect);
}

void ClickAt(HWND hWnd, const RECT& rect)
{
    CMessageDriver::Click(hWnd, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void RunInSystemLoop(const std::function<void()>& script)
{
    // The static copy keeps the script alive until the timer fires; a second call before then
    // replaces it. A thread timer with no window fires in any message loop of this thread after
    // 300 ms.
    static std::function<void()> s_script;
    s_script = script;
    s_pScript = &s_script;
    ::SetTimer(nullptr, 0, 300, &RunScript);
}
