/*
 * Checks that MakeDiagramBar stores colours, caption and value as given, formats the value text
 * itself only when none is passed, and keeps given texts unchanged.
 */
#include "DiagramBar.h"

#include <gtest/gtest.h>

TEST(DiagramBarTest, ValueTextFromTheValueWhenNoneIsGiven)
{
    const DiagramBar bar = MakeDiagramBar(RGB(64, 192, 64), RGB(192, 64, 64), "Biegung", 0.8567, "", "");
    EXPECT_EQ(RGB(64, 192, 64), bar.barColour);
    EXPECT_EQ(RGB(192, 64, 64), bar.secondColour);
    EXPECT_EQ(CString("Biegung"), bar.caption);
    EXPECT_EQ(0.8567, bar.value);
    // No value text was given, so it is formatted from the value: 0.8567 becomes "0.86".
    EXPECT_EQ(CString("0.86"), bar.valueText);
    EXPECT_EQ(CString(""), bar.extraText);

    const DiagramBar given = MakeDiagramBar(0, 0, "Schub", 1.2, "120 %", "Nachweis");
    // A given text is kept even though it differs from the value 1.2.
    EXPECT_EQ(CString("120 %"), given.valueText);
    EXPECT_EQ(CString("Nachweis"), given.extraText);
}
