/*
 * Gives each test its own empty folder under the system temp path, named from the process id and a
 * per-process counter, and deletes it with all its contents on destruction. MakeFolder and
 * WriteFile take backslash-separated paths relative to that folder, and WriteFile creates the
 * missing parent folders before writing. ReadFile and RemoveTree take full paths.
 */
#include "CScratchFolder.h"

#include <windows.h>

#include <cstdio>

CScratchFolder::CScratchFolder()
{
    // The counter gives each object in one process a different folder name.
    static int s_nCount = 0;
    char szTemp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, szTemp);
    char szName[64];
    std::snprintf(szName, sizeof(szName), "valtest_%lu_%d", GetCurrentProcessId(), ++s_nCount);
    m_strFolder = std::string(szTemp) + szName;
    // Clears any leftover folder with the same name before creating it.
    RemoveTree(m_strFolder);
    CreateDirectoryA(m_strFolder.c_str(), nullptr);
}

CScratchFolder::~CScratchFolder()
{
    RemoveTree(m_strFolder);
}

void CScratchFolder::MakeFolder(const std::string& strRelative) const
{
    std::string path = m_strFolder;
    size_t nStart = 0;
    for (;;) {
        const size_t nSep = strRelative.find('\\', nStart);
        // Each pass creates one more level, so "a\b" creates "a" and then "a\b". Folders that
        // already exist make CreateDirectoryA fail, and that result is ignored.
        path = m_strFolder + "\\" + strRelative.substr(0, nSep);
        CreateDirectoryA(path.c_str(), nullptr);
        if (nSep == std::string::npos)
            break;
        nStart = nSep + 1;
    }
}

void CScratchFolder::WriteFile(const std::string& strRelative, const std::string& data) const
{
    const size_t nSep = strRelative.rfind('\\');
    if (nSep != std::string::npos)
        MakeFolder(strRelative.substr(0, nSep));
    FILE* f = std::fopen(Path(strRelative).c_str(), "wb");
    if (f) {
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }
}

std::string CScratchFolder::ReadFile(const std::string& strPath)
{
    std::string data;
    FILE* f = std::fopen(strPath.c_str(), "rb");
    if (f) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
            data.append(buf, n);
        std::fclose(f);
    }
    // A file that cannot be opened gives an empty string.
    return data;
}

void CScratchFolder::RemoveTree(const std::string& strFolder)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((strFolder + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string path = strFolder + "\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                // Clears the read-only attribute so that DeleteFileA can remove the file.
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    // Removes the folder once it is empty; a missing folder is ignored.
    RemoveDirectoryA(strFolder.c_str());
}
