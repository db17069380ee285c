#pragma once

#include <string>

// A fresh folder under the prefix's temporary folder for one test, removed with its files.
class CTestFolder
{
public:
    CTestFolder();
    ~CTestFolder();
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;

    std::string Path(const char* pszName) const;        // full path of a file in the folder
    static void WriteFile(const std::string& strPath, const std::string& data);
    static std::string ReadFile(const std::string& strPath);

private:
    std::string m_strFolder;
};
