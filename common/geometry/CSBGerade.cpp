/*
 * Implements lines and segments as origin + t·direction, so t = 0 is the start and t = 1 the end.
 * Point queries use GetParameter's collinearity test or the perpendicular foot. Intersections
 * solve for t in GetIntersectionParameter and then check the result against the other line.
 * Plane-relative operations take the direction's angle inside a CSBEbene and place offsets through
 * OffsetInPlane.
 */
#include "CSBGerade.h"

#include <algorithm>
#include <cmath>

#include "CSBEbene.h"

namespace {
const double kEps = 1e-6;
const double kPi = 3.14159265358979323846;

// Index 0 is x, 1 is y and any other value is z.
double Component(const CSBPunkt& p, int k)
{
    return k == 0 ? p.x : (k == 1 ? p.y : p.z);
}

// The offset (d cos theta, d sin theta, 0) of the plane's frame moved to the given origin.
BOOL OffsetInPlane(const CSBPunkt& origin, double theta, double distance, const CSBEbene& plane,
                   CSBPunkt& out)
{
    // Same axes at the new origin, so the local offset lands in the plane's directions around that
    // point; this fails when the plane's axes are degenerate.
    const CSBEbene shifted(CSBVektor(origin), plane.GetU(), plane.GetV());
    return shifted.LocalToGlobal(CSBPunkt(distance * cos(theta), distance * sin(theta), 0.0), out);
}
}

CSBGerade::CSBGerade()
{
    m_nType = TYPE_GERADE;
}

CSBGerade::CSBGerade(const CSBGerade& other)
    : CSBGeoObjekt(other), m_origin(other.m_origin), m_direction(other.m_direction)
{
    m_nType = TYPE_GERADE;
}

CSBGerade::CSBGerade(const CSBPunkt& p1, const CSBPunkt& p2) : m_origin(p1), m_direction(p2 - p1)
{
    m_nType = TYPE_GERADE;
}

CSBGerade::CSBGerade(const CSBVektor& origin, const CSBVektor& direction)
    : m_origin(origin), m_direction(direction)
{
    m_nType = TYPE_GERADE;
}

void CSBGerade::Set(const CSBVektor& origin, const CSBVektor& direction)
{
    m_origin = origin;
    m_direction = direction;
}

void CSBGerade::Set(const CSBGerade& other)
{
    Set(other.m_origin, other.m_direction);
}

CSBGerade& CSBGerade::operator=(const CSBGerade& other)
{
    Set(other);
    return *this;
}

void CSBGerade::SetThroughPoints(const CSBPunkt& p1, const CSBPunkt& p2)
{
    m_origin = p1;
    m_direction = p2 - p1;
}

CSBPunkt CSBGerade::GetStartPoint() const
{
    return CSBPunkt(m_origin);
}

CSBPunkt CSBGerade::GetEndPoint() const
{
    return CSBPunkt(m_origin + m_direction);
}

CSBPunkt CSBGerade::PointAt(double t) const
{
    return CSBPunkt(m_origin + m_direction * t);
}

CSBGerade CSBGerade::GetReversed() const
{
    return CSBGerade(PointAt(1.0), PointAt(0.0));
}

void CSBGerade::Reverse()
{
    SetThroughPoints(PointAt(1.0), PointAt(0.0));
}

double CSBGerade::Length(double factor) const
{
    return m_direction.Length(factor);
}

BOOL CSBGerade::IsDegenerate() const
{
    return m_direction.IsNull();
}

BOOL CSBGerade::GetParameter(const CSBPunkt& point, double& t, BOOL bWindow) const
{
    if (IsDegenerate())
        return FALSE;
    const CSBVektor d = CSBVektor(point) - m_origin;
    if (!m_direction.IsCollinear(d, t))
        return FALSE;
    if (!bWindow)
        return TRUE;
    // Window with 1e-6 slack. With origin (0,0,0), direction (2,0,0) and point (1,0,0), t is 0.5
    // and passes.
    return t >= -1e-6 && t <= 1.000001;
}

