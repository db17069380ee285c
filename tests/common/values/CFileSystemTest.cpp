// File-system operations on a temporary folder tree: paths, lists, times, copies, removal.
#include "CFileSystem.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CCurrentDirGuard.h"
#include "CTestFolder.h"

namespace {

// Copies every entry of an MFC string list into a std::vector in head-to-tail order, so gtest can
// compare whole lists and print both sides on a mismatch; the list is only read and stays owned by
// the caller.
std::vector<std::string> Texts(CStringList* pList)
{
    std::vector<std::string> texts;
    // GetNext returns the entry at pos and moves pos on, and pos becomes NULL after the tail,
    // which ends the loop; the cast picks the const char* conversion of the CString.
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        texts.push_back(static_cast<const char*>(pList->GetNext(pos)));
    return texts;
}

// Takes its argument by value and returns it sorted, so expected and actual lists compare equal
// whatever order the file system hands out its entries in.
std::vector<std::string> Sorted(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Each row gives one path and what every path helper must return for it. The extension comes back
// in lower case ("RTF" gives "rtf"). A dot in a folder name or at the start of a name is no
// extension. Only the last dot counts, so "a.b.kvx" gives the bare name "a.b".
TEST(CFileSystemTest, PathPieces)
{
    struct Case { const char* path; const char* extension; const char* name; const char* bare; const char* folder; const char* folderNoDrive; const char* drive; };
    // The "D:x.txt" row holds a drive-relative path. It has no folder part, its drive comes back
    // as "D:" with no backslash, and its bare name keeps the "D:" prefix.
    const Case cases[] = {
        { "C:\\a\\Report.RTF", "rtf", "Report.RTF", "Report", "C:\\a\\", "\\a\\", "C:\\" },
        { "C:\\a\\file", "", "file", "file", "C:\\a\\", "\\a\\", "C:\\" },
        { "C:\\a\\file.", "", "file.", "file", "C:\\a\\", "\\a\\", "C:\\" },
        { ".profile", "", ".profile", ".profile", "", "", "" },
        { "C:\\old.1\\file", "", "file", "file", "C:\\old.1\\", "\\old.1\\", "C:\\" },
        { "C:\\p\\a.b.kvx", "kvx", "a.b.kvx", "a.b", "C:\\p\\", "\\p\\", "C:\\" },
        { "D:x.txt", "txt", "D:x.txt", "D:x", "", "", "D:" },
    };
    CFileSystem fs;
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the path to every failure message, so a failing row can be found in
        // the table.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.extension, fs.GetFileExtension(c.path));
        EXPECT_EQ(c.name, fs.GetFileName(c.path));
        EXPECT_EQ(c.bare, fs.GetNameWithoutExtension(c.path));
        // TRUE keeps the drive in the folder part and FALSE drops it, e.g. "C:\a\" against "\a\";
        // both keep the trailing backslash.
        EXPECT_EQ(c.folder, fs.GetFolderPart(c.path, TRUE));
        EXPECT_EQ(c.folderNoDrive, fs.GetFolderPart(c.path, FALSE));
        EXPECT_EQ(c.drive, fs.GetDrive(c.path));
    }
}

// The new extension may be given with or without its leading dot, and a name that ends in a dot
// gets no second dot. A dot in a folder name is left alone, so "C:\old.1\file" gains ".rtf" and
// keeps ".1" in its folder.
TEST(CFileSystemTest, ChangeExtensionAndJoinPath)
{
    struct Case { const char* path; const char* extension; const char* expected; };
    const Case cases[] = {
        { "file.txt", ".doc", "file.doc" },
        { "file.txt", "doc", "file.doc" },
        { "file", "doc", "file.doc" },
        { "file.", "doc", "file.doc" },
        { "C:\\old.1\\file", "rtf", "C:\\old.1\\file.rtf" },
        { "C:\\p\\pos.kvx", "rtf", "C:\\p\\pos.rtf" },
    };
    CFileSystem fs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.expected, fs.ChangeExtension(c.path, c.extension));
    }
    // JoinPath adds a backslash only when the folder has none, and an empty folder gives the bare
    // name with no leading backslash.
    EXPECT_EQ("C:\\p\\a.kvx", fs.JoinPath("C:\\p", "a.kvx"));
    EXPECT_EQ("C:\\p\\a.kvx", fs.JoinPath("C:\\p\\", "a.kvx"));
    EXPECT_EQ("a.kvx", fs.JoinPath("", "a.kvx"));
}

