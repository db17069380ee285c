// Where the user material database lies, from the registry values.
#include "CStMaterialFiles.h"

#include <gtest/gtest.h>

namespace {

// UserProfileFolder turns a registry value into the folder of the user database. An empty value
// falls back to the installation folder passed as the second argument, a path to the profile
// database gives that database's folder, and a trailing backslash is dropped. UserFileName accepts
// only a plain file name and falls back to user.material.dat when the value is empty or is a path,
// a drive-relative name or "..".
TEST(CStMaterialFilesTest, UserProfileFolderAndFileName)
{
    struct Case
    {
        const char* pszValue;
        const char* pszFolder;
        const char* why;
    };
    const Case folders[] = {
        { "", "C:\\inst", "no value: the installation folder" },
        { "D:\\Benutzer\\Profile", "D:\\Benutzer\\Profile", "a folder" },
        { "D:\\Benutzer\\userProfil.vfx", "D:\\Benutzer", "the profile database itself" },
        { "D:\\Benutzer\\", "D:\\Benutzer", "a trailing backslash" },
    };
    for (const Case& c : folders) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.pszFolder, CStMaterialFiles::UserProfileFolder(c.pszValue, "C:\\inst"));
    }
    // The same Case type is reused, with pszFolder holding the expected file name.
    const Case files[] = {
        { "", "user.material.dat", "no value" },
        { "meine.dat", "meine.dat", "a plain name" },
        { "..\\..\\windows\\win.ini", "user.material.dat", "a path is no file name" },
        { "C:x.dat", "user.material.dat", "a drive" },
        { "..", "user.material.dat", "the parent folder" },
    };
    for (const Case& c : files) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.pszFolder, CStMaterialFiles::UserFileName(c.pszValue));
    }
}

}  // namespace
