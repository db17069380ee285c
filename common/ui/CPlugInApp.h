#pragma once

#include <afxwin.h>

// The application object of a plug-in: prepares the process for the module's windows (ActiveX
// hosting, the rich-edit library) and gives every edit box of them Ctrl+A. Each module names its
// own class after it.
class CPlugInApp : public CWinApp
{
public:
    // Shows a warning when the rich-edit library cannot be loaded, and goes on.
    CPlugInApp();
    // Ctrl+A selects the whole text of any edit box of the module's windows, in every dialog.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
};