// Case-sensitive sorting puts upper case first ("B.kvx" before "a.kvx"). Case-insensitive sorting
// ignores case, so "a.kvx" stays ahead of "B.kvx" and "b" comes before "C"; "_x" stays first in
// the last row.
TEST(CFileSystemTest, SortsListsWithAndWithoutCase)
{
    struct Case { std::vector<const char*> in; BOOL caseSensitive; std::vector<std::string> out; };
    const Case cases[] = {
        { { "b.kvx", "A.kvx", "c.kvx" }, FALSE, { "A.kvx", "b.kvx", "c.kvx" } },
        { { "b.kvx", "A.kvx", "c.kvx" }, TRUE, { "A.kvx", "b.kvx", "c.kvx" } },
        { { "a.kvx", "B.kvx" }, TRUE, { "B.kvx", "a.kvx" } },
        { { "a.kvx", "B.kvx" }, FALSE, { "a.kvx", "B.kvx" } },
        { { "z" }, FALSE, { "z" } },
        { { "_x", "a", "C", "b" }, FALSE, { "_x", "a", "b", "C" } },
    };
    CFileSystem fs;
    for (const Case& c : cases) {
        // Each row gets a fresh list, filled in the row's order, which SortStringList then sorts
        // in place.
        CStringList list;
        for (const char* t : c.in)
            list.AddTail(t);
        fs.SortStringList(&list, c.caseSensitive);
        EXPECT_EQ(c.out, Texts(&list));
    }
}

// Builds folder "p" with two .kvx files, a .txt file, a sub-folder whose own name ends in .kvx and
// a sub-folder holding one more .kvx file, so each mask can be told apart by what it lets through.
TEST(CFileSystemTest, ListsFilesAndFolders)
{
    CTestFolder folder;
    folder.WriteFile("p\\a.kvx", "a");
    folder.WriteFile("p\\b.kvx", "bb");
    folder.WriteFile("p\\c.txt", "c");
    folder.MakeFolder("p\\x.kvx");
    folder.MakeFolder("p\\sub");
    folder.WriteFile("p\\sub\\d.kvx", "d");
    const std::string p = folder.Path("p");
    CFileSystem fs;

    // Mask 0 keeps folders, so the folder "x.kvx" matches the pattern too. The caller owns each
    // returned list and deletes it after the check.
    CStringList* pAll = fs.GetFileList(CString((p + "\\*.kvx").c_str()), 0);
    EXPECT_EQ(Sorted({ p + "\\a.kvx", p + "\\b.kvx", p + "\\x.kvx" }), Sorted(Texts(pAll)))
        << "mask 0 takes the folder that matches too";
    delete pAll;

    // kAllFiles drops the folder "x.kvx" and leaves the two files.
    CStringList* pFiles = fs.GetFileList(CString((p + "\\*.kvx").c_str()), CFileSystem::kAllFiles);
    EXPECT_EQ(Sorted({ p + "\\a.kvx", p + "\\b.kvx" }), Sorted(Texts(pFiles)));
    delete pFiles;

    // With "*.*" the listing must leave out "." and "..", yet it holds both sub-folders; entries
    // inside "sub" are not listed, because GetFileList stays in one folder.
    CStringList* pEverything = fs.GetFileList(CString((p + "\\*.*").c_str()), 0);
    for (const std::string& entry : Texts(pEverything)) {
        EXPECT_NE(p + "\\.", entry);
        EXPECT_NE(p + "\\..", entry);
    }
    EXPECT_EQ(Sorted({ p + "\\a.kvx", p + "\\b.kvx", p + "\\c.txt", p + "\\sub", p + "\\x.kvx" }),
              Sorted(Texts(pEverything)));
    delete pEverything;

    // A pattern that matches nothing gives an empty list rather than NULL, since GetCount is
    // called on the result.
    CStringList* pNone = fs.GetFileList(CString((p + "\\*.xyz").c_str()), 0);
    EXPECT_EQ(0, pNone->GetCount());
    delete pNone;

    // TRUE returns full paths and FALSE only the folder names; files are left out either way.
    CStringList* pFolders = fs.GetFolderList(CString(p.c_str()), TRUE);
    EXPECT_EQ(Sorted({ p + "\\sub", p + "\\x.kvx" }), Sorted(Texts(pFolders)));
    delete pFolders;
    CStringList* pNames = fs.GetFolderList(CString(p.c_str()), FALSE);
    EXPECT_EQ(Sorted({ "sub", "x.kvx" }), Sorted(Texts(pNames)));
    delete pNames;

    // The tree search applies the pattern in every sub-folder, so "sub\d.kvx" joins the two
    // top-level files, while kAllFiles keeps the folder "x.kvx" out.
    CStringList* pTree = fs.GetFileListTree(CString((p + "\\*.kvx").c_str()), CFileSystem::kAllFiles, TRUE);
    EXPECT_EQ(Sorted({ p + "\\a.kvx", p + "\\b.kvx", p + "\\sub\\d.kvx" }), Sorted(Texts(pTree)));
    delete pTree;

    {
        // The guard puts the earlier current folder back when the block ends, even after a failed
        // assertion. A bare pattern is resolved against the current folder and yields bare names.
        CCurrentDirGuard guard;
        ASSERT_TRUE(SetCurrentDirectoryA(p.c_str()));
        CStringList* pBare = fs.GetFileList("*.kvx", CFileSystem::kAllFiles);
        EXPECT_EQ(Sorted({ "a.kvx", "b.kvx" }), Sorted(Texts(pBare))) << "relative to the current folder";
        delete pBare;
    }
    // Sizes are byte counts of the matching files. "a" (1) plus "bb" (2) gives 3 for "p" alone,
    // and TRUE adds "d" (1) from "sub", giving 4.
    EXPECT_EQ(4u, fs.GetFolderSize(CString(p.c_str()), "*.kvx", TRUE));
    EXPECT_EQ(3u, fs.GetFolderSize(CString(p.c_str()), "*.kvx", FALSE));
}

