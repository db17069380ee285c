/*
 * Supplies the coordinate arithmetic, tolerance comparison and record exchange that every point
 * and vector builds on. It also provides rotation inside a plane, which goes through the plane's
 * local frame and back, and a dimetric drawing projection. Free helpers order two points'
 * components and shell-sort arrays by one axis.
 */
#include "CSBPunkt.h"

#include <cmath>

#include "CSBEbene.h"
#include "CSBGerade.h"
#include "CSBGeoKonstanten.h"
#include "CSBVektor.h"
#include "CSBVieleck.h"

namespace {
const double kEps = 1e-6;
}

CSBPunkt::CSBPunkt() : x(0.0), y(0.0), z(0.0)
{
    m_nType = TYPE_PUNKT;
}

CSBPunkt::CSBPunkt(double dx, double dy, double dz) : x(dx), y(dy), z(dz)
{
    m_nType = TYPE_PUNKT;
}

CSBPunkt::CSBPunkt(const CSBPunkt& other) : CSBGeoObjekt(other), x(other.x), y(other.y), z(other.z)
{
    // Copying resets the type code to a point's, while operator= keeps the target's code.
    m_nType = TYPE_PUNKT;
}

CSBPunkt::CSBPunkt(const double xyz[3]) : x(xyz[0]), y(xyz[1]), z(xyz[2])
{
    m_nType = TYPE_PUNKT;
}

void CSBPunkt::Set(double dx, double dy, double dz)
{
    x = dx;
    y = dy;
    z = dz;
}

void CSBPunkt::Set(const CSBPunkt& other)
{
    Set(other.x, other.y, other.z);
}

void CSBPunkt::Set(const double xyz[3])
{
    Set(xyz[0], xyz[1], xyz[2]);
}

CSBPunkt& CSBPunkt::operator=(const CSBPunkt& other)
{
    Set(other.x, other.y, other.z);
    return *this;
}

void CSBPunkt::GetXYZ(double out[3]) const
{
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

CSBPunkt CSBPunkt::operator+(const CSBPunkt& q) const
{
    return CSBPunkt(x + q.x, y + q.y, z + q.z);
}

CSBPunkt CSBPunkt::operator-(const CSBPunkt& q) const
{
    return CSBPunkt(x - q.x, y - q.y, z - q.z);
}

CSBPunkt CSBPunkt::operator*(double factor) const
{
    return CSBPunkt(x * factor, y * factor, z * factor);
}

CSBPunkt CSBPunkt::operator*(const CSBPunkt& q) const
{
    return CSBPunkt(x * q.x, y * q.y, z * q.z);
}

CSBPunkt operator*(double factor, const CSBPunkt& p)
{
    return p * factor;
}

CSBPunkt& CSBPunkt::operator+=(const CSBPunkt& q)
{
    x += q.x;
    y += q.y;
    z += q.z;
    return *this;
}

CSBPunkt& CSBPunkt::operator-=(const CSBPunkt& q)
{
    x -= q.x;
    y -= q.y;
    z -= q.z;
    return *this;
}

CSBPunkt& CSBPunkt::operator*=(double factor)
{
    x *= factor;
    y *= factor;
    z *= factor;
    return *this;
}

BOOL CSBPunkt::IsEqual(const CSBPunkt& q) const
{
    return fabs(x - q.x) <= kEps && fabs(y - q.y) <= kEps && fabs(z - q.z) <= kEps;
}

double CSBPunkt::Distance(const CSBPunkt& q) const
{
    const double dx = x - q.x;
    const double dy = y - q.y;
    const double dz = z - q.z;
    return sqrt(dx * dx + dy * dy + dz * dz);
}

double CSBPunkt::DistanceFromOrigin() const
{
    return sqrt(x * x + y * y + z * z);
}

BOOL CSBPunkt::LiesOnSegment(const CSBGerade& segment) const
{
    return LiesOnSegment(segment.GetStartPoint(), segment.GetEndPoint());
}

BOOL CSBPunkt::LiesOnSegment(const CSBPunkt& a, const CSBPunkt& b) const
{
    if (IsEqual(a) || IsEqual(b))
        return TRUE;
    const double d = a.Distance(b);
    // A point farther from either end than the ends are from each other cannot lie between them,
    // so the exact test is skipped.
    if (d < Distance(a) || d < Distance(b))
        return FALSE;
    double t = 0.0;
    return CSBGerade(a, b).GetParameter(*this, t, FALSE);
}

void CSBPunkt::RotateInPlane(double angle, const CSBEbene& plane)
{
    CSBPunkt local;
    if (!plane.GlobalToLocal(*this, local))
        return;
    double theta = 0.0;
    // Points on the plane's normal axis have no angle there and are left where they are.
    if (!CSBVektor(local.x, local.y, 0.0).GetAngleInPlane(theta, CSBGeoKonstanten::EbeneXY()))
        return;
    const double r = sqrt(local.x * local.x + local.y * local.y);
    // Only x and y turn; the local z, the height above the plane, is kept.
    const CSBPunkt turned(r * cos(theta + angle), r * sin(theta + angle), local.z);
    CSBPunkt global;
    if (plane.LocalToGlobal(turned, global))
        Set(global);
}

void CSBPunkt::RotateAbout(const CSBPunkt& centre, double angle, const CSBEbene& plane)
{
    CSBPunkt d = *this - centre;
    d.RotateInPlane(angle, plane);
    Set(d + centre);
}

void CSBPunkt::ProjectDimetric()
{
    const double alpha = -0.12217304763960307;   // -7 degrees
    const double beta = -0.7330382858376184;     // -42 degrees
    // y is negated and shortened by 0.7 before it is drawn along the second axis. For example, (1,
    // 0, 0) becomes about (0.9925, -0.1219) and (0, 1, 0) about (-0.520, 0.468), while z adds
    // straight to the drawn y.
    const double nx = x * cos(alpha) - 0.7 * (-y) * cos(beta);
    const double ny = x * sin(alpha) + 0.7 * (-y) * sin(beta) + z;
    Set(nx, ny, 0.0);
}

void CSBPunkt::ExchangeRecord(CSBRecordStream& stream)
{
    // Only the three coordinates are exchanged, not the type code.
    stream.Double(x);
    stream.Double(y);
    stream.Double(z);
}

void MinMaxComponents(CSBPunkt& a, CSBPunkt& b)
{
    double t;
    if (a.x > b.x) { t = a.x; a.x = b.x; b.x = t; }
    if (a.y > b.y) { t = a.y; a.y = b.y; b.y = t; }
    if (a.z > b.z) { t = a.z; a.z = b.z; b.z = t; }
}

namespace {
double AxisValue(const CSBPunkt& p, char axis)
{
    return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}
}

void SortPointsByAxis(CSBPunkt array[], int count, char axis)
{
    // Gaps halve from count / 2; for 10 points they are 5, 2 and 1. Counts below 2 leave the array
    // as it is, and equal keys may change order.
    for (int gap = count / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < count; ++i) {
            for (int j = i; j >= gap && AxisValue(array[j - gap], axis) > AxisValue(array[j], axis); j -= gap) {
                const CSBPunkt t = array[j - gap];
                array[j - gap] = array[j];
                array[j] = t;
            }
        }
    }
}

BOOL CSBPunkt::IsInsideVieleck(CSBVieleck area) const
{
    // The area is taken by value, so its copy runs NormalizeVertices again through Assign.
    return area.IsInside(*this);
}
