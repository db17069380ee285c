// The profile catalogue: listing, lookups, reloading, section values with and without the
// section cache document, outlines and the outline walk.
#include "CatalogueFixture.h"

#include <norvik.h>

#include <cmath>

#include "CProfileDbCache.h"
#include "CStdProfile.h"
#include "ProfileDimensions.h"
#include "SectionValues.h"

namespace {

// One profile at the root, IPE with a nested folder Alt, and HEB with two names that differ only
// in case; RolledI takes name, height, width, web and flange thickness and fillet radius, as the
// area check for IPE 200 bears out.
const std::string kStandard = RolledI("Stütze", 20, 10, 0.56, 0.85, 1.2)
                              + Folder("IPE", RolledI("IPE 200", 20, 10, 0.56, 0.85, 1.2)
                                                  + RolledI("IPE 300", 30, 15, 0.71, 1.07, 1.5)
                                                  + Folder("Alt", RolledI("IPE 100", 10, 5.5, 0.41, 0.57, 0.7)))
                              + Folder("HEB", RolledI("HEB 200", 20, 20, 0.9, 1.5, 1.8)
                                                  + RolledI("heb 200", 20, 20, 0.9, 1.5, 1.8));
// The user catalogue: one folder with a welded I.
const std::string kUser = Folder("Eigene Profile", WeldedI("Schweißträger 440"));

class CStdProfileTest : public CatalogueTest
{
protected:
    // Each test starts with both catalogues written into the fixture's inst and user folders.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        WriteDatabase("inst\\profil.vfx", kStandard);
        WriteDatabase("user\\userProfil.vfx", kUser);
    }

    // Hides the free Folder builder inside the fixture, which is why the tests reach that one as
    // ::Folder.
    int Folder(const char* pszName) { return g_StdProfile.GetFolderIndex(pszName); }
};

}  // namespace

TEST_F(CStdProfileTest, UserProfileFolderFromTheRegistryWithoutTheFileName)
{
    // The catalogue paths follow the fixture's folders; the user folder comes without the file
    // name.
    EXPECT_EQ(Path("user"), std::string(CStdProfile::GetUserProfileFolder()));
    EXPECT_EQ(Path("inst\\profil.vfx"), std::string(g_StdProfile.GetStdDbPath()));
    EXPECT_EQ(Path("user\\userProfil.vfx"), std::string(g_StdProfile.GetUserDbPath()));
    // Loading is lazy: only the first query reads the databases.
    EXPECT_FALSE(g_StdProfile.IsLoaded()) << "nothing is read before the first query";
}

TEST_F(CStdProfileTest, ListsRootProfilesAndFoldersBreadthFirstStandardBeforeUser)
{
    CStringArray names;
    // A database's root is listed, by its path without extension, only when it holds profiles;
    // folders follow breadth-first (IPE and HEB before IPE\Alt), and the user database's come
    // last.
    g_StdProfile.GetFolderNames(names);
    EXPECT_EQ((std::vector<std::string>{ Path("inst\\profil"), "IPE", "HEB", "IPE\\Alt", "Eigene Profile" }),
              Strings(names));
    EXPECT_TRUE(g_StdProfile.IsLoaded());
    g_StdProfile.GetProfileNamesByIndex(Folder("ipe"), names, -1);
    EXPECT_EQ((std::vector<std::string>{ "IPE 200", "IPE 300" }), Strings(names));
    EXPECT_EQ(1, g_StdProfile.GetProfileCount(Folder("IPE\\Alt")));
    // Index 0 is the standard database's root, which holds the one profile Stütze.
    EXPECT_EQ(1, g_StdProfile.GetProfileCount(0)) << "the root profile";
}

