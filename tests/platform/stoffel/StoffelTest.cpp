// The material database library: the shipped standard database, fixture databases through the
// test hook, user databases that are missing, broken or read only, and two openings at once.
#include <stoffel.h>
#include <norvik.h>

#include <CTestFolder.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Restores the usual files when a test ends.
class CTestFiles
{
public:
    // Tests the STOFFEL material database library together with the NORVIK element API it hands
    // out. STOFFEL_OpenStandard and STOFFEL_OpenUser return the root element of a loaded document,
    // NORVIK calls walk and edit it, and STOFFEL_Close releases it and answers 1 only for a root
    // it opened. STOFFEL_SetTestHook redirects both file paths; CTestFiles sets it for one scope
    // and passes null paths on destruction, so the usual files are back even after a failed
    // assertion. Lookups descend Kategorie, Unterkategorie, Norm and Objekt by their Name
    // attribute, and properties are children found by their Kurzname attribute.
    CTestFiles(const std::string& strStandard, const std::string& strUser)
    {
        STOFFEL_SetTestHook(strStandard.c_str(), strUser.c_str());
    }
    ~CTestFiles() { STOFFEL_SetTestHook(nullptr, nullptr); }
    CTestFiles(const CTestFiles&) = delete;
    CTestFiles& operator=(const CTestFiles&) = delete;
};

// Gives the first child of that element name whose Name matches, or 0 when none does.
int FindNamed(int hParent, const char* pszElement, const char* pszName)
{
    for (int h = NORVIK_FindFirstChild(hParent, pszElement); h; h = NORVIK_FindNextChild(h, pszElement)) {
        if (std::string(pszName) == NORVIK_GetString(h, "Name"))
            return h;
    }
    return 0;
}

int FindObject(int hRoot, const char* pszCategory, const char* pszSub, const char* pszNorm, const char* pszObject)
{
    // Each level searches inside the element the previous level found.
    return FindNamed(FindNamed(FindNamed(FindNamed(hRoot, "Kategorie", pszCategory), "Unterkategorie", pszSub), "Norm",
                               pszNorm),
                     "Objekt", pszObject);
}

// Gives -1 when the property is missing, a value none of the tested properties has.
double Property(int hElem, const char* pszShort)
{
    const int h = NORVIK_FindFirstChildWithAttr(hElem, "Kurzname", pszShort);
    return h ? NORVIK_GetDouble(h, "Wert01") : -1;
}

std::string Formula(int hElem, const char* pszShort)
{
    return NORVIK_GetString(NORVIK_FindFirstChildWithAttr(hElem, "Kurzname", pszShort), "Formel");
}