BOOL CSBGerade::GetPerpendicularFrom(const CSBPunkt& point, CSBGerade& out) const
{
    if (IsDegenerate())
        return FALSE;
    // Foot parameter (p - o)·d / d·d. For origin (0,0,0), direction (2,0,0) and point (1,1,0), a
    // is 2/4 = 0.5, the foot is (1,0,0) and out runs from the point with direction (0,-1,0).
    const double a = (CSBVektor(point) - m_origin).Dot(m_direction) / m_direction.Dot(m_direction);
    const CSBPunkt foot = PointAt(a);
    out.Set(CSBVektor(point), CSBVektor(foot - point));
    // A point on the line gives a null direction: out is still written, but the result is FALSE.
    return !out.m_direction.IsNull();
}

BOOL CSBGerade::GetFootParameter(const CSBPunkt& point, double& t, double* pDistance) const
{
    if (IsDegenerate())
        return FALSE;
    CSBGerade perpendicular;
    double distance = 0.0;
    // When the point lies on the line no perpendicular exists, so the point itself is the foot and
    // the distance stays 0.
    CSBPunkt foot(point);
    if (GetPerpendicularFrom(point, perpendicular)) {
        distance = perpendicular.Length(1.0);
        foot = perpendicular.GetEndPoint();
    }
    double tFoot = 0.0;
    if (!GetParameter(foot, tFoot, FALSE))
        return FALSE;
    t = tFoot;
    if (pDistance)
        *pDistance = distance;
    return TRUE;
}

BOOL CSBGerade::ProjectPoint(const CSBPunkt& point, CSBPunkt& foot, double* pDistance) const
{
    double t = 0.0;
    if (!GetFootParameter(point, t, pDistance))
        return FALSE;
    foot = PointAt(t);
    return TRUE;
}

BOOL CSBGerade::GetNearerEnd(const CSBPunkt& point, int& end) const
{
    double t = 0.0;
    if (!GetFootParameter(point, t, NULL))
        return FALSE;
    // The midpoint t = 0.5 counts as nearer to the end.
    end = t >= 0.5 ? 1 : 0;
    return TRUE;
}

BOOL CSBGerade::GetDistanceToPoint(const CSBPunkt& point, double& distance) const
{
    double t = 0.0;
    if (GetParameter(point, t, FALSE)) {
        distance = 0.0;
        return TRUE;
    }
    // Off the line, this is the distance to the parallel through the point, which GetDistanceTo
    // measures by the perpendicular from that point.
    return GetDistanceTo(CSBGerade(CSBVektor(point), m_direction), distance);
}

BOOL CSBGerade::GetDirectionAngle(double& angle, const CSBEbene& plane) const
{
    return m_direction.GetAngleInPlane(angle, plane);
}

BOOL CSBGerade::GetAngleTo(const CSBGerade& line, double& angle) const
{
    return m_direction.GetAngleTo(line.m_direction, angle);
}

BOOL CSBGerade::IsParallel(const CSBGerade& line, const CSBEbene& plane) const
{
    double a1 = 0.0;
    double a2 = 0.0;
    if (!GetDirectionAngle(a1, plane) || !line.GetDirectionAngle(a2, plane))
        return FALSE;
    // Parallel when the angles differ by 0 or pi, so opposite directions count.
    return fabs(fabs(cos(a1 - a2)) - 1.0) <= kEps;
}

BOOL CSBGerade::IsPerpendicular(const CSBGerade& line, const CSBEbene& plane) const
{
    double a1 = 0.0;
    double a2 = 0.0;
    if (!GetDirectionAngle(a1, plane) || !line.GetDirectionAngle(a2, plane))
        return FALSE;
    return fabs(fabs(sin(a1 - a2)) - 1.0) <= kEps;
}

