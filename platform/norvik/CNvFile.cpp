/*
 * Reads whole files with Win32 calls, hands saves to CFileReplacer, and expands paths with
 * GetFullPathNameA.
 */
#include "CNvFile.h"

#include <windows.h>

#include <algorithm>
#include <vector>


bool CNvFile::ReadAll(const char* pszPath, std::string& data)
{
    if (!pszPath || !*pszPath)
        return false;
    // Other processes may keep writing or deleting the file while it is read.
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
            // ReadFile takes a DWORD count, so reads go in chunks of at most 16 MiB.
            const DWORD nWant = static_cast<DWORD>(std::min<size_t>(data.size() - nDone, 1u << 24));
            // A read of 0 bytes before the expected size means the file shrank, so the read fails.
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

bool CNvFile::WriteReplacing(const char* pszPath, const std::string& data, CFileReplacer::Outcome& outcome)
{
    return CFileReplacer::Write(pszPath, data, outcome);
}

std::string CNvFile::FullPath(const char* pszPath)
{
    if (!pszPath || !*pszPath)
        return std::string();
    // The first call returns the size needed including the terminator, and the second returns the
    // length without it; a larger second result means the path changed between the calls.
    const DWORD n = GetFullPathNameA(pszPath, 0, nullptr, nullptr);
    if (n == 0)
        return std::string();
    std::vector<char> buf(n + 1);
    const DWORD m = GetFullPathNameA(pszPath, n + 1, buf.data(), nullptr);
    if (m == 0 || m > n)
        return std::string();
    return std::string(buf.data(), m);
}