TEST(StoffelTest, StandardDatabaseHoldsTheGradesOfEachNorm)
{
    // Null paths select the shipped standard database.
    STOFFEL_SetTestHook(nullptr, nullptr);
    const int hRoot = STOFFEL_OpenStandard();
    ASSERT_NE(0, hRoot);
    struct Case
    {
        const char* pszNorm;
        const char* pszGrade;
        double fck, Ecm;
        const char* pszFcd;
        int nDefault;
    };
    // Normal and lightweight classes as the norms' tables give them (lightweight concrete of
    // the density class D1,6: Ecm times (1600/2200)², the tensile strengths times 0.4 + 0.6 *
    // 1600/2200); from C55/67 on DIN 1045-1 and the German annex raise gamma_c by
    // 1/(1.1 - fck/500).
    struct Class
    {
        const char* pszGroup;
        Case c;
        double fckcube, fcm, fctm;
    };
    const Class concrete[] = {
        { "Normalbeton", { "DIN 1045-1", "C20/25", 20, 28800, "0.85*fck/1.5", 0 }, 25, 28, 2.2 },
        { "Normalbeton", { "DIN 1045-1", "C25/30", 25, 30500, "0.85*fck/1.5", 1 }, 30, 33, 2.6 },
        { "Normalbeton", { "DIN 1045-1", "C12/15", 12, 25800, "0.85*fck/1.5", 0 }, 15, 20, 1.6 },
        { "Normalbeton", { "DIN 1045-1", "C100/115", 100, 45200, "0.85*fck*(1.1-fck/500)/1.5", 0 }, 115, 108, 5.2 },
        { "Normalbeton", { "EC2", "C30/37", 30, 33000, "fck/1.5", 0 }, 37, 38, 2.9 },
        { "Normalbeton", { "EC2", "C50/60", 50, 37000, "fck/1.5", 0 }, 60, 58, 4.1 },
        { "Normalbeton", { "EC2", "C90/105", 90, 44000, "fck/1.5", 0 }, 105, 98, 5.0 },
        { "Normalbeton", { "EC2 NA (DE)", "C25/30", 25, 31000, "0.85*fck/1.5", 1 }, 30, 33, 2.6 },
        { "Normalbeton", { "EC2 NA (DE)", "C60/75", 60, 39000, "0.85*fck*(1.1-fck/500)/1.5", 0 }, 75, 68, 4.4 },
        { "Leichtbeton", { "DIN 1045-1", "LC20/22", 20, 15233, "0.85*fck/1.5", 0 }, 22, 28, 1.84 },
        { "Leichtbeton", { "EC2", "LC12/13", 12, 14281, "fck/1.5", 0 }, 13, 20, 1.34 },
        { "Leichtbeton", { "EC2 NA (DE)", "LC80/88", 80, 22215, "0.85*fck*(1.1-fck/500)/1.5", 0 }, 88, 88, 4.01 },
    };
    for (const Class& k : concrete) {
        const Case& c = k.c;
        SCOPED_TRACE(std::string(c.pszNorm) + " " + c.pszGrade);
        const int hObject = FindObject(hRoot, "Beton", k.pszGroup, c.pszNorm, c.pszGrade);
        ASSERT_NE(0, hObject);
        EXPECT_EQ(k.fckcube, Property(hObject, "fckcube"));
        EXPECT_EQ(k.fcm, Property(hObject, "fcm"));
        EXPECT_EQ(k.fctm, Property(hObject, "fctm"));
        ASSERT_NE(0, hObject);
        EXPECT_EQ(c.fck, Property(hObject, "fck"));
        EXPECT_EQ(c.Ecm, Property(hObject, "Ecm"));
        EXPECT_EQ(c.pszFcd, Formula(hObject, "fcd"));
        // The default flag is compared per object: C25/30 carries 1 under DIN 1045-1 and under the
        // German annex, C20/25 carries 0.
        EXPECT_EQ(c.nDefault, NORVIK_GetInt(hObject, "default"));
    }
    const int hBeton = FindNamed(hRoot, "Kategorie", "Beton");
    // The weight sits on the Beton category itself, not on its objects.
    EXPECT_EQ(25, Property(hBeton, "gamma"));
    const Case steel[] = {
        { "DIN 1045-1", "BSt 500 S", 0, 0, "", 1 },
        { "DIN 1045-1", "BSt 500 M", 0, 0, "", 0 },
        { "EC2", "B500A", 0, 0, "", 0 },
        { "EC2 NA (DE)", "B500B", 0, 0, "", 1 },
    };
    for (const Case& c : steel) {
        SCOPED_TRACE(std::string(c.pszNorm) + " " + c.pszGrade);
        const int hObject = FindObject(hRoot, "Stahl", "Betonstahl", c.pszNorm, c.pszGrade);
        ASSERT_NE(0, hObject);
        EXPECT_EQ(500, Property(hObject, "fyk"));
        EXPECT_EQ("fyk/1.15", Formula(hObject, "fyd"));
        // The stored design value agrees with its formula: 500 / 1.15 = 434.7826.
        EXPECT_NEAR(434.7826, Property(hObject, "fyd"), 1e-4);
        EXPECT_EQ(c.nDefault, NORVIK_GetInt(hObject, "default"));
    }
    // The elastic modulus of steel sits on the Stahl category.
    EXPECT_EQ(200000, Property(FindNamed(hRoot, "Kategorie", "Stahl"), "Es"));
    EXPECT_EQ(1, STOFFEL_Close(hRoot));
}

