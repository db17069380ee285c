// Profile records, the folder sorted by area, the section-value table of the profile-data
// library, copies into other database files and the start of the section editor.
#include "CatalogueFixture.h"

#include <norvik.h>

#include <CMessageBoxRecorder.h>

#include <windows.h>

#include <cmath>

#include "CProfileDbCache.h"
#include "CStdProfile.h"

namespace {

// Records the cross-section library's calls while it lives.
class CDornLog
{
public:
    // The hook gets the static Record with this as its context, so each call the library reports
    // becomes one line in m_lines. The destructor clears the hook, so no call reaches a destroyed
    // log.
    CDornLog() { DORN_SetTestHook(&Record, this); }
    ~CDornLog() { DORN_SetTestHook(nullptr, nullptr); }
    // A substring match against every recorded line; it is false on an empty log.
    bool Contains(const std::string& strPart) const
    {
        for (const std::string& strLine : m_lines)
            if (strLine.find(strPart) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> m_lines;

private:
    static void Record(const char* pszCall, void* pContext) { static_cast<CDornLog*>(pContext)->m_lines.push_back(pszCall); }
};

class ProfileExchangeTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        // Folder index 0 is Reihe, with Gross at 0, Klein at 1, Mittel at 2 and Mittel B at 3; the
        // tests below address profiles by these indices. Mittel B has Mittel's sizes, so the two
        // areas are equal.
        CatalogueTest::SetUp();
        // Areas of about 33.4, 17.1 and 22.5 cm², an equal pair at the end.
        WriteDatabase("inst\\profil.vfx",
                      Folder("Reihe", RolledI("Gross", 20, 12, 0.6, 1.0, 1.0) + RolledI("Klein", 12, 8, 0.5, 0.7, 0.8)
                                          + RolledI("Mittel", 16, 9, 0.6, 0.8, 1.0)
                                          + RolledI("Mittel B", 16, 9, 0.6, 0.8, 1.0)));
        WriteDatabase("user\\userProfil.vfx", Folder("Eigene Profile", WeldedI("Schweißträger 440")));
    }

    // Creates a document and returns a new "profil" element under its root; the handle comes back
    // through hDoc so that the test can close the document.
    static int NewElement(int& hDoc)
    {
        hDoc = NORVIK_CreateDoc("");
        return NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "profil");
    }
};

}  // namespace

TEST_F(ProfileExchangeTest, ProfileRecordCarriesTheSectionValues)
{
    int hDoc = 0;
    const int hElement = NewElement(hDoc);
    g_StdProfile.WriteProfileXml(0, 0, hElement);
    Gqs gqs = {};
    Sqs sqs = {};
    g_StdProfile.GetSectionValues(0, 0, &gqs, &sqs, nullptr);
    EXPECT_STREQ("Gross", NORVIK_GetString(hElement, "profName"));
    EXPECT_EQ(Path("inst\\profil.vfx"), std::string(NORVIK_GetString(hElement, "DBPath")));
    EXPECT_STREQ("\\Reihe", NORVIK_GetString(hElement, "folder"));
    const char* const names[] = { "A", "Ito", "Itg", "y0", "z0", "Ayy", "Ayz", "Azz", "Ayw",
                                  "Azw", "Aww", "phi", "ym", "zm", "Byy", "Bzz", "Bww" };
    // Reads 17 consecutive doubles starting at gqs.A, matched to the names in order, so this needs
    // those Gqs fields to lie in that order without gaps.
    const double* pValues = &gqs.A;
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(pValues[i], NORVIK_GetDouble(hElement, names[i])) << names[i];
    EXPECT_EQ(0.0, NORVIK_GetDouble(hElement, "y0"));
    // An installation profile is written with Ptyp 0; the user profile below gets Ptyp 1.
    EXPECT_EQ(0.0, NORVIK_GetDouble(hElement, "Ptyp"));
    EXPECT_EQ(sqs.hs, NORVIK_GetDouble(hElement, "hs"));
    EXPECT_EQ(sqs.tu, NORVIK_GetDouble(hElement, "tu"));
    int nPlates = 0;
    // Walks the "blech" children of the record: three of them, and the second carries r2 = 1.0.
    for (int h = NORVIK_FindFirstChild(hElement, "blech"); h; h = NORVIK_FindNextChild(h, "blech"))
        ++nPlates;
    EXPECT_EQ(3, nPlates);
    EXPECT_EQ(1.0, NORVIK_GetDouble(NORVIK_FindNextChild(NORVIK_FindFirstChild(hElement, "blech"), "blech"), "r2"));

    const int hUser = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "user");
    g_StdProfile.WriteProfileXml(g_StdProfile.GetFolderIndex("Eigene Profile"), 0, hUser);
    EXPECT_EQ(Path("user\\userProfil.vfx"), std::string(NORVIK_GetString(hUser, "DBPath")));
    EXPECT_EQ(1.0, NORVIK_GetDouble(hUser, "Ptyp"));
    const int hNone = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "none");
    // Folder 5 does not exist, so the element gets no attributes at all.
    g_StdProfile.WriteProfileXml(5, 0, hNone);
    EXPECT_EQ(0, NORVIK_GetFirstAttrHandle(hNone)) << "an unknown profile writes nothing";
    NORVIK_CloseDoc(hDoc);
}

