// Database files: listing folders and profiles, finding and loading projects, writing and saving,
// and files that are not what they should be.
#include "DornTestSupport.h"

#include <CTestFolder.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One folder listing as (flag, name) pairs in enumeration order; the expectations use 1 for
// folders and 0 for projects.
typedef std::vector<std::pair<int, std::string>> Members;

Members ListFolder(int hDb, const char* pszFolder)
{
    Members members;
    char szName[260] = "";
    // The first call returns the first member's flag and fills szName, and each next call
    // overwrites szName; -1 ends the loop, so an empty or unknown folder gives an empty list.
    for (int n = DORN_DB_GetFirstFolderMember(hDb, pszFolder, szName); n != -1;
         n = DORN_DB_GetNextFolderMember(hDb, szName))
        members.emplace_back(n, szName);
    return members;
}

// Every hand-written database starts with this header; Database appends the body and closes the
// root element.
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<root format=\"DORN-VFX\" version=\"1\">";
// Attributes of a valid rolledI project, reused wherever a test needs a project that loads and
// computes.
const char* const kRolled = "kind=\"rolledI\" h=\"20\" b=\"10\" tw=\"0.56\" tf=\"0.85\" r=\"1.2\"";

std::string Database(const std::string& strBody)
{
    return std::string(kHeader) + strBody + "</root>";
}

TEST(DornDatabaseTest, ListsTheShippedFoldersAndProfiles)
{
    // Opens the database installed with the product, so the expectations follow that file's
    // contents.
    const int hDb = DORN_DB_Open((InstallFolder() + "\\profil.vfx").c_str(), DORN_OPEN_READ);
    ASSERT_GT(hDb, 0);
    // Members come in file order, not sorted: IPE before HEB.
    EXPECT_EQ((Members{ { 1, "IPE" }, { 1, "HEB" } }), ListFolder(hDb, ""));
    EXPECT_EQ((Members{ { 0, "IPE 200" }, { 0, "IPE 300" } }), ListFolder(hDb, "\\IPE"));
    EXPECT_EQ((Members{ { 0, "HEB 200" } }), ListFolder(hDb, "HEB")) << "the leading backslash may be left out";
    EXPECT_EQ((Members{}), ListFolder(hDb, "\\HEA"));
    char szPath[260] = "";
    // Search ignores case, returns 1 on a hit and writes the full path in the stored spelling; it
    // returns 0 when nothing matches.
    EXPECT_EQ(1, DORN_DB_FindFirstMember(hDb, "heb 200", szPath));
    EXPECT_STREQ("\\HEB\\HEB 200", szPath);
    EXPECT_EQ(0, DORN_DB_FindFirstMember(hDb, "HEB 300", szPath));
    // The reported path is the one passed to Open.
    EXPECT_EQ(0, DORN_DB_GetFilePath(hDb, szPath));
    EXPECT_EQ(InstallFolder() + "\\profil.vfx", std::string(szPath));
    const int hObj = DORN_PRO_Create();
    EXPECT_EQ(0, DORN_DB_GetProject(hDb, "\\IPE\\IPE 300", hObj));
    EXPECT_EQ(-1, DORN_DB_GetProject(hDb, "\\IPE\\IPE 400", hObj));
    // Project paths must be exact: a profile inside a folder is not found from the root.
    EXPECT_EQ(-1, DORN_DB_GetProject(hDb, "\\IPE 300", hObj)) << "not in the root";
    // Read only: nothing is written.
    EXPECT_EQ(-1, DORN_DB_AddProject(hDb, "\\IPE\\Kopie", hObj));
    EXPECT_EQ(-1, DORN_DB_DeleteProject(hDb, "\\IPE\\IPE 300"));
    EXPECT_EQ(-1, DORN_DB_Save(hDb, nullptr));
    DORN_PRO_Delete(hObj);
    EXPECT_EQ(0, DORN_DB_Close(hDb));
    // A second Close of the same handle fails, and the closed handle is refused by enumeration as
    // well.
    EXPECT_EQ(-1, DORN_DB_Close(hDb));
    EXPECT_EQ(-1, DORN_DB_GetNextFolderMember(hDb, szPath)) << "closed";
}

