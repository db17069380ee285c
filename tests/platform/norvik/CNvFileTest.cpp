// Opening and saving files through the exported calls.
#include "norvik.h"

#include "CLockedFolder.h"
#include "CTestFolder.h"
#include "LinuxPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(CNvFileTest, RoundTripThroughFile)
{
    CTestFolder folder;
    const std::string path = folder.Path("Position.kvx");
    const int hDoc = NORVIK_CreateDoc(path.c_str());
    EXPECT_STREQ(path.c_str(), NORVIK_GetCompleteFileName(hDoc));
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "PelkQ");
    NORVIK_SetString(hRoot, "modulename", "PelkQ");
    NORVIK_SetInt(hRoot, "version", 3);
    const int hInput = NORVIK_AddChildElement(hRoot, "input");
    // Mixes markup characters, quotes, CR LF, a tab, non-ASCII letters and the euro sign, so every
    // escaping path is written and read back.
    NORVIK_SetString(hInput, "text", "Größe <1> & \"2\"\r\nZeile 2\tTab €");
    // 1/3 and a tiny negative exponent compare exactly equal after reopening only if every
    // significant digit is written.
    NORVIK_SetDouble(hInput, "d", 1.0 / 3.0);
    NORVIK_SetDouble(hInput, "e", -1.5e-300);
    unsigned char bytes[256];
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<unsigned char>(i);
    NORVIK_SetBinData(hInput, "bin", 256, bytes, 1);
    // A non-ASCII element name, which is looked up again after reopening.
    NORVIK_AddChildElement(hInput, "Länge");
    ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);

    const std::string text = CTestFolder::ReadFile(path);
    // Attributes come out in the order they were set, and the declaration always names UTF-8 and
    // ends with CR LF.
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root progname=\"PelkQ\" modulename=\"PelkQ\" version=\"3\">"))
        << "header within the first 127 bytes";

    const int hBack = NORVIK_OpenDoc(path.c_str());
    ASSERT_NE(0, hBack);
    EXPECT_STREQ(path.c_str(), NORVIK_GetCompleteFileName(hBack));
    const int hIn = NORVIK_FindFirstChild(NORVIK_GetRootElement(hBack), "input");
    EXPECT_STREQ("Größe <1> & \"2\"\r\nZeile 2\tTab €", NORVIK_GetString(hIn, "text"));
    EXPECT_EQ(1.0 / 3.0, NORVIK_GetDouble(hIn, "d"));
    EXPECT_EQ(-1.5e-300, NORVIK_GetDouble(hIn, "e"));
    unsigned char out[256] = {};
    EXPECT_EQ(256, NORVIK_GetBinDataN(hIn, "bin", out, 256));
    EXPECT_EQ(0, memcmp(bytes, out, 256));
    EXPECT_NE(0, NORVIK_FindFirstChild(hIn, "Länge"));
    EXPECT_EQ(3, NORVIK_GetInt(NORVIK_GetRootElement(hBack), "version"));

    // An unchanged rewrite gives the same bytes.
    ASSERT_EQ(1, NORVIK_SaveDoc(hBack));
    // Same bytes on an unchanged rewrite, so reading and writing are exact inverses for this
    // document.
    EXPECT_EQ(text, CTestFolder::ReadFile(path));
    NORVIK_CloseDoc(hBack);
}

TEST(CNvFileTest, BadFilesOpenAsZero)
{
    CTestFolder folder;
    struct Case { const char* name; std::string content; };
    // Each content is invalid in a different way: empty, no markup, cut off, leading binary bytes,
    // an unsupported declared encoding, and crossed end tags.
    const Case kCases[] = {
        { "empty.kvx", "" },
        { "text.kvx", "Dies ist keine XML-Datei." },
        { "truncated.kvx", "<?xml version=\"1.0\"?>\r\n<root a=\"1\">\r\n\t<input b=\"2\"" },
        { "binary.kvx", std::string("\x00\x01\x02\xFF\xFE\x00<root/>", 13) },
        { "encoding.kvx", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><root/>" },
        { "crossed.kvx", "<root><a><b></a></b></root>" },
    };
    // Failed opens must leave no document behind, which the open count before and after proves.
    const int nBefore = NORVIK_GetOpenDocCount();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path(c.name);
        folder.WriteFile(c.name, c.content);
        EXPECT_EQ(0, NORVIK_OpenDoc(path.c_str()));
    }
    EXPECT_EQ(0, NORVIK_OpenDoc(folder.Path("missing.kvx").c_str()));
    // Empty and null paths fail the same way as a missing file.
    EXPECT_EQ(0, NORVIK_OpenDoc(""));
    EXPECT_EQ(0, NORVIK_OpenDoc(nullptr));
    EXPECT_EQ(nBefore, NORVIK_GetOpenDocCount());
}

