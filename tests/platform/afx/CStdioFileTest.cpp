/*
 * Tests the buffered text file: text mode turns each line feed into CR LF on writing and back on
 * reading, binary mode keeps bytes, and both ReadString forms handle limits, long lines and the
 * end of the file. Each test works in a CTestFolder and reopens files to check what reached disk,
 * using ReadRaw through plain CFile so the stored bytes are seen untranslated.
 */
#include "CStdioFile.h"

#include <string.h>

#include <gtest/gtest.h>

#include "CTestFolder.h"

namespace {

CString ReadRaw(const CString& strPath)
{
    CFile file(strPath, CFile::modeRead);
    CString strContent;
    // Read answers the byte count and ReleaseBuffer sets the length from it, so at most 4096 bytes
    // are returned.
    UINT n = file.Read(strContent.GetBuffer(4096), 4096);
    strContent.ReleaseBuffer(static_cast<int>(n));
    return strContent;
}

TEST(CStdioFileTest, TextModeWritesCrLfAndReadsLinesBack)
{
    CTestFolder folder;
    const CString strPath = folder.Path("version.dat").c_str();
    {
        CStdioFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        file.WriteString("erste Zeile\n");
        file.WriteString("zweite\n\nvierte ohne Ende");
        // Closed before the raw read; the other tests rely on the destructor at the end of the
        // block instead.
        file.Close();
    }
    EXPECT_STREQ("erste Zeile\r\nzweite\r\n\r\nvierte ohne Ende", ReadRaw(strPath));

    CStdioFile file(strPath, CFile::modeRead);
    // Seeded with "alt" so the last check proves a failed read leaves the string empty.
    CString strLine("alt");
    const char* const kLines[] = { "erste Zeile", "zweite", "", "vierte ohne Ende" };
    for (const char* pszLine : kLines) {
        ASSERT_TRUE(file.ReadString(strLine));
        EXPECT_STREQ(pszLine, strLine);
    }
    EXPECT_FALSE(file.ReadString(strLine));
    EXPECT_TRUE(strLine.IsEmpty());
}

TEST(CStdioFileTest, BinaryModeKeepsBytes)
{
    CTestFolder folder;
    const CString strPath = folder.Path("roh.dat").c_str();
    {
        CStdioFile file(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString("a\nb\n");
    }
    EXPECT_STREQ("a\nb\n", ReadRaw(strPath));
}

TEST(CStdioFileTest, BufferFormKeepsTheLineFeedAndLimits)
{
    CTestFolder folder;
    const CString strPath = folder.Path("puffer.txt").c_str();
    {
        CStdioFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        file.WriteString("abcdef\nxy\n");
    }
    CStdioFile file(strPath, CFile::modeRead);
    char szBuffer[5];
    // Filled with '#' so a missing terminator would show in the comparisons.
    memset(szBuffer, '#', sizeof(szBuffer));
    ASSERT_NE(nullptr, file.ReadString(szBuffer, 5));
    EXPECT_STREQ("abcd", szBuffer) << "at most max - 1 characters";
    ASSERT_NE(nullptr, file.ReadString(szBuffer, 5));
    EXPECT_STREQ("ef\n", szBuffer) << "the line feed is kept";
    ASSERT_NE(nullptr, file.ReadString(szBuffer, 5));
    EXPECT_STREQ("xy\n", szBuffer);
    EXPECT_EQ(nullptr, file.ReadString(szBuffer, 5));
}

TEST(CStdioFileTest, LongLinesAreReadWhole)
{
    CTestFolder folder;
    const CString strPath = folder.Path("lang.txt").c_str();
    const CString strLong('x', 3000);
    {
        CStdioFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        file.WriteString(strLong + "\n" + "kurz\n");
    }
    CStdioFile file(strPath, CFile::modeRead);
    CString strLine;
    ASSERT_TRUE(file.ReadString(strLine));
    EXPECT_EQ(3000, strLine.GetLength());
    ASSERT_TRUE(file.ReadString(strLine));
    EXPECT_STREQ("kurz", strLine);
}

TEST(CStdioFileTest, OpenFailureAndAppending)
{
    CTestFolder folder;
    CStdioFile file;
    CFileException e;
    // A failed Open reports the cause through the exception object instead of throwing, and leaves
    // no stream.
    EXPECT_FALSE(file.Open(folder.Path("fehlt.txt").c_str(), CFile::modeRead, &e));
    EXPECT_EQ(CFileException::fileNotFound, e.m_cause);
    EXPECT_EQ(nullptr, file.m_pStream);

    const CString strPath = folder.Path("log.txt").c_str();
    for (const char* pszLine : { "eins\n", "zwei\n" }) {
        // modeNoTruncate with modeCreate keeps the existing file, so the second pass adds its line
        // after the first.
        CStdioFile log(strPath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        log.WriteString(pszLine);
    }
    EXPECT_STREQ("eins\r\nzwei\r\n", ReadRaw(strPath));
    CStdioFile log(strPath, CFile::modeRead);
    // Two four-letter lines plus CR LF each: 2 × 6 = 12 bytes.
    EXPECT_EQ(12u, log.GetLength());
}

}