TEST(DornDatabaseTest, RootProfilesAndEqualNamesInAFolder)
{
    CTestFolder folder;
    folder.WriteFile("root.vfx", Database(std::string("<project name=\"Stütze\" ") + kRolled + "/>"
                                          + "<folder name=\"Reihe\"><project name=\"P\" " + kRolled + "/>"
                                          + "<project name=\"P\" kind=\"rolledI\" h=\"30\" b=\"15\" tw=\"0.71\" "
                                            "tf=\"1.07\" r=\"1.5\"/></folder>"));
    // The root holds a project directly, and the folder holds two projects with the same name.
    const int hDb = DORN_DB_Open(folder.Path("root.vfx").c_str(), DORN_OPEN_READ);
    ASSERT_GT(hDb, 0);
    EXPECT_EQ((Members{ { 0, "Stütze" }, { 1, "Reihe" } }), ListFolder(hDb, ""));
    // Both equal names are listed.
    EXPECT_EQ((Members{ { 0, "P" }, { 0, "P" } }), ListFolder(hDb, "\\Reihe"));
    char szPath[260] = "";
    EXPECT_EQ(1, DORN_DB_FindFirstMember(hDb, "Stütze", szPath));
    EXPECT_STREQ("\\Stütze", szPath);
    // The first of equal names is the one loaded.
    const int hObj = DORN_PRO_Create();
    ASSERT_EQ(0, DORN_DB_GetProject(hDb, "\\Reihe\\P", hObj));
    ASSERT_EQ(0, DORN_PRO_Calculate(hObj));
    DORN_GQS gqs;
    ASSERT_EQ(0, DORN_PRO_GetResultGqs(hObj, &gqs));
    // 10 is half of the first P's h="20"; the second P, with h="30", would give 15.
    EXPECT_NEAR(10, gqs.z0, 1e-12);
    DORN_PRO_Delete(hObj);
    DORN_DB_Close(hDb);
}