TEST_F(CStdProfileTest, LookupsByNameAndByIndex)
{
    struct Case
    {
        const char* pszFolder;
        const char* pszProfile;
        // nFolder, nProfile: the indices FindProfile should give, -1 where not found.
        int nFolder, nProfile;
    };
    const Case cases[] = {
        { "IPE", "IPE 300", 1, 1 },          { "ipe", "ipe 200", 1, 0 },
        { "HEB", "HEB 200", 2, 1 },          // the later of two equal names
        { "IPE\\Alt", "IPE 100", 3, 0 },     { "Eigene Profile", "Schweißträger 440", 4, 0 },
        { "IPE", "", 1, -1 },                { "IPE", "IPE 400", 1, -1 },
        { "HEA", "HEA 200", -1, -1 },        { "", "IPE 200", -1, -1 },
    };
    for (const Case& c : cases) {
        // Started at 7 so that the test sees FindProfile overwrite both, also with -1.
        int nFolder = 7, nProfile = 7;
        // Names match regardless of case, of two equal names the later wins, and the folder is
        // still given when only the profile is missing.
        g_StdProfile.FindProfile(c.pszFolder, c.pszProfile, nFolder, nProfile);
        EXPECT_EQ(c.nFolder, nFolder) << c.pszFolder << " / " << c.pszProfile;
        EXPECT_EQ(c.nProfile, nProfile) << c.pszFolder << " / " << c.pszProfile;
        // ProfileExists agrees with FindProfile finding a profile.
        EXPECT_EQ(c.nProfile != -1, !!g_StdProfile.ProfileExists(c.pszFolder, c.pszProfile));
    }
    CString strFolder = "x", strProfile = "y";
    // Folder 4 is the user's "Eigene Profile".
    g_StdProfile.GetFolderAndProfileName(4, 0, strFolder, strProfile);
    EXPECT_STREQ("Eigene Profile", strFolder);
    EXPECT_STREQ("Schweißträger 440", strProfile);
    // Out of range: folder -1 and 5 of five folders, profile 2 of IPE's two, and profile -1.
    for (const std::pair<int, int>& bad : { std::make_pair(-1, 0), std::make_pair(5, 0), std::make_pair(1, 2),
                                            std::make_pair(1, -1) }) {
        g_StdProfile.GetFolderAndProfileName(bad.first, bad.second, strFolder, strProfile);
        // Both names are cleared, not left at their old text.
        EXPECT_TRUE(strFolder.IsEmpty() && strProfile.IsEmpty());
        // An unknown series is no exception: every query answers its not-found value.
        EXPECT_EQ(-1, g_StdProfile.GetProfileKind(bad.first, bad.second));
        EXPECT_EQ(0, g_StdProfile.GetPartResult(bad.first, bad.second, nullptr));
    }
    CStringArray names;
    names.Add("bleibt");
    g_StdProfile.GetProfileNamesByIndex(9, names, -1);
    EXPECT_EQ(1, names.GetSize()) << "an unknown folder leaves the list as it is";
}

TEST_F(CStdProfileTest, KindsFilterNamesAndFolders)
{
    // Kind 0 for the rolled IPE 300, 1 for the welded I; the optional last argument returns the
    // database the profile came from.
    EXPECT_EQ(0, g_StdProfile.GetProfileKind(Folder("IPE"), 1));
    CString strDb;
    EXPECT_EQ(1, g_StdProfile.GetProfileKind(Folder("Eigene Profile"), 0, &strDb)) << "welded I";
    EXPECT_EQ(Path("user\\userProfil.vfx"), std::string(strDb));
    CStringArray names;
    // Only folders with profiles of the kind are listed; for kind 0 the standard root is among
    // them.
    g_StdProfile.GetFolderNamesOfKind(names, 1, TRUE);
    EXPECT_EQ((std::vector<std::string>{ "Eigene Profile" }), Strings(names));
    g_StdProfile.GetFolderNamesOfKind(names, 0, FALSE);
    EXPECT_EQ((std::vector<std::string>{ Path("inst\\profil"), "IPE", "HEB", "IPE\\Alt" }), Strings(names));
    // Filtering IPE by kind 1 leaves nothing, by kind 0 both profiles.
    g_StdProfile.GetProfileNames("IPE", names, 1);
    EXPECT_EQ(0, names.GetSize());
    g_StdProfile.GetProfileNames("IPE", names, 0);
    EXPECT_EQ(2, names.GetSize());
}

