// Bad arguments and limits of a session: a defined answer, nothing changed, never a crash.
#include "CTolvexTestSession.h"

#include "ScalingRatio.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CTxSessionTest, RefusedArgumentsChangeNothing)
{
    CTolvexTestSession s("EC");
    const int h = s.Handle();
    // An unknown code name and null are refused. The 17 categories of group 1 show the code is
    // still EC.
    EXPECT_EQ(0, TOLVEX_SetNorm(h, "DIN 1045-1"));
    EXPECT_EQ(0, TOLVEX_SetNorm(h, nullptr));
    TOLVEX_SetLastGruppe(h, TOLVEX_GetLastGruppe(h, 1));
    EXPECT_EQ(17, TOLVEX_GetNumOfLastKat(h)) << "the code stays EC";

    // An unknown group name is refused and leaves the category list empty.
    EXPECT_EQ(0, TOLVEX_SetLastGruppe(h, "Verkehr"));
    EXPECT_EQ(0, TOLVEX_GetNumOfLastKat(h));
    EXPECT_STREQ("", TOLVEX_GetLastKat(h, 0));
    EXPECT_EQ(0, TOLVEX_SetLastGruppe(h, nullptr));

    // Group indices outside 0 to 6 give "" for the name and -1 for the type.
    EXPECT_STREQ("", TOLVEX_GetLastGruppe(h, -1));
    EXPECT_STREQ("", TOLVEX_GetLastGruppe(h, 7));
    EXPECT_EQ(-1, TOLVEX_GetLastGruppeType(h, 7));
    EXPECT_EQ(-1, TOLVEX_GetLastGruppeType(h, -1));

    // The -7 values show that a refused GetPsi leaves the array untouched. Category 17 is one past
    // EC's last category in group 1.
    double psi[3] = { -7.0, -7.0, -7.0 };
    EXPECT_EQ(0, TOLVEX_GetPsi(h, 1, 17, psi));
    EXPECT_EQ(0, TOLVEX_GetPsi(h, 1, -1, psi));
    EXPECT_EQ(0, TOLVEX_GetPsi(h, 7, 0, psi));
    EXPECT_EQ(0, TOLVEX_GetPsi(h, 1, 0, nullptr));
    EXPECT_EQ(-7.0, psi[0]);
    EXPECT_EQ(-7.0, psi[2]);
    EXPECT_EQ(0, TOLVEX_GetGamma(h, 0, 0, nullptr));

    // Proof index 16 and -1 are refused.
    EXPECT_EQ(0, TOLVEX_EnableNachweis(h, 16, 1));
    EXPECT_EQ(0, TOLVEX_EnableNachweis(h, -1, 1));

    // These are refused: GInfFactor of 0 or NaN, psi2_kran of 1.5, an infinite "h", and a null or
    // empty name. An unknown name is accepted even with a negative value, and the unscaled 1.35
    // shows GInfFactor was not changed.
    EXPECT_EQ(0, TOLVEX_SetVariable(h, "GInfFactor", 0.0));
    EXPECT_EQ(0, TOLVEX_SetVariable(h, "GInfFactor", std::nan("")));
    EXPECT_EQ(0, TOLVEX_SetVariable(h, "psi2_kran", 1.5));
    EXPECT_EQ(0, TOLVEX_SetVariable(h, "h", INFINITY));
    EXPECT_EQ(0, TOLVEX_SetVariable(h, nullptr, 1.0));
    EXPECT_EQ(0, TOLVEX_SetVariable(h, "", 1.0));
    EXPECT_EQ(1, TOLVEX_SetVariable(h, "q_user", -3.5));
    double g[2] = {};
    TOLVEX_GetGamma(h, 0, 0, g);
    EXPECT_DOUBLE_EQ(1.35, g[1]) << "GInfFactor stays 1";
}