TEST(DornDatabaseTest, WrittenProjectsSurviveSavingAndReopening)
{
    CTestFolder folder;
    const std::string strPath = folder.Path("neu mit Leerzeichen.vfx");
    // DORN_OPEN_ALWAYS on a path that does not exist yet gives an empty database; the spaces in
    // the name check that the path is taken whole.
    const int hDb = DORN_DB_Open(strPath.c_str(), DORN_OPEN_ALWAYS);
    ASSERT_GT(hDb, 0);
    // LoadProfile, from the test support, reads one project of the shipped database into a new
    // object.
    const int hRolled = LoadProfile(InstallFolder() + "\\profil.vfx", "\\IPE\\IPE 200");
    const int hWalls = DORN_PRO_Create();
    // The first wall line runs from the zeroed start (0, 0) to (0, 12.5). The values are compared
    // exactly after reopening, so they must survive being written as text and read back.
    DORN_WLINE line = {};
    line.z2 = 12.5;
    line.t1 = 0.8;
    line.t2 = 1.2;
    line.p1 = 0.4;
    ASSERT_EQ(0, DORN_PRO_AddWLine(hWalls, line));
    line.y2 = 10;
    line.z2 = 0;
    // AddWLine returns the new line's index: 0 for the first line, then 1.
    ASSERT_EQ(1, DORN_PRO_AddWLine(hWalls, line));
    DORN_WLINEGROUP group = { 7, -2 };
    // Read back after reopening as group 7 and kind -2.
    ASSERT_EQ(0, DORN_PRO_SetWLineGroup(hWalls, 1, 1, &group));
    ASSERT_EQ(0, DORN_PRO_SetWLineParam(hWalls, 0, 1, 2.5));
    EXPECT_EQ(0, DORN_DB_MakeFolder(hDb, "\\A\\B"));
    EXPECT_EQ(0, DORN_DB_AddProject(hDb, "\\A\\B\\IPE 200", hRolled));
    // The name contains quotes that must be escaped in the file and read back unchanged; the
    // missing folder Neu is made on the way.
    EXPECT_EQ(0, DORN_DB_AddProject(hDb, "\\Neu\\Winkel \"L\"", hWalls)) << "the folder is made";
    // Adding at an existing path replaces the project; after reopening, B lists a single IPE 200.
    EXPECT_EQ(0, DORN_DB_AddProject(hDb, "\\A\\B\\IPE 200", hRolled)) << "replaced, not doubled";
    // SetProject only changes an existing project and fails for a missing one.
    EXPECT_EQ(-1, DORN_DB_SetProject(hDb, "\\A\\B\\fehlt", hRolled));
    // The path has an empty segment between A and X.
    EXPECT_EQ(-1, DORN_DB_AddProject(hDb, "\\A\\\\X", hRolled)) << "empty folder name";
    // A newly created object has no section yet, so it is refused.
    EXPECT_EQ(-1, DORN_DB_AddProject(hDb, "\\A\\X", DORN_PRO_Create())) << "an empty section";
    // A null path saves to the file that was opened.
    EXPECT_EQ(0, DORN_DB_Save(hDb, nullptr));
    DORN_DB_Close(hDb);

    const int hRead = DORN_DB_Open(strPath.c_str(), DORN_OPEN_READ);
    ASSERT_GT(hRead, 0);
    // Top-level folders list in the order they were made; B sits inside A and is not listed at the
    // root.
    EXPECT_EQ((Members{ { 1, "A" }, { 1, "Neu" } }), ListFolder(hRead, ""));
    EXPECT_EQ((Members{ { 0, "IPE 200" } }), ListFolder(hRead, "\\A\\B"));
    const int hObj = DORN_PRO_Create();
    ASSERT_EQ(0, DORN_DB_GetProject(hRead, "\\Neu\\Winkel \"L\"", hObj));
    ASSERT_EQ(2, DORN_PRO_GetnWLine(hObj));
    DORN_WLINE read = {};
    ASSERT_EQ(0, DORN_PRO_GetWLine(hObj, 0, &read));
    EXPECT_EQ(12.5, read.z2);
    EXPECT_EQ(0.8, read.t1);
    EXPECT_EQ(1.2, read.t2);
    EXPECT_EQ(0.4, read.p1);
    DORN_WLINEGROUP readGroup = {};
    ASSERT_EQ(0, DORN_PRO_GetWLineGroup(hObj, 1, &readGroup));
    EXPECT_EQ(7, readGroup.nGroup);
    EXPECT_EQ(-2, readGroup.nKind);
    double dParam = 0;
    ASSERT_EQ(0, DORN_PRO_GetWLineParam(hObj, 0, &dParam));
    EXPECT_EQ(2.5, dParam);
    // Lookup ignores case in both folder and project names.
    ASSERT_EQ(0, DORN_DB_GetProject(hRead, "\\a\\b\\ipe 200", hObj));
    ASSERT_EQ(0, DORN_PRO_Calculate(hObj));
    DORN_GQS gqs;
    ASSERT_EQ(0, DORN_PRO_GetResultGqs(hObj, &gqs));
    // The area of the shipped IPE 200, within 0.01.
    EXPECT_NEAR(28.48, gqs.A, 0.01);
    DORN_PRO_Delete(hObj);
    DORN_PRO_Delete(hRolled);
    DORN_PRO_Delete(hWalls);
    DORN_DB_Close(hRead);
}

TEST(DornDatabaseTest, TwoOpeningsOfOneFileAreIndependent)
{
    CTestFolder folder;
    folder.WriteFile("db.vfx", Database(std::string("<folder name=\"F\"><project name=\"P\" ") + kRolled + "/></folder>"));
    const std::string strPath = folder.Path("db.vfx");
    // The same file is opened twice, once for writing and once for reading.
    const int hFirst = DORN_DB_Open(strPath.c_str(), DORN_OPEN_WRITE);
    const int hSecond = DORN_DB_Open(strPath.c_str(), DORN_OPEN_READ);
    ASSERT_GT(hFirst, 0);
    ASSERT_GT(hSecond, 0);
    // Each opening has its own handle and its own copy of the contents.
    EXPECT_NE(hFirst, hSecond);
    EXPECT_EQ(0, DORN_DB_DeleteProject(hFirst, "\\F\\P"));
    EXPECT_EQ((Members{}), ListFolder(hFirst, "\\F"));
    // The deletion in the first opening is not seen by the second.
    EXPECT_EQ((Members{ { 0, "P" } }), ListFolder(hSecond, "\\F"));
    DORN_DB_Close(hFirst);
    // Closing the first opening without saving does not change the second.
    EXPECT_EQ((Members{ { 0, "P" } }), ListFolder(hSecond, "\\F"));
    DORN_DB_Close(hSecond);
}

