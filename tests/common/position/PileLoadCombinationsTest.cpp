/*
 * Checks how CLKData's load-case table is repaired for piles. CompleteLoadCases gives an action to
 * each load case of the loads that lacks a row or whose row has none, and marks what it gave as
 * the program's. GivenLoadCaseNotes repeats those notes on later calculations until the user sets
 * them, and DropRowsWithoutLoadCase removes rows outside load cases 1 to 300.
 * LoadCasesWithoutActionNotes warns about load cases the own combinations cannot classify. The
 * helpers flatten rows, marks, note texts and action numbers into standard vectors, so a whole
 * result is compared in one expectation.
 */
#include "PileLoadCombinations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "PileLoads.h"

namespace
{
typedef std::vector<std::pair<int, int>> Rows;   // (load case, action)

Rows RowsOf(const CLKData& lk)
{
    Rows rows;
    for (INT_PTR i = 0; i < lk.lastfaelle.GetSize(); ++i)
        rows.emplace_back(lk.lastfaelle[i].lf, lk.lastfaelle[i].einw);
    return rows;
}

// Indexes of the rows marked bByProgram, in table order.
std::vector<size_t> MarkedRows(const CLKData& lk)
{
    std::vector<size_t> rows;
    for (INT_PTR i = 0; i < lk.lastfaelle.GetSize(); ++i) {
        if (lk.lastfaelle[i].bByProgram)
            rows.push_back(static_cast<size_t>(i));
    }
    return rows;
}

// Note texts copied into std::string so they compare with string literals.
std::vector<std::string> Texts(const CStringArray& texts)
{
    std::vector<std::string> list;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        list.push_back(static_cast<LPCSTR>(texts[i]));
    return list;
}

std::vector<int> ActionNumbers(const CLKData& lk)
{
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i)
        numbers.push_back(lk.einwirkungen[i].einw);
    return numbers;
}
}

