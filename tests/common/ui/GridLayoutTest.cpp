// Arithmetic of grid rows and columns on plain size lists.
#include "GridLayout.h"

#include <gtest/gtest.h>

#include <vector>

// Case "7 spare over 3": 7 / 3 gives 2 each, and the remainder 1 goes to the first entry, giving
// 3, 2, 2. A negative spare is taken away the same way. With nFirst 1, entry 0 is untouched and 5
// over two entries gives 3, 2. In both hidden cases the result equals spreading over the two
// visible entries only: 3 gives 2 and 1, and -3 gives -2 and -1.
TEST(GridLayoutTest, StretchSpreadsTheRemainderFromTheFirstEntry)
{
    struct Case
    {
        std::vector<UINT> sizes;
        int nFirst;
        int nSpare;
        std::vector<UINT> expected;
        const char* why;
    };
    const Case kCases[] = {
        { { 10, 10, 10 }, 0, 7, { 13, 12, 12 }, "7 spare over 3: 3, 2, 2" },
        { { 10, 10, 10 }, 0, -7, { 7, 8, 8 }, "7 too many: takes 3, 2, 2" },
        { { 10, 10, 10 }, 0, 0, { 10, 10, 10 }, "nothing to spread" },
        { { 10, 10, 10 }, 1, 5, { 10, 13, 12 }, "fixed entry left alone" },
        { { 10, 0, 10 }, 0, 3, { 12, 0, 11 }, "hidden entry keeps 0 but uses up its remainder pixel" },
        { { 10, 0, 10 }, 0, -3, { 8, 0, 9 }, "hidden entry uses up a pixel to take as well" },
        { { 2, 10 }, 0, -10, { 0, 5 }, "never below 0" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        std::vector<UINT> sizes = c.sizes;
        EXPECT_TRUE(GridStretchSizes(sizes, c.nFirst, c.nSpare));
        EXPECT_EQ(c.expected, sizes);
    }
    std::vector<UINT> hidden = { 0, 0 };
    // A list with no visible entry, or an empty list, returns false and is left unchanged.
    EXPECT_FALSE(GridStretchSizes(hidden, 0, 10)) << "nothing visible";
    EXPECT_EQ((std::vector<UINT>{ 0, 0 }), hidden);
    std::vector<UINT> none;
    EXPECT_FALSE(GridStretchSizes(none, 0, 10));
}

TEST(GridLayoutTest, IndexAtOffsetFindsTheSpanHoldingThePoint)
{
    // The spans are [0,20) for index 0, index 1 has no width and is never hit, [20,50) for index 2
    // and [50,60) for index 3. Offset 60 and negative offsets give -1.
    const std::vector<UINT> sizes = { 20, 0, 30, 10 };
    struct Case
    {
        int nFirst;
        int nEnd;
        int nOffset;
        int expected;
    };
    // With nFirst 2 the offset counts from the start of index 2, so 30 lands in index 3. With nEnd
    // 1 only index 0 is searched, so 25 gives -1. nEnd 9 is cut down to the list size.
    const Case kCases[] = {
        { 0, 4, 0, 0 },  { 0, 4, 19, 0 }, { 0, 4, 20, 2 }, { 0, 4, 49, 2 }, { 0, 4, 50, 3 },
        { 0, 4, 59, 3 }, { 0, 4, 60, -1 }, { 0, 4, -1, -1 }, { 2, 4, 0, 2 }, { 2, 4, 30, 3 },
        { 0, 1, 25, -1 }, { 0, 9, 55, 3 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "first " << c.nFirst << " end " << c.nEnd << " offset " << c.nOffset);
        EXPECT_EQ(c.expected, GridIndexAtOffset(sizes, c.nFirst, c.nEnd, c.nOffset));
    }
}

TEST(GridLayoutTest, ScrollStartAndLastReachedIndex)
{
    // Starting at index 1 with rows of 20: a scroll of 1 or 20 passes row 1, and 500 stops at the
    // last index, 4.
    const std::vector<UINT> sizes = { 25, 20, 20, 20, 20 };
    EXPECT_EQ(1, GridScrollStartIndex(sizes, 1, 0));
    EXPECT_EQ(2, GridScrollStartIndex(sizes, 1, 1)) << "a partly scrolled row is passed";
    EXPECT_EQ(2, GridScrollStartIndex(sizes, 1, 20));
    EXPECT_EQ(4, GridScrollStartIndex(sizes, 1, 500)) << "never past the last";

    int nEnd = 0;
    // From index 1 at 25, the rows end at 45, 65, 85 and 105. A limit of 90 falls inside index 4,
    // whose end is 105, while a limit of 85 is exactly the end of index 3. GridSumSizes sums the
    // end-exclusive range: 25 + 20 + 20 + 20 = 85, and a reversed range sums to 0.
    EXPECT_EQ(4, GridLastReachedIndex(sizes, 1, 25, 90, nEnd)) << "partly shown row counts";
    EXPECT_EQ(105, nEnd);
    EXPECT_EQ(3, GridLastReachedIndex(sizes, 1, 25, 85, nEnd)) << "an end on the limit stops there";
    EXPECT_EQ(85, nEnd);
    EXPECT_EQ(4, GridLastReachedIndex(sizes, 1, 25, 500, nEnd)) << "limited to the last";
    EXPECT_EQ(105, nEnd);
    EXPECT_EQ(-1, GridLastReachedIndex(std::vector<UINT>(), 0, 0, 10, nEnd));
    EXPECT_EQ(85, GridSumSizes(sizes, 0, 4));
    EXPECT_EQ(0, GridSumSizes(sizes, 3, 2));
}

TEST(GridLayoutTest, WeightedWidthsGiveEveryColumnWhatItsTextNeeds)
{
    struct Case
    {
        std::vector<double> weights;
        std::vector<int> needs;
        int nWidth;
        std::vector<int> widths;
        const char* why;
    };
    // Case three: 210 split by the weights 10:10:50 gives 30, 30 and 150. Column 0 needs 40 and
    // gets it. The remaining 170 split 10:50 is 28.3 and 141.7, which gives 28 and 142. In the
    // raised-column case, 200 split 1:3 gives 50 and 150; column 0 takes its 90 and column 1 keeps
    // 110.
    const Case cases[] = {
        { { 1, 1, 2 }, { 0, 0, 0 }, 400, { 100, 100, 200 }, "by weight" },
        { { 0, 0 }, { 0, 0 }, 300, { 150, 150 }, "no weights: equal shares" },
        { { 10, 10, 50 }, { 40, 20, 30 }, 210, { 40, 28, 142 }, "a narrow column gets its need, the rest shares" },
        { { 1, 1 }, { 300, 200 }, 400, { 300, 200 }, "needs beyond the width: the grid scrolls" },
        { { 1, 3 }, { 90, 0 }, 200, { 90, 110 }, "a raised column takes from the others" },
        { {}, {}, 100, {}, "no columns" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.widths, GridWeightedWidths(c.weights, c.needs, c.nWidth));
    }
}

TEST(GridLayoutTest, DescriptionsGiveWayUntilTheValuesFit)
{
    struct Case
    {
        std::vector<int> needs;
        std::vector<int> floors;
        std::vector<bool> gives;
        int nWidth;
        std::vector<int> expected;
        const char* why;
    };
    // Only columns with gives == true shrink, and never below their floor. In the 290 case the
    // excess of 30 is split by what each can give, 80 and 60: 17.1 rounds up to 18, and the last
    // takes the remaining 12. In the 300 case the excess of 22 is split by 81 and 61: 12.5 gives
    // 13, then 9.
    const Case cases[] = {
        { { 160, 60, 60 }, { 80, 20, 20 }, { true, false, false }, 300, { 160, 60, 60 }, "fits: nothing gives" },
        { { 160, 60, 60 }, { 80, 20, 20 }, { true, false, false }, 250, { 130, 60, 60 }, "the excess, from the description" },
        { { 160, 60, 60 }, { 80, 20, 20 }, { true, false, false }, 150, { 80, 60, 60 }, "no narrower than its floor" },
        { { 160, 100, 60 }, { 80, 40, 20 }, { true, true, false }, 290, { 142, 88, 60 }, "each by what it could give (17.1 and 12.9)" },
        { { 161, 101, 60 }, { 80, 40, 20 }, { true, true, false }, 300, { 148, 92, 60 }, "rounded up in turn, so the excess is met" },
        { { 50, 60 }, { 80, 20 }, { true, false }, 90, { 50, 60 }, "a need below its floor stays" },
        { { 200, 60 }, { 80, 20 }, { false, false }, 100, { 200, 60 }, "none gives: the grid scrolls" },
        { {}, {}, {}, 100, {}, "no columns" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<int> needs = c.needs;
        GridGiveWayToWidth(needs, c.floors, c.gives, c.nWidth);
        EXPECT_EQ(c.expected, needs);
    }
}