TEST(CNvFileTest, OpensWindows1252File)
{
    CTestFolder folder;
    const std::string path = folder.Path("alt.xml");
    // The byte 0x80 must come back as the euro sign, which shows that the declared encoding is
    // honoured when reading.
    folder.WriteFile("alt.xml", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<root v=\"Stütze \x80\"/>");
    const int h = NORVIK_OpenDoc(path.c_str());
    ASSERT_NE(0, h);
    EXPECT_STREQ("Stütze €", NORVIK_GetString(NORVIK_GetRootElement(h), "v"));
    ASSERT_EQ(1, NORVIK_SaveDoc(h));
    NORVIK_CloseDoc(h);
    // On saving, the declaration switches to UTF-8 and the text ends with CR LF, whatever encoding
    // was read.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root v=\"St\xC3\xBCtze \xE2\x82\xAC\"/>\r\n",
              CTestFolder::ReadFile(path)) << "saved as UTF-8";
}

TEST(CNvFileTest, FailedSaveLeavesTargetIntact)
{
    CTestFolder folder;
    const std::string path = folder.Path("locked.kvx");
    const std::string original = "<root old=\"1\"/>";
    folder.WriteFile("locked.kvx", original);
    const int h = NORVIK_OpenDoc(path.c_str());
    ASSERT_NE(0, h);
    NORVIK_SetString(NORVIK_GetRootElement(h), "new", "2");
    // Held open without sharing, the target cannot be replaced.
    HANDLE hLock = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hLock);
    // The save fails while the lock is held, and the original content must survive it.
    EXPECT_EQ(0, NORVIK_SaveDoc(h));
    CloseHandle(hLock);
    EXPECT_EQ(original, CTestFolder::ReadFile(path));
    // No temporary file left behind.
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(folder.Path("*").c_str(), &fd);
    int nFiles = 0;
    // A do-while loop, because the first entry comes from FindFirstFileA. Directory entries are
    // skipped, so exactly one counted file means only the locked target remains.
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ++nFiles;
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    EXPECT_EQ(1, nFiles);
    EXPECT_EQ(1, NORVIK_SaveDoc(h)) << "works again once the file is free";
    NORVIK_CloseDoc(h);
}

TEST(CNvFileTest, ReadOnlyFileIsNotReplaced)
{
    CTestFolder folder;
    const std::string original = "<root old=\"1\"/>";
    folder.WriteFile("fest.kvx", original);
    const std::string path = folder.Path("fest.kvx");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    const int h = NORVIK_OpenDoc(path.c_str());
    ASSERT_NE(0, h);
    NORVIK_SetString(NORVIK_GetRootElement(h), "new", "2");
    // Cleared first, so the checked error code can only come from the failed save.
    SetLastError(0);
    EXPECT_EQ(0, NORVIK_SaveDoc(h));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    const int hOther = NORVIK_CreateDoc("");
    // A second document cannot take over the read-only file through SaveDocAs either, and its own
    // name stays unchanged.
    EXPECT_EQ(0, NORVIK_SaveDocAs(hOther, path.c_str()));
    EXPECT_STREQ("", NORVIK_GetCompleteFileName(hOther)) << "the name stays as it was";
    EXPECT_EQ(original, CTestFolder::ReadFile(path));
    EXPECT_EQ(0, NORVIK_SaveDocAs(hOther, folder.Path().c_str())) << "nor is a folder";
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(1, NORVIK_SaveDoc(h)) << "writable again";
    NORVIK_CloseDoc(hOther);
    NORVIK_CloseDoc(h);
}