TEST(PileLoadCombinationsTest, CompleteLoadCasesKeepsEveryRowAndGivesALoadCaseWithoutOneAnAction)
{
    // Actions 1 (permanent) and 2 (variable) as the sample has them, unless said otherwise.
    struct Case
    {
        const char* why;
        // The load-case table before the call, one (load case, action) pair per row.
        Rows table;
        std::vector<int> loads;             // their load cases
        std::vector<int> actions;           // numbers of the actions there are, in the sample's groups
        // The table after the call.
        Rows expected;
        // The action numbers after the call, including any the call made.
        std::vector<int> expectedActions;
        // The texts the call must give, in order.
        std::vector<std::string> notes;
        std::vector<size_t> markedBefore;   // rows of the table the program gave earlier
        std::vector<size_t> markedAfter;    // rows of the expected table that are the program's
        // What each note is a cause of: the position's own action given, or one of the simplified rules.
        std::vector<WarningCause> causes = {};
    };
    const WarningCause kOwn = WarningCause::ActionOfPosition;
    const WarningCause kSimplified = WarningCause::ActionOfSimplifiedRules;
    const std::string kUntil = "; sie gilt als vom Programm gewählt, bis sie in der Lastfalltabelle gesetzt oder unter "
                               "\"Einwirkungen definieren\" mit OK bestätigt wird.";
    const std::string kGiven2 = "Lastfall 2 hatte keine Einwirkung: ihm ist die Einwirkung 2 (Veränderliche Einwirkungen) "
                                "zugeordnet worden" + kUntil;
    const std::string kMade3 = "Lastfall 3 hatte keine Einwirkung: ihm ist die Einwirkung 3 (Veränderliche Einwirkungen, "
                               "Kat. E Lagerräume) der vereinfachten Kombinationsregeln zugeordnet worden" + kUntil;
    // E.g. "a load case without a row, its action there": the loads name load cases 2, 1, 2 but
    // only 1 has a row. Row (2, 2) is added after row 0 as index 1 and marked, with note kGiven2
    // and cause kOwn; action 2 already exists, so no action is made.
    const Case kCases[] = {
        { "the user's rows", { { 1, 1 }, { 2, 2 }, { 3, 2 } }, { 1, 2, 3 }, { 1, 2 }, { { 1, 1 }, { 2, 2 }, { 3, 2 } }, { 1, 2 }, {} },
        { "a row whose load case has no loads", { { 1, 1 }, { 2, 2 } }, { 1 }, { 1, 2 }, { { 1, 1 }, { 2, 2 } }, { 1, 2 }, {} },
        { "no loads", { { 1, 1 }, { 2, 2 } }, {}, { 1, 2 }, { { 1, 1 }, { 2, 2 } }, { 1, 2 }, {} },
        { "a load case without a row, its action there", { { 1, 1 } }, { 2, 1, 2 }, { 1, 2 }, { { 1, 1 }, { 2, 2 } }, { 1, 2 },
          { kGiven2 }, {}, { 1 }, { kOwn } },
        { "before the rows after it", { { 3, 2 } }, { 3, 2 }, { 1, 2 }, { { 2, 2 }, { 3, 2 } }, { 1, 2 }, { kGiven2 }, {}, { 0 }, { kOwn } },
        { "a load case without a row, its action made", { { 1, 1 }, { 2, 2 } }, { 1, 2, 3 }, { 1, 2 },
          { { 1, 1 }, { 2, 2 }, { 3, 3 } }, { 1, 2, 3 }, { kMade3 }, {}, { 2 }, { kSimplified } },
        { "a row without an action", { { 1, 1 }, { 2, 2 }, { 3, 0 } }, { 3 }, { 1, 2 }, { { 1, 1 }, { 2, 2 }, { 3, 3 } },
          { 1, 2, 3 }, { kMade3 }, {}, { 2 }, { kSimplified } },
        { "beyond the simplified actions", { { 1, 1 } }, { 1, 4 }, { 1, 2 }, { { 1, 1 } }, { 1, 2 }, {} },
        { "beyond them, its action there", { { 1, 1 } }, { 4 }, { 1, 2, 4 }, { { 1, 1 }, { 4, 4 } }, { 1, 2, 4 },
          { "Lastfall 4 hatte keine Einwirkung: ihm ist die Einwirkung 4 (Veränderliche Einwirkungen) zugeordnet worden" +
            kUntil }, {}, { 1 }, { kOwn } },
        { "two loads and two equal rows of a load case", { { 1, 1 }, { 1, 1 }, { 2, 2 } }, { 1, 1, 2 }, { 1, 2 },
          { { 1, 1 }, { 2, 2 } }, { 1, 2 }, {} },
        { "two equal rows, the program's both", { { 1, 1 }, { 2, 2 }, { 2, 2 } }, { 1, 2 }, { 1, 2 },
          { { 1, 1 }, { 2, 2 } }, { 1, 2 }, {}, { 1, 2 }, { 1 } },
        { "two equal rows, one of them the user's", { { 1, 1 }, { 2, 2 }, { 2, 2 } }, { 1, 2 }, { 1, 2 },
          { { 1, 1 }, { 2, 2 } }, { 1, 2 }, {}, { 2 }, {} },
        { "given before, left as it is", { { 1, 1 }, { 2, 2 } }, { 1, 2 }, { 1, 2 }, { { 1, 1 }, { 2, 2 } }, { 1, 2 }, {},
          { 1 }, { 1 } },
        { "a row of an action of the simplified rules nobody defined", { { 1, 1 }, { 5, 2 } }, { 1, 5 }, { 1 },
          { { 1, 1 }, { 5, 2 } }, { 1, 2 },
          { "Einwirkung 2 war nicht definiert: sie ist als Einwirkung 2 (Veränderliche Einwirkungen) der vereinfachten "
            "Kombinationsregeln angelegt worden; sie gilt als vom Programm gewählt, bis sie unter \"Einwirkungen "
            "definieren\" mit OK bestätigt wird." },
          {}, {}, { kSimplified } },
        { "a row of another action nobody defined", { { 1, 1 }, { 3, 7 } }, { 1, 3 }, { 1, 2 }, { { 1, 1 }, { 3, 7 } }, { 1, 2 },
          {} },
        // A load case of two actions: nothing of the table is touched, not even the rows that
        // repeat one, nor a load case without a row (the input check refuses the table).
        { "two actions of a load case", { { 1, 1 }, { 2, 2 }, { 2, 1 } }, { 1, 2, 3 }, { 1, 2 },
          { { 1, 1 }, { 2, 2 }, { 2, 1 } }, { 1, 2 }, {} },
        { "two actions, the other first", { { 1, 1 }, { 2, 1 }, { 2, 2 } }, { 1, 2 }, { 1, 2 },
          { { 1, 1 }, { 2, 1 }, { 2, 2 } }, { 1, 2 }, {} },
        { "two actions, one of them twice", { { 1, 1 }, { 1, 1 }, { 2, 2 }, { 2, 1 }, { 2, 2 } }, { 1, 2 }, { 1, 2 },
          { { 1, 1 }, { 1, 1 }, { 2, 2 }, { 2, 1 }, { 2, 2 } }, { 1, 2 }, {} },
        { "two actions of a load case without loads", { { 1, 1 }, { 4, 2 }, { 4, 3 } }, { 1, 2 }, { 1, 2 },
          { { 1, 1 }, { 4, 2 }, { 4, 3 } }, { 1, 2 }, {} },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CLKData lk;
        lk.SetNorm(3);
        lk.mitAlternativLasten = 1;
        for (const auto& row : c.table)
            lk.lastfaelle.Add(CLKData::LK_LastfallType{ row.first, row.second });
        for (size_t i : c.markedBefore)
            lk.lastfaelle[i].bByProgram = TRUE;
        for (int nEinw : c.actions) {
            CLKData::LK_EinwType action = CLKData::LK_EinwType();
            action.einw = nEinw;
            // Group 0 for action 1 and group 1 for any other, set in both group fields.
            action.indexGruppe = action.indexGruppeHHHH = nEinw == 1 ? 0 : 1;
            lk.einwirkungen.Add(action);
        }
        std::vector<PileLoad> loads;
        for (int nLf : c.loads) {
            PileLoad load;
            load.lf = nLf;
            loads.push_back(load);
        }
        CStringArray notes;
        std::vector<WarningCause> causes;
        const bool bChanged = CompleteLoadCases(lk, loads, notes, &causes);
        EXPECT_EQ(c.causes, causes);
        EXPECT_EQ(c.expected, RowsOf(lk));
        EXPECT_EQ(c.expectedActions, ActionNumbers(lk));
        EXPECT_EQ(c.notes, Texts(notes));
        EXPECT_EQ(c.markedAfter, MarkedRows(lk));
        // E.g. "two equal rows, one of them the user's" drops the repeated (2, 2) row, so a change
        // is expected even though the actions stay the same.
        EXPECT_EQ(c.expected != c.table || c.expectedActions != c.actions, bChanged);
        // An action made is the simplified rules' own, never one with every field 0, and the
        // program's.
        for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
            CLKData::LK_EinwType simplified;
            const CLKData::LK_EinwType& action = lk.einwirkungen[i];
            // An action counts as made when its number was not among the input actions, and
            // exactly those must be marked as the program's.
            const bool bMade = std::find(c.actions.begin(), c.actions.end(), action.einw) == c.actions.end();
            EXPECT_EQ(bMade, action.bByProgram != FALSE) << action.einw;
            if (!bMade)
                continue;
            ASSERT_TRUE(CLKData::GetSimplifiedEinwirkung(action.einw, simplified));
            EXPECT_EQ(simplified.indexGruppeHHHH, action.indexGruppeHHHH);
            EXPECT_EQ(simplified.indexKategorie, action.indexKategorie);
            EXPECT_EQ(1, action.indexGruppeHHHH) << "variable";
        }
        // What was given is said on every calculation after, in the same words, and given no
        // more.
        CStringArray standing;
        std::vector<WarningCause> standingCauses;
        GivenLoadCaseNotes(lk, loads, standing, &standingCauses);
        // The expected notes list only what this call gave, so they are compared with the standing
        // notes only when no row was marked beforehand.
        if (c.markedBefore.empty()) {
            EXPECT_EQ(c.notes, Texts(standing));
            EXPECT_EQ(c.causes, standingCauses) << "said again as the cause it was";
        }
        CStringArray again;
        // A second call on the repaired table finds nothing to do and gives no note.
        EXPECT_FALSE(CompleteLoadCases(lk, loads, again));
        EXPECT_EQ(0, again.GetSize());
        // One row per load case: the action's text names it once.
        lk.SyncEinwirkungen(FALSE);
        if (std::find(c.expected.begin(), c.expected.end(), std::make_pair(1, 1)) != c.expected.end() &&
            lk.FindContradictions().empty())
            EXPECT_STREQ("1 ", lk.FindEinwirkung(1).lastfaelle);
    }
}