// FileExists also succeeds for a folder, FolderExists fails for a path that was never created, and
// the length is the 5 bytes of "12345".
TEST(CFileSystemTest, StatusAndTimes)
{
    CTestFolder folder;
    folder.WriteFile("a.txt", "12345");
    const CString a(folder.Path("a.txt").c_str());
    CFileSystem fs;
    EXPECT_TRUE(fs.FileExists(a));
    EXPECT_FALSE(fs.FileExists(CString(folder.Path("fehlt.txt").c_str())));
    EXPECT_TRUE(fs.FileExists(CString(folder.Path().c_str()))) << "a folder has a status too";
    EXPECT_TRUE(fs.FolderExists(CString(folder.Path().c_str())));
    EXPECT_FALSE(fs.FolderExists(CString(folder.Path("fehlt").c_str())));
    EXPECT_TRUE(fs.PathExists(a));

    DWORD dwLength = 0;
    EXPECT_TRUE(fs.GetFileLength(a, dwLength));
    EXPECT_EQ(5u, dwLength);

    const __time64_t tSet = 1741338303;  // 07.03.2025 09:05:03 UTC
    // Setting the modified time and reading it back must give the same value to the second.
    EXPECT_TRUE(fs.SetModifiedTime(a, tSet));
    __time64_t tRead = 0;
    EXPECT_TRUE(fs.GetModifiedTime(a, tRead));
    EXPECT_EQ(tSet, tRead);
    // 99 is set beforehand, so the check can show that a failed read leaves the output argument
    // unchanged.
    tRead = 99;
    EXPECT_FALSE(fs.GetModifiedTime(CString(folder.Path("fehlt.txt").c_str()), tRead));
    EXPECT_EQ(99, tRead) << "untouched on failure";
}

