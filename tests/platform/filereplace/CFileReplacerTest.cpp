// Files written whole: the target as it was after a failure, its attributes and links kept,
// written in place where no file may be made beside it or where it has further hard links
// (with a copy of the old content, its owner's only, when even the write-back fails, and that
// copy named again while the file stays torn), and nothing removed that the write did not make.
// Files whose names the program makes: a link under the name is replaced or removed, never
// written, appended to or removed through.
#include "CFileReplacer.h"
#include "SaveErrorTexts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CLockedFolder.h"
#include "CTestFolder.h"
#include "LinuxPrograms.h"

namespace {

// A failing device: writes to the files whose full path holds g_strWhere fail once g_nGood
// writes to them went through, each failing write putting half its bytes down; with g_bOnce
// only the first failing write fails (a disk that filled up and was freed), otherwise every
// later one (a network share that dropped).
std::string g_strWhere;
int g_nGood = 0;
bool g_bOnce = true;
bool g_bFailing = false;

std::string PathOf(HANDLE hFile)
{
    char szPath[MAX_PATH * 2] = {};
    const DWORD n = GetFinalPathNameByHandleA(hFile, szPath, sizeof szPath, VOLUME_NAME_DOS);
    return n > 0 && n < sizeof szPath ? std::string(szPath, n) : std::string();
}

BOOL WINAPI FailingWrite(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten, LPOVERLAPPED pOverlapped)
{
    if (!g_bFailing || PathOf(hFile).find(g_strWhere) == std::string::npos || g_nGood-- > 0)
        return WriteFile(hFile, pData, nBytes, pnWritten, pOverlapped);
    g_bFailing = !g_bOnce;
    WriteFile(hFile, pData, nBytes / 2, pnWritten, pOverlapped);
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

class CFailingDisk
{
public:
    // By default the next write of any file fails, and later ones work.
    explicit CFailingDisk(const std::string& strWhere = std::string(), int nGood = 0, bool bOnce = true)
    {
        g_strWhere = strWhere;
        g_nGood = nGood;
        g_bOnce = bOnce;
        g_bFailing = true;
        CFileReplacer::SetWriteHook(&FailingWrite);
    }
    ~CFailingDisk()
    {
        g_bFailing = false;
        CFileReplacer::SetWriteHook(NULL);
    }
};

const std::string kLongText(200000, 'n');   // more than three blocks

std::string TempFolder()
{
    char szTemp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, szTemp);
    std::string strTemp = szTemp;
    if (!strTemp.empty() && strTemp.back() == '\\')
        strTemp.pop_back();
    return strTemp;
}

// Copies of an old content in the temporary folder ("<stem>.alt-xxxxxxxx<ext>").
std::vector<std::string> OldCopies(const char* pszStem, const char* pszExtension)
{
    std::vector<std::string> names;
    for (const std::string& strName : CTestFolder::NamesIn(TempFolder())) {
        const std::string strMark = std::string(pszStem) + ".alt-";
        if (strName.compare(0, strMark.size(), strMark) == 0 && strName.size() == strMark.size() + 8 + strlen(pszExtension) &&
            strName.compare(strMark.size() + 8, std::string::npos, pszExtension) == 0)
            names.push_back(strName);
    }
    return names;
}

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

namespace {

// A disk with room for g_nRoom more bytes, as Wine writes to it: a write that finds less room
// than it has bytes puts down what fits and succeeds, the next one fails with the full disk;
// with g_bNoError a write that finds no room succeeds without writing a byte.
long long g_nRoom = 0;
bool g_bNoError = false;

BOOL WINAPI ShortWrite(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten, LPOVERLAPPED pOverlapped)
{
    *pnWritten = 0;
    if (g_nRoom <= 0 && !g_bNoError) {
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    const DWORD nPut = static_cast<DWORD>(std::min<long long>(nBytes, std::max<long long>(g_nRoom, 0)));
    if (nPut > 0 && !WriteFile(hFile, pData, nPut, pnWritten, pOverlapped))
        return FALSE;
    g_nRoom -= nPut;
    return TRUE;
}

}  // namespace

// A write that puts down only part of its bytes and succeeds (Wine's, where the disk has room
// for that part alone) is carried on: enough room takes the whole file in short writes, too
// little fails with the system's own error of the full disk, and a write that puts nothing down
// counts as a full disk; the target stays as it was.
TEST(CFileReplacerTest, ShortWritesGoOnAndAFullDiskIsNamed)
{
    CTestFolder folder;
    folder.WriteFile("pos.kvx", "alt");
    const std::string strPath = folder.Path("pos.kvx");
    struct Case
    {
        long long nRoom;
        bool bNoError;
        bool bWritten;
        DWORD dwError;
        const char* why;
    };
    const Case kCases[] = {
        { static_cast<long long>(kLongText.size()), false, true, 0, "room for every byte, block by block" },
        { 70000, false, false, ERROR_DISK_FULL, "room for a block and a part" },
        { 100, false, false, ERROR_DISK_FULL, "room for a part of the first block" },
        { 100, true, false, ERROR_HANDLE_DISK_FULL, "then writes that put nothing down" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        g_nRoom = c.nRoom;
        g_bNoError = c.bNoError;
        CFileReplacer::SetWriteHook(&ShortWrite);
        SetLastError(0xdeadbeef);
        const bool bWritten = CFileReplacer::Write(strPath.c_str(), kLongText);
        const DWORD dwError = GetLastError();
        CFileReplacer::SetWriteHook(NULL);
        EXPECT_EQ(c.bWritten, bWritten);
        if (!c.bWritten) {
            EXPECT_EQ(c.dwError, dwError);
        }
        EXPECT_TRUE((c.bWritten ? kLongText : std::string("alt")) == CTestFolder::ReadFile(strPath));
        EXPECT_EQ(std::vector<std::string>{ "pos.kvx" }, CTestFolder::NamesIn(folder.Path())) << "nothing left beside";
        folder.WriteFile("pos.kvx", "alt");
    }
}

TEST(CFileReplacerTest, KeepsTheTargetsAttributes)
{
    CTestFolder folder;
    const DWORD kCases[] = { FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
                             FILE_ATTRIBUTE_ARCHIVE };
    for (const CFileReplacer::LinkMode links : { CFileReplacer::kWriteThroughLink, CFileReplacer::kReplaceLink }) {
        for (const DWORD dwAttributes : kCases) {
            SCOPED_TRACE(dwAttributes);
            SCOPED_TRACE(links);
            const std::string strPath = folder.Path("Makro.bas");
            folder.WriteFile("Makro.bas", "alt");
            ASSERT_TRUE(SetFileAttributesA(strPath.c_str(), dwAttributes));
            const DWORD dwBefore = GetFileAttributesA(strPath.c_str());
            EXPECT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu", nullptr, links));
            EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
            EXPECT_EQ(dwBefore, GetFileAttributesA(strPath.c_str()));
            EXPECT_EQ(std::vector<std::string>{ "Makro.bas" }, CTestFolder::NamesIn(folder.Path()));
            SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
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
        std::string strOldCopy = "vorher";
        EXPECT_TRUE(CFileReplacer::Write(strPath.c_str(), strText, &strOldCopy));
        EXPECT_TRUE(strText == CTestFolder::ReadFile(strPath)) << strText.size() << " bytes";
        EXPECT_EQ("", strOldCopy);
    }
    EXPECT_TRUE(CFileReplacer::Write(folder.Path("Ausgabe\\versteckt.rtf").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("Ausgabe\\versteckt.rtf")));
    EXPECT_NE(0u, GetFileAttributesA(folder.Path("Ausgabe\\versteckt.rtf").c_str()) & FILE_ATTRIBUTE_HIDDEN);
    // A write that fails on the way leaves the old content, longer or shorter than the new one.
    for (const std::string& strText : { kLongText + "x", std::string("ab") }) {
        CFailingDisk full("\\Ausgabe\\");
        std::string strOldCopy;
        EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), strText, &strOldCopy));
        EXPECT_EQ("kurz", CTestFolder::ReadFile(strPath));
        EXPECT_EQ("", strOldCopy);
    }
    // A file that is not there cannot be made.
    EXPECT_FALSE(CFileReplacer::Write(folder.Path("Ausgabe\\neu.rtf").c_str(), "neu"));
    const std::vector<std::string> expected = { "pos.rtf", "versteckt.rtf" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path("Ausgabe")));
    // The copies of the old content went once the file was whole.
    EXPECT_EQ(std::vector<std::string>(), OldCopies("pos", ".rtf"));
    EXPECT_EQ(std::vector<std::string>(), OldCopies("versteckt", ".rtf"));
}

