/*
 * Checks the fixed design tables through their two lookup functions. LookupAngleHoleTable fills
 * five outputs for an angle name, keyed by the digits of the name, and sets all five to zero when
 * the key is unknown. LookupDesignTableValue takes a family and a table, picks a row from the
 * size, or from size ranges or a second type, and picks a column from type and kind. Some families
 * return the tabulated cell divided by 2.67. Each case carries its expected cell and a reason,
 * which SCOPED_TRACE prints when that case fails.
 */
#include <gtest/gtest.h>

#include "DesignTables.h"

// Equal-leg angles give the same hole and gauge for both legs ("L 50x5" gives d1=d2=13 and
// w1=w3=30); unequal ones differ. The bare digits "1005010" hit the same row as "L 100x50x10",
// while "L 100x10" is a separate key.
TEST(DesignTablesTest, AngleHoleTableTellingRows)
{
    struct Case { const char* name; double d1, d2, w1, w2, w3; };
    const Case cases[] = {
        { "L 20x3", 4.3, 4.3, 12, 0, 12 },
        { "L 50x5", 13, 13, 30, 0, 30 },
        { "L 200x16", 28, 28, 65, 150, 65 },
        { "L 120x80x8", 25, 23, 50, 80, 45 },
        { "L 100x50x10", 25, 13, 55, 0, 30 },
        { "1005010", 25, 13, 55, 0, 30 },
        { "L 100x10", 25, 25, 55, 0, 55 },
        { "L 150x100x12", 28, 25, 60, 105, 55 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outputs start at -1, so an output the lookup fails to write shows up as a failure
        // instead of matching by chance.
        double d1 = -1, d2 = -1, w1 = -1, w2 = -1, w3 = -1;
        LookupAngleHoleTable(c.name, &d1, &d2, &w1, &w2, &w3);
        EXPECT_EQ(c.d1, d1);
        EXPECT_EQ(c.d2, d2);
        EXPECT_EQ(c.w1, w1);
        EXPECT_EQ(c.w2, w2);
        EXPECT_EQ(c.w3, w3);
    }
}

TEST(DesignTablesTest, AngleKeyIgnoresEverythingButDigits)
{
    double a[5];
    double b[5];
    LookupAngleHoleTable("L 100 x 50 x 10", &a[0], &a[1], &a[2], &a[3], &a[4]);
    LookupAngleHoleTable("100x50x10", &b[0], &b[1], &b[2], &b[3], &b[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], b[i]);
    // Both spellings reduce to the digits of the 100x50x10 row, whose d1 is 25.
    EXPECT_EQ(25.0, a[0]);
}

TEST(DesignTablesTest, UnknownAngleKeySetsZero)
{
    // The cases cover an unlisted size, a near miss of a listed one, the empty name, another
    // profile family's name, and a digit run far longer than any key. Each must overwrite every
    // output with 0.
    const char* names[] = { "L 99x99", "L 21x3", "", "HEB 200", "L 123456789012345678901234567890" };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        double d1 = -1, d2 = -1, w1 = -1, w2 = -1, w3 = -1;
        LookupAngleHoleTable(name, &d1, &d2, &w1, &w2, &w3);
        EXPECT_EQ(0.0, d1);
        EXPECT_EQ(0.0, d2);
        EXPECT_EQ(0.0, w1);
        EXPECT_EQ(0.0, w2);
        EXPECT_EQ(0.0, w3);
    }
}