// Copies a two-level tree into an existing empty folder, then changes the copy step by step to see
// what each comparison notices.
TEST(CFileSystemTest, CopiesComparesAndDeletesTrees)
{
    CTestFolder folder;
    folder.WriteFile("src\\a.txt", "alpha");
    folder.WriteFile("src\\sub\\b.txt", "beta");
    folder.MakeFolder("dst");
    const CString src(folder.Path("src").c_str());
    const CString dst(folder.Path("dst").c_str());
    CFileSystem fs;

    EXPECT_TRUE(fs.CopyFolderTree(dst, src));
    EXPECT_EQ("beta", CTestFolder::ReadFile(folder.Path("dst\\sub\\b.txt")));
    // The fourth argument decides whether contents are compared: with FALSE the changed "b.txt"
    // below still counts as equal, while with TRUE it does not.
    EXPECT_TRUE(fs.CompareFolders(src + "\\*.*", dst + "\\*.*", TRUE, TRUE, CFileSystem::kAllFiles));
    EXPECT_TRUE(fs.CompareFiles(src + "\\a.txt", dst + "\\a.txt", 2));

    folder.WriteFile("dst\\sub\\b.txt", "BETA");
    EXPECT_FALSE(fs.CompareFolders(src + "\\*.*", dst + "\\*.*", TRUE, TRUE, CFileSystem::kAllFiles));
    EXPECT_TRUE(fs.CompareFolders(src + "\\*.*", dst + "\\*.*", TRUE, FALSE, CFileSystem::kAllFiles))
        << "names only";
    folder.WriteFile("dst\\extra.txt", "x");
    // An extra file in the copy makes even the names-only comparison fail.
    EXPECT_FALSE(fs.CompareFolders(src + "\\*.*", dst + "\\*.*", TRUE, FALSE, CFileSystem::kAllFiles));
    EXPECT_FALSE(fs.CompareFiles(src + "\\a.txt", dst + "\\extra.txt", 10240));

    // CopySingleFile overwrites an existing target, unlike RenameFile below, and a missing source
    // makes it fail.
    EXPECT_TRUE(fs.CopySingleFile(src + "\\a.txt", dst + "\\extra.txt"));
    EXPECT_EQ("alpha", CTestFolder::ReadFile(folder.Path("dst\\extra.txt")));
    EXPECT_FALSE(fs.CopySingleFile(src + "\\fehlt.txt", dst + "\\y.txt"));

    // "a.txt" is the only .txt file directly in "src", and it lands in "dst\sub" next to the
    // copied "b.txt".
    EXPECT_TRUE(fs.CopyFiles(src + "\\*.txt", dst + "\\sub", FALSE, CFileSystem::kAllFiles));
    EXPECT_EQ("alpha", CTestFolder::ReadFile(folder.Path("dst\\sub\\a.txt")));
    // The parent of the target folder does not exist, so the copy fails and has to say so.
    EXPECT_FALSE(fs.CopyFolderTree(CString(folder.Path("nirgends\\ziel").c_str()), src))
        << "a tree that could not be copied is not reported as copied";

    // DeleteFiles removes only the matching files. "dst\sub" and "dst\extra.txt" stay, so deleting
    // "dst" with FALSE fails until TRUE removes the whole tree.
    EXPECT_TRUE(fs.DeleteFiles(dst + "\\sub\\*.txt", CFileSystem::kAllFiles));
    EXPECT_FALSE(fs.FileExists(dst + "\\sub\\a.txt"));
    EXPECT_FALSE(fs.DeleteFolder(dst, FALSE)) << "not empty";
    EXPECT_TRUE(fs.DeleteFolder(dst, TRUE));
    EXPECT_FALSE(fs.PathExists(dst));
}

// Renaming a file to its own name succeeds. An existing target is refused and left untouched, and
// a second rename fails once the source is gone. MoveSingleFile refuses an existing target as
// well, and RemoveFile fails for a file that is already gone.
TEST(CFileSystemTest, RenamesAndMoves)
{
    CTestFolder folder;
    folder.WriteFile("a.txt", "a");
    folder.WriteFile("b.txt", "b");
    const CString a(folder.Path("a.txt").c_str());
    const CString b(folder.Path("b.txt").c_str());
    const CString c(folder.Path("c.txt").c_str());
    CFileSystem fs;
    EXPECT_TRUE(fs.RenameFile(a, a));
    EXPECT_FALSE(fs.RenameFile(a, b)) << "an existing target is never overwritten";
    EXPECT_EQ("b", CTestFolder::ReadFile(folder.Path("b.txt")));
    EXPECT_TRUE(fs.RenameFile(a, c));
    EXPECT_FALSE(fs.RenameFile(a, c)) << "the source is gone";
    EXPECT_TRUE(fs.MoveSingleFile(c, a));
    EXPECT_FALSE(fs.MoveSingleFile(a, b));
    EXPECT_TRUE(fs.RemoveFile(a));
    EXPECT_FALSE(fs.RemoveFile(a));
}