BOOL CSBGerade::GetIntersectionParameter(const CSBGerade& line, double& t) const
{
    if (IsDegenerate() || line.IsDegenerate())
        return FALSE;
    // Coordinate pairs (k, m) are tried in turn; the first with a usable e_k and denominator
    // decides.
    static const int kPairs[6][2] = { { 0, 1 }, { 0, 2 }, { 1, 0 }, { 1, 2 }, { 2, 0 }, { 2, 1 } };
    const CSBVektor& d = m_direction;
    const CSBVektor& e = line.m_direction;
    const CSBVektor& o = m_origin;
    const CSBVektor& p = line.m_origin;
    for (const auto& pair : kPairs) {
        const int k = pair[0];
        const int m = pair[1];
        const double ek = Component(e, k);
        if (fabs(ek) <= kEps)
            continue;
        const double em = Component(e, m);
        const double den = Component(d, k) * em / ek - Component(d, m);
        if (fabs(den) <= kEps)
            continue;
        // Solves o + t d = p + s e in coordinates k and m with s eliminated. For o (0,0,0), d
        // (1,0,0), p (2,-1,0) and e (0,1,0), pairs with k = 0 are skipped, and pair (1,0) gives
        // den = -1 and t = 2, the point (2,0,0).
        t = ((Component(o, m) - Component(p, m)) - (Component(o, k) - Component(p, k)) * em / ek) / den;
        return TRUE;
    }
    return FALSE;
}

BOOL CSBGerade::Intersect(const CSBGerade& line, CSBPunkt& point) const
{
    double t = 0.0;
    if (!GetIntersectionParameter(line, t))
        return FALSE;
    const CSBPunkt meet = PointAt(t);
    double ratio = 0.0;
    // Only two coordinates fixed t, so the point is checked on the other line here; skew lines
    // fail.
    if (!line.m_direction.IsCollinear(CSBVektor(meet) - line.m_origin, ratio))
        return FALSE;
    point = meet;
    return TRUE;
}

BOOL CSBGerade::Intersect(const CSBGerade& line, CSBPunkt& point, double tolerance) const
{
    double t = 0.0;
    if (!GetIntersectionParameter(line, t))
        return FALSE;
    const CSBPunkt meet = PointAt(t);
    double ratio = 0.0;
    if (!line.m_direction.IsCollinear(CSBVektor(meet) - line.m_origin, ratio, tolerance))
        return FALSE;
    point = meet;
    return TRUE;
}

BOOL CSBGerade::IntersectionLiesOnSegment(CSBGerade line) const
{
    CSBPunkt meet;
    if (!Intersect(line, meet))
        return FALSE;
    // Tests the meet point against the argument's segment, not this one.
    return meet.LiesOnSegment(line);
}

BOOL CSBGerade::IntersectCoordinatePlane(CSBPunkt& point, char axis) const
{
    // Axis 0 cuts z = 0 (XY), 1 cuts y = 0 (ZX) and 2 cuts x = 0 (YZ). For origin (0,0,5) and
    // direction (0,0,-1), axis 0 gives t = 5 and the point (0,0,0).
    const int k = axis == 0 ? 2 : (axis == 1 ? 1 : 0);
    if (axis != 0 && axis != 1 && axis != 2)
        return FALSE;
    const double dk = Component(m_direction, k);
    if (fabs(dk) <= kEps)
        return FALSE;
    point = PointAt(-Component(m_origin, k) / dk);
    return TRUE;
}

BOOL CSBGerade::GetDistanceTo(const CSBGerade& line, double& distance) const
{
    if (IsDegenerate() || line.IsDegenerate())
        return FALSE;
    const CSBVektor c = m_direction.Cross(line.m_direction);
    const double lc = c.Length(1.0);
    if (lc <= kEps) {
        CSBGerade perpendicular;
        // For parallel lines, uses the perpendicular from the other line's start. If that start
        // lies on this line, the perpendicular is written with a null direction, so the distance
        // is 0.
        GetPerpendicularFrom(line.GetStartPoint(), perpendicular);
        distance = perpendicular.Length(1.0);
        return TRUE;
    }
    // Otherwise the determinant of both directions and the origin offset, divided by |d × e|.
    distance = Determinant3(m_direction, line.m_direction, m_origin - line.m_origin) / lc;
    return TRUE;
}

