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
        Rows table;
        std::vector<int> loads;             // their load cases
        std::vector<int> actions;           // numbers of the actions there are, in the sample's groups
        Rows expected;
        std::vector<int> expectedActions;
        std::vector<std::string> notes;
        // What each note is a cause of: the position's own action given, or one of the simplified rules.
        std::vector<WarningCause> causes = {};
    };
    const WarningCause kOwn = WarningCause::ActionOfPosition;
    const WarningCause kSimplified = WarningCause::ActionOfSimplifiedRules;
    const char* const kGiven2 = "Lastfall 2 hatte keine Einwirkung: ihm ist die Einwirkung 2 (Veränderliche Einwirkungen) "
                                "zugeordnet worden.";
    const char* const kMade3 = "Lastfall 3 hatte keine Einwirkung: ihm ist die Einwirkung 3 (Veränderliche Einwirkungen, "
                               "Kat. E Lagerräume) der vereinfachten Kombinationsregeln zugeordnet worden.";
    const Case kCases[] = {
        { "the user's rows", { { 1, 1 }, { 2, 2 }, { 3, 2 } }, { 1, 2, 3 }, { 1, 2 }, { { 1, 1 }, { 2, 2 }, { 3, 2 } }, { 1, 2 }, {} },
        { "a row whose load case has no loads", { { 1, 1 }, { 2, 2 } }, { 1 }, { 1, 2 }, { { 1, 1 }, { 2, 2 } }, { 1, 2 }, {} },
        { "no loads", { { 1, 1 }, { 2, 2 } }, {}, { 1, 2 }, { { 1, 1 }, { 2, 2 } }, { 1, 2 }, {} },
        { "a load case without a row, its action there", { { 1, 1 } }, { 2, 1, 2 }, { 1, 2 }, { { 1, 1 }, { 2, 2 } }, { 1, 2 },
          { kGiven2 }, { kOwn } },
        { "before the rows after it", { { 3, 2 } }, { 3, 2 }, { 1, 2 }, { { 2, 2 }, { 3, 2 } }, { 1, 2 }, { kGiven2 }, { kOwn } },
        { "a load case without a row, its action made", { { 1, 1 }, { 2, 2 } }, { 1, 2, 3 }, { 1, 2 },
          { { 1, 1 }, { 2, 2 }, { 3, 3 } }, { 1, 2, 3 }, { kMade3 }, { kSimplified } },
        { "a row without an action", { { 1, 1 }, { 2, 2 }, { 3, 0 } }, { 3 }, { 1, 2 }, { { 1, 1 }, { 2, 2 }, { 3, 3 } },
          { 1, 2, 3 }, { kMade3 }, { kSimplified } },
        { "beyond the simplified actions", { { 1, 1 } }, { 1, 4 }, { 1, 2 }, { { 1, 1 } }, { 1, 2 }, {} },
        { "beyond them, its action there", { { 1, 1 } }, { 4 }, { 1, 2, 4 }, { { 1, 1 }, { 4, 4 } }, { 1, 2, 4 },
          { "Lastfall 4 hatte keine Einwirkung: ihm ist die Einwirkung 4 (Veränderliche Einwirkungen) zugeordnet worden." },
          { kOwn } },
        { "two loads and two equal rows of a load case", { { 1, 1 }, { 1, 1 }, { 2, 2 } }, { 1, 1, 2 }, { 1, 2 },
          { { 1, 1 }, { 2, 2 } }, { 1, 2 }, {} },
        { "a row of an action of the simplified rules nobody defined", { { 1, 1 }, { 5, 2 } }, { 1 }, { 1 },
          { { 1, 1 }, { 5, 2 } }, { 1, 2 },
          { "Einwirkung 2 war nicht definiert: sie ist als Einwirkung 2 (Veränderliche Einwirkungen) der vereinfachten "
            "Kombinationsregeln angelegt worden." },
          { kSimplified } },
        { "a row of another action nobody defined", { { 1, 1 }, { 3, 7 } }, { 1, 3 }, { 1, 2 }, { { 1, 1 }, { 3, 7 } }, { 1, 2 },
          {} },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CLKData lk;
        lk.SetNorm(3);
        lk.mitAlternativLasten = 1;
        for (const auto& row : c.table)
            lk.lastfaelle.Add(CLKData::LK_LastfallType{ row.first, row.second });
        for (int nEinw : c.actions) {
            CLKData::LK_EinwType action = CLKData::LK_EinwType();
            action.einw = nEinw;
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
        std::vector<std::string> said;
        for (INT_PTR i = 0; i < notes.GetSize(); ++i)
            said.push_back(static_cast<LPCSTR>(notes[i]));
        EXPECT_EQ(c.notes, said);
        EXPECT_EQ(c.expected != c.table || c.expectedActions != c.actions, bChanged);
        // An action made is the simplified rules' own, never one with every field 0.
        for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
            CLKData::LK_EinwType simplified;
            const CLKData::LK_EinwType& action = lk.einwirkungen[i];
            if (std::find(c.actions.begin(), c.actions.end(), action.einw) != c.actions.end())
                continue;
            ASSERT_TRUE(CLKData::GetSimplifiedEinwirkung(action.einw, simplified));
            EXPECT_EQ(simplified.indexGruppeHHHH, action.indexGruppeHHHH);
            EXPECT_EQ(simplified.indexKategorie, action.indexKategorie);
            EXPECT_EQ(1, action.indexGruppeHHHH) << "variable";
        }
        // One row per load case: the action's text names it once.
        lk.SyncEinwirkungen(FALSE);
        if (std::find(c.expected.begin(), c.expected.end(), std::make_pair(1, 1)) != c.expected.end())
            EXPECT_STREQ("1 ", lk.FindEinwirkung(1).lastfaelle);
    }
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
    lk.SyncEinwirkungen(FALSE);
    ASSERT_EQ(1, lk.einwirkungen.GetSize());
    EXPECT_STREQ("1 ", lk.einwirkungen[0].lastfaelle);
    EXPECT_FALSE(lk.HasEinwirkung(5));
    lk.SyncEinwirkungen();
    EXPECT_TRUE(lk.HasEinwirkung(5)) << "as the dialogs sync them";
}
