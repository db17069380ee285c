/*
 * Exercises CProgDB, a catalogue of programs read from "*.pi" program files, against a fixture
 * installation beside the test program and against small installations built in temporary folders.
 * FixtureDB points the program folder at the fixture's "prog" folder before it constructs the
 * database, and clears that override only after deleting it, so each test reads a fresh catalogue
 * from a known folder. Tests that build their own installation call SetProgDirOverride themselves
 * and pass NULL at the end, because the override stays in force for every test that runs later.
 * Most tests are tables of cases, and SCOPED_TRACE shows a case's reason when it fails.
 */
#include <gtest/gtest.h>

#include <afxwin.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <norvik.h>
#include <tervan.h>

#include "CFileSystem.h"
#include "CProgDB.h"
#include "CSavingProcess.h"
#include "SystemFolders.h"

namespace
{
// The fixture installation beside the test program: "pi\*.pi" and a "prog" folder holding
// the files the entries name.
CString FixtureInstallDir()
{
    // The result is cached in a function-local static. The first call clears any override so the
    // path is built from the program folder without an override. Later calls return the same
    // string, even while a test has an override set.
    static CString strDir;
    if (strDir.IsEmpty()) {
        SetProgDirOverride(NULL);
        strDir = GetProgDir() + "\\progdb_install";
    }
    return strDir;
}

// A program database read from the fixture installation; the folders are restored afterwards.
class FixtureDB
{
public:
    FixtureDB()
    {
        // The override must be in place before the database is constructed, because tests query it
        // right after construction and nothing reads the files again.
        SetProgDirOverride(FixtureInstallDir() + "\\prog");
        m_pDB = new CProgDB;
    }
    ~FixtureDB()
    {
        // The database is deleted while the override still names the fixture folder; the override
        // is cleared only after that.
        delete m_pDB;
        SetProgDirOverride(NULL);
    }
    // These operators let a test call members as db->FindProgram(...) and pass *db wherever a
    // CProgDB& is wanted, as Keys does.
    CProgDB* operator->() { return m_pDB; }
    CProgDB& operator*() { return *m_pDB; }

private:
    // Owned by this object: created in the constructor and deleted in the destructor.
    CProgDB* m_pDB;
};

// A fresh folder in the prefix's temporary folder, removed with its files at the end.
class TempFolder
{
public:
    TempFolder()
    {
        char szTemp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, szTemp);
        // GetTempPathA ends its result with a backslash, so no separator is added here. The
        // process id and the counter give names such as "progdb_4242_1" and "progdb_4242_2" for
        // two folders in one run.
        m_strPath.Format("%sprogdb_%lu_%lu", szTemp, GetCurrentProcessId(), ++s_nCount);
        CreateDirectoryA(m_strPath, NULL);
    }
    ~TempFolder()
    {
        CFileSystem fs;
        // This runs when the test leaves the scope, also after a fatal assertion has returned
        // early, so the files a test writes are always removed.
        fs.DeleteFolder(m_strPath, TRUE);
    }
    // The name may include a subfolder, as in "pi\\Eigen.pi" or "prog\\Eigen.exe".
    CString File(const char* pszName) const { return m_strPath + "\\" + pszName; }

private:
    // Each construction increments this counter, so every TempFolder in the process gets a name of
    // its own.
    static unsigned long s_nCount;
    CString m_strPath;
};
unsigned long TempFolder::s_nCount = 0;

void WriteFile(const CString& strPath, const char* pszText)
{
    // Binary mode writes "\r\n" exactly as given, with no text-mode conversion.
    FILE* pFile = fopen(strPath, "wb");
    // A fatal assertion in this void helper returns only from the helper. The calling test goes on
    // after the failure has been recorded.
    ASSERT_NE(nullptr, pFile);
    fputs(pszText, pFile);
    fclose(pFile);
}

// Lists the catalogue as "program|module" strings in map order, for example "PELKQ|G1", or
// "RTFPOS|" when the module name is empty.
std::vector<std::string> Keys(CProgDB& db)
{
    std::vector<std::string> keys;
    POSITION pos = db.GetStartPosition();
    while (pos != NULL) {
        CProgDB::CProgEntry* pEntry = NULL;
        // GetNextProgram returns the entry and advances pos. After the last entry it sets pos to
        // NULL, which ends the loop.
        db.GetNextProgram(pos, pEntry);
        keys.push_back(std::string(pEntry->m_strShortProgName) + "|" + std::string(pEntry->m_strShortModuleName));
    }
    return keys;
}
}

