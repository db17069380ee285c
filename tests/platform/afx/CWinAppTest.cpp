// Module state: the current module decides resources and titles; entries switch and restore it.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CDialogTest.h"

// Run from the test executable, which has no application object: no application or main window,
// and instance and resource handles are the executable's own.
TEST(CWinAppTest, TestProgramWithoutApplicationObjectIsItsOwnModule)
{
    EXPECT_EQ(nullptr, AfxGetApp());
    EXPECT_EQ(nullptr, AfxGetMainWnd());
    EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetInstanceHandle());
    EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetResourceHandle());
    EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
    EXPECT_EQ(std::string("afx_tests"), AfxGetAppName());
}

TEST(CWinAppTest, ManageStateSwitchesAndRestoresOnEveryExit)
{
    AFX_MODULE_STATE* pOwn = AfxGetModuleState();
    // GetModuleHandleA only finds modules already in the process, so the library must already be
    // loaded.
    HMODULE hLibrary = ::GetModuleHandleA("trxafx.dll");
    ASSERT_NE(nullptr, hLibrary);
    AFX_MODULE_STATE* pLibrary = AfxGetModuleStateOf(hLibrary);
    // A second lookup must return the same state object, not a new one.
    EXPECT_EQ(pLibrary, AfxGetModuleStateOf(hLibrary)) << "one state per module";
    {
        // A scoped guard: within this block the library's state is current, so the instance and
        // resource handles are the DLL's.
        AFX_MANAGE_STATE(pLibrary);
        EXPECT_EQ(hLibrary, AfxGetInstanceHandle());
        EXPECT_EQ(hLibrary, AfxGetResourceHandle());
        EXPECT_EQ(std::string("trxafx"), AfxGetAppName());
        {
            // Switches back to the executable's state for this inner block only; its end restores
            // the library's state.
            AFX_MANAGE_STATE(pOwn);
            EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetInstanceHandle());
        }
        EXPECT_EQ(hLibrary, AfxGetInstanceHandle()) << "nested guards restore";
    }
    EXPECT_EQ(pOwn, AfxGetModuleState());

    // The guard's destructor runs during stack unwinding, which is what restores the state here.
    try {
        AFX_MANAGE_STATE(pLibrary);
        throw std::runtime_error("Abbruch");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(pOwn, AfxGetModuleState()) << "restored when an exception leaves the entry";
}

TEST(CWinAppTest, ResourceHandleCanBeSetPerModule)
{
    // The guard makes the library's state current, so AfxSetResourceHandle acts on that state, and
    // hOld is put back before the guard ends.
    AFX_MODULE_STATE* pLibrary = AfxGetModuleStateOf(::GetModuleHandleA("trxafx.dll"));
    AFX_MANAGE_STATE(pLibrary);
    const HINSTANCE hOld = AfxGetResourceHandle();
    AfxSetResourceHandle(::GetModuleHandleA(nullptr));
    // With the executable as resource module, a search for dialog 1 is expected to end in the
    // executable.
    EXPECT_EQ(::GetModuleHandleA(nullptr), AfxFindResourceHandle(MAKEINTRESOURCEA(1), RT_DIALOG));
    CString text;
    EXPECT_TRUE(text.LoadString(31232)) << "strings come from the current resource module";
    AfxSetResourceHandle(hOld);
    // The same string id loads only while the executable is the resource module; with the
    // library's handle back it fails.
    EXPECT_FALSE(text.LoadString(31232));
}

TEST(CWinAppTest, OleAndRichEditStartOnce)
{
    // A second call must also report success rather than fail because the first already started
    // OLE; the same holds for the rich edit library.
    EXPECT_TRUE(AfxOleInit());
    EXPECT_TRUE(AfxOleInit());
    AfxEnableControlContainer();
    EXPECT_TRUE(AfxInitRichEdit2());
    EXPECT_TRUE(AfxInitRichEdit2());
}

namespace {

// The test module (afx_test_module.dll), loaded for the test.
struct TestModule
{
    // Loaded when the object is made and freed when it is destroyed; tests check hModule before
    // calling any export.
    HMODULE hModule = ::LoadLibraryA("afx_test_module.dll");
    ~TestModule() { ::FreeLibrary(hModule); }
    template <class F>
    F Get(const char* pszName) const
    {
        // GetProcAddress returns FARPROC, so the address is cast through void* to the requested
        // function type.
        return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(hModule, pszName)));
    }
};

}  // namespace

