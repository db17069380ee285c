// Groups, categories, combination factors and partial factors of the codes.
#include "CTolvexTestSession.h"

#include <gtest/gtest.h>

namespace {

// The six code names TOLVEX_SetNorm accepts in these tests.
const char* const kNorms[] = { "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF" };

TEST(CTxNormTest, EveryCodeHasSevenGroupsOfTheirOwnKind)
{
    for (const char* pszNorm : kNorms) {
        SCOPED_TRACE(pszNorm);
        CTolvexTestSession s(pszNorm);
        // Each code has seven groups, and group i reports type i.
        ASSERT_EQ(7, TOLVEX_GetNumOfLastGruppen(s.Handle()));
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(i, TOLVEX_GetLastGruppeType(s.Handle(), i));
            EXPECT_NE("", std::string(TOLVEX_GetLastGruppe(s.Handle(), i)));
        }
        EXPECT_STREQ("Ständige Einwirkungen", TOLVEX_GetLastGruppe(s.Handle(), 0));
        EXPECT_STREQ("Veränderliche Einwirkungen (alternativ)", TOLVEX_GetLastGruppe(s.Handle(), 2));
        EXPECT_STREQ("Außergewöhnliche Einwirkungen", TOLVEX_GetLastGruppe(s.Handle(), 3));
    }
}

TEST(CTxNormTest, CategoryCountsPerCodeAndGroup)
{
    struct Case
    {
        const char* pszNorm;
        int nVariable;
    };
    // Number of categories in groups 1 and 2 for each code; every other group must have exactly
    // one.
    const Case kCases[] = {
        { "DIN 1055-100", 12 }, { "DIN 18800", 3 }, { "SIA 260:2003", 12 },
        { "EC", 17 },           { "EC_NAD", 12 },   { "EC_NAF", 12 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszNorm);
        CTolvexTestSession s(c.pszNorm);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            // Categories are listed for the group selected by name, so each group's own name is
            // fed back, and a known name gives 1.
            ASSERT_EQ(1, TOLVEX_SetLastGruppe(s.Handle(), TOLVEX_GetLastGruppe(s.Handle(), i)));
            const int n = TOLVEX_GetNumOfLastKat(s.Handle());
            EXPECT_EQ(i == 1 || i == 2 ? c.nVariable : 1, n);
            for (int k = 0; k < n; ++k)
                EXPECT_NE("", std::string(TOLVEX_GetLastKat(s.Handle(), k)));
            // The index one past the last category gives "", which marks the end.
            EXPECT_STREQ("", TOLVEX_GetLastKat(s.Handle(), n));
        }
    }
}