// The fixture's PELKQ/G1 program file is expected to fill every field of its entry. Here the
// display name and the raw name are the same.
TEST(CProgDBTest, ReadsEntryFromProgramFile)
{
    FixtureDB db;
    CProgDB::CProgEntry* pEntry = db->FindProgram("PELKQ", "G1");
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(CString("PELKQ"), pEntry->m_strShortProgName);
    EXPECT_EQ(CString("Bohrpfahl horizontal"), pEntry->m_strProgName);
    EXPECT_EQ(CString("Bohrpfahl horizontal"), pEntry->m_strRawProgName);
    EXPECT_EQ(CString("G1"), pEntry->m_strShortModuleName);
    EXPECT_EQ(CString("Horizontal belasteter Bohrpfahl"), pEntry->m_strModuleName);
    EXPECT_EQ(CString("Grundbau"), pEntry->m_strProgGroup);
    EXPECT_EQ(CString("Gründungen"), pEntry->m_strProgGroupNew);
    EXPECT_EQ(CString("Beton"), pEntry->m_strMaterialGroup);
    EXPECT_EQ(CString("Pfahl.vor"), pEntry->m_strDefaultTemplate);
    EXPECT_EQ(CString("pelkq.rtf"), pEntry->m_strVersionDoc);
    EXPECT_EQ(CString("TestPlugIn.dll"), pEntry->m_strDLLName);
    EXPECT_EQ(CString("interfaceFunc"), pEntry->m_strProcName);
    EXPECT_EQ(CString("pelkqcalc.dll"), pEntry->m_strCalcDLLName);
    EXPECT_EQ(CString("PelkQCalc"), pEntry->m_strCalcProcName);
    EXPECT_EQ(CString("pelkqcalc.dll"), pEntry->m_strRtfDLLName);
    EXPECT_EQ(CString("PelkQRtf"), pEntry->m_strRtfProcName);
    EXPECT_EQ(110, pEntry->m_nIconId);
    EXPECT_EQ(0, pEntry->m_nProgType);
    EXPECT_EQ(TRUE, pEntry->m_bModularisieren);
    EXPECT_EQ(TRUE, pEntry->m_bInvisiblePos);
    EXPECT_EQ(TRUE, pEntry->m_bNeverDeleteWnds);
    EXPECT_EQ(TRUE, pEntry->m_bOnlyForUpdate);
    EXPECT_DOUBLE_EQ(2.5, pEntry->m_dProgVersion);
    // Only a positive value is checked, because the time comes from the fixture file on disk and
    // is not fixed.
    EXPECT_GT(pEntry->m_nFileTime, 0);
    // The plug-in block belongs to user plug-ins only, even when the file has one.
    EXPECT_EQ(CString(""), pEntry->m_strPlugInExe);
    EXPECT_EQ(CString(""), pEntry->m_strPlugInExt);
    EXPECT_EQ(CString(""), pEntry->m_strPlugInTemplate);
    EXPECT_EQ(CString(""), pEntry->m_strProjectPath);
    EXPECT_EQ(FALSE, pEntry->m_bNoQuotation);
    EXPECT_EQ(FALSE, pEntry->m_bIncSubDir);
    EXPECT_EQ(FALSE, pEntry->m_bUserPlugIn);

    // The masks and the context menu keep the order they have in the file. Descriptions and
    // commands are parallel arrays of equal length, so index 0 pairs "Ergebnisse zeigen" with
    // "show".
    ASSERT_EQ(3, pEntry->m_arrFileMasks.GetSize());
    EXPECT_EQ(CString("%s.rtf"), pEntry->m_arrFileMasks[0]);
    EXPECT_EQ(CString("%s2D.emf"), pEntry->m_arrFileMasks[1]);
    EXPECT_EQ(CString("%s3D.bmp"), pEntry->m_arrFileMasks[2]);
    ASSERT_EQ(2, pEntry->m_arrContextMenuDesc.GetSize());
    ASSERT_EQ(2, pEntry->m_arrContextMenuCommand.GetSize());
    EXPECT_EQ(CString("Ergebnisse zeigen"), pEntry->m_arrContextMenuDesc[0]);
    EXPECT_EQ(CString("show"), pEntry->m_arrContextMenuCommand[0]);
    EXPECT_EQ(CString("Drucken"), pEntry->m_arrContextMenuDesc[1]);
    EXPECT_EQ(CString("print"), pEntry->m_arrContextMenuCommand[1]);
}

TEST(CProgDBTest, CataloguesOnlyValidInstalledModularFiles)
{
    FixtureDB db;
    struct Case { const char* pszProg; const char* pszModule; bool bFound; const char* why; };
    // Keys are compared exactly as given. Lower-case "pelkq"/"g1" finds nothing. "PELKQG" with "1"
    // finds the PELKQ/G1 entry, because the lookup key is the program name followed directly by
    // the module name.
    const Case kCases[] = {
        { "PELKQ",  "G1", true,  "interface library present in the program folder" },
        { "CALC",   "G1", true,  "empty interface library: calculation only" },
        { "MISS",   "G1", false, "interface library missing from the program folder" },
        { "NOMOD",  "G1", false, "bModularisieren 0" },
        { "NOMOD2", "G1", false, "bModularisieren missing" },
        { "NOICON", "G1", false, "child \"icon\" missing" },
        { "BROKEN", "G1", false, "not well-formed" },
        { "OTHER",  "",   true,  "other program types count as installed" },
        { "USERP",  "",   true,  "user plug-in whose program exists" },
        { "",       "",   false, "project-centre file has no children" },
        { "pelkq",  "g1", false, "keys compare case-sensitively" },
        { "PELKQG", "1",  true,  "the key is the two names joined" },
    };
    // SCOPED_TRACE adds the case's reason to any failure reported inside the loop body.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.bFound, db->FindProgram(c.pszProg, c.pszModule) != nullptr);
    }
}

// The fixture holds more than one "DUP"/"G1" program file. The entry with version 3.0 is expected
// no matter which file the folder listing returns first.
TEST(CProgDBTest, HigherVersionWinsWhateverTheOrder)
{
    FixtureDB db;
    CProgDB::CProgEntry* pEntry = db->FindProgram("DUP", "G1");
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(CString("Version drei"), pEntry->m_strProgName);
    EXPECT_DOUBLE_EQ(3.0, pEntry->m_dProgVersion);
}

// With equal versions the file read first stays. The test therefore asks the file system which of
// EqA.pi and EqB.pi it lists first, and derives the expected program name from that.
TEST(CProgDBTest, EqualVersionKeepsFileFoundFirst)
{
    CFileSystem fs;
    // The caller owns the returned list and deletes it below.
    CStringList* pFiles = fs.GetFileList(FixtureInstallDir() + "\\pi\\*.pi", 0);
    ASSERT_NE(nullptr, pFiles);
    CString strFirst;
    // The loop condition stops at the first of the two names it finds.
    for (POSITION pos = pFiles->GetHeadPosition(); pos != NULL && strFirst.IsEmpty();) {
        const CString strFile = pFiles->GetNext(pos);
        const CString strName = strFile.Mid(strFile.ReverseFind('\\') + 1);
        if (strName == "EqA.pi" || strName == "EqB.pi")
            strFirst = strName;
    }
    delete pFiles;

    FixtureDB db;
    CProgDB::CProgEntry* pEntry = db->FindProgram("EQ", "G1");
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(CString(strFirst == "EqA.pi" ? "Gleich A" : "Gleich B"), pEntry->m_strProgName);
}

