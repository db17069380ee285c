/*
 * Drives each call stub of CProgDB::CProgEntry against a test plug-in in record-only mode, and
 * against routines the test program registers as host routines. RecordingPlugIn owns the plug-in
 * for one test. It turns recording on when built, hands out and clears the command log through
 * TakeLog, and turns recording off before freeing the library. PlugInEntry builds the entry each
 * test calls, and Dec renders pointers the way the expected log lines print them.
 * CMessageBoxRecorder collects the message boxes a failed lookup shows. Each call is checked for
 * its result, its logged command line, the count of open documents and the boxes shown.
 */
#include <gtest/gtest.h>

#include <afxwin.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <norvik.h>
#include <tervan.h>

#include "CMessageBoxRecorder.h"
#include "CProgDB.h"
#include "CommandDoc.h"
#include "SystemFolders.h"

namespace
{
// Bare file name of the test plug-in; RecordingPlugIn joins it to GetProgDir, and the entry tests
// pass it as an entry's library name.
const char* const kPlugIn = "hosttestplugin.dll";

// The test plug-in beside the test program, in record-only mode: it logs every command.
class RecordingPlugIn
{
public:
    RecordingPlugIn()
    {
        // Clears any override first, so GetProgDir is not redirected by a setting left behind by
        // another test.
        SetProgDirOverride(NULL);
        m_hModule = LoadLibraryA(GetProgDir() + "\\" + kPlugIn);
        // Both exports are looked up by name; if either is missing its pointer stays null and
        // IsLoaded gives false, which every test asserts before it reads the log.
        m_pfnGetLog = reinterpret_cast<const char* (*)()>(
            reinterpret_cast<void*>(GetProcAddress(m_hModule, "TestPlugIn_GetLog")));
        m_pfnReset = reinterpret_cast<void (*)(int)>(
            reinterpret_cast<void*>(GetProcAddress(m_hModule, "TestPlugIn_Reset")));
        // Argument 1 puts the plug-in into record-only mode with an empty log; the destructor
        // passes 0 to end it.
        if (m_pfnReset != nullptr)
            m_pfnReset(1);
    }
    // Leaves record-only mode before the library is released, so the plug-in does not go on
    // recording for the next test that loads it.
    ~RecordingPlugIn()
    {
        if (m_pfnReset != nullptr)
            m_pfnReset(0);
        FreeLibrary(m_hModule);
    }
    bool IsLoaded() const { return m_pfnGetLog != nullptr && m_pfnReset != nullptr; }
    // Returns every line logged since the last reset, each ending in a newline; the text is copied
    // into the string before Reset(1) clears the log and recording goes on.
    std::string TakeLog()
    {
        const std::string log = m_pfnGetLog();
        m_pfnReset(1);
        return log;
    }

private:
    HMODULE m_hModule;
    const char* (*m_pfnGetLog)();
    void (*m_pfnReset)(int);
};

// Gives every entry the same short program and module names, so only the library and the routine
// vary between tests; CString arguments convert through their LPCSTR operator.
CProgDB::CProgEntry PlugInEntry(const char* pszLibrary = kPlugIn, const char* pszRoutine = "interfaceFunc")
{
    CProgDB::CProgEntry entry;
    entry.m_strShortProgName = "TESTP";
    entry.m_strShortModuleName = "T1";
    entry.m_strDLLName = pszLibrary;
    entry.m_strProcName = pszRoutine;
    return entry;
}

// Signed decimal text of a pointer, the form the plug-in log uses: 0x1000 gives "4096" and a null
// pointer gives "0".
std::string Dec(const void* p)
{
    return std::to_string(reinterpret_cast<long long>(p));
}

// Routines the host registers for itself.
std::string g_strHostAction;
// Registered by HostRoutinesOnlyWhenRegistered; it stores the action of the command document it is
// handed and returns 77, so a test sees both that it ran and for which stub.
INT_PTR HostRoutine(int hDoc)
{
    g_strHostAction = std::string(GetCommandAction(hDoc));
    return 77;
}
// Never registered; only its address is used, to show that the address of an unregistered routine
// is refused, and 78 or "unregistered" would show if it ran anyway.
INT_PTR UnregisteredRoutine(int)
{
    g_strHostAction = "unregistered";
    return 78;
}
}

