#pragma once

#include <afxwin.h>

// The application object of a plug-in: prepares the process for the module's windows (ActiveX
// hosting, the rich-edit library) and nothing else. Each module names its own class after it.
class CPlugInApp : public CWinApp
{
public:
    // Shows a warning when the rich-edit library cannot be loaded, and goes on.
    CPlugInApp();
};
