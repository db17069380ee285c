// The plug-in library as the host sees it: loaded by path, driven through interfaceFunc, and
// unloaded again without leaving anything behind.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "CTestFolder.h"
#include "CommandDoc.h"
#include "PelkQTestSupport.h"

namespace
{
// DlgPelkQ.dll of the installation, loaded for the object's lifetime.
class CLoadedPlugIn
{
public:
    CLoadedPlugIn()
        : m_hModule(LoadLibraryExA(InstalledProgDir() + "\\DlgPelkQ.dll", NULL, LOAD_WITH_ALTERED_SEARCH_PATH))
    {
        m_pfnEntry = m_hModule != NULL
            ? reinterpret_cast<INTERFACEFUNC>(reinterpret_cast<void*>(GetProcAddress(m_hModule, "interfaceFunc")))
            : NULL;
    }
    ~CLoadedPlugIn()
    {
        if (m_hModule != NULL)
            FreeLibrary(m_hModule);
    }
    CLoadedPlugIn(const CLoadedPlugIn&) = delete;
    CLoadedPlugIn& operator=(const CLoadedPlugIn&) = delete;

    bool IsLoaded() const { return m_pfnEntry != NULL; }

    INT_PTR Send(const char* pszAction, const std::vector<std::pair<const char*, INT_PTR>>& params, BOOL bWarn = FALSE)
    {
        const int hCmd = CreateCommandDoc(pszAction, bWarn);
        for (const auto& p : params)
            AddCommandParam(hCmd, p.first, p.second);
        const INT_PTR nResult = m_pfnEntry(hCmd);
        NORVIK_CloseDoc(hCmd);
        return nResult;
    }

private:
    HMODULE m_hModule;
    INTERFACEFUNC m_pfnEntry;
};

INT_PTR AsValue(const void* p)
{
    return reinterpret_cast<INT_PTR>(p);
}

// What a process holds that a library could leave behind.
struct ProcessCounts
{
    DWORD handles = 0;
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    int windows = 0;
    int documents = 0;

    static ProcessCounts Now()
    {
        ProcessCounts c;
        GetProcessHandleCount(GetCurrentProcess(), &c.handles);
        c.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        c.userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
        EnumThreadWindows(GetCurrentThreadId(), [](HWND, LPARAM l) -> BOOL { ++*reinterpret_cast<int*>(l); return TRUE; },
                          reinterpret_cast<LPARAM>(&c.windows));
        c.documents = NORVIK_GetOpenDocCount();
        return c;
    }
};

class DlgPelkQTest : public CPelkQTest
{
};
}

TEST_F(DlgPelkQTest, CommandProtocolOfTheLibrary)
{
    CLoadedPlugIn plugIn;
    ASSERT_TRUE(plugIn.IsLoaded());
    CWnd parent;
    CString strText;
    struct Case
    {
        const char* pszAction;
        std::vector<std::pair<const char*, INT_PTR>> params;
        BOOL bWarn;
        INT_PTR nResult;
        const char* pszMessage;
    };
    const std::vector<Case> cases = {
        { "CreateInputDlg", { { "CWnd*", AsValue(&parent) }, { "BOOL", 0 } }, FALSE, 0, "Wrong number of parameters!" },
        { "CreateInputDlg", { { "CWnd", AsValue(&parent) } }, FALSE, 0, "Type mismatch!" },
        { "CreateInputDlg", { { "CWnd*", AsValue(&parent) } }, TRUE, 0, "" },   // a parent without window
        { "CreatePreviewDlg", { { "CWnd*", 0 }, { "CWnd*", 0 }, { "BOOL", 1 } }, FALSE, 0, "" },
        { "setdata", { { "CWnd*", 0 }, { "int", 0 } }, TRUE, 0, "Funktion 'setdata' nicht implementiert!" },
        { "SetData", { { "CWnd*", 0x1234 }, { "int", 0 } }, FALSE, 1, "" },
        { "CreateEmptyDoc", { { "CWnd*", AsValue(&parent) } }, FALSE, 0, "" },
        { "Annotation", { { "CWnd*", AsValue(&parent) }, { "CString*", AsValue(&strText) }, { "BOOL", 1 } }, FALSE, 1, "" },
        { "SilentCalc", { { "BOOL", 0 } }, FALSE, 0, "Type mismatch!" },
        { "Gibtsnicht", {}, FALSE, 0, "" },
    };
    for (const Case& c : cases) {
        CMessageBoxRecorder boxes;
        EXPECT_EQ(c.nResult, plugIn.Send(c.pszAction, c.params, c.bWarn)) << c.pszAction;
        const std::vector<std::string> expected =
            c.pszMessage[0] != '\0' ? std::vector<std::string>{ c.pszMessage } : std::vector<std::string>{};
        EXPECT_EQ(expected, CMessageBoxRecorder::Texts()) << c.pszAction;
    }
}

