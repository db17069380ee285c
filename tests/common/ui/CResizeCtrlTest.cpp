// Anchoring of child windows: where Resize puts a child for anchors and client sizes (single
// precision, truncated towards zero), the order of entries, the minimised dialog, reading and
// changing anchors, and a child's rectangle relative to its parent's outer edge.
#include "CResizeCtrl.h"

#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

// A captioned parent with one child, created for one test.
struct ParentAndChild
{
    // The parent sits at 40,40 and is 400 by 300; the child starts at 5,6 in the parent's client
    // area and is 20 by 30. AnEmptyClientAreaMovesNothing and
    // ChildRectangleIsRelativeToTheParentsOuterEdge expect exactly these numbers.
    ParentAndChild()
    {
        hParent = ::CreateWindowExA(0, "STATIC", "Eltern", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 40, 40, 400, 300,
                                    NULL, NULL, NULL, NULL);
        hChild = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 5, 6, 20, 30, hParent, NULL, NULL, NULL);
    }
    // Destroying the parent also destroys its child, so the child is not destroyed on its own.
    ~ParentAndChild() { ::DestroyWindow(hParent); }

    // The child's rectangle in the parent's client coordinates.
    RECT ChildRect() const
    {
        // GetWindowRect gives screen coordinates. MapWindowPoints treats the RECT as two POINTs
        // and, with a NULL source, maps both corners into the parent's client coordinates, which
        // is the frame of the rectangle passed to Resize.
        RECT rc;
        ::GetWindowRect(hChild, &rc);
        ::MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }

    HWND hParent;
    HWND hChild;
};

// Each edge is placed at a percentage of the client width (left, right) or height (top, bottom),
// plus a pixel offset. The expected rectangle is in the parent's client coordinates.
struct AnchorCase
{
    int pct[4];         // left, top, right, bottom
    int offset[4];
    int cx, cy;         // client size
    RECT expected;
    const char* why;
};

// For the first case, left is 0 % of 500 + 10 = 10, right is 100 % of 500 - 10 = 490 and bottom is
// 300 - 10 = 290. For the third case, 400 - 80 = 320, 250 - 30 = 220, 400 - 10 = 390 and 250 - 5 =
// 245. In the sixth case, 30 % of 21 is 6.3, and 6.3 - 10 gives the -3.7.
const AnchorCase kAnchorCases[] = {
    { { 0, 0, 100, 100 }, { 10, 10, -10, -10 }, 500, 300, { 10, 10, 490, 290 },
      "grows with the dialog, keeps its margin" },
    { { 50, 50, 50, 50 }, { 0, 0, 0, 0 }, 301, 201, { 150, 100, 150, 100 }, "half of an odd size is truncated" },
    { { 100, 100, 100, 100 }, { -80, -30, -10, -5 }, 400, 250, { 320, 220, 390, 245 },
      "sticks to the bottom-right corner" },
    { { 0, 0, 0, 0 }, { 7, 8, 57, 28 }, 400, 250, { 7, 8, 57, 28 }, "keeps place and size" },
    { { 21, 0, 21, 0 }, { 0, 0, 40, 20 }, 300, 100, { 62, 0, 103, 20 },
      "21 % of 300 is 62.999996 in single precision: 62 alone, 40 + it rounds to 103" },
    { { 0, 0, 30, 0 }, { 0, 0, -10, 20 }, 21, 100, { 0, 0, -3, 20 }, "the sum -3.7 is truncated towards zero" },
    { { 0, 0, 100, 100 }, { 0, 0, -50, -50 }, 30, 30, { 0, 0, -20, -20 }, "offsets larger than the client area" },
};

TEST(CResizeCtrlTest, PlacesAWindowByItsAnchors)
{
    // Each case builds its own windows and its own CResizeCtrl, so no entry from an earlier case
    // can move this child.
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.why);
        ParentAndChild windows;
        CResizeCtrl resize;
        resize.Add(windows.hChild, c.pct[0], c.pct[1], c.pct[2], c.pct[3], c.offset[0], c.offset[1], c.offset[2],
                   c.offset[3]);
        // The client rectangle starts at 0,0, so the percentages apply directly to cx and cy.
        resize.Resize(CRect(0, 0, c.cx, c.cy));
        const RECT rc = windows.ChildRect();
        // The expected width or height can be zero or negative (cases two, six and seven), so the
        // size is checked after the clamp below.
        const LONG width = c.expected.right - c.expected.left;
        const LONG height = c.expected.bottom - c.expected.top;
        EXPECT_EQ(c.expected.left, rc.left);
        EXPECT_EQ(c.expected.top, rc.top);
        // The window manager takes a negative size as 0.
        EXPECT_EQ(width > 0 ? width : 0, rc.right - rc.left);
        EXPECT_EQ(height > 0 ? height : 0, rc.bottom - rc.top);
    }
}