TEST(DornDatabaseTest, EnumerationEndsWhenItsMemberIsDeleted)
{
    CTestFolder folder;
    folder.WriteFile("db.vfx", Database(std::string("<project name=\"A\" ") + kRolled + "/><project name=\"B\" "
                                        + kRolled + "/>"));
    const int hDb = DORN_DB_Open(folder.Path("db.vfx").c_str(), DORN_OPEN_WRITE);
    char szName[260] = "";
    // The enumeration now stands on A, the first member.
    ASSERT_EQ(0, DORN_DB_GetFirstFolderMember(hDb, "", szName));
    ASSERT_EQ(0, DORN_DB_DeleteProject(hDb, "\\A"));
    // Once the member it stands on is gone, the next call ends the enumeration with -1 instead of
    // going on to B.
    EXPECT_EQ(-1, DORN_DB_GetNextFolderMember(hDb, szName));
    DORN_DB_Close(hDb);
}

TEST(DornDatabaseTest, HostileFilesOpenAsFailureOrComputeNothing)
{
    CTestFolder folder;
    std::string strDeep, strDeepEnd;
    // 300 nested folders, which this test expects every mode to refuse.
    for (int i = 0; i < 300; ++i) {
        strDeep += "<folder name=\"f\">";
        strDeepEnd += "</folder>";
    }
    // One project with 5000 wall lines: it is listed, but loading it is expected to fail.
    std::string strManyLines = "<project name=\"viele\" kind=\"wlines\">";
    for (int i = 0; i < 5000; ++i)
        strManyLines += "<wline y1=\"0\" z1=\"0\" y2=\"0\" z2=\"1\" t1=\"1\" t2=\"1\"/>";
    strManyLines += "</project>";
    struct Case
    {
        const char* pszFile;
        std::string strContent;
        const char* why;
    };
    // Files that must fail to open in every mode.
    const Case unopenable[] = {
        { "kaputt.vfx", std::string(kHeader) + "<folder name=\"A\">", "not well formed" },
        { "fremd.vfx", "<?xml version=\"1.0\"?><root><folder name=\"A\"/></root>", "another kind of document" },
        { "leer.vfx", "", "empty" },
        { "tief.vfx", Database(strDeep + strDeepEnd), "folders deeper than any parser takes" },
    };
    for (const Case& c : unopenable) {
        SCOPED_TRACE(c.why);
        folder.WriteFile(c.pszFile, c.strContent);
        // Also covers the writing modes: a failed open may not create or truncate the file.
        for (int nMode : { DORN_OPEN_READ, DORN_OPEN_WRITE, DORN_OPEN_ALWAYS })
            EXPECT_EQ(-1, DORN_DB_Open(folder.Path(c.pszFile).c_str(), nMode)) << nMode;
        // The content is compared byte for byte with what was written.
        EXPECT_EQ(c.strContent, CTestFolder::ReadFile(folder.Path(c.pszFile))) << "never written over";
    }

    // Longer than the 260-byte name buffers used here.
    const std::string strLongName(300, 'x');
    const std::string strContent = Database(
        "<project name=\"neg\" kind=\"rolledI\" h=\"-20\" b=\"10\" tw=\"0.56\" tf=\"0.85\" r=\"1.2\"/>"
        "<project name=\"inf\" kind=\"rolledI\" h=\"1e400\" b=\"10\" tw=\"0.56\" tf=\"0.85\" r=\"1.2\"/>"
        "<project name=\"nan\" kind=\"rolledI\" h=\"nan\" b=\"10\" tw=\"0.56\" tf=\"0.85\" r=\"1.2\"/>"
        "<project name=\"ohne tf\" kind=\"rolledI\" h=\"20\" b=\"10\" tw=\"0.56\" r=\"1.2\"/>"
        "<project name=\"zu dick\" kind=\"rolledI\" h=\"20\" b=\"10\" tw=\"0.56\" tf=\"10\" r=\"1.2\"/>"
        "<project name=\"Text\" kind=\"rolledI\" h=\"20 cm\" b=\"10\" tw=\"0.56\" tf=\"0.85\" r=\"1.2\"/>"
        "<project name=\"ohne Art\" h=\"20\"/>"
        "<project name=\"keine Wand\" kind=\"wlines\"/>"
        "<project name=\"Wand 0\" kind=\"wlines\"><wline y1=\"0\" z1=\"0\" y2=\"0\" z2=\"10\" t1=\"0\" t2=\"1\"/></project>"
        "<project name=\"Gruppe\" kind=\"wlines\"><wline y1=\"0\" z1=\"0\" y2=\"0\" z2=\"10\" t1=\"1\" t2=\"1\" "
        "group=\"99999999999\"/></project>"
        + strManyLines
        + "<project name=\"a\\b\" " + kRolled + "/>"
        + "<project " + kRolled + "/>"
        + "<project name=\"" + strLongName + "\" " + kRolled + "/>"
        + "<project name=\"IPE &quot;200&quot; &amp; Co\" " + kRolled + "/>"
        + "<folder name=\"\"><project name=\"versteckt\" " + kRolled + "/></folder>");
    // Each project breaks one rule: a negative, overflowing, NaN or text value, a missing or too
    // large attribute, no kind, no wall, a zero thickness, an out-of-range group, too many lines.
    // Then come names with a backslash, no name, 300 characters, XML entities, and a folder with
    // an empty name.
    folder.WriteFile("feindlich.vfx", strContent);
    const int hDb = DORN_DB_Open(folder.Path("feindlich.vfx").c_str(), DORN_OPEN_READ);
    ASSERT_GT(hDb, 0);
    // Members without a usable name are not listed.
    const Members expected = { { 0, "neg" },      { 0, "inf" },   { 0, "nan" },        { 0, "ohne tf" },
                               { 0, "zu dick" },  { 0, "Text" },  { 0, "ohne Art" },   { 0, "keine Wand" },
                               { 0, "Wand 0" },   { 0, "Gruppe" }, { 0, "viele" },     { 0, "IPE \"200\" & Co" } };
    // File order is kept and entities are decoded; the names with a backslash, no name or 300
    // characters, and everything in the unnamed folder, are left out.
    EXPECT_EQ(expected, ListFolder(hDb, ""));
    const int hObj = DORN_PRO_Create();
    // The last entry, the only sound project, is skipped; hObj gets no load before it, so every
    // failed load must leave it as created.
    for (size_t i = 0; i + 1 < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(-1, DORN_DB_GetProject(hDb, ("\\" + expected[i].second).c_str(), hObj));
        EXPECT_EQ(-1, DORN_PRO_Calculate(hObj)) << "the object stays empty";
    }
    // The entity-decoded name is the one looked up, and it loads.
    EXPECT_EQ(0, DORN_DB_GetProject(hDb, "\\IPE \"200\" & Co", hObj));
    char szPath[260] = "";
    // Search does not find the project in the unnamed folder either.
    EXPECT_EQ(0, DORN_DB_FindFirstMember(hDb, "versteckt", szPath));
    // The 300-character name was not listed, so it cannot be loaded.
    EXPECT_EQ(-1, DORN_DB_GetProject(hDb, ("\\" + strLongName).c_str(), hObj));
    // A null name or a null output buffer is each expected to give -1.
    EXPECT_EQ(-1, DORN_DB_GetProject(hDb, nullptr, hObj));
    EXPECT_EQ(-1, DORN_DB_GetFirstFolderMember(hDb, "", nullptr));
    EXPECT_EQ(-1, DORN_DB_FindFirstMember(hDb, "neg", nullptr));
    EXPECT_EQ(-1, DORN_DB_GetFilePath(hDb, nullptr));
    DORN_PRO_Delete(hObj);
    DORN_DB_Close(hDb);
    EXPECT_EQ(strContent, CTestFolder::ReadFile(folder.Path("feindlich.vfx")));
}

