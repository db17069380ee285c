/*
 * Tests a list of named measures, each with a real value and a draw value that may be undefined,
 * which scales measures to drawing lengths through one reference entry. A measure's draw value is
 * its value times the reference's draw value over the reference's value, e.g. 10 * 40 / 5 = 80.
 * The reference is picked on the first read, set by name or by index, or taken from entry 0 when
 * no entry qualifies. A read records the chosen reference, while the draw values checked
 * afterwards stay as they were.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CDrawScaleList.h"

TEST(CDrawScaleListTest, FirstMeasureBecomesReference)
{
    CDrawScaleList list;
    list.Clear();
    list.Add("L", 10, 0);
    list.Add("D", 2, 0);
    // The undefined marker is 0 here, so no entry has a draw value. Entry 0 becomes the reference
    // at 1:1, and D gives 2 * 10 / 10 = 2.
    list.SetUndefinedValue(0);
    EXPECT_NEAR(2.0, list.GetDrawValue("D", false), 1e-12);
    EXPECT_EQ(0, list.GetReference());
    EXPECT_NEAR(10.0, list.GetDrawValue("L", false), 1e-12);
    // An unknown name returns -1 rather than throwing.
    EXPECT_EQ(-1.0, list.GetDrawValue("X", false));
}

TEST(CDrawScaleListTest, ProportionalToFixedEntry)
{
    CDrawScaleList list;
    // -1 marks undefined, so only Breite is fixed, and the list already has a reference candidate.
    list.SetUndefinedValue(-1);
    list.Add("Länge", 20, -1);
    list.Add("Breite", 5, 40);
    list.Add("Höhe", 10, -1);
    EXPECT_FALSE(list.IsNoReferenceYet());
    // No entry gets a draw value of its own accord: the fixed entry is the reference.
    EXPECT_NEAR(80.0, list.GetDrawValue("Höhe", false), 1e-12);
    EXPECT_EQ(1, list.GetReference());
    EXPECT_EQ(-1.0, list.GetEntries()[0].drawValue);
    // 20 * 40 / 5 = 160; Breite returns its own 40.
    EXPECT_NEAR(160.0, list.GetDrawValue("Länge", false), 1e-12);
    EXPECT_NEAR(40.0, list.GetDrawValue("Breite", false), 1e-12);
}

TEST(CDrawScaleListTest, ReferenceItselfScalesAgainstAnother)
{
    CDrawScaleList list;
    list.Add("a", 10, 100);
    list.Add("b", 5, 20);
    // Returns the index of the new reference.
    EXPECT_EQ(1, list.SetReference("b"));
    // Asked for scaled, the reference scales against the first other fixed entry.
    EXPECT_NEAR(50.0, list.GetDrawValue("b", true), 1e-12);
    EXPECT_EQ(1, list.GetReference());
    // Scaled against b: 10 * 20 / 5 = 40 instead of its own 100.
    EXPECT_NEAR(40.0, list.GetDrawValue("a", true), 1e-12);
}

TEST(CDrawScaleListTest, SetReferenceRules)
{
    CDrawScaleList list;
    list.Add("a", 10, 0);
    list.Add("b", 5, 20);
    // a has no usable draw value and is refused; with no reference yet the result is -1. Later
    // refusals return the current reference 1, and an unknown name throws.
    EXPECT_EQ(-1, list.SetReference("a"));
    EXPECT_EQ(1, list.SetReference("b"));
    EXPECT_EQ(1, list.SetReference("a"));
    EXPECT_THROW(list.SetReference("c"), std::out_of_range);
    // SetReferenceAt returns the reference's name. Refusing a at 0 keeps "b", and an index outside
    // the list gives an empty string. With no reference to fall back on, a refusal throws.
    EXPECT_EQ(CString("b"), list.SetReferenceAt(0));
    EXPECT_EQ(CString(""), list.SetReferenceAt(5));
    EXPECT_EQ(CString(""), list.SetReferenceAt(-1));

    CDrawScaleList none;
    none.Add("a", 10, 0);
    EXPECT_THROW(none.SetReferenceAt(0), std::out_of_range);
}

TEST(CDrawScaleListTest, FindAndFix)
{
    CDrawScaleList list;
    // An empty list has no reference to find or fix.
    EXPECT_EQ(-1, list.FindReference(-1));
    EXPECT_EQ(-1, list.FixFirstDrawValue());
    list.Add("a", 0, 0);
    list.Add("b", 3, 0);
    list.Add("a", 7, 0);
    // With duplicate names the first entry wins, and the match is case-sensitive.
    EXPECT_EQ(0, list.FindName("a"));
    EXPECT_EQ(-1, list.FindName("A"));
    // No entry has both values: entry 0 takes its value as draw value.
    EXPECT_EQ(0, list.FindReference(-1));
    // FixFirstDrawValue skips entry 0, whose value is 0, copies b's value 3 as its draw value and
    // returns its index. The next call fixes the second "a" at 2.
    EXPECT_EQ(1, list.FixFirstDrawValue());
    EXPECT_EQ(3.0, list.GetEntries()[1].drawValue);
    EXPECT_FALSE(list.IsNoReferenceYet());
    // Now that b has both values, it is found whether or not 0 is passed.
    EXPECT_EQ(1, list.FindReference(0));
    EXPECT_EQ(2, list.FixFirstDrawValue());
    EXPECT_EQ(1, list.FindReference(-1));
    list.Clear();
    EXPECT_TRUE(list.GetEntries().empty());
    EXPECT_EQ(-1, list.GetReference());
    EXPECT_TRUE(list.IsNoReferenceYet());
}

TEST(CDrawScaleListTest, RelativeToAndMax)
{
    CDrawScaleList list;
    list.Add("x", 10, 0);
    list.Add("r1", 20, 10);
    list.Add("r2", 5, 10);
    list.SetReference("r1");
    // Scales against a named entry without moving the stored reference: 10 * 10 / 5 = 20 against
    // r2, 10 * 10 / 20 = 5 against r1.
    EXPECT_NEAR(20.0, list.GetDrawValueRelativeTo("x", "r2", false), 1e-12);
    EXPECT_EQ(1, list.GetReference());
    EXPECT_NEAR(5.0, list.GetDrawValueRelativeTo("x", "r1", false), 1e-12);
    // Max takes the larger result, in either order of the names.
    EXPECT_NEAR(20.0, list.GetDrawValueMax("x", "r1", "r2"), 1e-12);
    EXPECT_NEAR(20.0, list.GetDrawValueMax("x", "r2", "r1"), 1e-12);
    EXPECT_THROW(list.GetDrawValueRelativeTo("x", "none", false), std::out_of_range);
}

TEST(CDrawScaleListTest, AReadNeverOverwritesAFixedDrawValue)
{
    // No entry has both values defined apart from the one asked for: entry 0 serves as the
    // reference with the draw value the user fixed.
    CDrawScaleList list;
    list.Add("l", 10, 12);
    list.Add("sd", 0.8, 0);
    // 10 * 12 / 10 = 12, and the entry keeps its fixed 12. sd then gives 0.8 * 12 / 10 = 0.96.
    EXPECT_NEAR(12.0, list.GetDrawValue("l", true), 1e-12);
    EXPECT_EQ(12.0, list.GetEntries()[0].drawValue);
    EXPECT_NEAR(0.96, list.GetDrawValue("sd", false), 1e-12);
}
