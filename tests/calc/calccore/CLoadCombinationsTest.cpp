/*
 * Tests CLoadCombinations and CCombinationRule: rule texts of factors times load cases are turned
 * into factor lists and back, and the combinations of a position are read from an input element.
 * Each proof is classified by the words after GZT or GZG, the program forms its own combinations
 * where none are given, and CReportBlocks reports the load cases left out. Most tests create a
 * document with NORVIK_CreateDoc, add combination rows through BuildInput and actions through
 * AddActions, and call Read with the position's load cases, one Effects entry per load case and
 * optionally a chooser. They then check the combinations, or the text and source of the CCalcError
 * thrown, and close the document.
 */
#include "CLoadCombinations.h"
#include "CCalcError.h"
#include "CCombinationRule.h"
#include "CReportBlocks.h"
#include "CalcTestSupport.h"
#include "norvik.h"
#include "tolvex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Load case number with its factor, in the order the rule names them; a load case named twice is
// expected to come back once with its factors added.
typedef std::vector<std::pair<int, double>> Factors;

// An "input" element with the combinations (art, regel) as the load-combination data writes them.
int BuildInput(int hDoc, const std::vector<std::pair<const char*, const char*>>& combinations)
{
    // The "input" element hangs under the document's root; Read is given a CCalcElement built on
    // this handle.
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    // Rows go under lastUeberlagerung/results, so tests can later find lastUeberlagerung and set
    // attributes such as lknorm on it.
    const int hResults = NORVIK_AddChildElement(NORVIK_AddChildElement(hInput, "lastUeberlagerung"), "results");
    // One result element per pair, kind in "art" and rule in "regel"; an empty list still leaves
    // an empty results element behind.
    for (const auto& c : combinations) {
        const int h = NORVIK_AddChildElement(hResults, "result");
        NORVIK_SetString(h, "art", c.first);
        NORVIK_SetString(h, "regel", c.second);
    }
    // Returned so that callers can add actions and a steu element beside the combinations.
    return hInput;
}

} // namespace

TEST(CLoadCombinationsTest, ParsesRuleTexts)
{
    // bOk tells whether ParseRule must succeed; factors is what it must leave in its output then,
    // and why is shown by SCOPED_TRACE.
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
        { "1.35*(1) + -0.50*(2)", true, { { 1, 1.35 }, { 2, -0.5 } }, "generator's negative factor" },
        { " -1*(1)+.5*(2) ", true, { { 1, -1.0 }, { 2, 0.5 } }, "signed first term, no blanks, bare point" },
        { "1,35*(1) + 1,50*(2)", false, {}, "decimal commas, not 35 and 50" },
        { "1.35*(1) + 1.5O*(2)", false, {}, "a letter in a factor, not load case 2 left out" },
        { "1.35*(1) 1.50*(2)", false, {}, "no operator between terms" },
        { "1.35*(1) + 1.50*(2", false, {}, "unclosed load case" },
        { "1.35*(1) + 1.50*(2) x", false, {}, "text after the terms" },
        { "1.35*(1) + *(2)", false, {}, "no factor" },
        { "1e400*(1)", false, {}, "exponent" },
        { "nan*(1)", false, {}, "no number" },
        { "1.35*(1.5)", false, {}, "load case no whole number" },
        { "1.35*(99999999999)", false, {}, "load case beyond every number" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // The output starts with a marker pair. On success ParseRule must leave exactly the parsed
        // terms, so the marker has to be replaced, not appended to; on failure the marker must
        // remain. Example: "1.00*(1) + 0.50*(1)" must leave only {1, 1.5}, that is 1.00 plus 0.50,
        // with {99, 9.9} gone.
        Factors factors = { { 99, 9.9 } };
        EXPECT_EQ(c.bOk, CLoadCombinations::ParseRule(c.pszRule, factors));
        // A failing case expects the untouched marker, whatever its own factors list holds.
        const Factors expected = c.bOk ? c.factors : Factors{ { 99, 9.9 } };
        EXPECT_EQ(expected, factors) << "untouched on failure";
    }
}

