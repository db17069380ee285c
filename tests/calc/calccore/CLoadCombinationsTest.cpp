#include "CLoadCombinations.h"
#include "CCalcError.h"
#include "norvik.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

typedef std::vector<std::pair<int, double>> Factors;

// An "input" element with the combinations (art, regel) as the load-combination data writes them.
int BuildInput(int hDoc, const std::vector<std::pair<const char*, const char*>>& combinations)
{
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    const int hResults = NORVIK_AddChildElement(NORVIK_AddChildElement(hInput, "lastUeberlagerung"), "results");
    for (const auto& c : combinations) {
        const int h = NORVIK_AddChildElement(hResults, "result");
        NORVIK_SetString(h, "art", c.first);
        NORVIK_SetString(h, "regel", c.second);
    }
    return hInput;
}

} // namespace

TEST(CLoadCombinationsTest, ParsesRuleTexts)
{
    struct Case { const char* pszRule; bool bOk; Factors factors; const char* why; };
    const Case kCases[] = {
        { "1.35*(1) + 1.50*(2)", true, { { 1, 1.35 }, { 2, 1.5 } }, "generator's form" },
        { "1.00*(3)", true, { { 3, 1.0 } }, "one term" },
        { "1.35 * (10) + 0.75 * (12)", true, { { 10, 1.35 }, { 12, 0.75 } }, "blanks and numbers above 9" },
        { "1.00*(1) - 0.50*(2)", true, { { 1, 1.0 }, { 2, -0.5 } }, "subtracted term" },
        { "1.00*(1) + 0.50*(1)", true, { { 1, 1.5 } }, "a load case named twice adds up" },
        { "GZT (1)", false, {}, "no factor" },
        { "", false, {}, "empty" },
        { "1.35*(x)", false, {}, "no load-case number" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Factors factors = { { 99, 9.9 } };
        EXPECT_EQ(c.bOk, CLoadCombinations::ParseRule(c.pszRule, factors));
        const Factors expected = c.bOk ? c.factors : Factors{ { 99, 9.9 } };
        EXPECT_EQ(expected, factors) << "untouched on failure";
    }
}

TEST(CLoadCombinationsTest, ReadsTheCombinationsOfThePosition)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = BuildInput(hDoc, { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" },
                                          { "GZT STR BS-A außergewöhnlich", "1.00*(1) + 1.00*(3)" },
                                          { "Nachweis ohne Art", "1.00*(1)" },
                                          { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" },
                                          { "GZT GEO BS-P", "unlesbar" } });
    CLoadCombinations lk;
    lk.Read(CCalcElement(hInput), { 1, 2, 3 });
    EXPECT_TRUE(lk.HasOwnCombinations());
    ASSERT_EQ(3u, lk.All().size()) << "combinations of another kind or without terms are left out";
    EXPECT_EQ(1, lk.All()[0].nNr);
    EXPECT_EQ(3, lk.All()[2].nNr);
    EXPECT_TRUE(lk.All()[1].bAccidental);
    EXPECT_FALSE(lk.All()[0].bAccidental);
    EXPECT_DOUBLE_EQ(1.5, lk.All()[0].Factor(2));
    EXPECT_DOUBLE_EQ(0.0, lk.All()[0].Factor(3));
    EXPECT_EQ(2u, lk.Ultimate().size());
    EXPECT_EQ(1u, lk.Serviceability().size());
    NORVIK_CloseDoc(hDoc);
}

TEST(CLoadCombinationsTest, OwnCombinationsWhereThePositionHasNone)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    CLoadCombinations lk;
    lk.Read(CCalcElement(hInput), { 2, 5 });
    EXPECT_FALSE(lk.HasOwnCombinations());
    ASSERT_EQ(3u, lk.All().size());
    EXPECT_EQ((Factors{ { 2, 1.35 } }), lk.All()[0].factors);
    EXPECT_EQ((Factors{ { 5, 1.35 } }), lk.All()[1].factors);
    EXPECT_EQ((Factors{ { 2, 1.0 }, { 5, 1.0 } }), lk.All()[2].factors);
    EXPECT_EQ("1.00*(2) + 1.00*(5)", lk.All()[2].strRegel);
    EXPECT_FALSE(lk.All()[2].bUltimate);

    // Only serviceability combinations given: the ultimate ones are added.
    const int hDoc2 = NORVIK_CreateDoc("");
    CLoadCombinations only;
    only.Read(CCalcElement(BuildInput(hDoc2, { { "GZG häufig", "1.00*(2)" } })), { 2, 5 });
    ASSERT_EQ(3u, only.All().size());
    EXPECT_FALSE(only.All()[0].bUltimate);
    EXPECT_TRUE(only.All()[1].bDefault);
    EXPECT_EQ(3, only.All()[2].nNr);
    NORVIK_CloseDoc(hDoc);
    NORVIK_CloseDoc(hDoc2);
}

TEST(CLoadCombinationsTest, DistinctLoadCases)
{
    EXPECT_EQ((std::vector<int>{ -1, 2, 3 }), CLoadCombinations::Distinct({ 3, 2, 3, -1, 2 }));
    EXPECT_TRUE(CLoadCombinations::Distinct({}).empty());
}

TEST(CLoadCombinationsTest, RefusesMoreLoadCasesThanItKeeps)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    std::vector<int> cases(301);
    for (int i = 0; i < 301; ++i)
        cases[i] = i + 1;
    CLoadCombinations lk;
    try {
        lk.Read(CCalcElement(hInput), cases);
        ADD_FAILURE() << "no error";
    } catch (const CCalcError& e) {
        EXPECT_STREQ("Zu viele Lastfälle (höchstens 300).", e.what());
    }
    cases.pop_back();
    lk.Read(CCalcElement(hInput), cases);
    EXPECT_EQ(301u, lk.All().size());
    NORVIK_CloseDoc(hDoc);
}
