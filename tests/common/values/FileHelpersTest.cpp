// File copies with their status, files replaced whole (a link under the name replaced, not
// written through) and removed as names, the notes on a file that could not be saved, the
// read-only switch, folders with their parents and path pieces.
#include "FileHelpers.h"

#include <afx.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CTestFolder.h"
#include "LinuxPrograms.h"

namespace {

// Returns the last write time as one 64-bit FILETIME count, with the high word shifted above the
// low word. It returns 0 when the attributes cannot be read, so a comparison with kOldTime then
// fails.
ULONGLONG WriteTime(const std::string& strPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExA(strPath.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

void SetWriteTime(const std::string& strPath, ULONGLONG nTime)
{
    // Splits the 64-bit count back into FILETIME's low and high DWORDs, the reverse of WriteTime.
    FILETIME ft = { static_cast<DWORD>(nTime), static_cast<DWORD>(nTime >> 32) };
    // Only FILE_WRITE_ATTRIBUTES is requested; SetFileTime needs nothing more to change a time.
    HANDLE h = CreateFileA(strPath.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    // The null pointers leave the creation and access times as they are; only the last write time
    // changes.
    SetFileTime(h, nullptr, nullptr, &ft);
    CloseHandle(h);
}

const ULONGLONG kOldTime = 132011764380000000ull;   // 2019, on a whole second (a file status counts seconds)

TEST(FileHelpersTest, CopyTakesContentTimesAndAttributes)
{
    CTestFolder folder;
    std::string strData;
    // The letters A to Z repeat over 200000 bytes, so a block that is lost, repeated or shifted
    // anywhere in the copy makes the content comparison fail.
    for (int i = 0; i < 200000; ++i)
        strData += static_cast<char>('A' + i % 26);   // more than three copy blocks
    folder.WriteFile("Vorlage.kvx", strData);
    // This target already exists with other content, so the copy must replace a file, not only
    // create one.
    folder.WriteFile("alt.kvx", "ein längerer alter Inhalt, der ganz ersetzt wird");
    // The source gets an old write time and the read-only flag, so the check can show that the
    // copy carries both over along with the content.
    SetWriteTime(folder.Path("Vorlage.kvx"), kOldTime);
    SetFileAttributesA(folder.Path("Vorlage.kvx").c_str(), FILE_ATTRIBUTE_READONLY);

    // The same source is copied once to a new name and once over the existing alt.kvx.
    for (const char* pszTarget : { "neu.kvx", "alt.kvx" }) {
        SCOPED_TRACE(pszTarget);
        const std::string strTarget = folder.Path(pszTarget);
        EXPECT_TRUE(CopyFileWithStatus(strTarget.c_str(), folder.Path("Vorlage.kvx").c_str()));
        EXPECT_EQ(strData, CTestFolder::ReadFile(strTarget));
        EXPECT_EQ(kOldTime, WriteTime(strTarget));
        EXPECT_NE(0u, GetFileAttributesA(strTarget.c_str()) & FILE_ATTRIBUTE_READONLY);
        // Clearing the flag here, and on the source after the loop, leaves no read-only file in
        // the folder.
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
    // The cases are a missing source, a missing target folder, a folder in the target's place and
    // a file copied onto itself. Each one must answer false.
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
    // After the failures, no a.kvx was left behind, the folder is still a folder, and the source
    // keeps its content although it was also its own target.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("a.kvx").c_str()));
    EXPECT_NE(0u, GetFileAttributesA(folder.Path("Ordner.kvx").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ("Inhalt", CTestFolder::ReadFile(folder.Path("Vorlage.kvx")));
    // A null target path is answered with false.
    EXPECT_FALSE(CopyFileWithStatus(nullptr, folder.Path("Vorlage.kvx").c_str()));
}

TEST(FileHelpersTest, ReplacingWritesTheFileAndKeepsAReadOnlyOne)
{
    CTestFolder folder;
    folder.WriteFile("versteckt.rtf", "alt");
    SetFileAttributesA(folder.Path("versteckt.rtf").c_str(), FILE_ATTRIBUTE_HIDDEN);
    folder.WriteFile("schreibgeschützt.rtf", "alt");
    SetFileAttributesA(folder.Path("schreibgeschützt.rtf").c_str(), FILE_ATTRIBUTE_READONLY);

    // A missing file is created. A hidden file is overwritten and keeps its hidden attribute. A
    // read-only file is refused and keeps its old content. A null path gives FALSE.
    EXPECT_EQ(TRUE, WriteFileReplacing(folder.Path("neu.rtf").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("neu.rtf")));
    EXPECT_EQ(TRUE, WriteFileReplacing(folder.Path("versteckt.rtf").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("versteckt.rtf")));
    EXPECT_NE(0u, GetFileAttributesA(folder.Path("versteckt.rtf").c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(FALSE, WriteFileReplacing(folder.Path("schreibgeschützt.rtf").c_str(), "neu"));
    EXPECT_EQ("alt", CTestFolder::ReadFile(folder.Path("schreibgeschützt.rtf")));
    EXPECT_EQ(FALSE, WriteFileReplacing(nullptr, "neu"));
    // Clears the flag again so the folder holds no read-only file afterwards.
    SetFileAttributesA(folder.Path("schreibgeschützt.rtf").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Files whose names the program makes: written and removed under the name, whatever a link there
// leads to stays as it was.
TEST(FileHelpersTest, AMadeNameIsWrittenAndRemovedWithoutFollowingALink)
{
    CTestFolder folder;
    folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
    folder.MakeFolder("Projekt");
    // The two links in Projekt point, through the relative path ../anderswo/wertvoll.txt, at a
    // file outside it. The shell commands are built from the folder path that UnixPathOf returns.
    const std::string strUnix = UnixPathOf(folder.Path("Projekt"));
    for (const char* pszName : { "pos.rtf", "pos.tmp.rtf" })
        ASSERT_EQ(0, RunLinuxCommand("ln -s ../anderswo/wertvoll.txt '" + strUnix + "/" + pszName + "'"));

    EXPECT_EQ(TRUE, WriteFileReplacing(folder.Path("Projekt\\pos.rtf").c_str(), "neu"));
    EXPECT_EQ("neu", CTestFolder::ReadFile(folder.Path("Projekt\\pos.rtf")));
    // test -L exits with a nonzero status when the name is not a symbolic link, so this proves
    // pos.rtf is now a plain file and no longer the link.
    EXPECT_NE(0, RunLinuxCommand("test -L '" + strUnix + "/pos.rtf'"));
    // The link pos.tmp.rtf itself is removed, while a name that does not exist answers FALSE.
    EXPECT_EQ(TRUE, RemoveFileEntry(folder.Path("Projekt\\pos.tmp.rtf").c_str()));
    EXPECT_EQ(FALSE, RemoveFileEntry(folder.Path("Projekt\\fehlt.rtf").c_str()));
    // The file both links pointed at keeps its content through the write and the removal.
    EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\wertvoll.txt")));
    // Projekt then holds only pos.rtf: the removed link is gone, and the write left no other entry
    // beside it.
    EXPECT_EQ(std::vector<std::string>{ "pos.rtf" }, CTestFolder::NamesIn(folder.Path("Projekt")));
}

TEST(FileHelpersTest, TheNoteOnAFileNotSavedSaysWhereItsContentLiesOrWhyItWasNotWritten)
{
    struct Case
    {
        const char* pszOldCopy;
        const char* pszCopyFolder;
        DWORD dwCopyError;
        const char* pszNote;
    };
    // The arguments are the path of the old content's copy, the folder where a copy was tried, and
    // the error of that attempt. Empty paths with error 0 give an empty note. A copy path gives
    // the note that says where the old content lies. A folder with an error gives the note that
    // the file stays unchanged, with the reason in parentheses. Every note that is not empty
    // begins with a blank.
    const Case kCases[] = {
        { "", "", 0, "" },
        { "C:\\Temp\\Pos.alt-0123abcd.kvx", "", 0,
          " Die Datei ist womöglich beschädigt; ihr bisheriger Inhalt liegt in C:\\Temp\\Pos.alt-0123abcd.kvx." },
        { "", "C:\\Temp\\", ERROR_DISK_FULL,
          " Die Datei wäre an ihrer Stelle zu überschreiben, doch im temporären Ordner C:\\Temp\\ kann keine Kopie "
          "ihres bisherigen Inhalts angelegt werden (der Datenträger ist voll); ohne diese Kopie bleibt die Datei "
          "unverändert." },
        { "", "C:\\Temp\\", ERROR_PATH_NOT_FOUND,
          " Die Datei wäre an ihrer Stelle zu überschreiben, doch im temporären Ordner C:\\Temp\\ kann keine Kopie "
          "ihres bisherigen Inhalts angelegt werden (den Ordner gibt es nicht); ohne diese Kopie bleibt die Datei "
          "unverändert." },
        { "", "C:\\Temp\\", ERROR_ACCESS_DENIED,
          " Die Datei wäre an ihrer Stelle zu überschreiben, doch im temporären Ordner C:\\Temp\\ kann keine Kopie "
          "ihres bisherigen Inhalts angelegt werden (dort darf keine Datei angelegt werden); ohne diese Kopie bleibt "
          "die Datei unverändert." },
        { "", "C:\\Temp\\", ERROR_NOT_READY,
          " Die Datei wäre an ihrer Stelle zu überschreiben, doch im temporären Ordner C:\\Temp\\ kann keine Kopie "
          "ihres bisherigen Inhalts angelegt werden (das Laufwerk ist nicht bereit); ohne diese Kopie bleibt die Datei "
          "unverändert." },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszNote);
        // Each case's expected note is also its trace label, so a failure shows which note was
        // wanted.
        EXPECT_EQ(std::string(c.pszNote), static_cast<LPCSTR>(OldContentNote(c.pszOldCopy, c.pszCopyFolder, c.dwCopyError)));
    }
}

TEST(FileHelpersTest, TheReasonAFileWasNotSavedSaysWhatTheSystemsErrorMeans)
{
    CTestFolder folder;
    folder.WriteFile("schreibgeschuetzt.kvx", "x");
    const std::string strReadOnly = folder.Path("schreibgeschuetzt.kvx");
    // Asserted because the ERROR_ACCESS_DENIED case on this path needs the flag to be set.
    ASSERT_TRUE(SetFileReadOnly(strReadOnly.c_str(), TRUE));
    folder.WriteFile("frei.kvx", "x");
    const std::string strWritable = folder.Path("frei.kvx");
    const std::string strFolder = folder.Path();
    const std::string strMissing = folder.Path("fehlt.kvx");
    struct Case
    {
        const char* pszPath;
        DWORD dwError;
        const char* pszReason;
    };
    // For ERROR_ACCESS_DENIED the path decides the reason. A read-only file and a folder under the
    // name each have their own text, while a missing file or a null path give the read-only-folder
    // text. Several other codes share one reason, for example both disk-full codes, or
    // path-not-found with invalid-name.
    const Case kCases[] = {
        { strWritable.c_str(), 0, "" },
        { strWritable.c_str(), ERROR_DISK_FULL, "der Datenträger ist voll" },
        { strWritable.c_str(), ERROR_HANDLE_DISK_FULL, "der Datenträger ist voll" },
        { strMissing.c_str(), ERROR_PATH_NOT_FOUND, "den Ordner gibt es nicht" },
        { strMissing.c_str(), ERROR_INVALID_NAME, "den Ordner gibt es nicht" },
        { strReadOnly.c_str(), ERROR_ACCESS_DENIED, "die Datei ist schreibgeschützt" },
        { strFolder.c_str(), ERROR_ACCESS_DENIED, "unter diesem Namen gibt es einen Ordner" },
        { strMissing.c_str(), ERROR_ACCESS_DENIED, "der Ordner ist schreibgeschützt" },
        { strWritable.c_str(), ERROR_WRITE_PROTECT, "der Ordner ist schreibgeschützt" },
        { nullptr, ERROR_ACCESS_DENIED, "der Ordner ist schreibgeschützt" },
        { strWritable.c_str(), ERROR_SHARING_VIOLATION, "die Datei ist in einem anderen Programm geöffnet" },
        { strWritable.c_str(), ERROR_LOCK_VIOLATION, "die Datei ist in einem anderen Programm geöffnet" },
        { strWritable.c_str(), ERROR_NETNAME_DELETED, "die Verbindung zum Laufwerk ist abgebrochen" },
        { strWritable.c_str(), ERROR_NOT_READY, "das Laufwerk ist nicht bereit" },
        { strWritable.c_str(), 1295, "der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht" },
        { strWritable.c_str(), ERROR_NOT_ENOUGH_QUOTA,
          "der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht" },
        { strWritable.c_str(), ERROR_FILE_TOO_LARGE, "die Datei ist für den Datenträger zu groß" },
        { strWritable.c_str(), ERROR_FILENAME_EXCED_RANGE, "der Name ist zu lang" },
        { strWritable.c_str(), ERROR_WRITE_FAULT, "der Datenträger meldet einen Schreibfehler" },
        { strWritable.c_str(), ERROR_IO_DEVICE, "der Datenträger meldet einen Schreibfehler" },
        { strWritable.c_str(), ERROR_CRC, "der Datenträger meldet einen Schreibfehler" },
        { strWritable.c_str(), ERROR_OUTOFMEMORY, "der Arbeitsspeicher reicht nicht aus" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszReason);
        SCOPED_TRACE(c.dwError);
        EXPECT_EQ(std::string(c.pszReason), static_cast<LPCSTR>(SaveFailureReason(c.pszPath, c.dwError)));
    }
    // Clears the flag so the folder holds no read-only file afterwards.
    SetFileReadOnly(strReadOnly.c_str(), FALSE);
}

// Any other error is named by its number and the system's own text of it (without its final
// stop), for the copy of the old content as for the file saved.
TEST(FileHelpersTest, AnyOtherErrorIsNamedByItsNumberAndTheSystemsText)
{
    struct Case
    {
        DWORD dwError;
        const char* pszStart;
        const char* why;
    };
    // Neither code has a text of its own in the note, so both fall back to "Systemfehler" with the
    // error number, as 203 and 32 show.
    const Case kCases[] = {
        { ERROR_ENVVAR_NOT_FOUND, "Systemfehler 203: ", "no temporary folder" },
        // A held file is a reason of the save only: the copy is a new file of its own.
        { ERROR_SHARING_VIOLATION, "Systemfehler 32: ", "the copy held" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // The note is the fixed head, then the reason, then the fixed tail. The checks cut out the
        // reason and test only its form, since the system's wording may differ from one machine to
        // another.
        const std::string strNote = static_cast<LPCSTR>(OldContentNote("", "C:\\Temp\\", c.dwError));
        const std::string strHead = " Die Datei wäre an ihrer Stelle zu überschreiben, doch im temporären Ordner C:\\Temp\\ "
                                    "kann keine Kopie ihres bisherigen Inhalts angelegt werden (";
        const std::string strTail = "); ohne diese Kopie bleibt die Datei unverändert.";
        ASSERT_EQ(strHead, strNote.substr(0, strHead.size())) << strNote;
        ASSERT_EQ(strTail, strNote.substr(strNote.size() - strTail.size())) << strNote;
        // The reason's length is the note's length minus the head's and the tail's lengths, taken
        // from the position just after the head.
        const std::string strWhy = strNote.substr(strHead.size(), strNote.size() - strHead.size() - strTail.size());
        EXPECT_EQ(c.pszStart, strWhy.substr(0, strlen(c.pszStart))) << strWhy;
        // More than five characters must follow "Systemfehler N: ", which shows that the system's
        // text was appended.
        EXPECT_GT(strWhy.size(), strlen(c.pszStart) + 5) << "the system's text: " << strWhy;
        // The reason stands inside the parentheses of one sentence, so no line break may remain in
        // it.
        EXPECT_EQ(std::string::npos, strWhy.find_first_of("\r\n")) << strWhy;
        EXPECT_NE('.', strWhy.back()) << strWhy;
        // A sharing violation has a reason of its own in SaveFailureReason (see the earlier
        // table). Only the other code must give the same reason in both functions.
        if (c.dwError != ERROR_SHARING_VIOLATION) {
            EXPECT_EQ(strWhy, static_cast<LPCSTR>(SaveFailureReason("C:\\Temp\\Pos.kvx", c.dwError))) << "the save alike";
        }
    }
}

TEST(FileHelpersTest, ReadOnlySwitchKeepsTheTimes)
{
    CTestFolder folder;
    folder.WriteFile("pos.kvx", "x");
    const std::string strPath = folder.Path("pos.kvx");
    SetWriteTime(strPath, kOldTime);
    // Setting and then clearing read-only leaves kOldTime in place both times. A missing file or a
    // null path answers false.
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
    // The parents a and b are created on the way to c.
    EXPECT_TRUE(MakeDirectory(strDeep.c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strDeep.c_str()));
    // A path that ends in a backslash is created as well; the check then looks for it without the
    // backslash.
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
    // CanOpenFile is true for the written file and false for a name that does not exist.
    EXPECT_TRUE(CanOpenFile(folder.Path("pos1.kvx").c_str()));
    EXPECT_FALSE(CanOpenFile(folder.Path("pos2.kvx").c_str()));
    struct Case
    {
        const char* pszPath;
        const char* pszName;
        const char* pszDriveAndDir;
    };
    // Paths are split after the last backslash, or after the colon when there is none. "D:pos.kvx"
    // thus gives "D:" and "pos.kvx", a UNC path keeps server and share in its folder part, and a
    // trailing backslash leaves an empty name.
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
