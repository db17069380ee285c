#pragma once

#include <afxwin.h>

// The application object of the laterally loaded pile's plug-in: prepares the process for the
// module's windows (ActiveX hosting, the rich-edit library) and nothing else.
class CDlgPelkQApp : public CWinApp
{
public:
    // Shows a warning when the rich-edit library cannot be loaded, and goes on.
    CDlgPelkQApp();
};
