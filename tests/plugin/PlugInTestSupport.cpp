/*
 * Shared helpers for the plugin tests: they locate the installed program folder, run filtered
 * tests in a copy of the installation, find and click the host's child windows and tabs, record
 * translation lookups, and write input elements into position documents. The environment variable
 * set around a run in the copy is what switches InstalledProgDir from the build layout
 * (build\tests\install\prog) to the program's own folder. SetUpTestSuite sets the program-folder
 * override before it builds the global settings and program database. TearDownTestSuite destroys
 * them in reverse order and only then clears the override.
 */
#include "PlugInTestSupport.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include <norvik.h>
#include <tervan.h>

#include "CFileSystem.h"
#include "CHostSession.h"
#include "CMessageDriver.h"
#include "CPilePreview.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "CTestFolder.h"
#include "CVarDef.h"
#include "CommonControlTexts.h"
#include "HostRun.h"
#include "LimitedRun.h"
#include "SystemFolders.h"

namespace
{
// Only its presence counts, with any non-empty value. It is set only while a test program runs
// inside a copy of the installation.
const char* const kInCopyVariable = "TRX_PLUGIN_TESTS_IN_COPY";

CString ExecutablePath()
{
    char szPath[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    return szPath;
}
}

bool InInstallationCopy()
{
    // A null buffer of size zero asks only for the length needed, terminator included, so any
    // defined variable gives more than zero.
    return GetEnvironmentVariableA(kInCopyVariable, NULL, 0) > 0;
}

CString InstalledProgDir()
{
    CString strDir = ExecutablePath();
    // Cuts at the last backslash: build\tests\Tests.exe becomes build\tests.
    strDir = strDir.Left(strDir.ReverseFind('\\'));
    if (InInstallationCopy())
        return strDir;
    // build\tests -> build\tests\install\prog
    return strDir + "\\install\\prog";
}

const std::vector<ImportedTextCase>& ImportedTextCases()
{
    // The flag is true only for the two plain integers, one of them padded with spaces. A text
    // with a decimal comma carries a suffix showing the same number with a decimal point, and
    // "1.200,5" drops the thousands point to give "1200.5".
    static const std::vector<ImportedTextCase> s_cases = {
        { "12", true, "" },
        { " 12 ", true, "" },
        { "12,5", false, " (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"12.5\")" },
        { "1.200,5", false, " (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"1200.5\")" },
        { "12abc", false, "" },
        { "", false, "" },
        { "nan", false, "" },
        { "1e400", false, "" },
    };
    return s_cases;
}

CString ShippedProgDir()
{
    const CString strDir = ExecutablePath();
    // Goes two levels up from the executable, then into install\prog, whether or not this is a run
    // inside a copy.
    const CString strTests = strDir.Left(strDir.ReverseFind('\\'));
    // build\tests -> build\install\prog
    return strTests.Left(strTests.ReverseFind('\\')) + "\\install\\prog";
}

void CPlugInTest::SetUpTestSuite()
{
    // The override must come first so that the settings and program database are built against the
    // installed folder.
    SetProgDirOverride(InstalledProgDir());
    CRegSettings::BuildGlobal();
    CProgDB::BuildGlobal();
}

void CPlugInTest::TearDownTestSuite()
{
    // Reverse order of SetUpTestSuite; the override is cleared last.
    CProgDB::DestroyGlobal();
    CRegSettings::DestroyGlobal();
    SetProgDirOverride(NULL);
}

std::string ReadFileText(const CString& strPath)
{
    std::string text;
    FILE* pFile = fopen(strPath, "rb");
    // A missing or unreadable file gives empty text, the same as an empty file.
    if (pFile == NULL)
        return text;
    char buf[4096];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pFile)) > 0)
        text.append(buf, n);
    fclose(pFile);
    return text;
}

std::string InRtf(const std::string& strText)
{
    std::string strRtf;
    for (const char c : strText) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Backslash and braces are escaped with a backslash. Bytes of 0x80 and above become \'hh
        // in lower-case hex, so 0xE4 gives \'e4; the unsigned copy keeps %02x from seeing a
        // negative char.
        if (c == '\\' || c == '{' || c == '}') {
            strRtf += std::string("\\") + c;
        } else if (u >= 0x80) {
            char szHex[8];
            snprintf(szHex, sizeof szHex, "\\'%02x", u);
            strRtf += szHex;
        } else {
            strRtf += c;
        }
    }
    return strRtf;
}

