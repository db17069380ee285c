/*
 * Models a circular arc as a plane whose origin is the centre, plus a radius, a start angle and an
 * opening, and answers point, line and circle queries against it. Every setter funnels into
 * SetArc, which keeps the radius non-negative and turns a vanishing opening into a full turn. Most
 * queries take global points into the plane's local frame, work with x and y there, and convert
 * results back. Intersections are found for the full circle, and PickEndIntersection with
 * GetEndAngles then chooses among them by angular closeness to the arc's start or end.
 * SetThroughPoints finds the centre from chord bisectors and rebuilds the plane as a centred unit
 * frame.
 */
#include "CSBKreisbogen.h"

#include <cmath>

#include "CSBVektor.h"
#include "GeoMathHelpers.h"
#include "CSBGeoKonstanten.h"

namespace {

const double kEps = 1e-6;
const double kPi = 3.14159265358979323846;
const double kTwoPi = 2.0 * kPi;
// 2pi - 1e-6: a point just before the start normalises to an angle just below a full turn.
const double kJustBelowFullTurn = 6.283184307179586;

// Folds an angle in [0, 2pi] to the shorter way round, at most pi: 5 rad becomes 2pi - 5, about
// 1.28, while 1 rad stays 1.
double FoldAngle(double a)
{
    return a > kTwoPi - a ? kTwoPi - a : a;
}

}  // namespace

CSBKreisbogen::CSBKreisbogen() : m_dRadius(0.0), m_dStart(0.0), m_dOpening(0.0)
{
    m_nType = TYPE_KREISBOGEN;
}

CSBKreisbogen::CSBKreisbogen(const CSBKreisbogen& other)
    : CSBFlaeche(), m_dRadius(0.0), m_dStart(0.0), m_dOpening(0.0)
{
    m_nType = TYPE_KREISBOGEN;
    Assign(other);
}

CSBKreisbogen::CSBKreisbogen(const CSBEbene& plane, const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3)
    : m_dRadius(0.0), m_dStart(0.0), m_dOpening(0.0)
{
    m_nType = TYPE_KREISBOGEN;
    SetThroughPoints(plane, p1, p2, p3);
}

CSBKreisbogen::CSBKreisbogen(const CSBEbene& plane, double radius, double start, double opening)
    : m_dRadius(0.0), m_dStart(0.0), m_dOpening(0.0)
{
    m_nType = TYPE_KREISBOGEN;
    Set(plane, radius, start, opening);
}

CSBKreisbogen::CSBKreisbogen(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2, double radius,
                             double start, double opening)
    : m_dRadius(0.0), m_dStart(0.0), m_dOpening(0.0)
{
    m_nType = TYPE_KREISBOGEN;
    Set(p0, p1, p2, radius, start, opening);
}

CSBKreisbogen::~CSBKreisbogen()
{
}

CSBKreisbogen& CSBKreisbogen::operator=(const CSBKreisbogen& other)
{
    Assign(other);
    return *this;
}

void CSBKreisbogen::ExchangeRecord(CSBRecordStream& stream)
{
    // The base record comes first and the three doubles follow in a fixed order; reading and
    // writing share this sequence, so reordering it changes the file layout.
    CSBFlaeche::ExchangeRecord(stream);
    stream.Double(m_dRadius);
    stream.Double(m_dStart);
    stream.Double(m_dOpening);
}

void CSBKreisbogen::Assign(const CSBKreisbogen& other)
{
    if (this == &other)
        return;
    CSBEbene::Set(other);
    SetArc(other.m_dRadius, other.m_dStart, other.m_dOpening);
}

void CSBKreisbogen::Set(const CSBEbene& plane, double radius, double start, double opening)
{
    CSBEbene::Set(plane);
    SetArc(radius, start, opening);
}