TEST(CTxNormTest, CombinationFactorsFromTheCodesTables)
{
    struct Case
    {
        const char* pszNorm;
        int nGruppe, nKat;
        double psi0, psi1, psi2;
        const char* pszName;
    };
    // Each row holds psi0, psi1 and psi2 and the category's name at that index. The same kind of
    // load sits at different indices in different codes, for example Windlasten at 11 in EC and at
    // 7 in DIN 1055-100.
    const Case kCases[] = {
        { "EC", 1, 1, 0.7, 0.5, 0.3, "Kat. A Wohn- und Aufenthaltsräume" },
        { "EC", 1, 4, 0.7, 0.7, 0.6, "Kat. C Versammlungsräume" },
        { "EC", 2, 5, 0.7, 0.7, 0.6, "Kat. D Verkaufsräume" },
        { "EC", 1, 6, 1.0, 0.9, 0.8, "Kat. E Lagerräume" },
        { "EC", 1, 8, 0.5, 0.2, 0.0, "Schnee- und Eislasten, Orte bis NN + 1000 m" },
        { "EC", 1, 11, 0.6, 0.2, 0.0, "Windlasten" },
        { "EC", 1, 12, 0.6, 0.5, 0.0, "Temperatureinwirkungen (nicht Brand)" },
        { "EC", 1, 15, 1.0, 1.0, 1.0, "Baugrundsetzungen" },
        { "DIN 1055-100", 1, 0, 0.7, 0.5, 0.3, "Kat. A Wohn- und Aufenthaltsräume" },
        { "DIN 1055-100", 1, 6, 0.5, 0.2, 0.0, "Schnee- und Eislasten" },
        { "DIN 1055-100", 1, 7, 0.6, 0.5, 0.0, "Windlasten" },
        { "DIN 18800", 1, 0, 0.9, 0.5, 0.3, "Verkehrslasten" },
        { "SIA 260:2003", 1, 10, 0.0, 0.0, 0.0, "Kat. H Dächer" },
        { "EC", 0, 0, 1.0, 1.0, 1.0, "Eigenlasten" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszNorm) + " " + c.pszName);
        CTolvexTestSession s(c.pszNorm);
        // The -1 start values make a factor the call left untouched fail the check.
        double psi[3] = { -1.0, -1.0, -1.0 };
        ASSERT_EQ(1, TOLVEX_GetPsi(s.Handle(), c.nGruppe, c.nKat, psi));
        EXPECT_DOUBLE_EQ(c.psi0, psi[0]);
        EXPECT_DOUBLE_EQ(c.psi1, psi[1]);
        EXPECT_DOUBLE_EQ(c.psi2, psi[2]);
        // The name lookup by index needs its group selected first.
        TOLVEX_SetLastGruppe(s.Handle(), TOLVEX_GetLastGruppe(s.Handle(), c.nGruppe));
        EXPECT_STREQ(c.pszName, TOLVEX_GetLastKat(s.Handle(), c.nKat));
    }
}

TEST(CTxNormTest, CranePsi2AndSiaSnowFollowTheirVariables)
{
    CTolvexTestSession ec("EC");
    double psi[3] = {};
    // For EC group 1, category 14, psi2 starts at 0.77 and then follows psi2_kran, while psi0 is
    // 1.0.
    TOLVEX_GetPsi(ec.Handle(), 1, 14, psi);
    EXPECT_DOUBLE_EQ(0.77, psi[2]);
    ASSERT_EQ(1, TOLVEX_SetVariable(ec.Handle(), "psi2_kran", 0.6));
    TOLVEX_GetPsi(ec.Handle(), 1, 14, psi);
    EXPECT_DOUBLE_EQ(1.0, psi[0]);
    EXPECT_DOUBLE_EQ(0.6, psi[2]);

    CTolvexTestSession sia("SIA 260:2003");
    // For SIA group 1, category 6, psi2 depends on the variable "h": 0.0 at 800 and 0.2 at 1400.
    TOLVEX_SetVariable(sia.Handle(), "h", 800.0);
    TOLVEX_GetPsi(sia.Handle(), 1, 6, psi);
    EXPECT_DOUBLE_EQ(0.0, psi[2]);
    TOLVEX_SetVariable(sia.Handle(), "h", 1400.0);
    TOLVEX_GetPsi(sia.Handle(), 1, 6, psi);
    EXPECT_DOUBLE_EQ(0.2, psi[2]);
}

// The categories that the load-combination data maps between DIN 1055-100 and EC are loads of
// the same kind: psi0 and psi2 agree.
TEST(CTxNormTest, DinCategoriesMapToEcCategoriesOfTheSameKind)
{
    // The index is a DIN 1055-100 category in group 1, and the value is the EC category in group 1
    // it is compared with. Only psi0 and psi2 are checked, so psi1 may differ.
    const int kMapToEc[12] = { 1, 3, 4, 5, 6, 7, 8, 11, 10, 12, 15, 16 };
    CTolvexTestSession din("DIN 1055-100");
    CTolvexTestSession ec("EC");
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        double d[3] = {};
        double e[3] = {};
        TOLVEX_GetPsi(din.Handle(), 1, k, d);
        TOLVEX_GetPsi(ec.Handle(), 1, kMapToEc[k], e);
        EXPECT_DOUBLE_EQ(d[0], e[0]);
        EXPECT_DOUBLE_EQ(d[2], e[2]);
    }
}

