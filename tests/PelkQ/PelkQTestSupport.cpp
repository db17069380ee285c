/*
 * Gives tests the module's globals from the installation beside the test build: suite setup points
 * the program folder there, then builds the settings and then the program database; teardown
 * destroys them in reverse order and clears the override.
 */
#include "PelkQTestSupport.h"

#include <windows.h>

#include <cstdio>

#include "CProgDB.h"
#include "CRegSettings.h"
#include "SystemFolders.h"

CString InstalledProgDir()
{
    char szPath[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    CString strDir = szPath;
    // Drops the executable's name to leave its folder; the next cut, on return, gives the build
    // folder.
    strDir = strDir.Left(strDir.ReverseFind('\\'));
    // build\tests -> build\install\prog
    return strDir.Left(strDir.ReverseFind('\\')) + "\\install\\prog";
}

void CPelkQTest::SetUpTestSuite()
{
    SetProgDirOverride(InstalledProgDir());
    CRegSettings::BuildGlobal();
    CProgDB::BuildGlobal();
}

void CPelkQTest::TearDownTestSuite()
{
    CProgDB::DestroyGlobal();
    CRegSettings::DestroyGlobal();
    SetProgDirOverride(NULL);
}

std::string ReadFileText(const CString& strPath)
{
    std::string text;
    FILE* pFile = fopen(strPath, "rb");
    // A file that cannot be opened reads as empty text.
    if (pFile == NULL)
        return text;
    char buf[4096];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pFile)) > 0)
        text.append(buf, n);
    fclose(pFile);
    return text;
}
