// Files written whole: the target as it was after a failure, its attributes and links kept,
// written in place where no file may be made beside it, and no leftovers of a crash.
#include "CFileReplacer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CLockedFolder.h"
#include "CTestFolder.h"

namespace {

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
        CFileReplacer::SetWriteHook(&FailingWrite);
    }
    ~CFailingDisk()
    {
        g_bFailNextWrite = false;
        CFileReplacer::SetWriteHook(NULL);
    }
};

const std::string kLongText(200000, 'n');   // more than three blocks

}  // namespace

TEST(CFileReplacerTest, WritesTheWholeFileOrLeavesItAsItWas)
{
    CTestFolder folder;
    folder.WriteFile("alt.rtf", "ein alter Inhalt, länger als der neue");
    folder.WriteFile("schreibgeschützt.rtf", "alt");
    SetFileAttributesA(folder.Path("schreibgeschützt.rtf").c_str(), FILE_ATTRIBUTE_READONLY);
    folder.MakeFolder("Ordner.rtf");

    EXPECT_TRUE(CFileReplacer::Write(folder.Path("neu.rtf").c_str(), kLongText));
    EXPECT_TRUE(kLongText == CTestFolder::ReadFile(folder.Path("neu.rtf")));
    EXPECT_TRUE(CFileReplacer::Write(folder.Path("alt.rtf").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("alt.rtf")));
    EXPECT_TRUE(CFileReplacer::Write(folder.Path("leer.rtf").c_str(), ""));
    EXPECT_EQ(0u, GetFileAttributesA(folder.Path("leer.rtf").c_str()) & FILE_ATTRIBUTE_DIRECTORY);

    // Refused: the file stays as it was.
    SetLastError(0);
    EXPECT_FALSE(CFileReplacer::Write(folder.Path("schreibgeschützt.rtf").c_str(), "neu"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    EXPECT_EQ("alt", CTestFolder::ReadFile(folder.Path("schreibgeschützt.rtf")));
    EXPECT_EQ(FILE_ATTRIBUTE_READONLY,
              GetFileAttributesA(folder.Path("schreibgeschützt.rtf").c_str()) & FILE_ATTRIBUTE_READONLY);
    SetLastError(0);
    EXPECT_FALSE(CFileReplacer::Write(folder.Path("Ordner.rtf").c_str(), "neu"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    EXPECT_FALSE(CFileReplacer::Write(folder.Path("fehlt\\a.rtf").c_str(), "neu"));
    EXPECT_FALSE(CFileReplacer::Write("", "neu"));
    EXPECT_FALSE(CFileReplacer::Write(nullptr, "neu"));
    {
        CFailingDisk full;
        EXPECT_FALSE(CFileReplacer::Write(folder.Path("alt.rtf").c_str(), kLongText));
    }
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("alt.rtf")));
    // Held open by another program without sharing: it cannot be replaced, and nothing is
    // left beside it.
    const HANDLE hHeld = CreateFileA(folder.Path("alt.rtf").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    EXPECT_FALSE(CFileReplacer::Write(folder.Path("alt.rtf").c_str(), kLongText));
    CloseHandle(hHeld);
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("alt.rtf")));
    const std::vector<std::string> expected = { "Ordner.rtf", "alt.rtf", "leer.rtf", "neu.rtf", "schreibgeschützt.rtf" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path()));
    SetFileAttributesA(folder.Path("schreibgeschützt.rtf").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(CFileReplacerTest, KeepsTheTargetsAttributes)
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
        EXPECT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu"));
        EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
        EXPECT_EQ(dwBefore, GetFileAttributesA(strPath.c_str()));
        EXPECT_EQ(std::vector<std::string>{ "Makro.bas" }, CTestFolder::NamesIn(folder.Path()));
        SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(CFileReplacerTest, WritesThroughALinkAndKeepsTheLink)
{
    CTestFolder folder;
    folder.WriteFile("Vorlagen\\VBScriptUSER.bas", "alt");
    ASSERT_TRUE(folder.MakeSymbolicLink("VBScriptUSER.bas", "Vorlagen/VBScriptUSER.bas"));
    ASSERT_EQ("alt", CTestFolder::ReadFile(folder.Path("VBScriptUSER.bas")));

    EXPECT_TRUE(CFileReplacer::Write(folder.Path("VBScriptUSER.bas").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("Vorlagen\\VBScriptUSER.bas")));
    // Still a link: what the linked file gets, the link shows.
    folder.WriteFile("Vorlagen\\VBScriptUSER.bas", "danach");
    EXPECT_EQ("danach", CTestFolder::ReadFile(folder.Path("VBScriptUSER.bas")));
    const std::vector<std::string> expected = { "VBScriptUSER.bas", "Vorlagen" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path()));
    EXPECT_EQ(std::vector<std::string>{ "VBScriptUSER.bas" }, CTestFolder::NamesIn(folder.Path("Vorlagen")));
}

TEST(CFileReplacerTest, WritesInPlaceInAFolderWhereNoFileMayBeMade)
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
        EXPECT_TRUE(CFileReplacer::Write(strPath.c_str(), strText));
        EXPECT_TRUE(strText == CTestFolder::ReadFile(strPath)) << strText.size() << " bytes";
    }
    EXPECT_TRUE(CFileReplacer::Write(folder.Path("Ausgabe\\versteckt.rtf").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("Ausgabe\\versteckt.rtf")));
    EXPECT_NE(0u, GetFileAttributesA(folder.Path("Ausgabe\\versteckt.rtf").c_str()) & FILE_ATTRIBUTE_HIDDEN);
    // A write that fails on the way leaves the old content, longer or shorter than the new one.
    for (const std::string& strText : { kLongText + "x", std::string("ab") }) {
        CFailingDisk full;
        EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), strText));
        const std::string strLeft = CTestFolder::ReadFile(strPath);
        EXPECT_EQ("kurz", strLeft.substr(0, 40)) << strLeft.size() << " bytes";
    }
    // A file that is not there cannot be made.
    EXPECT_FALSE(CFileReplacer::Write(folder.Path("Ausgabe\\neu.rtf").c_str(), "neu"));
    const std::vector<std::string> expected = { "pos.rtf", "versteckt.rtf" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path("Ausgabe")));
}

TEST(CFileReplacerTest, RemovesWhatACrashLeftBesideTheFile)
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

    EXPECT_TRUE(CFileReplacer::Write(folder.Path("pos.rtf").c_str(), "neu"));
    CloseHandle(hOpen);
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("pos.rtf")));
    std::vector<std::string> expected = { "pos.rtf", "pos.rtf.~abcdef01" };
    for (const char* pszName : kOthers)
        expected.push_back(pszName);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path()));
}
