// The current folder is made current again when the guard ends.
#include "CCurrentDirGuard.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "CTestFolder.h"
#include "SystemFolders.h"

namespace {

TEST(CCurrentDirGuardTest, RestoresCurrentFolder)
{
    CTestFolder folder;
    // Saves the starting folder so the last step can make it current again, because the second
    // guard below restores the drive root rather than this folder.
    const CString strBefore = GetCurrentDir();
    {
        CCurrentDirGuard guard;
        ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    }
    EXPECT_EQ(strBefore, GetCurrentDir());
    {
        ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
        // The guard is created while the drive root is current, so ending it must bring back
        // "C:\\", which GetCurrentDir returns without its trailing backslash.
        CCurrentDirGuard guard;
        ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    }
    EXPECT_EQ("C:", GetCurrentDir()) << "a drive root is made current again as its root";
    SetCurrentDirectoryA(strBefore);
}

}  // namespace