// Open must refuse missing files, null, empty or overlong paths and unknown modes, and must create
// nothing when it fails.
TEST(DornDatabaseTest, OpenModesAndMissingFiles)
{
    CTestFolder folder;
    const std::string strMissing = folder.Path("fehlt.vfx");
    EXPECT_EQ(-1, DORN_DB_Open(strMissing.c_str(), DORN_OPEN_READ));
    EXPECT_EQ(-1, DORN_DB_Open(strMissing.c_str(), DORN_OPEN_WRITE));
    // Unknown mode numbers, here 4 and -1, fail.
    EXPECT_EQ(-1, DORN_DB_Open(strMissing.c_str(), 4));
    EXPECT_EQ(-1, DORN_DB_Open(strMissing.c_str(), -1));
    EXPECT_EQ(-1, DORN_DB_Open(nullptr, DORN_OPEN_READ));
    // An empty path fails even in DORN_OPEN_ALWAYS mode.
    EXPECT_EQ(-1, DORN_DB_Open("", DORN_OPEN_ALWAYS));
    // 400 characters is more than the 260 that Windows allows for a path.
    EXPECT_EQ(-1, DORN_DB_Open(std::string(400, 'a').c_str(), DORN_OPEN_CREATE)) << "path too long";
    // No failed open created the missing file.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strMissing.c_str())) << "nothing made by opening";
    // Mode 1 starts empty even over an existing database.
    const int hDb = DORN_DB_Open((InstallFolder() + "\\profil.vfx").c_str(), DORN_OPEN_CREATE);
    ASSERT_GT(hDb, 0);
    EXPECT_EQ((Members{}), ListFolder(hDb, ""));
    DORN_DB_Close(hDb);
}