// A client area with no positive width or no positive height makes Resize leave the child where
// the constructor put it.
TEST(CResizeCtrlTest, AnEmptyClientAreaMovesNothing)
{
    // The rectangles are left, top, right, bottom: a zero width, a zero height, and a width of -5.
    const RECT kClients[] = { { 0, 0, 0, 300 }, { 0, 0, 500, 0 }, { 0, 0, -5, 300 } };
    for (const RECT& client : kClients) {
        ParentAndChild windows;
        CResizeCtrl resize;
        resize.Add(windows.hChild, 0, 0, 100, 100, 10, 10, -10, -10);
        resize.Resize(client);
        const RECT rc = windows.ChildRect();
        EXPECT_EQ(5, rc.left);
        EXPECT_EQ(6, rc.top);
        EXPECT_EQ(20, rc.right - rc.left);
        EXPECT_EQ(30, rc.bottom - rc.top);
    }
}

// Both entries are for the same child. The second gives left 10 and right 200 - 10 = 190, so width
// 180, and it wins because it is applied after the first.
TEST(CResizeCtrlTest, EntriesArePlacedInTheOrderOfRegistration)
{
    ParentAndChild windows;
    CResizeCtrl resize;
    resize.Add(windows.hChild, 0, 0, 0, 0, 1, 2, 3, 4);
    resize.Add(windows.hChild, 0, 0, 100, 0, 10, 10, -10, 40);
    resize.Resize(CRect(0, 0, 200, 100));
    const RECT rc = windows.ChildRect();
    EXPECT_EQ(10, rc.left) << "the later entry places the window last";
    EXPECT_EQ(180, rc.right - rc.left);
}

// Find reports the values of the later entry for a window, and Change rewrites every entry for it.
TEST(CResizeCtrlTest, FindReadsTheLastEntryAndChangeReplacesEveryEntry)
{
    ParentAndChild windows;
    CResizeCtrl resize;
    // The -1 values show whether Find wrote anything.
    int values[8] = { -1, -1, -1, -1, -1, -1, -1, -1 };
    resize.Find(windows.hChild, &values[0], &values[1], &values[2], &values[3], &values[4], &values[5], &values[6],
                &values[7]);
    for (int v : values)
        EXPECT_EQ(-1, v) << "not registered: outputs untouched";

    resize.Add(windows.hChild, 0, 0, 0, 0, 1, 2, 3, 4);
    resize.Add(windows.hChild, 10, 20, 30, 40, 5, 6, 7, 8);
    resize.Find(windows.hChild, &values[0], &values[1], &values[2], &values[3], &values[4], &values[5], &values[6],
                &values[7]);
    const int kLast[8] = { 10, 20, 30, 40, 5, 6, 7, 8 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(kLast[i], values[i]) << i;

    // With both entries changed, left is 2 and right is 100 - 2 = 98, giving width 96. Top is 2
    // and bottom is 80 - 2 = 78, giving height 76.
    resize.Change(windows.hChild, 0, 0, 100, 100, 2, 2, -2, -2);
    resize.Resize(CRect(0, 0, 100, 80));
    const RECT rc = windows.ChildRect();
    EXPECT_EQ(2, rc.left);
    EXPECT_EQ(96, rc.right - rc.left) << "both entries changed, so both place it alike";
    EXPECT_EQ(76, rc.bottom - rc.top);
}

// GetChildWindowRect measures from the parent's window rectangle, not from its client area. The
// client origin's offset from the window's corner, frameX by frameY, is therefore added to the
// child's 5,6.
TEST(CResizeCtrlTest, ChildRectangleIsRelativeToTheParentsOuterEdge)
{
    ParentAndChild windows;
    POINT client = { 0, 0 };
    ::ClientToScreen(windows.hParent, &client);
    RECT rcParent;
    ::GetWindowRect(windows.hParent, &rcParent);
    // The screen position of the client origin minus the window's top-left corner gives the border
    // width, and for y also the caption height.
    const int frameX = client.x - rcParent.left;
    const int frameY = client.y - rcParent.top;
    // With frameY larger than frameX, a mix-up of x and y would make the checks below fail.
    ASSERT_GT(frameY, frameX) << "the caption lies above the client area";

    RECT rc = {};
    ASSERT_TRUE(GetChildWindowRect(windows.hParent, windows.hChild, &rc));
    EXPECT_EQ(5 + frameX, rc.left);
    EXPECT_EQ(6 + frameY, rc.top);
    int x = 0;
    int y = 0;
    GetChildWindowPos(windows.hParent, windows.hChild, &x, &y);
    EXPECT_EQ(rc.left, x);
    EXPECT_EQ(rc.top, y);
    // The width and height are the child's creation size, whichever origin is used.
    EXPECT_EQ(20, GetChildWindowWidth(windows.hParent, windows.hChild));
    EXPECT_EQ(30, GetChildWindowHeight(windows.hParent, windows.hChild));

    // A NULL child makes the call fail and leaves the output rectangle as it was given.
    RECT untouched = { 1, 2, 3, 4 };
    EXPECT_FALSE(GetChildWindowRect(windows.hParent, NULL, &untouched));
    EXPECT_EQ(1, untouched.left);
    EXPECT_EQ(4, untouched.bottom);
    // x and y still hold a positive position from the call above, so reading 0 afterwards shows
    // that a NULL parent makes the call write zeros.
    GetChildWindowPos(NULL, windows.hChild, &x, &y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    EXPECT_EQ(0, GetChildWindowWidth(windows.hParent, NULL));
    EXPECT_EQ(0, GetChildWindowHeight(NULL, windows.hChild));
}

} // namespace