// An export of the test program, which is the host here; no program entry may reach it.
extern "C" __declspec(dllexport) INT_PTR ProgEntryTestExport(int)
{
    // Exported from the test program, so a lookup by name in the host module would find it; 79 or
    // "export" would show if an entry reached it.
    g_strHostAction = "export";
    return 79;
}

TEST(CProgEntryTest, EachStubSendsItsCommand)
{
    RecordingPlugIn plugIn;
    ASSERT_TRUE(plugIn.IsLoaded());
    CMessageBoxRecorder boxes;
    CProgDB::CProgEntry entry = PlugInEntry();

    // Values are only carried, never used in record-only mode; some lie above 4 GB.
    CWnd* pParent = reinterpret_cast<CWnd*>(static_cast<INT_PTR>(0x7FF012345678LL));
    // Like pParent, these pointers are never dereferenced; they only have to arrive unchanged in
    // the log.
    CWnd* pDlg = reinterpret_cast<CWnd*>(static_cast<INT_PTR>(0x1000));
    MSG msg = {};
    CString strA, strB, strC;
    vecExportToStruct targets;
    BOOL bFlag = TRUE;
    // 0x2000 is logged as TYPE_SHOWRTFTIP=8192, its decimal value.
    TYPE_SHOWRTFTIP pfnTip = reinterpret_cast<TYPE_SHOWRTFTIP>(static_cast<INT_PTR>(0x2000));
    // The decimal forms of the two window pointers, reused by the expected lines below.
    const std::string p = Dec(pParent), d = Dec(pDlg);

    // Each case pairs a stub call with the exact line it should log: the command name, the warn
    // flag (0 only for CreatePreviewDlg and SilentCalc here), the parameter count n, then
    // type=value for each argument in call order.
    struct Case { const char* pszName; std::function<INT_PTR()> call; std::string strLine; };
    const Case kCases[] = {
        { "PreTranslateMessage", [&] { return entry.CallPreTranslateMessage(&msg); },
          "PreTranslateMessage warn=1 n=1 MSG*=" + Dec(&msg) },
        { "CreateInputDlg", [&] { return entry.CallCreateInputDlg(pParent); },
          "CreateInputDlg warn=1 n=1 CWnd*=" + p },
        { "CreatePreviewDlg", [&] { return entry.CallCreatePreviewDlg(pParent, pDlg, bFlag); },
          "CreatePreviewDlg warn=0 n=3 CWnd*=" + p + " CWnd*=" + d + " BOOL=1" },
        { "SetData", [&] { return entry.CallSetData(pDlg, 7); },
          "SetData warn=1 n=2 CWnd*=" + d + " int=7" },
        { "GetData", [&] { return entry.CallGetData(pDlg, 8); },
          "GetData warn=1 n=2 CWnd*=" + d + " int=8" },
        { "CreateEmptyDoc", [&] { return entry.CallCreateEmptyDoc(pDlg); },
          "CreateEmptyDoc warn=1 n=1 CWnd*=" + d },
        { "SilentCalc", [&] { return entry.CallSilentCalc(9); },
          "SilentCalc warn=0 n=1 int=9" },
        { "Annotation", [&] { return entry.CallAnnotation(pDlg, &strA, TRUE); },
          "Annotation warn=1 n=3 CWnd*=" + d + " CString*=" + Dec(&strA) + " BOOL=1" },
        { "PosAnnotation", [&] { return entry.CallPosAnnotation(pDlg, &strB, FALSE); },
          "PosAnnotation warn=1 n=3 CWnd*=" + d + " CString*=" + Dec(&strB) + " BOOL=0" },
        { "RegisterShowRtfTip", [&] { return entry.CallRegisterShowRtfTip(pfnTip); },
          "RegisterShowRtfTip warn=1 n=1 TYPE_SHOWRTFTIP=8192" },
        { "CanExportTo", [&] { return entry.CallCanExportTo(&targets, &strC); },
          "CanExportTo warn=1 n=2 vecExportToStruct*=" + Dec(&targets) + " CString*=" + Dec(&strC) },
        { "Export", [&] { return entry.CallExport(10, &strA, &strB, &strC); },
          "Export warn=1 n=4 int=10 CString*=" + Dec(&strA) + " CString*=" + Dec(&strB) +
              " CString*=" + Dec(&strC) },
    };
    // For each stub the call must return 4242, must log exactly its line plus a newline, and must
    // leave the number of open documents as it was.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const int nOpen = NORVIK_GetOpenDocCount();
        EXPECT_EQ(4242, c.call());
        EXPECT_EQ(c.strLine + "\n", plugIn.TakeLog());
        // The parameter document is closed after every call.
        EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount());
    }
    // No stub that reaches the plug-in shows a message box.
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST(CProgEntryTest, PreviewFlagIsSentAsItStands)
{
    RecordingPlugIn plugIn;
    ASSERT_TRUE(plugIn.IsLoaded());
    CProgDB::CProgEntry entry = PlugInEntry();
    BOOL bFlag = FALSE;
    // Null windows are logged as 0, and FALSE arrives as 0 without being changed to another truth
    // value.
    entry.CallCreatePreviewDlg(NULL, NULL, bFlag);
    EXPECT_EQ("CreatePreviewDlg warn=0 n=3 CWnd*=0 CWnd*=0 BOOL=0\n", plugIn.TakeLog());
}

