#pragma once

#include <string>

// A fresh folder under the prefix's temporary folder for one test, removed with its whole
// tree when the test ends.
class CScratchFolder
{
public:
    CScratchFolder();
    ~CScratchFolder();
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::string& Path() const { return m_strFolder; }
    // Full path of a file or folder below the scratch folder ("sub\\a.txt").
    std::string Path(const std::string& strRelative) const { return m_strFolder + "\\" + strRelative; }

    // Writes a file below the folder, creating missing folders on the way.
    void WriteFile(const std::string& strRelative, const std::string& data) const;
    void MakeFolder(const std::string& strRelative) const;
    static std::string ReadFile(const std::string& strPath);
    static void RemoveTree(const std::string& strFolder);

private:
    std::string m_strFolder;
};