// RTFPOS and VORRTF are built into the database. A fixture program file with the RTFPOS key exists
// but is replaced, so this entry has no file masks and a file time of 0.
TEST(CProgDBTest, BuiltInEntriesReplaceProgramFiles)
{
    FixtureDB db;
    CProgDB::CProgEntry* pText = db->FindProgram("RTFPOS", "");
    ASSERT_NE(nullptr, pText);
    EXPECT_EQ(CString("Freie Textposition"), pText->m_strProgName);
    EXPECT_EQ(1, pText->m_nProgType);
    EXPECT_EQ(106, pText->m_nIconId);
    EXPECT_DOUBLE_EQ(1.0, pText->m_dProgVersion);
    EXPECT_EQ(0, pText->m_arrFileMasks.GetSize());
    EXPECT_EQ(0, pText->m_nFileTime);

    CProgDB::CProgEntry* pPreText = db->FindProgram("VORRTF", "");
    ASSERT_NE(nullptr, pPreText);
    EXPECT_EQ(CString("Freier Text"), pPreText->m_strProgName);
    EXPECT_EQ(4, pPreText->m_nProgType);
}

// A classic program is catalogued under the module name "classic" only when the program file that
// GetClassicExeName derives from its code is in the program folder. For example, "JOXU/MS" needs
// JOMSDW.EXE.
TEST(CProgDBTest, ClassicProgramsOnlyWithTheirProgramFile)
{
    FixtureDB db;
    struct Case { const char* pszCode; bool bFound; int nIcon; const char* why; };
    const Case kCases[] = {
        { "JOXU",    true,  114, "JOXUDW.EXE present" },
        { "JOXU/MS", true,  114, "variant with its own program file JOMSDW.EXE" },
        { "OKVA",    true,  129, "OKVAW.EXE present" },
        { "RUXO",    false, 0,   "RUXODW.EXE missing" },
        { "JOXU/KR", false, 0,   "JOKRDW.EXE missing" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CProgDB::CProgEntry* pEntry = db->FindProgram(c.pszCode, "classic");
        // A mismatch here ends the whole test at the first case whose presence differs.
        ASSERT_EQ(c.bFound, pEntry != nullptr);
        if (pEntry == nullptr)
            continue;
        // Every classic entry found has type 2, the module name "classic" and the same three
        // masks. Only the icon differs: 114 for both JOXU codes and 129 for OKVA.
        EXPECT_EQ(2, pEntry->m_nProgType);
        EXPECT_EQ(c.nIcon, pEntry->m_nIconId);
        EXPECT_EQ(CString("classic"), pEntry->m_strModuleName);
        ASSERT_EQ(3, pEntry->m_arrFileMasks.GetSize());
        EXPECT_EQ(CString("%s.rtf"), pEntry->m_arrFileMasks[0]);
        EXPECT_EQ(CString("%s.vfx"), pEntry->m_arrFileMasks[1]);
        EXPECT_EQ(CString("%s.sdb"), pEntry->m_arrFileMasks[2]);
    }
}

// For a type-6 file the plug-in fields are filled, whereas they stay empty for PELKQ above.
TEST(CProgDBTest, ReadsUserPlugInBlock)
{
    FixtureDB db;
    CProgDB::CProgEntry* pEntry = db->FindProgram("USERP", "");
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(6, pEntry->m_nProgType);
    EXPECT_EQ(-1, pEntry->m_nIconId);
    EXPECT_EQ(CString("UserProg.exe"), pEntry->m_strPlugInExe);
    EXPECT_EQ(CString(".upx"), pEntry->m_strPlugInExt);
    EXPECT_EQ(CString("vorlage.upx"), pEntry->m_strPlugInTemplate);
    EXPECT_EQ(CString("C:\\Projekte"), pEntry->m_strProjectPath);
    EXPECT_EQ(TRUE, pEntry->m_bNoQuotation);
    EXPECT_EQ(TRUE, pEntry->m_bIncSubDir);
    EXPECT_EQ(TRUE, pEntry->m_bUserPlugIn);
}

TEST(CProgDBTest, IterationVisitsEveryEntryOnce)
{
    FixtureDB db;
    const std::vector<std::string> keys = Keys(*db);
    // Six program files (the duplicates count once), the two built-in entries (one replacing a
    // program file) and three classic programs.
    EXPECT_EQ(11u, keys.size());
    // A count of exactly 1 shows that no key appears twice. For example, RTFPOS is not listed both
    // from its file and as the built-in entry.
    for (const char* pszKey : { "PELKQ|G1", "RTFPOS|", "VORRTF|", "JOXU|classic", "USERP|" })
        EXPECT_EQ(1, std::count(keys.begin(), keys.end(), std::string(pszKey))) << pszKey;
}

// FindProgramForFile works by file. For position files it uses the program and module names in the
// file's head, for classic position files the code on the first line, and for other files the
// extension.
TEST(CProgDBTest, FindsProgramForFile)
{
    FixtureDB db;
    TempFolder temp;

    const CString strPos = temp.File("Pfahl 1.kvx");
    // The position file is written through the NORVIK document library, so its head carries
    // progname, modulename and version attributes as a saved position does.
    const int hDoc = NORVIK_CreateDoc(strPos);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "PELKQ");
    NORVIK_SetString(hRoot, "modulename", "G1");
    NORVIK_SetString(hRoot, "version", "2.5");
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);

    const CString strUnknown = temp.File("Fremd.KVX");
    // A program name that is not catalogued gives no entry, even though the extension is a
    // position extension.
    WriteFile(strUnknown, "<?xml version=\"1.0\"?>\r\n<root progname=\"XYZ\" modulename=\"A1\"/>\r\n");
    const CString strClassic = temp.File("Alt.kv1");
    // The first line names "TR-JOXU". The expected entry is JOXU with module "classic", with the
    // prefix dropped.
    WriteFile(strClassic, "Position 'TR-JOXU Einzelfundament\r\nweitere Zeile\r\n");
    const CString strText = temp.File("Notiz.RTF");
    WriteFile(strText, "{\\rtf1 }");
    const CString strUser = temp.File("Eigen.UPX");
    WriteFile(strUser, "x");

    // The path is held by value, so the strings returned by temp.File stay alive as long as the
    // table.
    struct Case { CString strPath; const char* pszProg; const char* pszModule; const char* why; };
    // The last case's path does not exist. Its extension is taken from the final name only, so the
    // ".kvx" in the folder name does not make it a position file, and the ".upx" extension of
    // USERP decides.
    const Case kCases[] = {
        { strPos,               "PELKQ",  "G1",      "position file: head of the file" },
        { strUnknown,           nullptr,  nullptr,   "program not catalogued" },
        { strClassic,           "JOXU",   "classic", "classic position file without \"TR-\"" },
        { strText,              "RTFPOS", "",        "text position, extension in any case" },
        { strUser,              "USERP",  "",        "extension claimed by a user plug-in" },
        { temp.File("x.doc"),   nullptr,  nullptr,   "unknown extension" },
        { temp.File("fehlt"),   nullptr,  nullptr,   "no extension" },
        { "C:/Ablage.kvx/Eigen.upx", "USERP", "",     "forward slashes, a dot in a folder name" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CProgDB::CProgEntry* pEntry = db->FindProgramForFile(c.strPath);
        // A null expected program marks a case that must give no entry.
        if (c.pszProg == nullptr) {
            EXPECT_EQ(nullptr, pEntry);
            continue;
        }
        ASSERT_NE(nullptr, pEntry);
        EXPECT_EQ(CString(c.pszProg), pEntry->m_strShortProgName);
        EXPECT_EQ(CString(c.pszModule), pEntry->m_strShortModuleName);
    }
}

