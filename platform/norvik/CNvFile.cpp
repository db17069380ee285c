#include "CNvFile.h"

#include <windows.h>

#include <algorithm>
#include <vector>

bool CNvFile::ReadAll(const char* pszPath, std::string& data)
{
    if (!pszPath || !*pszPath)
        return false;
    HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    bool bOk = false;
    LARGE_INTEGER size;
    if (GetFileSizeEx(hFile, &size) && size.QuadPart >= 0
        && static_cast<unsigned long long>(size.QuadPart) <= kMaxFileSize) {
        data.resize(static_cast<size_t>(size.QuadPart));
        size_t nDone = 0;
        bOk = true;
        while (nDone < data.size()) {
            DWORD nRead = 0;
            const DWORD nWant = static_cast<DWORD>(std::min<size_t>(data.size() - nDone, 1u << 24));
            if (!ReadFile(hFile, &data[nDone], nWant, &nRead, nullptr) || nRead == 0) {
                bOk = false;
                break;
            }
            nDone += nRead;
        }
    }
    CloseHandle(hFile);
    if (!bOk)
        data.clear();
    return bOk;
}

bool CNvFile::WriteReplacing(const char* pszPath, const std::string& data)
{
    const std::string strTarget = FullPath(pszPath);
    if (strTarget.empty())
        return false;
    const size_t nSlash = strTarget.find_last_of("\\/");
    if (nSlash == std::string::npos)
        return false;
    // Windows refuses to move a file over a read-only one, Wine does not: ask first, so a
    // read-only position stays as it is everywhere.
    const DWORD dwAttr = GetFileAttributesA(strTarget.c_str());
    if (dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    const std::string strFolder = strTarget.substr(0, nSlash + 1);
    char szTemp[MAX_PATH];
    if (strFolder.size() >= MAX_PATH - 14 || !GetTempFileNameA(strFolder.c_str(), "nvk", 0, szTemp))
        return false;

    HANDLE hFile = CreateFileA(szTemp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool bOk = hFile != INVALID_HANDLE_VALUE;
    if (bOk) {
        size_t nDone = 0;
        while (bOk && nDone < data.size()) {
            DWORD nWritten = 0;
            const DWORD nWant = static_cast<DWORD>(std::min<size_t>(data.size() - nDone, 1u << 24));
            bOk = WriteFile(hFile, data.data() + nDone, nWant, &nWritten, nullptr) && nWritten == nWant;
            nDone += nWritten;
        }
        bOk = FlushFileBuffers(hFile) && bOk;
        bOk = CloseHandle(hFile) && bOk;
    }
    if (bOk)
        bOk = MoveFileExA(szTemp, strTarget.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    if (!bOk)
        DeleteFileA(szTemp);
    return bOk;
}

std::string CNvFile::FullPath(const char* pszPath)
{
    if (!pszPath || !*pszPath)
        return std::string();
    const DWORD n = GetFullPathNameA(pszPath, 0, nullptr, nullptr);
    if (n == 0)
        return std::string();
    std::vector<char> buf(n + 1);
    const DWORD m = GetFullPathNameA(pszPath, n + 1, buf.data(), nullptr);
    if (m == 0 || m > n)
        return std::string();
    return std::string(buf.data(), m);
}
