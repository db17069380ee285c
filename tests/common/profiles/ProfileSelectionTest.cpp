// The standard-profile choice of a position document: written with its kind and its record,
// again without growing, an unknown profile as kind -1, and read back into the outputs.
#include "CatalogueFixture.h"

#include <norvik.h>

#include "CStdProfile.h"
#include "ProfileSelection.h"

namespace {

// Two databases back the fixture. The standard one has folder "Reihe" with rolled profile "Gross",
// and the user one has "Eigene Profile" with a welded profile. Choices are written onto the
// element "stuetze" of an empty document.
class ProfileSelectionTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        WriteDatabase("inst\\profil.vfx", Folder("Reihe", RolledI("Gross", 20, 12, 0.6, 1.0, 1.0)));
        WriteDatabase("user\\userProfil.vfx", Folder("Eigene Profile", WeldedI("Schweißträger 440")));
        m_hDoc = NORVIK_CreateDoc("");
        m_hElement = NORVIK_AddChildElement(NORVIK_GetRootElement(m_hDoc), "stuetze");
    }
    void TearDown() override
    {
        // The document is closed before the base fixture's TearDown, the reverse of the order in
        // SetUp.
        NORVIK_CloseDoc(m_hDoc);
        CatalogueTest::TearDown();
    }

    // Counts the element's children that FindFirstChild/FindNextChild match for the prefix,
    // stopping at handle 0. The tests use it to prove that a record is replaced and not added
    // again.
    int Records(const char* pszPrefix) const
    {
        int n = 0;
        for (int h = NORVIK_FindFirstChild(m_hElement, pszPrefix); h != 0; h = NORVIK_FindNextChild(h, pszPrefix))
            ++n;
        return n;
    }

    int m_hDoc = 0;
    int m_hElement = 0;
};

}  // namespace

TEST_F(ProfileSelectionTest, AChoiceCarriesKindAndRecordAndIsWrittenAgainWithoutGrowing)
{
    int nFolder = -1;
    int nProfile = -1;
    // Both indices start at -1 so that the ASSERT below catches a profile that FindProfile did not
    // find.
    g_StdProfile.FindProfile("Reihe", "Gross", nFolder, nProfile);
    ASSERT_GE(nProfile, 0);
    const int nKind = g_StdProfile.GetProfileKind(nFolder, nProfile);
    ASSERT_NE(-1, nKind);
    // The second pass must leave the same attributes and still exactly one record.
    for (int nTimes = 0; nTimes < 2; ++nTimes) {
        WriteProfileSelection(m_hElement, "profil", "Reihe", "Gross");
        // The attribute names are the prefix followed by "_reihe", "_name" and "_typ".
        EXPECT_STREQ("Reihe", NORVIK_GetString(m_hElement, "profil_reihe"));
        EXPECT_STREQ("Gross", NORVIK_GetString(m_hElement, "profil_name"));
        EXPECT_EQ(nKind, NORVIK_GetInt(m_hElement, "profil_typ"));
        EXPECT_EQ(1, Records("profil")) << "the record is replaced, not added again";
        EXPECT_STREQ("Gross", NORVIK_GetString(NORVIK_FindFirstChild(m_hElement, "profil"), "profName"));
    }
    // A second choice on the same element keeps its own record.
    WriteProfileSelection(m_hElement, "riegel", "Eigene Profile", "Schweißträger 440");
    EXPECT_EQ(1, Records("profil"));
    EXPECT_EQ(1, Records("riegel"));
    EXPECT_STREQ("Schweißträger 440", NORVIK_GetString(NORVIK_FindFirstChild(m_hElement, "riegel"), "profName"));
}

TEST_F(ProfileSelectionTest, AnUnknownProfileIsKindMinusOneWithAnEmptyRecord)
{
    struct Case { const char* pszSeries; const char* pszName; };
    // The three cases are an unknown series, a known series with an unknown name, and both empty.
    // Each one is written under the same prefix, so the record count must stay 1 across the loop.
    for (const Case& c : { Case{ "HEM", "HEM 300" }, Case{ "Reihe", "Fehlt" }, Case{ "", "" } }) {
        SCOPED_TRACE(c.pszSeries);
        WriteProfileSelection(m_hElement, "profil", c.pszSeries, c.pszName);
        EXPECT_EQ(-1, NORVIK_GetInt(m_hElement, "profil_typ"));
        EXPECT_STREQ(c.pszName, NORVIK_GetString(m_hElement, "profil_name"));
        const int hRecord = NORVIK_FindFirstChild(m_hElement, "profil");
        ASSERT_NE(0, hRecord);
        // A first attribute handle of 0 means the record has no attributes at all.
        EXPECT_EQ(0, NORVIK_GetFirstAttrHandle(hRecord)) << "nothing written for it";
        EXPECT_EQ(1, Records("profil"));
    }
}

TEST_F(ProfileSelectionTest, ReadingReplacesTheOutputs)
{
    WriteProfileSelection(m_hElement, "profil", "Reihe", "Gross");
    CString strSeries = "HEB";
    CString strName = "HEB 200";
    // The outputs are prefilled with other values, which shows that reading overwrites them.
    ReadProfileSelection(m_hElement, "profil", &strSeries, &strName);
    EXPECT_STREQ("Reihe", strSeries);
    EXPECT_STREQ("Gross", strName);
    // A NULL output is skipped and the other output is still filled.
    ReadProfileSelection(m_hElement, "profil", NULL, &strName);
    EXPECT_STREQ("Gross", strName);
    // The prefix "fehlt" was never written, so the series output becomes empty instead of keeping
    // "Reihe".
    ReadProfileSelection(m_hElement, "fehlt", &strSeries, NULL);
    EXPECT_STREQ("", strSeries) << "a missing choice reads empty";
}
