#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The import dialogs run against the build's installation (its free text template), with OLE
// set up for the rich-edit control's clipboard.
class CImportTestEnvironment : public testing::Environment
{
public:
    void SetUp() override;
    void TearDown() override;
};

// Program folder of the build's installation ("...\install\prog").
std::string InstallProgDir();

std::string Str(const CString& s);

// The paths of every item of the tree, depth first, with " *" behind items that carry data.
std::vector<std::string> TreePaths(CTreeCtrl& tree);
// Clicks the item of the path (made visible first) as the user does; FALSE when not found.
bool ClickTreeItem(CTreeCtrl& tree, const char* pszPath);
// Clicks the centre of a child window or of the rectangle in it.
void ClickWindow(HWND hWnd);
void ClickAt(HWND hWnd, const RECT& rect);

// Runs the script once inside the next modal loop the system runs (a file dialog), from a
// timer; whatever dialog is still open after the script is cancelled so the test cannot hang.
void RunInSystemLoop(const std::function<void()>& script);