TEST(PileLoadCombinationsTest, WhatTheProgramGaveIsSaidUntilTheUserSetsIt)
{
    // Load case 3 given action 3, which the program made, and load case 2 the position's action
    // 2; then the user's choices one by one.
    CLKData lk;
    lk.SetNorm(3);
    lk.mitAlternativLasten = 1;
    lk.lastfaelle.Add(CLKData::LK_LastfallType{ 1, 1 });
    for (int nEinw : { 1, 2 }) {
        CLKData::LK_EinwType action = CLKData::LK_EinwType();
        action.einw = nEinw;
        action.indexGruppe = action.indexGruppeHHHH = nEinw == 1 ? 0 : 1;
        lk.einwirkungen.Add(action);
    }
    std::vector<PileLoad> loads(3);
    for (int i = 0; i < 3; ++i)
        loads[i].lf = i + 1;
    CStringArray given;
    // Row (2, 2) is added with the position's action 2 and row (3, 3) with action 3 from the
    // simplified rules, both marked; given holds their two notes in that order.
    ASSERT_TRUE(CompleteLoadCases(lk, loads, given));
    ASSERT_EQ(2, given.GetSize());
    const auto standing = [&]() {
        CStringArray notes;
        GivenLoadCaseNotes(lk, loads, notes);
        return Texts(notes);
    };
    EXPECT_EQ(Texts(given), standing());
    // The user sets load case 2's row: only load case 3 is said.
    lk.lastfaelle[1].bByProgram = FALSE;
    // given[1] is the note for load case 3.
    EXPECT_EQ(std::vector<std::string>{ static_cast<LPCSTR>(given[1]) }, standing());
    // The user sets load case 3's row, but never confirmed the action the program made.
    lk.lastfaelle[2].bByProgram = FALSE;
    EXPECT_EQ(std::vector<std::string>{ "Einwirkung 3 war nicht definiert: sie ist als Einwirkung 3 (Veränderliche "
                                        "Einwirkungen, Kat. E Lagerräume) der vereinfachten Kombinationsregeln angelegt "
                                        "worden; sie gilt als vom Programm gewählt, bis sie unter \"Einwirkungen "
                                        "definieren\" mit OK bestätigt wird." },
              standing());
    // Without loads the action the program made designs nothing, and is not said.
    std::vector<PileLoad> withoutThree(loads.begin(), loads.begin() + 2);
    CStringArray notes;
    GivenLoadCaseNotes(lk, withoutThree, notes);
    EXPECT_EQ(0, notes.GetSize());
    // The actions dialog confirmed: nothing is the program's.
    lk.lastfaelle[1].bByProgram = TRUE;
    // TakeAsUsers clears every program mark, on the rows and on the action made, and keeps all
    // rows as they are.
    lk.TakeAsUsers();
    EXPECT_TRUE(standing().empty());
    EXPECT_EQ(Rows({ { 1, 1 }, { 2, 2 }, { 3, 3 } }), RowsOf(lk));
}