TEST_F(CStdProfileTest, ReloadsWhenTheUserDatabaseChangesAndForgetsAddedDatabases)
{
    // extra.vfx holds only a folder, so its root is not listed below.
    WriteDatabase("extra.vfx", ::Folder("Extra", RolledI("X 1", 20, 10, 0.56, 0.85, 1.2)));
    CStringArray names;
    g_StdProfile.GetFolderNames(names);
    // AddDatabase returns a handle above 0; the same file written in another case gets the same
    // handle, so paths compare without regard to case.
    const int hExtra = g_StdProfile.AddDatabase(Path("extra.vfx").c_str(), TRUE);
    EXPECT_GT(hExtra, 0);
    EXPECT_EQ(hExtra, g_StdProfile.AddDatabase(Path("EXTRA.VFX").c_str(), TRUE)) << "the same file in other case";
    g_StdProfile.GetFolderNames(names);
    EXPECT_EQ((std::vector<std::string>{ Path("inst\\profil"), "IPE", "HEB", "IPE\\Alt", "Eigene Profile", "Extra" }),
              Strings(names));

    // Rewriting the user catalogue marks it changed; the next query reloads, which brings in the
    // new folders and drops the database added with AddDatabase.
    WriteDatabase("user\\userProfil.vfx", ::Folder("Neu", RolledI("N 1", 20, 10, 0.56, 0.85, 1.2))
                                              + ::Folder("Auch neu", RolledI("N 2", 20, 10, 0.56, 0.85, 1.2)));
    EXPECT_TRUE(g_StdProfile.IsUserDatabaseChanged());
    g_StdProfile.GetFolderNames(names);
    EXPECT_EQ((std::vector<std::string>{ Path("inst\\profil"), "IPE", "HEB", "IPE\\Alt", "Neu", "Auch neu" }),
              Strings(names));
    // The reload clears the change mark.
    EXPECT_FALSE(g_StdProfile.IsUserDatabaseChanged());
}

TEST_F(CStdProfileTest, RemovedDatabaseStaysListedUntilTheNextReloadAndFilesAreOpenedOnce)
{
    WriteDatabase("a.vfx", RolledI("Wurzel", 20, 10, 0.56, 0.85, 1.2));
    WriteDatabase("b.vfx", ::Folder("B", RolledI("B 1", 20, 10, 0.56, 0.85, 1.2)));
    CStringArray names;
    g_StdProfile.GetFolderNames(names);
    const int hA = g_StdProfile.AddDatabase(Path("a.vfx").c_str(), TRUE);
    // Three files are open in the cache: standard, user and a.vfx.
    EXPECT_EQ(3, g_ProfileDbCache.GetOpenCount());
    // RemoveDatabase gives 1 for a known handle and -1 for an unknown one, and releases the file
    // at once.
    EXPECT_EQ(1, g_StdProfile.RemoveDatabase(hA));
    EXPECT_EQ(-1, g_StdProfile.RemoveDatabase(-1));
    EXPECT_EQ(2, g_ProfileDbCache.GetOpenCount());
    g_StdProfile.AddDatabase(Path("b.vfx").c_str(), FALSE);
    g_StdProfile.GetFolderNames(names);
    // a.vfx's root is still listed after its removal, named by its path without extension, and
    // b.vfx's folder appears once.
    EXPECT_EQ((std::vector<std::string>{ Path("inst\\profil"), "IPE", "HEB", "IPE\\Alt", "Eigene Profile", Path("a"),
                                         "B" }),
              Strings(names))
        << "each database is listed once";
    EXPECT_EQ(1, g_StdProfile.RemoveDatabaseByPath(Path("b.vfx").c_str()));
    // Unload releases every file it held, so the cache is empty.
    g_StdProfile.Unload();
    EXPECT_EQ(0, g_ProfileDbCache.GetOpenCount());
}