BOOL CSBGerade::Unite(const CSBGerade& line, CSBGerade* pOut) const
{
    if (pOut == NULL || IsDegenerate() || line.IsDegenerate())
        return FALSE;
    double t0 = 0.0;
    double t1 = 0.0;
    if (!GetParameter(line.GetStartPoint(), t0, FALSE) || !GetParameter(line.GetEndPoint(), t1, FALSE))
        return FALSE;
    // Stretches this segment over the other's end parameters: with this segment at t 0..1 and the
    // other's ends at t 0.5 and 2, the result covers t 0..2.
    const CSBPunkt start = (t0 < 0.0 || t1 < 0.0) ? PointAt(std::min(t0, t1)) : PointAt(0.0);
    const CSBPunkt end = (t0 > 1.0 || t1 > 1.0) ? PointAt(std::max(t0, t1)) : PointAt(1.0);
    pOut->SetThroughPoints(start, end);
    return TRUE;
}

BOOL CSBGerade::GetExtensionTo(const CSBGerade& other, BOOL bAtEnd, CSBGerade& out, BOOL bWithinThis) const
{
    CSBPunkt meet;
    if (!Intersect(other, meet))
        return FALSE;
    double t = 0.0;
    if (bWithinThis && !GetParameter(meet, t, TRUE))
        return FALSE;
    if (other.GetParameter(meet, t, TRUE))
        return FALSE;
    // The meet must lie outside other's window: beyond its end for bAtEnd, before its start
    // otherwise.
    if (bAtEnd ? t < 0.0 : t > 1.0)
        return FALSE;
    out.SetThroughPoints(bAtEnd ? other.GetEndPoint() : other.GetStartPoint(), meet);
    return TRUE;
}

BOOL CSBGerade::GetParallel(CSBGerade& out, double distance, const CSBEbene& plane) const
{
    double angle = 0.0;
    if (!GetDirectionAngle(angle, plane))
        return FALSE;
    // Normal to the direction within the plane; a negative distance offsets to the other side.
    const double theta = angle + kPi / 2.0;
    CSBPunkt p;
    CSBPunkt q;
    if (!OffsetInPlane(GetStartPoint(), theta, distance, plane, p)
        || !OffsetInPlane(GetEndPoint(), theta, distance, plane, q))
        return FALSE;
    const CSBGerade result(p, q);
    if (result.IsDegenerate())
        return FALSE;
    out = result;
    return TRUE;
}

BOOL CSBGerade::GetPerpendicularAt(CSBGerade& out, double t, double length, const CSBEbene& plane) const
{
    double angle = 0.0;
    if (!GetDirectionAngle(angle, plane))
        return FALSE;
    const CSBPunkt s = PointAt(t);
    CSBPunkt q;
    if (!OffsetInPlane(s, angle + kPi / 2.0, length, plane, q))
        return FALSE;
    const CSBGerade result(s, q);
    if (result.IsDegenerate())
        return FALSE;
    out = result;
    return TRUE;
}

void CSBGerade::RotateAbout(double t, double angle, const CSBEbene& plane)
{
    const CSBPunkt c = PointAt(t);
    // Ends are taken relative to the pivot PointAt(t), rotated in the plane and moved back, so the
    // point at t stays fixed.
    CSBPunkt start = GetStartPoint() - c;
    CSBPunkt end = GetEndPoint() - c;
    start.RotateInPlane(angle, plane);
    end.RotateInPlane(angle, plane);
    SetThroughPoints(c + start, c + end);
}

void CSBGerade::ExchangeRecord(CSBRecordStream& stream)
{
    // Origin then direction, six doubles.
    m_origin.ExchangeRecord(stream);
    m_direction.ExchangeRecord(stream);
}
