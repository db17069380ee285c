/*
 * Tests the wildcard file search on files created in a temporary folder. FindFile starts a search,
 * and each FindNextFile makes the next match current. When that match is the last one,
 * FindNextFile answers FALSE but still fills in its name, path and attributes. The loops therefore
 * run until the return is FALSE and still process the entry from that final call.
 */
#include "CFileFind.h"

#include <gtest/gtest.h>

#include "CFile.h"
#include "CTestFolder.h"

namespace {

TEST(CFileFindTest, LastEntryAnswersFalseButIsValid)
{
    CTestFolder folder;
    for (const char* pszName : { "a.dat", "b.dat", "c.txt" }) {
        // Each CFile lives for one loop pass only, so the file is created empty and closed again
        // before the search starts.
        CFile file(folder.Path(pszName).c_str(), CFile::modeCreate | CFile::modeWrite);
    }
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile(folder.Path("*.dat").c_str()));
    EXPECT_STREQ("", finder.GetFileName()) << "nothing is current before the first FindNextFile";
    CString strNames;
    BOOL bMore = TRUE;
    int nCount = 0;
    while (bMore) {
        bMore = finder.FindNextFile();
        strNames += finder.GetFileName() + ";";
        EXPECT_STREQ(folder.Path(finder.GetFileName()).c_str(), finder.GetFilePath());
        EXPECT_FALSE(finder.IsDirectory());
        ++nCount;
    }
    EXPECT_EQ(2, nCount);
    // The search order is not fixed, so both orders of the two .dat names are accepted, and c.txt
    // must not appear.
    EXPECT_TRUE(strNames == "a.dat;b.dat;" || strNames == "b.dat;a.dat;") << strNames.GetString();
    finder.Close();
    EXPECT_FALSE(finder.FindFile(folder.Path("*.xyz").c_str()));
}

TEST(CFileFindTest, SingleMatchAndDots)
{
    CTestFolder folder;
    {
        CFile file(folder.Path("einzig.kvx").c_str(), CFile::modeCreate | CFile::modeWrite);
        file.Write("1234", 4);
    }
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile(folder.Path("einzig.kvx").c_str()));
    EXPECT_FALSE(finder.FindNextFile()) << "the only entry is the last one";
    EXPECT_STREQ("einzig.kvx", finder.GetFileName());
    EXPECT_STREQ("einzig", finder.GetFileTitle());
    EXPECT_EQ(4u, finder.GetLength());

    ASSERT_TRUE(finder.FindFile(folder.Path("*").c_str()));
    int nDots = 0;
    int nFiles = 0;
    BOOL bMore = TRUE;
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDots()) {
            ++nDots;
            EXPECT_TRUE(finder.IsDirectory());
        } else {
            ++nFiles;
        }
    }
    EXPECT_EQ(2, nDots);
    EXPECT_EQ(1, nFiles);
}

}