// CreateFolderPath creates every missing level, accepts a trailing backslash and succeeds again
// when the folder already exists. CreateFolder on an existing folder also succeeds, but an empty
// path or a path that names a file fails.
TEST(CFileSystemTest, CreatesFolderPaths)
{
    CTestFolder folder;
    CFileSystem fs;
    const CString deep(folder.Path("x\\y\\z").c_str());
    EXPECT_TRUE(fs.CreateFolderPath(deep + "\\"));
    EXPECT_TRUE(fs.FolderExists(deep) || fs.PathExists(deep));
    EXPECT_TRUE(fs.CreateFolderPath(deep)) << "the folder exists at the end";
    EXPECT_TRUE(fs.CreateFolder(deep));
    EXPECT_FALSE(fs.CreateFolderPath(""));
    folder.WriteFile("datei", "x");
    EXPECT_FALSE(fs.CreateFolder(CString(folder.Path("datei").c_str()))) << "a file is not a folder";
}

// A file carrying the probe's name is planted first. IsWriteProtected must neither overwrite nor
// delete it, and afterwards the folder must hold that one file only.
TEST(CFileSystemTest, WriteProbeLeavesExistingFilesAlone)
{
    CTestFolder folder;
    folder.WriteFile("xxxxtest0.999", "Inhalt des Anwenders");
    CFileSystem fs;
    EXPECT_FALSE(fs.IsWriteProtected(CString(folder.Path().c_str())));
    EXPECT_EQ("Inhalt des Anwenders", CTestFolder::ReadFile(folder.Path("xxxxtest0.999")));
    CStringList* pLeft = fs.GetFileList(CString(folder.Path("*.*").c_str()), 0);
    EXPECT_EQ(1, pLeft->GetCount()) << "no probe file left behind";
    delete pLeft;
    // A folder that does not exist counts as write-protected.
    EXPECT_TRUE(fs.IsWriteProtected(CString(folder.Path("fehlt").c_str())));
}

TEST(CFileSystemTest, DrivesAndDiskSizes)
{
    CFileSystem fs;
    // Assumes a fixed drive C:. IsDrive accepts either letter case but only the bare root, and
    // GetDriveList reports roots in lower case.
    EXPECT_TRUE(fs.IsDrive("C:\\"));
    EXPECT_TRUE(fs.IsDrive("c:\\"));
    EXPECT_FALSE(fs.IsDrive("C:\\Windows"));
    CStringList* pDrives = fs.GetDriveList();
    const std::vector<std::string> drives = Texts(pDrives);
    delete pDrives;
    EXPECT_NE(drives.end(), std::find(drives.begin(), drives.end(), "c:\\"));

    // Free space lies between zero and the disk size, and a drive that does not exist gives -1.
    const LONGLONG nSize = fs.GetDiskSize("C:\\");
    const LONGLONG nFree = fs.GetFreeSpace("C:\\");
    EXPECT_GT(nSize, 0);
    EXPECT_GE(nSize, nFree);
    EXPECT_GE(nFree, 0);
    EXPECT_EQ(-1, fs.GetDiskSize("Q:\\nirgends\\"));
    // Only the length is compared, because the current drive may be another letter; the root has
    // the three-character form of "c:\".
    EXPECT_EQ(CString("c:\\").GetLength(), fs.GetCurrentDriveRoot().GetLength());
}

// GetCurrentFolderOf returns the full path of an existing folder, the current folder for an empty
// text and an empty text for a missing folder, and the current folder stays as it was.
TEST(CFileSystemTest, CurrentFolderOfAnotherFolderKeepsTheCurrentOne)
{
    CTestFolder folder;
    folder.MakeFolder("sub");
    CCurrentDirGuard guard;
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    CFileSystem fs;
    EXPECT_EQ(CString(folder.Path("sub").c_str()), fs.GetCurrentFolderOf(CString(folder.Path("sub").c_str())));
    EXPECT_EQ(CString(folder.Path().c_str()), fs.GetCurrentFolderOf(""));
    EXPECT_EQ("", fs.GetCurrentFolderOf(CString(folder.Path("fehlt").c_str())));
    SetCurrentDirectoryA("C:\\");
}

