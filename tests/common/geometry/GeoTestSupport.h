#pragma once

#include <gtest/gtest.h>

#include <string>

#include "CSBPunkt.h"

// Tolerance of exact cases: results that the kernel computes in closed form.
const double kExact = 1e-12;

inline void ExpectPoint(double x, double y, double z, const CSBPunkt& p, double tol = kExact)
{
    EXPECT_NEAR(x, p.x, tol);
    EXPECT_NEAR(y, p.y, tol);
    EXPECT_NEAR(z, p.z, tol);
}

// A file name in the test program's temporary folder, unique per test.
inline std::string TempFileName(const char* stem)
{
    char folder[260] = {};
    GetTempPathA(sizeof(folder), folder);
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(folder) + "geo_" + info->name() + "_" + stem + ".bin";
}
