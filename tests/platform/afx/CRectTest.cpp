/*
 * Tests the rectangle and point helpers: intersection and union over a table of cases, the
 * half-open hit test, resizing and moving, and point construction from a packed mouse-message
 * value. RectIs compares two rectangles and prints both sets of coordinates on failure, so each
 * table row names the exact mismatch.
 */
#include "CRect.h"

#include <gtest/gtest.h>

namespace {

::testing::AssertionResult RectIs(const CRect& expected, const CRect& got)
{
    if (expected == got)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.left << "," << expected.top << ","
                                         << expected.right << "," << expected.bottom << ") got (" << got.left
                                         << "," << got.top << "," << got.right << "," << got.bottom << ")";
}

TEST(CRectTest, IntersectAndUnion)
{
    // Each case gives the expected BOOL, intersection and bounding rectangle. An empty input
    // yields no intersection and is ignored by the union, as the "empty second" and "both empty"
    // rows show.
    struct Case { CRect a; CRect b; BOOL intersects; CRect common; CRect bounds; const char* why; };
    const Case kCases[] = {
        { CRect(0, 0, 10, 10), CRect(5, 5, 15, 15), TRUE, CRect(5, 5, 10, 10), CRect(0, 0, 15, 15), "overlap" },
        { CRect(0, 0, 10, 10), CRect(10, 0, 20, 10), FALSE, CRect(), CRect(0, 0, 20, 10), "touching edges" },
        { CRect(0, 0, 10, 10), CRect(20, 20, 30, 30), FALSE, CRect(), CRect(0, 0, 30, 30), "disjoint" },
        { CRect(0, 0, 10, 10), CRect(2, 2, 2, 8), FALSE, CRect(), CRect(0, 0, 10, 10), "empty second" },
        { CRect(3, 3, 3, 3), CRect(1, 1, 0, 0), FALSE, CRect(), CRect(), "both empty" },
        { CRect(0, 0, 10, 10), CRect(2, 3, 4, 5), TRUE, CRect(2, 3, 4, 5), CRect(0, 0, 10, 10), "inside" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Seeded with -1s so the check proves IntersectRect overwrites the target with an empty
        // rectangle when nothing overlaps.
        CRect common(-1, -1, -1, -1);
        EXPECT_EQ(c.intersects, common.IntersectRect(c.a, c.b));
        EXPECT_TRUE(RectIs(c.common, common));
        EXPECT_TRUE(RectIs(c.common, c.a & c.b));
        CRect bounds;
        bounds.UnionRect(c.a, c.b);
        EXPECT_TRUE(RectIs(c.bounds, bounds));
        EXPECT_TRUE(RectIs(c.bounds, c.a | c.b));
    }
}

TEST(CRectTest, PointsOnTheRightAndBottomEdgesAreOutside)
{
    const CRect r(0, 0, 10, 5);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(r.PtInRect(CPoint(9, 4)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 4)));
    EXPECT_FALSE(r.PtInRect(CPoint(9, 5)));
    EXPECT_FALSE(r.PtInRect(CPoint(-1, 2)));
}

TEST(CRectTest, SizeChanges)
{
    // Left above right and top above bottom make the rectangle empty until NormalizeRect swaps
    // each pair.
    CRect r(10, 20, 0, 5);
    EXPECT_TRUE(r.IsRectEmpty());
    r.NormalizeRect();
    EXPECT_TRUE(RectIs(CRect(0, 5, 10, 20), r));
    EXPECT_EQ(10, r.Width());
    EXPECT_EQ(15, r.Height());
    EXPECT_EQ(CPoint(5, 12), r.CenterPoint());
    r.InflateRect(1, 2);
    EXPECT_TRUE(RectIs(CRect(-1, 3, 11, 22), r));
    // DeflateRect takes left, top, right, bottom: (-1+1, 3+2, 11-3, 22-4) gives (0, 5, 8, 18).
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_TRUE(RectIs(CRect(0, 5, 8, 18), r));
    r.OffsetRect(CPoint(2, -5));
    EXPECT_TRUE(RectIs(CRect(2, 0, 10, 13), r));
    r.TopLeft() = CPoint(0, 0);
    r.BottomRight() += CSize(1, 1);
    EXPECT_TRUE(RectIs(CRect(0, 0, 11, 14), r));
    r += CPoint(1, 1);
    EXPECT_TRUE(RectIs(CRect(1, 1, 12, 15), r));
    EXPECT_TRUE(RectIs(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6)));
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_FALSE(CRect(0, 0, 0, 1).IsRectNull());
    EXPECT_EQ(CSize(11, 14), (CRect(1, 1, 12, 15).Size()));
}

TEST(CRectTest, PointFromMouseMessageIsSignExtended)
{
    // Each word is read as a signed 16-bit value, so the low word 0xFFFB becomes -5 rather than
    // 65531.
    const CPoint p(static_cast<LPARAM>(MAKELPARAM(static_cast<WORD>(-5), 300)));
    EXPECT_EQ(-5, p.x);
    EXPECT_EQ(300, p.y);
    const CPoint q(static_cast<LPARAM>(MAKELPARAM(12, static_cast<WORD>(-32768))));
    EXPECT_EQ(12, q.x);
    EXPECT_EQ(-32768, q.y);
    // Subtracting two points gives a size: -5 - 12 = -17 and 300 - (-32768) = 33068.
    EXPECT_EQ(CSize(-17, 33068), p - q);
    EXPECT_EQ(CPoint(7, 300), p + CSize(12, 0));
}

}
