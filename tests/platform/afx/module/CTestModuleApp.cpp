/*
 * Exports C entry points through which a test host checks how MFC module state works in a DLL that
 * has its own application object. Every export except TestModuleDestroyLog first switches to this
 * module's state with AFX_MANAGE_STATE, so MFC's answers about the application, instance and
 * resource handle, and any windows it creates, belong to this module rather than to the caller.
 * CModuleWnd loads a module string inside its WM_USER handler. CModuleDlg writes its destruction
 * steps into g_strDestroyLog, which TestModuleCreateDialog clears and TestModuleDestroyLog
 * returns.
 */
#include "CTestModuleApp.h"

#include "CDialogTest.h"

CTestModuleApp::CTestModuleApp() : CWinApp()
{
}

// The module's application object: first of its globals.
CTestModuleApp theApp;

namespace {

// Answers WM_USER with the length of the module's application title string.
class CModuleWnd : public CWnd
{
protected:
    afx_msg LRESULT OnUser(WPARAM, LPARAM)
    {
        CString str;
        // LoadString reads from the resource handle of whatever module state is active while the
        // handler runs; -1 marks a string that could not be loaded.
        return str.LoadString(0xE000) ? str.GetLength() : -1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModuleWnd, CWnd)
    ON_MESSAGE(WM_USER, OnUser)
END_MESSAGE_MAP()

CModuleWnd* g_pWnd = nullptr;

CString g_strDestroyLog;

// A module dialog that others delete: it destroys its window in its own destructor.
class CModuleDlg : public CDialog
{
public:
    CModuleDlg() : CDialog(IDD_AFXTEST_EMPTY) {}
    virtual ~CModuleDlg()
    {
        // The caller deleting the dialog may run in another module's state, so the switch makes
        // DestroyWindow run under this module's state.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        DestroyWindow();
    }

protected:
    afx_msg void OnDestroy()
    {
        CString strTitle;
        strTitle.LoadString(0xE000);
        // With a caption T, a full destruction leaves "OnDestroy T;PostNcDestroy;", since
        // PostNcDestroy runs after WM_DESTROY.
        g_strDestroyLog += "OnDestroy " + strTitle + ";";
        CDialog::OnDestroy();
    }
    virtual void PostNcDestroy() override { g_strDestroyLog += "PostNcDestroy;"; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModuleDlg, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

}  // namespace

LPCSTR TestModuleAppName()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxGetAppName();
}

HINSTANCE TestModuleInstance()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxGetInstanceHandle();
}

BOOL TestModuleHasOwnApp()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Both must hold: MFC hands back this module's own theApp, and the instance handle it stored
    // matches the module's handle.
    return AfxGetApp() == &theApp && theApp.m_hInstance == AfxGetInstanceHandle();
}

BOOL TestModuleDialogCaption(char* pszCaption, int nSize)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // A local dialog: its destructor destroys the window on return, so the caption is read while
    // the window exists.
    CDialog dlg;
    if (!dlg.Create(IDD_AFXTEST_EMPTY))
        return FALSE;
    dlg.GetWindowText(pszCaption, nSize);
    return TRUE;
}

HWND TestModuleCreateWindow()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    g_pWnd = new CModuleWnd;
    if (!g_pWnd->CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr))
        return nullptr;
    return g_pWnd->m_hWnd;
}

void TestModuleDestroyWindow()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    delete g_pWnd;
    g_pWnd = nullptr;
}

HINSTANCE TestModuleResourceHandle()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxGetResourceHandle();
}

void TestModuleSetResourceHandle(HINSTANCE hResource)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    AfxSetResourceHandle(hResource);
}

CWnd* TestModuleCreateDialog()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Cleared first, so the log shows only this dialog's destruction.
    g_strDestroyLog.Empty();
    CModuleDlg* pDlg = new CModuleDlg;
    if (!pDlg->Create(IDD_AFXTEST_EMPTY)) {
        delete pDlg;
        return nullptr;
    }
    return pDlg;
}

LPCSTR TestModuleDestroyLog()
{
    // Returns the CString's buffer, which stays valid until the log changes.
    return g_strDestroyLog;
}
