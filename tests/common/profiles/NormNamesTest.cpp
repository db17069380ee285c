/*
 * Checks the norm-name lookup by number. For 0 to 29 and for unknown numbers, GetNormName with
 * either flag and GetNormText all give the same name. For 30 to 32, a false flag gives the
 * national-annex name and a true flag gives the base norm.
 */
#include <gtest/gtest.h>

#include "NormNames.h"

TEST(NormNamesTest, NamesByNumber)
{
    struct Case { int number; const char* name; };
    // 29, 33, -1 and 1000 all expect "DIN 1045-1", the same name as 1, so numbers without an entry
    // of their own get that name.
    const Case cases[] = {
        { 0, "EC2" },           { 1, "DIN 1045-1" },    { 2, "SIA 162" },       { 3, "EC5" },
        { 4, "DIN 1052 Neu" },  { 5, "DIN 1052" },      { 6, "DIN 1045" },      { 7, "DIN 18800" },
        { 8, "EC 3" },          { 9, "DIN 1053" },      { 10, "DIN 1053 100" }, { 11, "SIA 161" },
        { 12, "SIA 262:2003" }, { 13, "SIA 263:2003" }, { 14, "SIA 265:2003" }, { 15, "SIA 266:2003" },
        { 16, "SIA 264:2003" }, { 17, "SIA 267:2003" }, { 18, "DIN 1054" },     { 19, "DIN 1054-1" },
        { 20, "DIN 4017" },     { 21, "DIN 4017-1" },   { 22, "SIA 163" },      { 23, "SIA 164" },
        { 24, "SIA 165" },      { 25, "SIA 166" },      { 26, "SIA 167" },      { 27, "SIA 261:2003" },
        { 28, "EC7" },          { 29, "DIN 1045-1" },   { 33, "DIN 1045-1" },   { -1, "DIN 1045-1" },
        { 1000, "DIN 1045-1" },
    };
    for (const Case& c : cases) {
        // Tags every failure in the loop with the number being checked.
        SCOPED_TRACE(c.number);
        EXPECT_STREQ(c.name, GetNormName(c.number, FALSE));
        EXPECT_STREQ(c.name, GetNormName(c.number, TRUE));
        EXPECT_STREQ(c.name, GetNormText(c.number, FALSE));
    }
}

TEST(NormNamesTest, NationalAnnexUnlessPlain)
{
    EXPECT_STREQ("EC2 NA (DE)", GetNormName(30, FALSE));
    EXPECT_STREQ("EC3 NA (DE)", GetNormName(31, FALSE));
    EXPECT_STREQ("EC5 NA (DE)", GetNormName(32, FALSE));
    EXPECT_STREQ("EC2", GetNormName(30, TRUE));
    EXPECT_STREQ("EC 3", GetNormName(31, TRUE));
    // Passing 7 shows that any nonzero flag acts like TRUE.
    EXPECT_STREQ("EC5", GetNormName(32, 7));
    // GetNormText with FALSE gives the annex name, just as GetNormName does.
    EXPECT_STREQ("EC3 NA (DE)", GetNormText(31, FALSE));
}