namespace
{
// Expected bytes after SaveChanged on a file holding the old root: the new attribute follows the
// existing one.
const char kSaved[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root old=\"1\" new=\"2\"/>\r\n";

// Opens the position, adds an attribute and saves it under its own name; NORVIK_SaveDoc's answer.
int SaveChanged(const std::string& path)
{
    const int h = NORVIK_OpenDoc(path.c_str());
    // -1 keeps a failed open apart from a failed save, which returns 0.
    if (h == 0)
        return -1;
    NORVIK_SetString(NORVIK_GetRootElement(h), "new", "2");
    const int nSaved = NORVIK_SaveDoc(h);
    NORVIK_CloseDoc(h);
    return nSaved;
}
}

TEST(CNvFileTest, SavingALinkedPositionWritesItsFileAndKeepsTheLink)
{
    CTestFolder folder;
    folder.WriteFile("Projekt\\Pos 1.kvx", "<root old=\"1\"/>");
    // The position's own name is a link, with a relative target inside Projekt.
    ASSERT_TRUE(folder.MakeSymbolicLink("Pos 1.kvx", "Projekt/Pos 1.kvx"));
    const std::string path = folder.Path("Pos 1.kvx");

    EXPECT_EQ(1, SaveChanged(path));
    // The saved content lands in the linked file, not in a new plain file that replaces the link.
    EXPECT_EQ(kSaved, CTestFolder::ReadFile(folder.Path("Projekt\\Pos 1.kvx")));
    // Still a link: what the linked file gets, the link shows.
    folder.WriteFile("Projekt\\Pos 1.kvx", "<root/>");
    EXPECT_EQ("<root/>", CTestFolder::ReadFile(path));
    // No temporary or backup file is left in either folder.
    EXPECT_EQ((std::vector<std::string>{ "Pos 1.kvx", "Projekt" }), CTestFolder::NamesIn(folder.Path()));
    EXPECT_EQ(std::vector<std::string>{ "Pos 1.kvx" }, CTestFolder::NamesIn(folder.Path("Projekt")));
}

// A position named by a link whose file lies under a path longer than Wine tells the end of a
// link by GetFinalPathNameByHandle (263 characters and less): saved, the file gets the content
// and the link stays (it was replaced by a plain file from 264 characters on).
TEST(CNvFileTest, SavingAPositionLinkedToAFileOfAnyLengthOfPathKeepsTheLink)
{
    // Lengths on both sides of 263/264, plus one far beyond.
    for (size_t nLength : { 262u, 263u, 264u, 265u, 400u }) {
        SCOPED_TRACE(nLength);
        CTestFolder folder;
        const std::string strRelative = folder.MakeFileOfLength("Projekt", "Pos 1.kvx", nLength);
        // The target's full path must have exactly the requested length, or the case proves
        // nothing.
        ASSERT_EQ(nLength, folder.Path(strRelative).size());
        std::string strUnixRelative = strRelative;
        std::replace(strUnixRelative.begin(), strUnixRelative.end(), '\\', '/');
        const std::string strUnix = UnixPathOf(folder.Path()) + "/" + strUnixRelative;
        ASSERT_TRUE(folder.MakeSymbolicLink("Pos 1.kvx", strUnixRelative));
        const std::string path = folder.Path("Pos 1.kvx");
        folder.WriteFile("Pos 1.kvx", "<root old=\"1\"/>");
        // Checked from the host shell before saving: the name is a link, and the text written
        // through it reached the long-path file.
        ASSERT_EQ(0, RunLinuxCommand("test -L '" + UnixPathOf(path) + "' && grep -q old '" + strUnix + "'"));

        EXPECT_EQ(1, SaveChanged(path));
        // Read back through the link, the saved text must be exactly kSaved.
        EXPECT_EQ(kSaved, CTestFolder::ReadFile(path));
        EXPECT_EQ(0, RunLinuxCommand("test -L '" + UnixPathOf(path) + "'")) << "the link stays";
        EXPECT_EQ(0, RunLinuxCommand("grep -q new '" + strUnix + "'")) << "the file it leads to is saved";
        EXPECT_EQ((std::vector<std::string>{ "Pos 1.kvx", "Projekt" }), CTestFolder::NamesIn(folder.Path()));
        // Removed from the host's side: the folder's own removal takes no path that long.
        RunLinuxCommand("rm -rf '" + UnixPathOf(folder.Path("Projekt")) + "'");
    }
}

TEST(CNvFileTest, SavingAHiddenPositionKeepsItHidden)
{
    CTestFolder folder;
    folder.WriteFile("versteckt.kvx", "<root old=\"1\"/>");
    const std::string path = folder.Path("versteckt.kvx");
    // Set before the save; GetFileAttributesA must later return exactly these two flags.
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    EXPECT_EQ(1, SaveChanged(path));
    EXPECT_EQ(kSaved, CTestFolder::ReadFile(path));
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE), GetFileAttributesA(path.c_str()));
    EXPECT_EQ(std::vector<std::string>{ "versteckt.kvx" }, CTestFolder::NamesIn(folder.Path()));
}

