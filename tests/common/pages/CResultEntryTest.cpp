// Entries of the common results page as a module appends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CResultEntry.h"
#include "CResultRows.h"

TEST(CResultEntryTest, AnEntryWithoutTextTakesTheTextBeforeIt)
{
    std::vector<CResultEntry> entries;
    CResultEntry entry;
    AppendResultEntry(entries, entry);
    entry.text = "Erdwiderlager";
    AppendResultEntry(entries, entry);
    entry.text.Empty();
    AppendResultEntry(entries, entry);
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ("", std::string(entries[0].text));
    EXPECT_EQ("Erdwiderlager", std::string(entries[2].text));
}

// A proof not shown marks the values that are the least it gives; a value the result lacks has
// no row, and marks none in its place.
TEST(CResultEntryTest, OnlyTheRowsOfValuesThatAreTheLeastAreMarked)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hProof = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "nachweis_eb");
    NORVIK_SetInt(hProof, "nicht_nachgewiesen", 1);
    NORVIK_SetDouble(hProof, "summe_ephd", 1323.33);
    NORVIK_SetDouble(hProof, "ausnutzung", 0.29);
    CResultRows rows(hProof, "", "");
    rows.AddInt("DIN-Lastfall", 1);
    rows.AddLowerBound("SummeBhd", "summe_bhd", " kN");
    rows.AddValue("SummeEphd", "summe_ephd", " kN");
    rows.AddLowerBound("Ausnutzungsgrad", "ausnutzung");
    CResultEntry entry;
    rows.Describe(entry);
    NORVIK_CloseDoc(hDoc);
    ASSERT_EQ(3u, entry.rows.size());
    EXPECT_TRUE(entry.notShown);
    EXPECT_EQ(std::vector<size_t>{ 2 }, entry.lowerBounds) << "the utilisation, not the load case";
}

// A proof the result names as not met is one, whatever its utilisation says, and says why; one
// the result does not name is not, and a reason alone marks nothing.
TEST(CResultEntryTest, AProofTheResultNamesAsNotMetIsFailedWithItsReason)
{
    const struct
    {
        int nNotMet;            // the element's "nicht_erfuellt", -1: none
        double dUtilisation;
        bool bFailed;
        const char* pszValue;
    } cases[] = {
        { -1, -1.0, false, "" },
        { 0, -1.0, false, "" },
        { 1, -1.0, true, "Querschnitt nicht bemessbar" },
        { 1, 1.07, true, "Querschnitt nicht bemessbar" },
        { -1, 1.07, true, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nNotMet) + " / " + std::to_string(c.dUtilisation));
        const int hDoc = NORVIK_CreateDoc("");
        const int hProof = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "biegung");
        if (c.nNotMet >= 0)
            NORVIK_SetInt(hProof, "nicht_erfuellt", c.nNotMet);
        CResultRows rows(hProof, "", "");
        EXPECT_EQ(c.nNotMet == 1, rows.NotMet());
        rows.AddText("gewaehlt_as", "keine");
        CResultEntry entry;
        entry.utilisation = c.dUtilisation;
        rows.Describe(entry, "Querschnitt nicht bemessbar");
        NORVIK_CloseDoc(hDoc);
        EXPECT_EQ(c.bFailed, entry.Failed());
        EXPECT_EQ(c.bFailed, entry.NotMet());
        EXPECT_EQ(c.pszValue, std::string(entry.failedValue));
        ASSERT_EQ(1u, entry.rows.size());
        EXPECT_EQ("keine", std::string(entry.rows[0][1]));
    }
}

// A stored result read for the page whose value is no number shows no row, never 0, and a mark
// of a proof not shown that is no whole number counts as set.
TEST(CResultEntryTest, AStoredValueThatIsNoNumberShowsNoRow)
{
    const struct
    {
        const char* pszValue;
        const char* pszMark;
        size_t nRows;
        bool bNotShown;
    } cases[] = {
        { "0.29", "0", 1, false }, { "", "", 0, true }, { "nan", "0.5", 0, true }, { "1e400", "1", 0, true },
        { "0,29", "-0", 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszValue) + " / " + c.pszMark);
        const int hDoc = NORVIK_CreateDoc("");
        const int hProof = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "nachweis_eb");
        NORVIK_SetString(hProof, "nicht_nachgewiesen", c.pszMark);
        NORVIK_SetString(hProof, "ausnutzung", c.pszValue);
        CResultRows rows(hProof, "", "");
        rows.AddValue("Ausnutzungsgrad", "ausnutzung", "");
        CResultEntry entry;
        rows.Describe(entry);
        NORVIK_CloseDoc(hDoc);
        EXPECT_EQ(c.nRows, entry.rows.size());
        EXPECT_EQ(c.bNotShown, entry.notShown);
    }
}

// A value in two decimals is the stored number's: 2.295 is stored as the double just below it,
// which rounds to 2.29, as the main job's verdict prints it too (scripts/verdict.py).
TEST(CResultEntryTest, AValueIsRoundedAsTheStoredNumberIs)
{
    const struct
    {
        const char* pszStored;
        const char* pszShown;
    } cases[] = {
        { "2.295", "2.29 MN" }, { "2.2950000000000004", "2.30 MN" }, { "0.125", "0.12 MN" }, { "0.375", "0.38 MN" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszStored);
        const int hDoc = NORVIK_CreateDoc("");
        const int hProof = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "druck");
        NORVIK_SetString(hProof, "einwirkung", c.pszStored);
        CResultRows rows(hProof, "", "");
        rows.AddValue("Einwirkung", "einwirkung", " MN");
        NORVIK_CloseDoc(hDoc);
        ASSERT_EQ(1u, rows.Rows().size());
        EXPECT_EQ(c.pszShown, std::string(rows.Rows()[0].back()));
    }
}