TEST(CFileSystemTest, CurrentFolderDrivesAndStatusFields)
{
    CTestFolder folder;
    folder.WriteFile("sub\\a.txt", "a");
    const CString sub(folder.Path("sub").c_str());
    const CString a(folder.Path("sub\\a.txt").c_str());
    CFileSystem fs;
    CCurrentDirGuard guard;

    // One trailing backslash is dropped before the folder is changed, so the current folder
    // compares equal to the path without it.
    EXPECT_TRUE(fs.SetCurrentFolder(CString(folder.Path().c_str()) + "\\")) << "one trailing backslash is dropped";
    EXPECT_EQ(CString(folder.Path().c_str()), fs.GetCurrentFolderOf(""));
    EXPECT_TRUE(fs.ChangeDirectory(sub));
    // After ChangeDirectory into "sub", a bare name resolves to a full path inside it.
    EXPECT_EQ(a, fs.GetFullPath("a.txt"));
    EXPECT_FALSE(fs.ChangeDirectory(CString(folder.Path("fehlt").c_str())));

    struct DriveCase { char drive; BOOL changed; };
    // ChangeDrive accepts an existing drive letter in either case, while '[' and '@', the
    // characters right after 'Z' and right before 'A', are refused.
    const DriveCase drives[] = { { 'c', TRUE }, { 'C', TRUE }, { '[', FALSE }, { '@', FALSE } };
    for (const DriveCase& c : drives) {
        SCOPED_TRACE(c.drive);
        EXPECT_EQ(c.changed, fs.ChangeDrive(c.drive));
    }
    EXPECT_EQ(static_cast<UINT>(DRIVE_FIXED), fs.GetDriveKind("C:\\"));

    // The read-only bit is set through the API so GetAttributes can be seen to report it in its
    // BYTE output. The bit is cleared again before the test goes on, so the temporary tree can
    // still be removed.
    ASSERT_TRUE(SetFileAttributesA(a, FILE_ATTRIBUTE_READONLY));
    BYTE byAttributes = 0;
    EXPECT_TRUE(fs.GetAttributes(a, byAttributes));
    EXPECT_NE(0, byAttributes & FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA(a, FILE_ATTRIBUTE_NORMAL);
    __time64_t tCreated = 0, tAccessed = 0;
    EXPECT_TRUE(fs.GetCreationTime(a, tCreated));
    EXPECT_TRUE(fs.GetAccessTime(a, tAccessed));
    EXPECT_GT(tCreated, 0);
    EXPECT_GT(tAccessed, 0);
    // 7 is set beforehand, so the check can show that a failed read leaves the output unchanged.
    byAttributes = 7;
    EXPECT_FALSE(fs.GetAttributes(CString(folder.Path("fehlt").c_str()), byAttributes));
    EXPECT_EQ(7, byAttributes);

    CFile file;
    ASSERT_TRUE(file.Open(a, CFile::modeRead));
    // CloseFile reports success for an open file and FALSE for a NULL pointer.
    EXPECT_TRUE(fs.CloseFile(&file));
    EXPECT_FALSE(fs.CloseFile(NULL));
    SetCurrentDirectoryA("C:\\");
}

TEST(CFileSystemTest, SearchStepsReportRejectedEntriesAndTheEnd)
{
    CTestFolder folder;
    folder.WriteFile("a.txt", "a");
    CFileSystem fs;
    CString name("alt");
    // FindEntry returns TRUE when an entry was found even if the mask rejects it, and it then
    // clears the name. An empty pattern ends the search with FALSE, and mask 0 lets the file
    // through as a bare name.
    EXPECT_TRUE(fs.FindEntry(name, CString(folder.Path("a.txt").c_str()), CFileSystem::kFolders));
    EXPECT_EQ("", name) << "found, but the mask rejects a file";
    EXPECT_FALSE(fs.FindEntry(name, "", CFileSystem::kFolders)) << "end of the search";
    EXPECT_TRUE(fs.FindEntry(name, CString(folder.Path("a.txt").c_str()), 0));
    EXPECT_EQ("a.txt", name);
    // FindNextEntry returns NULL when the mask rejects the only match, and otherwise a new CString
    // that the caller deletes; deleting NULL does nothing, so both results are cleaned up the same
    // way.
    CString* pNone = fs.FindNextEntry(CString(folder.Path("a.txt").c_str()), CFileSystem::kFolders);
    EXPECT_EQ(nullptr, pNone);
    delete pNone;
    CString* pFile = fs.FindNextEntry(CString(folder.Path("*.txt").c_str()), CFileSystem::kAllFiles);
    ASSERT_NE(nullptr, pFile);
    EXPECT_EQ("a.txt", *pFile);
    delete pFile;
}

}  // namespace
