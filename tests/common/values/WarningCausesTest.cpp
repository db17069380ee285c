// The causes of a result's warning as the result records them: each kind by its own name, the
// load cases and the limit state where they are about some, a kind about none once.
#include "WarningCauses.h"

#include "ResultCauses.h"
#include "norvik.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(WarningCausesTest, EachKindIsRecordedByANameOfItsOwnThatReadsBack)
{
    const WarningCause kKinds[] = {
        WarningCause::NotShown,         WarningCause::NoCombination, WarningCause::OnlyAccidental,
        WarningCause::OnlyFire,         WarningCause::OnlyEquilibrium, WarningCause::Precondition,
        WarningCause::ActionOfSimplifiedRules, WarningCause::ActionOfPosition, WarningCause::KeptValue,
        WarningCause::KeptLoads,        WarningCause::TextLeftOut,   WarningCause::PictureLeftOut,
        WarningCause::NoAction,         WarningCause::RowDropped,    WarningCause::AngleInRadians,
        WarningCause::LkNormOfDesignCode, WarningCause::NormOfControlPage,
    };
    std::set<std::string> names;
    // Names go into a set, so a name shared by two kinds makes insert report false. Each name must
    // also read back as the kind that produced it.
    for (WarningCause kind : kKinds) {
        const std::string strName = WarningCauseName(kind);
        EXPECT_FALSE(strName.empty());
        EXPECT_TRUE(names.insert(strName).second) << strName << " names two kinds";
        WarningCause read = WarningCause::NotShown;
        EXPECT_TRUE(FindWarningCause(strName.c_str(), read)) << strName;
        EXPECT_EQ(kind, read) << strName;
    }
    WarningCause read = WarningCause::NotShown;
    // The lookup is exact: another case, a trailing space, an empty name or an unknown one all
    // fail, and so does a null pointer.
    for (const char* pszName : { "", "Keine_Kombination", "keine_kombination ", "unbekannt" })
        EXPECT_FALSE(FindWarningCause(pszName, read)) << pszName;
    EXPECT_FALSE(FindWarningCause(nullptr, read));
}

TEST(WarningCausesTest, ACauseAboutLoadCasesNamesThemAndItsLimitStateAnotherStandsOnce)
{
    // Document and element handles are plain ints from the NORVIK library; the document is closed
    // at the end so no document stays open.
    const int hDoc = NORVIK_CreateDoc("");
    const int hResult = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "result");
    // A kind about no load cases is recorded once: KeptValue is added twice but appears only as
    // the first entry, in its first place.
    AddWarningCause(hResult, WarningCause::KeptValue);
    // Load cases follow the name, separated by spaces. Every limit state adds nothing, Ultimate
    // adds "GZT", Serviceability adds "GZG", and extra texts come last.
    AddWarningCause(hResult, WarningCauseRecord{ WarningCause::NoCombination, { 3 }, CauseLimitState::Every });
    // Records of the same kind with different load cases each stand, so three "keine_kombination"
    // entries result.
    AddWarningCause(hResult, WarningCauseRecord{ WarningCause::NoCombination, { 2, 4, 17 }, CauseLimitState::Ultimate });
    AddWarningCause(hResult, WarningCauseRecord{ WarningCause::NoCombination, { 5 }, CauseLimitState::Serviceability });
    AddWarningCause(hResult, WarningCauseRecord{ WarningCause::OnlyAccidental, { 6 }, CauseLimitState::Ultimate,
                                                 { "aussergewoehnlich", "brand" } });
    AddWarningCause(hResult, WarningCause::KeptValue);
    AddWarningCause(hResult, WarningCause::TextLeftOut);
    const std::vector<std::string> kExpected = {
        "wert_behalten", "keine_kombination 3", "keine_kombination 2 4 17 GZT", "keine_kombination 5 GZG",
        "nur_aussergewoehnlich 6 GZT aussergewoehnlich brand", "text_ausgelassen",
    };
    EXPECT_EQ(kExpected, ResultCauses(hResult));
    EXPECT_TRUE(HoldsWarningCause(hResult, WarningCause::TextLeftOut));
    // HoldsWarningCause asks by kind alone, whatever the load cases.
    EXPECT_TRUE(HoldsWarningCause(hResult, WarningCause::NoCombination));
    EXPECT_FALSE(HoldsWarningCause(hResult, WarningCause::AngleInRadians));
    // Handle 0 gives false for a query and is accepted without failure for an add.
    EXPECT_FALSE(HoldsWarningCause(0, WarningCause::AngleInRadians));
    AddWarningCause(0, WarningCause::KeptLoads);
    NORVIK_CloseDoc(hDoc);
}

// A result whose warning rests on one kind alone: every cause it records is of that kind, and it
// records one; a cause of another kind beside it, or none, is not.
TEST(WarningCausesTest, AResultRestsOnlyOnAKindWhereEveryCauseItRecordsIsOfIt)
{
    const struct
    {
        const char* pszCase;
        std::vector<const char*> kinds;    // the "art" of each cause, in order
        bool bOnly;
    } kCases[] = {
        { "none", {}, false },
        { "one of the kind", { "zeile_entfernt" }, true },
        { "twice", { "zeile_entfernt", "zeile_entfernt" }, true },
        { "another after it", { "zeile_entfernt", "keine_kombination" }, false },
        { "another before it", { "wert_behalten", "zeile_entfernt" }, false },
        { "another alone", { "wert_behalten" }, false },
        { "a kind not known", { "zeile_entfernt", "spaeter" }, false },
        { "no kind", { "zeile_entfernt", "" }, false },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        const int hDoc = NORVIK_CreateDoc("");
        const int hResult = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "result");
        // Causes are written directly as "ursache" children with an "art" attribute, so names no
        // kind has, or an empty one, can be tested.
        for (const char* pszKind : c.kinds)
            NORVIK_SetString(NORVIK_AddChildElement(hResult, "ursache"), "art", pszKind);
        // True only where there is at least one cause and every one is "zeile_entfernt". An
        // unknown or empty art counts as another kind, and a repeat of the same kind is still only
        // that kind.
        EXPECT_EQ(c.bOnly, HoldsOnlyWarningCause(hResult, WarningCause::RowDropped));
        NORVIK_CloseDoc(hDoc);
    }
    EXPECT_FALSE(HoldsOnlyWarningCause(0, WarningCause::RowDropped));
}
