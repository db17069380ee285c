// The shared plug-in suites for the axially loaded pile.
#include <gtest/gtest.h>

#include <norvik.h>

#include "CPelkData.h"
#include "PelkResource.h"
#include "PlugInModuleCase.h"

namespace
{
int Child(int hElement, const char* pszName)
{
    return NORVIK_FindFirstChild(hElement, pszName);
}

// The sample carries two compressive loads and the serviceability proof: compression and
// serviceability are proven, the module's summary reads them, and the resistance is exported.
void CheckPelkResult(int hRoot)
{
    const int hResult = Child(hRoot, "result");
    const int hDruck = Child(hResult, "druck");
    ASSERT_NE(0, hDruck);
    EXPECT_EQ(1, NORVIK_GetInt(hDruck, "din1054_lf"));
    EXPECT_GT(NORVIK_GetDouble(hDruck, "einwirkung"), 1.6);     // 1.2 + 0.4 MN with factors
    const double dUtilisation = NORVIK_GetDouble(hDruck, "ausnutzung");
    EXPECT_GT(dUtilisation, 0.0);
    EXPECT_LT(dUtilisation, 1.5);
    const int hGebrauch = Child(hResult, "gebrauch");
    ASSERT_NE(0, hGebrauch);
    EXPECT_EQ(2.0, NORVIK_GetDouble(hGebrauch, "s_zul"));
    EXPECT_GT(NORVIK_GetDouble(hGebrauch, "s_vorh"), 0.0);
    EXPECT_NE(0, NORVIK_FindFirstChildWithAttr(Child(Child(hRoot, "exports"), "folder"), "varName", "R_d"));

    CPelkData data;
    data.ReadResults(NORVIK_GetDocument(hRoot));
    ASSERT_GE(data.m_resu.entries.size(), 2u);
    EXPECT_EQ(CPelkData::RESULT_COMPRESSION, data.m_resu.entries.front().id);
    EXPECT_EQ(CPelkData::RESULT_SERVICEABILITY, data.m_resu.entries.back().id);
    EXPECT_DOUBLE_EQ(NORVIK_GetDouble(hDruck, "widerstand"), data.m_resu.druck.widerstand);
}

const PlugInModuleCase kPelk = {
    "Pelk",
    "DlgPelk.dll",
    true,
    "PELK",
    { { "PELK", "G1" }, { "PELK", "G2" } },
    // Only the module's own codes are written; G2 makes the copy a G2 position.
    { { "PELK", "G1", 1, true, "G1" }, { "pelk", "g2", 1, true, "G2" }, { "PELK", "G3", 0, false, "" },
      { "PELKQ", "G1", 0, false, "" } },
    "Pelk-Beispiel.kvx",
    2,
    "Bohrpfahl P1, axial belastet",
    "p",
    &CheckPelkResult,
    "BOME Keine tragfähige Schicht",
    "okg",
    { 2, IDC_GEOM_GRID02, 1, 3 },
};
}

INSTANTIATE_TEST_SUITE_P(Pelk, CPlugInModuleTest, testing::Values(kPelk), PlugInModuleCaseName);
