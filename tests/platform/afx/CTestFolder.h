/*
 * Gives each test its own directory below the system temporary folder, named from the process id
 * and a counter, and deletes it with everything in it when the object is destroyed. The
 * constructor builds and creates the path; Path joins a file name onto it; the destructor walks
 * the tree depth first. Copying is deleted, so only one object removes a given folder.
 */
#pragma once

#include <windows.h>

#include "CString.h"

// A fresh folder below the prefix's temporary folder for one test; removed with its files.
class CTestFolder
{
public:
    CTestFolder()
    {
        char szTemp[MAX_PATH];
        ::GetTempPathA(sizeof(szTemp), szTemp);
        // Shared by every instance in the process, so two folders get different names, such as
        // afx_test_1234_1 and afx_test_1234_2; GetTempPathA ends its path with a backslash, so no
        // separator is added.
        static int s_nCounter = 0;
        m_strPath.Format("%safx_test_%lu_%d", szTemp, ::GetCurrentProcessId(), ++s_nCounter);
        ::CreateDirectoryA(m_strPath, NULL);
    }
    ~CTestFolder() { RemoveTree(m_strPath); }
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;

    CString Path(const char* pszName) const { return m_strPath + "\\" + pszName; }
    const CString& Root() const { return m_strPath; }

private:
    static void RemoveTree(const CString& strPath)
    {
        WIN32_FIND_DATAA data;
        HANDLE h = ::FindFirstFileA(strPath + "\\*", &data);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                CString strName(data.cFileName);
                // Skipping these keeps the recursion from re-entering this folder or climbing to
                // its parent.
                if (strName == "." || strName == "..")
                    continue;
                CString strChild = strPath + "\\" + strName;
                ::SetFileAttributesA(strChild, FILE_ATTRIBUTE_NORMAL);
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(strChild);
                else
                    ::DeleteFileA(strChild);
            } while (::FindNextFileA(h, &data));
            ::FindClose(h);
        }
        ::RemoveDirectoryA(strPath);
    }

    CString m_strPath;
};
