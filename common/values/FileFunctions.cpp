#include "FileFunctions.h"

#include <afxcoll.h>

#include <direct.h>
#include <errno.h>
#include <stdlib.h>

#include "SplitString.h"

namespace {

// An existing entry of that name counts only when it is a folder.
BOOL ExistsAsFolder(const CString& strPath)
{
    const DWORD dwAttributes = ::GetFileAttributesA(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

BOOL MakeDirectory(CString strPath)
{
    if (strPath.GetLength() == 3 && strPath.Mid(1).CompareNoCase(":\\") == 0)
        return TRUE;
    if (_mkdir(strPath) == 0)
        return TRUE;
    if (errno != ENOENT)
        return errno == EEXIST && ExistsAsFolder(strPath);

    // A parent is missing: make the folders from the top down.
    CStringArray parts;
    SplitString(strPath, '\\', &parts);
    CString strPartial;
    int nResult = -1;
    for (int i = 0; i < parts.GetSize(); ++i) {
        strPartial += parts[i] + "\\";
        nResult = _mkdir(strPartial);
    }
    return nResult == 0 || (errno == EEXIST && ExistsAsFolder(strPartial));
}

CString GetDriveAndDir(CString strPath)
{
    char szDrive[_MAX_DRIVE] = "";
    char szDir[_MAX_DIR] = "";
    if (_splitpath_s(strPath, szDrive, sizeof(szDrive), szDir, sizeof(szDir), NULL, 0, NULL, 0) != 0)
        return CString();
    return CString(szDrive) + szDir;
}
