#include "OutputFileName.h"

#include <windows.h>

std::string MakeOutputFileName(const std::string& strDocPath, const char* pszSuffix)
{
    if (strDocPath.empty() || !pszSuffix || !*pszSuffix)
        return std::string();
    // Only the extension changes: the folders and the name stay as written, so that a folder
    // that differs from another only in case never receives that other position's output.
    std::string strPath = strDocPath;
    const size_t nName = strPath.find_last_of("\\/");
    const size_t nNameStart = nName == std::string::npos ? 0 : nName + 1;
    const std::string strKvx = ".kvx";
    if (strPath.size() > nNameStart + strKvx.size()
        && lstrcmpiA(strPath.c_str() + strPath.size() - strKvx.size(), strKvx.c_str()) == 0)
        strPath.resize(strPath.size() - strKvx.size());
    strPath += pszSuffix;
    if (lstrcmpiA(strPath.c_str(), strDocPath.c_str()) == 0)
        return std::string();
    return strPath;
}
