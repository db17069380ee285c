/*
 * Checks MakeBrickPattern against a table of faces and brick sizes, and MakeTilePattern on one
 * small face, comparing each brick's corners to 1e-12. Bricks come course by course from the
 * lowest y, left to right within a course. A course height of zero, below zero or not a number, a
 * brick length of 0, or a face without end gives no bricks.
 */
#include "MakeBrickPattern.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct Brick
{
    double x1, y1, x2, y2;
};

// The count is compared first, so a size mismatch stops before indexing. The traced index names
// the brick that differs.
void ExpectBricks(const std::vector<Brick>& expected, const XYPairVector& got)
{
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].x1, got[i].p1.x, 1e-12);
        EXPECT_NEAR(expected[i].y1, got[i].p1.y, 1e-12);
        EXPECT_NEAR(expected[i].x2, got[i].p2.x, 1e-12);
        EXPECT_NEAR(expected[i].y2, got[i].p2.y, 1e-12);
    }
}

}  // namespace

TEST(MakeBrickPatternTest, RunningBondInCourses)
{
    struct Case
    {
        double x1, y1, x2, y2, course, length, joint;
        std::vector<Brick> bricks;
        const char* why;
    };
    // A worked row: a face 5 wide with bricks of 2 leaves 1 over in course 0 (0-2, 2-4, 4-5).
    // Course 1 starts with half that, 0-0.5, then 0.5-2.5 and so on. Course 2 starts at 1.5, half
    // a brick further on. With joints of 0.1, bricks of 1 run 0-1, 1.1-2.1, 2.2-3, and course 1
    // begins at y 0.6.
    const Case cases[] = {
        { 0, 0, 5, 1, 0.5, 2, 0,
          { { 0, 0, 2, 0.5 }, { 2, 0, 4, 0.5 }, { 4, 0, 5, 0.5 },
            { 0, 0.5, 0.5, 1 }, { 0.5, 0.5, 2.5, 1 }, { 2.5, 0.5, 4.5, 1 }, { 4.5, 0.5, 5, 1 } },
          "course 1 starts with half the remainder" },
        { 5, 1.5, 0, 0, 0.5, 2, 0,
          { { 0, 0, 2, 0.5 }, { 2, 0, 4, 0.5 }, { 4, 0, 5, 0.5 },
            { 0, 0.5, 0.5, 1 }, { 0.5, 0.5, 2.5, 1 }, { 2.5, 0.5, 4.5, 1 }, { 4.5, 0.5, 5, 1 },
            { 0, 1, 1.5, 1.5 }, { 1.5, 1, 3.5, 1.5 }, { 3.5, 1, 5, 1.5 } },
          "corners in any order; course 2 starts half a brick further" },
        { 0, 0, 3, 1.2, 0.5, 1, 0.1,
          { { 0, 0, 1, 0.5 }, { 1.1, 0, 2.1, 0.5 }, { 2.2, 0, 3, 0.5 },
            { 0, 0.6, 0, 1.1 }, { 0.1, 0.6, 1.1, 1.1 }, { 1.2, 0.6, 2.2, 1.1 }, { 2.3, 0.6, 3, 1.1 } },
          "joints between bricks and courses; a whole number of bricks leaves course 1 a brick of no length" },
        { 0, 0, 1.5, 1, 0.5, 2, 0, { { 0, 0, 1.5, 0.5 }, { 0, 0.5, 1.5, 1 } },
          "a brick longer than the face: one per course" },
        { 0, 0, 1.5, 1, 1, -1, 0, { { 0, 0, 1.5, 1 } }, "the default length (2 x course) longer than the face" },
        { 0, 0, 1.5, 2, 1, -1, 0, { { 0, 0, 1.5, 1 }, { 0, 1, 0.75, 2 }, { 0.75, 1, 1.5, 2 } },
          "... splits course 1 in the middle of the face" },
        { 0, 0, 2, 1, 1, 2, -0.5, { { 0, 0, 2, 1 } }, "a negative joint counts as 0" },
        { 0, 0, 5, 1, 0, 2, 0, {}, "course height 0" },
        { 0, 0, 5, 1, -0.5, 2, 0, {}, "a negative course height" },
        { 0, 0, 5, 1, 0.5, 0, 0, {}, "brick length 0" },
        { 0, 0, std::numeric_limits<double>::infinity(), 1, 0.5, 2, 0, {}, "a face without end" },
        { 0, 0, 5, 1, std::numeric_limits<double>::quiet_NaN(), 2, 0, {}, "a course height that is not a number" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectBricks(c.bricks, MakeBrickPattern(c.x1, c.y1, c.x2, c.y2, c.course, c.length, c.joint));
    }
}

TEST(MakeBrickPatternTest, BricksTooShortForTheCoordinatesStillEnd)
{
    // At 1e17 a brick of 1 does not move the edge; each course ends after its first brick.
    const XYPairVector bricks = MakeBrickPattern(1e17, 0, 1e17 + 1e3, 1, 1, 1, 0);
    // The face is 1 high with courses of 1, so there is a single course. The loop must end after
    // one brick even though adding 1 at 1e17 leaves the edge where it was.
    EXPECT_EQ(1u, bricks.size());
}

TEST(MakeBrickPatternTest, TilesOverTwoPoints)
{
    // Tiles of 1 by 1 over a face 2 by 1 lie side by side in one row with no offset.
    ExpectBricks({ { 0, 0, 1, 1 }, { 1, 0, 2, 1 } }, MakeTilePattern(XY{ 0, 0 }, XY{ 2, 1 }, 1, 1, 0));
}