// Opening a read-only file for writing succeeds and changes are made in memory, but saving fails
// and the file keeps its bytes.
TEST(DornDatabaseTest, ReadOnlyFileIsNotChanged)
{
    CTestFolder folder;
    const std::string strContent = Database(std::string("<project name=\"P\" ") + kRolled + "/>");
    folder.WriteFile("schreibgeschützt.vfx", strContent);
    const std::string strPath = folder.Path("schreibgeschützt.vfx");
    // The read-only attribute is cleared again before the content is compared.
    ASSERT_TRUE(SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_READONLY));
    const int hDb = DORN_DB_Open(strPath.c_str(), DORN_OPEN_WRITE);
    ASSERT_GT(hDb, 0);
    EXPECT_EQ(0, DORN_DB_DeleteProject(hDb, "\\P"));
    // Save fails on the read-only file even though the deletion succeeded in memory.
    EXPECT_EQ(-1, DORN_DB_Save(hDb, nullptr));
    DORN_DB_Close(hDb);
    SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(strContent, CTestFolder::ReadFile(strPath));
}

// Calls are recorded even when they fail, as with a path that does not exist and handle -1.
TEST(DornDatabaseTest, HookRecordsTheCalls)
{
    // CDornCalls records the DORN calls made while it exists and returns them through Lines.
    CDornCalls calls;
    DORN_DB_Open("C:\\nirgends\\x.vfx", DORN_OPEN_READ);
    DORN_PRO_Move(-1, 1.5, -2);
    // The mode DORN_OPEN_READ is logged as its number, integers are written plain and doubles with
    // four decimals, so 1.5 becomes 1.5000 and -2 becomes -2.0000.
    EXPECT_EQ((std::vector<std::string>{ "DB_Open(\"C:\\nirgends\\x.vfx\", 0)", "PRO_Move(-1, 1.5000, -2.0000)" }),
              calls.Lines());
}

}  // namespace
