#include "HelpFiles.h"

#include <windows.h>
#include <shellapi.h>

#include "SystemFolders.h"

namespace {

PFNSHELLOPEN g_pfnShellOpen = nullptr;

void ShellOpen(const CString& strFile, const CString& strParameters)
{
    if (g_pfnShellOpen) {
        g_pfnShellOpen(strFile, strParameters);
        return;
    }
    // The shell's result is not checked: a missing file shows whatever the shell shows.
    ShellExecuteA(NULL, "open", strFile, strParameters.IsEmpty() ? NULL : static_cast<LPCSTR>(strParameters),
                  NULL, SW_SHOWNORMAL);
}

}  // namespace

void SetShellOpenHook(PFNSHELLOPEN pfnHook)
{
    g_pfnShellOpen = pfnHook;
}

void OpenInProgDir(const CString& strHelpFile, const CString& strTopic)
{
    CString strPath;
    strPath.Format("%s\\%s", static_cast<LPCSTR>(GetProgDir()), static_cast<LPCSTR>(strHelpFile));
    // Compiled help files take their topic as "file::/page"; some callers already start the
    // page with "/".
    CString strTopicPage = strTopic;
    if (!strTopicPage.IsEmpty() && strTopicPage[0] == '/')
        strTopicPage = strTopicPage.Mid(1);
    CString strParameters;
    if (strTopicPage.IsEmpty())
        strParameters.Format("\"%s\"", static_cast<LPCSTR>(strPath));
    else
        strParameters.Format("\"%s::/%s\"", static_cast<LPCSTR>(strPath), static_cast<LPCSTR>(strTopicPage));
    // The help viewer by its full path in the Windows folder, never found through the current
    // (project) folder.
    ShellOpen(GetWindowsDir() + "\\hh.exe", strParameters);
}

void OpenInInstallDir(const CString& strFile)
{
    CString strPath;
    strPath.Format("%s\\%s", static_cast<LPCSTR>(GetInstallDir()), static_cast<LPCSTR>(strFile));
    ShellOpen(strPath, CString());
}