void CSBKreisbogen::Set(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2, double radius, double start,
                        double opening)
{
    // The plane's axes are the edge vectors p1 - p0 and p2 - p0, not normalised here.
    CSBEbene::Set(CSBVektor(p0), CSBVektor(p1 - p0), CSBVektor(p2 - p0));
    SetArc(radius, start, opening);
}

void CSBKreisbogen::SetArc(double radius, double start, double opening)
{
    // A negative radius is taken by magnitude, and after normalisation an opening within 1e-6 of 0
    // becomes exactly 2pi, so an arc never opens by nothing.
    m_dRadius = std::fabs(radius);
    m_dStart = NormalizeAngle(start);
    m_dOpening = NormalizeAngle(opening);
    if (std::fabs(m_dOpening) <= kEps)
        m_dOpening = kTwoPi;
}

BOOL CSBKreisbogen::IsEmpty() const
{
    return IsDegenerate() || m_dRadius <= kEps ? TRUE : FALSE;
}

BOOL CSBKreisbogen::IsFullCircle() const
{
    // Accepts an opening near 0 as well as one within 1e-6 of 2pi, since m_dOpening may also come
    // straight from ExchangeRecord without SetArc.
    return m_dOpening <= kEps || m_dOpening + kEps >= kTwoPi ? TRUE : FALSE;
}

CSBPunkt CSBKreisbogen::GetPointAtAngle(double a) const
{
    // Local point on the radius at absolute angle start + a with z = 0; global starts as that
    // local point, so it comes back unchanged when LocalToGlobal does not write it.
    const CSBPunkt local(m_dRadius * std::cos(m_dStart + a), m_dRadius * std::sin(m_dStart + a), 0.0);
    CSBPunkt global(local);
    LocalToGlobal(local, global);
    return global;
}

CSBPunkt CSBKreisbogen::GetStartPoint() const
{
    return GetPointAtAngle(0.0);
}

CSBPunkt CSBKreisbogen::GetCharacteristicPoint() const
{
    return GetOrigin();
}

BOOL CSBKreisbogen::IsOnBoundary(const CSBPunkt& point, double* pAngle, BOOL bLimit) const
{
    CSBPunkt local;
    if (!GetLocalPointInPlane(point, local))
        return FALSE;
    // The distance includes local z as well as x and y and must match the radius within 1e-6.
    const double dist = std::sqrt(local.x * local.x + local.y * local.y + local.z * local.z);
    if (std::fabs(dist - m_dRadius) > kEps)
        return FALSE;
    double direction = 0.0;
    // The direction is the angle of the in-plane projection; made relative to the start, start 1
    // and direction 1.3 give 0.3.
    if (!CSBVektor(local.x, local.y, 0.0).GetAngleInPlane(direction, CSBGeoKonstanten::EbeneXY()))
        return FALSE;
    // Generic callers of the area interface may pass no angle pointer.
    double fromStart = NormalizeAngle(direction - m_dStart);
    if (pAngle)
        *pAngle = fromStart;
    if (!bLimit)
        return TRUE;
    // Within the arc means up to the opening plus 1e-6, or at least kJustBelowFullTurn, which
    // accepts a point a hair before the start; with opening 0.5, a fromStart of 0.3 passes and 1.0
    // fails.
    if (IsFullCircle() || fromStart <= m_dOpening + kEps || fromStart >= kJustBelowFullTurn)
        return TRUE;
    return FALSE;
}

BOOL CSBKreisbogen::IsInside(const CSBPunkt& point) const
{
    CSBPunkt local;
    if (!GetLocalPointInPlane(point, local))
        return FALSE;
    return std::sqrt(local.x * local.x + local.y * local.y) <= m_dRadius + kEps ? TRUE : FALSE;
}