// A position that another module saves again and again meanwhile (the value import's and the
// load transfer's lists ask for the program of each position of the folder) is always known
// by its program: its head is read as the suite's modules read a position, which lets the save
// go on, and is never refused for the save.
TEST(CProgDBTest, APositionSavedMeanwhileByAnotherModuleIsAlwaysKnownByItsProgram)
{
    FixtureDB db;
    CTestFolder folder;
    const std::string strPosition = folder.Path("Pfahl.kvx");
    // Both contents start with the same head naming PELKQ/G1. So the expected answer does not
    // depend on which content a read happens to see.
    const std::string strHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<root progname=\"PELKQ\" modulename=\"G1\" version=\"2.00\"><input text=\"";
    // The filler sizes, 70000 and 90000 characters, make the two contents differ in length.
    const std::string strFirst = strHead + std::string(70000, 'a') + "\"/></root>\n";
    const std::string strSecond = strHead + std::string(90000, 'b') + "\"/></root>\n";
    folder.WriteFile("Pfahl.kvx", strFirst);
    CSavingProcess saver(strPosition, strFirst, strSecond);
    // If saving did not start, the saver's log is printed with the failure.
    ASSERT_TRUE(saver.IsSaving()) << saver.Log();
    int nReads = 0;
    int nUnknown = 0;
    // The lambda runs alongside the saves. nReads counts its calls and nUnknown counts the calls
    // that returned false.
    saver.ReadAlongside(
        [&]() {
            const CProgDB::CProgEntry* pEntry = db->FindProgramForFile(strPosition.c_str());
            return pEntry != nullptr && pEntry->m_strShortProgName == "PELKQ" && pEntry->m_strShortModuleName == "G1";
        },
        nReads, nUnknown);
    int nSaves = 0;
    int nFailedSaves = 0;
    // Stop reports the number of saves and of failed saves through its two arguments.
    saver.Stop(nSaves, nFailedSaves);
    EXPECT_EQ(0, nUnknown) << "positions taken for no program, of " << nReads << " during " << nSaves << " saves";
    EXPECT_EQ(0, nFailedSaves) << "saves that failed, of " << nSaves;
    // More than 10 saves shows that the reads really overlapped with saving.
    EXPECT_GT(nSaves, 10) << "the position was saved while it was read";
    // Afterwards the folder holds only the position itself, with no other file left behind by the
    // saves or the reads.
    EXPECT_EQ(std::vector<std::string>{ "Pfahl.kvx" }, CTestFolder::NamesIn(folder.Path()));
}

// A user plug-in added for ".Rtf" wins over the built-in text position for a ".rtf" file. The
// extension matches regardless of case, and the file does not need to exist.
TEST(CProgDBTest, UserPlugInMayClaimTextFiles)
{
    FixtureDB db;
    CProgDB::CProgEntry claim;
    claim.m_strShortProgName = "RTFUSER";
    claim.m_nProgType = 6;
    claim.m_strPlugInExt = ".Rtf";
    db->AddProgram("RTFUSER", "", claim);
    CProgDB::CProgEntry* pEntry = db->FindProgramForFile("C:\\irgendwo\\notiz.rtf");
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(CString("RTFUSER"), pEntry->m_strShortProgName);
}

// AddProgram replaces the PELKQ/G1 entry read from file even though 0.5 is lower than its 2.5.
// This differs from files read at construction, where the higher version stays.
TEST(CProgDBTest, AddProgramReplacesWhateverTheVersion)
{
    FixtureDB db;
    CProgDB::CProgEntry entry;
    entry.m_strShortProgName = "PELKQ";
    entry.m_strShortModuleName = "G1";
    entry.m_strProgName = "Ersatz";
    entry.m_dProgVersion = 0.5;
    db->AddProgram("PELKQ", "G1", entry);
    entry.m_strProgName = "Kopie geändert";   // the database keeps its own copy
    CProgDB::CProgEntry* pEntry = db->FindProgram("PELKQ", "G1");
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(CString("Ersatz"), pEntry->m_strProgName);
    EXPECT_DOUBLE_EQ(0.5, pEntry->m_dProgVersion);
}

