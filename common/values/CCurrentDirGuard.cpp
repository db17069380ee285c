#include "CCurrentDirGuard.h"

#include <windows.h>

#include "SystemFolders.h"

CCurrentDirGuard::CCurrentDirGuard() : m_strSaved(GetCurrentDir())
{
}

CCurrentDirGuard::~CCurrentDirGuard()
{
    // A drive root was saved as "D:"; that alone would mean the drive's current folder.
    CString strDir = m_strSaved;
    if (strDir.GetLength() == 2 && strDir[1] == ':')
        strDir += '\\';
    SetCurrentDirectoryA(strDir);
}