int CSBKreisbogen::IntersectLineCircle(const CSBGerade& line, CSBPunkt points[2]) const
{
    if (IsEmpty() || line.Length(1.0) < kEps)
        return 0;

    // A line through the plane meets the circle at most in its crossing point.
    CSBPunkt crossing;
    // When the line crosses the plane, the crossing point is the only candidate, tested against
    // the full circle without the range limit.
    if (IntersectLine(line, crossing)) {
        if (!IsOnBoundary(crossing, NULL, FALSE))
            return 0;
        points[0] = crossing;
        return 1;
    }

    CSBPunkt l0;
    CSBPunkt l1;
    // Otherwise the line runs parallel to the plane; its points at parameters 0 and 1 go into the
    // local frame and fail if either lies more than 1e-6 off the plane.
    if (!GlobalToLocal(line.PointAt(0.0), l0) || !GlobalToLocal(line.PointAt(1.0), l1))
        return 0;
    if (std::fabs(l0.z) > kEps || std::fabs(l1.z) > kEps)
        return 0;
    // Solving |l0 + t(l1 - l0)|^2 = r^2 in x and y gives a t^2 + b t + c = 0; because l0 and l1
    // are the line's points at 0 and 1, t is also the line's own parameter.
    const double dx = l1.x - l0.x;
    const double dy = l1.y - l0.y;
    const double a = dx * dx + dy * dy;
    const double b = 2.0 * (dx * l0.x + dy * l0.y);
    const double c = l0.x * l0.x + l0.y * l0.y - m_dRadius * m_dRadius;
    // a is the squared in-plane length of the direction; near zero there is nothing to solve
    // along.
    if (std::fabs(a) <= kEps)
        return 0;
    // Roots are -h ± sqrt(d). Example: r = 1, l0 = (-2,0), l1 = (2,0) gives a = 16, b = -16, c =
    // 3, h = -0.5, d = 0.0625, so t = 0.25 and 0.75, the points (-1,0) and (1,0).
    const double h = b / a / 2.0;
    const double d = h * h - c / a;
    if (d < 0.0)
        return 0;
    const double root = std::sqrt(d);
    // A discriminant within 1e-6 is a tangent touch, reported as one point.
    if (d <= kEps) {
        points[0] = line.PointAt(-h - root);
        return 1;
    }
    points[0] = line.PointAt(-h - root);
    points[1] = line.PointAt(-h + root);
    return 2;
}

int CSBKreisbogen::IntersectGerade(const CSBGerade& line, CArray<CSBPunkt>& points) const
{
    CSBPunkt found[2];
    const int count = IntersectLineCircle(line, found);
    // SetSize to the count drops whatever the list held before.
    points.SetSize(count);
    for (int i = 0; i < count; ++i)
        points[i] = found[i];
    return count;
}

int CSBKreisbogen::IntersectCircle(const CSBKreisbogen& other, CSBPunkt points[2]) const
{
    if (IsEmpty() || other.IsEmpty())
        return 0;
    const CSBPunkt otherCentre = other.GetOrigin();
    double a = 0.0;
    double b = 0.0;
    // Each of the three points spanning the other's plane must be accepted by GetLocalCoordinates;
    // a and b are only scratch outputs.
    if (!GetLocalCoordinates(otherCentre, a, b) || !GetLocalCoordinates(otherCentre + other.GetU(), a, b) ||
        !GetLocalCoordinates(otherCentre + other.GetV(), a, b))
        return 0;

    CSBPunkt c1;
    CSBPunkt c2;
    if (!GlobalToLocal(GetOrigin(), c1) || !GlobalToLocal(otherCentre, c2))
        return 0;
    // Centres within 1e-6 per local coordinate give no points, whether or not the circles
    // coincide.
    if (std::fabs(c1.x - c2.x) <= kEps && std::fabs(c1.y - c2.y) <= kEps && std::fabs(c1.z - c2.z) <= kEps)
        return 0;

    // The radical line A x + B y = C holds both intersections.
    const double r1 = m_dRadius;
    const double r2 = other.m_dRadius;
    // Subtracting the two circle equations leaves la x + lb y = lc. Example: c1 = (0,0), c2 =
    // (6,0), both radius 5, give la = 12, lb = 0, lc = 36, the line x = 3, meeting the circle at y
    // = ±4.
    const double la = 2.0 * (c2.x - c1.x);
    const double lb = 2.0 * (c2.y - c1.y);
    const double lc = r1 * r1 - c1.x * c1.x - c1.y * c1.y - (r2 * r2 - c2.x * c2.x - c2.y * c2.y);
    CSBPunkt q1;
    CSBPunkt q2;
    // Two points on the radical line: x is set to 0 and 1 when lb is usable, otherwise y is set to
    // 0 and 1 and x is solved from la.
    if (std::fabs(lb) > kEps) {
        q1.Set(0.0, lc / lb, 0.0);
        q2.Set(1.0, lc / lb - la / lb, 0.0);
    } else {
        q1.Set(lc / la, 0.0, 0.0);
        q2.Set(lc / la - lb / la, 1.0, 0.0);
    }
    CSBPunkt g1;
    CSBPunkt g2;
    if (!LocalToGlobal(q1, g1) || !LocalToGlobal(q2, g2))
        return 0;
    return IntersectLineCircle(CSBGerade(g1, g2), points);
}