// The table fixes the derivation case by case. "TR-" is dropped, so "TR-OKVA" gives "OKVAW" just
// as "OKVA" does. "okva" keeps its lower case, while "joxu/kr" comes out in upper case as
// "JOKRDW". The two-letter code "AB" gets "ABDW".
TEST(CProgDBTest, ClassicExeNames)
{
    struct Case { const char* pszCode; const char* pszExe; };
    const Case kCases[] = {
        { "JOXU",       "JOXUDW" },
        { "OKVA",       "OKVAW" },
        { "okva",       "okvaW" },
        { "TR-OKVA",    "OKVAW" },
        { "JOXU/MS",    "JOMSDW" },
        { "joxu/kr",    "JOKRDW" },
        { "TR-MUFY/BT", "MUBTDW" },
        { "GAXO/Z2",    "GAZWDW" },
        { "AB",         "ABDW" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszCode);
        EXPECT_EQ(CString(c.pszExe), CProgDB::GetClassicExeName(c.pszCode));
    }
}

// Most names read "TR-" plus the program, then "/" and the module, as in "TR-PELKQ/G1". OKVA shows
// "TR-OKVA" with either module, and only JOXU gets " Classic". A leading underscore drops both the
// prefix and the underscore. RTFPOS, VORRTF, and EBZU with no module or with "HAND", all show
// "TR-KALVON", but EBZU with H1 does not.
TEST(CProgDBTest, DisplayNames)
{
    struct Case { const char* pszProg; const char* pszModule; const char* pszName; };
    const Case kCases[] = {
        { "JOXU",   "classic", "TR-JOXU Classic" },
        { "OKVA",   "classic", "TR-OKVA" },
        { "_Fremd", "A1",      "Fremd" },
        { "PELKQ",  "G1",      "TR-PELKQ/G1" },
        { "OKVA",   "G1",      "TR-OKVA" },
        { "GODE",   "",        "TR-GODE" },
        { "RTFPOS", "",        "TR-KALVON" },
        { "VORRTF", "",        "TR-KALVON" },
        { "EBZU",   "",        "TR-KALVON" },
        { "EBZU",   "HAND",    "TR-KALVON" },
        { "EBZU",   "H1",      "TR-EBZU/H1" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CProgDB::CProgEntry entry;
        entry.m_strShortProgName = c.pszProg;
        entry.m_strShortModuleName = c.pszModule;
        EXPECT_EQ(CString(c.pszName), CProgDB::GetDisplayName(&entry));
    }
}

// Lookups are case-sensitive. An unknown, lower-case or empty name yields 101.
TEST(CProgDBTest, IconIdsByName)
{
    struct Case { const char* pszName; int nId; };
    const Case kCases[] = {
        { "IDI_PELK", 110 }, { "IDI_JOXU", 114 }, { "IDI_OKVA", 129 }, { "IDI_EBZU", 173 },
        { "idi_pelk", 101 }, { "", 101 }, { "IDI_UNBEKANNT", 101 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.nId, CProgDB::GetIconIdByName(c.pszName));
    }
}

// The setting is a text value under the current user's key. Each case writes or removes it before
// calling GetGroupName, and results change from case to case within one process, so the value is
// read on each call.
TEST(CProgDBTest, GroupNameFollowsTheNewGroupSetting)
{
    const char* const kKey = "software\\TRX\\Kalvon2005";
    auto setSetting = [&](const char* pszValue) {
        HKEY hKey = NULL;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL));
        // The REG_SZ length counts the terminating zero, so "1" is stored as 2 bytes.
        if (pszValue != nullptr)
            RegSetValueExA(hKey, "bProgGroupNew", 0, REG_SZ, reinterpret_cast<const BYTE*>(pszValue),
                           static_cast<DWORD>(strlen(pszValue) + 1));
        else
            RegDeleteValueA(hKey, "bProgGroupNew");
        RegCloseKey(hKey);
    };
    struct Case { const char* pszSetting; const char* pszNewGroup; const char* pszGroup; const char* why; };
    const Case kCases[] = {
        { nullptr, "Gründungen", "Grundbau",   "no setting: the classic group" },
        { "0",     "Gründungen", "Grundbau",   "setting off" },
        { "1",     "Gründungen", "Gründungen", "setting on" },
        { "1",     "",           "Grundbau",   "setting on, no new group" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        setSetting(c.pszSetting);
        CProgDB::CProgEntry entry;
        entry.m_strProgGroup = "Grundbau";
        entry.m_strProgGroupNew = c.pszNewGroup;
        EXPECT_EQ(CString(c.pszGroup), CProgDB::GetGroupName(&entry));
    }
    // Removing the value after the cases leaves later tests with no setting, the same state as the
    // first case.
    setSetting(nullptr);
}

TEST(CProgDBTest, ImageIndexOfUnmappedIdIsTheId)
{
    FixtureDB db;
    // An id that has no picture in the list maps to itself, so 7777 gives 7777.
    EXPECT_EQ(7777, db->GetImageIndex(7777));
    // The user plug-in's program holds no icon: its id stays -1.
    EXPECT_EQ(-1, db->FindProgram("USERP", "")->m_nIconId);
}