TEST(StoffelTest, FixtureDatabasesOpenThroughTheHook)
{
    CTestFolder folder;
    // A fixture with a windows-1252 declaration and a unit containing ², plus Prioritaet values
    // including a negative one.
    folder.WriteFile("std.kvx",
                     "<?xml version=\"1.0\" encoding=\"windows-1252\"?><root>"
                     "<Kategorie Name=\"Beton\" Prioritaet=\"2\"><Unterkategorie Name=\"Normalbeton\">"
                     "<Norm Name=\"EC2\"><Objekt Name=\"C12/15\" default=\"1\">"
                     "<Eigenschaft Name=\"Festigkeit\" Kurzname=\"fck\" Wert01=\"12\" Formel=\"\" Einheit=\"N/mm²\"/>"
                     "<Eigenschaft Name=\"Bemessung\" Kurzname=\"fcd\" Wert01=\"6.8\" Formel=\"0.85*fck/1.5\"/>"
                     "<Eigenschaft Name=\"halb\" Kurzname=\"fcd2\" Wert01=\"3.4\" Formel=\"fcd/2\"/>"
                     "</Objekt><Objekt Name=\"C16/20\" Prioritaet=\"0\"/><Objekt Name=\"C35/45\" Prioritaet=\"0\"/>"
                     "<Objekt Name=\"C40/50\" Prioritaet=\"-3\"/></Norm></Unterkategorie></Kategorie>"
                     "<Kategorie Name=\"Holz\" Prioritaet=\"0\"/></root>");
    folder.WriteFile("benutzer.dat", "<?xml version=\"1.0\"?><root><Kategorie Name=\"Eigene\"/></root>");
    CTestFiles files(folder.Path("std.kvx"), folder.Path("benutzer.dat"));
    const int hStandard = STOFFEL_OpenStandard();
    const int hUser = STOFFEL_OpenUser(0);
    ASSERT_NE(0, hStandard);
    ASSERT_NE(0, hUser);
    // The roots are NORVIK elements that this module walks: handles cross the modules.
    const int hObject = FindObject(hStandard, "Beton", "Normalbeton", "EC2", "C12/15");
    ASSERT_NE(0, hObject);
    EXPECT_STREQ("N/mm²", NORVIK_GetString(NORVIK_FindFirstChildWithAttr(hObject, "Kurzname", "fck"), "Einheit"));
    EXPECT_EQ("fcd/2", Formula(hObject, "fcd2"));
    EXPECT_EQ(-3, NORVIK_GetInt(FindObject(hStandard, "Beton", "Normalbeton", "EC2", "C40/50"), "Prioritaet"))
        << "handed out as written: the material handler ignores it";
    EXPECT_NE(0, FindNamed(hUser, "Kategorie", "Eigene"));
    // The user document reports the path the hook gave it.
    EXPECT_EQ(folder.Path("benutzer.dat"), std::string(NORVIK_GetCompleteFileName(NORVIK_GetDocument(hUser))));
    EXPECT_EQ(1, STOFFEL_Close(hStandard));
    EXPECT_EQ(1, STOFFEL_Close(hUser));
}

TEST(StoffelTest, TwoOpeningsHoldDocumentsOfTheirOwn)
{
    CTestFolder folder;
    folder.WriteFile("std.kvx", "<?xml version=\"1.0\"?><root><Kategorie Name=\"Beton\"/></root>");
    // The user path is never opened in this test.
    CTestFiles files(folder.Path("std.kvx"), folder.Path("user.material.dat"));
    const int hFirst = STOFFEL_OpenStandard();
    const int hSecond = STOFFEL_OpenStandard();
    ASSERT_NE(0, hFirst);
    ASSERT_NE(0, hSecond);
    // Opening the same file twice gives two separate documents.
    EXPECT_NE(NORVIK_GetDocument(hFirst), NORVIK_GetDocument(hSecond));
    // The new child has no Name, so the search for an empty name in the second document shows the
    // change did not reach it.
    NORVIK_AddChildElement(hFirst, "Kategorie");
    EXPECT_EQ(0, FindNamed(hSecond, "Kategorie", ""));
    EXPECT_EQ(1, STOFFEL_Close(hFirst));
    // Closing the same root a second time answers 0.
    EXPECT_EQ(0, STOFFEL_Close(hFirst)) << "closed before";
    EXPECT_NE(0, FindNamed(hSecond, "Kategorie", "Beton")) << "the other stays open";
    const int hCategory = FindNamed(hSecond, "Kategorie", "Beton");
    // An element that is not a root is refused.
    EXPECT_EQ(0, STOFFEL_Close(hCategory)) << "no root";
    EXPECT_EQ(0, STOFFEL_Close(0));
    const int hForeign = NORVIK_CreateDoc("");
    // The root of a document made directly with NORVIK is refused, and the document stays open, as
    // the next check shows.
    EXPECT_EQ(0, STOFFEL_Close(NORVIK_GetRootElement(hForeign))) << "not opened here";
    EXPECT_NE(0, NORVIK_GetRootElement(hForeign));
    NORVIK_CloseDoc(hForeign);
    EXPECT_EQ(1, STOFFEL_Close(hSecond));
}

