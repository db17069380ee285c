#pragma once

#include <gtest/gtest.h>

#include <string>

#include "CSBGerade.h"
#include "CSBPunkt.h"

// Tolerance of exact cases: results that the kernel computes in closed form.
const double kExact = 1e-12;

inline void ExpectPoint(double x, double y, double z, const CSBPunkt& p, double tol = kExact)
{
    EXPECT_NEAR(x, p.x, tol);
    EXPECT_NEAR(y, p.y, tol);
    EXPECT_NEAR(z, p.z, tol);
}

// The line from the first point to the second.
inline CSBGerade Line(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return CSBGerade(CSBPunkt(x1, y1, z1), CSBPunkt(x2, y2, z2));
}

inline void ExpectLine(const CSBGerade& expected, const CSBGerade& line)
{
    const CSBPunkt s = expected.GetStartPoint();
    const CSBPunkt e = expected.GetEndPoint();
    ExpectPoint(s.x, s.y, s.z, line.GetStartPoint());
    ExpectPoint(e.x, e.y, e.z, line.GetEndPoint());
}

// A file name in the test program's temporary folder, unique per test.
inline std::string TempFileName(const char* stem)
{
    char folder[260] = {};
    GetTempPathA(sizeof(folder), folder);
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(folder) + "geo_" + info->name() + "_" + stem + ".bin";
}
