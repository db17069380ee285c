/*
 * Checks that a diagram series scales its values by the factor while taking its extremes from the
 * values as given.
 */
#include "DiagramSeries.h"

#include <gtest/gtest.h>

TEST(DiagramSeriesTest, ScaledValuesWithTheExtremesAsGiven)
{
    struct Case
    {
        DBLVector values;
        double factor;
        DBLVector scaled;
        double min, max, span;
    };
    // min and max come from the unscaled values, so factor 10 on {-2, 4, 1} still expects -2 and
    // 4. The span is not always max - min: {1, 3} expects 3, as if measured from zero. An empty
    // series expects zeros.
    const Case cases[] = {
        { { -2, 4, 1 }, 10, { -20, 40, 10 }, -2, 4, 6 },
        { { 1, 3 }, 1, { 1, 3 }, 1, 3, 3 },
        { { -5, -1 }, 2, { -10, -2 }, -5, -1, 4 },
        { {}, 3, {}, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.size());
        const DiagramSeries series(7, "Querkraft", c.values, c.factor);
        EXPECT_EQ(7, series.id);
        EXPECT_EQ(CString("Querkraft"), series.caption);
        EXPECT_EQ(c.scaled, series.values);
        EXPECT_EQ(c.min, series.min);
        EXPECT_EQ(c.max, series.max);
        EXPECT_EQ(c.span, series.span);
        EXPECT_EQ(c.factor, series.factor);
    }
}