TEST(CProgDBTest, TheImageListHoldsThePicturesOfTheResultsAndImportLists)
{
    // (icon id, image index): the leading icons first, the trailing ones after the programs'.
    FixtureDB db;
    CImageList* pImages = db->GetImageList();
    ASSERT_NE(nullptr, pImages);
    const int nCount = pImages->GetImageCount();
    const struct
    {
        int nId;
        int nIndex;
    } cases[] = { { 104, 0 }, { 105, 1 }, { 106, 2 }, { 107, 3 }, { 163, 4 }, { 165, 5 }, { 169, 6 }, { 174, 7 },
                  { 521, nCount - 4 }, { 519, nCount - 3 }, { 520, nCount - 2 }, { 530, nCount - 1 } };
    // More than 12 images keeps the trailing indices clear of the leading ones: with 13 images the
    // first trailing index is 9, past index 7.
    ASSERT_GT(nCount, 12);
    for (const auto& c : cases) {
        EXPECT_EQ(c.nIndex, db->GetImageIndex(c.nId)) << c.nId;
        // A picture, not an empty square: some pixel differs from the list's background.
        HICON hIcon = pImages->ExtractIcon(c.nIndex);
        ASSERT_NE(nullptr, hIcon) << c.nId;
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(hIcon, &info));
        BITMAP bm = {};
        GetObject(info.hbmMask, sizeof bm, &bm);
        HDC hdc = CreateCompatibleDC(NULL);
        HGDIOBJ hOld = SelectObject(hdc, info.hbmMask);
        int nOpaque = 0;
        // In an icon mask, black pixels are the opaque ones. The 16x16 area holds 256 pixels, so
        // 21 to 255 opaque pixels means the picture is neither almost empty nor a filled square.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                nOpaque += GetPixel(hdc, x, y) == RGB(0, 0, 0) ? 1 : 0;
        SelectObject(hdc, hOld);
        DeleteDC(hdc);
        DeleteObject(info.hbmMask);
        DeleteObject(info.hbmColor);
        DestroyIcon(hIcon);
        EXPECT_GT(nOpaque, 20) << c.nId;
        EXPECT_LT(nOpaque, 256) << c.nId;
    }
}

TEST(CProgDBTest, WritesUserPlugInFileReadBackAsEntry)
{
    // An installation of its own: the template, the plug-in's program, nothing else.
    TempFolder inst;
    // "pi" holds the program files and the template; "prog" holds the programs the entries name.
    CreateDirectoryA(inst.File("pi"), NULL);
    CreateDirectoryA(inst.File("prog"), NULL);
    WriteFile(inst.File("prog\\Eigen.exe"), "x");
    // WriteUserPlugInInfo needs this template. The last block shows that writing fails once it is
    // gone.
    WriteFile(inst.File("pi\\Plugin_pi.vor"),
              "<?xml version=\"1.0\"?>\r\n<root progType=\"6\" bModularisieren=\"1\" progVersion=\"1.0\" iconName=\"-1\">"
              "<interface/><icon/><additionalFiles num=\"0\"/></root>\r\n");
    SetProgDirOverride(inst.File("prog"));
    {
        // The scope destroys this database before a second one reads the file it wrote.
        CProgDB db;
        CProgDB::CProgEntry entry;
        entry.m_strShortProgName = "EIGEN";
        entry.m_strProgName = "Eigenes Werkzeug";
        entry.m_strProgGroup = "Werkzeuge";
        entry.m_strPlugInExe = "Eigen.exe";
        entry.m_strPlugInExt = ".eig";
        entry.m_strPlugInTemplate = "leer.eig";
        entry.m_nProgType = 0;
        // Type 0 is refused; only type 6 is written.
        EXPECT_FALSE(db.WriteUserPlugInInfo(&entry, "Falsch.pi")) << "only user plug-ins";
        entry.m_nProgType = 6;
        EXPECT_TRUE(db.WriteUserPlugInInfo(&entry, "Eigen.pi"));
        // Only into the folder of the program files.
        EXPECT_FALSE(db.WriteUserPlugInInfo(&entry, "..\\Eigen.pi"));
        EXPECT_FALSE(db.WriteUserPlugInInfo(&entry, "sub/Eigen.pi"));
        // A full path is refused even when it points into the installation.
        EXPECT_FALSE(db.WriteUserPlugInInfo(&entry, inst.File("Eigen.pi")));
        EXPECT_FALSE(db.WriteUserPlugInInfo(&entry, ""));
    }
    // The rejected names left no file, neither beside "pi" nor inside it.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(inst.File("Eigen.pi")));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(inst.File("pi\\Falsch.pi")));
    {
        // A fresh database reads Eigen.pi. The entry is present only because "prog\\Eigen.exe"
        // exists, and its user-plug-in flag comes from the file.
        CProgDB db;
        CProgDB::CProgEntry* pEntry = db.FindProgram("EIGEN", "");
        ASSERT_NE(nullptr, pEntry);
        EXPECT_EQ(CString("Eigenes Werkzeug"), pEntry->m_strProgName);
        EXPECT_EQ(CString("Werkzeuge"), pEntry->m_strProgGroup);
        EXPECT_EQ(CString("Eigen.exe"), pEntry->m_strPlugInExe);
        EXPECT_EQ(CString(".eig"), pEntry->m_strPlugInExt);
        EXPECT_EQ(CString("leer.eig"), pEntry->m_strPlugInTemplate);
        EXPECT_EQ(TRUE, pEntry->m_bUserPlugIn);
    }
    DeleteFileA(inst.File("pi\\Plugin_pi.vor"));
    {
        CProgDB db;
        CProgDB::CProgEntry entry;
        entry.m_nProgType = 6;
        EXPECT_FALSE(db.WriteUserPlugInInfo(&entry, "Ohne.pi")) << "no template";
    }
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(inst.File("pi\\Ohne.pi")));
    SetProgDirOverride(NULL);
}

namespace
{
// The test resets this counter before adding the entries, so only deletions made during the test
// count.
int g_nWindowsDeleted = 0;

// Counts its deletions; it has no window of its own.
class CCountedWnd : public CWnd
{
public:
    // Incremented on every destruction. This includes the stack object, which is destroyed at the
    // end of the test, after the check.
    virtual ~CCountedWnd() { ++g_nWindowsDeleted; }
};
}