TEST_F(CStdProfileTest, MissingAndBrokenDatabasesListNothing)
{
    // The standard file breaks off inside an element and the user file is gone: neither gives
    // folders, and no lookup finds IPE.
    m_folder.WriteFile("inst\\profil.vfx", "<root format=\"DORN-VFX\"><folder name=\"IPE\">");
    DeleteFileA(Path("user\\userProfil.vfx").c_str());
    CStringArray names;
    g_StdProfile.GetFolderNames(names);
    EXPECT_EQ(0, names.GetSize());
    EXPECT_EQ(-1, g_StdProfile.GetFolderIndex("IPE"));
    // CreateSectionObject gives -1 when the profile is not found.
    EXPECT_EQ(-1, g_StdProfile.CreateSectionObject("IPE", "IPE 200", -1));
    // The user database appears: the next query reads it.
    WriteDatabase("user\\userProfil.vfx", kUser);
    g_StdProfile.GetFolderNames(names);
    EXPECT_EQ((std::vector<std::string>{ "Eigene Profile" }), Strings(names));
}

TEST_F(CStdProfileTest, SectionValuesShiftedToTheCentroidWithTheTorsionRuleOfRolledI)
{
    const int nIpe = Folder("IPE");
    Gqs gqs = {};
    Sqs sqs = {};
    CArray<CStdProfile::SBlechRadien> plates;
    // IPE 200, the first profile of IPE.
    g_StdProfile.GetSectionValues(nIpe, 0, &gqs, &sqs, &plates);
    // Flanges 2 × 10 × 0.85 = 17, web 18.3 × 0.56 ≈ 10.25, four fillets (4 - π) × 1.2² ≈ 1.24: A ≈
    // 28.48.
    EXPECT_NEAR(2 * 10 * 0.85 + 18.3 * 0.56 + (4 - 3.14159265) * 1.2 * 1.2, gqs.A, 0.01);
    // The values are shifted to the centroid, so y0 and z0 are exactly 0 and ym, zm vanish up to
    // rounding.
    EXPECT_EQ(0.0, gqs.y0);
    EXPECT_EQ(0.0, gqs.z0);
    EXPECT_NEAR(0.0, gqs.ym, 1e-9);
    EXPECT_NEAR(0.0, gqs.zm, 1e-9);
    EXPECT_NEAR(6.98, gqs.Ito, 0.005) << "flanges, web and fillets of the rolled I";
    EXPECT_EQ(0, sqs.nPtyp);
    // hs is 18.3, the height 20 less both flanges of 0.85.
    EXPECT_NEAR(18.3, sqs.hs, 1e-9);
    EXPECT_NEAR(0.0, sqs.p2y, 1e-9) << "the reference points move with the centroid";
    // Three plate records; plate 1 carries the fillet radius 1.2.
    ASSERT_EQ(3, plates.GetSize());
    EXPECT_EQ(1.2, plates[1].r0);
    // Null pointers skip Gqs and Sqs, and the plate list is appended to, not cleared: 3 + 3 = 6.
    g_StdProfile.GetSectionValues(nIpe, 0, nullptr, nullptr, &plates);
    EXPECT_EQ(6, plates.GetSize()) << "appended";

    CArray<double> ys, zs;
    CArray<int> codes;
    g_StdProfile.GetOutline(nIpe, 0, ys, zs, codes);
    ASSERT_GT(ys.GetSize(), 12);
    double yMin = 1e9, yMax = -1e9, zMin = 1e9, zMax = -1e9;
    for (INT_PTR i = 0; i < ys.GetSize(); ++i) {
        yMin = std::min(yMin, ys[i]);
        yMax = std::max(yMax, ys[i]);
        zMin = std::min(zMin, zs[i]);
        zMax = std::max(zMax, zs[i]);
    }
    // The outline spans ±5 and ±10, half the width 10 and height 20, centred.
    EXPECT_NEAR(-5.0, yMin, 1e-9);
    EXPECT_NEAR(5.0, yMax, 1e-9);
    EXPECT_NEAR(-10.0, zMin, 1e-9);
    EXPECT_NEAR(10.0, zMax, 1e-9);

    // The welded I keeps the library's torsion constant.
    const int hObj = g_StdProfile.CreateSectionObject("Eigene Profile", "Schweißträger 440", -1);
    ASSERT_NE(-1, hObj);
    Tqs part = {};
    // Part 0's torsion entry of the library's results is what GetSectionValues reports as Ito for
    // the welded I.
    DORN_PRO_GetResultTqs(hObj, 0, &part);
    // DeleteSectionObject is static and returns true for an object made by CreateSectionObject.
    EXPECT_TRUE(CStdProfile::DeleteSectionObject(hObj));
    g_StdProfile.GetSectionValues(Folder("Eigene Profile"), 0, &gqs, &sqs, nullptr);
    EXPECT_EQ(part.d[kTqsTorsion], gqs.Ito);
    EXPECT_NE(sqs.bo, sqs.bu);
}