TEST(PileLoadCombinationsTest, RowsNamingNoLoadCaseAreDroppedAndSaidOnce)
{
    CLKData lk;
    // Load cases 0, -1, 301 and 302 lie outside 1 to 300; 300 is the upper bound and stays.
    for (const auto& row : Rows{ { 0, 5 }, { 1, 1 }, { -1, 2 }, { 300, 2 }, { 301, 2 }, { 302, 0 }, { 0, 0 } })
        lk.lastfaelle.Add(CLKData::LK_LastfallType{ row.first, row.second });
    CStringArray notes;
    DropRowsWithoutLoadCase(lk, notes);
    EXPECT_EQ(Rows({ { 1, 1 }, { 300, 2 } }), RowsOf(lk));
    const std::string kTail = " ist entfernt worden: Lastfälle haben die Nummern 1 bis 300, sie setzte keine Last an.";
    // Only dropped rows that name an action are reported: (302, 0) and (0, 0) go without a note,
    // so 7 rows leave 2 and give 3 notes.
    EXPECT_EQ((std::vector<std::string>{ "Die Zeile der Lastfalltabelle mit dem Lastfall 0 und der Einwirkung 5" + kTail,
                                         "Die Zeile der Lastfalltabelle mit dem Lastfall -1 und der Einwirkung 2" + kTail,
                                         "Die Zeile der Lastfalltabelle mit dem Lastfall 301 und der Einwirkung 2" + kTail }),
              Texts(notes));
    CStringArray again;
    // A second pass finds nothing left to drop.
    DropRowsWithoutLoadCase(lk, again);
    EXPECT_EQ(0, again.GetSize());
}