TEST(CTxSessionTest, BadLoadCaseOrActionMakesTheGenerationFailUntilCleared)
{
    struct Case
    {
        int nLastfall, nEinw, nGruppe;
        const char* pszWhy;
    };
    // Each row has one bad load case, action or group. The check on nSet && nDef only asks that at
    // least one of the two calls refuses.
    const Case kCases[] = {
        { 0, 1, 0, "load case 0" },
        { -4, 1, 0, "negative load case" },
        { 10000, 1, 0, "load case beyond 9999" },
        { 1, 0, 0, "action 0" },
        { 1, 1, 7, "group 7" },
        { 1, 1, -1, "group -1" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        CTolvexTestSession s("EC");
        s.Enable({ 0 });
        s.Einw(2, 0, 0, 0, { 2 });
        ASSERT_EQ(1, TOLVEX_Calc(s.Handle()));
        ASSERT_EQ(2, TOLVEX_GetNumOfKombi(s.Handle())) << "the permanent load at gamma_G,sup and at gamma_G,inf";
        const int nSet = TOLVEX_SetLastfall(s.Handle(), c.nLastfall, c.nEinw);
        const int nDef = TOLVEX_DefEinw(s.Handle(), c.nEinw, c.nGruppe, 0, 0);
        EXPECT_EQ(0, nSet && nDef);
        // After the bad input, Calc fails and leaves no combinations until TOLVEX_ClearLFEW
        // removes all load cases and actions.
        EXPECT_EQ(0, TOLVEX_Calc(s.Handle()));
        EXPECT_EQ(0, TOLVEX_GetNumOfKombi(s.Handle()));
        TOLVEX_ClearLFEW(s.Handle());
        s.Einw(2, 0, 0, 0, { 2 });
        EXPECT_EQ(1, TOLVEX_Calc(s.Handle()));
        EXPECT_EQ(2, TOLVEX_GetNumOfKombi(s.Handle()));
    }
}

TEST(CTxSessionTest, At256LoadCasesTheNextOneIsRefused)
{
    CTolvexTestSession s("DIN 1055-100");
    s.Enable({ 0 });
    TOLVEX_DefEinw(s.Handle(), 1, 0, 0, 0);
    // Fills the session up to TOLVEX_MAX_LASTFAELLE load cases, all of them on action 1.
    for (int lf = 1; lf <= TOLVEX_MAX_LASTFAELLE; ++lf)
        ASSERT_EQ(1, TOLVEX_SetLastfall(s.Handle(), lf, 1)) << lf;
    // Load case 256 is already there, so setting it again is accepted and the count stays at 256.
    EXPECT_EQ(1, TOLVEX_SetLastfall(s.Handle(), 256, 1)) << "a load case again";
    ASSERT_EQ(1, TOLVEX_Calc(s.Handle()));
    EXPECT_EQ(2, TOLVEX_GetNumOfKombi(s.Handle())) << "the permanent load at gamma_G,sup and at gamma_G,inf";
    EXPECT_EQ(256, TOLVEX_GetNumOfFaktoren(s.Handle()));

    // A 257th load case is refused and makes Calc fail, while the factor count stays 256.
    EXPECT_EQ(0, TOLVEX_SetLastfall(s.Handle(), 257, 1));
    EXPECT_EQ(0, TOLVEX_Calc(s.Handle()));
    EXPECT_EQ(0, TOLVEX_GetNumOfKombi(s.Handle()));
    EXPECT_EQ(256, TOLVEX_GetNumOfFaktoren(s.Handle()));
}

TEST(CTxSessionTest, At256ActionsTheNextOneIsRefused)
{
    CTolvexTestSession s("EC");
    for (int n = 1; n <= TOLVEX_MAX_EINWIRKUNGEN; ++n)
        ASSERT_EQ(1, TOLVEX_DefEinw(s.Handle(), n, 0, 0, 0)) << n;
    // Action 257 is refused, and Calc fails after that.
    EXPECT_EQ(0, TOLVEX_DefEinw(s.Handle(), 257, 0, 0, 0));
    EXPECT_EQ(0, TOLVEX_Calc(s.Handle()));
}

TEST(CTxSessionTest, TooManyCombinationsGiveNoneAndStopEarly)
{
    // n storage loads beside one permanent action: 2^n combinations and more, far beyond 4096
    // from 13 on.
    const auto generate = [](int nStorage) {
        CTolvexTestSession s("EC");
        // Action 1 is permanent with its bInf flag set, and each storage load is group 1, category
        // 6 with one load case of its own.
        s.Enable({ 0, 5, 12, 13 });
        s.Einw(1, 0, 0, 1, { 1 });
        for (int n = 2; n <= nStorage + 1; ++n)
            s.Einw(n, 1, 6, 0, { n });
        EXPECT_EQ(0, TOLVEX_Calc(s.Handle()));
        EXPECT_EQ(0, TOLVEX_GetNumOfKombi(s.Handle()));
        double f[40] = {};
        f[0] = -1.0;
        // With no combinations, GetKombi for index 0 is refused and leaves f untouched.
        EXPECT_EQ(0, TOLVEX_GetKombi(s.Handle(), 0, f));
        EXPECT_EQ(-1.0, f[0]);
    };
    // Stopping at the limit makes 16 loads cost little more than 13; going through every
    // combination would cost eight times as much and more.
    EXPECT_LT(ScalingRatio(generate, 13, 16), 4.0);
    generate(39);   // returns at all
}

TEST(CTxSessionTest, CategoryOutsideTheGroupCountsAsTheFirst)
{
    CTolvexTestSession s("EC");
    s.Enable({ 0 });
    // Category 99 does not exist in group 1 and is taken as category 0. Each load at psi0 0.7
    // gives 1.5*0.7 = 1.05 when the other load leads.
    s.Einw(1, 1, 99, 0, { 1 });
    s.Einw(2, 1, 1, 0, { 2 });           // residential, psi0 0.7 like category 0
    ASSERT_EQ(1, TOLVEX_Calc(s.Handle()));
    const auto kombis = s.Kombis();
    ASSERT_EQ(4u, kombis.size());
    EXPECT_EQ("1.50*(1) + 1.05*(2)", kombis[1].second);
    EXPECT_EQ("1.05*(1) + 1.50*(2)", kombis[3].second);
}

TEST(CTxSessionTest, CombinationsReplacedByTheCaller)
{
    CTolvexTestSession s("EC");
    const int h = s.Handle();
    s.Einw(1, 0, 0, 0, { 1, 2, 3 });
    s.Enable({ 0 });
    TOLVEX_Calc(h);
    // -1 and TOLVEX_MAX_KOMBI + 1 are refused, and the two generated combinations stay.
    EXPECT_EQ(0, TOLVEX_SetNumOfKombi(h, -1));
    EXPECT_EQ(0, TOLVEX_SetNumOfKombi(h, TOLVEX_MAX_KOMBI + 1));
    EXPECT_EQ(2, TOLVEX_GetNumOfKombi(h)) << "1.35 and 1.00 x the permanent load";
    // Growing the list to 3 gives a new slot with an empty string and an empty type.
    ASSERT_EQ(1, TOLVEX_SetNumOfKombi(h, 3));
    EXPECT_STREQ("", TOLVEX_GetKombiStr(h, 2));
    EXPECT_STREQ("", TOLVEX_GetKombiTypStr(h, 2));
    // Spacing around "*" and "+" is tolerated, and a term like "x*(2)" that is not number*(load
    // case) is skipped. Only indices 0 to count-1 and non-null strings are accepted.
    EXPECT_EQ(1, TOLVEX_SetKombiStr(h, 2, "1.10*(1) +0.5 * (3)+ x*(2) + 2.00*(9)"));
    EXPECT_EQ(1, TOLVEX_SetKombiTypStr(h, 2, "GZT von Hand"));
    EXPECT_EQ(0, TOLVEX_SetKombiStr(h, 3, "1.00*(1)"));
    EXPECT_EQ(0, TOLVEX_SetKombiStr(h, -1, "1.00*(1)"));
    EXPECT_EQ(0, TOLVEX_SetKombiStr(h, 0, nullptr));
    EXPECT_EQ(0, TOLVEX_SetKombiTypStr(h, 3, "x"));
    EXPECT_STREQ("GZT von Hand", TOLVEX_GetKombiTypStr(h, 2));
    EXPECT_STREQ("1.10*(1) +0.5 * (3)+ x*(2) + 2.00*(9)", TOLVEX_GetKombiStr(h, 2));
    double f[3] = { -1.0, -1.0, -1.0 };
    // f holds one factor per load case, in the order 1, 2, 3.
    ASSERT_EQ(1, TOLVEX_GetKombi(h, 2, f));
    EXPECT_DOUBLE_EQ(1.1, f[0]);
    EXPECT_DOUBLE_EQ(0.0, f[1]) << "a term of another form is skipped";
    EXPECT_DOUBLE_EQ(0.5, f[2]);
    double g[3] = { -1.0, -1.0, -1.0 };
    // Index 3, index -1 and a null array are refused, and g stays untouched.
    EXPECT_EQ(0, TOLVEX_GetKombi(h, 3, g));
    EXPECT_EQ(0, TOLVEX_GetKombi(h, -1, g));
    EXPECT_EQ(0, TOLVEX_GetKombi(h, 0, nullptr));
    EXPECT_EQ(-1.0, g[0]);
}

} // namespace