void CSBKreisbogen::GetEndAngles(const CSBPunkt& point, double& fromStart, double& fromEnd) const
{
    // A point off the circle is measured as lying at the start.
    double a = 0.0;
    IsOnBoundary(point, &a, FALSE);
    // Example: with opening pi/2 and a point at 3pi/2, fromStart is pi/2 and fromEnd is pi, so the
    // point counts as nearer the start.
    fromStart = FoldAngle(a);
    fromEnd = FoldAngle(std::fabs(a - m_dOpening));
}

BOOL CSBKreisbogen::PickEndIntersection(CSBPunkt points[2], int count, BOOL bAtStart, CSBPunkt& point) const
{
    double a0 = 0.0;
    double d0 = 0.0;
    GetEndAngles(points[0], a0, d0);
    double a1 = a0;
    double d1 = d0;
    // With a single candidate both entries describe the same point, so the comparisons below still
    // choose or reject it.
    if (count > 1)
        GetEndAngles(points[1], a1, d1);
    else
        points[1] = points[0];

    int chosen = 1;
    // For the start: fail when neither candidate is strictly nearer the start than the end; when
    // both are, take the smaller start angle; when one is, take that one. The end case mirrors
    // this, and ties fall to index 1.
    if (bAtStart) {
        if (a0 >= d0 && a1 >= d1)
            return FALSE;
        if (d0 > a0 && d1 > a1)
            chosen = a1 > a0 ? 0 : 1;
        else
            chosen = d0 > a0 ? 0 : 1;
    } else {
        if (d0 >= a0 && d1 >= a1)
            return FALSE;
        if (a0 > d0 && a1 > d1)
            chosen = d1 > d0 ? 0 : 1;
        else
            chosen = a0 > d0 ? 0 : 1;
    }
    point = points[chosen];
    return TRUE;
}

BOOL CSBKreisbogen::NearestLineIntersection(const CSBGerade& line, BOOL bAtStart, CSBPunkt& point) const
{
    CSBPunkt found[2];
    const int count = IntersectLineCircle(line, found);
    if (count == 0)
        return FALSE;
    return PickEndIntersection(found, count, bAtStart, point);
}

BOOL CSBKreisbogen::NearestArcIntersection(const CSBKreisbogen& other, BOOL bAtStart, CSBPunkt& point) const
{
    CSBPunkt found[2];
    const int count = IntersectCircle(other, found);
    if (count == 0)
        return FALSE;
    return PickEndIntersection(found, count, bAtStart, point);
}

BOOL CSBKreisbogen::IsNearerEnd(const CSBPunkt& point) const
{
    double fromStart = 0.0;
    double fromEnd = 0.0;
    GetEndAngles(point, fromStart, fromEnd);
    // Equal distances count as not nearer the end.
    return fromStart > fromEnd ? TRUE : FALSE;
}