// A device that fails the write in place and then the write-back as well (a share that
// dropped after the first block): the file is torn, and its old content lies in the copy the
// write names, also when a later write fails again. Without that copy nothing is written in
// place.
TEST(CFileReplacerTest, KeepsTheOldContentElsewhereBeforeWritingInPlace)
{
    CTestFolder folder;
    const std::string strOld = std::string(100000, 'a') + "das alte Ende";
    folder.WriteFile("Ablage\\Wand.kvx", strOld);
    const std::string strPath = folder.Path("Ablage\\Wand.kvx");
    CLockedFolder locked(folder.Path("Ablage"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    const std::vector<std::string> copiesBefore = OldCopies("Wand", ".kvx");

    // The copy cannot be made (the temporary folder is full): the file stays as it was.
    {
        CFailingDisk full(".alt-", 0, false);
        std::string strOldCopy;
        EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), kLongText, &strOldCopy));
        EXPECT_EQ("", strOldCopy);
    }
    EXPECT_TRUE(strOld == CTestFolder::ReadFile(strPath));
    EXPECT_EQ(copiesBefore, OldCopies("Wand", ".kvx"));

    // The first block reaches the file, nothing after it: neither the rest nor the old content.
    std::string strOldCopy;
    {
        CFailingDisk dropped("\\Ablage\\", 1, false);
        EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), kLongText, &strOldCopy));
    }
    EXPECT_EQ(static_cast<DWORD>(ERROR_DISK_FULL), GetLastError());
    ASSERT_NE("", strOldCopy);
    EXPECT_TRUE(strOld == CTestFolder::ReadFile(strOldCopy)) << strOldCopy;
    const std::string strCopyName = strOldCopy.substr(strOldCopy.find_last_of('\\') + 1);
    EXPECT_EQ(TempFolder() + "\\" + strCopyName, strOldCopy);
    const std::vector<std::string> copies = OldCopies("Wand", ".kvx");
    EXPECT_NE(copies.end(), std::find(copies.begin(), copies.end(), strCopyName));
    EXPECT_FALSE(strOld == CTestFolder::ReadFile(strPath)) << "the device did not tear the file";
    EXPECT_EQ(std::vector<std::string>{ "Wand.kvx" }, CTestFolder::NamesIn(folder.Path("Ablage")));

    // The torn file is not copied again by the next write that fails as well: that names the
    // same copy, the one whole content there is.
    {
        CFailingDisk dropped("\\Ablage\\", 1, false);
        std::string strAgain;
        EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), kLongText + "x", &strAgain));
        EXPECT_EQ(strOldCopy, strAgain);
    }
    EXPECT_TRUE(strOld == CTestFolder::ReadFile(strOldCopy));
    EXPECT_EQ(copies, OldCopies("Wand", ".kvx"));
    // Written whole at last; the copy named before stays where the messages said it is.
    EXPECT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
    EXPECT_TRUE(strOld == CTestFolder::ReadFile(strOldCopy));
    // Torn again after that: its content then is what the new copy holds.
    {
        CFailingDisk dropped("\\Ablage\\", 0, false);
        std::string strNew;
        EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), kLongText, &strNew));
        ASSERT_NE("", strNew);
        EXPECT_NE(strOldCopy, strNew);
        EXPECT_EQ("neu", CTestFolder::ReadFile(strNew));
        DeleteFileA(strNew.c_str());
    }
    DeleteFileA(strOldCopy.c_str());
}

// A file with a second hard link is written where it is: both names show the new content,
// and a failed write leaves both with the old one.
TEST(CFileReplacerTest, WritesEveryNameOfAHardLinkedFile)
{
    CTestFolder folder;
    folder.WriteFile("Pos 1.kvx", "alt");
    ASSERT_TRUE(CreateHardLinkA(folder.Path("Zweitname.kvx").c_str(), folder.Path("Pos 1.kvx").c_str(), nullptr));

    EXPECT_TRUE(CFileReplacer::Write(folder.Path("Pos 1.kvx").c_str(), kLongText));
    EXPECT_TRUE(kLongText == CTestFolder::ReadFile(folder.Path("Zweitname.kvx")));
    EXPECT_TRUE(CFileReplacer::Write(folder.Path("Zweitname.kvx").c_str(), "kurz"));
    EXPECT_TRUE("kurz" == CTestFolder::ReadFile(folder.Path("Pos 1.kvx")));
    {
        CFailingDisk full("Pos 1");
        EXPECT_FALSE(CFileReplacer::Write(folder.Path("Pos 1.kvx").c_str(), kLongText));
    }
    EXPECT_TRUE("kurz" == CTestFolder::ReadFile(folder.Path("Pos 1.kvx")));
    EXPECT_TRUE("kurz" == CTestFolder::ReadFile(folder.Path("Zweitname.kvx")));
    const std::vector<std::string> expected = { "Pos 1.kvx", "Zweitname.kvx" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path()));
    EXPECT_EQ(std::vector<std::string>(), OldCopies("Pos 1", ".kvx"));
}

