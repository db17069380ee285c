#include "CPlugInApp.h"

#include "EditShortcuts.h"

namespace
{
// Not translated: shown before anything of the module can translate.
const char* const kMsgNoRichEdit = "Could not load the RichControl Dll.";
const char* const kRichEditLibrary = "MSFTEDIT.DLL";
}

CPlugInApp::CPlugInApp()
    : CWinApp(NULL)
{
    AfxEnableControlContainer();
    // Stays loaded for the life of the process.
    if (LoadLibraryA(kRichEditLibrary) == NULL)
        AfxMessageBox(kMsgNoRichEdit, MB_OK | MB_ICONWARNING);
}

BOOL CPlugInApp::PreTranslateMessage(MSG* pMsg)
{
    return HandleEditShortcut(pMsg) || CWinApp::PreTranslateMessage(pMsg);
}
