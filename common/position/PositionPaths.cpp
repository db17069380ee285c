#include "PositionPaths.h"

#include "OutputFileName.h"

CString DerivePositionFilePath(const CString& strDocPath, const char* pszExtension)
{
    return CString(MakeOutputFileName(std::string(strDocPath), pszExtension).c_str());
}
