#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "XY.h"
#include "XYZ.h"

// The records are moved and dumped as plain doubles: the field order is part of their contract.
TEST(XYZTest, RecordsArePlainDoublesInOrder)
{
    static_assert(sizeof(XY) == 2 * sizeof(double), "XY: x, y");
    static_assert(offsetof(XY, x) == 0 && offsetof(XY, y) == 8, "XY: x before y");
    static_assert(sizeof(XYZ) == 4 * sizeof(double), "XYZ: eps, x, y, z");
    static_assert(offsetof(XYZ, eps) == 0 && offsetof(XYZ, x) == 8 && offsetof(XYZ, y) == 16
                      && offsetof(XYZ, z) == 24,
                  "XYZ: the tolerance comes first");

    const double raw[4] = { 0.0001, 1.5, -2.5, 3.25 };
    XYZ point;
    std::memcpy(&point, raw, sizeof(point));
    EXPECT_EQ(0.0001, point.eps);
    EXPECT_EQ(1.5, point.x);
    EXPECT_EQ(-2.5, point.y);
    EXPECT_EQ(3.25, point.z);

    // Point lists keep their records contiguous, as the drawing calls take them.
    XYVector outline = { XY{ 1, 2 }, XY{ 3, 4 } };
    const double* flat = &outline[0].x;
    EXPECT_EQ(3.0, flat[2]);
    EXPECT_EQ(4.0, flat[3]);
}