TEST_F(DlgPelkQTest, CanExportToAndExport)
{
    CLoadedPlugIn plugIn;
    ASSERT_TRUE(plugIn.IsLoaded());
    vecExportToStruct targets = { MakeStringPair("X", "Y"), MakeStringPair("Z", "W") };
    CString strUnused;
    EXPECT_EQ(1, plugIn.Send("CanExportTo", { { "vecExportToStruct*", AsValue(&targets) }, { "CString*", AsValue(&strUnused) } }));
    ASSERT_EQ(1u, targets.size());
    EXPECT_EQ("PELKQ", std::string(targets[0].first));
    EXPECT_EQ("G1", std::string(targets[0].second));

    CTestFolder folder;
    const int hSource = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\PelkQ-Beispiel.kvx"));
    ASSERT_NE(0, hSource);
    struct Case
    {
        const char* pszProg;
        const char* pszModule;
        INT_PTR nResult;
    };
    const Case cases[] = { { "pelkq", "g1", 1 }, { "PELKQ", "G2", 0 }, { "PELK", "G1", 0 } };
    int n = 0;
    for (const Case& c : cases) {
        CString strProg = c.pszProg;
        CString strModule = c.pszModule;
        CString strPath;
        strPath.Format("%s\\export%d.kvx", folder.Path().c_str(), n++);
        const int nOpen = NORVIK_GetOpenDocCount();
        EXPECT_EQ(c.nResult, plugIn.Send("Export", { { "int", hSource }, { "CString*", AsValue(&strProg) },
                                                     { "CString*", AsValue(&strModule) }, { "CString*", AsValue(&strPath) } }));
        EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount());
        // Written in every case, with the source's input.
        const int hTarget = NORVIK_OpenDoc(strPath);
        ASSERT_NE(0, hTarget) << c.pszModule;
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hTarget), "input");
        EXPECT_EQ(3, [&] { int k = 0; for (int h = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "bome"), "bomegruppe");
                                         h != 0; h = NORVIK_FindNextChild(h, "bomegruppe")) ++k; return k; }());
        EXPECT_EQ(std::string("PELKQ"), NORVIK_GetString(NORVIK_GetRootElement(hTarget), "progname"));
        NORVIK_CloseDoc(hTarget);
    }
    NORVIK_CloseDoc(hSource);
}

TEST_F(DlgPelkQTest, LoadingAndUnloadingLeavesNothingBehind)
{
    {
        // The first load brings the libraries the plug-in imports; they may stay.
        CLoadedPlugIn warmUp;
        ASSERT_TRUE(warmUp.IsLoaded());
    }
    const ProcessCounts before = ProcessCounts::Now();
    for (int i = 0; i < 20; ++i) {
        CLoadedPlugIn plugIn;
        ASSERT_TRUE(plugIn.IsLoaded());
        vecExportToStruct targets;
        CString strUnused;
        plugIn.Send("CanExportTo", { { "vecExportToStruct*", AsValue(&targets) }, { "CString*", AsValue(&strUnused) } });
    }
    const ProcessCounts after = ProcessCounts::Now();
    EXPECT_EQ(before.windows, after.windows);
    EXPECT_EQ(before.documents, after.documents);
    EXPECT_EQ(before.gdiObjects, after.gdiObjects);
    EXPECT_EQ(before.userObjects, after.userObjects);
    // A handle or two may come and go with Wine's own bookkeeping, never one per load.
    EXPECT_LE(after.handles, before.handles + 2);
    EXPECT_EQ(NULL, GetModuleHandleA("DlgPelkQ.dll"));
}

TEST_F(DlgPelkQTest, TheInputDialogIsMadeInTheHostsWindowAndGoesWithoutTrace)
{
    CWnd frame;
    frame.CreateEx(0, "STATIC", "Kalvon 2005", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 900, 640, NULL, 0);
    {
        CLoadedPlugIn warmUp;
        ASSERT_TRUE(warmUp.IsLoaded());
        delete reinterpret_cast<CWnd*>(warmUp.Send("CreateInputDlg", { { "CWnd*", AsValue(&frame) } }));
    }
    const ProcessCounts before = ProcessCounts::Now();
    for (int i = 0; i < 3; ++i) {
        CLoadedPlugIn plugIn;
        ASSERT_TRUE(plugIn.IsLoaded());
        CWnd* pDlg = reinterpret_cast<CWnd*>(plugIn.Send("CreateInputDlg", { { "CWnd*", AsValue(&frame) } }));
        ASSERT_NE(nullptr, pDlg);
        EXPECT_STREQ("CPelkQDlg", pDlg->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(frame.m_hWnd, ::GetParent(pDlg->m_hWnd));
        EXPECT_NE(nullptr, ::GetDlgItem(pDlg->m_hWnd, 19064)) << "the tab control";
        // The host asks with the dialog it got; another pointer is refused.
        EXPECT_EQ(1, plugIn.Send("SetData", { { "CWnd*", AsValue(pDlg) }, { "int", 0 } }));
        EXPECT_EQ(0, plugIn.Send("CreateEmptyDoc", { { "CWnd*", AsValue(&frame) } }));
        delete pDlg;
    }
    const ProcessCounts after = ProcessCounts::Now();
    EXPECT_EQ(before.windows, after.windows);
    EXPECT_EQ(before.gdiObjects, after.gdiObjects);
    EXPECT_EQ(before.userObjects, after.userObjects);
    EXPECT_EQ(NULL, GetModuleHandleA("DlgPelkQ.dll"));
    frame.DestroyWindow();
}
