#pragma once

#include <gtest/gtest.h>

#include <afx.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LimitedRun.h"

class CHostSession;

// Tests of a plug-in that need the globals of the tests' installation (settings, program
// database of build/tests/install).
class CPlugInTest : public testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// The program folder of the tests' installation (or of the copy this program runs in): the
// installation the build wrote, whose program database names the tests' build of the calculation
// libraries, which obeys the switches the tests write into a position.
CString InstalledProgDir();
// A text of a source's value that an imported value meets: whether it is a number, and what
// the message on it adds where it is a number written with a decimal comma.
struct ImportedTextCase
{
    const char* pszText;
    bool bNumber;
    const char* pszNote;
};
// The texts both routes of an imported value are tried with.
const std::vector<ImportedTextCase>& ImportedTextCases();
// The program folder of the installation as shipped, whose libraries read no switch of the tests
// (not in a copy of the installation).
CString ShippedProgDir();
// Whether this program runs inside a copy of the installation (RunInInstallationCopy).
bool InInstallationCopy();
// A plug-in reads the program database of the installation its host program runs from: runs
// the tests of the filter in a copy of this program placed in a private copy of the
// installation; the pictures they save come back beside this program. Its exit code (0xFFFF
// when it did not start or end); its output in strOutput.
DWORD RunInInstallationCopy(const char* pszFilter, std::string& strOutput);
// The one test named (a test not run by itself, "DISABLED_" before its name) in such a copy, in
// a process of its own under a limit of memory (RunLimited).
SLimitedRun RunTestInInstallationCopyLimited(const char* pszTest, long nMegabytes, int nSeconds);
// The first window below the parent (at any depth) that matches.
HWND FindChildWhere(HWND hParent, const std::function<bool(HWND)>& match);
// The first window below the parent whose class begins so, with bVisible one that is seen.
HWND FindChildOfClass(HWND hParent, const char* pszClassStart, bool bVisible = false);
// A position file's text, for tests that look at what was saved.
std::string ReadFileText(const CString& strPath);
// A text as the result document writes it: its characters beyond ASCII and its braces and
// backslashes escaped.
std::string InRtf(const std::string& strText);
// Clicks the tab of the tab control as a user does, then lets the messages run.
void ClickTab(HWND hTabs, int nTab);
std::string WindowText(HWND hWnd);
// The texts the action looks up for translation in the section, in order.
std::vector<std::string> TranslationKeysOf(const char* pszSection, const std::function<void()>& action);
// A load transfer of the reaction of "Auflager A" of the position "Stuetze", as calculated before:
// its load 7.5 in load case 3, and the action it made.
void AddTransferFromStuetze(int hDoc);
// The text of a position "Stuetze" whose "Auflager A" offers the reaction "max Az" with the text
// given as its value.
std::string StuetzeWithReaction(const char* pszValue);
// Sets the position's own load combinations below its "input" element, each (proof, rule), as the
// user writes them.
void SetOwnRules(int hInput, const std::vector<std::pair<const char*, const char*>>& rules);
// Replaces the variable sheet below the position's "input" element by one imported value.
void WriteImportedValueSheet(int hInput, const char* pszVarPath, const char* pszVarName, double dValue,
                             const char* pszUnit, const char* pszDesc = "");
// The editor's page of the session's input dialog shown; its control, null when there is none.
HWND ShowEditorPage(CHostSession& session);
// The preview's page of the result document shown; its control, null when there is none.
HWND ShowPreviewDocument(CHostSession& session);
// The texts of the tree items that can be seen, one a line.
std::string TreeItemTexts(HWND hTree);
