// File copies with their status, files replaced whole, the read-only switch, folders with their
// parents and path pieces.
#include "FileHelpers.h"

#include <afx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CLockedFolder.h"
#include "CTestFolder.h"

namespace {

ULONGLONG WriteTime(const std::string& strPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExA(strPath.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

void SetWriteTime(const std::string& strPath, ULONGLONG nTime)
{
    FILETIME ft = { static_cast<DWORD>(nTime), static_cast<DWORD>(nTime >> 32) };
    HANDLE h = CreateFileA(strPath.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    SetFileTime(h, nullptr, nullptr, &ft);
    CloseHandle(h);
}

const ULONGLONG kOldTime = 132011764380000000ull;   // 2019, on a whole second (a file status counts seconds)

TEST(FileHelpersTest, CopyTakesContentTimesAndAttributes)
{
    CTestFolder folder;
    std::string strData;
    for (int i = 0; i < 200000; ++i)
        strData += static_cast<char>('A' + i % 26);   // more than three copy blocks
    folder.WriteFile("Vorlage.kvx", strData);
    folder.WriteFile("alt.kvx", "ein längerer alter Inhalt, der ganz ersetzt wird");
    SetWriteTime(folder.Path("Vorlage.kvx"), kOldTime);
    SetFileAttributesA(folder.Path("Vorlage.kvx").c_str(), FILE_ATTRIBUTE_READONLY);

    for (const char* pszTarget : { "neu.kvx", "alt.kvx" }) {
        SCOPED_TRACE(pszTarget);
        const std::string strTarget = folder.Path(pszTarget);
        EXPECT_TRUE(CopyFileWithStatus(strTarget.c_str(), folder.Path("Vorlage.kvx").c_str()));
        EXPECT_EQ(strData, CTestFolder::ReadFile(strTarget));
        EXPECT_EQ(kOldTime, WriteTime(strTarget));
        EXPECT_NE(0u, GetFileAttributesA(strTarget.c_str()) & FILE_ATTRIBUTE_READONLY);
        SetFileAttributesA(strTarget.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    SetFileAttributesA(folder.Path("Vorlage.kvx").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileHelpersTest, CopyFailuresAnswerFalseAndLeaveNoHalfTarget)
{
    CTestFolder folder;
    folder.WriteFile("Vorlage.kvx", "Inhalt");
    folder.MakeFolder("Ordner.kvx");
    struct Case
    {
        std::string target;
        std::string source;
        const char* why;
    };
    const Case cases[] = {
        { folder.Path("a.kvx"), folder.Path("fehlt.kvx"), "no source" },
        { folder.Path("kein Ordner\\a.kvx"), folder.Path("Vorlage.kvx"), "no target folder" },
        { folder.Path("Ordner.kvx"), folder.Path("Vorlage.kvx"), "a folder as the target" },
        { folder.Path("Vorlage.kvx"), folder.Path("Vorlage.kvx"), "onto itself" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(CopyFileWithStatus(c.target.c_str(), c.source.c_str()));
    }
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("a.kvx").c_str()));
    EXPECT_NE(0u, GetFileAttributesA(folder.Path("Ordner.kvx").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ("Inhalt", CTestFolder::ReadFile(folder.Path("Vorlage.kvx")));
    EXPECT_FALSE(CopyFileWithStatus(nullptr, folder.Path("Vorlage.kvx").c_str()));
}

namespace {

std::vector<std::string> FilesIn(const std::string& strFolder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    const HANDLE hFind = FindFirstFileA((strFolder + "\\*").c_str(), &fd);
    for (BOOL bMore = hFind != INVALID_HANDLE_VALUE; bMore; bMore = FindNextFileA(hFind, &fd)) {
        if (strcmp(fd.cFileName, ".") != 0 && strcmp(fd.cFileName, "..") != 0)
            names.push_back(fd.cFileName);
    }
    if (hFind != INVALID_HANDLE_VALUE)
        FindClose(hFind);
    std::sort(names.begin(), names.end());
    return names;
}

// A disk that fills up: the next write puts half its bytes down and fails; later ones write.
bool g_bFailNextWrite = false;

BOOL WINAPI FailingWrite(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten, LPOVERLAPPED pOverlapped)
{
    if (!g_bFailNextWrite)
        return WriteFile(hFile, pData, nBytes, pnWritten, pOverlapped);
    g_bFailNextWrite = false;
    WriteFile(hFile, pData, nBytes / 2, pnWritten, pOverlapped);
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

class CFailingDisk
{
public:
    CFailingDisk()
    {
        g_bFailNextWrite = true;
        SetFileWriteHook(&FailingWrite);
    }
    ~CFailingDisk()
    {
        g_bFailNextWrite = false;
        SetFileWriteHook(NULL);
    }
};

const std::string kLongText(200000, 'n');   // more than three blocks

}  // namespace

TEST(FileHelpersTest, ReplacingWritesTheWholeFileOrLeavesItAsItWas)
{
    CTestFolder folder;
    folder.WriteFile("alt.rtf", "ein alter Inhalt, länger als der neue");
    folder.WriteFile("schreibgeschützt.rtf", "alt");
    SetFileAttributesA(folder.Path("schreibgeschützt.rtf").c_str(), FILE_ATTRIBUTE_READONLY);
    folder.MakeFolder("Ordner.rtf");

    EXPECT_TRUE(WriteFileReplacing(folder.Path("neu.rtf").c_str(), kLongText));
    EXPECT_TRUE(kLongText == CTestFolder::ReadFile(folder.Path("neu.rtf")));
    EXPECT_TRUE(WriteFileReplacing(folder.Path("alt.rtf").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("alt.rtf")));
    EXPECT_TRUE(WriteFileReplacing(folder.Path("leer.rtf").c_str(), ""));
    EXPECT_EQ(0u, GetFileAttributesA(folder.Path("leer.rtf").c_str()) & FILE_ATTRIBUTE_DIRECTORY);

    // Refused: the file stays as it was.
    EXPECT_FALSE(WriteFileReplacing(folder.Path("schreibgeschützt.rtf").c_str(), "neu"));
    EXPECT_EQ("alt", CTestFolder::ReadFile(folder.Path("schreibgeschützt.rtf")));
    EXPECT_EQ(FILE_ATTRIBUTE_READONLY,
              GetFileAttributesA(folder.Path("schreibgeschützt.rtf").c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(WriteFileReplacing(folder.Path("Ordner.rtf").c_str(), "neu"));
    EXPECT_FALSE(WriteFileReplacing(folder.Path("fehlt\\a.rtf").c_str(), "neu"));
    EXPECT_FALSE(WriteFileReplacing("", "neu"));
    EXPECT_FALSE(WriteFileReplacing(nullptr, "neu"));
    {
        CFailingDisk full;
        EXPECT_FALSE(WriteFileReplacing(folder.Path("alt.rtf").c_str(), kLongText));
    }
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("alt.rtf")));
    const std::vector<std::string> expected = { "Ordner.rtf", "alt.rtf", "leer.rtf", "neu.rtf", "schreibgeschützt.rtf" };
    EXPECT_EQ(expected, FilesIn(folder.Path()));
    SetFileAttributesA(folder.Path("schreibgeschützt.rtf").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileHelpersTest, ReplacingKeepsTheTargetsAttributes)
{
    CTestFolder folder;
    const DWORD kCases[] = { FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
                             FILE_ATTRIBUTE_ARCHIVE };
    for (const DWORD dwAttributes : kCases) {
        SCOPED_TRACE(dwAttributes);
        const std::string strPath = folder.Path("Makro.bas");
        folder.WriteFile("Makro.bas", "alt");
        ASSERT_TRUE(SetFileAttributesA(strPath.c_str(), dwAttributes));
        const DWORD dwBefore = GetFileAttributesA(strPath.c_str());
        EXPECT_TRUE(WriteFileReplacing(strPath.c_str(), "neu"));
        EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
        EXPECT_EQ(dwBefore, GetFileAttributesA(strPath.c_str()));
        EXPECT_EQ(std::vector<std::string>{ "Makro.bas" }, FilesIn(folder.Path()));
        SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(FileHelpersTest, ReplacingALinkWritesTheLinkedFileAndKeepsTheLink)
{
    CTestFolder folder;
    folder.WriteFile("Vorlagen\\VBScriptUSER.bas", "alt");
    ASSERT_TRUE(folder.MakeSymbolicLink("VBScriptUSER.bas", "Vorlagen/VBScriptUSER.bas"));
    ASSERT_EQ("alt", CTestFolder::ReadFile(folder.Path("VBScriptUSER.bas")));

    EXPECT_TRUE(WriteFileReplacing(folder.Path("VBScriptUSER.bas").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("Vorlagen\\VBScriptUSER.bas")));
    // Still a link: what the linked file gets, the link shows.
    folder.WriteFile("Vorlagen\\VBScriptUSER.bas", "danach");
    EXPECT_EQ("danach", CTestFolder::ReadFile(folder.Path("VBScriptUSER.bas")));
    const std::vector<std::string> expected = { "VBScriptUSER.bas", "Vorlagen" };
    EXPECT_EQ(expected, FilesIn(folder.Path()));
    EXPECT_EQ(std::vector<std::string>{ "VBScriptUSER.bas" }, FilesIn(folder.Path("Vorlagen")));
}

TEST(FileHelpersTest, ReplacingInAFolderWhereNoFileMayBeMadeWritesTheFileInPlace)
{
    CTestFolder folder;
    folder.WriteFile("Ausgabe\\pos.rtf", "der alte Inhalt");
    folder.WriteFile("Ausgabe\\versteckt.rtf", "alt");
    SetFileAttributesA(folder.Path("Ausgabe\\versteckt.rtf").c_str(), FILE_ATTRIBUTE_HIDDEN);
    const std::string strPath = folder.Path("Ausgabe\\pos.rtf");
    CLockedFolder locked(folder.Path("Ausgabe"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";

    for (const std::string& strText : { kLongText, std::string("kurz") }) {
        EXPECT_TRUE(WriteFileReplacing(strPath.c_str(), strText));
        EXPECT_TRUE(strText == CTestFolder::ReadFile(strPath)) << strText.size() << " bytes";
    }
    EXPECT_TRUE(WriteFileReplacing(folder.Path("Ausgabe\\versteckt.rtf").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("Ausgabe\\versteckt.rtf")));
    EXPECT_NE(0u, GetFileAttributesA(folder.Path("Ausgabe\\versteckt.rtf").c_str()) & FILE_ATTRIBUTE_HIDDEN);
    // A write that fails on the way leaves the old content, longer or shorter than the new one.
    for (const std::string& strText : { kLongText + "x", std::string("ab") }) {
        CFailingDisk full;
        EXPECT_FALSE(WriteFileReplacing(strPath.c_str(), strText));
        const std::string strLeft = CTestFolder::ReadFile(strPath);
        EXPECT_EQ("kurz", strLeft.substr(0, 40)) << strLeft.size() << " bytes";
    }
    // A file that is not there cannot be made.
    EXPECT_FALSE(WriteFileReplacing(folder.Path("Ausgabe\\neu.rtf").c_str(), "neu"));
    const std::vector<std::string> expected = { "pos.rtf", "versteckt.rtf" };
    EXPECT_EQ(expected, FilesIn(folder.Path("Ausgabe")));
}

TEST(FileHelpersTest, ReplacingRemovesWhatACrashLeftBesideTheFile)
{
    CTestFolder folder;
    folder.WriteFile("pos.rtf", "alt");
    const char* const kLeft[] = { "pos.rtf.~0badf00d", "pos.rtf.~12345678" };
    const char* const kOthers[] = { "pos.rtf.~notmine0", "pos.rtf.~12345678.bak", "pos2.rtf.~0badf00d", "pos.rtf.~1" };
    for (const char* pszName : kLeft)
        folder.WriteFile(pszName, "halb");
    for (const char* pszName : kOthers)
        folder.WriteFile(pszName, "fremd");
    // One another writer holds open stays.
    folder.WriteFile("pos.rtf.~abcdef01", "offen");
    const HANDLE hOpen = CreateFileA(folder.Path("pos.rtf.~abcdef01").c_str(), GENERIC_WRITE, 0, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hOpen);

    EXPECT_TRUE(WriteFileReplacing(folder.Path("pos.rtf").c_str(), "neu"));
    CloseHandle(hOpen);
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("pos.rtf")));
    std::vector<std::string> expected = { "pos.rtf", "pos.rtf.~abcdef01" };
    for (const char* pszName : kOthers)
        expected.push_back(pszName);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, FilesIn(folder.Path()));
}

TEST(FileHelpersTest, ReadOnlySwitchKeepsTheTimes)
{
    CTestFolder folder;
    folder.WriteFile("pos.kvx", "x");
    const std::string strPath = folder.Path("pos.kvx");
    SetWriteTime(strPath, kOldTime);
    EXPECT_TRUE(SetFileReadOnly(strPath.c_str(), TRUE));
    EXPECT_NE(0u, GetFileAttributesA(strPath.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(kOldTime, WriteTime(strPath));
    EXPECT_TRUE(SetFileReadOnly(strPath.c_str(), FALSE));
    EXPECT_EQ(0u, GetFileAttributesA(strPath.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(kOldTime, WriteTime(strPath));
    EXPECT_FALSE(SetFileReadOnly(folder.Path("fehlt.kvx").c_str(), TRUE)) << "no status to read";
    EXPECT_FALSE(SetFileReadOnly(nullptr, TRUE));
}

TEST(FileHelpersTest, MakeDirectoryCreatesMissingParents)
{
    CTestFolder folder;
    EXPECT_TRUE(MakeDirectory("C:\\"));
    EXPECT_TRUE(MakeDirectory("q:\\")) << "a drive root is not looked at";
    EXPECT_TRUE(MakeDirectory(folder.Path().c_str())) << "exists already";
    const std::string strDeep = folder.Path("a\\b\\c");
    EXPECT_TRUE(MakeDirectory(strDeep.c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strDeep.c_str()));
    EXPECT_TRUE(MakeDirectory(folder.Path("a\\b\\d\\").c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("a\\b\\d").c_str()));
    folder.WriteFile("datei", "x");
    EXPECT_FALSE(MakeDirectory(folder.Path("datei\\unter").c_str())) << "a file in the way";
    EXPECT_FALSE(MakeDirectory(folder.Path("datei").c_str())) << "a file of that name is no folder";
}

TEST(FileHelpersTest, OpenCheckAndPathPieces)
{
    CTestFolder folder;
    folder.WriteFile("pos1.kvx", "x");
    EXPECT_TRUE(CanOpenFile(folder.Path("pos1.kvx").c_str()));
    EXPECT_FALSE(CanOpenFile(folder.Path("pos2.kvx").c_str()));
    struct Case
    {
        const char* pszPath;
        const char* pszName;
        const char* pszDriveAndDir;
    };
    const Case cases[] = {
        { "C:\\Projekte\\Halle 2\\Pos 1.kvx", "Pos 1.kvx", "C:\\Projekte\\Halle 2\\" },
        { "D:pos.kvx", "pos.kvx", "D:" },
        { "\\\\server\\freigabe\\p.rtf", "p.rtf", "\\\\server\\freigabe\\" },
        { "ohne", "ohne", "" },
        { "Daten\\p1.kvx", "p1.kvx", "Daten\\" },
        { "C:\\Ordner\\", "", "C:\\Ordner\\" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszPath);
        EXPECT_EQ(c.pszName, std::string(GetFileNameWithExt(c.pszPath)));
        EXPECT_EQ(c.pszDriveAndDir, std::string(GetDriveAndDir(c.pszPath)));
    }
}

}  // namespace
