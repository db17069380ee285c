/*
 * Checks loads and their load case lists. A comma text is parsed into numbers and formatted back,
 * and a load is written to and read from a NORVIK element. Its extent along a row of nodes is
 * computed, a part of it is split off, and type and direction numbers are named. Values given as
 * expressions are evaluated through a parser.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CLoad.h"
#include "CMessageBoxRecorder.h"
#include "CTRXParser.h"
#include "NorvikTreeDump.h"

namespace
{
// Ends every number with "|", so an empty list gives "" and a list holding only 0 gives "0|",
// which keeps those two cases apart in the expectations.
std::string Numbers(const LoadCaseList& list)
{
    std::string out;
    for (int n : list.numbers)
        out += std::to_string(n) + "|";
    return out;
}
}

TEST(CLoadTest, ParsesAndFormatsLoadCaseLists)
{
    struct Case { const char* text; const char* numbers; };
    const Case kCases[] = {
        { "", "" },
        { "1,2,3", "1|2|3|" },
        { " 1 , 2 ,3 ", "1|2|3|" },     // blanks around the commas
        { "1,,3", "1|0|3|" },           // two commas in a row
        { "1,2,", "1|2|" },             // a trailing comma adds nothing
        { ",4", "0|4|" },               // a leading comma gives a 0
        { "x,5", "0|5|" },              // no leading number
        { " ", "0|" },                  // a blank list is one 0
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        LoadCaseList list;
        list.text = c.text;
        // A stale number before every Parse: no expected string contains 99, so Parse must clear
        // the list before filling it.
        list.numbers.push_back(99);
        list.Parse();
        EXPECT_EQ(c.numbers, Numbers(list));
    }
    LoadCaseList list;
    list.numbers = { 1, 2, 3 };
    // Format joins the numbers with commas and no blanks, and writes an empty list as an empty
    // text.
    list.Format();
    EXPECT_STREQ("1,2,3", list.text);
    list.numbers.clear();
    list.Format();
    EXPECT_STREQ("", list.text);
}

TEST(CLoadTest, DocumentFormRoundTrips)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    CLoad defaults;
    defaults.WriteXml(NORVIK_AddChildElement(hRoot, "load"));
    // A default load writes every attribute as a zero or an empty string, in this fixed order; the
    // dump compares the whole element at once.
    EXPECT_EQ("load lc=\"0\" LCGen=\"\" desc=\"\" ltype=\"0\" node=\"0\" direction=\"0\" bHasDirection=\"0\" offset=\"0\" "
              "length=\"0\" ey=\"0\" ez=\"0\" val0=\"0\" val1=\"0\" val2=\"0\" val3=\"0\" val4=\"0\" val5=\"0\"\n",
              DumpTree(NORVIK_FindFirstChild(hRoot, "load")));

    CLoad load;
    load.lc = 3;
    load.ltype = CLoad::EINZELLAST_MOMENT;
    load.node = 1;
    load.direction = 2;
    load.bHasDirection = TRUE;
    load.offset = 1.5;
    // An expression, not a number: after the round trip m_bIsNumber stays false and the value is
    // still 2*0.5 = 1.0.
    load.length.SetFromString("2*0.5");
    load.val2 = -12.5;
    load.val5 = 4.0;
    load.LCGen.text = "1, 2 ,3";    // never formatted: written as stored
    load.LCGen.Parse();
    load.desc = "infolge Einw. Nutzlast";
    const int hLoad = NORVIK_AddChildElement(hRoot, "load");
    load.WriteXml(hLoad);
    CLoad read;
    read.ReadXml(hLoad);
    EXPECT_EQ(3, read.lc);
    EXPECT_EQ(10, read.ltype);
    EXPECT_EQ(1, read.node);
    EXPECT_EQ(2, read.direction);
    EXPECT_TRUE(read.bHasDirection);
    EXPECT_DOUBLE_EQ(1.5, read.offset.GetValue());
    EXPECT_FALSE(read.length.m_bIsNumber);
    EXPECT_DOUBLE_EQ(1.0, read.length.GetValue());
    EXPECT_DOUBLE_EQ(-12.5, read.val2.GetValue());
    EXPECT_DOUBLE_EQ(4.0, read.val5.GetValue());
    EXPECT_STREQ("1, 2 ,3", read.LCGen.text);
    EXPECT_EQ("1|2|3|", Numbers(read.LCGen));
    EXPECT_STREQ("infolge Einw. Nutzlast", read.desc);
    // The largest absolute value among the values: |-12.5| = 12.5 beats 4.0.
    EXPECT_DOUBLE_EQ(12.5, read.GetMaxAbsValue());
    NORVIK_CloseDoc(hDoc);
}

TEST(CLoadTest, ExtentSplitAndNames)
{
    // Nodes at 0, 2 and 5: node 1 lies at 2.0, so offset 1.0 puts every start at 3.0. With length
    // 2.0 and values 4.0 and 1.0 the expected end depends on the type: EINZELLAST ends where it
    // starts, and EIGENGEWICHT gives 0 and 0.
    const std::vector<double> nodes = { 0.0, 2.0, 5.0 };
    struct Case { int type; double start; double end; };
    const Case kCases[] = {
        { CLoad::GLEICHLAST, 3.0, 5.0 },    { CLoad::DREIECKSLAST, 3.0, 9.0 }, { CLoad::TRAPEZLAST2, 3.0, 10.0 },
        { CLoad::EINZELLAST, 3.0, 3.0 },    { CLoad::EIGENGEWICHT, 0.0, 0.0 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        CLoad load;
        load.ltype = c.type;
        load.node = 1;
        load.offset = 1.0;
        load.length = 2.0;
        load.val0 = 4.0;
        load.val1 = 1.0;
        double dStart = -1.0;
        double dEnd = -1.0;
        ASSERT_TRUE(load.GetExtent(nodes, &dStart, &dEnd));
        EXPECT_DOUBLE_EQ(c.start, dStart);
        EXPECT_DOUBLE_EQ(c.end, dEnd);
    }
    CLoad outside;
    outside.node = 3;
    double dStart = -1.0;
    // Node 3 is past the last of the three nodes, so GetExtent fails, leaves dStart as it was and
    // accepts NULL for the end.
    EXPECT_FALSE(outside.GetExtent(nodes, &dStart, NULL));
    EXPECT_DOUBLE_EQ(-1.0, dStart);

    // A trapezoidal load from 2 (value 2) to 6 (value 6): the part from 3 to 5.
    CLoad trapez;
    trapez.ltype = CLoad::TRAPEZLAST;
    trapez.node = 1;
    trapez.length = 4.0;
    trapez.val0 = 2.0;
    trapez.val1 = 6.0;
    CLoad part;
    // The values rise from 2 to 6 over 4 units, one per unit. The cut from 3 to 5 is therefore
    // measured from node 0, with offset 3, length 2 and values 3 and 5.
    trapez.Split(part, nodes, 3.0, 5.0);
    EXPECT_EQ(0, part.node);
    EXPECT_DOUBLE_EQ(3.0, part.offset.GetValue());
    EXPECT_DOUBLE_EQ(2.0, part.length.GetValue());
    EXPECT_DOUBLE_EQ(3.0, part.val0.GetValue());
    EXPECT_DOUBLE_EQ(5.0, part.val1.GetValue());

    CLoad point;
    point.ltype = CLoad::EINZELLAST;
    point.val0 = 7.0;
    CMessageBoxRecorder boxes;
    // An EINZELLAST load cannot be split: one message box is shown, and the part ends up carrying
    // the load's value 7.0.
    point.Split(part, nodes, 0.0, 1.0);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Cload::Split() Eigengewicht kann nicht aufgeteilt werden!", boxes.Boxes()[0].text);
    EXPECT_DOUBLE_EQ(7.0, part.val0.GetValue());

    EXPECT_STREQ("Einzellast/Moment", GetLoadTypeName(10));
    EXPECT_STREQ("Z-Richtung", GetLoadDirectionName(2));
    // Numbers with no name give an empty string, not a null pointer.
    EXPECT_STREQ("", GetLoadTypeName(14));
    EXPECT_STREQ("", GetLoadDirectionName(-1));
}

TEST(CLoadTest, ValuesFollowTheirParser)
{
    CTRXParser parser;
    // The variable is defined before the parser is attached; after SetParser, q*2 evaluates to
    // 2.5*2 = 5.0, which GetMaxAbsValue also sees.
    parser.SetVariable("q", "Last", "kN", 2.5);
    CLoad load;
    load.val1.SetFromString("q*2");
    load.SetParser(&parser);
    EXPECT_DOUBLE_EQ(5.0, load.val1.GetValue());
    EXPECT_DOUBLE_EQ(5.0, load.GetMaxAbsValue());
}
