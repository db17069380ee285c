/*
 * Passes the document path through MakeOutputFileName and turns its string result back into a
 * CString.
 */
#include "PositionPaths.h"

#include <string>

#include "OutputFileName.h"

CString DerivePositionFilePath(const CString& strDocPath, const char* pszExtension)
{
    return CString(MakeOutputFileName(static_cast<const char*>(strDocPath), pszExtension).c_str());
}