TEST(CLoadCombinationsTest, ReadsTheCombinationsOfThePosition)
{
    const int hDoc = NORVIK_CreateDoc("");
    // Five rows: the third and fifth have a blank rule, the others start with GZT or GZG and carry
    // a readable rule; the blank-rule rows are expected to be dropped.
    const int hInput = BuildInput(hDoc, { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" },
                                          { "GZT STR BS-A außergewöhnlich", "1.00*(1) + 1.00*(3)" },
                                          { "Nachweis ohne Art", " " },
                                          { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" },
                                          { "GZT GEO BS-P", " " } });
    CLoadCombinations lk;
    // Read gets the position's load cases 1 to 3 and an empty effects list; the given rules are
    // read without any effects.
    lk.Read(CCalcElement(hInput), { 1, 2, 3 }, {});
    // Rules with an ultimate one were given, so no program combinations are added and
    // HasOwnCombinations reports the read ones.
    EXPECT_FALSE(lk.HasDefaultCombinations());
    EXPECT_TRUE(lk.HasOwnCombinations());
    ASSERT_EQ(3u, lk.All().size()) << "combinations of another kind or without a rule are left out";
    // Numbers count only the kept rows: the fourth row, after the dropped third, becomes
    // combination 3.
    EXPECT_EQ(1, lk.All()[0].nNr);
    EXPECT_EQ(3, lk.All()[2].nNr);
    // The word "außergewöhnlich" in the second row's kind marks it accidental; the first row is
    // not.
    EXPECT_TRUE(lk.All()[1].bAccidental);
    EXPECT_FALSE(lk.All()[0].bAccidental);
    // Factor returns the parsed factor of a named load case and 0.0 for one the rule does not
    // name, here load case 3.
    EXPECT_DOUBLE_EQ(1.5, lk.All()[0].Factor(2));
    EXPECT_DOUBLE_EQ(0.0, lk.All()[0].Factor(3));
    // Split by the first word of the kind: the two GZT rows are ultimate, the GZG row
    // serviceability.
    EXPECT_EQ(2u, lk.Ultimate().size());
    EXPECT_EQ(1u, lk.Serviceability().size());
    NORVIK_CloseDoc(hDoc);
}

TEST(CLoadCombinationsTest, ARuleThatCannotBeReadRefusesTheCombinations)
{
    // Neither left out nor read in part: the calculation breaks off naming the rule.
    for (const char* pszRule : { "unlesbar", "1,35*(1) + 1,50*(2)", "1.35*(1) + 1.5O*(2)" }) {
        // Each unreadable rule runs in its own document, so one case's rows cannot leak into the
        // next.
        SCOPED_TRACE(pszRule);
        const int hDoc = NORVIK_CreateDoc("");
        // The first row is valid, so the refusal must come from the second row, and its message
        // must name that row's kind and rule.
        const int hInput = BuildInput(hDoc, { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZT GEO BS-P", pszRule } });
        CLoadCombinations lk;
        try {
            lk.Read(CCalcElement(hInput), { 1, 2 }, {});
            // Reached only if Read returns, which would mean the bad rule was left out or read in
            // part.
            ADD_FAILURE() << "read";
        }
        catch (const CCalcError& e) {
            // The message quotes the combination's kind and the rule exactly as written, then
            // states the expected form with an example.
            EXPECT_EQ(std::string("Lastkombination \"GZT GEO BS-P\": die Regel \"") + pszRule +
                          "\" ist nicht lesbar (erwartet sind Faktoren mit Dezimalpunkt mal Lastfall, etwa "
                          "\"1.35*(1) + 1.50*(2)\").",
                      e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, ARuleNamingALoadCaseThePositionLacksIsRefusedByName)
{
    // The position's load cases are 1 and 2; a rule is calculated exactly or refused naming the
    // combination, the rule as written and the load case, never calculated without it.
    struct Case
    {
        const char* pszRule;
        Factors factors;             // when read
        const char* pszRefusal;      // what follows the rule, when refused
    };
    // Text between the quoted rule and the load case number in the refusal for a load case the
    // position lacks.
    const char* const kMissing = "\" nennt Lastfall ";
    // Example: "1.35*(1) + 0.00*(3)" names load case 3 with a zero factor and is still refused,
    // since 3 is not among the position's load cases. "1.50*(-2)" carries no refusal text, so the
    // unreadable-rule message is expected for it instead.
    const Case kCases[] = {
        { "1.35*(1) + 1.50*(2)", { { 1, 1.35 }, { 2, 1.5 } }, nullptr },
        { "1.35*(1) + 1.50*(99)", {}, "99, den die Position nicht hat." },
        { "1.35*(1) + 1.50*(0)", {}, "0, den die Position nicht hat." },
        { "1.35*(1) + 0.00*(3)", {}, "3, den die Position nicht hat." },
        { "1.35*(1) + 1.50*(999999999)", {}, "999999999, den die Position nicht hat." },
        { "1.35*(1) + 1.50*(-2)", {}, nullptr },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszRule);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = BuildInput(hDoc, { { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT GEO BS-P", c.pszRule } });
        CLoadCombinations lk;
        // Only the first case lists factors, so it alone must be read; every other case must
        // throw.
        const bool bRead = !c.factors.empty();
        try {
            lk.Read(CCalcElement(hInput), { 1, 2 }, {});
            EXPECT_TRUE(bRead);
            // The GZG row and the tested GZT row give two combinations, the tested one second.
            ASSERT_EQ(2u, lk.All().size());
            EXPECT_EQ(c.factors, lk.All()[1].factors);
        }
        catch (const CCalcError& e) {
            EXPECT_FALSE(bRead);
            const std::string strStart = std::string("Lastkombination \"GZT GEO BS-P\": die Regel \"") + c.pszRule;
            // A refusal text selects the missing-load-case message; nullptr selects the
            // unreadable-rule one.
            EXPECT_EQ(strStart + (c.pszRefusal ? kMissing + std::string(c.pszRefusal)
                                               : std::string("\" ist nicht lesbar (erwartet sind Faktoren mit Dezimalpunkt "
                                                             "mal Lastfall, etwa \"1.35*(1) + 1.50*(2)\").")),
                      e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, EachLimitStateCountsTheLoadCasesItHoldsOnItsOwn)
{
    // Load case 1 permanent, 2 variable, 3 accidental: what one limit state leaves out is named
    // whatever the other holds, but an accidental one belongs to no serviceability combination.
    struct Case
    {
        std::vector<std::pair<const char*, const char*>> rules;
        // Expected returns of NotCombined() (load cases in no combination), NotCombined(true)
        // (left out of the ultimate ones) and NotCombined(false) (left out of the serviceability
        // ones).
        std::vector<int> nowhere, ultimate, service;
        const char* why;
        const char* pszOnlyExceptional = nullptr;   // load case 2 held only by these accidental, seismic or fire ones
    };
    // Example, first case: load case 2 appears only in the GZG row, so it is missing from the
    // ultimate ones. Load case 3 is accidental and held by the BS-A row, so it is missing nowhere.
    // The serviceability list is empty, since the accidental load case does not count there.
    const Case kCases[] = {
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT BS-A", "1.00*(1) + 1.00*(3)" } },
          {}, { 2 }, {}, "variable only in serviceability" },
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT GEO BS-A", "1.00*(1) + 1.00*(2) + 1.00*(3)" } },
          {}, { 2 }, {}, "variable only in an accidental ultimate one", "außergewöhnlichen Bemessungssituation" },
        { { { "GZT STR BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT außergewöhnlich", "1.00*(1) + 1.00*(2) + 1.00*(3)" } },
          {}, { 2 }, {}, "variable only in an accidental one of the older codes", "außergewöhnlichen Bemessungssituation" },
        { { { "GZT ständig/vorübergehend", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT Erdbeben", "1.00*(1) + 0.30*(2)" }, { "GZT Brand", "1.00*(1) + 0.50*(2) + 1.00*(3)" } },
          {}, { 2 }, {}, "variable only in seismic and fire ones", "Erdbeben- oder Brand-Bemessungssituation" },
        { { { "GZT ständig/vorübergehend", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT Brand", "1.00*(1) + 0.50*(2) + 1.00*(3)" } },
          {}, { 2 }, {}, "variable only in a fire one", "Brand-Bemessungssituation" },
        { { { "GZT ständig/vorübergehend", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT Erdbeben", "1.00*(1) + 0.30*(2) + 1.00*(3)" } },
          {}, { 2 }, {}, "variable only in a seismic one", "Erdbeben-Bemessungssituation" },
        { { { "GZT ständig/vorübergehend", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT Brand", "1.00*(1) + 0.50*(2)" },
            { "GZT BS-A", "1.00*(1) + 1.00*(2) + 1.00*(3)" }, { "GZT Erdbeben", "1.00*(1) + 0.30*(2)" } },
          {}, { 2 }, {}, "variable in accidental, seismic and fire ones", "außergewöhnlichen, Erdbeben- oder Brand-Bemessungssituation" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT Lagesicherheit", "1.10*(1)" }, { "GZT Erdbeben", "1.00*(1) + 1.00*(3)" } },
          {}, {}, {}, "the accidental load case held by a seismic one" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1)" }, { "GZT BS-A", "1.00*(1) + 1.00*(3)" } },
          {}, {}, { 2 }, "variable only in ultimate" },
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1)" } }, { 2, 3 }, {}, {}, "in none" },
        { { { "GZT GEO BS-P", "1.35*(1)" } }, { 3 }, { 2 }, {}, "the program's own serviceability combinations hold it" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = BuildInput(hDoc, c.rules);
        // Load case 1 in group 0, 2 in group 1, 3 in group 3, matching the comment's permanent,
        // variable and accidental; the psi0 table holds the single value 0.6.
        AddActions(hInput, { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 3, 0 } }, { 0.6 });
        CLoadCombinations lk;
        // One effect of 1.0 per load case, so each load case adds to the same effect.
        lk.Read(CCalcElement(hInput), { 1, 2, 3 }, { { 1.0 }, { 1.0 }, { 1.0 } });
        EXPECT_EQ(c.nowhere, lk.NotCombined());
        EXPECT_EQ(c.ultimate, lk.NotCombined(true));
        EXPECT_EQ(c.service, lk.NotCombined(false));
        // Sentences for a position with a serviceability proof (true); both sentence checks below
        // use them.
        const std::vector<std::string> sentences = CReportBlocks::NotCombinedSentences(lk, true);
        const bool bOnlyExceptional = c.pszOnlyExceptional != nullptr;
        // The plain "in no ultimate combination" sentence is expected only when the ultimate ones
        // leave load case 2 out and no accidental, seismic or fire combination holds it; that case
        // gets the other sentence instead.
        EXPECT_EQ(!c.ultimate.empty() && !bOnlyExceptional, std::any_of(sentences.begin(), sentences.end(), [](const std::string& str) {
                      return str == "Lastfall 2 ist in keiner berechneten Lastkombination GZT angesetzt: seine Lasten gehen in "
                                    "keinen Nachweis der Tragfähigkeit ein.";
                  }));
        // Named by the situations that hold it, fire too.
        if (bOnlyExceptional)
            EXPECT_NE(sentences.end(), std::find(sentences.begin(), sentences.end(),
                                                 "Lastfall 2 ist nur in Lastkombinationen GZT einer " + std::string(c.pszOnlyExceptional) +
                                                     " angesetzt: seine Lasten gehen in keinen Nachweis der ständigen und "
                                                     "vorübergehenden Bemessungssituation ein."))
                << CReportBlocks::Joined(sentences);
        // The exceptional-only sentence appears exactly in the cases that list which situations
        // hold the load case, and in no other.
        EXPECT_EQ(bOnlyExceptional, std::any_of(sentences.begin(), sentences.end(), [](const std::string& str) {
                      return str.find("ist nur in Lastkombinationen GZT einer") != std::string::npos;
                  }));
        // OnlyExceptional(2) must agree with the sentence: true just where accidental, seismic or
        // fire combinations alone hold load case 2.
        EXPECT_EQ(bOnlyExceptional, lk.OnlyExceptional(2));
        // The serviceability sentence appears exactly when NotCombined(false) names a load case.
        EXPECT_EQ(!c.service.empty(), std::any_of(sentences.begin(), sentences.end(), [](const std::string& str) {
                      return str == "Lastfall 2 ist in keiner berechneten Lastkombination GZG angesetzt: seine Lasten gehen in "
                                    "keinen Nachweis der Gebrauchstauglichkeit ein.";
                  }));
        // Without a serviceability proof its combinations leave out nothing that counts.
        EXPECT_EQ(sentences.size() - (c.service.empty() ? 0 : 1), CReportBlocks::NotCombinedSentences(lk, false).size());
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, EachSentenceOfTheLoadCasesLeftOutIsACauseOfItsKindWithItsLoadCases)
{
    // Load cases 1 permanent, 2 and 4 variable, 3 accidental: each sentence that names load cases
    // left out is a cause of its kind, naming the same load cases and the limit state whose
    // combinations leave them out, in the sentences' order.
    struct Case
    {
        std::vector<std::pair<const char*, const char*>> rules;
        std::vector<std::string> causes;
        const char* why;
    };
    // Example: "one only in uplift, one only in an accidental one" gives two causes in order. Load
    // case 4 comes first under the uplift cause, then load case 2 with GZT and the accidental
    // situation.
    const Case kCases[] = {
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2) + 1.50*(4)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2) + 1.00*(4)" },
            { "GZT BS-A", "1.00*(1) + 1.00*(3)" } },
          {}, "every load case held" },
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1)" } },
          { "keine_kombination 2 3 4" }, "in none" },
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2) + 1.00*(4)" },
            { "GZT BS-A", "1.00*(1) + 1.00*(3)" } },
          { "keine_kombination 2 4 GZT" }, "variable ones only in serviceability" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2) + 1.50*(4)" }, { "GZG charakteristisch", "1.00*(1)" },
            { "GZT BS-A", "1.00*(1) + 1.00*(3)" } },
          { "keine_kombination 2 4 GZG" }, "variable ones only in ultimate" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(4)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2) + 1.00*(4)" },
            { "GZT GEO BS-A", "1.00*(1) + 1.00*(2) + 1.00*(3)" } },
          { "nur_aussergewoehnlich 2 GZT aussergewoehnlich" }, "one only in an accidental one" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(4)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2) + 1.00*(4)" },
            { "GZT Brand", "1.00*(1) + 1.00*(2)" }, { "GZT BS-A", "1.00*(1) + 1.00*(3)" } },
          { "nur_brand 2 GZT brand" }, "one only in a fire one" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(4)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2) + 1.00*(4)" },
            { "GZT Brand", "1.00*(1) + 1.00*(2)" }, { "GZT Erdbeben", "1.00*(1) + 1.00*(2) + 1.00*(3)" } },
          { "nur_aussergewoehnlich 2 GZT erdbeben brand" }, "one only in a seismic and a fire one" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(4)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(4)" },
            { "GZT Lagesicherheit", "1.10*(1) + 1.50*(2)" }, { "GZT BS-A", "1.00*(1) + 1.00*(3)" } },
          { "nur_lagesicherheit 2" }, "one only in equilibrium" },
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" },
            { "GZT Auftrieb", "1.00*(1) + 1.50*(4)" }, { "GZT GEO BS-A", "1.00*(1) + 1.00*(2) + 1.00*(3)" } },
          { "nur_lagesicherheit 4", "nur_aussergewoehnlich 2 GZT aussergewoehnlich" }, "one only in uplift, one only in an accidental one" },
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" },
            { "GZT Auftrieb", "1.00*(1) + 1.50*(4)" }, { "GZT Lagesicherheit", "1.10*(1) + 1.50*(2)" },
            { "GZT BS-A", "1.00*(1) + 1.00*(3)" } },
          { "nur_lagesicherheit 4", "nur_lagesicherheit 2 GZT" }, "one only in uplift, one held by serviceability and equilibrium" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = BuildInput(hDoc, c.rules);
        // Load case 1 in group 0, 2 and 4 in group 1, 3 in group 3, as the comment above lists
        // them.
        AddActions(hInput, { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 3, 0 }, { 4, 1, 0 } }, { 0.6 });
        CLoadCombinations lk;
        lk.Read(CCalcElement(hInput), { 1, 2, 3, 4 }, { { 1.0 }, { 1.0 }, { 1.0 }, { 1.0 } });
        // Causes for a position with a serviceability proof, compared against the sentences of the
        // same call below.
        const std::vector<WarningCauseRecord> records = CReportBlocks::NotCombinedCauses(lk, true);
        std::vector<std::string> causes;
        for (const WarningCauseRecord& r : records) {
            // Each record is written as one string: cause name, its load cases, GZT or GZG unless
            // it concerns every limit state, then its situations, e.g. "keine_kombination 2 4
            // GZT".
            std::string str = WarningCauseName(r.cause);
            for (int nLf : r.loadCases)
                str += " " + std::to_string(nLf);
            if (r.limitState != CauseLimitState::Every)
                str += r.limitState == CauseLimitState::Ultimate ? " GZT" : " GZG";
            for (const std::string& strSituation : r.situations)
                str += " " + strSituation;
            causes.push_back(str);
        }
        EXPECT_EQ(c.causes, causes);
        // A cause per sentence, its load cases those the sentence names.
        const std::vector<std::string> sentences = CReportBlocks::NotCombinedSentences(lk, true);
        // Records and sentences must pair one to one, in the same order.
        ASSERT_EQ(sentences.size(), records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            // Each load case of a record must appear in its sentence with a blank before it, so
            // "2" cannot be matched inside "12".
            for (int nLf : records[i].loadCases)
                EXPECT_NE(std::string::npos, sentences[i].find(" " + std::to_string(nLf))) << sentences[i];
        }
        // Without a serviceability proof its combinations leave out nothing that counts.
        for (const WarningCauseRecord& r : CReportBlocks::NotCombinedCauses(lk, false))
            EXPECT_NE(CauseLimitState::Serviceability, r.limitState);
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, EveryCodeWithEveryActionGroupIsCombinedOrTheActionNamed)
{
    // Load case 1 permanent, load case 2 of each group, as the generator combines them under each
    // code: every proof, and the ultimate ones alone (the program's own serviceability ones then).
    const char* const kCodes[] = { "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF" };
    // Six codes, groups 0 to 6 and four cases: 168 runs, each with its own generator session and
    // document.
    for (int nCode = 0; nCode < 6; ++nCode) {
        for (int nGroup = 0; nGroup <= 6; ++nGroup) {
            for (int nCase = 0; nCase < 4; ++nCase) {
                // Odd cases keep the ultimate rules alone, so the program must add its own
                // serviceability combinations there.
                const bool bUltimateOnly = nCase % 2 == 1;
                // At each setting of the position the proofs of the other are not asked for.
                const int nLastfall = nCase / 2;
                SCOPED_TRACE(std::string(kCodes[nCode]) + ", group " + std::to_string(nGroup) + (bUltimateOnly ? ", GZT only" : "") +
                             ", setting " + std::to_string(nLastfall));
                // The generator gets the code, load cases 1 and 2, an action for each (the second
                // in the group under test) and every proof enabled.
                const int h = TOLVEX_StartSession();
                TOLVEX_SetNorm(h, kCodes[nCode]);
                TOLVEX_SetLastfall(h, 1, 1);
                TOLVEX_SetLastfall(h, 2, 2);
                TOLVEX_DefEinw(h, 1, 0, 0, 0);
                TOLVEX_DefEinw(h, 2, nGroup, 0, 1);
                for (int n = 0; n < TOLVEX_NUM_NACHWEISE; ++n)
                    TOLVEX_EnableNachweis(h, n, 1);
                // A zero result from the calculation fails the run before any combination is taken
                // from the session.
                ASSERT_NE(0, TOLVEX_Calc(h));
                std::vector<std::pair<std::string, std::string>> rules;
                for (int j = 0; j < TOLVEX_GetNumOfKombi(h); ++j) {
                    const std::string strArt = TOLVEX_GetKombiTypStr(h, j);
                    // Rows naming the other setting are skipped: BS-P where the position is set to
                    // 1, BS-T where it is set to 0. Read would refuse those, as the setting tests
                    // show.
                    if (strArt.find(nLastfall == 1 ? "BS-P" : "BS-T") != std::string::npos)
                        continue;
                    // compare(0, 3, "GZT") keeps, in GZT-only runs, just the rows whose kind
                    // begins with those three letters.
                    if (!bUltimateOnly || strArt.compare(0, 3, "GZT") == 0)
                        rules.emplace_back(strArt, TOLVEX_GetKombiStr(h, j));
                }
                TOLVEX_CloseSession(h);
                const int hDoc = NORVIK_CreateDoc("");
                std::vector<std::pair<const char*, const char*>> written;
                for (const auto& r : rules)
                    written.emplace_back(r.first.c_str(), r.second.c_str());
                const int hInput = BuildInput(hDoc, written);
                // The same two actions as given to the generator, with no psi0 table.
                AddActions(hInput, { { 1, 0, 0 }, { 2, nGroup, 0 } }, {});
                // lknorm gets the code's index in kCodes and steu/lastfall the setting, so Read
                // works with the code and setting the rules were generated for.
                NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "lknorm", nCode);
                NORVIK_SetInt(NORVIK_AddChildElement(hInput, "steu"), "lastfall", nLastfall);
                CLoadCombinations lk;
                try {
                    lk.Read(CCalcElement(hInput), { 1, 2 }, { { 1.0 }, { 2.0 } });
                    // Both lists must be non-empty; in GZT-only runs the serviceability ones can
                    // only come from the program's own.
                    EXPECT_FALSE(lk.Ultimate().empty());
                    EXPECT_FALSE(lk.Serviceability().empty());
                    // Prestress as a permanent action: 1.0 in every characteristic combination.
                    if (nGroup == 5) {
                        for (const CCombination* p : lk.Serviceability())
                            EXPECT_EQ(1.0, p->Factor(2)) << p->strRegel;
                    }
                    // Groups 3 and 6 may leave their load case out of the ultimate ones, so that
                    // list is checked only for the other groups; serviceability must leave nothing
                    // out in each.
                    const bool bAccidental = nGroup == 3 || nGroup == 6;
                    EXPECT_EQ(std::vector<int>(), lk.NotCombined(false));
                    if (!bAccidental)
                        EXPECT_EQ(std::vector<int>(), lk.NotCombined(true));
                }
                catch (const CCalcError& e) {
                    // Any refusal fails the run and shows its text.
                    ADD_FAILURE() << e.what();
                }
                NORVIK_CloseDoc(hDoc);
            }
        }
    }
    // Without any rule the program's own combinations hold prestress with the factor 1.0, the
    // ultimate ones too (gamma_P): load case 1 permanent (effect 1.0), 2 prestress (2.0), 3
    // variable (-1.0). Largest 1.35 x 1.0 + 2.0 = 3.35, smallest 1.00 x 1.0 + 2.0 - 1.50 x 1.0 = 1.50.
    // An action of a group the program does not know is named with the limit states.
    struct Case
    {
        int nGroup;
        std::vector<std::string> ultimate;
        const char* pszRefusal;
    };
    const Case kOwn[] = {
        { 5, { "1.35*(1) + 1.00*(2)", "1.00*(1) + 1.00*(2) + 1.50*(3)" }, nullptr },
        { 7, {}, "Einwirkung 2 (Lastfall 2, Gruppe 7) kann in den programmseitigen Lastkombinationen GZT und GZG nicht "
                 "angesetzt werden." },
    };
    for (const Case& c : kOwn) {
        SCOPED_TRACE("own combinations, group " + std::to_string(c.nGroup));
        const int hDoc = NORVIK_CreateDoc("");
        // No BuildInput here: without any rule Read forms its own combinations from the actions.
        const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
        AddActions(hInput, { { 1, 0, 0 }, { 2, c.nGroup, 0 }, { 3, 1, 0 } }, { 0.6 });
        NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "lknorm", 1);
        CLoadCombinations lk;
        try {
            // Effects 1.0, 2.0 and -1.0 for load cases 1 to 3, the figures of the comment above.
            lk.Read(CCalcElement(hInput), { 1, 2, 3 }, { { 1.0 }, { 2.0 }, { -1.0 } });
            EXPECT_EQ(nullptr, c.pszRefusal);
            std::vector<std::string> ultimate;
            // Rule texts of the program's ultimate combinations in their order; group 7 never gets
            // here, its refusal is caught below.
            for (const CCombination* p : lk.Ultimate())
                ultimate.push_back(p->strRegel);
            EXPECT_EQ(c.ultimate, ultimate);
            for (const CCombination* p : lk.Serviceability())
                EXPECT_EQ(1.0, p->Factor(2)) << p->strRegel;
            EXPECT_EQ(std::vector<int>(), lk.NotCombined());
            EXPECT_EQ(std::vector<int>(), lk.NotCombined(true));
        }
        catch (const CCalcError& e) {
            // Where no refusal is expected, comparing with an empty text makes any thrown message
            // visible in the failure.
            EXPECT_STREQ(c.pszRefusal ? c.pszRefusal : "", e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, ACombinationOfAProofTheProgramDoesNotKnowIsRefusedByName)
{
    // Neither left out nor calculated in another proof: the combination's proof as written and
    // its rule are named. Without a rule it is none; every proof the generator writes is known,
    // whatever its case; one of equilibrium is read, not calculated.
    struct Case
    {
        const char* pszArt;
        const char* pszRule;
        const char* pszWhat;    // what was not understood; nullptr: taken
    };
    // Example: " GZT ständig/vorübergehend" is refused for its leading blank, while "gzt GEO BS-P"
    // in lower case is taken.
    const Case kCases[] = {
        { " GZT ständig/vorübergehend", "1.35*(1) + 1.50*(2)", "er beginnt mit einem Leerzeichen" },
        { "gzt GEO BS-P", "1.35*(1) + 1.50*(2)", nullptr },
        { "", "1.35*(1) + 1.50*(2)", "er ist leer" },
        { "Tragfähigkeit", "1.35*(1) + 1.50*(2)", "\"Tragfähigkeit\" wird nicht verstanden" },
        { "Tragfähigkeit der Pfähle", "1.35*(1) + 1.50*(2)", "\"Tragfähigkeit\" wird nicht verstanden" },
        { "Tragfähigkeit", " ", nullptr },
        { "GZT ständig/vorübergehend", "1.35*(1) + 1.50*(2)", nullptr },
        { "GZT Lagesicherheit", "1.35*(1) + 1.50*(2)", nullptr },
        { "GZG quasi-ständig", "1.00*(1) + 0.30*(2)", nullptr },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.pszArt + "\"");
        const int hDoc = NORVIK_CreateDoc("");
        // Two valid rows first, then the row under test, which Read must either take or refuse by
        // name.
        const int hInput = BuildInput(hDoc, { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" },
                                              { c.pszArt, c.pszRule } });
        CLoadCombinations lk;
        try {
            lk.Read(CCalcElement(hInput), { 1, 2 }, {});
            EXPECT_EQ(nullptr, c.pszWhat);
            // Equilibrium rows go to NotOfThePile rather than All, so the sum counts each kept
            // row: three with a rule, two where the third rule is blank and so no combination.
            EXPECT_EQ(CCombinationRule::IsBlank(c.pszRule) ? 2u : 3u, lk.All().size() + lk.NotOfThePile().size());
        }
        catch (const CCalcError& e) {
            ASSERT_NE(nullptr, c.pszWhat) << e.what();
            // The message quotes kind and rule, then what was not understood, then the two
            // accepted beginnings.
            EXPECT_EQ(std::string("Lastkombination \"") + c.pszArt + "\" mit der Regel \"" + c.pszRule +
                          "\": der Nachweis ist unbekannt, " + c.pszWhat + " (erwartet ist \"GZT ...\" für die Tragfähigkeit "
                          "oder \"GZG ...\" für die Gebrauchstauglichkeit).",
                      e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, AProofIsTakenForTheSituationItsWordsName)
{
    // A list of what counts, read as engineers write it: "GZT" and the words of one situation (an
    // adjective with its endings, two of one situation joined by "und" or "/", blanks round the
    // "/", one noun of a situation last, after it the situation's abbreviation in brackets), the
    // kinds STR, GEO, GEO-2, GEO-3 anywhere and in brackets, "LF 1" as "LF1", non-breaking blanks
    // as blanks, in any case, the umlauts and "ß" spelt out or not; "GZT" with nothing but kinds
    // is the fundamental combination. Of the fundamental combination "ständig", BS-P, LF1 name
    // the persistent setting and "vorübergehend", BS-T, LF2, "zeitlich befristet" the transient
    // one, as the codes name them; only "ständig" and "vorübergehend" together name both, and
    // follow the position's setting. Anything else is unknown and refused by name, with a rule
    // or without, saying what was not understood and listing the situations where the proof
    // begins with "GZT", the combinations where it begins with "GZG", or naming the two
    // situations (or settings) its words name.
    typedef CCombinationRule R;
    // Short names for the situation and setting values most cases use.
    const R::ESituation P = R::situationPersistent;
    const R::ESetting E = R::settingEither, BSP = R::settingPersistent, BST = R::settingTransient;
    // What the refusal says besides the proof: nothing (N), the word naming the setting (S), what
    // was not understood (U), the two situations named (T).
    enum Why { N, S, U, T };
    struct Case
    {
        const char* pszArt;
        R::ESituation eSituation;
        R::ESetting eSetting;
        Why eWhy;
        const char* pszWhat;
    };
    // Example: "GZT GEO BS-P" names the persistent setting through "BS-P", so its entry is S with
    // that word. "GZT ständig/vorübergehend" names neither setting and is E with no refusal. "GZT
    // BS-P BS-A" names two situations and is T.
    const Case kCases[] = {
        // The generator's sixteen, as every code writes them.
        { "GZT ständig/vorübergehend", P, E, N, nullptr },                   { "GZT außergewöhnlich", R::situationAccidental, E, N, nullptr },
        { "GZT Erdbeben", R::situationSeismic, E, N, nullptr },              { "GZT Lagesicherheit", R::situationNotOfThePile, E, N, nullptr },
        { "GZT Auftrieb", R::situationNotOfThePile, E, N, nullptr },         { "GZG charakteristisch", R::situationServiceability, E, N, nullptr },
        { "GZT GEO BS-P", P, BSP, S, "BS-P" },                              { "GZT GEO BS-T", P, BST, S, "BS-T" },
        { "GZT GEO BS-A", R::situationAccidental, E, N, nullptr },           { "GZT STR BS-P", P, BSP, S, "BS-P" },
        { "GZT STR BS-T", P, BST, S, "BS-T" },                              { "GZT STR BS-A", R::situationAccidental, E, N, nullptr },
        { "GZG häufig", R::situationServiceability, E, N, nullptr },         { "GZG quasi-ständig", R::situationServiceability, E, N, nullptr },
        { "GZT Brand", R::situationFire, E, N, nullptr },
        // What engineers write, and the result document's own words.
        { "GZT Ständige und vorübergehende Situation", P, E, N, nullptr },   { "GZT ständige und vorübergehende Bemessungssituation", P, E, N, nullptr },
        { "GZT ständigen und vorübergehenden Bemessungssituation", P, E, N, nullptr },
        { "GZT ständig", P, BSP, S, "ständig" },                               { "GZT vorübergehend", P, BST, S, "vorübergehend" },
        { "GZT ständige", P, BSP, S, "ständige" },                              { "GZT vorübergehende Situation", P, BST, S, "vorübergehende" },
        { "GZT ständig / vorübergehend", P, E, N, nullptr },                 { "GZT ständige /vorübergehende Situation", P, E, N, nullptr },
        { "GZT LF 1", P, BSP, S, "LF 1" },                                  { "GZT LF 2", P, BST, S, "LF 2" },
        { "GZT LF 3", R::situationAccidental, E, N, nullptr },               { "GZT GEO LF2", P, BST, S, "LF2" },
        { "GZT STR/GEO BS-P", P, BSP, S, "BS-P" },                          { "GZT STR/GEO-2 BS-P", P, BSP, S, "BS-P" },
        { "GZT STR / GEO-3 BS-T", P, BST, S, "BS-T" },                      { "GZT BS-P (STR)", P, BSP, S, "BS-P" },
        { "GZT (STR/GEO) BS-T", P, BST, S, "BS-T" },                        { "GZT BS-A (GEO-2)", R::situationAccidental, E, N, nullptr },
        { "GZT\xA0" "BS-P", P, BSP, S, "BS-P" },                             { "GZT\xA0ständig\xA0/\xA0vorübergehend", P, E, N, nullptr },
        { "GZT BS-T\xA0(STR)", P, BST, S, "BS-T" },                         { "GZT LF\xA0" "1", P, BSP, S, "LF 1" },
        { "GZT", P, E, N, nullptr },                                         { "GZT GEO", P, E, N, nullptr },
        { "GZT STR/GEO", P, E, N, nullptr },                                 { "GZT (GEO-2)", P, E, N, nullptr },
        { "GZT  ", P, E, N, nullptr },                                       { "GZT\xA0", P, E, N, nullptr },
        { "GZT zeitlich befristet", P, BST, S, "zeitlich befristet" },                    { "GZT Zeitlich befristete Situation", P, BST, S, "Zeitlich befristete" },
        { "GZT BS-T zeitlich befristet", P, BST, S, "BS-T" },               { "GZT BS-P Situation (STR)", P, BSP, S, "BS-P" },
        { "GZT EQU", R::situationNotOfThePile, E, N, nullptr },               { "GZT UPL", R::situationNotOfThePile, E, N, nullptr },
        { "gzt STAENDIG/VORUEBERGEHEND", P, E, N, nullptr },                 { "GZT  geo   bs-t ", P, BST, S, "bs-t" },
        { "GZT Lagesicherheit und Auftrieb", R::situationNotOfThePile, E, N, nullptr },
        // The codes' name of a situation with its abbreviation in brackets, the seismic one's
        // abbreviation, and the setting's words: the pair of both settings follows the setting,
        // an abbreviation beside it names one.
        { "GZT ständige Situation (BS-P)", P, BSP, S, "ständige" },
        { "GZT vorübergehende Situation (BS-T)", P, BST, S, "vorübergehende" },
        { "GZT außergewöhnliche Bemessungssituation (BS-A)", R::situationAccidental, E, N, nullptr },
        { "GZT ständige Bemessungssituation", P, BSP, S, "ständige" },
        { "GZT Ständige Bemessungssituation (LF 1)", P, BSP, S, "Ständige" },
        { "GZT BS-E", R::situationSeismic, E, N, nullptr },          { "GZT Erdbeben (BS-E)", R::situationSeismic, E, N, nullptr },
        { "GZT Erdbeben Situation (BS-E)", R::situationSeismic, E, N, nullptr },
        { "GZT ständig (BS-P)", P, BSP, S, "ständig" },             { "GZT (BS-T) vorübergehend", P, BST, S, "BS-T" },
        { "GZT ständig/vorübergehend (BS-T)", P, BST, S, "BS-T" },  { "GZT (BS-P) Ständig/vorübergehend", P, BSP, S, "BS-P" },
        { "GZT ständige und vorübergehende Situation (BS-P)", P, BSP, S, "BS-P" },
        { "GZT vorübergehend/ständig", P, E, N, nullptr },          { "GZT ständig/vorübergehend LF2", P, BST, S, "LF2" },
        { "GZT STR vorübergehend", P, BST, S, "vorübergehend" },    { "GZT zeitlich befristet vorübergehend", P, BST, S, "zeitlich befristet" },
        // The pair written in abbreviations, and each word with its own: both settings still.
        { "GZT BS-P/BS-T", P, E, N, nullptr },                      { "GZT LF1/LF2", P, E, N, nullptr },
        { "GZT LF 1 / LF 2", P, E, N, nullptr },                    { "GZT ständig/zeitlich befristet", P, E, N, nullptr },
        { "GZT ständige und vorübergehende Bemessungssituation (BS-P/BS-T)", P, E, N, nullptr },
        { "GZT ständig/vorübergehend (BS-P/BS-T)", P, E, N, nullptr },
        { "GZT ständig/vorübergehend (BS-P) (BS-T)", P, E, N, nullptr },
        { "GZT ständig (BS-P) und vorübergehend (BS-T)", P, E, N, nullptr },
        { "GZT ständig (BS-P) / vorübergehend (BS-T)", P, E, N, nullptr },
        { "GZT Ständige (LF 1) und zeitlich befristete (LF 2) Situation", P, E, N, nullptr },
        { "GZT ständig (BS-P)/vorübergehend", P, E, N, nullptr },   { "GZT BS-P/BS-T (BS-T)", P, BST, S, "BS-T" },
        // The other situations, however spelt.
        { "GZT aussergewoehnlich", R::situationAccidental, E, N, nullptr },  { "GZT AUSSERGEWÖHNLICH", R::situationAccidental, E, N, nullptr },
        { "GZT AUSSERGEWOEHNLICH", R::situationAccidental, E, N, nullptr },  { "GZT STR BS-A außergewöhnlich", R::situationAccidental, E, N, nullptr },
        { "gzt bs-a", R::situationAccidental, E, N, nullptr },               { "GZT erdbeben", R::situationSeismic, E, N, nullptr },
        { "GZT BRAND", R::situationFire, E, N, nullptr },                    { "GZT auftrieb", R::situationNotOfThePile, E, N, nullptr },
        { "GZT Außergewöhnliche Situation", R::situationAccidental, E, N, nullptr },
        { "GZT AUSSERGEWOEHNLICHE SITUATION", R::situationAccidental, E, N, nullptr },
        { "gzt aussergewöhnlicher Lastfall", R::situationAccidental, E, N, nullptr }, { "GZT außergewöhnliches", R::situationAccidental, E, N, nullptr },
        { "GZT außergewöhnlichen Bemessungssituation", R::situationAccidental, E, N, nullptr },
        { "GZT STR BS-A außergewöhnlichem Kombination", R::situationAccidental, E, N, nullptr },
        { "GZT Erdbeben Situation", R::situationSeismic, E, N, nullptr },    { "GZT ERDBEBEN bemessungssituation", R::situationSeismic, E, N, nullptr },
        { "GZT Brand Kombination", R::situationFire, E, N, nullptr },        { "GZT GEO BS-P Situation", P, BSP, S, "BS-P" },
        { "GZT ständige/vorübergehende Situation", P, E, N, nullptr },       { "GZT STAENDIGER/VORUEBERGEHENDER Lastfall", P, E, N, nullptr },
        { "GZT Lagesicherheit Kombination", R::situationNotOfThePile, E, N, nullptr },
        // Near misses: no other form of a word, no noun alone, first, twice or in the plural, no
        // misspelt situation, no two situations or settings, brackets and "und" only round words.
        { "GZT außergewöhnlichkeit", R::situationUnknown, E, U, "\"außergewöhnlichkeit\" wird nicht verstanden" },   { "GZT Situation", R::situationUnknown, E, U, "\"Situation\" steht ohne Bemessungssituation davor" },
        { "GZT außergewöhnlichste", R::situationUnknown, E, U, "\"außergewöhnlichste\" wird nicht verstanden" },    { "GZT außergewöhnlichee", R::situationUnknown, E, U, "\"außergewöhnlichee\" wird nicht verstanden" },
        { "GZT außergewöhnlic", R::situationUnknown, E, U, "\"außergewöhnlic\" wird nicht verstanden" },        { "GZT Erdbebene Situation", R::situationUnknown, E, U, "\"Erdbebene\" wird nicht verstanden" },
        { "GZT Brandes", R::situationUnknown, E, U, "\"Brandes\" wird nicht verstanden" },               { "GZT Erdbebensituation", R::situationUnknown, E, U, "\"Erdbebensituation\" wird nicht verstanden" },
        { "GZT Erdbeben-Situation", R::situationUnknown, E, U, "\"Erdbeben-Situation\" wird nicht verstanden" },     { "GZT Situation außergewöhnlich", R::situationUnknown, E, U, "\"Situation\" steht ohne Bemessungssituation davor" },
        { "GZT außergewöhnliche Situation Kombination", R::situationUnknown, E, U, "nach \"Situation\" wird \"Kombination\" nicht verstanden" },
        { "GZT außergewöhnliche Situationen", R::situationUnknown, E, U, "\"Situationen\" wird nicht verstanden" },
        { "GZT außergewöhnliche Situation BS-A", R::situationUnknown, E, U, "nach \"Situation\" wird \"BS-A\" nur in Klammern verstanden" },
        { "GZT GEO Situation", R::situationUnknown, E, U, "\"Situation\" steht ohne Bemessungssituation davor" },         { "GZT BS-Ae", R::situationUnknown, E, U, "\"BS-Ae\" wird nicht verstanden" },
        { "GZT ständige/vorübergehend", R::situationUnknown, E, U, "in \"ständige/vorübergehend\" haben die Wörter verschiedene Endungen" }, { "GZT ständig/vorübergehende", R::situationUnknown, E, U, "in \"ständig/vorübergehende\" haben die Wörter verschiedene Endungen" },
        { "GZT ständige und vorübergehend", R::situationUnknown, E, U, "in \"ständige und vorübergehend\" haben die Wörter verschiedene Endungen" },
        { "GZT außergewöhnliche Situation Erdbeben", R::situationUnknown, E, T, "\"außergewöhnliche\" und \"Erdbeben\"" },
        { "GZT außergewöhnliche Erdbeben Situation", R::situationUnknown, E, T, "\"außergewöhnliche\" und \"Erdbeben\"" },
        { "GZT Unfall", R::situationUnknown, E, U, "\"Unfall\" wird nicht verstanden" },                { "GZT Unfall Situation", R::situationUnknown, E, U, "\"Unfall\" wird nicht verstanden" },
        { "GZT ausergewöhnlich", R::situationUnknown, E, U, "\"ausergewöhnlich\" wird nicht verstanden" },       { "GZT aussergewönlich", R::situationUnknown, E, U, "\"aussergewönlich\" wird nicht verstanden" },
        { "GZT außergewöhnlich/Unfall", R::situationUnknown, E, U, "\"Unfall\" wird nicht verstanden" }, { "GZT Erdbeeben", R::situationUnknown, E, U, "\"Erdbeeben\" wird nicht verstanden" },
        { "GZT Brant", R::situationUnknown, E, U, "\"Brant\" wird nicht verstanden" },                 { "GZT Lagesicherhiet", R::situationUnknown, E, U, "\"Lagesicherhiet\" wird nicht verstanden" },
        { "GZT BS-P BS-A", R::situationUnknown, E, T, "\"BS-P\" und \"BS-A\"" },             { "GZT Lagesicherheit BS-P", R::situationUnknown, E, T, "\"Lagesicherheit\" und \"BS-P\"" },
        { "GZT außergewöhnlich und Erdbeben", R::situationUnknown, E, T, "\"außergewöhnlich\" und \"Erdbeben\"" },
        { "GZT BS-P BS-T", R::situationUnknown, E, T, "\"BS-P\" und \"BS-T\"" },             { "GZT LF1 LF2", R::situationUnknown, E, T, "\"LF1\" und \"LF2\"" },
        { "GZT BS-P zeitlich befristet", R::situationUnknown, E, T, "\"BS-P\" und \"zeitlich befristet\"" },
        { "GZT befristet", R::situationUnknown, E, U, "\"befristet\" wird nicht verstanden" },             { "GZT zeitlich", R::situationUnknown, E, U, "\"zeitlich\" wird nicht verstanden" },
        { "GZT LF 4", R::situationUnknown, E, U, "\"LF 4\" wird nicht verstanden" },                  { "GZT LF", R::situationUnknown, E, U, "\"LF\" wird nicht verstanden" },
        { "GZT HYD", R::situationUnknown, E, U, "\"HYD\" wird nicht verstanden" },                   { "GZT STR/BS-P", R::situationUnknown, E, U, "\"STR/BS-P\" verbindet eine Art des Grenzzustands mit einer Bemessungssituation" },
        { "GZT (BS-P", R::situationUnknown, E, U, "\"(\" wird nicht geschlossen" },                 { "GZT BS-P)", R::situationUnknown, E, U, "\")\" schließt keine Klammer" },
        { "GZT ()", R::situationUnknown, E, U, "die Klammer \"()\" ist leer" },                    { "GZT ((STR))", R::situationUnknown, E, U, "\"(\" steht in einer Klammer" },
        { "GZT und BS-P", R::situationUnknown, E, U, "\"und\" verbindet keine zwei Wörter" },              { "GZT ständig und", R::situationUnknown, E, U, "\"und\" verbindet keine zwei Wörter" },
        { "GZT (STR) und BS-P", R::situationUnknown, E, U, "\"und\" verbindet keine zwei Wörter" },        { "GZT BS-P, STR", R::situationUnknown, E, U, "\"BS-P,\" wird nicht verstanden" },
        { "GZTBS-P", R::situationUnknown, E, U, "\"GZTBS-P\" wird nicht verstanden" },                   { " GZT GEO BS-P", R::situationUnknown, E, U, "er beginnt mit einem Leerzeichen" },
        { "GZT/BS-P", R::situationUnknown, E, U, "\"GZT/BS-P\" wird nicht verstanden" },                  { "Tragfähigkeit", R::situationUnknown, E, U, "\"Tragfähigkeit\" wird nicht verstanden" },
        { "", R::situationUnknown, E, U, "er ist leer" },
        // A name and another situation's, or the other setting's, abbreviation; the two words of
        // the pair apart; an abbreviation after the noun only in brackets.
        { "GZT ständig (BS-T)", R::situationUnknown, E, T, "\"ständig\" und \"BS-T\"" },
        { "GZT ständige Situation (BS-T)", R::situationUnknown, E, T, "\"ständige\" und \"BS-T\"" },
        { "GZT vorübergehende Situation (LF1)", R::situationUnknown, E, T, "\"vorübergehende\" und \"LF1\"" },
        { "GZT außergewöhnliche Situation (BS-E)", R::situationUnknown, E, T, "\"außergewöhnliche\" und \"BS-E\"" },
        { "GZT ständig (BS-A)", R::situationUnknown, E, T, "\"ständig\" und \"BS-A\"" },
        { "GZT ständig vorübergehend", R::situationUnknown, E, T, "\"ständig\" und \"vorübergehend\"" },
        { "GZT ständig/BS-T", R::situationUnknown, E, T, "\"ständig\" und \"BS-T\"" },
        { "GZT BS-P ständig/vorübergehend BS-T", R::situationUnknown, E, T, "\"BS-P\" und \"BS-T\"" },
        { "GZT ständig/vorübergehend/BS-A", R::situationUnknown, E, T, "\"ständig\" und \"BS-A\"" },
        { "GZT ständige Situation BS-P", R::situationUnknown, E, U, "nach \"Situation\" wird \"BS-P\" nur in Klammern verstanden" },
        { "GZT ständige Situation (Erdbeben)", R::situationUnknown, E, T, "\"ständige\" und \"Erdbeben\"" },
        { "GZT ständige Situation (ständig)", R::situationUnknown, E, U, "nach \"Situation\" wird \"ständig\" nicht verstanden" },
        { "GZT BS-E/BS-A", R::situationUnknown, E, T, "\"BS-E\" und \"BS-A\"" },
        { "GZT BS-", R::situationUnknown, E, U, "\"BS-\" wird nicht verstanden" },
        // The pair: written two ways, a word with the other's abbreviation, the two apart, or with
        // another situation; a refusal names the word or sign not understood.
        { "GZT BS-P/LF2", R::situationUnknown, E, T, "\"BS-P\" und \"LF2\"" },
        { "GZT ständig (BS-T) und vorübergehend", R::situationUnknown, E, T, "\"ständig\" und \"BS-T\"" },
        { "GZT ständig (BS-P) / vorübergehend (BS-P)", R::situationUnknown, E, T, "\"vorübergehend\" und \"BS-P\"" },
        { "GZT ständig (BS-P/BS-T)", R::situationUnknown, E, T, "\"ständig\" und \"BS-T\"" },
        { "GZT ständig (BS-P) vorübergehend (BS-T)", R::situationUnknown, E, T, "\"ständig\" und \"vorübergehend\"" },
        { "GZT BS-P und BS-A", R::situationUnknown, E, T, "\"BS-P\" und \"BS-A\"" },
        { "GZT ständig/außergewöhnlich", R::situationUnknown, E, T, "\"ständig\" und \"außergewöhnlich\"" },
        { "GZT ständig (BS-P) und außergewöhnlich (BS-A)", R::situationUnknown, E, T, "\"ständig\" und \"außergewöhnlich\"" },
        { "GZT ständig (BS-P) / Unfall", R::situationUnknown, E, U, "\"Unfall\" wird nicht verstanden" },
        { "GZT ständig/zeitlich", R::situationUnknown, E, U, "\"zeitlich\" wird nicht verstanden" },
        { "GZT ständig (BS-P) /", R::situationUnknown, E, U, "\"/\" verbindet keine zwei Wörter" },
        { "GZT (BS-P) / (BS-T)", R::situationUnknown, E, U, "\"/\" verbindet keine zwei Wörter" },
        { "GZT ständig ( / BS-P)", R::situationUnknown, E, U, "\"/\" verbindet keine zwei Wörter" },
        // Serviceability: "GZG" and a combination the codes name, read alike.
        { "GZG QUASI-STAENDIGE Kombination", R::situationServiceability, E, N, nullptr },
        { "gzg Häufige", R::situationServiceability, E, N, nullptr },        { "GZG haeufig", R::situationServiceability, E, N, nullptr },
        { "GZG selten", R::situationServiceability, E, N, nullptr },         { "GZG seltene Kombination", R::situationServiceability, E, N, nullptr },
        { "GZG charakteristische Kombination", R::situationServiceability, E, N, nullptr },
        { "GZG  Charakteristisch ", R::situationServiceability, E, N, nullptr },
        { "GZG\xA0" "charakteristische\xA0Kombination", R::situationServiceability, E, N, nullptr },
        { "GZG", R::situationUnknown, E, U, "nach \"GZG\" steht keine Kombination" },                       { "GZG Unfall", R::situationUnknown, E, U, "\"Unfall\" wird nicht verstanden" },
        { "GZG Kombination", R::situationUnknown, E, U, "\"Kombination\" steht ohne Art der Kombination davor" },           { "GZG außergewöhnlich", R::situationUnknown, E, U, "\"außergewöhnlich\" wird nicht verstanden" },
        { "GZG ständig/vorübergehend", R::situationUnknown, E, U, "\"ständig\" wird nicht verstanden" }, { "GZG GEO BS-P", R::situationUnknown, E, U, "\"GEO\" wird nicht verstanden" },
        { "GZG quasi ständig", R::situationUnknown, E, U, "\"quasi\" wird nicht verstanden" },         { "GZG häufig selten", R::situationUnknown, E, T, "\"häufig\" und \"selten\"" },
        { "GZG häufig/selten", R::situationUnknown, E, T, "\"häufig\" und \"selten\"" },         { "GZG häufig und selten", R::situationUnknown, E, T, "\"häufig\" und \"selten\"" },
        { "GZG Häufigkeit", R::situationUnknown, E, U, "\"Häufigkeit\" wird nicht verstanden" },            { "GZG charakteristisch Kombination häufig", R::situationUnknown, E, T, "\"charakteristisch\" und \"häufig\"" },
        { "GZGT GEO BS-P", R::situationUnknown, E, U, "\"GZGT\" wird nicht verstanden" },             { "GZG-häufig", R::situationUnknown, E, U, "\"GZG-häufig\" wird nicht verstanden" },
        { "GZT häufig", R::situationUnknown, E, U, "\"häufig\" wird nicht verstanden" },                { "GZTG charakteristisch", R::situationUnknown, E, U, "\"GZTG\" wird nicht verstanden" },
        { "GZG STR", R::situationUnknown, E, U, "\"STR\" wird nicht verstanden" },
    };
    // Tail of an unknown-situation refusal after GZT, listing the accepted words.
    const std::string kSituations = " (erwartet ist nach \"GZT\" eines von: ständig, vorübergehend, BS-P, LF1, BS-T, LF2, "
                                    "zeitlich befristet, außergewöhnlich, BS-A, LF3, Erdbeben, BS-E, Brand, Lagesicherheit, "
                                    "EQU, Auftrieb, UPL; daneben auch STR, GEO, GEO-2 oder GEO-3; danach auch Situation, "
                                    "Bemessungssituation, Kombination oder Lastfall).";
    // Tail of an unknown-combination refusal after GZG, listing the accepted combinations.
    const std::string kCombinations = " (erwartet ist nach \"GZG\" eines von: charakteristisch, selten, häufig, "
                                      "quasi-ständig; danach auch Situation, Bemessungssituation, Kombination oder Lastfall).";
    // Tail of a refusal for a kind that begins with neither GZT nor GZG.
    const std::string kProofs = " (erwartet ist \"GZT ...\" für die Tragfähigkeit oder \"GZG ...\" für die "
                                "Gebrauchstauglichkeit).";
    // The two settings as the setting refusal names them: index 0 for setting 0, index 1 for
    // setting 1.
    const std::string kNamed[] = { "\"Ständig/vorübergehend\" (BS-P, LF1)", "\"Zeitlich befristet\" (BS-T, LF2)" };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.pszArt + "\"");
        // Situation and Setting read the kind text alone; no rule is passed to them.
        EXPECT_EQ(c.eSituation, R::Situation(c.pszArt));
        EXPECT_EQ(c.eSetting, R::Setting(c.pszArt));
        // Every known situation but serviceability counts as ultimate, equilibrium and uplift
        // included.
        EXPECT_EQ(c.eSituation != R::situationUnknown && c.eSituation != R::situationServiceability, R::IsUltimate(c.pszArt));
        EXPECT_EQ(c.eSituation == R::situationServiceability, R::IsServiceability(c.pszArt));
        EXPECT_EQ(c.eSituation == R::situationAccidental, CLoadCombinations::IsAccidental(c.pszArt));
        // Exceptional covers accidental, seismic and fire, while IsAccidental above is true for
        // the accidental situation alone.
        EXPECT_EQ(c.eSituation == R::situationAccidental || c.eSituation == R::situationSeismic || c.eSituation == R::situationFire,
                  CLoadCombinations::IsExceptional(c.pszArt));
        // S entries must be exactly the cases whose setting is not Either.
        EXPECT_EQ(c.eSetting != E, c.eWhy == S) << "the word naming the setting";
        // The calculation's list is the typed proof's; a proof of a limit state is named without
        // a rule too (the letters "GZT" or "GZG" first, blanks before them aside, whatever
        // follows), anything else without a rule is no combination.
        const std::string strArt = c.pszArt;
        // True where the kind is the word itself, or begins with it followed by a blank or a
        // non-breaking 0xA0 byte; the four compared characters fit the three-letter words passed.
        // "GZTBS-P" fails, "GZT\xA0BS-P" passes.
        const auto beginsWithWord = [&](const char* pszWord) {
            return strArt == pszWord || strArt.compare(0, 4, std::string(pszWord) + " ") == 0 ||
                   strArt.compare(0, 4, std::string(pszWord) + "\xA0") == 0;
        };
        // The first three characters after leading blanks, lowercased: " GZT GEO BS-P" and
        // "GZTBS-P" both give "gzt", "Tragfähigkeit" gives "tra".
        std::string strLetters = strArt.substr(std::min(strArt.size(), strArt.find_first_not_of(' ')), 3);
        for (char& ch : strLetters)
            ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
        // Decides whether an unknown kind is still refused without a rule.
        const bool bLimitState = strLetters == "gzt" || strLetters == "gzg";
        std::string strExpected;
        // The two-situations text says "Bemessungssituationen" after GZT and "Kombinationen"
        // otherwise.
        if (c.eWhy == T)
            strExpected = std::string(beginsWithWord("GZT") ? ": der Nachweis nennt zwei Bemessungssituationen: "
                                                            : ": der Nachweis nennt zwei Kombinationen: ") + c.pszWhat + ".";
        else if (c.eWhy == U)
            strExpected = beginsWithWord("GZT")   ? ": die Bemessungssituation ist unbekannt, " + std::string(c.pszWhat) + kSituations
                          : beginsWithWord("GZG") ? ": die Kombination ist unbekannt, " + std::string(c.pszWhat) + kCombinations
                                                  : ": der Nachweis ist unbekannt, " + std::string(c.pszWhat) + kProofs;
        // A known kind is never refused for its kind, with a rule or without.
        if (c.eSituation != R::situationUnknown) {
            EXPECT_TRUE(c.eWhy == N || c.eWhy == S);
            EXPECT_EQ("", R::KindRefusal(c.pszArt, "1.35*(1)"));
            EXPECT_EQ("", R::KindRefusal(c.pszArt, " "));
        } else {
            EXPECT_TRUE(c.eWhy == U || c.eWhy == T);
            EXPECT_EQ("Lastkombination \"" + strArt + "\" mit der Regel \"1.35*(1)\"" + strExpected, R::KindRefusal(c.pszArt, "1.35*(1)"));
            // Without a rule an unknown kind is refused only when its first letters are gzt or
            // gzg: "Tragfähigkeit" then gives no refusal, " GZT GEO BS-P" does.
            EXPECT_EQ(bLimitState ? "Lastkombination \"" + strArt + "\" ohne Regel" + strExpected : std::string(),
                      R::KindRefusal(c.pszArt, " "));
        }
        // At each setting of the position: refused naming the word, the setting it names and the
        // position's where the proof names the other.
        for (int nLastfall : { 0, 1 }) {
            // Setting 1 of the position is transient, setting 0 persistent.
            const R::ESetting ePosition = nLastfall == 1 ? BST : BSP;
            const std::string strRefusal = R::SettingRefusal(c.pszArt, "1.35*(1)", nLastfall);
            // Refused only where the proof names one setting and the position is on the other.
            // Example: "GZT GEO BS-P" at setting 1 differs from BST, so the text names "BS-P",
            // kNamed[0] as the proof's setting and kNamed[1] as the position's.
            if (c.eSetting == E || c.eSetting == ePosition)
                EXPECT_EQ("", strRefusal) << nLastfall;
            else
                EXPECT_EQ("Lastkombination \"" + strArt + "\" mit der Regel \"1.35*(1)\": der Nachweis nennt mit \"" +
                          c.pszWhat + "\" die Bemessungssituation " + kNamed[1 - nLastfall] +
                          ", die Position ist aber auf " + kNamed[nLastfall] +
                          " eingestellt (zu ändern ist der Nachweis oder die Bemessungssituation der Steuerwerte).",
                          strRefusal) << nLastfall;
            // A blank rule gives no combination, so no setting check applies to it.
            EXPECT_EQ("", R::SettingRefusal(c.pszArt, " ", nLastfall)) << "no rule, no combination";
            // ProofRefusal gives the kind refusal for an unknown situation and the setting refusal
            // otherwise.
            const std::string strProof = R::ProofRefusal(c.pszArt, "1.35*(1)", nLastfall);
            EXPECT_EQ(c.eSituation == R::situationUnknown ? R::KindRefusal(c.pszArt, "1.35*(1)") : strRefusal, strProof);
        }
    }
}

TEST(CLoadCombinationsTest, ACombinationOfEquilibriumOrUpliftIsNotCalculatedAndHoldsNoLoadCase)
{
    // Load case 1 permanent, 2 variable: a combination of equilibrium or uplift proves neither
    // the pile's bearing capacity nor its section. A variable load case it alone holds is named,
    // a permanent one refused; one it holds besides a persistent one is held.
    const char* const kOnlyNotOfThePile = "Lastfall 2 ist nur in Lastkombinationen GZT der Lagesicherheit oder des "
                                          "Auftriebs angesetzt, die keine Bemessungssituation des Pfahls sind: seine "
                                          "Lasten gehen in keinen Nachweis ein.";
    // Expected when the serviceability ones hold load case 2 but, of the ultimate ones, only
    // equilibrium or uplift does.
    const char* const kUltimateNotOfThePile = "Lastfall 2 ist nur in Lastkombinationen GZT der Lagesicherheit oder des "
                                              "Auftriebs angesetzt, die keine Bemessungssituation des Pfahls sind: seine "
                                              "Lasten gehen in keinen Nachweis der Tragfähigkeit ein.";
    // Refusal when the permanent load case 1 appears only in equilibrium or uplift rows.
    const char* const kPermanent = "Lastfall 1 kommt nur in Lastkombinationen GZT der Lagesicherheit oder des Auftriebs "
                                   "vor, die keine Bemessungssituation des Pfahls sind: seine Lasten würden nicht angesetzt.";
    struct Case
    {
        std::vector<std::pair<const char*, const char*>> rules;
        size_t nCalculated;             // ultimate and serviceability ones of the position
        const char* pszSentence;        // of load case 2
        const char* pszError;
        const char* why;
    };
    // Example, first case: the BS-P row lacks 2, the GZG row holds it and the uplift row holds it,
    // so 2 counts as left out of the ultimate proofs only.
    const Case kCases[] = {
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT Auftrieb", "1.00*(1) + 1.50*(2)" } },
          2, kUltimateNotOfThePile, nullptr, "only uplift holds it of the ultimate ones" },
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1)" }, { "GZT Lagesicherheit", "1.10*(1) + 1.50*(2)" } },
          2, kOnlyNotOfThePile, nullptr, "only equilibrium holds it" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT Lagesicherheit", "1.10*(1) + 1.50*(2)" } },
          2, nullptr, nullptr, "a persistent one holds it too" },
        { { { "GZT GEO BS-P", "1.50*(2)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT Lagesicherheit", "1.35*(1) + 1.50*(2)" } },
          2, nullptr, kPermanent, "a permanent one only in equilibrium" },
        { { { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" }, { "GZT Auftrieb", "1.00*(1)" } },
          1, nullptr, nullptr, "no ultimate design combination: the program's own" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = BuildInput(hDoc, c.rules);
        AddActions(hInput, { { 1, 0, 0 }, { 2, 1, 0 } }, { 0.6 });
        CLoadCombinations lk;
        try {
            lk.Read(CCalcElement(hInput), { 1, 2 }, { { 1.0 }, { 1.0 } });
            EXPECT_EQ(nullptr, c.pszError);
            size_t nCalculated = 0;
            // Equilibrium and uplift rows must never land in All; the rows read from the position
            // are counted apart from the program's own.
            for (const CCombination& comb : lk.All()) {
                EXPECT_NE(CCombinationRule::situationNotOfThePile, comb.eSituation) << comb.strArt;
                nCalculated += comb.bDefault ? 0 : 1;
            }
            EXPECT_EQ(c.nCalculated, nCalculated);
            // The single equilibrium or uplift row, the last of each case, is kept aside in
            // NotOfThePile under its kind as written.
            ASSERT_EQ(1u, lk.NotOfThePile().size());
            EXPECT_EQ(c.rules.back().first, lk.NotOfThePile()[0].strArt);
            // Only the last case lacks an ultimate design row, so only there must the program's
            // own be added.
            EXPECT_EQ(c.nCalculated == 1, lk.HasDefaultCombinations());
            const std::vector<std::string> sentences = CReportBlocks::NotCombinedSentences(lk, true);
            if (c.pszSentence)
                EXPECT_EQ(std::vector<std::string>{ c.pszSentence }, sentences);
            else
                EXPECT_TRUE(sentences.empty()) << sentences.front();
        } catch (const CCalcError& e) {
            EXPECT_STREQ(c.pszError ? c.pszError : "", e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, AProofNamingTheOtherSettingIsRefusedNamingBoth)
{
    // The position designs every proof of the fundamental combination with the factors of its
    // setting: a proof that names the other ("ständig", BS-P, LF1 at "(LF2) Zeitlich befristet";
    // "vorübergehend", BS-T, LF2, "zeitlich befristet" at "(LF1)") is refused naming the word,
    // the setting it names and the position's, never designed with the factors of the setting it
    // does not name; one that names neither ("ständig/vorübergehend", "GZT") follows the setting.
    struct Case
    {
        const char* pszArt;
        int nLastfall;
        const char* pszWord;    // naming the other setting; nullptr: taken
    };
    // Example: "GZT BS-P" at setting 1 is refused naming "BS-P", while the same kind at setting 0
    // is taken.
    const Case kCases[] = {
        { "GZT BS-P", 1, "BS-P" },                    { "GZT LF1", 1, "LF1" },
        { "GZT GEO BS-P", 1, "BS-P" },                { "GZT LF 1 (STR)", 1, "LF 1" },
        { "GZT BS-T", 0, "BS-T" },                    { "GZT LF2", 0, "LF2" },
        { "GZT zeitlich befristet", 0, "zeitlich befristet" }, { "GZT STR/GEO-2 BS-T", 0, "BS-T" },
        { "GZT ständig", 1, "ständig" },              { "GZT vorübergehend", 0, "vorübergehend" },
        { "GZT ständige Bemessungssituation", 1, "ständige" },
        { "GZT Vorübergehende Situation (BS-T)", 0, "Vorübergehende" },
        { "GZT ständig/vorübergehend (BS-T)", 0, "BS-T" },
        { "GZT BS-P", 0, nullptr },                   { "GZT LF1", 0, nullptr },
        { "GZT BS-T", 1, nullptr },                   { "GZT Zeitlich befristete Situation", 1, nullptr },
        { "GZT ständig/vorübergehend", 0, nullptr },  { "GZT ständig/vorübergehend", 1, nullptr },
        { "GZT ständig", 0, nullptr },                { "GZT vorübergehend", 1, nullptr },
        { "GZT ständige Situation (BS-P)", 0, nullptr }, { "GZT Ständige und vorübergehende Situation", 1, nullptr },
        { "GZT", 0, nullptr },                        { "GZT STR/GEO", 1, nullptr },
        { "GZT BS-P (STR)", 0, nullptr },             { "GZT LF 2", 1, nullptr },
        { "GZT BS-P/BS-T", 1, nullptr },              { "GZT LF1/LF2", 0, nullptr },
        { "GZT ständig (BS-P) / vorübergehend (BS-T)", 1, nullptr },
        { "GZT ständig/vorübergehend (BS-P) (BS-T)", 0, nullptr },
        { "GZT ständig/zeitlich befristet", 1, nullptr },
    };
    const char* const kRule = "1.35*(1) + 1.50*(2)";
    // The settings as the refusal names them, indexed by the setting number.
    const std::string kNamed[] = { "\"Ständig/vorübergehend\" (BS-P, LF1)", "\"Zeitlich befristet\" (BS-T, LF2)" };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszArt) + " at setting " + std::to_string(c.nLastfall));
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = BuildInput(hDoc, { { c.pszArt, kRule }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
        AddActions(hInput, { { 1, 0, 0 }, { 2, 1, 0 } }, { 0.6 });
        // The setting goes into a steu element's lastfall attribute, beside the combinations.
        NORVIK_SetInt(NORVIK_AddChildElement(hInput, "steu"), "lastfall", c.nLastfall);
        CLoadCombinations lk;
        try {
            lk.Read(CCalcElement(hInput), { 1, 2 }, { { 1.0 }, { 1.0 } });
            EXPECT_EQ(nullptr, c.pszWord);
            // A taken proof gives one ultimate combination carrying the kind exactly as written.
            ASSERT_EQ(1u, lk.Ultimate().size());
            EXPECT_EQ(c.pszArt, lk.Ultimate()[0]->strArt);
        } catch (const CCalcError& e) {
            ASSERT_NE(nullptr, c.pszWord) << e.what();
            // A setting refusal names the combinations as its source.
            EXPECT_EQ(CCalcError::sourceCombinations, e.GetSource());
            EXPECT_EQ(std::string("Lastkombination \"") + c.pszArt + "\" mit der Regel \"" + kRule +
                          "\": der Nachweis nennt mit \"" + c.pszWord + "\" die Bemessungssituation " + kNamed[1 - c.nLastfall] +
                          ", die Position ist aber auf " + kNamed[c.nLastfall] +
                          " eingestellt (zu ändern ist der Nachweis oder die Bemessungssituation der Steuerwerte).",
                      e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, AProofOfALimitStateWithoutARuleIsNamedWhereItsSituationIsUnknown)
{
    // A combination without a rule holds nothing; one whose proof names a situation the program
    // does not know ("GZT Erdrutsch") was meant as one and is refused by name, as it is with a
    // rule. A row of another kind without a rule, or a blank one, is none.
    struct Case
    {
        const char* pszArt;
        const char* pszRefusal;
    };
    // Example: "GZT Erdrutsch" begins with GZT, so without a rule it is refused as an unknown
    // situation; "Bemerkung" does not, so it is no combination and is passed over.
    const Case kCases[] = {
        { "GZT Erdrutsch", "Lastkombination \"GZT Erdrutsch\" ohne Regel: die Bemessungssituation ist unbekannt, "
                           "\"Erdrutsch\" wird nicht verstanden (erwartet ist nach \"GZT\" eines von: ständig, "
                           "vorübergehend, BS-P, LF1, BS-T, LF2, zeitlich befristet, außergewöhnlich, BS-A, LF3, Erdbeben, "
                           "BS-E, Brand, Lagesicherheit, EQU, Auftrieb, UPL; daneben auch STR, GEO, GEO-2 oder GEO-3; "
                           "danach auch Situation, Bemessungssituation, Kombination oder Lastfall)." },
        { "GZG Unfall", "Lastkombination \"GZG Unfall\" ohne Regel: die Kombination ist unbekannt, \"Unfall\" wird nicht "
                        "verstanden (erwartet ist nach \"GZG\" eines von: charakteristisch, selten, häufig, quasi-ständig; "
                        "danach auch Situation, Bemessungssituation, Kombination oder Lastfall)." },
        // Two situations without a rule are named as with one.
        { "GZT ständig (BS-T)", "Lastkombination \"GZT ständig (BS-T)\" ohne Regel: der Nachweis nennt zwei "
                                "Bemessungssituationen: \"ständig\" und \"BS-T\"." },
        // "GZT" or "GZG" glued to what follows, or after blanks, is meant as a proof all the same.
        { "GZT: Erdrutsch", "Lastkombination \"GZT: Erdrutsch\" ohne Regel: der Nachweis ist unbekannt, \"GZT:\" wird nicht "
                            "verstanden (erwartet ist \"GZT ...\" für die Tragfähigkeit oder \"GZG ...\" für die "
                            "Gebrauchstauglichkeit)." },
        { "GZT-STR", "Lastkombination \"GZT-STR\" ohne Regel: der Nachweis ist unbekannt, \"GZT-STR\" wird nicht verstanden "
                     "(erwartet ist \"GZT ...\" für die Tragfähigkeit oder \"GZG ...\" für die Gebrauchstauglichkeit)." },
        { " gzg Unfall", "Lastkombination \" gzg Unfall\" ohne Regel: der Nachweis ist unbekannt, er beginnt mit einem "
                         "Leerzeichen (erwartet ist \"GZT ...\" für die Tragfähigkeit oder \"GZG ...\" für die "
                         "Gebrauchstauglichkeit)." },
        { "GZT BS-A", nullptr },
        { "Bemerkung", nullptr },
        { "", nullptr },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszArt);
        // An empty rule and a blank one are both tried and must behave alike.
        for (const char* pszRule : { "", " " }) {
            const int hDoc = NORVIK_CreateDoc("");
            const int hInput = BuildInput(hDoc, { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { c.pszArt, pszRule } });
            AddActions(hInput, { { 1, 0, 0 }, { 2, 1, 0 } }, { 0.6 });
            CLoadCombinations lk;
            try {
                lk.Read(CCalcElement(hInput), { 1, 2 }, { { 1.0 }, { 1.0 } });
                EXPECT_EQ(nullptr, c.pszRefusal);
                // Only the first row, the valid GZT one, becomes an ultimate combination.
                EXPECT_EQ(1u, lk.Ultimate().size());
            } catch (const CCalcError& e) {
                EXPECT_STREQ(c.pszRefusal ? c.pszRefusal : "", e.what());
                EXPECT_EQ(CCalcError::sourceCombinations, e.GetSource());
            }
            NORVIK_CloseDoc(hDoc);
        }
    }
}

TEST(CLoadCombinationsTest, ARuleMayNameALoadCaseOfTheTableThatHasNoLoads)
{
    // Load cases 1 and 2 have loads; the table holds 3 as well (its loads deleted, or not yet
    // entered): a rule naming it adds nothing; one naming 4, in neither, is refused by name.
    for (int nLf : { 3, 4 }) {
        SCOPED_TRACE(nLf);
        // E.g. "1.35*(1) + 1.50*(2) + 1.50*(3)" in the first pass.
        const std::string strRule = "1.35*(1) + 1.50*(2) + 1.50*(" + std::to_string(nLf) + ")";
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = BuildInput(hDoc, { { "GZT GEO BS-P", strRule.c_str() }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
        // The table holds load case 3 but Read gets only 1 and 2: 3 is known to the table but has
        // no loads.
        AddActions(hInput, { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 0 } }, { 0.6 });
        CLoadCombinations lk;
        try {
            lk.Read(CCalcElement(hInput), { 1, 2 }, { { 1.0 }, { 1.0 } });
            EXPECT_EQ(3, nLf);
            // Naming load case 3 leaves nothing uncombined, nowhere and in the ultimate ones.
            EXPECT_TRUE(lk.NotCombined().empty());
            EXPECT_TRUE(lk.NotCombined(true).empty());
        } catch (const CCalcError& e) {
            EXPECT_EQ(4, nLf);
            EXPECT_EQ("Lastkombination \"GZT GEO BS-P\": die Regel \"" + strRule + "\" nennt Lastfall 4, den die Position "
                      "nicht hat.", e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, OwnCombinationsFindTheGoverningValuesByHand)
{
    // One action per load case 1, 2, ...; each load case's characteristic value (the effect the
    // design follows, e.g. the axial force); psi0 per category, none: the code's (EC).
    struct Case
    {
        std::vector<CTestAction> actions;
        std::vector<double> psi0;
        std::vector<double> values;
        double dMax, dMin, dServiceMax;
        const char* why;
    };
    // Worked values: in the second case the largest is 1.35 x 1000 + 1.50 x 500 = 2100 and the
    // smallest 1.00 x 1000 + 1.50 x (-400) = 400. In the fifth the largest is 1350 + 750 + 1.50 x
    // 0.6 x 400 = 2460 and the characteristic 1000 + 500 + 0.6 x 400 = 1740. In the seventh, psi0
    // 0.7 gives 270 + 150 + 105 = 525 and 200 + 100 + 70 = 370.
    const Case kCases[] = {
        { { { 1, 0, 0 }, { 2, 1, 0 } }, { 0.7 }, { 300.0, -500.0 }, 1.35 * 300.0, -450.0, 300.0,
          "uplift: 1.00 x 300 - 1.50 x 500 = -450 kN (not 1.35 x 300 - 750 = -345)" },
        { { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 1 } }, { 0.7, 0.6 }, { 1000.0, 500.0, -400.0 }, 2100.0, 400.0, 1500.0,
          "1.35 x 1000 + 1.50 x 500 = 2100 kN, the favourable 400 left out (not 1740)" },
        { { { 1, 1, 11 }, { 2, 1, 11 } }, {}, { 100.0, -100.0 }, 150.0, -150.0, 100.0,
          "wind from both sides, two variable load cases: 1.50 x 100 = 150 kN (not 60)" },
        { { { 1, 1, 11, 1 }, { 2, 1, 11, 1 } }, {}, { 100.0, -100.0 }, 150.0, -150.0, 100.0,
          "wind from both sides in one alternative group" },
        { { { 1, 0, 0 }, { 2, 1, 11 }, { 3, 1, 11 } }, {}, { 1000.0, 500.0, 400.0 }, 1350.0 + 750.0 + 0.9 * 400.0,
          1000.0, 1000.0 + 500.0 + 0.6 * 400.0, "no psi0 table: the code's psi0 of wind, 0.6 (not 1.0)" },
        { { { 1, 0, 0 }, { 2, 1, 11 } }, {}, { 1200.0, -2000.0 }, 1620.0, 1200.0 - 3000.0, 1200.0,
          "wind suction: left out of the characteristic combination (E_k 1200, not -800)" },
        { { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 5 } }, { 0.6, 0.7 }, { 200.0, 100.0, 100.0 }, 270.0 + 150.0 + 1.05 * 100.0,
          200.0, 200.0 + 100.0 + 0.7 * 100.0, "a category beyond the table: the code's psi0 (EC Kat. D 0.7)" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
        // No rows: the element has actions only, so Read forms its own combinations.
        AddActions(hInput, c.actions, c.psi0);
        std::vector<int> cases;
        std::vector<CLoadCombinations::Effects> effects;
        for (size_t i = 0; i < c.values.size(); ++i) {
            // Load cases numbered 1, 2, ... in value order, each with its one characteristic
            // effect.
            cases.push_back(static_cast<int>(i) + 1);
            effects.push_back({ c.values[i] });
        }
        CLoadCombinations lk;
        lk.Read(CCalcElement(hInput), cases, effects);
        EXPECT_FALSE(lk.HasOwnCombinations());
        EXPECT_TRUE(lk.HasDefaultCombinations());
        // Sum of factor times characteristic value; a load case the rule does not name has factor
        // 0.
        auto Value = [&](const CCombination* p) {
            double d = 0.0;
            for (size_t i = 0; i < c.values.size(); ++i)
                d += p->Factor(static_cast<int>(i) + 1) * c.values[i];
            return d;
        };
        // Starts far outside any value, so the first combination sets each extreme.
        double dMax = -1e30;
        double dMin = 1e30;
        for (const CCombination* p : lk.Ultimate()) {
            EXPECT_TRUE(p->bDefault);
            // The kinds of the program's ultimate combinations begin with "GZT".
            EXPECT_EQ("GZT", p->strArt.substr(0, 3));
            dMax = std::max(dMax, Value(p));
            dMin = std::min(dMin, Value(p));
        }
        EXPECT_NEAR(c.dMax, dMax, 1e-9);
        EXPECT_NEAR(c.dMin, dMin, 1e-9);
        double dServiceMax = -1e30;
        for (const CCombination* p : lk.Serviceability()) {
            // The first 20 characters are "GZG charakteristisch", the kind before the program's
            // suffix.
            EXPECT_EQ("GZG charakteristisch", p->strArt.substr(0, 20));
            dServiceMax = std::max(dServiceMax, Value(p));
        }
        EXPECT_NEAR(c.dServiceMax, dServiceMax, 1e-9);
        for (const CCombination& comb : lk.All()) {
            // Combinations are numbered 1, 2, ... by their position in All.
            EXPECT_EQ(static_cast<int>(&comb - &lk.All()[0]) + 1, comb.nNr);
            // With an alternative group set, no combination may take both load cases at once.
            if (c.actions[0].nAlternative > 0)
                EXPECT_TRUE(comb.Factor(1) == 0.0 || comb.Factor(2) == 0.0) << "one alternative at a time: " << comb.strRegel;
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, OwnCombinationsKeepEveryAxialForceBesideTheMoment)
{
    // Permanent N = 1000 kN, wind M = 600 kNm: M_Ed = 900 kNm is designed with N = 1350 kN and
    // with N = 1000 kN, which needs more steel. Effects (M, N): the extremes of each alone miss
    // the pair; the vertices of their hull keep it.
    class CHull : public CCombinationChooser
    {
    public:
        // Picks the choices at the hull vertices of the envelope; the Hull arguments are fixed for
        // this test.
        std::vector<CCombinationEnvelope::CChoice> Choose(const CCombinationEnvelope& envelope, bool) override
        {
            std::vector<CCombinationEnvelope::CChoice> choices;
            for (const CCombinationEnvelope::CVertex& v : envelope.Hull({ 0.0, 600.0 }, { 1000.0, 0.0 }, true))
                choices.push_back(v.choice);
            return choices;
        }
    };
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    // Load case 1 in group 0, load case 2 in group 1 with 11 in the third field, the wind of the
    // comment above.
    AddActions(hInput, { { 1, 0, 0 }, { 2, 1, 11 } }, {});
    for (bool bHull : { false, true }) {
        SCOPED_TRACE(bHull ? "hull" : "extremes");
        CHull hull;
        CLoadCombinations lk;
        // Effects as (M, N): load case 1 gives (0, 1000), load case 2 gives (600, 0).
        lk.Read(CCalcElement(hInput), { 1, 2 }, { { 0.0, 1000.0 }, { 600.0, 0.0 } }, bHull ? &hull : nullptr);
        std::vector<std::string> rules;
        for (const CCombination& c : lk.All())
            rules.push_back(c.strRegel);
        // Without the moment the section is never designed (the points with M = 0 lie between
        // their mirror images).
        const std::vector<std::string> expected =
            bHull ? std::vector<std::string>{ "1.35*(1) + 1.50*(2)", "1.00*(1) + 1.50*(2)", "1.00*(1) + 1.00*(2)" }
                  : std::vector<std::string>{ "1.35*(1)", "1.35*(1) + 1.50*(2)", "1.00*(1)", "1.00*(1)", "1.00*(1) + 1.00*(2)" };
        // With the hull: 1.35*(1) + 1.50*(2) gives (900, 1350), 1.00*(1) + 1.50*(2) gives (900,
        // 1000), and the characteristic 1.00*(1) + 1.00*(2) gives (600, 1000). The extremes keep
        // 1.35*(1) and 1.00*(1) twice, all with M = 0.
        EXPECT_EQ(expected, rules);
        // The first combination with the wind names LF 2 as the leading action: index 0 with the
        // hull, 1 with the extremes.
        EXPECT_EQ("GZT (programmseitig, Leiteinwirkung LF 2)", lk.All()[bHull ? 0 : 1].strArt);
        EXPECT_EQ("GZG charakteristisch (programmseitig, Leiteinwirkung LF 2)", lk.All().back().strArt);
    }
    // Without a chooser the first combination takes the permanent load case alone.
    EXPECT_EQ("GZT (programmseitig, ständige Lastfälle)", [&] {
        CLoadCombinations lk;
        lk.Read(CCalcElement(hInput), { 1, 2 }, { { 0.0, 1000.0 }, { 600.0, 0.0 } });
        return lk.All()[0].strArt;
    }());
    NORVIK_CloseDoc(hDoc);

    // Each permanent action on its own where the position proves them with gamma_G,inf.
    const int hDoc2 = NORVIK_CreateDoc("");
    const int hInput2 = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc2), "input");
    AddActions(hInput2, { { 1, 0, 0 }, { 2, 0, 0 } }, {});
    // With nachweisMitGammaInf set, each permanent load case is taken at 1.00 while the other is
    // at 1.35. Effects 1.0 and -1.0 give 1.00 - 1.35 = -0.35 and 1.35 - 1.00 = 0.35.
    NORVIK_SetInt(NORVIK_FindFirstChild(hInput2, "lastUeberlagerung"), "nachweisMitGammaInf", 1);
    CLoadCombinations each;
    each.Read(CCalcElement(hInput2), { 1, 2 }, { { 1.0 }, { -1.0 } });
    std::vector<std::string> eachRules;
    for (const CCombination* c : each.Ultimate())
        eachRules.push_back(c->strRegel);
    EXPECT_EQ((std::vector<std::string>{ "1.00*(1) + 1.35*(2)", "1.35*(1) + 1.00*(2)" }), eachRules)
        << "the one favourable, the other unfavourable";
    NORVIK_CloseDoc(hDoc2);

    // Only serviceability combinations given: the ultimate ones are added.
    const int hDoc3 = NORVIK_CreateDoc("");
    const int hInput3 = BuildInput(hDoc3, { { "GZG häufig", "1.00*(2)" } });
    // Load cases 2 and 5, both in group 0, and one GZG rule naming only 2.
    AddActions(hInput3, { { 2, 0, 0 }, { 5, 0, 0 } }, {});
    CLoadCombinations only;
    only.Read(CCalcElement(hInput3), { 2, 5 }, { { 1.0 }, { 1.0 } });
    ASSERT_EQ(3u, only.All().size());
    EXPECT_TRUE(only.HasOwnCombinations());
    EXPECT_TRUE(only.HasDefaultCombinations());
    // The given GZG row comes first; the program's ultimate one follows as number 2, then a third
    // with both load cases at 1.00.
    EXPECT_FALSE(only.All()[0].bUltimate);
    EXPECT_TRUE(only.All()[1].bDefault);
    EXPECT_EQ(2, only.All()[1].nNr);
    EXPECT_EQ("1.00*(2) + 1.00*(5)", only.All()[2].strRegel);
    NORVIK_CloseDoc(hDoc3);
}

TEST(CLoadCombinationsTest, OwnCombinationsRefusedWhereTheActionTypesAreUnknown)
{
    struct Case { std::vector<CTestAction> actions; const char* why; };
    // No action at all, or only load case 2 with one while Read is given 2 and 5.
    const Case kCases[] = {
        { {}, "no actions at all" },
        { { { 2, 0, 0 } }, "load case 5 without action" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
        if (!c.actions.empty())
            AddActions(hInput, c.actions, {});
        CLoadCombinations lk;
        try {
            lk.Read(CCalcElement(hInput), { 2, 5 }, { { 1.0 }, { 1.0 } });
            ADD_FAILURE() << "no error";
        } catch (const CCalcError& e) {
            // Both are refused with the same message.
            EXPECT_STREQ("Keine Lastkombinationen vorhanden.", e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, RefusesAPermanentOrUnassignedLoadCaseThatNoUltimateCombinationHolds)
{
    // Load case 1 permanent, 2 and 3 variable; 1 and 2 carry loads, 3 none.
    const std::vector<CTestAction> kAll = { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 0 } };
    // Refusal texts expected for a permanent or unassigned load case that the ultimate
    // combinations leave out entirely, or hold only in exceptional ones.
    const char* const kLost1 = "Lastfall 1 kommt in keiner Lastkombination GZT vor: seine Lasten würden nicht angesetzt.";
    const char* const kLost2 = "Lastfall 2 kommt in keiner Lastkombination GZT vor: seine Lasten würden nicht angesetzt.";
    const char* const kOnly1 = "Lastfall 1 kommt nur in Lastkombinationen GZT einer außergewöhnlichen Bemessungssituation vor: "
                               "seine Lasten würden in der ständigen und vorübergehenden nicht angesetzt.";
    const char* const kOnly1SeismicFire = "Lastfall 1 kommt nur in Lastkombinationen GZT einer Erdbeben- oder "
                                          "Brand-Bemessungssituation vor: seine Lasten würden in der ständigen und "
                                          "vorübergehenden nicht angesetzt.";
    const char* const kOnly1Fire = "Lastfall 1 kommt nur in Lastkombinationen GZT einer Brand-Bemessungssituation vor: "
                                   "seine Lasten würden in der ständigen und vorübergehenden nicht angesetzt.";
    struct Case { std::vector<std::pair<const char*, const char*>> combinations; std::vector<CTestAction> actions; const char* pszError; const char* why; };
    // Example: in "named twice, adding up to nothing", 1.00 - 1.00 = 0 for load case 1, so it
    // counts as held by no ultimate combination.
    const Case kCases[] = {
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } }, kAll, nullptr, "all held" },
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZT GEO BS-P", "1.00*(1) + 1.50*(2)" } }, kAll, nullptr, "held by one combination" },
        { { { "GZT GEO BS-P", "1.35*(2)" } }, kAll, kLost1, "a permanent load case lost" },
        { { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1)" } }, kAll, nullptr,
          "a variable load case may stay out where it helps" },
        { { { "GZT GEO BS-P", "1.35*(1)" } }, { { 1, 0, 0 }, { 3, 1, 0 } }, kLost2, "the table lost load case 2" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1)" } }, { { 1, 0, 0 } }, nullptr,
          "held although the table lost it" },
        { { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1)" } }, { { 1, 0, 0 }, { 2, 1, 0 } }, nullptr,
          "a load case without loads need not act" },
        { { { "GZT GEO BS-P", "1.50*(2) + 1.00*(1) - 1.00*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } }, kAll, kLost1,
          "named twice, adding up to nothing" },
        { { { "GZT GEO BS-P", "1.50*(2)" }, { "GZT GEO BS-A", "1.00*(1) + 1.00*(2)" } }, kAll, kOnly1,
          "a permanent load case only in an accidental one" },
        { { { "GZT ständig/vorübergehend", "1.50*(2)" }, { "GZT Erdbeben", "1.00*(1)" }, { "GZT Brand", "1.00*(1)" } }, kAll,
          kOnly1SeismicFire, "a permanent load case only in seismic and fire ones" },
        { { { "GZT ständig/vorübergehend", "1.50*(2)" }, { "GZT Brand", "1.00*(1)" } }, kAll, kOnly1Fire,
          "a permanent load case only in a fire one" },
        { { { "GZT GEO BS-A", "1.00*(1) + 1.00*(2)" } }, kAll, kOnly1, "only accidental ultimate ones" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = BuildInput(hDoc, c.combinations);
        AddActions(hInput, c.actions, { 0.6 });
        CLoadCombinations lk;
        try {
            // Effects 1.0, -2.0 and 0.0: load case 3 carries nothing, as the comment above says.
            lk.Read(CCalcElement(hInput), { 1, 2, 3 }, { { 1.0 }, { -2.0 }, { 0.0 } });
            EXPECT_EQ(nullptr, c.pszError);
        } catch (const CCalcError& e) {
            EXPECT_STREQ(c.pszError ? c.pszError : "", e.what());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CLoadCombinationsTest, ALoadCaseOfTwoActionsIsRefusedNamingBoth)
{
    // Load case 1 permanent (action 1); load case 2 in the rows given, of action 2 (variable) or
    // 1. Its last row is no choice, nor its first: the table is refused with the position's own
    // combinations and with the program's alike; rows repeating one action are that action.
    struct Case { std::vector<CTestAction> rows; const char* pszError; };
    // Fields as used here: load case, group, two zeros, then the action number.
    const CTestAction kPermanent = { 1, 0, 0, 0, 1 };
    const CTestAction kVariable2 = { 2, 1, 0, 0, 2 };
    const CTestAction kPermanent2 = { 2, 0, 0, 0, 1 };
    const char* const kTwo21 = "Lastfall 2 ist zwei Einwirkungen zugeordnet (2 und 1): ihm in der Lastfalltabelle die "
                               "eine zuordnen, die gelten soll.";
    // Example: rows kPermanent, kVariable2, kPermanent2 give load case 2 first to action 2, then
    // to action 1, and the message lists them in that order. A repeated row of action 2 adds
    // nothing.
    const Case kCases[] = {
        { { kPermanent, kVariable2, kPermanent2 }, kTwo21 },
        { { kPermanent, kPermanent2, kVariable2 },
          "Lastfall 2 ist zwei Einwirkungen zugeordnet (1 und 2): ihm in der Lastfalltabelle die eine zuordnen, die "
          "gelten soll." },
        { { kPermanent, kVariable2, kPermanent2, kVariable2 }, kTwo21 },
        { { kPermanent, kVariable2, kPermanent2, { 2, 1, 0, 0, 3 } },
          "Lastfall 2 ist mehreren Einwirkungen zugeordnet (2, 1 und 3): ihm in der Lastfalltabelle die eine zuordnen, "
          "die gelten soll." },
        { { kPermanent, kVariable2, kVariable2 }, nullptr },
        { { kPermanent, kVariable2, { 4, 1, 0, 0, 2 }, { 4, 0, 0, 0, 1 } },
          "Lastfall 4 ist zwei Einwirkungen zugeordnet (2 und 1): ihm in der Lastfalltabelle die eine zuordnen, die "
          "gelten soll." },
    };
    for (const Case& c : kCases) {
        for (const bool bOwn : { true, false }) {
            SCOPED_TRACE(std::string(c.pszError ? c.pszError : "one action") + (bOwn ? ", own rules" : ", the program's"));
            const int hDoc = NORVIK_CreateDoc("");
            // With bOwn false no rows are given, so the program's own combinations meet the same
            // table.
            const int hInput =
                BuildInput(hDoc, bOwn ? std::vector<std::pair<const char*, const char*>>{ { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" },
                                                                                         { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } }
                                      : std::vector<std::pair<const char*, const char*>>{});
            AddActions(hInput, c.rows, { 0.6 });
            CLoadCombinations lk;
            try {
                lk.Read(CCalcElement(hInput), { 1, 2 }, { { 1.0 }, { 2.0 } });
                EXPECT_EQ(nullptr, c.pszError);
                // An accepted table must leave load case 2 combined.
                EXPECT_TRUE(lk.Combines(2));
            } catch (const CCalcError& e) {
                EXPECT_STREQ(c.pszError ? c.pszError : "", e.what());
                EXPECT_EQ(CCalcError::sourceCombinations, e.GetSource());
            }
            NORVIK_CloseDoc(hDoc);
        }
    }
}

TEST(CLoadCombinationsTest, DistinctLoadCases)
{
    // Sorted ascending with duplicates removed: {3, 2, 3, -1, 2} becomes {-1, 2, 3}.
    EXPECT_EQ((std::vector<int>{ -1, 2, 3 }), CLoadCombinations::Distinct({ 3, 2, 3, -1, 2 }));
    EXPECT_TRUE(CLoadCombinations::Distinct({}).empty());
}

TEST(CLoadCombinationsTest, RefusesMoreLoadCasesThanItKeeps)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    // 301 load cases, each with its own variable action.
    std::vector<int> cases(301);
    std::vector<CTestAction> actions;
    for (int i = 0; i < 301; ++i) {
        cases[i] = i + 1;
        actions.push_back({ i + 1, 1, 0 });
    }
    AddActions(hInput, actions, { 0.6 });
    const std::vector<CLoadCombinations::Effects> effects(301, CLoadCombinations::Effects{ 1.0 });
    CLoadCombinations lk;
    try {
        lk.Read(CCalcElement(hInput), cases, effects);
        ADD_FAILURE() << "no error";
    } catch (const CCalcError& e) {
        EXPECT_STREQ("Zu viele Lastfälle (höchstens 300).", e.what());
    }
    // One fewer, 300, must be accepted.
    cases.pop_back();
    lk.Read(CCalcElement(hInput), cases, std::vector<CLoadCombinations::Effects>(300, CLoadCombinations::Effects{ 1.0 }));
    EXPECT_EQ(4u, lk.All().size())
        << "of each kind the combination of the largest and of the smallest value, found without forming the others";
    NORVIK_CloseDoc(hDoc);
}

// Accidental and seismic actions belong to neither the persistent and transient design situation
// nor the characteristic combination: the own combinations leave them out, and say which.
TEST(CLoadCombinationsTest, OwnCombinationsLeaveOutAccidentalAndSeismicActions)
{
    struct Case
    {
        std::vector<std::pair<const char*, const char*>> given;
        std::vector<CTestAction> actions;
        std::vector<int> leftOut;
        std::vector<bool> combined;     // per load case left out: held by a combination of the position
        const char* why;
    };
    // Example, second case: load case 2 in group 6 and 3 in group 3 are both left out, only the
    // first marked seismic.
    const Case kCases[] = {
        { {}, { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 3, 0 } }, { 3 }, { false }, "accidental, no combinations given" },
        { {}, { { 1, 0, 0 }, { 2, 6, 0 }, { 3, 3, 0 } }, { 2, 3 }, { false, false }, "seismic and accidental" },
        { { { "GZT STR BS-P", "1.35*(1) + 1.50*(2)" }, { "GZT STR BS-A", "1.00*(1) + 1.00*(3)" } },
          { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 3, 0 } }, { 3 }, { true },
          "only the characteristic ones are the program's; the accidental one acts in the position's own" },
        { {}, { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 1, 0 } }, {}, {}, "nothing to leave out" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = BuildInput(hDoc, c.given);
        AddActions(hInput, c.actions, {});
        CLoadCombinations lk;
        // Every load case pushes the pile: each would govern.
        lk.Read(CCalcElement(hInput), { 1, 2, 3 }, { { 1.0 }, { 1.0 }, { 1.0 } });
        ASSERT_TRUE(lk.HasDefaultCombinations());
        std::vector<int> leftOut;
        for (const CLoadCombinations::CLeftOut& l : lk.LeftOutOfOwn()) {
            leftOut.push_back(l.nLoadCase);
            EXPECT_EQ(l.nLoadCase, l.nAction) << "each load case its own action";
            // bSeismic is expected exactly for the load cases in group 6.
            EXPECT_EQ(c.actions[l.nLoadCase - 1].nGroup == 6, l.bSeismic);
        }
        EXPECT_EQ(c.leftOut, leftOut);
        for (size_t i = 0; i < c.leftOut.size(); ++i)
            EXPECT_EQ(c.combined[i], lk.Combines(c.leftOut[i])) << c.leftOut[i];
        // Only the program's combinations must leave them out with factor 0.0; the permanent load
        // case 1 must act in each of them.
        for (const CCombination& comb : lk.All()) {
            if (!comb.bDefault)
                continue;
            for (int nCase : c.leftOut)
                EXPECT_EQ(0.0, comb.Factor(nCase)) << comb.strArt << ": " << comb.strRegel;
            EXPECT_NE(0.0, comb.Factor(1)) << comb.strRegel;
        }
        NORVIK_CloseDoc(hDoc);
    }
}
TEST(CLoadCombinationsTest, RuleTextShowsEveryDecimalOfAFactor)
{
    // Two decimals at least, more where the factor has them: 1.5 x 0.53 = 0.795 (not "0.80"),
    // so that the rule can be recomputed from the document.
    struct Case { Factors factors; const char* pszRule; };
    // Worked values: 1.5 x 0.7 = 1.05 fits two decimals, 1.5 x 0.75 = 1.125 needs three, 1/3 shows
    // six, and -0.5 appears as "+ -0.50", which ParseRule reads back.
    const Case kCases[] = {
        { { { 1, 1.35 }, { 2, 1.5 } }, "1.35*(1) + 1.50*(2)" },
        { { { 1, 1.0 }, { 3, 1.5 * 0.53 } }, "1.00*(1) + 0.795*(3)" },
        { { { 2, 1.5 * 0.7 }, { 4, 1.5 * 0.75 } }, "1.05*(2) + 1.125*(4)" },
        { { { 5, 0.123456 }, { 6, -0.5 } }, "0.123456*(5) + -0.50*(6)" },
        { { { 7, 1.0 / 3.0 } }, "0.333333*(7)" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszRule);
        // RuleText must give exactly this text for the factors.
        EXPECT_EQ(c.pszRule, CLoadCombinations::RuleText(c.factors));
        Factors parsed;
        ASSERT_TRUE(CLoadCombinations::ParseRule(c.pszRule, parsed));
        ASSERT_EQ(c.factors.size(), parsed.size());
        for (size_t i = 0; i < parsed.size(); ++i)
            EXPECT_NEAR(c.factors[i].second, parsed[i].second, 5e-7) << "recomputed from the text";
    }
}

TEST(CLoadCombinationsTest, ReadsEveryRuleAndMarksTheRepeatedOnes)
{
    // 1,351 rules, the ultimate ones in three proofs: each is read, numbered in order, and a rule
    // of the same kind and factors as an earlier one names it (its results are the earlier one's);
    // an accidental or characteristic one with the same factors is of another kind.
    std::vector<CTestAction> actions = { { 1, 0, 0 } };
    for (int lf = 2; lf <= 7; ++lf)
        actions.push_back({ lf, 1, 0 });
    // GeneratedCombinations yields 1351 rules for these seven actions.
    const std::vector<std::pair<std::string, std::string>> generated = GeneratedCombinations(actions, { 0, 6, 9, 5 });
    ASSERT_EQ(1351u, generated.size());
    std::vector<std::pair<const char*, const char*>> rules;
    for (const auto& g : generated)
        rules.emplace_back(g.first.c_str(), g.second.c_str());
    // Same factors as the first rule but accidental: another kind, so no repeat of it.
    rules.emplace_back("GZT STR BS-A außergewöhnlich", generated[0].second.c_str());
    // The terms of an earlier rule in another order.
    rules.emplace_back("GZT GEO BS-P", "1.50*(7) + 1.00*(1)");
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = BuildInput(hDoc, rules);
    CLoadCombinations lk;
    lk.Read(CCalcElement(hInput), { 1, 2, 3, 4, 5, 6, 7 }, {});
    // The 1351 generated rules plus the two appended.
    ASSERT_EQ(1353u, lk.All().size());
    std::vector<const CCombination*> first;
    for (const CCombination& c : lk.All()) {
        EXPECT_EQ(static_cast<int>(&c - &lk.All()[0]) + 1, c.nNr);
        // A first has nSameAs 0; a repeat points back by number to a rule that must itself be a
        // first.
        if (c.nSameAs == 0) {
            first.push_back(&c);
            continue;
        }
        ASSERT_LT(c.nSameAs, c.nNr);
        const CCombination& o = lk.All()[c.nSameAs - 1];
        EXPECT_EQ(0, o.nSameAs) << "the first of its factors";
        EXPECT_EQ(o.bUltimate, c.bUltimate);
        EXPECT_EQ(o.bAccidental, c.bAccidental);
        EXPECT_EQ(o.factors.size(), c.factors.size());
        for (const auto& f : c.factors)
            EXPECT_EQ(f.second, o.Factor(f.first));
    }
    EXPECT_EQ(386u + 193u + 1u, first.size()) << "three ultimate proofs alike; the accidental one on its own";
    const CCombination& last = lk.All().back();
    EXPECT_NE(0, last.nSameAs) << "the terms in another order";
    EXPECT_EQ("1.00*(1) + 1.50*(7)", lk.All()[last.nSameAs - 1].strRegel);
    // SameAs lists the repeats of a first in order, the appended rule last.
    const std::vector<const CCombination*> same = lk.SameAs(lk.All()[last.nSameAs - 1]);
    ASSERT_EQ(3u, same.size());
    EXPECT_EQ(&last, same.back());
    NORVIK_CloseDoc(hDoc);
}

TEST(CLoadCombinationsTest, RepeatedRulesAsEveryPairOfRulesComparedFinds)
{
    // Rules that are the same with their terms in another order, with a term of 0 or a load case
    // named twice, or whose factor text differs beyond what a number holds; others that differ
    // in the last decimal, in the sign or in their kind; drawn many times over. Each rule's
    // first of the same kind and factors (zero factors left out), found by comparing it with
    // every rule before it, and the repeats of each.
    const char* const kArts[] = { "GZT STR BS-P", "GZT GEO BS-P", "GZT STR BS-A außergewöhnlich", "GZG charakteristisch" };
    const char* const kRules[] = {
        "1.35*(1) + 1.50*(2)",
        "1.50*(2) + 1.35*(1)",
        "1.35*(1) + 0.00*(3) + 1.50*(2)",
        "1.3500000000000001*(1) + 1.5*(2)",
        "1.350001*(1) + 1.50*(2)",
        "1.35*(1) + 1.500000000001*(2)",
        "1.00*(1) + 0.35*(1) + 1.50*(2)",
        "1.00*(3) + 1.35*(1) - 1.00*(3) + 1.50*(2)",
        "1.35*(1) - 1.50*(2)",
        "1.35*(1) + 1.50*(2) + 1.05*(3)",
        "1.05*(3) + 1.50*(2) + 1.35*(1)",
        "1.35*(1) + 1.05*(2) + 1.50*(3)",
        "1.00*(1)",
        "1.00*(1) + 0.00*(2)",
        "1.00*(4) + 1.35*(1) - 1.00*(4)",
        "1.00*(5) + 1.00*(1)",
    };
    // A fixed seed keeps the draws the same on each run.
    CTestRandom r(7);
    std::vector<std::string> arts;
    std::vector<std::string> texts;
    // 600 rows, each of a random kind and a random rule.
    for (int i = 0; i < 600; ++i) {
        arts.push_back(kArts[r.Below(4)]);
        texts.push_back(kRules[r.Below(static_cast<int>(std::size(kRules)))]);
    }
    std::vector<std::pair<const char*, const char*>> rules;
    for (size_t i = 0; i < arts.size(); ++i)
        rules.emplace_back(arts[i].c_str(), texts[i].c_str());
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = BuildInput(hDoc, rules);
    CLoadCombinations lk;
    lk.Read(CCalcElement(hInput), { 1, 2, 3, 4, 5 }, {});
    const std::vector<CCombination>& all = lk.All();
    ASSERT_EQ(rules.size(), all.size());
    // Load cases 1 to 6: 6 is never named, 4 only where its terms cancel.
    for (int nCase = 1; nCase <= 6; ++nCase) {
        bool bHeld = false;
        for (const CCombination& c : all)
            bHeld = bHeld || c.Factor(nCase) != 0.0;
        EXPECT_EQ(bHeld, lk.Combines(nCase)) << "load case " << nCase;
    }
    EXPECT_FALSE(lk.Combines(4)) << "named twice, adding up to nothing";
    EXPECT_TRUE(lk.Combines(5));
    // Same needs the same ultimate and accidental flags and equal nonzero factors after sorting;
    // the two BS-P kinds thus count as one.
    auto Same = [](const CCombination& a, const CCombination& b) {
        if (a.bUltimate != b.bUltimate || a.bAccidental != b.bAccidental)
            return false;
        Factors fa;
        Factors fb;
        for (const auto& f : a.factors) {
            if (f.second != 0.0)
                fa.push_back(f);
        }
        for (const auto& f : b.factors) {
            if (f.second != 0.0)
                fb.push_back(f);
        }
        std::sort(fa.begin(), fa.end());
        std::sort(fb.begin(), fb.end());
        return fa == fb;
    };
    size_t nFirst = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        int nExpected = 0;
        // nExpected is the number of the first earlier rule that is the Same, 0 if none.
        for (size_t j = 0; j < i && nExpected == 0; ++j) {
            if (Same(all[j], all[i]))
                nExpected = all[j].nNr;
        }
        EXPECT_EQ(nExpected, all[i].nSameAs) << "rule " << all[i].nNr << ": " << all[i].strArt << ", " << all[i].strRegel;
        nFirst += nExpected == 0 ? 1 : 0;
        std::vector<const CCombination*> repeats;
        // Repeats are gathered only for a first; SameAs of a repeat must be empty.
        for (size_t j = i + 1; j < all.size() && nExpected == 0; ++j) {
            if (Same(all[j], all[i]))
                repeats.push_back(&all[j]);
        }
        EXPECT_EQ(repeats, lk.SameAs(all[i])) << "rule " << all[i].nNr;
    }
    // Nine or ten sets of factors (1.00 + 0.35 may or may not give the number 1.35 does) of
    // three kinds.
    EXPECT_GE(nFirst, 27u);
    EXPECT_LE(nFirst, 30u);
    NORVIK_CloseDoc(hDoc);
}

TEST(CLoadCombinationsTest, EveryRefusalNamesTheCombinationsAsItsSourceButTheChoosersCalculation)
{
    // What the combinations refuse leads the window to where they are mended, whichever check
    // refuses: an unreadable rule, a load case the position lacks, a proof the program does not
    // know, more load cases than it takes, an action that cannot be combined. What the chooser's
    // own calculation refuses is not about them.
    class CFailingChooser : public CCombinationChooser
    {
    public:
        // Throws from Choose, so the error comes from the chooser's own calculation.
        std::vector<CCombinationEnvelope::CChoice> Choose(const CCombinationEnvelope&, bool) override
        {
            throw CCalcError("Das System ist nicht lösbar.");
        }
    };
    // 301 load cases, one more than Read takes.
    std::vector<int> many(301);
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<int>(i) + 1;
    const struct
    {
        const char* pszWhy;
        std::vector<std::pair<const char*, const char*>> rules;
        std::vector<int> loadCases;
        bool bChooser;
        CCalcError::Source source;
    } cases[] = {
        { "unreadable", { { "GZT GEO BS-P", "1,35*(1)" } }, { 1, 2 }, false, CCalcError::sourceCombinations },
        { "load case lacking", { { "GZT GEO BS-P", "1.35*(1) + 1.50*(99)" } }, { 1, 2 }, false, CCalcError::sourceCombinations },
        { "unknown proof", { { " GZT ständig", "1.35*(1) + 1.50*(2)" } }, { 1, 2 }, false, CCalcError::sourceCombinations },
        { "unknown proof without a rule", { { "GZT Erdrutsch", "" } }, { 1, 2 }, false, CCalcError::sourceCombinations },
        { "the other setting", { { "GZT BS-T", "1.35*(1) + 1.50*(2)" } }, { 1, 2 }, false, CCalcError::sourceCombinations },
        { "too many load cases", {}, many, false, CCalcError::sourceCombinations },
        { "no action", {}, { 1, 2, 3 }, false, CCalcError::sourceCombinations },
        { "the chooser's calculation", {}, { 1, 2 }, true, CCalcError::sourceCalculation },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const int hDoc = NORVIK_CreateDoc("");
        const int hInput = BuildInput(hDoc, c.rules);
        // Actions exist for load cases 1 and 2 alone, so load case 3 in the "no action" case has
        // none.
        AddActions(hInput, { { 1, 0, 0 }, { 2, 1, 11 } }, {});
        CFailingChooser chooser;
        CLoadCombinations lk;
        try {
            // One effect per load case; the chooser is passed only in the last case, which has no
            // rules, so the program's own combinations call it.
            lk.Read(CCalcElement(hInput), c.loadCases, std::vector<CLoadCombinations::Effects>(c.loadCases.size(), { 1.0 }),
                    c.bChooser ? &chooser : nullptr);
            ADD_FAILURE() << "read";
        }
        catch (const CCalcError& e) {
            // Each refusal's source must match: combinations for the checks, calculation for the
            // chooser.
            EXPECT_EQ(c.source, e.GetSource()) << e.what();
        }
        NORVIK_CloseDoc(hDoc);
    }
}