TEST(CNvFileTest, APositionInAFolderWhereNoFileMayBeMadeIsSavedInPlace)
{
    CTestFolder folder;
    folder.WriteFile("Projekt\\pos.kvx", "<root old=\"1\"/>");
    const std::string path = folder.Path("Projekt\\pos.kvx");
    CLockedFolder locked(folder.Path("Projekt"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";

    // The save still succeeds even though no new file can be created next to the position.
    EXPECT_EQ(1, SaveChanged(path));
    EXPECT_EQ(kSaved, CTestFolder::ReadFile(path));
    // A new position cannot be made there.
    const int hNew = NORVIK_CreateDoc("");
    EXPECT_EQ(0, NORVIK_SaveDocAs(hNew, folder.Path("Projekt\\neu.kvx").c_str()));
    NORVIK_CloseDoc(hNew);
    // Only the original file remains: no new position and no temporary file.
    EXPECT_EQ(std::vector<std::string>{ "pos.kvx" }, CTestFolder::NamesIn(folder.Path("Projekt")));
}

TEST(CNvFileTest, SaveNeedsAName)
{
    CTestFolder folder;
    const int h = NORVIK_CreateDoc("");
    // With no name, SaveDoc fails, and SaveDocAs into a missing folder fails while the name stays
    // empty.
    EXPECT_EQ(0, NORVIK_SaveDoc(h));
    EXPECT_EQ(0, NORVIK_SaveDocAs(h, folder.Path("no\\such\\folder\\x.kvx").c_str()));
    EXPECT_STREQ("", NORVIK_GetCompleteFileName(h));
    const std::string path = folder.Path("named.kvx");
    EXPECT_EQ(1, NORVIK_SaveDocAs(h, path.c_str()));
    EXPECT_STREQ(path.c_str(), NORVIK_GetCompleteFileName(h));
    EXPECT_EQ(1, NORVIK_SaveDoc(h));
    NORVIK_CloseDoc(h);
    // An empty document is saved as the declaration plus an empty root element.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root/>\r\n", CTestFolder::ReadFile(path));
}

TEST(CNvFileTest, StoresFileInAttribute)
{
    CTestFolder folder;
    const std::string path = folder.Path("vardef.rtf");
    // 20 bytes, including an embedded NUL and 0xFF; the explicit length keeps them in the string.
    const std::string content = std::string("{\\rtf1 Inhalt\r\n}\0\x01\xFF", 20);
    folder.WriteFile("vardef.rtf", content);
    const int h = NORVIK_CreateDoc("");
    const int hFiles = NORVIK_AddChildElement(NORVIK_GetRootElement(h), "rtfFiles");
    ASSERT_EQ(1, NORVIK_StoreFileInAttr(hFiles, "vardef", path.c_str(), 0));
    ASSERT_EQ(20, NORVIK_GetBinDataLength(hFiles, "vardef"));
    std::string back(20, '\0');
    EXPECT_EQ(20, NORVIK_GetBinDataN(hFiles, "vardef", &back[0], 20));
    EXPECT_EQ(content, back);
    // A missing source file returns 0 and stores nothing, so reading the attribute gives the empty
    // string.
    EXPECT_EQ(0, NORVIK_StoreFileInAttr(hFiles, "other", folder.Path("missing.rtf").c_str(), 0));
    EXPECT_STREQ("", NORVIK_GetString(hFiles, "other"));
    NORVIK_CloseDoc(h);
}
