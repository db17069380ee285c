#include "PositionPaths.h"

#include <string.h>

namespace
{
const char* const kPositionExtension = ".kvx";
}

CString DerivePositionFilePath(const CString& strDocPath, const char* pszExtension)
{
    if (strDocPath.IsEmpty())
        return CString();
    CString strPath = strDocPath;
    strPath.MakeLower();
    const int nExtLength = static_cast<int>(strlen(kPositionExtension));
    if (strPath.GetLength() >= nExtLength && strPath.Right(nExtLength) == kPositionExtension)
        strPath = strPath.Left(strPath.GetLength() - nExtLength);
    strPath += pszExtension ? pszExtension : "";
    if (strPath.CompareNoCase(strDocPath) == 0)
        return CString();
    return strPath;
}
