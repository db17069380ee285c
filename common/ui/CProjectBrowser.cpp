#include "CProjectBrowser.h"

namespace {

// Only file-system folders, a status line, only file-system ancestors.
const UINT kFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_RETURNFSANCESTORS;

}  // namespace

CProjectBrowser::CProjectBrowser(CString strTitle, CString strStartFolder)
    : CBrowseForFolder(NULL, NULL, CString()), m_strTitle(strTitle)
{
    if (!strStartFolder.IsEmpty() && strStartFolder.Right(1) != "\\")
        strStartFolder += "\\";
    SetTitle(m_strTitle);
    SetFlags(kFlags);
    CWnd* pMainWnd = AfxGetMainWnd();
    SetOwner(pMainWnd != NULL ? pMainWnd->GetSafeHwnd() : NULL);
    // The root item id list lives as long as the process: the dialog may show it at any time
    // this object exists, and it is small.
    SetRoot(strStartFolder.IsEmpty() ? NULL : PidlFromPath(strStartFolder));
}

CProjectBrowser::~CProjectBrowser()
{
}

BOOL CProjectBrowser::ChooseProjectFolder(const CString& strTitle, CString& strFolder)
{
    CProjectBrowser browser(strTitle, CString());
    if (!browser.SelectFolder())
        return FALSE;
    strFolder = browser.GetSelectedFolder();
    return TRUE;
}