TEST(CProgEntryTest, LibraryLoadedOnceAndKept)
{
    RecordingPlugIn plugIn;
    ASSERT_TRUE(plugIn.IsLoaded());
    CProgDB::CProgEntry entry = PlugInEntry();
    // The library is loaded lazily, so there is no handle before the first call.
    EXPECT_EQ(nullptr, entry.m_hInterfaceDLL);
    entry.CallSilentCalc(1);
    const HMODULE hFirst = entry.m_hInterfaceDLL;
    // RecordingPlugIn has already loaded the plug-in, so the entry's handle is that same module.
    EXPECT_EQ(GetModuleHandleA(kPlugIn), hFirst);
    entry.CallSilentCalc(2);
    // A second call reuses the stored handle instead of loading again.
    EXPECT_EQ(hFirst, entry.m_hInterfaceDLL);
    EXPECT_NE(nullptr, entry.m_pfnInterface);
}

TEST(CProgEntryTest, MissingLibraryOrRoutineIsReported)
{
    RecordingPlugIn plugIn;
    ASSERT_TRUE(plugIn.IsLoaded());
    struct Case { const char* pszLibrary; const char* pszRoutine; const char* pszBox; const char* why; };
    // Only a bare file name is accepted: a folder part or a full path fails like a missing
    // library. The text repeats the name as given, so an empty name leaves two blanks.
    const Case kCases[] = {
        { "fehlt.dll", "interfaceFunc", "Modul fehlt.dll nicht gefunden", "no such library" },
        { kPlugIn, "gibtEsNicht", "Interface im Modul hosttestplugin.dll nicht gefunden", "no such routine" },
        { "..\\tests\\hosttestplugin.dll", "interfaceFunc",
          "Modul ..\\tests\\hosttestplugin.dll nicht gefunden", "a folder part is never followed" },
        { "C:\\windows\\system32\\kernel32.dll", "interfaceFunc",
          "Modul C:\\windows\\system32\\kernel32.dll nicht gefunden", "nor a full path" },
        { "", "interfaceFunc", "Modul  nicht gefunden", "no library named" },
    };
    // Each failure returns 0, opens no document, shows exactly one box and sends nothing to the
    // plug-in, so its log stays empty.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Built inside the loop so that the one box counted is this case's own.
        CMessageBoxRecorder boxes;
        CProgDB::CProgEntry entry = PlugInEntry(c.pszLibrary, c.pszRoutine);
        const int nOpen = NORVIK_GetOpenDocCount();
        EXPECT_EQ(0, entry.CallSetData(NULL, 0));
        EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount());
        ASSERT_EQ(1u, CMessageBoxRecorder::Texts().size());
        EXPECT_EQ(std::string(c.pszBox), CMessageBoxRecorder::Texts()[0]);
        EXPECT_EQ("", plugIn.TakeLog());
    }
}

