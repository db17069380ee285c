#include "CLoadCombinations.h"
#include "CCalcError.h"
#include "CalcTestSupport.h"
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

TEST(CLoadCombinationsTest, OwnCombinationsByActionType)
{
    // Load cases 2 and 5 permanent, 7 and 9 variable with psi0 0.6 (category 0) and 0.7 (1).
    struct Case { std::vector<CTestAction> actions; std::vector<int> cases; std::vector<Factors> ultimate; const char* why; };
    const Case kCases[] = {
        { { { 2, 0, 0 }, { 7, 1, 0 } }, { 2, 7 }, { { { 2, 1.35 }, { 7, 1.5 } } }, "two load cases: 1.35 G + 1.50 Q" },
        { { { 2, 0, 0 }, { 5, 4, 0 } }, { 2, 5 }, { { { 2, 1.35 }, { 5, 1.35 } } }, "permanent only" },
        { { { 2, 0, 0 }, { 7, 1, 0 }, { 9, 2, 1 } },
          { 2, 7, 9 },
          { { { 2, 1.35 }, { 7, 1.5 }, { 9, 1.5 * 0.7 } }, { { 2, 1.35 }, { 7, 1.5 * 0.6 }, { 9, 1.5 } } },
          "each variable one leading, the other with 1.50 psi0" },
        { { { 7, 1, 5 } }, { 7 }, { { { 7, 1.5 } } }, "a category without psi0: full value, alone it leads" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
        AddActions(hInput, c.actions, { 0.6, 0.7 });
        CLoadCombinations lk;
        lk.Read(CCalcElement(hInput), c.cases);
        EXPECT_FALSE(lk.HasOwnCombinations());
        ASSERT_EQ(c.ultimate.size() + 1, lk.All().size());
        for (size_t k = 0; k < c.ultimate.size(); ++k) {
            ASSERT_EQ(c.ultimate[k].size(), lk.All()[k].factors.size());
            for (size_t j = 0; j < c.ultimate[k].size(); ++j) {
                EXPECT_EQ(c.ultimate[k][j].first, lk.All()[k].factors[j].first);
                EXPECT_NEAR(c.ultimate[k][j].second, lk.All()[k].factors[j].second, 1e-12);
            }
            EXPECT_TRUE(lk.All()[k].bUltimate);
            EXPECT_TRUE(lk.All()[k].bDefault);
            EXPECT_EQ(static_cast<int>(k) + 1, lk.All()[k].nNr);
        }
        const CCombination& service = lk.All().back();
        EXPECT_FALSE(service.bUltimate);
        for (int nLoadCase : c.cases)
            EXPECT_DOUBLE_EQ(1.0, service.Factor(nLoadCase));
        NORVIK_CloseDoc(hDoc);
    }

    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    AddActions(hInput, { { 2, 0, 0 }, { 7, 1, 1 } }, { 0.6, 0.7 });
    CLoadCombinations lk;
    lk.Read(CCalcElement(hInput), { 2, 7 });
    EXPECT_EQ("1.35*(2) + 1.50*(7)", lk.All()[0].strRegel);
    EXPECT_EQ("1.00*(2) + 1.00*(7)", lk.All()[1].strRegel);
    NORVIK_CloseDoc(hDoc);

    // Only serviceability combinations given: the ultimate ones are added.
    const int hDoc2 = NORVIK_CreateDoc("");
    const int hInput2 = BuildInput(hDoc2, { { "GZG häufig", "1.00*(2)" } });
    AddActions(hInput2, { { 2, 0, 0 }, { 5, 0, 0 } }, {});
    CLoadCombinations only;
    only.Read(CCalcElement(hInput2), { 2, 5 });
    ASSERT_EQ(2u, only.All().size());
    EXPECT_FALSE(only.All()[0].bUltimate);
    EXPECT_TRUE(only.All()[1].bDefault);
    EXPECT_EQ(2, only.All()[1].nNr);
    NORVIK_CloseDoc(hDoc2);
}

TEST(CLoadCombinationsTest, OwnCombinationsRefusedWhereTheActionTypesAreUnknown)
{
    struct Case { std::vector<CTestAction> actions; const char* why; };
    const Case kCases[] = {
        { {}, "no actions at all" },
        { { { 2, 0, 0 } }, "load case 5 without action" },
        { { { 2, 0, 0 }, { 5, 3, 0 } }, "an accidental action" },
        { { { 2, 0, 0 }, { 5, 6, 0 } }, "a group of another kind" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
        if (!c.actions.empty())
            AddActions(hInput, c.actions, {});
        CLoadCombinations lk;
        try {
            lk.Read(CCalcElement(hInput), { 2, 5 });
            ADD_FAILURE() << "no error";
        } catch (const CCalcError& e) {
            EXPECT_STREQ("Keine Lastkombinationen vorhanden.", e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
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
    std::vector<CTestAction> actions;
    for (int i = 0; i < 301; ++i) {
        cases[i] = i + 1;
        actions.push_back({ i + 1, 1, 0 });
    }
    AddActions(hInput, actions, { 0.6 });
    CLoadCombinations lk;
    try {
        lk.Read(CCalcElement(hInput), cases);
        ADD_FAILURE() << "no error";
    } catch (const CCalcError& e) {
        EXPECT_STREQ("Zu viele Lastfälle (höchstens 300).", e.what());
    }
    cases.pop_back();
    lk.Read(CCalcElement(hInput), cases);
    EXPECT_EQ(301u, lk.All().size()) << "each variable load case leading, and one serviceability combination";
    NORVIK_CloseDoc(hDoc);
}