TEST(CWinAppTest, EachModuleFindsItsOwnApplicationAndTemplates)
{
    TestModule module;
    ASSERT_NE(nullptr, module.hModule);
    // Export names are looked up by Get; here the module must report its own handle, not the
    // executable's.
    EXPECT_EQ(module.hModule, module.Get<HINSTANCE (*)()>("TestModuleInstance")());
    EXPECT_TRUE(module.Get<BOOL (*)()>("TestModuleHasOwnApp")());
    EXPECT_EQ(std::string("Prüfmodul"), module.Get<LPCSTR (*)()>("TestModuleAppName")())
        << "string 0xE000 of the module";

    // Same template id in both modules: each entry gets its own module's template.
    char szCaption[100] = "";
    // The module fills the buffer with the caption of its own dialog that has the same id as the
    // executable's.
    ASSERT_TRUE(module.Get<BOOL (*)(char*, int)>("TestModuleDialogCaption")(szCaption, sizeof szCaption));
    EXPECT_EQ(std::string("Modul – Kurzinfo"), szCaption);
    CDialog dlg;
    // Created from the executable, so the template and its caption "Kurzinfo" must come from the
    // executable.
    ASSERT_TRUE(dlg.Create(IDD_AFXTEST_EMPTY));
    CString strCaption;
    dlg.GetWindowText(strCaption);
    EXPECT_EQ(std::string("Kurzinfo"), static_cast<const char*>(strCaption));
    // Calls into the module must leave the executable's state current afterwards.
    EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetInstanceHandle()) << "back in the test program";

    // A module's window handles its messages in its own module, whoever sends them.
    HWND hWnd = module.Get<HWND (*)()>("TestModuleCreateWindow")();
    ASSERT_NE(nullptr, hWnd);
    // The module's window is expected to answer WM_USER with 9 even though the executable sends
    // it.
    EXPECT_EQ(9, ::SendMessageA(hWnd, WM_USER, 0, 0));
    // The window's object belongs to the module's map, so the executable's permanent map has no
    // object for it.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd)) << "another module's window";
    module.Get<void (*)()>("TestModuleDestroyWindow")();
    EXPECT_FALSE(::IsWindow(hWnd));
}

// The first load sets the module's resource handle to the executable; after unload and reload at
// the same address, the module must report its own handle again, along with its application object
// and name.
TEST(CWinAppTest, ModuleLoadedAgainStartsWithAFreshState)
{
    HMODULE hFirst = nullptr;
    {
        TestModule module;
        ASSERT_NE(nullptr, module.hModule);
        hFirst = module.hModule;
        module.Get<void (*)(HINSTANCE)>("TestModuleSetResourceHandle")(::GetModuleHandleA(nullptr));
        EXPECT_EQ(::GetModuleHandleA(nullptr), module.Get<HINSTANCE (*)()>("TestModuleResourceHandle")());
    }
    TestModule again;
    ASSERT_NE(nullptr, again.hModule);
    // Loaded at a different address, the reload cannot show any leftover state, so the test is
    // skipped.
    if (again.hModule != hFirst)
        GTEST_SKIP() << "the loader chose another address; nothing could be inherited";
    EXPECT_EQ(again.hModule, again.Get<HINSTANCE (*)()>("TestModuleResourceHandle")())
        << "the state of the module unloaded before is gone";
    EXPECT_TRUE(again.Get<BOOL (*)()>("TestModuleHasOwnApp")());
    EXPECT_EQ(std::string("Prüfmodul"), again.Get<LPCSTR (*)()>("TestModuleAppName")());
}

TEST(CWinAppTest, ModuleDialogDeletedByAnotherModuleRunsItsOwnDestroyHandling)
{
    TestModule module;
    ASSERT_NE(nullptr, module.hModule);
    CWnd* pDlg = module.Get<CWnd* (*)()>("TestModuleCreateDialog")();
    ASSERT_NE(nullptr, pDlg);
    const HWND hWnd = pDlg->m_hWnd;
    // Deleting from the executable must still run the dialog's destroy handling; the expected log
    // names the module's application title beside OnDestroy, and the executable's state is current
    // again afterwards.
    delete pDlg;   // as the host deletes a plug-in's dialog, from its own module
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(std::string("OnDestroy Prüfmodul;PostNcDestroy;"), module.Get<LPCSTR (*)()>("TestModuleDestroyLog")());
    EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetInstanceHandle());
}
