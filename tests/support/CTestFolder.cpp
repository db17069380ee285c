/*
 * Makes a uniquely named folder for each object, named by process id and a per-process counter,
 * and removes its whole tree on destruction. Paths below it are joined with backslashes. The
 * helpers that need names exact in case, symbolic links or very long paths run shell commands on
 * the Linux side through the folder's Unix path, then poll until Wine lists the result.
 */
#include "CTestFolder.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "LinuxPrograms.h"

namespace {

std::string TempPath()
{
    char szTemp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, szTemp);
    return szTemp;
}

}  // namespace

CTestFolder::CTestFolder() : CTestFolder(TempPath())
{
}

CTestFolder::CTestFolder(const std::string& strParent)
{
    static int s_nCount = 0;
    char szName[64];
    // For example "trxtest_1234_1", and then "trxtest_1234_2" for the next folder made by process
    // 1234.
    std::snprintf(szName, sizeof(szName), "trxtest_%lu_%d", GetCurrentProcessId(), ++s_nCount);
    m_strFolder = strParent;
    if (m_strFolder.empty() || m_strFolder.back() != '\\')
        m_strFolder += '\\';
    m_strFolder += szName;
    // A folder left by an earlier, crashed run with the same process id starts empty.
    RemoveTree(m_strFolder);
    CreateDirectoryA(m_strFolder.c_str(), nullptr);
}

CTestFolder::~CTestFolder()
{
    RemoveTree(m_strFolder);
}

void CTestFolder::MakeFolder(const std::string& strRelative) const
{
    size_t nStart = 0;
    for (;;) {
        const size_t nSep = strRelative.find('\\', nStart);
        // Creates every prefix in turn: "a\\b\\c" makes "a", then "a\\b", then "a\\b\\c". A
        // failure on a folder that already exists is ignored.
        CreateDirectoryA(Path(strRelative.substr(0, nSep)).c_str(), nullptr);
        if (nSep == std::string::npos)
            break;
        nStart = nSep + 1;
    }
}

bool CTestFolder::MakeFolderExactCase(const std::string& strName) const
{
    const std::string strUnix = UnixPathOf(m_strFolder);
    if (strUnix.empty() || RunLinuxCommand("mkdir '" + strUnix + "/" + strName + "'") != 0)
        return false;
    // Look for the name as written.
    return WaitUntil([&]() {
        WIN32_FIND_DATAA fd;
        const HANDLE hFind = FindFirstFileA(Path("*").c_str(), &fd);
        bool bFound = false;
        for (BOOL bMore = hFind != INVALID_HANDLE_VALUE; bMore && !bFound; bMore = FindNextFileA(hFind, &fd))
            bFound = strName == fd.cFileName && (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (hFind != INVALID_HANDLE_VALUE)
            FindClose(hFind);
        return bFound;
    });
}

bool CTestFolder::MakeSymbolicLink(const std::string& strName, const std::string& strTarget) const
{
    const std::string strUnix = UnixPathOf(m_strFolder);
    if (strUnix.empty() || RunLinuxCommand("ln -s '" + strTarget + "' '" + strUnix + "/" + strName + "'") != 0)
        return false;
    return WaitUntil([&]() {
        WIN32_FIND_DATAA fd;
        const HANDLE hFind = FindFirstFileA(Path(strName).c_str(), &fd);
        if (hFind == INVALID_HANDLE_VALUE)
            return false;
        FindClose(hFind);
        return true;
    });
}

std::string CTestFolder::MakeFileOfLength(const std::string& strFirst, const std::string& strName, size_t nLength) const
{
    std::string strRelative = strFirst;
    // The fixed part is the folder, a separator, strFirst, a separator and strName. The rest of
    // the length is filled by folders, each with its own separator.
    const size_t nFixed = m_strFolder.size() + 1 + strFirst.size() + 1 + strName.size();
    // A remainder of exactly 1 could only be a separator with an empty folder name, so that length
    // is refused.
    if (nLength < nFixed || nLength == nFixed + 1)
        return std::string();
    size_t nLeft = nLength - nFixed;
    for (char c = 'a'; nLeft > 0; ++c) {
        // When more than 120 are left, a folder of 100 still leaves at least 20; otherwise the
        // rest becomes one last folder. For 250 left, this makes 100 of 'a', 100 of 'b', then 47
        // of 'c', and 250 - 101 - 101 - 48 leaves 0.
        const size_t nFolder = nLeft > 120 ? 100 : nLeft - 1;
        strRelative += "\\" + std::string(nFolder, c);
        nLeft -= nFolder + 1;
    }
    const std::string strUnix = UnixPathOf(m_strFolder);
    std::string strUnixFolder = strRelative;
    std::replace(strUnixFolder.begin(), strUnixFolder.end(), '\\', '/');
    strUnixFolder = strUnix + "/" + strUnixFolder;
    // mkdir -p makes the whole chain at once on the host, past the length that the ANSI calls
    // accept.
    if (strUnix.empty() ||
        RunLinuxCommand("mkdir -p '" + strUnixFolder + "' && touch '" + strUnixFolder + "/" + strName + "'") != 0)
        return std::string();
    return strRelative + "\\" + strName;
}

void CTestFolder::WriteFile(const std::string& strRelative, const std::string& data) const
{
    const size_t nSep = strRelative.rfind('\\');
    if (nSep != std::string::npos)
        MakeFolder(strRelative.substr(0, nSep));
    // A file that cannot be opened is left unwritten, with no report.
    FILE* f = std::fopen(Path(strRelative).c_str(), "wb");
    if (f) {
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }
}

// Answers an empty string when the file cannot be opened.
std::string CTestFolder::ReadFile(const std::string& strPath)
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
    return data;
}

std::vector<std::string> CTestFolder::NamesIn(const std::string& strFolder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    const HANDLE hFind = FindFirstFileA((strFolder + "\\*").c_str(), &fd);
    for (BOOL bMore = hFind != INVALID_HANDLE_VALUE; bMore; bMore = FindNextFileA(hFind, &fd)) {
        const std::string name = fd.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    if (hFind != INVALID_HANDLE_VALUE)
        FindClose(hFind);
    // Sorted by byte value, so upper-case names come before lower-case ones.
    std::sort(names.begin(), names.end());
    return names;
}

void CTestFolder::RemoveTree(const std::string& strFolder)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((strFolder + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string path = strFolder + "\\" + name;
            // The attributes are cleared so that a read-only file or folder can be deleted.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    // The shell fallback runs only when RemoveDirectoryA failed and the folder is still there.
    if (!RemoveDirectoryA(strFolder.c_str()) && GetFileAttributesA(strFolder.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // A symbolic link whose target went first is no longer listed, and its folder stays:
        // in a prefix used again, a later folder of the same name would begin with it.
        const std::string strUnix = UnixPathOf(strFolder);
        if (!strUnix.empty())
            RunLinuxCommand("rm -rf '" + strUnix + "'");
    }
}