TEST_F(ProfileExchangeTest, FolderSortedByAreaEqualAreasInFolderOrder)
{
    int hDoc = 0;
    const int hParent = NewElement(hDoc);
    // Ascending area gives Klein (17.1), Mittel and Mittel B (22.5 each, kept in folder order),
    // then Gross (33.4). After the sort, g_nSortedProfileFolder is back at -1, and
    // CompareProfileArea returns 0 when no sort is running.
    g_StdProfile.WriteFolderXmlSorted(0, hParent, "p");
    std::vector<std::string> order;
    double dLast = 0;
    for (int h = NORVIK_FindFirstChild(hParent, "p"); h; h = NORVIK_FindNextChild(h, "p")) {
        order.push_back(NORVIK_GetString(h, "profName"));
        EXPECT_GE(NORVIK_GetDouble(h, "A"), dLast);
        dLast = NORVIK_GetDouble(h, "A");
    }
    EXPECT_EQ((std::vector<std::string>{ "Klein", "Mittel", "Mittel B", "Gross" }), order);
    EXPECT_EQ(-1, g_nSortedProfileFolder);
    int a = 2, b = 3;
    EXPECT_EQ(0, CompareProfileArea(&a, &b)) << "outside a sort nothing is compared";
    NORVIK_CloseDoc(hDoc);
}

TEST_F(ProfileExchangeTest, SectionValueTableFromTheProfileDataLibrary)
{
    CStringArray descriptions, symbols, units;
    CArray<double> values;
    // Without Fardex.dll in the program folder the table stays empty; after the copy it has 17
    // rows.
    g_StdProfile.GetSectionValueTable(0, 0, descriptions, symbols, values, units);
    EXPECT_EQ(0, values.GetSize()) << "no profile-data library in the program folder";
    CopyProgram("Fardex.dll");
    g_StdProfile.GetSectionValueTable(0, 0, descriptions, symbols, values, units);
    ASSERT_EQ(17, descriptions.GetSize());
    ASSERT_EQ(17, values.GetSize());
    EXPECT_STREQ("Querschnittsfläche", descriptions[0]);
    EXPECT_STREQ("Widerstandsmoment y", descriptions[3]);
    EXPECT_STREQ("I\\sub t\\nosupersub ", symbols[11]);
    EXPECT_STREQ("cm\\super 4\\nosupersub ", units[1]);
    EXPECT_STREQ("kN", units[16]);
    Gqs gqs = {};
    g_StdProfile.GetSectionValues(0, 0, &gqs, nullptr, nullptr);
    EXPECT_EQ(gqs.A, values[0]);
    EXPECT_EQ(gqs.Ayy, values[1]);
    // Gross is 20 cm high with a 0.6 cm web, so 200 and 6 in mm; row 14 is the area times 23.5.
    EXPECT_NEAR(200.0, values[7], 1e-9) << "height in mm";
    EXPECT_NEAR(6.0, values[10], 1e-9) << "web in mm";
    EXPECT_NEAR(gqs.A * 23.5, values[14], 1e-9);
    // A second filled call appends to the arrays instead of clearing them: 17 + 17 = 34 values.
    g_StdProfile.GetSectionValueTable(0, 0, descriptions, symbols, values, units);
    EXPECT_EQ(34, values.GetSize()) << "appended";
}

