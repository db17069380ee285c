/*
 * Tests the file wrapper against real files in a temporary folder: opening with mode and share
 * flags, reading, seeking, writing, file status, and how OS error codes map to CFileException
 * causes. Failures take two routes. Open with an exception record returns FALSE and fills the
 * record. The constructor, Write, Remove and Rename throw a heap-allocated CFileException, which
 * the catcher frees with Delete. Each test works in its own CTestFolder.
 */
#include "CFile.h"

#include <string.h>

#include <gtest/gtest.h>

#include "CTestFolder.h"

namespace {

// Creates or truncates the file and writes the bytes, then calls Close explicitly so the data is
// written out before the caller reopens the file.
void WriteBytes(const CString& strPath, const char* pData, UINT nCount)
{
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(pData, nCount);
    file.Close();
}

TEST(CFileTest, OpenFailureFillsTheRecord)
{
    CTestFolder folder;
    // Each case pairs a path and open flags with the cause Open must report; why labels the case
    // in failure output through SCOPED_TRACE.
    struct Case { CString path; UINT flags; int cause; const char* why; };
    // The folder path itself is opened for writing to get accessDenied, and a default-constructed
    // CString supplies an empty name that must report badPath.
    const Case kCases[] = {
        { folder.Path("fehlt.dat").c_str(), CFile::modeRead, CFileException::fileNotFound, "missing file" },
        { folder.Path("kein\\ordner\\x.dat").c_str(), CFile::modeCreate | CFile::modeWrite, CFileException::badPath,
          "missing folder" },
        { folder.Path().c_str(), CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied, "a folder" },
        { CString(), CFile::modeRead, CFileException::badPath, "empty name" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CFile file;
        CFileException e;
        EXPECT_FALSE(file.Open(c.path, c.flags, &e));
        EXPECT_EQ(c.cause, e.m_cause);
        // The record carries the path exactly as it was passed, including the empty one.
        EXPECT_STREQ(c.path, e.m_strFileName);
        EXPECT_EQ(CFile::hFileNull, file.m_hFile);
    }
}

TEST(CFileTest, ConstructorRaisesWithCauseAndName)
{
    CTestFolder folder;
    const CString strPath = folder.Path("nicht da.kvx").c_str();
    // The constructor takes no record, so a failed open shows up as a thrown pointer; pCaught
    // stays NULL if nothing is thrown, and the ASSERT below catches that.
    CFileException* pCaught = NULL;
    try {
        CFile file(strPath, CFile::modeRead | CFile::shareDenyWrite);
    } catch (CFileException* e) {
        pCaught = e;
    }
    ASSERT_NE(nullptr, pCaught);
    EXPECT_EQ(CFileException::fileNotFound, pCaught->m_cause);
    // Besides the mapped cause, the raw Windows error code is kept in m_lOsError.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, pCaught->m_lOsError);
    EXPECT_STREQ(strPath, pCaught->m_strFileName);
    char szText[512];
    EXPECT_TRUE(pCaught->GetErrorMessage(szText, sizeof(szText)));
    // The German message text embeds the full path in quotes.
    EXPECT_STREQ(CString("Die Datei \"") + strPath + "\" wurde nicht gefunden.", szText);
    // The thrown object is on the heap and belongs to the catcher; Delete frees it.
    pCaught->Delete();
}

TEST(CFileTest, ReadAnswersZeroAtTheEnd)
{
    CTestFolder folder;
    const CString strPath = folder.Path("acht.bin").c_str();
    const double values[2] = { 1.5, -2.25 };
    // Two doubles give 16 bytes, so the file holds exactly two 8-byte values.
    WriteBytes(strPath, reinterpret_cast<const char*>(values), sizeof(values));

    CFile file(strPath, CFile::modeRead);
    EXPECT_EQ(16u, file.GetLength());
    double dRead = 0.0;
    EXPECT_EQ(8u, file.Read(&dRead, 8));
    EXPECT_EQ(1.5, dRead);
    EXPECT_EQ(8u, file.GetPosition());
    char buffer[32];
    // After 8 of the 16 bytes are read, asking for 32 returns only the remaining 8.
    EXPECT_EQ(8u, file.Read(buffer, sizeof(buffer))) << "a short read at the end";
    EXPECT_EQ(0u, file.Read(buffer, sizeof(buffer))) << "0 at the end, no exception";
    // Seeking -16 from the end of a 16-byte file lands at 0, and Seek returns the new absolute
    // position; moving 8 from there answers 8, where the second double starts.
    EXPECT_EQ(0u, file.Seek(-16, CFile::end));
    EXPECT_EQ(8u, file.Seek(8, CFile::current));
    EXPECT_EQ(8u, file.Read(&dRead, 8));
    EXPECT_EQ(-2.25, dRead);
    EXPECT_STREQ("acht.bin", file.GetFileName());
    EXPECT_STREQ("acht", file.GetFileTitle());
    EXPECT_STREQ(strPath, file.GetFilePath());
}

TEST(CFileTest, CreateTruncatesUnlessNoTruncate)
{
    CTestFolder folder;
    const CString strPath = folder.Path("daten.txt").c_str();
    WriteBytes(strPath, "123456", 6);
    {
        // modeNoTruncate together with modeCreate opens an existing file unchanged and creates it
        // only when it is missing.
        CFile file(strPath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(6u, file.GetLength()) << "open or create keeps the content";
        file.SeekToEnd();
        file.Write("78", 2);
    }
    {
        CFile file(strPath, CFile::modeRead);
        EXPECT_EQ(8u, file.GetLength());
    }
    {
        // modeCreate without modeNoTruncate cuts the 8 bytes written above back to 0.
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(0u, file.GetLength());
    }
}

TEST(CFileTest, WritingAReadOnlyHandleRaises)
{
    CTestFolder folder;
    const CString strPath = folder.Path("lesen.bin").c_str();
    WriteBytes(strPath, "x", 1);
    CFile file(strPath, CFile::modeRead);
    CFileException* pCaught = NULL;
    try {
        // Writing through a handle opened with modeRead throws instead of returning a count.
        file.Write("abc", 3);
    } catch (CFileException* e) {
        pCaught = e;
    }
    ASSERT_NE(nullptr, pCaught);
    EXPECT_EQ(CFileException::accessDenied, pCaught->m_cause);
    EXPECT_STREQ(strPath, pCaught->m_strFileName);
    pCaught->Delete();
}

TEST(CFileTest, SharingViolationIsReported)
{
    CTestFolder folder;
    const CString strPath = folder.Path("gesperrt.bin").c_str();
    WriteBytes(strPath, "x", 1);
    // The first handle stays open with shareExclusive for the whole test, so the second open fails
    // even though it asks to share everything.
    CFile first(strPath, CFile::modeRead | CFile::shareExclusive);
    CFile second;
    CFileException e;
    EXPECT_FALSE(second.Open(strPath, CFile::modeRead | CFile::shareDenyNone, &e));
    EXPECT_EQ(CFileException::sharingViolation, e.m_cause);
}

TEST(CFileTest, StatusOfFilesAndFolders)
{
    CTestFolder folder;
    const CString strPath = folder.Path("status.bin").c_str();
    WriteBytes(strPath, "12345", 5);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(strPath, status));
    EXPECT_EQ(5u, status.m_size);
    // A plain file has no directory bit, and its size and full name come back as written.
    EXPECT_EQ(0, status.m_attribute & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_NE(0, status.m_mtime.GetTime());
    EXPECT_STREQ(strPath, status.m_szFullName);

    // GetStatus also succeeds for a folder and reports the directory bit; it answers FALSE for a
    // missing name.
    ASSERT_TRUE(CFile::GetStatus(folder.Path().c_str(), status)) << "a folder exists too";
    EXPECT_NE(0, status.m_attribute & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(CFile::GetStatus(folder.Path("fehlt").c_str(), status));
}

TEST(CFileTest, SetStatusKeepsZeroTimesAndClearsReadOnly)
{
    CTestFolder folder;
    const CString strPath = folder.Path("zeit.bin").c_str();
    WriteBytes(strPath, "1", 1);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(strPath, status));

    // New times on the file, then read-only with times 0 (= unchanged).
    const CTime timeSet(2020, 3, 4, 5, 6, 8);
    status.m_mtime = timeSet;
    status.m_atime = timeSet;
    // SetStatus writes the times onto the file, and reading the status back checks that the
    // modification time round-trips.
    CFile::SetStatus(strPath, status);
    CFileStatus read;
    ASSERT_TRUE(CFile::GetStatus(strPath, read));
    EXPECT_EQ(timeSet.GetTime(), read.m_mtime.GetTime());

    CFileStatus readOnly = read;
    readOnly.m_attribute |= FILE_ATTRIBUTE_READONLY;
    readOnly.m_ctime = readOnly.m_mtime = readOnly.m_atime = CTime(0);
    CFile::SetStatus(strPath, readOnly);
    ASSERT_TRUE(CFile::GetStatus(strPath, read));
    EXPECT_NE(0, read.m_attribute & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(timeSet.GetTime(), read.m_mtime.GetTime()) << "times 0 leave the times alone";

    // Clearing read-only and setting a time in one call works on a read-only file.
    CFileStatus writable = read;
    writable.m_attribute &= ~FILE_ATTRIBUTE_READONLY;
    writable.m_mtime = CTime(2021, 1, 2, 3, 4, 6);
    CFile::SetStatus(strPath, writable);
    ASSERT_TRUE(CFile::GetStatus(strPath, read));
    EXPECT_EQ(0, read.m_attribute & FILE_ATTRIBUTE_READONLY);
    // The new modification time arrived even though the file was read-only when the call started.
    EXPECT_EQ(writable.m_mtime.GetTime(), read.m_mtime.GetTime());
}

TEST(CFileTest, SetStatusWithZeroModificationTimeKeepsTheOtherTimes)
{
    CTestFolder folder;
    const CString strPath = folder.Path("attribut.bin").c_str();
    WriteBytes(strPath, "1", 1);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(strPath, status));
    status.m_mtime = CTime(2019, 5, 6, 7, 8, 10);
    status.m_atime = CTime(2019, 5, 7, 7, 8, 10);
    CFile::SetStatus(strPath, status);
    CFileStatus before;
    ASSERT_TRUE(CFile::GetStatus(strPath, before));

    // Changing only the attributes: modification time 0, the other times as they were read
    // or changed - none of them is written.
    CFileStatus readOnly = before;
    readOnly.m_mtime = CTime(0);
    readOnly.m_atime = CTime(2022, 8, 9, 10, 11, 12);
    readOnly.m_attribute |= FILE_ATTRIBUTE_READONLY;
    CFile::SetStatus(strPath, readOnly);
    CFileStatus after;
    ASSERT_TRUE(CFile::GetStatus(strPath, after));
    EXPECT_NE(0, after.m_attribute & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(before.m_mtime.GetTime(), after.m_mtime.GetTime());
    EXPECT_EQ(before.m_atime.GetTime(), after.m_atime.GetTime());

    // Clears read-only again before the test ends, again with modification time 0 so that only the
    // attribute changes.
    after.m_attribute &= ~FILE_ATTRIBUTE_READONLY;
    after.m_mtime = CTime(0);
    CFile::SetStatus(strPath, after);
}

TEST(CFileTest, RemoveAndRenameRaiseOnFailure)
{
    CTestFolder folder;
    const CString strOld = folder.Path("alt.txt").c_str();
    const CString strNew = folder.Path("neu.txt").c_str();
    WriteBytes(strOld, "a", 1);
    // Rename moves the file, so the old name no longer has a status and the new one does.
    CFile::Rename(strOld, strNew);
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(strOld, status));
    EXPECT_TRUE(CFile::GetStatus(strNew, status));
    CFile::Remove(strNew);
    EXPECT_FALSE(CFile::GetStatus(strNew, status));

    int nCause = -1;
    CString strName;
    try {
        // A second Remove of the same name throws fileNotFound, and the exception carries the name
        // that was passed.
        CFile::Remove(strNew);
    } catch (CFileException* e) {
        nCause = e->m_cause;
        strName = e->m_strFileName;
        e->Delete();
    }
    EXPECT_EQ(CFileException::fileNotFound, nCause);
    EXPECT_STREQ(strNew, strName);
    nCause = -1;
    try {
        // Renaming from a name that no longer exists also throws fileNotFound.
        CFile::Rename(strOld, strNew);
    } catch (CFileException* e) {
        nCause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(CFileException::fileNotFound, nCause);
}

TEST(CFileTest, ErrorCodesMapToCauses)
{
    struct Case { LONG error; int cause; };
    const Case kCases[] = {
        { ERROR_FILE_NOT_FOUND, CFileException::fileNotFound },
        { ERROR_PATH_NOT_FOUND, CFileException::badPath },
        { ERROR_ACCESS_DENIED, CFileException::accessDenied },
        { ERROR_SHARING_VIOLATION, CFileException::sharingViolation },
        { ERROR_LOCK_VIOLATION, CFileException::lockViolation },
        { ERROR_DISK_FULL, CFileException::diskFull },
        { ERROR_HANDLE_EOF, CFileException::endOfFile },
        { ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles },
        { ERROR_INVALID_HANDLE, CFileException::invalidFile },
        { ERROR_NEGATIVE_SEEK, CFileException::badSeek },
        { ERROR_CRC, CFileException::hardIO },
        { 12345, CFileException::genericException },
    };
    // Each listed Windows code maps to its own cause, and an unlisted code such as 12345 gives
    // genericException.
    for (const Case& c : kCases)
        EXPECT_EQ(c.cause, CFileException::OsErrorToException(c.error)) << c.error;
}

}
