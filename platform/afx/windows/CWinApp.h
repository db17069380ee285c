#pragma once

#include "afx.h"

#include "AFX_MAINTAIN_STATE.h"
#include "AFX_MODULE_STATE.h"
#include "TrxAfxApi.h"

class CWnd;

// A module's application object: its title, instance and pre-translation. One global object
// per module, constructed first; its construction only registers the module.
class TRXAFX_API CWinApp : public CObject
{
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCSTR lpszAppName = NULL);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    LPCSTR m_pszAppName;   // given name, else string 0xE000 of the module, else its file title
    HINSTANCE m_hInstance;
    CWnd* m_pMainWnd;      // null in plug-ins

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The walk up to the main window (without one: to the top), nothing more.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Idle work of a message loop: frees temporary wrappers (AfxFreeTemporaryObjects).
    // FALSE: no more idle work.
    virtual BOOL OnIdle(LONG lCount);

private:
    friend void AfxBindApp(CWinApp*, AFX_MODULE_STATE*);
    friend void AfxCompleteAppState(AFX_MODULE_STATE*);
    void ResolveAppName();

    CString m_strAppName;
    AFX_MODULE_STATE* m_pModuleState;
};

// The current module decides all of these (see AFX_MANAGE_STATE).
TRXAFX_API CWinApp* AfxGetApp();
TRXAFX_API LPCSTR AfxGetAppName();
TRXAFX_API CWnd* AfxGetMainWnd();
TRXAFX_API HINSTANCE AfxGetInstanceHandle();
TRXAFX_API HINSTANCE AfxGetResourceHandle();
TRXAFX_API void AfxSetResourceHandle(HINSTANCE hInstResource);
TRXAFX_API HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);

// Runs the current module's pre-translation (application object, else the window walk);
// TRUE: the message was handled and must not be dispatched. Never lets an exception out.
TRXAFX_API BOOL AfxPreTranslateMessage(MSG* pMsg);
// Idle point of a loop of the caller's own: frees the temporary wrappers made since the
// innermost library entry began (outside every entry: all of them).
TRXAFX_API void AfxFreeTemporaryObjects();

// Initialises OLE on the calling thread once; later calls answer TRUE. Never from DllMain.
TRXAFX_API BOOL AfxOleInit();
// No ActiveX hosting: nothing to do.
TRXAFX_API void AfxEnableControlContainer();
// Registers the common control classes (tab, tree, list, bars, up-down, progress) once.
TRXAFX_API void AfxInitCommonControls();
// Loads the rich-edit library once per process; TRUE when "RichEdit20A" is available.
TRXAFX_API BOOL AfxInitRichEdit2();
