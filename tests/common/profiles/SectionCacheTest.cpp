// Section values from the section cache document beside a database file, and what makes a
// lookup miss it.
#include "CatalogueFixture.h"

#include <norvik.h>

#include <cmath>
#include <vector>

#include "CProfileDbCache.h"
#include "CStdProfile.h"

namespace {

// Holds what the library computes for one profile. That is its outline's drawing points, the Gqs
// and Sqs result records, and four radii per plate. These fill the cache document and also serve
// as expected values.
struct LibraryValues
{
    std::vector<DORN_DRAWPT> points;
    Gqs gqs;
    Sqs sqs;
    std::vector<double> radii;
};

// The values as the library gives them, before any shift.
LibraryValues FromLibrary(const std::string& strDb, const char* pszProject)
{
    LibraryValues values = {};
    const int hDb = DORN_DB_Open(strDb.c_str(), DORN_OPEN_READ);
    const int hObj = DORN_PRO_Create();
    DORN_DB_GetProject(hDb, pszProject, hObj);
    int nCount = 0;
    // The first call with a null buffer only reports the count, and the second fills the vector
    // sized to it.
    DORN_PRO_GetDrawingPoints(hObj, nullptr, &nCount);
    values.points.resize(nCount);
    DORN_PRO_GetDrawingPoints(hObj, values.points.data(), &nCount);
    // The results are read only after Calculate.
    DORN_PRO_Calculate(hObj);
    DORN_PRO_GetResultGqs(hObj, &values.gqs);
    DORN_PRO_GetResultSqs(hObj, &values.sqs);
    // Takes four radii from kTqeRadius0 onward for each plate of group 0, so three plates give
    // twelve doubles.
    for (int i = 0; i < DORN_PRO_GetnTqe(hObj, 0); ++i) {
        Tqe plate = {};
        DORN_PRO_GetResultTqe(hObj, 0, i, &plate);
        for (int k = 0; k < 4; ++k)
            values.radii.push_back(plate.d[kTqeRadius0 + k]);
    }
    DORN_PRO_Delete(hObj);
    DORN_DB_Close(hDb);
    return values;
}

// The cache document names its elements by this conversion of folder and profile names.
std::string ValidName(const char* pszText)
{
    return NORVIK_MakeValidElementName(pszText);
}

class SectionCacheTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The user database's IPE 200 has larger dimensions, so values taken from the wrong
        // database would show in the area.
        WriteDatabase("inst\\profil.vfx", Folder("IPE", RolledI("IPE 200", 20, 10, 0.56, 0.85, 1.2)
                                                            + RolledI("IPE 300", 30, 15, 0.71, 1.07, 1.5)));
        WriteDatabase("user\\userProfil.vfx", Folder("IPE", RolledI("IPE 200", 40, 20, 1, 2, 2)));
        // The reference values come from the standard database's IPE 200, the profile the cache
        // document describes.
        m_library = FromLibrary(Path("inst\\profil.vfx"), "\\IPE\\IPE 200");
    }

    // The cache document of the standard database with one element for IPE 200; the
    // attributes' lengths and the profile name can be spoilt.
    void WriteCache(double dArea, int nGqsBytes = sizeof(Gqs), const char* pszProfName = "IPE 200",
                    int nSqsBytes = sizeof(Sqs))
    {
        const int hDoc = NORVIK_CreateDoc("");
        const int hRoot = NORVIK_GetRootElement(hDoc);
        // The lookup later keeps the info element's values on the profile data as 2.5, "DORN" and
        // 7.
        const int hInfo = NORVIK_AddChildElement(hRoot, "info");
        NORVIK_SetDouble(hInfo, "dblversion", 2.5);
        NORVIK_SetString(hInfo, "modulename", "DORN");
        NORVIK_SetInt(hInfo, "moduleversion", 7);
        const int hFolder = NORVIK_AddChildElement(hRoot, ValidName("IPE").c_str());
        // A profile of another name under the same element name comes first.
        const int hOther = NORVIK_AddChildElement(hFolder, ValidName("IPE 200").c_str());
        NORVIK_SetString(hOther, "profName", "IPE-200");
        const int hProfile = NORVIK_AddChildElement(hFolder, ValidName("IPE 200").c_str());
        NORVIK_SetString(hProfile, "profName", pszProfName);
        NORVIK_SetBinData(hProfile, "drawingPoints", static_cast<int>(m_library.points.size() * sizeof(DORN_DRAWPT)),
                          m_library.points.data(), 0);
        // The buffer is at least one whole record so the memcpy fits. Only nGqsBytes are stored:
        // sizeof(Gqs) - 8 cuts the record short, and sizeof(Gqs) + 8 appends 8 zero bytes.
        std::vector<char> gqs(std::max<int>(nGqsBytes, sizeof(Gqs)));
        Gqs values = m_library.gqs;
        // The area is set to a value no computation gives (99.0), so a read from the cache can be
        // told apart.
        values.A = dArea;
        memcpy(gqs.data(), &values, sizeof(Gqs));
        NORVIK_SetBinData(hProfile, "Gqs", nGqsBytes, gqs.data(), 0);
        std::vector<char> sqs(std::max<int>(nSqsBytes, sizeof(Sqs)));
        memcpy(sqs.data(), &m_library.sqs, sizeof(Sqs));
        NORVIK_SetBinData(hProfile, "Sqs", nSqsBytes, sqs.data(), 0);
        NORVIK_SetBinData(hProfile, "blechradien", static_cast<int>(m_library.radii.size() * sizeof(double)),
                          m_library.radii.data(), 0);
        // The file is saved beside the standard database, as the name the lookups read.
        ASSERT_TRUE(NORVIK_SaveDocAs(hDoc, Path("inst\\profil.v2.vfb").c_str()));
        NORVIK_CloseDoc(hDoc);
    }

    LibraryValues m_library;
};

}  // namespace