TEST(StoffelTest, UserDatabasesThatAreMissingBrokenOrReadOnly)
{
    CTestFolder folder;
    folder.WriteFile("std.kvx", "<?xml version=\"1.0\"?><root/>");
    {
        // Missing: an empty tree of that name, written only when the caller saves it.
        CTestFiles files(folder.Path("std.kvx"), folder.Path("neu.dat"));
        // A missing user database opens as an empty tree, and no file exists until the caller
        // saves.
        const int hUser = STOFFEL_OpenUser(1);
        ASSERT_NE(0, hUser);
        EXPECT_EQ(0, NORVIK_GetFirstChild(hUser));
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("neu.dat").c_str()));
        NORVIK_SetString(NORVIK_AddChildElement(hUser, "Kategorie"), "Name", "Beton");
        EXPECT_EQ(1, NORVIK_SaveDoc(NORVIK_GetDocument(hUser)));
        EXPECT_EQ(1, STOFFEL_Close(hUser));
        // Opening again reads what was saved.
        const int hAgain = STOFFEL_OpenUser(0);
        EXPECT_NE(0, FindNamed(hAgain, "Kategorie", "Beton"));
        STOFFEL_Close(hAgain);
    }
    {
        // Broken: no tree, and the file is never written over.
        const std::string strBroken = "<?xml version=\"1.0\"?><root><Kategorie Name=\"Beton\">";
        folder.WriteFile("kaputt.dat", strBroken);
        CTestFiles files(folder.Path("std.kvx"), folder.Path("kaputt.dat"));
        // A database that will not parse gives 0 rather than an empty tree, and its file keeps its
        // broken content.
        EXPECT_EQ(0, STOFFEL_OpenUser(0));
        EXPECT_EQ(strBroken, CTestFolder::ReadFile(folder.Path("kaputt.dat")));
    }
    {
        // Read only: it opens, saving fails and the file stays as it was.
        const std::string strContent = "<?xml version=\"1.0\"?><root><Kategorie Name=\"Beton\"/></root>";
        folder.WriteFile("nurlesen.dat", strContent);
        const std::string strPath = folder.Path("nurlesen.dat");
        ASSERT_TRUE(SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_READONLY));
        CTestFiles files(folder.Path("std.kvx"), strPath);
        const int hUser = STOFFEL_OpenUser(0);
        ASSERT_NE(0, hUser);
        NORVIK_AddChildElement(hUser, "Kategorie");
        // Opening succeeds, but saving into the read-only file answers 0.
        EXPECT_EQ(0, NORVIK_SaveDoc(NORVIK_GetDocument(hUser)));
        STOFFEL_Close(hUser);
        // Clears the flag before reading the file back, leaving the file as the test found it.
        SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(strContent, CTestFolder::ReadFile(strPath));
    }
    {
        CTestFiles files(folder.Path("fehlt.kvx"), folder.Path("x.dat"));
        // A missing standard database makes STOFFEL_OpenStandard answer 0.
        EXPECT_EQ(0, STOFFEL_OpenStandard()) << "missing standard database";
    }
}

}  // namespace
