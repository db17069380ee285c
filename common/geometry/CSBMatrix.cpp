/*
 * Holds a 4 x 4 transformation in m and builds it from identity, rotation, scaling and translation
 * setters. Rotate, Scale and Translate multiply the current matrix on the right, so under
 * Transform's column-vector rule the factor added last acts on a point first. Transform applies
 * only the top three rows, with no perspective divide. Invert runs Gauss-Jordan elimination with
 * full pivoting on a copy, and the file routines move the 16 doubles as one raw block.
 */
#include "CSBMatrix.h"

#include <afx.h>

#include <cmath>
#include <cstring>

#include "CSBVektor.h"

namespace {
const double kEps = 1e-6;
const double kPivotEps = 1e-15;

void SwapRows(double a[4][4], int r1, int r2)
{
    for (int c = 0; c < 4; ++c) {
        const double t = a[r1][c];
        a[r1][c] = a[r2][c];
        a[r2][c] = t;
    }
}

void SwapColumns(double a[4][4], int c1, int c2)
{
    for (int r = 0; r < 4; ++r) {
        const double t = a[r][c1];
        a[r][c1] = a[r][c2];
        a[r][c2] = t;
    }
}
}

CSBMatrix::CSBMatrix()
{
    SetIdentity();
}

CSBMatrix::CSBMatrix(const CSBMatrix& other)
{
    Set(other);
}

void CSBMatrix::Set(const CSBMatrix& other)
{
    memcpy(m, other.m, sizeof(m));
}

CSBMatrix& CSBMatrix::operator=(const CSBMatrix& other)
{
    Set(other);
    return *this;
}

void CSBMatrix::SetIdentity()
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m[i][j] = 0.0;
    m[0][0] = m[1][1] = m[2][2] = m[3][3] = 1.0;
}

void CSBMatrix::SetRotationX(double a)
{
    SetIdentity();
    m[1][1] = cos(a);
    m[1][2] = -sin(a);
    m[2][1] = sin(a);
    m[2][2] = cos(a);
}

void CSBMatrix::SetRotationY(double a)
{
    SetIdentity();
    m[0][0] = cos(a);
    m[0][2] = sin(a);
    m[2][0] = -sin(a);
    m[2][2] = cos(a);
}

void CSBMatrix::SetRotationZ(double a)
{
    SetIdentity();
    m[0][0] = cos(a);
    m[0][1] = -sin(a);
    m[1][0] = sin(a);
    m[1][1] = cos(a);
}

void CSBMatrix::SetScaling(double a, double b, double c)
{
    SetIdentity();
    // A factor near zero would collapse its axis, so it keeps 1 instead: SetScaling(0, 2, 1) only
    // doubles y.
    if (fabs(a) > kEps)
        m[0][0] = a;
    if (fabs(b) > kEps)
        m[1][1] = b;
    if (fabs(c) > kEps)
        m[2][2] = c;
}

void CSBMatrix::SetTranslation(double dx, double dy, double dz)
{
    SetIdentity();
    // The offset sits in the last column, which the point's fourth coordinate 1 picks up.
    m[0][3] = dx;
    m[1][3] = dy;
    m[2][3] = dz;
}

void CSBMatrix::SetTranslation(const CSBVektor& v)
{
    SetTranslation(v.x, v.y, v.z);
}

CSBMatrix CSBMatrix::operator*(const CSBMatrix& b) const
{
    CSBMatrix c;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += m[i][k] * b.m[k][j];
            c.m[i][j] = sum;
        }
    }
    return c;
}

void CSBMatrix::Rotate(double ax, double ay, double az)
{
    CSBMatrix r;
    // Each factor multiplies on the right, so a point is turned about z first, then y, then x;
    // Rotate(0, 0, pi/2) maps (1,0,0) to (0,1,0).
    if (fabs(ax) > kEps) {
        r.SetRotationX(ax);
        *this = *this * r;
    }
    if (fabs(ay) > kEps) {
        r.SetRotationY(ay);
        *this = *this * r;
    }
    if (fabs(az) > kEps) {
        r.SetRotationZ(az);
        *this = *this * r;
    }
}

