#pragma once

#include <string>
#include <vector>

// A fresh folder under the prefix's temporary folder (or the given one) for one test, removed
// with its whole tree when the test ends.
class CTestFolder
{
public:
    CTestFolder();
    explicit CTestFolder(const std::string& strParent);
    ~CTestFolder();
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;

    const std::string& Path() const { return m_strFolder; }
    // Full path of a file or folder below the test folder ("sub\\a.txt").
    std::string Path(const char* pszRelative) const { return m_strFolder + "\\" + pszRelative; }
    std::string Path(const std::string& strRelative) const { return Path(strRelative.c_str()); }

    // Writes a file below the folder, creating missing folders on the way.
    void WriteFile(const std::string& strRelative, const std::string& data) const;
    void MakeFolder(const std::string& strRelative) const;
    // Makes one folder of exactly this name on the host's file system, also beside one whose
    // name differs only in case (which Windows would take for the same); false when Wine cannot
    // do it.
    bool MakeFolderExactCase(const std::string& strName) const;
    // Makes a symbolic link of that name in the folder to the target (a Linux path, relative to
    // the folder or absolute); false when Wine cannot do it.
    bool MakeSymbolicLink(const std::string& strName, const std::string& strTarget) const;
    // Makes an empty file "<first folder>\\<folders of at most 100 characters>\\<name>" below the
    // folder whose full path is exactly nLength characters long, on the host's file system (Wine's
    // ANSI calls take no path longer than MAX_PATH); its relative path, "" when it cannot be made.
    // Such a tree is left to the test to remove (RemoveTree takes no path that long).
    std::string MakeFileOfLength(const std::string& strFirst, const std::string& strName, size_t nLength) const;
    static std::string ReadFile(const std::string& strPath);
    // Names of the files and folders in a folder, sorted.
    static std::vector<std::string> NamesIn(const std::string& strFolder);

private:
    static void RemoveTree(const std::string& strFolder);

    std::string m_strFolder;
};
