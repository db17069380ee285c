// The shared plug-in suites for the laterally loaded pile.
#include <gtest/gtest.h>

#include <norvik.h>

#include "PelkQResource.h"
#include "PlugInModuleCase.h"

namespace
{
int Child(int hElement, const char* pszName)
{
    return NORVIK_FindFirstChild(hElement, pszName);
}

// The proofs of the sample: earth support, three sections, bending, serviceability, and the
// head displacement among the exports.
void CheckPelkQResult(int hRoot)
{
    const int hResult = Child(hRoot, "result");
    const double dUtilisation = NORVIK_GetDouble(Child(hResult, "nachweis_eb"), "ausnutzung");
    EXPECT_GT(dUtilisation, 0.0);
    EXPECT_LT(dUtilisation, 1.0);
    EXPECT_NE(0, Child(Child(hResult, "nachweis_se"), "abschnitt3"));
    EXPECT_NE(0, Child(Child(hResult, "bemessung"), "biegung"));
    EXPECT_LT(NORVIK_GetDouble(Child(hResult, "gebrauch"), "max_v"), 2.0);
    EXPECT_NE(0, NORVIK_FindFirstChildWithAttr(Child(Child(hRoot, "exports"), "folder"), "varName", "w_k"));
}

const PlugInModuleCase kPelkQ = {
    "PelkQ",
    "DlgPelkQ.dll",
    true,
    "PELKQ",
    { { "PELKQ", "G1" } },
    // An export to another code still writes its target, as a position of this program.
    { { "pelkq", "g1", 1, true, "G1" }, { "PELKQ", "G2", 0, true, "G1" }, { "PELK", "G1", 0, true, "G1" } },
    "PelkQ-Beispiel.kvx",
    3,
    "Bohrpfahl P1, horizontal belastet",
    "h",
    &CheckPelkQResult,
    "BOME Keine Bodenschicht eingegeben",
    "neigung",
    { 2, IDC_GEOM_GRID01, 1, 3 },
};
}

INSTANTIATE_TEST_SUITE_P(PelkQ, CPlugInModuleTest, testing::Values(kPelkQ), PlugInModuleCaseName);