int CSBKreisbogen::AppendArcPoints(CArray<CSBPunkt>& points, int segmentsPerCircle) const
{
    if (IsEmpty())
        return 0;
    // The points are appended without clearing the list, segments + 1 of them, first at the start
    // and last at the end; 4 segments over pi/2 put them pi/8 apart.
    const int segments = GetArcSegmentCount(m_dOpening, segmentsPerCircle);
    if (segments <= 0)
        return 0;
    for (int k = 0; k <= segments; ++k) {
        CSBPunkt p = GetPointAtAngle(k * m_dOpening / segments);
        points.Add(p);
    }
    return segments + 1;
}

int CSBKreisbogen::GetChordSegments(CArray<CSBGerade>& lines, int segmentsPerCircle) const
{
    if (IsEmpty())
        return 0;
    const int segments = GetArcSegmentCount(m_dOpening, segmentsPerCircle);
    if (segments <= 0)
        return 0;
    // Each chord starts at the previous chord's end point, so consecutive chords share exact
    // coordinates.
    CSBPunkt from = GetPointAtAngle(0.0);
    for (int k = 0; k < segments; ++k) {
        const CSBPunkt to = GetPointAtAngle((k + 1) * m_dOpening / segments);
        CSBGerade chord(from, to);
        lines.Add(chord);
        from = to;
    }
    return segments;
}

BOOL CSBKreisbogen::GetChordAngle(double chord, double* pAngle) const
{
    if (IsEmpty())
        return FALSE;
    // A chord longer than the diameter has no angle; rounding just above it still counts.
    double ratio = chord / 2.0 / m_dRadius;
    if (std::fabs(ratio) > 1.0 + kEps)
        return FALSE;
    if (ratio > 1.0)
        ratio = 1.0;
    else if (ratio < -1.0)
        ratio = -1.0;
    // A chord equal to the radius gives ratio 0.5 and angle pi/3; a negative chord gives a
    // negative angle.
    if (pAngle)
        *pAngle = 2.0 * std::asin(ratio);
    return TRUE;
}

BOOL CSBKreisbogen::GetTangentSegment(double a, double length, CSBGerade& line) const
{
    if (IsEmpty() || length <= kEps)
        return FALSE;
    const double phi = m_dStart + a;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    const CSBPunkt q(m_dRadius * c, m_dRadius * s, 0.0);
    // t is the growing-angle tangent (-sin, cos) scaled to half the length, so q is the midpoint;
    // radius 2, phi 0 and length 2 give (2,-1) to (2,1) locally.
    const CSBPunkt t(-s * length / 2.0, c * length / 2.0, 0.0);
    CSBPunkt from;
    CSBPunkt to;
    if (!LocalToGlobal(q - t, from) || !LocalToGlobal(q + t, to))
        return FALSE;
    line.SetThroughPoints(from, to);
    return TRUE;
}

BOOL CSBKreisbogen::ProjectOntoCircle(const CSBPunkt& point, double* pAngle, double* pDistance) const
{
    if (IsEmpty())
        return FALSE;
    const CSBPunkt centre = GetOrigin();
    const double dist = point.Distance(centre);
    // A point at the centre has no radial direction.
    if (dist <= kEps)
        return FALSE;
    // The point is moved along its ray from the centre to radius distance; the angle comes from
    // IsOnBoundary without the range limit, and the distance is measured in space from the centre.
    const CSBPunkt onCircle = centre + (point - centre) * (m_dRadius / dist);
    double angle = 0.0;
    if (!IsOnBoundary(onCircle, &angle, FALSE))
        return FALSE;
    if (pAngle)
        *pAngle = angle;
    if (pDistance)
        *pDistance = std::fabs(dist - m_dRadius);
    return TRUE;
}