TEST(CTxNormTest, PartialFactorsOfTheArgumentsTheFactorRecordAsks)
{
    struct Case
    {
        const char* pszNorm;
        int nArt, nNachweis;
        double dFav, dUnfav;
    };
    // Each row holds art, proof index, favourable factor and unfavourable factor. Art 1 and 2 give
    // 0.0 as the favourable factor. An out-of-range art (9) or proof (99), and proof 6 under DIN
    // 18800, give 1.0 and 1.0 while the call still returns 1.
    const Case kCases[] = {
        { "DIN 1055-100", 0, 0, 1.00, 1.35 },   { "DIN 1055-100", 1, 0, 0.0, 1.50 },
        { "DIN 1055-100", 0, 6, 1.00, 1.35 },   { "DIN 1055-100", 3, 1, 1.0, 1.0 },
        { "DIN 1055-100", 0, 7, 1.00, 1.20 },   { "DIN 1055-100", 0, 8, 1.00, 1.10 },
        { "DIN 1055-100", 1, 6, 0.0, 1.50 },    { "DIN 1055-100", 1, 7, 0.0, 1.30 },
        { "DIN 1055-100", 1, 8, 0.0, 1.10 },    { "DIN 1055-100", 0, 9, 1.00, 1.35 },
        { "DIN 1055-100", 0, 10, 1.00, 1.20 },  { "DIN 1055-100", 0, 11, 1.00, 1.10 },
        { "DIN 1055-100", 1, 9, 0.0, 1.50 },    { "DIN 1055-100", 1, 10, 0.0, 1.30 },
        { "DIN 1055-100", 1, 11, 0.0, 1.10 },   { "DIN 1055-100", 1, 12, 0.0, 1.0 },
        { "DIN 1055-100", 0, 3, 0.90, 1.10 },   { "DIN 1055-100", 0, 4, 0.90, 1.00 },
        { "DIN 1055-100", 4, 0, 1.00, 1.35 },   { "DIN 1055-100", 2, 0, 0.0, 1.50 },
        { "SIA 260:2003", 0, 0, 0.80, 1.35 },   { "SIA 260:2003", 1, 5, 0.0, 1.30 },
        { "SIA 260:2003", 0, 5, 1.00, 1.00 },   { "DIN 18800", 0, 0, 1.00, 1.35 },
        { "DIN 1055-100", 0, 99, 1.0, 1.0 },    { "DIN 1055-100", 9, 0, 1.0, 1.0 },
        { "DIN 18800", 0, 6, 1.0, 1.0 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszNorm) + " " + std::to_string(c.nArt) + "/" + std::to_string(c.nNachweis));
        CTolvexTestSession s(c.pszNorm);
        double g[2] = { -1.0, -1.0 };
        ASSERT_EQ(1, TOLVEX_GetGamma(s.Handle(), c.nArt, c.nNachweis, g));
        EXPECT_DOUBLE_EQ(c.dFav, g[0]);
        EXPECT_DOUBLE_EQ(c.dUnfav, g[1]);
    }
}

TEST(CTxNormTest, GInfFactorScalesOnlyPersistentAndTransientPermanentFactors)
{
    CTolvexTestSession s("DIN 1055-100");
    // The factor 10/9 times 1.35 gives 1.5, and EXPECT_NEAR allows for rounding in the product.
    // The favourable 1.0 is not scaled, and neither are proof 8 (accidental) nor art 1 (variable).
    ASSERT_EQ(1, TOLVEX_SetVariable(s.Handle(), "GInfFactor", 10.0 / 9.0));
    double g[2] = {};
    TOLVEX_GetGamma(s.Handle(), 0, 0, g);
    EXPECT_NEAR(1.5, g[1], 1e-12);
    EXPECT_DOUBLE_EQ(1.0, g[0]);
    TOLVEX_GetGamma(s.Handle(), 0, 8, g);
    EXPECT_DOUBLE_EQ(1.10, g[1]) << "accidental situation";
    TOLVEX_GetGamma(s.Handle(), 1, 0, g);
    EXPECT_DOUBLE_EQ(1.50, g[1]) << "variable actions";
}

} // namespace
