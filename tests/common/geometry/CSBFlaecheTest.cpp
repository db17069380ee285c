/*
 * Checks that the base area, once given an origin and two direction vectors, reports type 8 and is
 * not empty, yet contains no point, has no boundary and cuts no line.
 */
#include <gtest/gtest.h>

#include <afxtempl.h>

#include "CSBFlaeche.h"
#include "GeoTestSupport.h"

TEST(CSBFlaecheTest, BaseAreaHasNoBoundary)
{
    CSBFlaeche area;
    EXPECT_EQ(8, area.GetType());
    EXPECT_TRUE(area.IsDegenerate());
    area.Set(CSBVektor(1, 2, 3), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0));
    const CSBFlaeche& base = area;
    EXPECT_FALSE(base.IsEmpty());
    EXPECT_FALSE(base.IsInside(CSBPunkt(1, 2, 3)));
    double position = -1.0;
    EXPECT_FALSE(base.IsOnBoundary(CSBPunkt(1, 2, 3), &position, TRUE));
    // A failed boundary test leaves the position output as it was.
    EXPECT_EQ(-1.0, position);
    CArray<CSBPunkt> points;
    points.Add(CSBPunkt(5, 5, 5));
    EXPECT_EQ(0, base.IntersectGerade(CSBGerade(CSBPunkt(0, 0, 0), CSBPunkt(1, 1, 1)), points));
    // The base IntersectGerade returns 0 and keeps the list's existing entry, so its size stays 1.
    EXPECT_EQ(1, static_cast<int>(points.GetSize()));
    ExpectPoint(1, 2, 3, base.GetCharacteristicPoint());
    const CSBFlaeche copy(area);
    EXPECT_EQ(8, copy.GetType());
    ExpectPoint(1, 2, 3, copy.GetOrigin());
}