BOOL CSBKreisbogen::GetNearestCirclePoint(const CSBPunkt& point, CSBPunkt& nearest, double* pDistance) const
{
    double angle = 0.0;
    if (!ProjectOntoCircle(point, &angle, pDistance))
        return FALSE;
    // Rebuilt from the angle, the point lies on the full circle, even beyond the arc.
    nearest = GetPointAtAngle(angle);
    return TRUE;
}

BOOL CSBKreisbogen::IsInSecondHalf(const CSBPunkt& point, int* pInSecondHalf) const
{
    double angle = 0.0;
    if (!ProjectOntoCircle(point, &angle, NULL))
        return FALSE;
    // The angle is on the full circle: with opening pi/2, a point at 3pi/2 also counts as the
    // second half.
    if (pInSecondHalf)
        *pInSecondHalf = angle >= m_dOpening * 0.5 ? 1 : 0;
    return TRUE;
}

BOOL CSBKreisbogen::GetCircleDistance(const CSBPunkt& point, double* pDistance, int* pSide) const
{
    if (IsEmpty())
        return FALSE;
    // d is signed and measured in space, negative inside, so a point on or inside gets side 0.
    const double d = point.Distance(GetOrigin()) - m_dRadius;
    if (pDistance)
        *pDistance = std::fabs(d);
    if (pSide)
        *pSide = d <= 0.0 ? 0 : 2;
    return TRUE;
}

void CSBKreisbogen::SetThroughPoints(const CSBEbene& plane, const CSBPunkt& p1, const CSBPunkt& p2,
                                     const CSBPunkt& p3)
{
    CSBEbene work;
    CSBPunkt w1(p1);
    CSBPunkt w3(p3);
    // A degenerate plane is replaced by the plane through the points; otherwise p1 and p3 are
    // dropped onto the plane by zeroing local z, and kept as given when conversion fails.
    if (plane.IsDegenerate()) {
        work.Set(CSBVektor(p1), CSBVektor(p2 - p1), CSBVektor(p3 - p1));
    } else {
        work.Set(plane);
        CSBPunkt local;
        if (work.GlobalToLocal(p1, local)) {
            local.z = 0.0;
            work.LocalToGlobal(local, w1);
        }
        if (work.GlobalToLocal(p3, local)) {
            local.z = 0.0;
            work.LocalToGlobal(local, w3);
        }
    }
    if (work.IsDegenerate())
        return;

    // Perpendicular bisectors of the chords p1-p2 and p1-p3 meet in the centre.
    CSBGerade bisector1;
    CSBGerade bisector2;
    // The bisectors use p1, p2 and p3 as given, while radius and angles use w1 and w3; parallel
    // bisectors, as for collinear points, make Intersect fail and leave the arc unchanged.
    if (!CSBGerade(p1, p2).GetPerpendicularAt(bisector1, 0.5, 1.0, work) ||
        !CSBGerade(p1, p3).GetPerpendicularAt(bisector2, 0.5, 1.0, work))
        return;
    CSBPunkt centre;
    if (!bisector1.Intersect(bisector2, centre))
        return;

    double startAngle = 0.0;
    double endAngle = 0.0;
    if (!CSBGerade(centre, w1).GetDirectionAngle(startAngle, work) ||
        !CSBGerade(centre, w3).GetDirectionAngle(endAngle, work))
        return;
    const double radius = centre.Distance(w1);

    // Same orientation, centred: unit first axis and unit in-plane second axis.
    CSBVektor e1(work.GetU());
    // n x u lies in the plane at right angles to u and keeps the orientation of u and v, so the
    // rebuilt frame has the same normal sense and its first axis along u.
    CSBVektor normal = work.GetU().Cross(work.GetV());
    CSBVektor e2 = normal.Cross(work.GetU());
    e1.SetLength(1.0);
    e2.SetLength(1.0);
    CSBEbene::Set(CSBVektor(centre), e1, e2);
    // SetArc brings end - start into range, so the arc runs from p1's angle to p3's in the
    // growing-angle sense.
    SetArc(radius, startAngle, endAngle - startAngle);
}