TEST_F(ProfileExchangeTest, CopiesIntoNewAndExistingFilesAndTouchNothingWhenNotFound)
{
    const std::string strTarget = Path("ziel.vfx");
    g_StdProfile.CopyProfileToNewFile("Reihe", "Klein", strTarget.c_str());
    g_StdProfile.CopyProfileToFile("Eigene Profile", "Schweißträger 440", strTarget.c_str(), -1, "A\\B\\Träger");
    g_StdProfile.CopyProfileToFile("Reihe", "Gross", strTarget.c_str(), -1, "");
    EXPECT_TRUE(g_StdProfile.CopyProfileToDatabase(0, 2, strTarget.c_str(), "\\Kopien", FALSE));
    const int hDb = DORN_DB_Open(strTarget.c_str(), DORN_OPEN_READ);
    ASSERT_GT(hDb, 0);
    const int hObj = DORN_PRO_Create();
    for (const char* pszProject : { "\\Klein", "\\A\\B\\Träger", "\\Gross", "\\Kopien\\Mittel" })
        EXPECT_EQ(0, DORN_DB_GetProject(hDb, pszProject, hObj)) << pszProject;
    DORN_PRO_Delete(hObj);
    DORN_DB_Close(hDb);

    // The log starts here, so it records only the later calls; copying Klein again under the same
    // name deletes the existing project first.
    CDornLog log;
    g_StdProfile.CopyProfileToFile("Reihe", "Klein", strTarget.c_str(), -1, "Klein");
    EXPECT_TRUE(log.Contains("DeleteProject"));
    log.m_lines.clear();
    // A byte snapshot of the target, compared at the end to prove that it was not changed.
    const std::string strBefore = CTestFolder::ReadFile(strTarget);
    // A profile that does not exist: the target is neither opened nor changed.
    g_StdProfile.CopyProfileToFile("Reihe", "Fehlt", strTarget.c_str(), -1, "Klein");
    g_StdProfile.CopyProfileToNewFile("Reihe", "Fehlt", strTarget.c_str());
    EXPECT_FALSE(g_StdProfile.CopyProfileToDatabase(0, 9, strTarget.c_str(), "\\Kopien", FALSE));
    // No recorded call names the target, so it was not even opened.
    EXPECT_FALSE(log.Contains("ziel.vfx")) << log.m_lines.size();
    EXPECT_FALSE(log.Contains("DeleteProject"));
    // A target that cannot be opened for writing is left alone too.
    EXPECT_FALSE(g_StdProfile.CopyProfileToDatabase(0, 0, Path("fehlt\\ziel.vfx").c_str(), "\\Kopien", FALSE));
    EXPECT_FALSE(log.Contains("AddProject"));
    EXPECT_EQ(strBefore, CTestFolder::ReadFile(strTarget));
}