TEST(PileLoadCombinationsTest, OwnRulesNameALoadCaseOfTheLoadsWithoutAnAction)
{
    CLKData lk;
    lk.lastfaelle.Add(CLKData::LK_LastfallType{ 1, 1 });
    lk.lastfaelle.Add(CLKData::LK_LastfallType{ 2, 0 });
    std::vector<PileLoad> loads(4);
    // Load case 2 appears twice in the loads and its row has action 0; load case 301 has no row at
    // all.
    const int cases[] = { 1, 2, 2, 301 };
    for (size_t i = 0; i < loads.size(); ++i)
        loads[i].lf = cases[i];
    CStringArray notes;
    std::vector<WarningCause> causes;
    LoadCasesWithoutActionNotes(lk, loads, notes, &causes);
    // One note and one NoAction cause: load case 2 is reported once although two loads name it,
    // load case 1 has its action, and 301 is not reported.
    EXPECT_EQ(std::vector<WarningCause>{ WarningCause::NoAction }, causes);
    EXPECT_EQ((std::vector<std::string>{ "Lastfall 2 hat keine Einwirkung: die eigenen Lastkombinationen setzen ihn mit "
                                         "ihren Faktoren an, ohne dass geprüft werden kann, ob er ständig, veränderlich "
                                         "oder außergewöhnlich ist; ihm in der Lastfalltabelle eine zuordnen." }),
              Texts(notes));
}

TEST(PileLoadCombinationsTest, SyncingTheActionsOfAPileMakesNoActionOfItsOwn)
{
    // A load case naming an action nobody defined: the actions follow their load cases, and no
    // action with every field 0 (a permanent one nobody chose) is made.
    CLKData lk;
    lk.lastfaelle.Add(CLKData::LK_LastfallType{ 1, 1 });
    lk.lastfaelle.Add(CLKData::LK_LastfallType{ 3, 5 });
    CLKData::LK_EinwType action = CLKData::LK_EinwType();
    action.einw = 1;
    lk.einwirkungen.Add(action);
    // With FALSE, syncing lists each action's load cases but makes no action for a number nobody
    // defined, so action 1 lists only load case 1 and action 5 is not created.
    lk.SyncEinwirkungen(FALSE);
    ASSERT_EQ(1, lk.einwirkungen.GetSize());
    EXPECT_STREQ("1 ", lk.einwirkungen[0].lastfaelle);
    EXPECT_FALSE(lk.HasEinwirkung(5));
    // With the default argument the missing action 5 is made.
    lk.SyncEinwirkungen();
    EXPECT_TRUE(lk.HasEinwirkung(5)) << "as the dialogs sync them";
}