TEST_F(SectionCacheTest, CachedValuesAreShiftedLikeComputedOnes)
{
    // Without a cache document first.
    Gqs computed = {};
    Sqs computedSqs = {};
    CArray<double> ys1, zs1;
    CArray<int> codes1;
    const int nIpe = g_StdProfile.GetFolderIndex("IPE");
    g_StdProfile.GetSectionValues(nIpe, 0, &computed, &computedSqs, nullptr);
    g_StdProfile.GetOutline(nIpe, 0, ys1, zs1, codes1);
    // Unload drops what was loaded, so the next lookup reads the newly written cache document.
    g_StdProfile.Unload();

    WriteCache(99.0);
    Gqs cached = {};
    Sqs cachedSqs = {};
    CArray<double> ys2, zs2;
    CArray<int> codes2;
    CArray<CStdProfile::SBlechRadien> plates;
    g_StdProfile.GetSectionValues(nIpe, 0, &cached, &cachedSqs, &plates);
    g_StdProfile.GetOutline(nIpe, 0, ys2, zs2, codes2);
    EXPECT_EQ(99.0, cached.A) << "read from the cache document";
    EXPECT_EQ(0.0, cached.y0);
    EXPECT_EQ(m_library.gqs.Ito, cached.Ito) << "cached values are taken as they are";
    // Ayy and p1z match the computed values while A comes from the document, so only the cached
    // record's own fields differ.
    EXPECT_EQ(computed.Ayy, cached.Ayy);
    EXPECT_EQ(computedSqs.p1z, cachedSqs.p1z);
    // The outline read from the cached drawing points must equal the computed one point by point,
    // codes included.
    ASSERT_EQ(ys1.GetSize(), ys2.GetSize());
    for (INT_PTR i = 0; i < ys1.GetSize(); ++i) {
        EXPECT_EQ(ys1[i], ys2[i]);
        EXPECT_EQ(zs1[i], zs2[i]);
        EXPECT_EQ(codes1[i], codes2[i]);
    }
    // The twelve stored radii make three plates, and plates[1].r3 equals the last RolledI argument
    // given for IPE 200 in SetUp.
    ASSERT_EQ(3, plates.GetSize());
    EXPECT_EQ(1.2, plates[1].r3);
    const CStdProfile::CProfileData* pProfile = g_StdProfile.GetProfileAt(nIpe, 0);
    EXPECT_EQ(2.5, pProfile->dblversion) << "the lookup that read the info element keeps it";
    EXPECT_STREQ("DORN", pProfile->moduleName);
    EXPECT_EQ(7, pProfile->moduleVersion);

    // IPE 300 has no element: computed by the library. The user database's IPE 200 is not
    // taken from the standard database's document.
    g_StdProfile.GetSectionValues(nIpe, 1, &cached, nullptr, nullptr);
    EXPECT_NEAR(53.8, cached.A, 0.1);
    // The folder after the standard IPE folder is the user database's IPE. Its area above 100
    // shows the cached 99.0 was not used for it.
    g_StdProfile.GetSectionValues(g_StdProfile.GetFolderIndex("IPE") + 1, 0, &cached, nullptr, nullptr);
    EXPECT_GT(cached.A, 100.0);
}