TEST_F(ProfileExchangeTest, ACopyThatCannotBeSavedIsReportedSo)
{
    // A new file in a folder that does not exist opens, but is never saved.
    const std::string strNowhere = Path("fehlt\\neu.vfx");
    // TRUE asks for a new file in a folder that does not exist: false here and -1 from the two
    // copy calls below, with no file created on disk.
    EXPECT_FALSE(g_StdProfile.CopyProfileToDatabase(0, 2, strNowhere.c_str(), "\\Kopien", TRUE));
    EXPECT_EQ(-1, g_StdProfile.CopyProfileToNewFile("Reihe", "Klein", strNowhere.c_str()));
    EXPECT_EQ(-1, g_StdProfile.CopyProfileToFile("Reihe", "Klein", strNowhere.c_str(), -1, ""));
    // A missing profile gives -1 even when the target exists.
    EXPECT_EQ(-1, g_StdProfile.CopyProfileToFile("Reihe", "Fehlt", Path("ziel.vfx").c_str(), -1, ""));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strNowhere.c_str()));
    // Saved copies say so.
    const std::string strTarget = Path("ziel.vfx");
    // A saved copy returns 0, or true from CopyProfileToDatabase.
    EXPECT_EQ(0, g_StdProfile.CopyProfileToNewFile("Reihe", "Klein", strTarget.c_str()));
    EXPECT_EQ(0, g_StdProfile.CopyProfileToFile("Reihe", "Gross", strTarget.c_str(), -1, ""));
    EXPECT_TRUE(g_StdProfile.CopyProfileToDatabase(0, 2, strTarget.c_str(), "\\Kopien", FALSE));
}

TEST_F(ProfileExchangeTest, SectionEditorStartsWithTheWholeCommandLine)
{
    CopyProgram("Sektar2.exe");
    // With these two variables set, the test reads how the editor was started from the log file
    // named in TRX_STANDIN_LOG.
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
    SetEnvironmentVariableA("TRX_STANDIN_LOG", Path("programme.log").c_str());
    CMessageBoxRecorder boxes;
    // A user profile: no question, the user database in the editor, the catalogue read again.
    const int nUser = g_StdProfile.GetFolderIndex("Eigene Profile");
    // Editing a user profile asks nothing, leaves the catalogue loaded and logs the editor's path
    // and the user database path, each in quotes.
    g_StdProfile.EditInSectionEditor(nUser, 0, TRUE, FALSE, "");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(g_StdProfile.IsLoaded());
    std::string strLog = CTestFolder::ReadFile(Path("programme.log"));
    EXPECT_NE(std::string::npos,
              strLog.find(Path("inst\\prog\\Sektar2.exe") + "\" \"" + Path("user\\userProfil.vfx") + "\""))
        << strLog;
    // A long database path reaches the program whole.
    const std::string strLong = Path((std::string(120, 'a') + "\\" + std::string(120, 'b') + "\\" + std::string(40, 'c')
                                      + "\\lang.vfx").c_str());
    g_StdProfile.EditInSectionEditor(nUser, 0, FALSE, FALSE, strLong.c_str());
    strLog = CTestFolder::ReadFile(Path("programme.log"));
    EXPECT_NE(std::string::npos, strLog.find("\"" + strLong + "\"")) << strLog;

    // A standard profile: Cancel leaves everything as it was and starts nothing.
    const size_t nLength = strLog.size();
    boxes.QueueAnswer(IDCANCEL);
    g_StdProfile.EditInSectionEditor(0, 1, TRUE, FALSE, "");
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Es wird jetzt die Benutzer-Profildatenbank mit\ndem Querschnittseditor TR-SEKTAR geöffnet.\n\n"
              "Soll eine Kopie des Profils 'Klein' aus\nder Reihe 'Reihe' angelegt werden?",
              boxes.Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION), boxes.Boxes()[0].type);
    EXPECT_TRUE(g_StdProfile.IsLoaded());
    EXPECT_EQ(nLength, CTestFolder::ReadFile(Path("programme.log")).size());
    // Yes: the profile is copied into the user database before the editor starts.
    boxes.QueueAnswer(IDYES);
    g_StdProfile.EditInSectionEditor(0, 1, TRUE, FALSE, "");
    EXPECT_TRUE(g_StdProfile.ProfileExists("Eigene Profile", "Klein"));
    EXPECT_TRUE(g_StdProfile.ProfileExists("Eigene Profile", "Schweißträger 440"));
    EXPECT_GT(CTestFolder::ReadFile(Path("programme.log")).size(), nLength);
    // Passing nullptr deletes the variables, so later tests start programs normally.
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", nullptr);
    SetEnvironmentVariableA("TRX_STANDIN_LOG", nullptr);
}