TEST(CProgEntryTest, LibraryIsNotTakenFromCurrentFolder)
{
    // A copy of the plug-in in the current (project) folder must not be loaded.
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    CString strFolder;
    // The process id in the folder name keeps runs of different processes apart.
    strFolder.Format("%sprojekt_%lu", szTemp, GetCurrentProcessId());
    CreateDirectoryA(strFolder, NULL);
    SetProgDirOverride(NULL);
    const CString strCopy = strFolder + "\\nurimprojekt.dll";
    // The copy's name exists nowhere in the program folder, so it could only be found through the
    // current folder.
    ASSERT_TRUE(CopyFileA(GetProgDir() + "\\" + kPlugIn, strCopy, FALSE));
    char szOld[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, szOld);
    SetCurrentDirectoryA(strFolder);

    CMessageBoxRecorder boxes;
    CProgDB::CProgEntry entry = PlugInEntry("nurimprojekt.dll");
    // A bare name is never looked up in the current folder: the result is 0, no handle and the
    // missing-module box.
    EXPECT_EQ(0, entry.CallSilentCalc(1));
    EXPECT_EQ(nullptr, entry.m_hInterfaceDLL);
    ASSERT_EQ(1u, CMessageBoxRecorder::Texts().size());
    EXPECT_EQ("Modul nurimprojekt.dll nicht gefunden", CMessageBoxRecorder::Texts()[0]);

    // Restores the old current folder before removing the copy and its folder.
    SetCurrentDirectoryA(szOld);
    DeleteFileA(strCopy);
    RemoveDirectoryA(strFolder);
}

