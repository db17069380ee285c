/*
 * Adds vector operations to CSBPunkt: length, dot and cross products, collinearity and angles.
 * Angles within a plane are taken in its local frame, where QuadrantAngle turns the local x and y
 * into a direction in [0, 2 pi). Turn direction and perpendiculars build on that angle.
 */
#include "CSBVektor.h"

#include <cmath>

#include "CSBEbene.h"

namespace {
const double kEps = 1e-6;
const double kPi = 3.14159265358979323846;

// Direction angle of (x, y) counter-clockwise from the x axis, chosen by quadrant.
double QuadrantAngle(double x, double y)
{
    // For example, (-1, -1) gives atan(1) + pi = 5 pi / 4 and (1, -1) gives 2 pi - pi / 4 = 7 pi /
    // 4; the null vector gives 0.
    if (y < 0.0) {
        if (x < 0.0)
            return atan(y / x) + kPi;
        if (x > 0.0)
            return 2.0 * kPi - atan(fabs(y) / x);
        return 3.0 * kPi / 2.0;
    }
    if (y > 0.0) {
        if (x < 0.0)
            return kPi - atan(y / fabs(x));
        if (x > 0.0)
            return atan(y / x);
        return kPi / 2.0;
    }
    return x < 0.0 ? kPi : 0.0;
}

// The factor from a vector that is not null to another one collinear with it, taken at its first
// component that is not zero.
double CollinearRatio(const CSBVektor& v, const CSBVektor& other)
{
    // For example, v = (0, 2, 0) and other = (0, 6, 0): x is below 1e-6, so the ratio is 6 / 2 =
    // 3. A v that is not null but has x and y near zero divides by z.
    if (fabs(v.x) > kEps)
        return other.x / v.x;
    if (fabs(v.y) > kEps)
        return other.y / v.y;
    return other.z / v.z;
}
}

CSBVektor::CSBVektor()
{
    m_nType = TYPE_VEKTOR;
}

CSBVektor::CSBVektor(const CSBVektor& other) : CSBPunkt(other)
{
    m_nType = TYPE_VEKTOR;
}

CSBVektor::CSBVektor(const CSBPunkt& point) : CSBPunkt(point)
{
    m_nType = TYPE_VEKTOR;
}

CSBVektor::CSBVektor(double dx, double dy, double dz) : CSBPunkt(dx, dy, dz)
{
    m_nType = TYPE_VEKTOR;
}

CSBVektor& CSBVektor::operator=(const CSBPunkt& point)
{
    CSBPunkt::Set(point);
    return *this;
}

CSBVektor& CSBVektor::operator=(const CSBVektor& other)
{
    CSBPunkt::Set(other);
    return *this;
}

CSBVektor CSBVektor::operator+(const CSBPunkt& b) const
{
    return CSBVektor(x + b.x, y + b.y, z + b.z);
}

CSBVektor CSBVektor::operator-(const CSBPunkt& b) const
{
    return CSBVektor(x - b.x, y - b.y, z - b.z);
}

CSBVektor CSBVektor::operator-() const
{
    return CSBVektor(-x, -y, -z);
}

CSBVektor CSBVektor::operator*(double factor) const
{
    return CSBVektor(x * factor, y * factor, z * factor);
}

CSBVektor operator*(double factor, const CSBVektor& v)
{
    return v * factor;
}

CSBVektor& CSBVektor::operator+=(const CSBPunkt& b)
{
    CSBPunkt::operator+=(b);
    return *this;
}

CSBVektor& CSBVektor::operator-=(const CSBPunkt& b)
{
    CSBPunkt::operator-=(b);
    return *this;
}

CSBVektor& CSBVektor::operator*=(double factor)
{
    CSBPunkt::operator*=(factor);
    return *this;
}

double CSBVektor::Length(double factor) const
{
    return fabs(factor) * sqrt(x * x + y * y + z * z);
}

BOOL CSBVektor::IsNull() const
{
    return Length(1.0) <= kEps;
}

