/*
 * Checks the defaults of a new drawing style. Copying one style onto another takes every field but
 * the font name, and SetDefaults resets that name along with fill style 3.
 */
#include "DrawStyle.h"

#include <gtest/gtest.h>

#include <string>

TEST(DrawStyleTest, DefaultsOfANewStyle)
{
    const DrawStyle s;
    EXPECT_EQ(1, s.flag);
    EXPECT_EQ(1, s.flag3D);
    EXPECT_EQ(1, s.fullSegments);
    EXPECT_EQ(RGB(0, 0, 0), s.lineColour);
    EXPECT_EQ(0, s.lineStyle);
    EXPECT_EQ(RGB(0, 0, 0), s.fillColour);
    EXPECT_EQ(3, s.fillStyle);
    EXPECT_EQ(std::string("Arial"), s.fontName);
    EXPECT_EQ(1.0f, s.textHeight);
    EXPECT_EQ(16, s.fontSize);
    EXPECT_EQ(0.0, s.value);
    EXPECT_EQ(RGB(64, 64, 192), s.activeColour);
    EXPECT_EQ(0, s.code);
    EXPECT_EQ(RGB(192, 64, 64), s.markColour);
    EXPECT_EQ(RGB(64, 64, 192), s.leaderColour);
}

TEST(DrawStyleTest, CopyKeepsTheTargetsFontName)
{
    // Every field is moved away from its default, so a field that is not copied would show.
    DrawStyle from;
    from.flag = 0;
    from.flag3D = 0;
    from.fullSegments = 0;
    from.lineColour = RGB(1, 2, 3);
    from.lineStyle = 3;
    from.fillColour = RGB(4, 5, 6);
    from.fillStyle = 0;
    from.fontName = "Courier New";
    from.textHeight = 0.25f;
    from.fontSize = 9;
    from.value = 7.5;
    from.activeColour = RGB(7, 8, 9);
    from.code = 4;
    from.markColour = RGB(10, 11, 12);
    from.leaderColour = RGB(13, 14, 15);

    DrawStyle to;
    to.fontName = "Times New Roman";
    // Copy changes the target in place and returns a style equal to it; the loop checks both.
    const DrawStyle result = to.Copy(from);
    // The cast gives the braced list one element type, since &result is already a pointer to
    // const.
    for (const DrawStyle* s : { static_cast<const DrawStyle*>(&to), &result }) {
        EXPECT_EQ(std::string("Times New Roman"), s->fontName);
        EXPECT_EQ(0, s->flag);
        EXPECT_EQ(0, s->flag3D);
        EXPECT_EQ(0, s->fullSegments);
        EXPECT_EQ(RGB(1, 2, 3), s->lineColour);
        EXPECT_EQ(3, s->lineStyle);
        EXPECT_EQ(RGB(4, 5, 6), s->fillColour);
        EXPECT_EQ(0, s->fillStyle);
        EXPECT_EQ(0.25f, s->textHeight);
        EXPECT_EQ(9, s->fontSize);
        EXPECT_EQ(7.5, s->value);
        EXPECT_EQ(RGB(7, 8, 9), s->activeColour);
        EXPECT_EQ(4, s->code);
        EXPECT_EQ(RGB(10, 11, 12), s->markColour);
        EXPECT_EQ(RGB(13, 14, 15), s->leaderColour);
    }
    // SetDefaults brings back Arial and fill style 3, even on a style that has been copied into.
    to.SetDefaults();
    EXPECT_EQ(std::string("Arial"), to.fontName);
    EXPECT_EQ(3, to.fillStyle);
}