namespace
{
// Runs this program in a copy of the installation (see RunInInstallationCopy): run(program) runs
// it there; false when the copy could not be made.
bool InCopyOfInstallation(const std::function<void(const CString&)>& run)
{
    CTestFolder folder;
    CFileSystem fs;
    const CString strCopy = folder.Path("install").c_str();
    const CString strSelf = ExecutablePath();
    // The program's place in the copy is install\prog plus its own file name; Mid keeps the
    // leading backslash.
    const CString strProgram = strCopy + "\\prog" + strSelf.Mid(strSelf.ReverseFind('\\'));
    // The whole tree above the prog folder is copied, so sibling folders come along. The first
    // step that fails ends it with false, before anything runs.
    if (!fs.CreateFolder(strCopy) || !fs.CopyFolderTree(strCopy, InstalledProgDir() + "\\..") ||
        !CopyFileA(ExecutablePath(), strProgram, FALSE))
        return false;
    // The variable is set in this process's environment only for the duration of run, so
    // InInstallationCopy is also true here while the copy runs.
    SetEnvironmentVariableA(kInCopyVariable, "1");
    run(strProgram);
    SetEnvironmentVariableA(kInCopyVariable, NULL);
    // Pictures it saved go beside this program, as its own do.
    const CString strOwnDir = ExecutablePath().Left(ExecutablePath().ReverseFind('\\'));
    // Only after the run, so that PNG files the copy wrote into its prog folder land beside this
    // program.
    fs.CopyFiles(strCopy + "\\prog\\*.png", strOwnDir, TRUE, CFileSystem::kAllFiles);
    return true;
}
}

DWORD RunInInstallationCopy(const char* pszFilter, std::string& strOutput)
{
    // Stays 0xFFFF when the copy could not be made, because run is then never called.
    DWORD dwExit = 0xFFFF;
    InCopyOfInstallation([&](const CString& strProgram) {
        const std::string strCmd = std::string("\"") + (LPCSTR)strProgram + "\" --gtest_filter=" + pszFilter;
        dwExit = RunCapturingOutput(strCmd, 120000, &strOutput);
    });
    return dwExit;
}

SLimitedRun RunTestInInstallationCopyLimited(const char* pszTest, long nMegabytes, int nSeconds)
{
    // This default, with its message, is what the caller gets when the copy fails.
    SLimitedRun run = { false, -1, 0.0, 0, "(no copy of the installation)" };
    InCopyOfInstallation([&](const CString& strProgram) {
        run = RunLimited(static_cast<LPCSTR>(strProgram), { std::string("--gtest_filter=") + pszTest, "--gtest_also_run_disabled_tests" },
                         nMegabytes, nSeconds);
    });
    return run;
}