TEST(CProgEntryTest, HostRoutinesOnlyWhenRegistered)
{
    // The routine is registered by name, and from then on it can be reached by that name or by its
    // address.
    CProgDB::RegisterHostRoutine("HostInterface", &HostRoutine);
    CString strRegistered, strUnregistered;
    // A routine may also be named by its address as uppercase hex without a prefix, the form %llX
    // writes.
    strRegistered.Format("%llX", reinterpret_cast<unsigned long long>(&HostRoutine));
    strUnregistered.Format("%llX", reinterpret_cast<unsigned long long>(&UnregisteredRoutine));

    // The test program is the host here: its own file name is another name of the host.
    char szOwnPath[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szOwnPath, MAX_PATH);
    // The text after the last backslash, e.g. C:\x\t.exe gives t.exe; without a backslash
    // ReverseFind gives -1, so Mid(0) keeps the whole path.
    const CString strOwnName = CString(szOwnPath).Mid(CString(szOwnPath).ReverseFind('\\') + 1);

    struct Case { CString strLibrary; CString strRoutine; INT_PTR nResult; const char* pszAction; const char* why; };
    // The host's name matches in any case and with trailing dots and blanks dropped. Any spelling
    // of it, or the test program's own file name, reaches only routines registered by name or by
    // address, never a module export or the plug-in's routine.
    const Case kCases[] = {
        { "kalvon2005.exe", "HostInterface", 77, "SilentCalc", "registered name" },
        { "KALVON2005.EXE", "HostInterface", 77, "SilentCalc", "the host's name in any case" },
        { "kalvon2005.exe.", "HostInterface", 77, "SilentCalc", "a trailing dot, which Windows drops" },
        { "kalvon2005.exe ", "HostInterface", 77, "SilentCalc", "a trailing blank" },
        { "Kalvon2005.Exe . .", "HostInterface", 77, "SilentCalc", "dots and blanks" },
        { "kalvon2005.exe.", "interfaceFunc", 0, "", "no export of the host under another spelling" },
        { strOwnName, "HostInterface", 77, "SilentCalc", "the module loaded is the host itself" },
        { strOwnName, "ProgEntryTestExport", 0, "", "the host's own exports are no plug-in entries" },
        { strOwnName + ".", "ProgEntryTestExport", 0, "", "nor under another spelling" },
        { "kalvon2005.exe ", "ProgEntryTestExport", 0, "", "nor by the host's name" },
        { "kalvon2005.exe", strRegistered, 77, "SilentCalc", "address of a registered routine" },
        { "kalvon2005.exe", strUnregistered, 0, "", "address of anything else is never called" },
        { "kalvon2005.exe", "interfaceFunc", 0, "", "names are not looked up elsewhere" },
        { "kalvon2005.exe", "0", 0, "", "null address" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CMessageBoxRecorder boxes;
        g_strHostAction.clear();
        CProgDB::CProgEntry entry = PlugInEntry(c.strLibrary, c.strRoutine);
        const int nOpen = NORVIK_GetOpenDocCount();
        // 77 means HostRoutine ran, and then it holds the action "SilentCalc"; a refused case
        // returns 0 and leaves the action empty.
        EXPECT_EQ(c.nResult, entry.CallSilentCalc(3));
        EXPECT_EQ(std::string(c.pszAction), g_strHostAction);
        EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount());
        // Host routines never load a library, so the handle stays null even when the call
        // succeeds.
        EXPECT_EQ(nullptr, entry.m_hInterfaceDLL);
        if (c.nResult == 0) {
            ASSERT_EQ(1u, CMessageBoxRecorder::Texts().size());
            // A refused name shows the routine-not-found text with the library exactly as written,
            // trailing dots and blanks included.
            EXPECT_EQ(std::string("Interface im Modul ") + (LPCSTR)c.strLibrary + " nicht gefunden", CMessageBoxRecorder::Texts()[0]);
        }
        else {
            EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
        }
    }
    // Removes the registration so later tests see no host routines.
    CProgDB::UnregisterHostRoutines();
}

namespace
{
// Translation test hook: appends "file|section|text" to the vector passed as pContext.
void RecordTranslation(const char* pszFile, const char* pszSection, const char* pszText, void* pContext)
{
    static_cast<std::vector<std::string>*>(pContext)->push_back(
        std::string(pszFile) + "|" + pszSection + "|" + pszText);
}
}

TEST(CProgEntryTest, NotFoundTextsAreTranslated)
{
    RecordingPlugIn plugIn;
    ASSERT_TRUE(plugIn.IsLoaded());
    struct Case { const char* pszLibrary; const char* pszRoutine; const char* pszAsked; };
    const Case kCases[] = {
        { "fehlt.dll", "interfaceFunc", "kalvon_i_common|ProgDB|Modul %s nicht gefunden" },
        { kPlugIn, "gibtEsNicht", "kalvon_i_common|ProgDB|Interface im Modul %s nicht gefunden" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszAsked);
        CMessageBoxRecorder boxes;
        std::vector<std::string> calls;
        // The hook is set only around the one call and removed before the checks, so calls holds
        // exactly the lookups that call made.
        TERVAN_SetTestHook(&RecordTranslation, &calls);
        CProgDB::CProgEntry entry = PlugInEntry(c.pszLibrary, c.pszRoutine);
        entry.CallSilentCalc(0);
        TERVAN_SetTestHook(NULL, NULL);
        // Each failure asks for one untranslated format text, with %s where the library name goes.
        EXPECT_EQ((std::vector<std::string>{ c.pszAsked }), calls);
    }
}