TEST(CProgDBTest, WindowsOfEntriesDeletedOnceUnlessKept)
{
    CCountedWnd* pShared = new CCountedWnd;
    CCountedWnd* pOwn = new CCountedWnd;
    CCountedWnd kept;
    g_nWindowsDeleted = 0;
    {
        FixtureDB db;
        CProgDB::CProgEntry first;
        first.m_pWnd1 = pShared;
        first.m_pWnd2 = pShared;
        db->AddProgram("FENSTER", "A", first);
        CProgDB::CProgEntry second;
        second.m_pWnd1 = pOwn;
        second.m_pWnd2 = pShared;
        db->AddProgram("FENSTER", "B", second);
        CProgDB::CProgEntry keep;
        keep.m_pWnd1 = &kept;
        keep.m_bNeverDeleteWnds = TRUE;
        db->AddProgram("FENSTER", "C", keep);
    }
    // Two deletions are expected. pShared is deleted once although three slots in two entries name
    // it, and pOwn is deleted once. kept is skipped because its entry has m_bNeverDeleteWnds set.
    EXPECT_EQ(2, g_nWindowsDeleted);
}

TEST(CProgDBTest, GlobalBuiltAndDestroyedByTheStartUpSequence)
{
    SetProgDirOverride(FixtureInstallDir() + "\\prog");
    CProgDB::BuildGlobal();
    CProgDB::BuildGlobal();   // a second start-up does not read again
    // g_ProgDB is the global instance that BuildGlobal fills.
    EXPECT_NE(nullptr, g_ProgDB.FindProgram("PELKQ", "G1"));
    CProgDB::DestroyGlobal();
    // A second DestroyGlobal after the first is expected to do no harm.
    CProgDB::DestroyGlobal();
    SetProgDirOverride(NULL);
}

namespace
{
// One program file of a user plug-in (type 6) naming the given program.
void WriteUserPlugInFile(const CString& strPath, const char* pszCode, const CString& strExe)
{
    CString strText;
    // The code and the program name fill the shortProgName and plugInExe attributes; an empty
    // program name gives plugInExe="".
    strText.Format("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                   "<root shortProgName=\"%s\" progName=\"Werkzeug\" progType=\"6\" bModularisieren=\"1\""
                   " progVersion=\"1.0\" iconName=\"-1\">"
                   "<interface plugInExe=\"%s\" plugInExt=\".eig\"/><icon/><additionalFiles num=\"0\"/></root>\r\n",
                   pszCode, (LPCSTR)strExe);
    WriteFile(strPath, strText);
}

// Writes a registry text value under HKCU; removed again by the destructor.
class TestRegistryValue
{
public:
    TestRegistryValue(const char* pszKey, const char* pszName, const char* pszValue) : m_strKey(pszKey)
    {
        HKEY hKey = NULL;
        RegCreateKeyExA(HKEY_CURRENT_USER, pszKey, 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL);
        RegSetValueExA(hKey, pszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(pszValue),
                       static_cast<DWORD>(strlen(pszValue) + 1));
        RegCloseKey(hKey);
    }
    // RegDeleteKeyA removes the whole key, not just the value, so the key given must be used by
    // this test alone. It also fails on a key that has subkeys.
    ~TestRegistryValue() { RegDeleteKeyA(HKEY_CURRENT_USER, m_strKey); }

private:
    CString m_strKey;
};

struct TranslationCall
{
    // Holds one call to the translation hook: the file, section and text that were requested.
    std::string strFile;
    std::string strSection;
    std::string strText;
};

// Has the signature TERVAN_SetTestHook expects. pContext is the vector registered with the hook.
void RecordTranslation(const char* pszFile, const char* pszSection, const char* pszText, void* pContext)
{
    static_cast<std::vector<TranslationCall>*>(pContext)->push_back(TranslationCall{ pszFile, pszSection, pszText });
}
}

TEST(CProgDBTest, UserPlugInInstalledOnlyWithItsProgramFile)
{
    TempFolder inst;
    CreateDirectoryA(inst.File("pi"), NULL);
    CreateDirectoryA(inst.File("prog"), NULL);
    // A folder named like a program, so the test can show it is not taken as one.
    CreateDirectoryA(inst.File("prog\\Ordner.exe"), NULL);
    WriteFile(inst.File("prog\\Eigen.exe"), "x");
    // This program lies outside the program folder, so only a full path reaches it.
    WriteFile(inst.File("Woanders.exe"), "x");
    // The placeholder case below expands to this value, "Eigen.exe".
    TestRegistryValue reg("software\\TRX\\ProgDBTest", "werkzeug", "Eigen.exe");

    struct Case { const char* pszCode; CString strExe; bool bFound; const char* pszStored; const char* why; };
    const Case kCases[] = {
        { "REL",    "Eigen.exe",                       true,  "Eigen.exe", "relative to the program folder" },
        { "ABS",    inst.File("Woanders.exe"),         true,  nullptr,     "with a drive: taken as it stands" },
        { "MISS",   "Fehlt.exe",                       false, nullptr,     "program missing" },
        { "ABSMIS", inst.File("Fehlt.exe"),            false, nullptr,     "full path, program missing" },
        { "EMPTY",  "",                                false, nullptr,     "no program named: not the folder" },
        { "FOLDER", "Ordner.exe",                      false, nullptr,     "a folder is no program" },
        { "REG",    "[$HCU\\software\\TRX\\ProgDBTest\\werkzeug]", true, "Eigen.exe",
          "registry placeholder expanded" },
    };
    // The program files are written before the override is set and the database is built, because
    // construction reads them.
    for (const Case& c : kCases) {
        CString strName;
        strName.Format("pi\\%s.pi", c.pszCode);
        WriteUserPlugInFile(inst.File(strName), c.pszCode, c.strExe);
    }
    SetProgDirOverride(inst.File("prog"));
    {
        CProgDB db;
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.why);
            CProgDB::CProgEntry* pEntry = db.FindProgram(c.pszCode, "");
            ASSERT_EQ(c.bFound, pEntry != nullptr);
            if (pEntry != nullptr) {
                // Relative names and expanded placeholders are stored as the relative name
                // "Eigen.exe"; a full path is stored as written.
                EXPECT_EQ(c.pszStored != nullptr ? CString(c.pszStored) : c.strExe, pEntry->m_strPlugInExe);
            }
        }
    }
    SetProgDirOverride(NULL);
}