double CSBVektor::Dot(const CSBVektor& b) const
{
    return x * b.x + y * b.y + z * b.z;
}

CSBVektor CSBVektor::Cross(const CSBVektor& b) const
{
    return CSBVektor(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x);
}

BOOL CSBVektor::IsAxisParallel() const
{
    const int small = (fabs(x) <= kEps) + (fabs(y) <= kEps) + (fabs(z) <= kEps);
    return small >= 2;
}

BOOL CSBVektor::IsCollinear(const CSBVektor& other, double& ratio) const
{
    if (IsNull())
        return FALSE;
    ratio = CollinearRatio(*this, other);
    // The ratio found from one component is checked against all three, so (1, 1, 0) and (2, 3, 0)
    // give ratio 2 and FALSE.
    return (*this * ratio).IsEqual(other);
}

BOOL CSBVektor::IsCollinear(const CSBVektor& other, double& ratio, double tolerance) const
{
    if (IsNull())
        return FALSE;
    ratio = CollinearRatio(*this, other);
    return fabs(ratio * x - other.x) < tolerance && fabs(ratio * y - other.y) < tolerance
        && fabs(ratio * z - other.z) < tolerance;
}

BOOL CSBVektor::SetLength(double length)
{
    if (IsNull() || length <= kEps)
        return FALSE;
    *this *= length / Length(1.0);
    return TRUE;
}

BOOL CSBVektor::GetAngleTo(const CSBVektor& other, double& angle) const
{
    const double la = Length(1.0);
    const double lb = other.Length(1.0);
    if (la <= kEps || lb <= kEps)
        return FALSE;
    double c = Dot(other) / (la * lb);
    // Rounding can push parallel vectors just past +-1, where acos has no value.
    if (c > 1.0)
        c = 1.0;
    else if (c < -1.0)
        c = -1.0;
    angle = acos(c);
    return TRUE;
}

BOOL CSBVektor::GetAngleInPlane(double& angle, const CSBEbene& plane) const
{
    CSBPunkt local;
    // Adding the plane's origin lets GlobalToLocal, which maps points, work on a direction; a
    // vector whose local x and y are null gives FALSE.
    if (!plane.GlobalToLocal(CSBPunkt(plane.GetOrigin() + *this), local))
        return FALSE;
    if (CSBVektor(local.x, local.y, 0.0).IsNull())
        return FALSE;
    angle = QuadrantAngle(local.x, local.y);
    return TRUE;
}

BOOL CSBVektor::GetTurnDirection(const CSBVektor& other, int& side, const CSBEbene& plane) const
{
    double a1 = 0.0;
    double a2 = 0.0;
    if (!GetAngleInPlane(a1, plane) || !other.GetAngleInPlane(a2, plane))
        return FALSE;
    // The difference is brought into [0, 2 pi). For example, a1 = 7 pi / 4 and a2 = pi / 4 give -3
    // pi / 2, then pi / 2, so side is 0. A difference of exactly pi also gives 0.
    double d = a2 - a1;
    while (d < 0.0)
        d += 2.0 * kPi;
    while (d >= 2.0 * kPi)
        d -= 2.0 * kPi;
    side = (d >= 0.0 && d <= kPi) ? 0 : 2;
    return TRUE;
}

BOOL CSBVektor::GetPerpendicular(CSBVektor& out, double length, const CSBEbene& plane) const
{
    CSBVektor turned(*this);
    // A zero length turns by -90 degrees and then fails in SetLength, as does any |length| of at
    // most 1e-6.
    turned.RotateInPlane(length > 0.0 ? kPi / 2.0 : -kPi / 2.0, plane);
    if (!turned.SetLength(fabs(length)))
        return FALSE;
    out = turned;
    return TRUE;
}

double Determinant3(const CSBVektor& a, const CSBVektor& b, const CSBVektor& c)
{
    // For example, the three unit axes in order give 1.
    return a.x * b.y * c.z - a.x * c.y * b.z + b.x * c.y * a.z - b.x * a.y * c.z + c.x * a.y * b.z
        - c.x * b.y * a.z;
}
