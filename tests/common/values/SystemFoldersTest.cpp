// Program, installation, data and current folders.
#include "SystemFolders.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "CCurrentDirGuard.h"
#include "CTestFolder.h"

namespace {

// The program folder is the executable's path up to its last backslash, without the backslash. The
// installation folder is one more level up, e.g. C:\Suite\Prog\x.exe gives C:\Suite\Prog, then
// C:\Suite.
TEST(SystemFoldersTest, ProgramFolderIsTheExecutablesAndInstallationItsParent)
{
    char szExe[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    CString strExe(szExe);
    const CString strProg = strExe.Left(strExe.ReverseFind('\\'));
    EXPECT_EQ(strProg, GetProgDir());
    EXPECT_EQ(strProg.Left(strProg.ReverseFind('\\')), GetInstallDir());
}

TEST(SystemFoldersTest, OverridePointsAtAFixtureInstallation)
{
    // The override is given with a trailing backslash that both getters strip. Passing NULL
    // returns to the real executable's folder.
    SetProgDirOverride("C:\\Suite\\Prog\\");
    EXPECT_EQ("C:\\Suite\\Prog", GetProgDir());
    EXPECT_EQ("C:\\Suite", GetInstallDir());
    SetProgDirOverride(NULL);
    EXPECT_NE("C:\\Suite\\Prog", GetProgDir());
}

TEST(SystemFoldersTest, DataFolderFallsBackToInstallation)
{
    const CString strCommon = GetCommonAppDataDir();
    ASSERT_FALSE(strCommon.IsEmpty());
    EXPECT_NE('\\', strCommon[strCommon.GetLength() - 1]);
    CTestFolder folder;
    const std::string prog = folder.Path("prog");
    SetProgDirOverride(prog.c_str());
    // The data folder is the common application-data folder plus "\trx" where that exists,
    // otherwise the installation folder, here the parent of the fixture's "prog" folder.
    if (GetFileAttributesA(strCommon + "\\trx") == INVALID_FILE_ATTRIBUTES)
        EXPECT_EQ(CString(folder.Path().c_str()), GetDataDir());
    else
        EXPECT_EQ(strCommon + "\\trx", GetDataDir());
    SetProgDirOverride(NULL);
}

TEST(SystemFoldersTest, CurrentFolderWithoutTrailingBackslash)
{
    CTestFolder folder;
    CCurrentDirGuard guard;
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
    // Even at a drive root the trailing backslash is dropped, so "C:\" is reported as "C:". The
    // guard restores the previous current folder when the test ends.
    EXPECT_EQ("C:", GetCurrentDir());
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    EXPECT_EQ(CString(folder.Path().c_str()), GetCurrentDir());
}

TEST(SystemFoldersTest, TempFolderHasNoTrailingBackslash)
{
    const CString strTemp = GetTempDir();
    ASSERT_FALSE(strTemp.IsEmpty());
    EXPECT_NE('\\', strTemp[strTemp.GetLength() - 1]);
}

}  // namespace
