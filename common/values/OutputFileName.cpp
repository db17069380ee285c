#include "OutputFileName.h"

#include <windows.h>

#include <vector>

std::string MakeOutputFileName(const std::string& strDocPath, const char* pszSuffix)
{
    if (strDocPath.empty() || !pszSuffix || !*pszSuffix)
        return std::string();
    // Lower case as the system does it for Windows-1252 texts, umlauts included.
    std::vector<char> buf(strDocPath.begin(), strDocPath.end());
    CharLowerBuffA(buf.data(), static_cast<DWORD>(buf.size()));
    std::string strPath(buf.begin(), buf.end());

    const std::string strKvx = ".kvx";
    if (strPath.size() > strKvx.size() && strPath.compare(strPath.size() - strKvx.size(), strKvx.size(), strKvx) == 0)
        strPath.resize(strPath.size() - strKvx.size());
    strPath += pszSuffix;
    if (lstrcmpiA(strPath.c_str(), strDocPath.c_str()) == 0)
        return std::string();
    return strPath;
}