namespace {

// Puts a link to the precious file in the place of the file being written, at its first write.
std::string g_strPreciousTarget;

BOOL WINAPI LinkInsteadOfWrite(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten, LPOVERLAPPED pOverlapped)
{
    if (g_strPreciousTarget.empty())
        return WriteFile(hFile, pData, nBytes, pnWritten, pOverlapped);
    std::string strPath = PathOf(hFile);
    if (strPath.compare(0, 4, "\\\\?\\") == 0)
        strPath = strPath.substr(4);
    const std::string strUnix = UnixPathOf(strPath);
    RunLinuxCommand("rm -f '" + strUnix + "' && ln -s '" + g_strPreciousTarget + "' '" + strUnix + "'");
    g_strPreciousTarget.clear();
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

}  // namespace

// After a save, written or failed, every entry beside the file is as it was: only this write's
// own new file goes, never a file a user made or a crash left, nor anything a link leads to.
TEST(CFileReplacerTest, RemovesNothingItDidNotMake)
{
    CTestFolder folder;
    folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
    folder.WriteFile("Ablage\\pos.kvx", "alt");
    struct Neighbour
    {
        const char* pszName;
        const char* pszLink;   // NULL: a file of its own
    };
    const Neighbour kNeighbours[] = {
        { "pos.kvx.~0badf00d", nullptr },               // left by a crash of an earlier write
        { "pos.kvx.~20231215", nullptr },               // a user's dated copy
        { "POS.KVX.~0000beef", nullptr },               // another file where case counts
        { "pos.kvx.~cafebabe", "../anderswo/wertvoll.txt" },   // a link out of the folder
        { "pos.kvx.~deadbeef", "../anderswo" },
    };
    for (const Neighbour& neighbour : kNeighbours) {
        if (neighbour.pszLink == nullptr)
            folder.WriteFile(std::string("Ablage\\") + neighbour.pszName, neighbour.pszName);
        else
            ASSERT_TRUE(folder.MakeSymbolicLink(std::string("Ablage/") + neighbour.pszName, neighbour.pszLink));
    }
    const std::vector<std::string> before = CTestFolder::NamesIn(folder.Path("Ablage"));
    ASSERT_EQ(6u, before.size());
    const auto ExpectNeighboursAsTheyWere = [&]() {
        EXPECT_EQ(before, CTestFolder::NamesIn(folder.Path("Ablage")));
        for (const Neighbour& neighbour : kNeighbours) {
            if (neighbour.pszLink == nullptr) {
                EXPECT_EQ(neighbour.pszName,
                          CTestFolder::ReadFile(folder.Path(std::string("Ablage\\") + neighbour.pszName)));
            }
        }
        EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\wertvoll.txt")));
        EXPECT_EQ(std::vector<std::string>{ "wertvoll.txt" }, CTestFolder::NamesIn(folder.Path("anderswo")));
    };
    const std::string strPath = folder.Path("Ablage\\pos.kvx");

    // Written: this write's own new file became the file.
    EXPECT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
    ExpectNeighboursAsTheyWere();
    // Failed while writing: this write's own new file is removed.
    {
        CFailingDisk full("\\Ablage\\");
        EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), kLongText));
    }
    EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
    ExpectNeighboursAsTheyWere();
    // Failed when put in place (held open by another program): removed as well.
    const HANDLE hHeld = CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), kLongText));
    CloseHandle(hHeld);
    EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
    ExpectNeighboursAsTheyWere();

    // Another program puts a link to the precious file where this write's new file was: the
    // failed write leaves the link, and what it leads to, alone.
    g_strPreciousTarget = UnixPathOf(folder.Path("anderswo\\wertvoll.txt"));
    ASSERT_NE("", g_strPreciousTarget);
    CFileReplacer::SetWriteHook(&LinkInsteadOfWrite);
    EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), "neuer"));
    CFileReplacer::SetWriteHook(NULL);
    EXPECT_EQ("", g_strPreciousTarget) << "the write never wrote";
    EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
    EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\wertvoll.txt")));
    const std::vector<std::string> after = CTestFolder::NamesIn(folder.Path("Ablage"));
    EXPECT_EQ(before.size() + 1, after.size());
}

namespace {

// A name in the folder "Ablage" as the test below puts it there, before a file whose name the
// program makes is written or removed under it.
struct MadeName
{
    const char* pszWhy;
    const char* pszName;
    const char* pszLink;      // the symbolic link's target; NULL: no link
    bool bHardLink;           // a second name of "anderswo\\wertvoll.txt"
    bool bLeadsNowhere;       // shows nothing under Wine
};

const MadeName kMadeNames[] = {
    { "a link out of the folder", "pos.rtf", "../anderswo/wertvoll.txt", false, false },
    { "a link to a read-only file", "pos2D.emf", "../anderswo/nurlesen.txt", false, false },
    { "a link that leads nowhere yet", "pos3D.bmp", "../anderswo/neu.txt", false, true },
    { "a link to itself", "pos.docx", "pos.docx", false, true },
    { "a link to another name in the folder", "pos.tmp.rtf", "POS.TMP.RTF", false, false },
    { "a second name of a file elsewhere", "pos.pdf", nullptr, true, false },
};

class CLinkedNames
{
public:
    explicit CLinkedNames(CTestFolder& folder) : m_folder(folder)
    {
        m_folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
        m_folder.WriteFile("anderswo\\nurlesen.txt", "geschützt");
        SetFileAttributesA(m_folder.Path("anderswo\\nurlesen.txt").c_str(), FILE_ATTRIBUTE_READONLY);
        m_folder.WriteFile("Ablage\\POS.TMP.RTF", "groß");
        for (const MadeName& name : kMadeNames) {
            const std::string strPath = std::string("Ablage\\") + name.pszName;
            // A link that leads nowhere does not show: made without waiting for it.
            if (name.pszLink != nullptr)
                m_bReady = m_bReady && RunLinuxCommand("ln -s '" + std::string(name.pszLink) + "' '" +
                                                       UnixPathOf(m_folder.Path("Ablage")) + "/" + name.pszName +
                                                       "'") == 0;
            else if (name.bHardLink)
                m_bReady = m_bReady && CreateHardLinkA(m_folder.Path(strPath).c_str(),
                                                       m_folder.Path("anderswo\\wertvoll.txt").c_str(), nullptr);
        }
    }
    ~CLinkedNames()
    {
        SetFileAttributesA(m_folder.Path("anderswo\\nurlesen.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    bool IsReady() const { return m_bReady; }

    // Everything the links lead to is as it was, and nothing came into being outside the folder.
    void ExpectLinkedFilesAsTheyWere() const
    {
        EXPECT_EQ("wertvoll", CTestFolder::ReadFile(m_folder.Path("anderswo\\wertvoll.txt")));
        EXPECT_EQ("geschützt", CTestFolder::ReadFile(m_folder.Path("anderswo\\nurlesen.txt")));
        const std::vector<std::string> expected = { "nurlesen.txt", "wertvoll.txt" };
        EXPECT_EQ(expected, CTestFolder::NamesIn(m_folder.Path("anderswo")));
        EXPECT_EQ("groß", CTestFolder::ReadFile(m_folder.Path("Ablage\\POS.TMP.RTF")));
    }

private:
    CTestFolder& m_folder;
    bool m_bReady = true;
};

// Whether the name is a link on the host's file system (Wine shows it as the file it leads to).
bool IsSymbolicLink(const std::string& strPath)
{
    return RunLinuxCommand("test -L '" + UnixPathOf(strPath) + "'") == 0;
}

}  // namespace

// A file whose name the program makes takes the place of whatever was put under its name: the
// link goes, and what it led to is neither written nor removed. Where no file may be made in
// the folder such a name is not written at all.
TEST(CFileReplacerTest, ReplacesALinkUnderAMadeName)
{
    CTestFolder folder;
    CLinkedNames names(folder);
    ASSERT_TRUE(names.IsReady());
    for (const MadeName& name : kMadeNames) {
        SCOPED_TRACE(name.pszWhy);
        const std::string strPath = folder.Path(std::string("Ablage\\") + name.pszName);
        EXPECT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu", nullptr, CFileReplacer::kReplaceLink));
        EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
        EXPECT_FALSE(IsSymbolicLink(strPath));
        names.ExpectLinkedFilesAsTheyWere();
    }
    const std::vector<std::string> expected = { "POS.TMP.RTF", "pos.docx", "pos.pdf", "pos.rtf", "pos.tmp.rtf",
                                                "pos2D.emf", "pos3D.bmp" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path("Ablage")));

    CTestFolder locked;
    CLinkedNames lockedNames(locked);
    ASSERT_TRUE(lockedNames.IsReady());
    locked.WriteFile("Ablage\\eigen.rtf", "alt");
    CLockedFolder lock(locked.Path("Ablage"));
    if (!lock.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    for (const MadeName& name : kMadeNames) {
        SCOPED_TRACE(name.pszWhy);
        const std::string strPath = locked.Path(std::string("Ablage\\") + name.pszName);
        EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), "neu", nullptr, CFileReplacer::kReplaceLink));
        lockedNames.ExpectLinkedFilesAsTheyWere();
    }
    // A file of its own there is written in place.
    EXPECT_TRUE(CFileReplacer::Write(locked.Path("Ablage\\eigen.rtf").c_str(), "neu", nullptr,
                                     CFileReplacer::kReplaceLink));
    EXPECT_EQ("neu", CTestFolder::ReadFile(locked.Path("Ablage\\eigen.rtf")));
}