TEST(DesignTablesTest, Family9Table)
{
    struct Case { double size; int type, kind; double value; const char* why; };
    const Case cases[] = {
        { 12, 0, 0, 0.8, "row 4, column 1" },
        { 12, 0, 3, 1.8, "row 4, column 4" },
        { 12, 0, 4, 1.9, "row 4, column 5" },
        { 12, 1, 9, 2.2, "type 1 takes column 6" },
        { 12, 2, 0, 0.9, "type 2, kind 0" },
        { 12, 2, 1, 1.1, "type 2, kind 1" },
        { 12, 0, 5, 0.0, "kind outside 0..4: column 0" },
        { 12, 3, 0, 0.0, "other type: column 0" },
        { 60, 0, 3, 4.5, "row 9, column 4" },
        { 60, 0, 4, 5.0, "row 9, column 5" },
        { 60, 1, 0, 0.0, "row 9, type 1" },
        { 13, 0, 0, 0.0, "other size: row 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Family 9, table 1: size 12 is row 4, 60 is row 9, and any unlisted size is row 0. Type
        // and kind pick the column, and type 1 always reads column 6. The remaining arguments are
        // held at 0.
        EXPECT_EQ(c.value, LookupDesignTableValue(9, 1, c.size, c.type, c.kind, 0, 0, 0));
    }
}

TEST(DesignTablesTest, Family9BySizeRanges)
{
    struct Case { double size; double value; };
    const Case cases[] = {
        { 1, 0.35 }, { 9, 3.15 }, { 10, 0 }, { 11, 3.52 }, { 13, 4.16 }, { 14, 0 }, { 16, 4.8 },
        { 25, 7.5 }, { 26, 0 }, { 0.5, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Table 0 of family 9 goes by size ranges: 1 gives 0.35 and 9 gives 3.15. Sizes 10, 14 and
        // 26 fall into gaps and give 0, as does 0.5, which is below the first range. EXPECT_NEAR
        // allows for computed values.
        EXPECT_NEAR(c.value, LookupDesignTableValue(9, 0, c.size, 0, 0, 0, 0, 0), 1e-12);
    }
    // Table 2 of family 9 gives 0 even for a size of 5.
    EXPECT_EQ(0.0, LookupDesignTableValue(9, 2, 5, 0, 0, 0, 0, 0));
}

TEST(DesignTablesTest, TableByKindDividedBy267)
{
    struct Case { int type2; double size; int kind; double tabulated; const char* why; };
    const Case cases[] = {
        { 9, 100, 1, 1.5, "other type2: row 0" },
        { 0, 10, 3, 3.6, "type2 0 below 50: row 0" },
        { 3, 100, 0, 9.0, "row 11, kind outside 1..3" },
        { 3, 150, 2, 16.5, "row 11, column 2" },
        { 3, 4, 3, 3.6, "type2 3 below 5: row 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Family 1 picks the row from type2 (the seventh argument) together with size, and the
        // column from kind, then divides by 2.67. For example, type2 3, size 150 and kind 2 read
        // 16.5 and return about 6.18.
        EXPECT_NEAR(c.tabulated / 2.67, LookupDesignTableValue(1, 0, c.size, 0, c.kind, 0, c.type2, 0), 1e-12);
    }
}

TEST(DesignTablesTest, TableBySizeDividedBy267)
{
    struct Case { double size; int type, kind, flag2; double tabulated; const char* why; };
    const Case cases[] = {
        { 4, 0, 0, 0, 1.2, "row 1, column 1" },
        { 4, 0, 3, 0, 2.8, "row 1, column 4" },
        { 4, 0, 4, 0, 0.0, "row 1, column 5" },
        { 4, 2, 1, 0, 2.5, "row 1, column 8" },
        { 28, 0, 1, 0, 5.6, "row 8, column 2" },
        { 28, 2, 0, 0, 2.8, "row 8, column 7" },
        { 28, 1, 0, 0, 11.6, "type 1: step value without flag2" },
        { 28, 1, 0, 1, 7.5, "type 1: step value with flag2" },
        { 4, 1, 0, 1, 2.8, "step up to 4 with flag2" },
        { 7, 1, 0, 0, 6.2, "step up to 8, size between the rows" },
        { 2, 1, 0, 0, 1.8, "step up to 2" },
        { 16, 1, 0, 0, 8.5, "step up to 16" },
        { 16, 1, 0, 1, 6.0, "step up to 16 with flag2" },
        { 4, 3, 0, 0, 0.0, "other type: column 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Family 2, table 1: types 0 and 2 read fixed columns. Type 1 takes a step value from the
        // first boundary at or above the size, so 7 uses the step up to 8 (6.2). flag2, the last
        // argument, selects the second set of steps: 28 gives 11.6 without it and 7.5 with it.
        // Every result is divided by 2.67.
        EXPECT_NEAR(c.tabulated / 2.67, LookupDesignTableValue(2, 1, c.size, c.type, c.kind, 1, 0, c.flag2), 1e-12);
    }
    // Table 0 of family 2 at size 10 gives 10/2.67; table 3 gives 0.
    EXPECT_NEAR(10.0 / 2.67, LookupDesignTableValue(2, 0, 10, 0, 0, 1, 0, 0), 1e-12);
    EXPECT_EQ(0.0, LookupDesignTableValue(2, 3, 10, 0, 0, 1, 0, 0));
}
