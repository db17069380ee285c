// Folders made with their parents, and the folder part of a path.
#include "FileFunctions.h"

#include <gtest/gtest.h>

#include <string>

#include "CTestFolder.h"

// MakeDirectory succeeds for a drive root in either letter case, for a folder that already exists
// and for a nested path whose parents are missing. It fails when a file blocks the path or already
// carries the requested name.
TEST(FileFunctionsTest, MakesMissingParentsAndTakesExistingFoldersAndDriveRoots)
{
    CTestFolder folder;
    EXPECT_TRUE(MakeDirectory("C:\\"));
    EXPECT_TRUE(MakeDirectory("c:\\"));
    EXPECT_TRUE(MakeDirectory(folder.Path().c_str())) << "exists already";
    const std::string deep = folder.Path("a\\b\\c");
    EXPECT_TRUE(MakeDirectory(deep.c_str()));
    // A value other than INVALID_FILE_ATTRIBUTES means the path exists, which proves the deepest
    // folder was created.
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(deep.c_str()));

    folder.WriteFile("datei", "x");
    EXPECT_FALSE(MakeDirectory(folder.Path("datei\\unter").c_str())) << "a file stands in the way";
    EXPECT_FALSE(MakeDirectory(folder.Path("datei").c_str())) << "a file of that name is no folder";
}

TEST(FileFunctionsTest, DriveAndFolderOfAPath)
{
    struct Case
    {
        const char* path;
        const char* expected;
    };
    // The result keeps everything up to and including the last backslash. A bare file name yields
    // an empty string, and a path that ends in a backslash comes back unchanged.
    const Case cases[] = {
        { "C:\\Pfahl\\Daten\\p1.kvx", "C:\\Pfahl\\Daten\\" },
        { "C:\\p1.kvx", "C:\\" },
        { "Daten\\p1.kvx", "Daten\\" },
        { "p1.kvx", "" },
        { "C:\\Pfahl\\", "C:\\Pfahl\\" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, std::string(GetDriveAndDir(c.path))) << c.path;
}