// A file whose name the program makes is removed as a name: a link goes, what it leads to stays.
TEST(CFileReplacerTest, RemovesTheNameNotWhatItLeadsTo)
{
    CTestFolder folder;
    CLinkedNames names(folder);
    ASSERT_TRUE(names.IsReady());
    for (const MadeName& name : kMadeNames) {
        SCOPED_TRACE(name.pszWhy);
        const std::string strPath = folder.Path(std::string("Ablage\\") + name.pszName);
        // A link that leads nowhere shows nothing to remove, and nothing can be removed through it.
        EXPECT_EQ(!name.bLeadsNowhere, CFileReplacer::Remove(strPath.c_str()));
        names.ExpectLinkedFilesAsTheyWere();
    }
    // The links that lead nowhere stay, unseen by Windows' listing.
    EXPECT_EQ(std::vector<std::string>{ "POS.TMP.RTF" }, CTestFolder::NamesIn(folder.Path("Ablage")));
    EXPECT_TRUE(IsSymbolicLink(folder.Path("Ablage\\pos3D.bmp")));
    EXPECT_TRUE(IsSymbolicLink(folder.Path("Ablage\\pos.docx")));

    // Files of their own go; folders, links to folders and read-only files stay.
    folder.WriteFile("Ablage\\alt.rtf", "alt");
    folder.MakeFolder("Ablage\\Ordner.rtf");
    ASSERT_TRUE(folder.MakeSymbolicLink("Ablage/Ordnerlink.rtf", "../anderswo"));
    folder.WriteFile("Ablage\\geschützt.rtf", "alt");
    SetFileAttributesA(folder.Path("Ablage\\geschützt.rtf").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(CFileReplacer::Remove(folder.Path("Ablage\\alt.rtf").c_str()));
    EXPECT_FALSE(CFileReplacer::Remove(folder.Path("Ablage\\Ordner.rtf").c_str()));
    EXPECT_FALSE(CFileReplacer::Remove(folder.Path("Ablage\\Ordnerlink.rtf").c_str()));
    EXPECT_FALSE(CFileReplacer::Remove(folder.Path("Ablage\\geschützt.rtf").c_str()));
    EXPECT_FALSE(CFileReplacer::Remove(folder.Path("Ablage\\fehlt.rtf").c_str()));
    EXPECT_FALSE(CFileReplacer::Remove(""));
    SetFileAttributesA(folder.Path("Ablage\\geschützt.rtf").c_str(), FILE_ATTRIBUTE_NORMAL);
    const std::vector<std::string> expected = { "Ordner.rtf", "Ordnerlink.rtf", "POS.TMP.RTF", "geschützt.rtf" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path("Ablage")));
    names.ExpectLinkedFilesAsTheyWere();
}

