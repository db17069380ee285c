/*
 * Checks CSBMatrix as a 4x4 point transform. The tests cover the default matrix, point
 * transformation with snapping of tiny values, rotations, scaling, translation and products,
 * inversion, and a binary file round trip. Two local helpers build a matrix from a literal row
 * table and compare all sixteen elements. Each test builds its own matrices, so no state is shared
 * between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "CSBMatrix.h"
#include "CSBVektor.h"
#include "GeoTestSupport.h"

namespace {
const double kPi = 3.14159265358979323846;

// Copies the table row by row into m[i][j], so the first index is the row.
CSBMatrix FromRows(const double rows[4][4])
{
    CSBMatrix m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m.m[i][j] = rows[i][j];
    return m;
}

void ExpectMatrix(const CSBMatrix& expected, const CSBMatrix& actual, double tol = kExact)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(expected.m[i][j], actual.m[i][j], tol) << "element " << i << "," << j;
}
}

TEST(CSBMatrixTest, NewMatrixIsIdentity)
{
    const CSBMatrix m;
    const double identity[4][4] = { { 1, 0, 0, 0 }, { 0, 1, 0, 0 }, { 0, 0, 1, 0 }, { 0, 0, 0, 1 } };
    ExpectMatrix(FromRows(identity), m, 0.0);
}

TEST(CSBMatrixTest, TransformSnapsTinyCoordinates)
{
    const CSBMatrix m;
    // 1e-16 comes back as exactly 0 while 2e-15 survives, so the snapping threshold lies between
    // them.
    const CSBPunkt p = m.Transform(CSBPunkt(1e-16, 2, 3));
    EXPECT_EQ(0.0, p.x);
    EXPECT_EQ(2.0, p.y);
    const CSBPunkt q = m.Transform(CSBPunkt(2e-15, 0, 0));
    EXPECT_EQ(2e-15, q.x);
}

TEST(CSBMatrixTest, RotateOrderAndSkip)
{
    CSBMatrix m;
    m.Rotate(0, 0, kPi / 2.0);
    const CSBPunkt p = m.Transform(CSBPunkt(1, 0, 0));
    // Exact zero is expected: cos(pi/2) is about 6e-17, and the snapping shown above removes it.
    EXPECT_EQ(0.0, p.x);
    EXPECT_NEAR(1.0, p.y, kExact);

    CSBMatrix unchanged;
    // A 1e-7 angle leaves the matrix exactly the identity, so angles that small are skipped.
    unchanged.Rotate(1e-7, 0, 0);
    ExpectMatrix(CSBMatrix(), unchanged, 0.0);

    // z first, then x: (1, 0, 0) -> (0, 1, 0) -> (0, 0, 1).
    CSBMatrix both;
    both.Rotate(kPi / 2.0, 0, kPi / 2.0);
    ExpectPoint(0, 0, 1, both.Transform(CSBPunkt(1, 0, 0)));

    CSBMatrix y;
    y.SetRotationY(kPi / 2.0);
    ExpectPoint(0, 0, -1, y.Transform(CSBPunkt(1, 0, 0)));
    CSBMatrix x;
    x.SetRotationX(kPi / 2.0);
    ExpectPoint(0, 0, 1, x.Transform(CSBPunkt(0, 1, 0)));
}

TEST(CSBMatrixTest, ScalingKeepsTinyFactorsUnscaled)
{
    CSBMatrix m;
    // A zero or 1e-7 factor leaves its axis unscaled, while -1 mirrors: (3, 4, 5) becomes (6, 4,
    // -5).
    m.SetScaling(0, 2, 1);
    ExpectPoint(3, 8, 5, m.Transform(CSBPunkt(3, 4, 5)));
    CSBMatrix s;
    s.Scale(2, 1e-7, -1);
    ExpectPoint(6, 4, -5, s.Transform(CSBPunkt(3, 4, 5)));
}

TEST(CSBMatrixTest, TranslateAndProduct)
{
    CSBMatrix m;
    m.Translate(1, 2, 3);
    m.Translate(CSBVektor(1, 0, 0));
    // Translations accumulate: (1, 2, 3) + (1, 0, 0) = (2, 2, 3).
    ExpectPoint(2, 2, 3, m.Transform(CSBPunkt(0, 0, 0)));
    const CSBMatrix identity;
    ExpectMatrix(m, m * identity, 0.0);
    ExpectMatrix(m, identity * m, 0.0);
    // Factors act from the right: the translation is turned by the rotation before it.
    CSBMatrix r;
    r.Rotate(0, 0, kPi / 2.0);
    r.Translate(1, 0, 0);
    ExpectPoint(0, 1, 0, r.Transform(CSBPunkt(0, 0, 0)));
}

TEST(CSBMatrixTest, InvertTable)
{
    const double swap[4][4] = { { 0, 1, 0, 0 }, { 1, 0, 0, 0 }, { 0, 0, 2, 0 }, { 0, 0, 0, 1 } };
    const double swapInverse[4][4] = { { 0, 1, 0, 0 }, { 1, 0, 0, 0 }, { 0, 0, 0.5, 0 }, { 0, 0, 0, 1 } };
    CSBMatrix target;
    // Swapping x and y and doubling z is inverted by the same swap with z halved.
    EXPECT_TRUE(FromRows(swap).Invert(target));
    ExpectMatrix(FromRows(swapInverse), target);

    const double zero[4][4] = {};
    // The all-zero matrix and one whose second row is twice the first are both singular, so Invert
    // reports failure.
    EXPECT_FALSE(FromRows(zero).Invert(target));

    const double singular[4][4] = { { 1, 2, 3, 0 }, { 2, 4, 6, 0 }, { 0, 0, 1, 0 }, { 0, 0, 0, 1 } };
    EXPECT_FALSE(FromRows(singular).Invert(target));

    // Rotation plus translation: transposed rotation, back-rotated negative translation.
    CSBMatrix rt;
    rt.Translate(1, 2, 3);
    rt.Rotate(0.3, -0.7, 1.1);
    EXPECT_TRUE(rt.Invert(target));
    CSBMatrix expected;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            expected.m[i][j] = rt.m[j][i];
    for (int i = 0; i < 3; ++i)
        expected.m[i][3] = -(expected.m[i][0] * rt.m[0][3] + expected.m[i][1] * rt.m[1][3]
                             + expected.m[i][2] * rt.m[2][3]);
    ExpectMatrix(expected, target);

    // A full matrix: the product with its inverse is the identity.
    const double full[4][4] = { { 2, -1, 0.5, 3 }, { 4, 0.25, -2, 1 }, { -3, 5, 1, -2 }, { 1, 2, 3, 4 } };
    const CSBMatrix f = FromRows(full);
    EXPECT_TRUE(f.Invert(target));
    ExpectMatrix(CSBMatrix(), f * target, 1e-12);
    // The source is not changed.
    ExpectMatrix(FromRows(full), f, 0.0);
}

TEST(CSBMatrixTest, FileRecordRoundTrip)
{
    CSBMatrix m;
    m.Rotate(0.1, 0.2, 0.3);
    m.Translate(4, 5, 6);
    const std::string path = TempFileName("matrix");
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    // WriteToFile reports 16 elements, and the file holds 128 bytes, which is sixteen 8-byte
    // doubles.
    EXPECT_EQ(16u, m.WriteToFile(f));
    fclose(f);
    f = fopen(path.c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    fseek(f, 0, SEEK_END);
    EXPECT_EQ(128, ftell(f));
    fseek(f, 0, SEEK_SET);
    CSBMatrix read;
    // Seeding a wrong value proves that ReadFromFile overwrites every element.
    read.m[0][0] = 99.0;
    EXPECT_EQ(16u, read.ReadFromFile(f));
    fclose(f);
    remove(path.c_str());
    ExpectMatrix(m, read, 0.0);
}