void CSBMatrix::Scale(double a, double b, double c)
{
    CSBMatrix s;
    s.SetScaling(a, b, c);
    *this = *this * s;
}

void CSBMatrix::Translate(double dx, double dy, double dz)
{
    CSBMatrix t;
    t.SetTranslation(dx, dy, dz);
    *this = *this * t;
}

void CSBMatrix::Translate(const CSBVektor& v)
{
    Translate(v.x, v.y, v.z);
}

CSBPunkt CSBMatrix::Transform(const CSBPunkt& point) const
{
    double out[3];
    for (int r = 0; r < 3; ++r) {
        const double v = m[r][0] * point.x + m[r][1] * point.y + m[r][2] * point.z + m[r][3];
        // Rounding residue such as cos(pi/2), about 6e-17, is snapped to 0.
        out[r] = fabs(v) <= kPivotEps ? 0.0 : v;
    }
    return CSBPunkt(out[0], out[1], out[2]);
}

BOOL CSBMatrix::Invert(CSBMatrix& target) const
{
    double w[4][4];
    // Elimination works on the copy w while r, starting as identity, receives every row and column
    // operation, so r ends as the inverse when all pivots are usable.
    memcpy(w, m, sizeof(w));
    CSBMatrix r;
    int perm[4] = { 0, 1, 2, 3 };
    BOOL ok = TRUE;

    for (int k = 0; k < 4; ++k) {
        int pivotRow = k;
        int pivotCol = k;
        double pivotMag = 0.0;
        // Full pivoting: the largest element left in the lower-right block becomes the pivot, and
        // a column exchange is recorded in perm[k].
        for (int row = k; row < 4; ++row) {
            for (int col = k; col < 4; ++col) {
                if (fabs(w[row][col]) > pivotMag) {
                    pivotMag = fabs(w[row][col]);
                    pivotRow = row;
                    pivotCol = col;
                }
            }
        }
        if (pivotRow != k) {
            SwapRows(w, k, pivotRow);
            SwapRows(r.m, k, pivotRow);
        }
        if (pivotCol != k) {
            SwapColumns(w, k, pivotCol);
            SwapColumns(r.m, k, pivotCol);
            perm[k] = pivotCol;
        }
        const double p = w[k][k];
        // A near-zero pivot marks failure but elimination goes on, so target is still written.
        if (fabs(p) <= kPivotEps) {
            ok = FALSE;
        } else {
            for (int c = 0; c < 4; ++c) {
                w[k][c] /= p;
                r.m[k][c] /= p;
            }
        }
        for (int row = 0; row < 4; ++row) {
            if (row == k)
                continue;
            const double f = w[row][k];
            for (int c = 0; c < 4; ++c) {
                r.m[row][c] -= f * r.m[k][c];
                w[row][c] -= f * w[k][c];
            }
        }
    }
    // Column exchanges are undone on the result in reverse order.
    for (int k = 3; k >= 0; --k) {
        if (perm[k] != k) {
            SwapRows(r.m, k, perm[k]);
            SwapColumns(r.m, k, perm[k]);
        }
    }
    for (int k = 0; k < 4; ++k)
        if (fabs(w[k][k]) <= kPivotEps)
            ok = FALSE;
    target = r;
    return ok;
}

size_t CSBMatrix::ReadFromFile(FILE* pFile)
{
    // The byte layout matches WriteToFile and WriteToCFile, so either reader accepts either
    // writer's record.
    return fread(m, sizeof(double), 16, pFile);
}

UINT CSBMatrix::ReadFromCFile(CFile& file)
{
    return file.Read(m, sizeof(m));
}

size_t CSBMatrix::WriteToFile(FILE* pFile)
{
    return fwrite(m, sizeof(double), 16, pFile);
}

void CSBMatrix::WriteToCFile(CFile& file)
{
    file.Write(m, sizeof(m));
}