TEST_F(CStdProfileTest, OutlineWalkPathAndPolyline)
{
    const int nIpe = Folder("IPE");
    CArray<double> ys, zs;
    CArray<int> codes;
    g_StdProfile.GetOutline(nIpe, 0, ys, zs, codes);
    int nArcs = 0;
    // Codes 2 and -2 mark arc entries; the four fillets give four.
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        nArcs += codes[i] == 2 || codes[i] == -2;
    ASSERT_EQ(4, nArcs) << "the four root fillets";

    CStdProfile::CProfileData* pProfile = g_StdProfile.GetProfileAt(nIpe, 0);
    // BeginOutline starts the walk; GetNextSegment returns 0 at the end, 1 for an edge from
    // (p0,p1) to (p2,p3), otherwise an arc about centre (p0,p1) from (p2,p3) to (p4,p5).
    pProfile->BeginOutline();
    double p[6];
    int nEdges = 0, nWalkedArcs = 0;
    for (int nKind; (nKind = pProfile->GetNextSegment(p[0], p[1], p[2], p[3], p[4], p[5])) != 0;) {
        if (nKind == 1) {
            ++nEdges;
            EXPECT_GT(std::hypot(p[2] - p[0], p[3] - p[1]), 1e-9) << "no edge of length 0 behind an arc";
        }
        else {
            ++nWalkedArcs;
            EXPECT_NEAR(1.2, std::hypot(p[2] - p[0], p[3] - p[1]), 1e-9);
            EXPECT_NEAR(1.2, std::hypot(p[4] - p[0], p[5] - p[1]), 1e-9);
            // Counter-clockwise from p3/p4 to p5/p6 (a quarter arc).
            EXPECT_GT((p[2] - p[0]) * (p[5] - p[1]) - (p[3] - p[1]) * (p[4] - p[0]), 0.0);
        }
    }
    EXPECT_EQ(4, nWalkedArcs);
    // The codes hold one start point, one entry per edge and two per arc, so edges = codes - 1 - 2
    // × 4.
    EXPECT_EQ(static_cast<int>(codes.GetSize()) - 1 - 2 * 4, nEdges);

    CArray<double> py, pz;
    CArray<int> pcodes;
    g_StdProfile.GetOutlinePath(nIpe, 0, py, pz, pcodes);
    // In the path each arc's two entries become one chord entry; code 1 starts the figure and
    // every following 2 draws a line.
    ASSERT_EQ(codes.GetSize() - 4, pcodes.GetSize()) << "each arc replaced by its chord";
    EXPECT_EQ(1, pcodes[0]);
    for (INT_PTR i = 1; i < pcodes.GetSize(); ++i)
        EXPECT_EQ(2, pcodes[i]);

    g_StdProfile.GetOutlinePolyline(nIpe, 0, py, pz, 3);
    // With 3 points per arc the polyline has the chord count plus 4 × 3 points, with 0 only the
    // chords, and an unknown profile index gives an empty list.
    EXPECT_EQ(codes.GetSize() - 4 + 4 * 3, py.GetSize());
    g_StdProfile.GetOutlinePolyline(nIpe, 0, py, pz, 0);
    EXPECT_EQ(codes.GetSize() - 4, py.GetSize());
    g_StdProfile.GetOutlinePolyline(nIpe, 7, py, pz, 3);
    EXPECT_EQ(0, py.GetSize());
}

class ShippedCatalogueTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The real catalogue files lie one folder above the program folder; ASSERT in SetUp stops
        // each test if a copy fails.
        const std::string strInstall = RealProgramFolder() + "\\..";
        ASSERT_TRUE(CopyFileA((strInstall + "\\profil.vfx").c_str(), Path("inst\\profil.vfx").c_str(), FALSE));
        ASSERT_TRUE(CopyFileA((strInstall + "\\userProfil.vfx").c_str(), Path("user\\userProfil.vfx").c_str(), FALSE));
    }
};

TEST_F(ShippedCatalogueTest, ShippedProfilesWithTheirValues)
{
    CStringArray names;
    g_StdProfile.GetFolderNames(names);
    // The shipped standard file holds no root profile, so only its folders are listed, then the
    // user's.
    EXPECT_EQ((std::vector<std::string>{ "IPE", "HEB", "Eigene Profile" }), Strings(names));
    struct Case
    {
        const char* pszFolder;
        const char* pszProfile;
        int nKind;
        // dIt is -1 for the welded I, which skips its torsion check.
        double dArea, dIt, dWidth, dHeight;
    };
    // Areas and torsion constants as the steel tables give them (cm², cm⁴); sizes in mm.
    const Case cases[] = {
        { "IPE", "IPE 200", 0, 28.5, 6.98, 100, 200 },
        { "IPE", "IPE 300", 0, 53.8, 20.1, 150, 300 },
        { "HEB", "HEB 200", 0, 78.1, 59.3, 200, 200 },
        { "Eigene Profile", "Schweißträger 440", 1, 142.0, -1, 300, 440 },
    };
    for (const Case& c : cases) {
        int nFolder = -1, nProfile = -1;
        g_StdProfile.FindProfile(c.pszFolder, c.pszProfile, nFolder, nProfile);
        ASSERT_NE(-1, nProfile) << c.pszProfile;
        EXPECT_EQ(c.nKind, g_StdProfile.GetProfileKind(nFolder, nProfile)) << c.pszProfile;
        Gqs gqs = {};
        g_StdProfile.GetSectionValues(nFolder, nProfile, &gqs, nullptr, nullptr);
        // Area within 0.05 absolute, It within 5 % of the table value.
        EXPECT_NEAR(c.dArea, gqs.A, 0.05) << c.pszProfile;
        if (c.dIt > 0) {
            EXPECT_NEAR(c.dIt, gqs.Ito, 0.05 * c.dIt) << c.pszProfile;
        }
        EXPECT_EQ(0.0, gqs.y0);
        EXPECT_EQ(0.0, gqs.z0);
        double dWidth = 0, dHeight = 0;
        // A null last pointer skips that output; only width and height are read.
        GetProfileDimensions(c.pszFolder, c.pszProfile, &dWidth, &dHeight, nullptr);
        EXPECT_NEAR(c.dWidth, dWidth, 1e-9) << c.pszProfile;
        EXPECT_NEAR(c.dHeight, dHeight, 1e-9) << c.pszProfile;
    }
}
