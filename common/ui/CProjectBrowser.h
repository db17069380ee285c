#pragma once

#include "CBrowseForFolder.h"

// The folder browser in which the user chooses the folder of the projects: only file-system
// folders, below the start folder when one is given, with a status line.
class CProjectBrowser : public CBrowseForFolder
{
public:
    CProjectBrowser(CString strTitle, CString strStartFolder);
    virtual ~CProjectBrowser();

    // The chooser the settings object asks when it knows no project folder
    // (CRegSettings::SetProjectFolderChooser): the whole desktop is offered.
    static BOOL ChooseProjectFolder(const CString& strTitle, CString& strFolder);

private:
    CString m_strTitle;
};