TEST_F(SectionCacheTest, WrongLengthsAndForeignProfilesMissTheCache)
{
    struct Case
    {
        int nGqsBytes;
        int nSqsBytes;
        const char* pszProfName;
    };
    // Each case spoils one thing: a Gqs 8 bytes too long or too short, an Sqs of 184 bytes, or a
    // foreign profName. Every case must fall back to the computed values.
    const Case cases[] = {
        { sizeof(Gqs) + 8, sizeof(Sqs), "IPE 200" },   // longer than the record
        { sizeof(Gqs) - 8, sizeof(Sqs), "IPE 200" },
        { sizeof(Gqs), 184, "IPE 200" },
        { sizeof(Gqs), sizeof(Sqs), "IPE 220" },       // another profile under the element name
    };
    for (const Case& c : cases) {
        // Unload after each write makes every case read its own document.
        WriteCache(99.0, c.nGqsBytes, c.pszProfName, c.nSqsBytes);
        g_StdProfile.Unload();
        Gqs gqs = {};
        // Folder 0, profile 0 is the standard IPE 200. Its computed area is 28.48, and its Ito of
        // 6.98 comes from the rolled-I torsion rule.
        g_StdProfile.GetSectionValues(0, 0, &gqs, nullptr, nullptr);
        EXPECT_NEAR(28.48, gqs.A, 0.01) << c.nGqsBytes << " " << c.nSqsBytes << " " << c.pszProfName;
        EXPECT_NEAR(6.98, gqs.Ito, 0.005) << "computed, with the torsion rule";
    }
    // A cut-off document cannot be parsed, and the profile kind 0 shows the values are computed.
    m_folder.WriteFile("inst\\profil.v2.vfb", "<root><info");
    g_StdProfile.Unload();
    EXPECT_EQ(0, g_StdProfile.GetProfileKind(0, 0)) << "a broken document: computed";
}

TEST_F(SectionCacheTest, LookupLinesAreTracedOnlyWhenSwitchedOn)
{
    WriteCache(99.0);
    const std::string strLog = Path("inst\\startup.log");
    // A lookup with tracing off logs the start of reading profil.vfx but no lookup line.
    g_StdProfile.GetProfileKind(0, 0);
    EXPECT_EQ(std::string::npos, CTestFolder::ReadFile(strLog).find("CStdProfile():1042"));
    EXPECT_NE(std::string::npos, CTestFolder::ReadFile(strLog).find("CStdProfile():132 start reading profil.vfx"));
    // The setting is static, so it is switched on only around this lookup and switched off again
    // afterwards.
    CStdProfile::SetTraceLookups(TRUE);
    g_StdProfile.GetProfileKind(0, 1);
    CStdProfile::SetTraceLookups(FALSE);
    EXPECT_NE(std::string::npos, CTestFolder::ReadFile(strLog).find("CStdProfile():1042"));
}
