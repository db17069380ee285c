/*
 * Checks the fields a diagram label and a labelled value keep, and the text a label makes of its
 * value.
 */
#include "DiagramLabel.h"

#include <gtest/gtest.h>

#include "LabelledValue.h"

TEST(DiagramLabelTest, KeepsItsNumbersAndFormatsTheValue)
{
    const DiagramLabel label(1, 2, 3, "Moment", -12.346, "");
    EXPECT_EQ(1, label.a);
    EXPECT_EQ(2, label.b);
    EXPECT_EQ(3, label.c);
    EXPECT_EQ(CString("Moment"), label.caption);
    // -12.346 is expected rounded to two decimals.
    EXPECT_EQ(CString("-12.35"), label.valueText);
    // A non-empty last argument is expected to replace the formatted value.
    EXPECT_EQ(CString("max"), DiagramLabel(0, 0, 0, "", 1, "max").valueText);

    const LabelledValue value(4, "Last", 2.5);
    EXPECT_EQ(4, value.id);
    EXPECT_EQ(CString("Last"), value.text);
    EXPECT_EQ(2.5, value.value);
}