TEST(CProgDBTest, NamesAreTranslatedInTheirSection)
{
    std::vector<TranslationCall> calls;
    // The hook is installed before construction and removed after destruction, so only the
    // database's own requests are recorded.
    TERVAN_SetTestHook(&RecordTranslation, &calls);
    {
        FixtureDB db;
    }
    TERVAN_SetTestHook(NULL, NULL);

    auto asked = [&](const char* pszText) {
        // Counts requests for the text in file "kalvon_i_common", section "ProgDB". A request in
        // another file or section does not count.
        return std::count_if(calls.begin(), calls.end(), [&](const TranslationCall& c) {
            return c.strFile == "kalvon_i_common" && c.strSection == "ProgDB" && c.strText == pszText;
        });
    };
    struct Case { const char* pszText; bool bTranslated; const char* why; };
    const Case kCases[] = {
        { "Bohrpfahl horizontal",            true,  "program name" },
        { "Horizontal belasteter Bohrpfahl", true,  "module name" },
        { "Grundbau",                        true,  "program group" },
        { "Gründungen",                      true,  "new program group" },
        { "Einzelfundamente",                true,  "classic program" },
        { "Beton",                           false, "material group stays as it is" },
        { "Pfahl.vor",                       false, "template stays as it is" },
        { "Ergebnisse zeigen",               false, "context menu stays as it is" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Each translated text must have been requested at least once; the others are never
        // requested in that section.
        EXPECT_EQ(c.bTranslated, asked(c.pszText) > 0);
    }
}

TEST(CProgDBTest, ShippedProgramFilesNameTheModules)
{
    // The shipped program files in an installation of their own; a module is catalogued only
    // with its plug-in in the program folder.
    TempFolder inst;
    CreateDirectoryA(inst.File("pi"), NULL);
    CreateDirectoryA(inst.File("prog"), NULL);
    // The override is cleared so that GetProgDir gives the test program's own folder, where
    // shipped_pi lies.
    SetProgDirOverride(NULL);
    CFileSystem fs;
    CStringList* pFiles = fs.GetFileList(GetProgDir() + "\\shipped_pi\\*.pi", 0);
    ASSERT_NE(nullptr, pFiles);
    for (POSITION pos = pFiles->GetHeadPosition(); pos != NULL;) {
        const CString strFile = pFiles->GetNext(pos);
        // The copy keeps the file name, and FALSE lets it overwrite an existing file.
        ASSERT_TRUE(CopyFileA(strFile, inst.File("pi\\" + strFile.Mid(strFile.ReverseFind('\\') + 1)), FALSE));
    }
    delete pFiles;
    // At first, only the PELKQ interface library is in the program folder.
    WriteFile(inst.File("prog\\DlgPelkQ.dll"), "x");

    struct Case
    {
        const char* pszProg; const char* pszModule; bool bFound; const char* pszDLL;
        const char* pszCalcDLL; const char* pszCalcProc; const char* pszRtfProc; const char* pszName;
    };
    const Case kCases[] = {
        { "PELKQ", "G1", true,  "DlgPelkQ.dll", "pelkqcalc.dll", "PelkQCalc", "PelkQRtf", "Bohrpfahl horizontal" },
        { "PELK",  "G1", false, "", "", "", "", "" },
        { "PELK",  "G2", false, "", "", "", "", "" },
    };
    SetProgDirOverride(inst.File("prog"));
    // The database is built anew in each pass, so the second pass sees the DlgPelk.dll written
    // just before it.
    for (int nPass = 0; nPass < 2; ++nPass) {
        if (nPass == 1)
            WriteFile(inst.File("prog\\DlgPelk.dll"), "x");
        CProgDB db;
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.pszProg) + c.pszModule + (nPass == 0 ? " without" : " with") + " DlgPelk.dll");
            CProgDB::CProgEntry* pEntry = db.FindProgram(c.pszProg, c.pszModule);
            // c.bFound is true only for PELKQ. In pass 1 the PELK rows are expected too, and bPelk
            // marks them, since both PELK modules use DlgPelk.dll.
            const bool bFound = c.bFound || nPass == 1;
            ASSERT_EQ(bFound, pEntry != nullptr);
            if (!bFound)
                continue;
            const bool bPelk = !c.bFound;
            EXPECT_EQ(CString(bPelk ? "DlgPelk.dll" : c.pszDLL), pEntry->m_strDLLName);
            EXPECT_EQ(CString("interfaceFunc"), pEntry->m_strProcName);
            EXPECT_EQ(CString(bPelk ? "pelkcalc.dll" : c.pszCalcDLL), pEntry->m_strCalcDLLName);
            // The RTF entry point is expected in the same library as the calculation.
            EXPECT_EQ(pEntry->m_strCalcDLLName, pEntry->m_strRtfDLLName);
            EXPECT_EQ(CString(bPelk ? "PelkCalc" : c.pszCalcProc), pEntry->m_strCalcProcName);
            EXPECT_EQ(CString(bPelk ? "PelkRtf" : c.pszRtfProc), pEntry->m_strRtfProcName);
            EXPECT_EQ(CString(bPelk ? "Bohrpfahl axial" : c.pszName), pEntry->m_strRawProgName);
            EXPECT_EQ(110, pEntry->m_nIconId);
            EXPECT_EQ(0, pEntry->m_nProgType);
            EXPECT_DOUBLE_EQ(2.0, pEntry->m_dProgVersion);
            ASSERT_EQ(3, pEntry->m_arrFileMasks.GetSize());
            EXPECT_EQ(CString("%s.rtf"), pEntry->m_arrFileMasks[0]);
        }
        // The project-centre file is no program file.
        EXPECT_EQ(nullptr, db.FindProgram("", ""));
    }
    SetProgDirOverride(NULL);
}