HWND FindChildWhere(HWND hParent, const std::function<bool(HWND)>& match)
{
    struct Search
    {
        const std::function<bool(HWND)>* pMatch;
        HWND hFound;
    } search = { &match, NULL };
    ::EnumChildWindows(
        hParent,
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            // EnumChildWindows also visits descendants, not only direct children. Returning FALSE
            // on the first match stops the walk, so the first match in enumeration order wins.
            Search* pSearch = reinterpret_cast<Search*>(lParam);
            if (!(*pSearch->pMatch)(hWnd))
                return TRUE;
            pSearch->hFound = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    // NULL when no window matched.
    return search.hFound;
}

HWND FindChildOfClass(HWND hParent, const char* pszClassStart, bool bVisible)
{
    return FindChildWhere(hParent, [pszClassStart, bVisible](HWND hWnd) {
        char szClass[64] = "";
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        // A case-insensitive prefix match, so "RICHEDIT" also finds longer class names that start
        // with it. With bVisible set, hidden windows are skipped.
        return _strnicmp(szClass, pszClassStart, strlen(pszClassStart)) == 0 && (!bVisible || ::IsWindowVisible(hWnd));
    });
}

void ClickTab(HWND hTabs, int nTab)
{
    RECT rect = {};
    ::SendMessageA(hTabs, TCM_GETITEMRECT, nTab, reinterpret_cast<LPARAM>(&rect));
    // Clicks the centre of the tab's rectangle. If the rectangle query fails, the rectangle stays
    // zero and the click lands at 0,0.
    CMessageDriver::Click(hTabs, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    CMessageDriver::PumpUntilIdle();
}

std::string WindowText(HWND hWnd)
{
    // One extra char for the terminator. The resize to the count actually copied drops it again.
    std::string text(static_cast<size_t>(::GetWindowTextLengthA(hWnd)) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowTextA(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::vector<std::string> TranslationKeysOf(const char* pszSection, const std::function<void()>& action)
{
    struct Recording
    {
        std::string strSection;
        std::vector<std::string> keys;
    } recording{ pszSection, {} };
    TERVAN_SetTestHook(
        [](const char*, const char* pszIn, const char* pszText, void* pContext) {
            Recording& r = *static_cast<Recording*>(pContext);
            // Records only lookups in the given section, in call order and duplicates included.
            // The hook is removed once action returns.
            if (pszIn != NULL && pszText != NULL && r.strSection == pszIn)
                r.keys.push_back(pszText);
        },
        &recording);
    action();
    TERVAN_SetTestHook(NULL, NULL);
    return recording.keys;
}

void AddTransferFromStuetze(int hDoc)
{
    // The input must already hold lastUeberlagerung with an einwirkungen child. The transfer's
    // load in load case 3 is matched by action 3 added there.
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    const int hLu = NORVIK_AddChildElement(NORVIK_AddChildElement(hInput, "lastUebernahme"), "lu");
    NORVIK_SetInt(hLu, "version", 1);
    NORVIK_SetString(hLu, "position", "Stuetze");
    NORVIK_SetString(hLu, "auflager", "Auflager A");
    NORVIK_SetInt(hLu, "einwModus", 1);
    NORVIK_SetDouble(hLu, "Faktor", 1.0);
    NORVIK_SetInt(hLu, "aktiv", 1);
    const int hLoad = NORVIK_AddChildElement(hLu, "load");
    NORVIK_SetInt(hLoad, "lc", 3);
    NORVIK_SetInt(hLoad, "ltype", 10);
    NORVIK_SetInt(hLoad, "direction", 2);
    NORVIK_SetDouble(hLoad, "val2", 7.5);
    const int hAction = NORVIK_AddChildElement(
        NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "einwirkungen"), "einwirkung");
    NORVIK_SetInt(hAction, "einw", 3);
    NORVIK_SetInt(hAction, "indexGruppe", 1);
    NORVIK_SetInt(hAction, "indexGruppeHHHH", 1);
    NORVIK_SetInt(hAction, "indexKategorie", 1);
    NORVIK_SetInt(hAction, "indexLuda", 1);
    NORVIK_SetString(hAction, "desc", "3: Nutzlast");
}

std::string StuetzeWithReaction(const char* pszValue)
{
    // pszValue is spliced into the attribute unescaped, so callers must pass text that is valid
    // inside it.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<root progname=\"MUFY\" modulename=\"H1\"><input><lastUeberlagerung version=\"2\">"
                       "<einwirkungen><einwirkung einw=\"1\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" "
                       "indexKategorie=\"1\" alternativgruppe=\"0\" desc=\"Nutzlast\"/></einwirkungen>"
                       "</lastUeberlagerung></input><exports><folder desc=\"Auflager A\">"
                       "<folder desc=\"z-z\"><folder desc=\"1: Nutzlast\">"
                       "<value desc=\"max Az\" unit=\"kN\" val=\"") +
           pszValue + "\"/></folder></folder></folder></exports></root>\n";
}

void SetOwnRules(int hInput, const std::vector<std::pair<const char*, const char*>>& rules)
{
    // lkmanuell 1 goes with the own rules. Each call adds another results element rather than
    // replacing one, and regel and regelUser get the same text.
    NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "steu"), "lkmanuell", 1);
    const int hResults = NORVIK_AddChildElement(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "results");
    for (const auto& r : rules) {
        const int h = NORVIK_AddChildElement(hResults, "result");
        NORVIK_SetString(h, "art", r.first);
        NORVIK_SetString(h, "regel", r.second);
        NORVIK_SetString(h, "regelUser", r.second);
    }
}

void WriteImportedValueSheet(int hInput, const char* pszVarPath, const char* pszVarName, double dValue,
                             const char* pszUnit, const char* pszDesc)
{
    // Existing Vexa elements are removed first so the file keeps no earlier value sheet beside
    // this one.
    NORVIK_DeleteAllElements(hInput, "Vexa");
    CVarDef sheet;
    CVarDef::CVarDefImpVal* pValue = static_cast<CVarDef::CVarDefImpVal*>(CVarDef::CreateEntry(CVarDef::TYPE_IMPVAL));
    pValue->impVal.varPath = pszVarPath;
    pValue->impVal.desc = pszDesc;
    pValue->impVal.varName = pszVarName;
    pValue->impVal.value = dValue;
    pValue->impVal.unit = pszUnit;
    sheet.m_entries.Add(pValue);
    sheet.WriteXml(hInput);
}

std::string TreeItemTexts(HWND hTree)
{
    std::string texts;
    // Only visible items are listed, one per line, so children of collapsed items are left out.
    for (HTREEITEM hItem = TreeView_GetRoot(hTree); hItem != NULL; hItem = TreeView_GetNextVisible(hTree, hItem))
        texts += TreeViewItemText(hTree, hItem) + "\n";
    return texts;
}

HWND ShowEditorPage(CHostSession& session)
{
    // The frame is brought forward and messages pumped before the input dialog's tab control is
    // looked up.
    session.GetFrame().SetForegroundWindow();
    session.PumpUntilIdle();
    const HWND hInput = session.GetInputDlg()->m_hWnd;
    const HWND hTabs = FindChildOfClass(hInput, "SysTabControl32");
    EXPECT_NE(nullptr, hTabs);
    // A missing tab control is recorded as a test failure and yields null instead of a click.
    if (hTabs == nullptr)
        return nullptr;
    ClickTab(hTabs, 0);
    return FindChildOfClass(hInput, "RICHEDIT", true);
}

HWND ShowPreviewDocument(CHostSession& session)
{
    const HWND hPreview = session.GetPreviewDlg()->m_hWnd;
    const HWND hTabs = FindChildOfClass(hPreview, "SysTabControl32");
    EXPECT_NE(nullptr, hTabs);
    if (hTabs == nullptr)
        return nullptr;
    // Selects the output page by its constant and pumps, so the rich edit control is shown before
    // the search, which matches visible windows only.
    ClickTab(hTabs, CPilePreview::PAGE_OUTPUT);
    session.PumpUntilIdle();
    return FindChildOfClass(hPreview, "RICHEDIT", true);
}