// A file whose name the program makes is appended to where it is a file of its own, keeping its
// earlier lines; a link under the name gives way to a new file with the appended lines alone,
// and what it led to is neither written nor made.
TEST(CFileReplacerTest, AppendsToAFileOfItsOwnAndReplacesALink)
{
    CTestFolder folder;
    CLinkedNames names(folder);
    ASSERT_TRUE(names.IsReady());
    for (const MadeName& name : kMadeNames) {
        SCOPED_TRACE(name.pszWhy);
        const std::string strPath = folder.Path(std::string("Ablage\\") + name.pszName);
        EXPECT_TRUE(CFileReplacer::Append(strPath.c_str(), "erste Zeile\r\n"));
        EXPECT_EQ("erste Zeile\r\n", CTestFolder::ReadFile(strPath));
        EXPECT_FALSE(IsSymbolicLink(strPath));
        names.ExpectLinkedFilesAsTheyWere();
        // Now a file of its own: appended to.
        EXPECT_TRUE(CFileReplacer::Append(strPath.c_str(), "zweite Zeile\r\n"));
        EXPECT_EQ("erste Zeile\r\nzweite Zeile\r\n", CTestFolder::ReadFile(strPath));
        names.ExpectLinkedFilesAsTheyWere();
    }

    folder.WriteFile("Ablage\\startup.log", "vorher\r\n");
    folder.MakeFolder("Ablage\\Ordner.log");
    folder.WriteFile("Ablage\\geschützt.log", "alt");
    SetFileAttributesA(folder.Path("Ablage\\geschützt.log").c_str(), FILE_ATTRIBUTE_READONLY);
    struct Case { const char* pszName; bool bOk; const char* pszAfter; const char* why; };
    const Case kCases[] = {
        { "startup.log", true, "vorher\r\nneu\r\n", "a file of its own keeps its earlier lines" },
        { "neu.log", true, "neu\r\n", "a missing file is made" },
        { "Ordner.log", false, nullptr, "a folder under the name" },
        { "geschützt.log", false, "alt", "a read-only file" },
        { "fehlt\\x.log", false, nullptr, "a missing folder" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const std::string strPath = folder.Path(std::string("Ablage\\") + c.pszName);
        EXPECT_EQ(c.bOk, CFileReplacer::Append(strPath.c_str(), "neu\r\n"));
        if (c.pszAfter != nullptr)
            EXPECT_EQ(c.pszAfter, CTestFolder::ReadFile(strPath));
    }
    SetFileAttributesA(folder.Path("Ablage\\geschützt.log").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(CFileReplacer::Append("", "neu"));
    EXPECT_FALSE(CFileReplacer::Append(nullptr, "neu"));
    names.ExpectLinkedFilesAsTheyWere();

    // Where no file may be made a file of its own is still appended to; a link there is not
    // replaced, and nothing is written through it.
    CTestFolder locked;
    CLinkedNames lockedNames(locked);
    ASSERT_TRUE(lockedNames.IsReady());
    locked.WriteFile("Ablage\\eigen.log", "alt\r\n");
    CLockedFolder lock(locked.Path("Ablage"));
    if (!lock.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    for (const MadeName& name : kMadeNames) {
        SCOPED_TRACE(name.pszWhy);
        EXPECT_FALSE(CFileReplacer::Append(locked.Path(std::string("Ablage\\") + name.pszName).c_str(), "neu\r\n"));
        lockedNames.ExpectLinkedFilesAsTheyWere();
    }
    EXPECT_TRUE(CFileReplacer::Append(locked.Path("Ablage\\eigen.log").c_str(), "neu\r\n"));
    EXPECT_EQ("alt\r\nneu\r\n", CTestFolder::ReadFile(locked.Path("Ablage\\eigen.log")));
}

// Appending to or removing no name fails before anything is looked at, and says why.
TEST(CFileReplacerTest, NoNameIsAnInvalidParameter)
{
    struct Case { const char* pszWhy; bool (*call)(const char* pszPath); const char* pszPath; };
    const Case kCases[] = {
        { "append, no name", [](const char* psz) { return CFileReplacer::Append(psz, "neu"); }, nullptr },
        { "append, empty name", [](const char* psz) { return CFileReplacer::Append(psz, "neu"); }, "" },
        { "remove, no name", [](const char* psz) { return CFileReplacer::Remove(psz); }, nullptr },
        { "remove, empty name", [](const char* psz) { return CFileReplacer::Remove(psz); }, "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        SetLastError(0xdeadbeef);
        EXPECT_FALSE(c.call(c.pszPath));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    }
}

// Writers in several threads append at once: every line is there, whole.
TEST(CFileReplacerTest, AppendsOfSeveralWritersAllStay)
{
    CTestFolder folder;
    const std::string strPath = folder.Path("startup.log");
    const int kWriters = 4;
    const int kLines = 50;
    std::vector<HANDLE> threads;
    struct Writer { std::string strPath; int nWriter; };
    std::vector<Writer> writers;
    for (int i = 0; i < kWriters; ++i)
        writers.push_back(Writer{ strPath, i });
    for (Writer& writer : writers) {
        threads.push_back(CreateThread(
            nullptr, 0,
            [](LPVOID pParam) -> DWORD {
                const Writer* pWriter = static_cast<const Writer*>(pParam);
                for (int n = 0; n < kLines; ++n) {
                    const std::string strLine = "Schreiber " + std::to_string(pWriter->nWriter) + " Zeile " +
                                                std::to_string(n) + "\r\n";
                    CFileReplacer::Append(pWriter->strPath.c_str(), strLine);
                }
                return 0;
            },
            &writer, 0, nullptr));
    }
    WaitForMultipleObjects(static_cast<DWORD>(threads.size()), threads.data(), TRUE, INFINITE);
    for (HANDLE hThread : threads)
        CloseHandle(hThread);
    const std::string strText = CTestFolder::ReadFile(strPath);
    for (const Writer& writer : writers) {
        for (int n = 0; n < kLines; ++n) {
            const std::string strLine = "Schreiber " + std::to_string(writer.nWriter) + " Zeile " + std::to_string(n) + "\r\n";
            EXPECT_NE(std::string::npos, strText.find(strLine)) << strLine;
        }
    }
    size_t nLineEnds = 0;
    for (size_t nAt = strText.find("\r\n"); nAt != std::string::npos; nAt = strText.find("\r\n", nAt + 2))
        ++nLineEnds;
    EXPECT_EQ(static_cast<size_t>(kWriters * kLines), nLineEnds);
}

// The copy of an old content may hold what others may not read: no rights for others, whatever
// the rights of new files.
TEST(CFileReplacerTest, TheCopyOfAnOldContentIsItsOwnersOnly)
{
    CTestFolder folder;
    folder.WriteFile("Ablage\\Geheim.kvx", "nur für mich");
    const std::string strPath = folder.Path("Ablage\\Geheim.kvx");
    ASSERT_EQ(0, RunLinuxCommand("chmod 600 '" + UnixPathOf(strPath) + "'"));
    CLockedFolder locked(folder.Path("Ablage"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    std::string strOldCopy;
    {
        CFailingDisk dropped("\\Ablage\\", 0, false);
        EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), "neu", &strOldCopy));
    }
    ASSERT_NE("", strOldCopy);
    EXPECT_EQ("nur für mich", CTestFolder::ReadFile(strOldCopy));
    const std::string strUnixCopy = UnixPathOf(strOldCopy);
    EXPECT_EQ(0, RunLinuxCommand("test $(( 0$(stat -c %a '" + strUnixCopy + "') % 8 )) -eq 0"))
        << "others may use the copy";
    DeleteFileA(strOldCopy.c_str());
}

namespace {

// The temporary folder as the system names it, changed for the object's life.
class CTemporaryFolder
{
public:
    explicit CTemporaryFolder(const std::string& strFolder)
    {
        for (const char* pszName : { "TMP", "TEMP" }) {
            char szOld[MAX_PATH + 1] = "";
            m_old.push_back(GetEnvironmentVariableA(pszName, szOld, sizeof szOld) > 0 ? szOld : "");
            SetEnvironmentVariableA(pszName, strFolder.c_str());
        }
    }
    ~CTemporaryFolder()
    {
        SetEnvironmentVariableA("TMP", m_old[0].empty() ? nullptr : m_old[0].c_str());
        SetEnvironmentVariableA("TEMP", m_old[1].empty() ? nullptr : m_old[1].c_str());
    }

private:
    std::vector<std::string> m_old;
};

}  // namespace

// Without the copy of the old content nothing is written in place, and the outcome says in which
// folder the copy could not be made and why.
TEST(CFileReplacerTest, SaysWhereAndWhyNoCopyCouldBeMade)
{
    CTestFolder folder;
    folder.WriteFile("Ablage\\Wand.kvx", "alt");
    folder.MakeFolder("voll");
    folder.MakeFolder("gesperrt");
    const std::string strPath = folder.Path("Ablage\\Wand.kvx");
    CLockedFolder locked(folder.Path("Ablage"));
    CLockedFolder lockedTemp(folder.Path("gesperrt"));
    if (!locked.IsLocked() || !lockedTemp.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    struct Case
    {
        const char* pszWhy;
        const char* pszTemp;
        DWORD dwError;
    };
    const Case kCases[] = {
        { "full", "voll", ERROR_DISK_FULL },
        { "missing", "fehlt", ERROR_PATH_NOT_FOUND },
        { "nothing may be made there", "gesperrt", ERROR_ACCESS_DENIED },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        CFileReplacer::Outcome outcome;
        bool bWritten = true;
        {
            CTemporaryFolder temp(folder.Path(c.pszTemp));
            CFailingDisk full(".alt-", 0, false);
            bWritten = CFileReplacer::Write(strPath.c_str(), "neu", outcome);
        }
        EXPECT_FALSE(bWritten);
        EXPECT_EQ(folder.Path(c.pszTemp) + "\\", outcome.strCopyFolder);
        EXPECT_EQ(c.dwError, outcome.dwCopyError);
        EXPECT_EQ("", outcome.strOldCopy);
        EXPECT_EQ("alt", CTestFolder::ReadFile(strPath));
        EXPECT_EQ(std::vector<std::string>(), CTestFolder::NamesIn(folder.Path(c.pszTemp)));
    }
}

// A file kept under a second name survives its name being written anew or removed, and is put
// back in its place by one rename; with nothing kept, the name is emptied of a file made since.
// A read-only file that nothing could replace keeps its name, and its second name goes. A
// folder, a link and a missing name are not kept; no second name stays behind.
TEST(CFileReplacerTest, KeepsAFileAndPutsItBack)
{
    CTestFolder folder;
    const std::string strPath = folder.Path("pos.rtf");
    for (const bool bRemoved : { false, true }) {
        SCOPED_TRACE(bRemoved ? "the name removed meanwhile" : "the name written anew meanwhile");
        folder.WriteFile("pos.rtf", "alt");
        std::string strKept;
        ASSERT_TRUE(CFileReplacer::Keep(strPath.c_str(), &strKept));
        EXPECT_EQ(strPath + ".~", strKept.substr(0, strKept.size() - 8));
        EXPECT_EQ("alt", CTestFolder::ReadFile(strKept));
        if (bRemoved)
            ASSERT_TRUE(CFileReplacer::Remove(strPath.c_str()));
        ASSERT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu", nullptr, CFileReplacer::kReplaceLink));
        EXPECT_EQ("alt", CTestFolder::ReadFile(strKept));
        EXPECT_TRUE(CFileReplacer::PutBack(strPath.c_str(), strKept));
        EXPECT_EQ("alt", CTestFolder::ReadFile(strPath));
        EXPECT_EQ(std::vector<std::string>{ "pos.rtf" }, CTestFolder::NamesIn(folder.Path()));
    }

    // Nothing was there: what was made since goes.
    ASSERT_TRUE(CFileReplacer::Remove(strPath.c_str()));
    ASSERT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu", nullptr, CFileReplacer::kReplaceLink));
    EXPECT_TRUE(CFileReplacer::PutBack(strPath.c_str(), std::string()));
    EXPECT_TRUE(CFileReplacer::PutBack(strPath.c_str(), std::string()));
    EXPECT_TRUE(CTestFolder::NamesIn(folder.Path()).empty());

    // A read-only file stays what it is.
    folder.WriteFile("pos.rtf", "alt");
    SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_READONLY);
    std::string strKept;
    ASSERT_TRUE(CFileReplacer::Keep(strPath.c_str(), &strKept));
    EXPECT_FALSE(CFileReplacer::Write(strPath.c_str(), "neu", nullptr, CFileReplacer::kReplaceLink));
    EXPECT_TRUE(CFileReplacer::PutBack(strPath.c_str(), strKept));
    EXPECT_EQ("alt", CTestFolder::ReadFile(strPath));
    EXPECT_EQ(std::vector<std::string>{ "pos.rtf" }, CTestFolder::NamesIn(folder.Path()));
    EXPECT_NE(0u, GetFileAttributesA(strPath.c_str()) & FILE_ATTRIBUTE_READONLY);
    // Let go, the same.
    ASSERT_TRUE(CFileReplacer::Keep(strPath.c_str(), &strKept));
    EXPECT_TRUE(CFileReplacer::Discard(strKept));
    EXPECT_EQ(std::vector<std::string>{ "pos.rtf" }, CTestFolder::NamesIn(folder.Path()));
    EXPECT_NE(0u, GetFileAttributesA(strPath.c_str()) & FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);

    // Neither a folder, nor a link, nor nothing.
    folder.MakeFolder("Ordner.rtf");
    ASSERT_TRUE(folder.MakeSymbolicLink("link.rtf", "pos.rtf"));
    for (const char* pszName : { "Ordner.rtf", "link.rtf", "fehlt.rtf" }) {
        SCOPED_TRACE(pszName);
        strKept = "x";
        EXPECT_FALSE(CFileReplacer::Keep(folder.Path(pszName).c_str(), &strKept));
        EXPECT_EQ("", strKept);
    }
    const std::vector<std::string> expected = { "Ordner.rtf", "link.rtf", "pos.rtf" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path()));
}

// In a folder where no second name may be made, a file is kept in a copy in the temporary folder:
// put back by writing its content in place, the copy then goes; where the name cannot be written
// (another program holds it), the copy stays for the caller to name. Let go, the copy goes.
TEST(CFileReplacerTest, KeepsAFileInACopyWhereNoSecondNameMayBeMade)
{
    CTestFolder folder;
    folder.MakeFolder("Ablage");
    folder.WriteFile("Ablage\\pos.rtf", "alt");
    const std::string strPath = folder.Path("Ablage\\pos.rtf");
    CLockedFolder locked(folder.Path("Ablage"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    char szTemp[MAX_PATH + 1] = {};
    GetTempPathA(sizeof szTemp, szTemp);
    const struct
    {
        const char* pszCase;
        bool bHeld;
    } cases[] = { { "put back", false }, { "the name held by another program", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        std::string strKept;
        ASSERT_TRUE(CFileReplacer::Keep(strPath.c_str(), &strKept));
        EXPECT_EQ(std::string(szTemp) + "pos.alt-", strKept.substr(0, strlen(szTemp) + 8));
        EXPECT_EQ("alt", CTestFolder::ReadFile(strKept));
        ASSERT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu", nullptr, CFileReplacer::kReplaceLink));
        EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
        const HANDLE hHeld = c.bHeld ? CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                                   FILE_ATTRIBUTE_NORMAL, NULL)
                                     : INVALID_HANDLE_VALUE;
        EXPECT_EQ(!c.bHeld, CFileReplacer::PutBack(strPath.c_str(), strKept));
        if (hHeld != INVALID_HANDLE_VALUE)
            CloseHandle(hHeld);
        EXPECT_EQ(c.bHeld ? "neu" : "alt", CTestFolder::ReadFile(strPath));
        EXPECT_EQ(c.bHeld, GetFileAttributesA(strKept.c_str()) != INVALID_FILE_ATTRIBUTES);
        if (c.bHeld) {
            EXPECT_EQ("alt", CTestFolder::ReadFile(strKept));
            EXPECT_TRUE(CFileReplacer::Discard(strKept));
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strKept.c_str()));
            ASSERT_TRUE(CFileReplacer::Write(strPath.c_str(), "alt", nullptr, CFileReplacer::kReplaceLink));
        }
        EXPECT_EQ(std::vector<std::string>{ "pos.rtf" }, CTestFolder::NamesIn(folder.Path("Ablage")));
    }
}

// A symbolic link, which Keep does not keep, is told from a file or folder of its own, and says
// what it leads to; a further name of a file is a name of its own. A link that leads nowhere
// shows nothing under Wine, as a missing name does, but takes the name: LeadsNowhere tells it
// (and a ring of links that leads back to itself) from a name that is free, and leaves both as
// they were.
TEST(CFileReplacerTest, TellsALinkAndWhatItLeadsTo)
{
    CTestFolder folder;
    folder.MakeFolder("Ablage");
    folder.MakeFolder("anderswo");
    folder.MakeFolder("Ablage\\Ordner.rtf");
    folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
    folder.WriteFile("Ablage\\eigen.rtf", "eigen");
    ASSERT_TRUE(CreateHardLinkA(folder.Path("Ablage\\zweitname.rtf").c_str(), folder.Path("anderswo\\wertvoll.txt").c_str(),
                                nullptr));
    const std::string strUnix = UnixPathOf(folder.Path("Ablage"));
    ASSERT_EQ(0, RunLinuxCommand("ln -s ../anderswo/wertvoll.txt '" + strUnix + "/link.rtf' && ln -s ../anderswo '" +
                                 strUnix + "/ordnerlink.rtf' && ln -s ../anderswo/fehlt.txt '" + strUnix + "/nirgends.rtf'"));
    // Rings of links: to itself, two that lead to each other, three (one of them elsewhere).
    ASSERT_EQ(0, RunLinuxCommand("cd '" + strUnix + "' && ln -s selbst.rtf selbst.rtf && ln -s ring2.rtf ring1.rtf && "
                                 "ln -s ring1.rtf ring2.rtf && ln -s ../anderswo/kreis.txt kreis1.rtf && "
                                 "ln -s ../Ablage/kreis3.rtf ../anderswo/kreis.txt && ln -s kreis1.rtf kreis3.rtf"));
    const struct
    {
        const char* pszName;
        const char* pszLeadsTo;   // NULL: no link
        bool bLeadsNowhere;
    } cases[] = {
        { "eigen.rtf", NULL, false },
        { "zweitname.rtf", NULL, false },
        { "Ordner.rtf", NULL, false },
        { "link.rtf", "anderswo\\wertvoll.txt", false },
        { "ordnerlink.rtf", "anderswo", false },
        { "nirgends.rtf", NULL, true },
        { "selbst.rtf", NULL, true },
        { "ring1.rtf", NULL, true },
        { "kreis1.rtf", NULL, true },
        { "fehlt.rtf", NULL, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = folder.Path(std::string("Ablage\\") + c.pszName);
        std::string strLeadsTo = "x";
        EXPECT_EQ(c.pszLeadsTo != NULL, CFileReplacer::IsLink(strPath.c_str(), &strLeadsTo));
        EXPECT_EQ(c.pszLeadsTo != NULL ? folder.Path(c.pszLeadsTo) : std::string(), strLeadsTo);
        EXPECT_EQ(c.bLeadsNowhere, CFileReplacer::LeadsNowhere(strPath.c_str()));
    }
    EXPECT_FALSE(CFileReplacer::LeadsNowhere(folder.Path("fehlt\\fehlt.rtf").c_str())) << "in a folder that is not there";
    EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\wertvoll.txt")));
    EXPECT_EQ((std::vector<std::string>{ "wertvoll.txt" }), CTestFolder::NamesIn(folder.Path("anderswo")));
    EXPECT_EQ(0, RunLinuxCommand("test -L '" + UnixPathOf(folder.Path("anderswo\\kreis.txt")) + "'"));
    // The test of a name that shows nothing leaves nothing there, and the link as it was.
    EXPECT_EQ((std::vector<std::string>{ "Ordner.rtf", "eigen.rtf", "link.rtf", "ordnerlink.rtf", "zweitname.rtf" }),
              CTestFolder::NamesIn(folder.Path("Ablage")));
    for (const char* pszLink : { "nirgends.rtf", "selbst.rtf", "ring1.rtf", "ring2.rtf", "kreis1.rtf", "kreis3.rtf" })
        EXPECT_EQ(0, RunLinuxCommand("test -L '" + strUnix + "/" + pszLink + "'")) << pszLink;
    EXPECT_EQ(0, RunLinuxCommand("test ! -e '" + strUnix + "/fehlt.rtf'"));
}

// A link swapped in under the second name of a kept file while it is kept: putting back moves
// nothing from where the link leads (by its name Wine would move that file into the folder), and
// the name keeps what it holds.
TEST(CFileReplacerTest, PutsNothingBackThroughALinkSwappedInUnderTheSecondName)
{
    for (const char* pszLink : { "../anderswo/wertvoll.txt", "../anderswo/fehlt.txt" }) {
        SCOPED_TRACE(pszLink);
        CTestFolder folder;
        folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
        folder.WriteFile("Ablage\\pos.rtf", "alt");
        const std::string strPath = folder.Path("Ablage\\pos.rtf");
        std::string strKept;
        ASSERT_TRUE(CFileReplacer::Keep(strPath.c_str(), &strKept));
        ASSERT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu", nullptr, CFileReplacer::kReplaceLink));
        const std::string strUnixKept = UnixPathOf(strKept);
        ASSERT_EQ(0, RunLinuxCommand("rm '" + strUnixKept + "' && ln -s " + pszLink + " '" + strUnixKept + "'"));
        EXPECT_FALSE(CFileReplacer::PutBack(strPath.c_str(), strKept));
        EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\wertvoll.txt")));
        EXPECT_EQ((std::vector<std::string>{ "wertvoll.txt" }), CTestFolder::NamesIn(folder.Path("anderswo")));
        EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
        EXPECT_EQ(0, RunLinuxCommand("test -L '" + strUnixKept + "'")) << "the link stays";
    }
}

namespace
{
// The new file beside the target, whose name gives way to a link to a file elsewhere while the
// first block is written.
std::string g_strSwapTo;
bool g_bSwapped = false;

BOOL WINAPI SwappingWrite(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten, LPOVERLAPPED pOverlapped)
{
    const std::string strPath = PathOf(hFile);
    if (!g_bSwapped && strPath.find(".~") != std::string::npos) {
        g_bSwapped = true;
        const std::string strUnix = UnixPathOf(strPath);
        RunLinuxCommand("rm '" + strUnix + "' && ln -s '" + g_strSwapTo + "' '" + strUnix + "'");
    }
    return WriteFile(hFile, pData, nBytes, pnWritten, pOverlapped);
}
}

// A link swapped in under the name of the new file while it is written: the new file takes the
// target's name by its own rename, and what the link leads to is neither moved nor written.
TEST(CFileReplacerTest, ALinkSwappedInUnderTheNewFileMovesNothingFromElsewhere)
{
    for (const auto links : { CFileReplacer::kWriteThroughLink, CFileReplacer::kReplaceLink }) {
        SCOPED_TRACE(links == CFileReplacer::kReplaceLink ? "a name the program makes" : "a name the user gave");
        CTestFolder folder;
        folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
        folder.WriteFile("Ablage\\pos.kvx", "alt");
        g_strSwapTo = UnixPathOf(folder.Path("anderswo\\wertvoll.txt"));
        g_bSwapped = false;
        CFileReplacer::SetWriteHook(&SwappingWrite);
        CFileReplacer::Write(folder.Path("Ablage\\pos.kvx").c_str(), "neu", nullptr, links);
        CFileReplacer::SetWriteHook(NULL);
        EXPECT_TRUE(g_bSwapped);
        EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\wertvoll.txt")));
        EXPECT_EQ((std::vector<std::string>{ "wertvoll.txt" }), CTestFolder::NamesIn(folder.Path("anderswo")));
    }
}

// A file that another program holds open all the while, whatever sharing it asks for (the
// modules' readers share everything, Wine then refuses the rename; a reader that shares less is
// refused by the question asked first), is not replaced: after a wait for it to let go, the
// write fails and names it as held, the file as it was and nothing left beside it. The same for
// a kept file put back under a held name. Once let go, it is written.
TEST(CFileReplacerTest, AFileHeldAllTheWhileIsNamedAsHeld)
{
    const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const struct
    {
        const char* pszCase;
        DWORD dwShare;
        bool bPutBack;
    } cases[] = {
        { "written, held by a reader sharing everything", kShareAll, false },
        { "written, held by a reader that lets it only be read", FILE_SHARE_READ, false },
        { "put back, held by a reader sharing everything", kShareAll, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CTestFolder folder;
        folder.WriteFile("Ablage\\pos.kvx", "alt");
        const std::string strPath = folder.Path("Ablage\\pos.kvx");
        std::string strKept;
        if (c.bPutBack) {
            ASSERT_TRUE(CFileReplacer::Keep(strPath.c_str(), &strKept));
            ASSERT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu", nullptr, CFileReplacer::kReplaceLink));
        }
        const std::string strBefore = CTestFolder::ReadFile(strPath);
        const HANDLE hHeld = CreateFileA(strPath.c_str(), GENERIC_READ, c.dwShare, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
        EXPECT_FALSE(c.bPutBack ? CFileReplacer::PutBack(strPath.c_str(), strKept)
                                : CFileReplacer::Write(strPath.c_str(), "neu"));
        const DWORD dwError = GetLastError();
        CloseHandle(hHeld);
        EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), dwError);
        EXPECT_EQ("die Datei ist in einem anderen Programm geöffnet", SaveErrorReason(strPath.c_str(), dwError));
        EXPECT_EQ(strBefore, CTestFolder::ReadFile(strPath));
        if (c.bPutBack) {
            EXPECT_EQ("alt", CTestFolder::ReadFile(strKept)) << "what was kept stays";
            EXPECT_TRUE(CFileReplacer::PutBack(strPath.c_str(), strKept)) << "once it is let go";
            EXPECT_EQ("alt", CTestFolder::ReadFile(strPath));
        } else {
            EXPECT_EQ(std::vector<std::string>{ "pos.kvx" }, CTestFolder::NamesIn(folder.Path("Ablage")));
            EXPECT_TRUE(CFileReplacer::Write(strPath.c_str(), "neu")) << "once it is let go";
            EXPECT_EQ("neu", CTestFolder::ReadFile(strPath));
        }
        EXPECT_EQ(std::vector<std::string>{ "pos.kvx" }, CTestFolder::NamesIn(folder.Path("Ablage")));
    }
}

// A kept file that another program reads meanwhile without letting it be deleted (a viewer of
// the result document, which reads it for a moment or keeps it open) leaves nothing beside it:
// let go or put back while the reader is at it, its second name goes once the reader lets go;
// held from before it is kept to after, it is kept in a copy in the temporary folder, as a
// second name could not go while it is held, and the copy goes.
TEST(CFileReplacerTest, AKeptFileReadMeanwhileLeavesNothingBesideIt)
{
    const DWORD kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
    const struct
    {
        const char* pszCase;
        DWORD dwShare;
        bool bAllTheWhile;
        bool bPutBack;
    } cases[] = {
        { "let go while read for a moment, sharing reading and writing", kShareReadWrite, false, false },
        { "let go while read for a moment, sharing reading", FILE_SHARE_READ, false, false },
        { "put back as it was while read for a moment", kShareReadWrite, false, true },
        { "let go, held all the while", kShareReadWrite, true, false },
        { "put back as it was, held all the while", FILE_SHARE_READ, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CTestFolder folder;
        folder.WriteFile("pos.rtf", "alt");
        const std::string strPath = folder.Path("pos.rtf");
        struct Reader
        {
            std::string strPath;
            DWORD dwShare;
            HANDLE hOpened;
            HANDLE hFile;
        } reader = { strPath, c.dwShare, CreateEventA(nullptr, TRUE, FALSE, nullptr), INVALID_HANDLE_VALUE };
        const auto open = [&]() {
            reader.hFile = CreateFileA(strPath.c_str(), GENERIC_READ, c.dwShare, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        };
        if (c.bAllTheWhile)
            open();
        std::string strKept;
        ASSERT_TRUE(CFileReplacer::Keep(strPath.c_str(), &strKept));
        EXPECT_EQ("alt", CTestFolder::ReadFile(strKept));
        HANDLE hThread = NULL;
        if (!c.bAllTheWhile) {
            // The reader opens it, reads for a moment in a thread of its own and lets it go.
            hThread = CreateThread(
                nullptr, 0,
                [](LPVOID pParam) -> DWORD {
                    Reader& r = *static_cast<Reader*>(pParam);
                    r.hFile = CreateFileA(r.strPath.c_str(), GENERIC_READ, r.dwShare, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
                    SetEvent(r.hOpened);
                    Sleep(300);
                    CloseHandle(r.hFile);
                    return 0;
                },
                &reader, 0, nullptr);
            ASSERT_NE(nullptr, hThread);
            WaitForSingleObject(reader.hOpened, INFINITE);
        }
        ASSERT_NE(INVALID_HANDLE_VALUE, reader.hFile);
        EXPECT_TRUE(c.bPutBack ? CFileReplacer::PutBack(strPath.c_str(), strKept) : CFileReplacer::Discard(strKept));
        if (hThread != NULL) {
            WaitForSingleObject(hThread, INFINITE);
            CloseHandle(hThread);
        } else {
            CloseHandle(reader.hFile);
        }
        CloseHandle(reader.hOpened);
        EXPECT_EQ("alt", CTestFolder::ReadFile(strPath));
        EXPECT_EQ(std::vector<std::string>{ "pos.rtf" }, CTestFolder::NamesIn(folder.Path()));
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strKept.c_str())) << strKept;
    }
}

namespace
{
// The Linux path of a relative path below the folder.
std::string UnixPathBelow(const CTestFolder& folder, std::string strRelative)
{
    std::replace(strRelative.begin(), strRelative.end(), '\\', '/');
    return UnixPathOf(folder.Path()) + "/" + strRelative;
}
}  // namespace

// A file whose full path is longer than Wine tells by GetFinalPathNameByHandle (263 characters
// and less): a link to it, written, stays a link and the file gets the content (it was replaced
// by a plain file); the link tells where it leads; appended to, the file keeps what it held (it
// was taken for a link and replaced); kept, it gets its second name (it was refused); replaced
// as a made name while read-only, it is refused (it was replaced).
TEST(CFileReplacerTest, FilesAndLinksOfAnyLengthOfPath)
{
    for (size_t nLength : { 259u, 260u, 262u, 263u, 264u, 265u, 300u, 1000u }) {
        SCOPED_TRACE(nLength);
        CTestFolder folder;
        const std::string strRelative = folder.MakeFileOfLength("Ablage", "ziel.kvx", nLength);
        ASSERT_NE("", strRelative);
        const std::string strTarget = folder.Path(strRelative);
        ASSERT_EQ(nLength, strTarget.size());
        const std::string strUnix = UnixPathBelow(folder, strRelative);
        const std::string strUnixFolder = strUnix.substr(0, strUnix.rfind('/'));
        ASSERT_EQ(0, RunLinuxCommand("printf alt > '" + strUnix + "' && ln -s '" + strUnix + "' '" +
                                     UnixPathOf(folder.Path()) + "/link.kvx'"));
        const std::string strLink = folder.Path("link.kvx");

        EXPECT_TRUE(CFileReplacer::Write(strLink.c_str(), "neu")) << GetLastError();
        EXPECT_EQ(0, RunLinuxCommand("test -L '" + UnixPathOf(strLink) + "'")) << "the link stays";
        EXPECT_EQ(0, RunLinuxCommand("test $(cat '" + strUnix + "') = neu")) << "the target is written";
        EXPECT_EQ((std::vector<std::string>{ "Ablage", "link.kvx" }), CTestFolder::NamesIn(folder.Path()));
        std::string strLeadsTo;
        EXPECT_TRUE(CFileReplacer::IsLink(strLink.c_str(), &strLeadsTo));
        EXPECT_EQ(strTarget, strLeadsTo);

        EXPECT_FALSE(CFileReplacer::IsLink(strTarget.c_str(), &strLeadsTo));
        EXPECT_TRUE(CFileReplacer::Append(strTarget.c_str(), "+"));
        EXPECT_EQ(0, RunLinuxCommand("test $(cat '" + strUnix + "') = neu+")) << "appended to";
        std::string strKept;
        EXPECT_TRUE(CFileReplacer::Keep(strTarget.c_str(), &strKept)) << GetLastError();
        EXPECT_EQ(strTarget + ".~", strKept.substr(0, strTarget.size() + 2));
        EXPECT_TRUE(CFileReplacer::Discard(strKept));
        EXPECT_EQ(0, RunLinuxCommand("test $(ls '" + strUnixFolder + "') = ziel.kvx"));

        ASSERT_EQ(0, RunLinuxCommand("chmod a-w '" + strUnix + "'"));
        EXPECT_FALSE(CFileReplacer::Write(strTarget.c_str(), "anders", nullptr, CFileReplacer::kReplaceLink));
        EXPECT_EQ(0, RunLinuxCommand("test $(cat '" + strUnix + "') = neu+")) << "a read-only file stays";
        // Removed from the host's side: the folder's own removal takes no path that long.
        RunLinuxCommand("chmod u+w '" + strUnix + "' && rm -rf '" + UnixPathOf(folder.Path("Ablage")) + "'");
    }
}
