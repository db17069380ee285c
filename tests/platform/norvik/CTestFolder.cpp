/*
 * Gives each test its own folder under the system temporary path, named from the process id and a
 * running count, and removes its plain files and the folder on destruction. Static helpers read or
 * write a whole file as bytes.
 */
#include "CTestFolder.h"

#include <windows.h>

#include <cstdio>

CTestFolder::CTestFolder()
{
    static int s_nCount = 0;
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    char szName[64];
    // The id keeps processes apart and the count keeps one process's folders apart, e.g. the
    // second folder in process 4242 is "nvtest_4242_2".
    std::snprintf(szName, sizeof(szName), "nvtest_%lu_%d", GetCurrentProcessId(), ++s_nCount);
    m_strFolder = std::string(szTemp) + szName;
    CreateDirectoryA(m_strFolder.c_str(), nullptr);
}

CTestFolder::~CTestFolder()
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((m_strFolder + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                const std::string strFile = m_strFolder + "\\" + fd.cFileName;
                // DeleteFileA fails on a read-only file, so that attribute is cleared first.
                SetFileAttributesA(strFile.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(strFile.c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(m_strFolder.c_str());
}

std::string CTestFolder::Path(const char* pszName) const
{
    return m_strFolder + "\\" + pszName;
}

void CTestFolder::WriteFile(const std::string& strPath, const std::string& data)
{
    FILE* f = std::fopen(strPath.c_str(), "wb");
    // A file that cannot be opened is skipped without any report.
    if (f) {
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }
}

std::string CTestFolder::ReadFile(const std::string& strPath)
{
    std::string data;
    FILE* f = std::fopen(strPath.c_str(), "rb");
    if (f) {
        char buf[4096];
        size_t n;
        // Reads 4096-byte blocks until fread returns 0, so a missing or empty file gives "".
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
            data.append(buf, n);
        std::fclose(f);
    }
    return data;
}
