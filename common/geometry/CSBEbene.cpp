/*
 * Holds a plane as an origin and two spanning vectors u and v, with points origin + a*u + b*v.
 * Every change of these three goes through BuildFrame, which makes a local-to-global matrix and
 * its inverse: local x runs along u, z along the normal u×v, and y completes them. The
 * conversions, the signed distance and the projections rely on that pair being current. Most
 * queries first check that u and v are neither null nor collinear and return FALSE otherwise.
 * Transforms map three points of the plane and rebuild it through their images.
 */
#include "CSBEbene.h"

#include <cmath>
#include <vector>

namespace {
const double kEps = 1e-6;
const double kPi = 3.14159265358979323846;
}

CSBEbene::CSBEbene()
{
    m_nType = TYPE_EBENE;
}

CSBEbene::CSBEbene(const CSBEbene& other) : CSBGeoObjekt(other)
{
    m_nType = TYPE_EBENE;
    // Set rebuilds the frame from the copied vectors rather than copying the matrices.
    Set(other);
}

CSBEbene::CSBEbene(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2)
{
    m_nType = TYPE_EBENE;
    SetThroughPoints(p0, p1, p2);
}

CSBEbene::CSBEbene(const CSBVektor& origin, const CSBVektor& u, const CSBVektor& v)
{
    m_nType = TYPE_EBENE;
    Set(origin, u, v);
}

CSBEbene::CSBEbene(int kind, const CSBPunkt& point)
{
    m_nType = TYPE_EBENE;
    SetStandard(kind, point);
}

void CSBEbene::Set(const CSBVektor& origin, const CSBVektor& u, const CSBVektor& v)
{
    m_origin = origin;
    m_u = u;
    m_v = v;
    BuildFrame();
}

void CSBEbene::Set(const CSBEbene& other)
{
    Set(other.m_origin, other.m_u, other.m_v);
}

CSBEbene& CSBEbene::operator=(const CSBEbene& other)
{
    Set(other);
    return *this;
}

BOOL CSBEbene::SetThroughPoints(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2)
{
    m_origin = p0;
    m_u = p1 - p0;
    m_v = p2 - p0;
    return BuildFrame();
}

void CSBEbene::SetStandard(int kind, const CSBPunkt& point)
{
    m_origin = point;
    // Kind 0 spans x and y (normal +z); kind 1 spans z and x (normal +y); any other value spans y
    // and z (normal +x).
    if (kind == 0) {
        m_u.Set(1.0, 0.0, 0.0);
        m_v.Set(0.0, 1.0, 0.0);
    } else if (kind == 1) {
        m_u.Set(0.0, 0.0, 1.0);
        m_v.Set(1.0, 0.0, 0.0);
    } else {
        m_u.Set(0.0, 1.0, 0.0);
        m_v.Set(0.0, 0.0, 1.0);
    }
    BuildFrame();
}

BOOL CSBEbene::BuildFrame()
{
    // n is perpendicular to u and v, and n×u lies in the plane at right angles to u, so the local
    // axes are orthogonal even when u and v are not.
    const CSBVektor n = m_u.Cross(m_v);
    const CSBVektor axesLocal[3] = { m_u, n.Cross(m_u), n };
    const CSBVektor axesGlobal[3] = { CSBVektor(1.0, 0.0, 0.0), CSBVektor(0.0, 1.0, 0.0),
                                      CSBVektor(0.0, 0.0, 1.0) };
    m_localToGlobal.SetIdentity();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // A null local axis (degenerate plane) has no angle: its column stays 0 and the
            // inversion below reports the singular frame.
            double angle = 0.0;
            // The cosine of the angle between each local axis and each global axis is a direction
            // cosine, so the axes need not have unit length. Example: u = (2, 0, 0) and v = (1, 1,
            // 0) give the axes (2, 0, 0), (0, 4, 0) and (0, 0, 2), so the rotation part is the
            // identity.
            m_localToGlobal.m[r][c] = axesLocal[c].GetAngleTo(axesGlobal[r], angle) ? cos(angle) : 0.0;
        }
    }
    // The last column carries the origin, so local (0, 0, 0) maps to the origin.
    m_localToGlobal.m[0][3] = m_origin.x;
    m_localToGlobal.m[1][3] = m_origin.y;
    m_localToGlobal.m[2][3] = m_origin.z;
    return m_localToGlobal.Invert(m_globalToLocal);
}

BOOL CSBEbene::IsDegenerate() const
{
    // A null vector or two parallel vectors span no plane.
    if (m_u.IsNull() || m_v.IsNull())
        return TRUE;
    double ratio = 0.0;
    return m_u.IsCollinear(m_v, ratio);
}

CSBPunkt CSBEbene::PointAt(double a, double b) const
{
    // a and b count in units of u and v, not lengths; (1, 1) is the far corner of the
    // parallelogram.
    return CSBPunkt(m_origin + m_u * a + m_v * b);
}

BOOL CSBEbene::GetLocalCoordinates(const CSBPunkt& point, double& a, double& b) const
{
    if (IsDegenerate())
        return FALSE;
    // Going back from the point along v by tb reaches the u line at origin + ta*u, so point =
    // origin + ta*u + tb*v.
    const CSBGerade l1(m_origin, m_u);
    const CSBGerade l2(CSBVektor(point), -m_v);
    CSBPunkt meet;
    if (!l1.Intersect(l2, meet))
        return FALSE;
    double ta = 0.0;
    double tb = 0.0;
    if (!l1.GetIntersectionParameter(l2, ta) || !l2.GetIntersectionParameter(l1, tb))
        return FALSE;
    a = ta;
    b = tb;
    return TRUE;
}

BOOL CSBEbene::GlobalToLocal(const CSBPunkt& point, CSBPunkt& local) const
{
    if (IsDegenerate())
        return FALSE;
    local = m_globalToLocal.Transform(point);
    return TRUE;
}

BOOL CSBEbene::GlobalToLocal(CSBPunkt& point) const
{
    // The copy is needed because one object is both input and output.
    return GlobalToLocal(CSBPunkt(point), point);
}

BOOL CSBEbene::LocalToGlobal(const CSBPunkt& local, CSBPunkt& point) const
{
    if (IsDegenerate())
        return FALSE;
    point = m_localToGlobal.Transform(local);
    return TRUE;
}

BOOL CSBEbene::LocalToGlobal(CSBPunkt& point) const
{
    return LocalToGlobal(CSBPunkt(point), point);
}

BOOL CSBEbene::GetSignedDistance(const CSBPunkt& point, double& distance) const
{
    CSBPunkt local;
    if (!GlobalToLocal(point, local))
        return FALSE;
    // Local z is measured along the unit normal, so it is positive on the side u×v points to.
    distance = local.z;
    return TRUE;
}

BOOL CSBEbene::IntersectLine(const CSBGerade& line, CSBPunkt& point) const
{
    if (IsDegenerate() || line.IsDegenerate())
        return FALSE;
    const CSBVektor& o = line.GetOrigin();
    // Solves o + t*d = origin + a*u + b*v by Cramer's rule for t. A determinant of 1e-6 or less in
    // magnitude counts as a line parallel to the plane; the bound is absolute, so it shrinks with
    // short vectors.
    const double den = Determinant3(line.GetDirection(), -m_u, -m_v);
    if (fabs(den) <= kEps)
        return FALSE;
    const double t = Determinant3(m_origin - o, -m_u, -m_v) / den;
    point = line.PointAt(t);
    return TRUE;
}

BOOL CSBEbene::SegmentDoesNotCross(const CSBPunkt& p1, const CSBPunkt& p2) const
{
    CSBPunkt meet;
    // A line with no meeting point counts as not crossing; otherwise the meeting point must lie
    // between p1 and p2 to cross.
    if (!IntersectLine(CSBGerade(p1, p2), meet))
        return TRUE;
    return !meet.LiesOnSegment(p1, p2);
}

BOOL CSBEbene::GetDistanceToLine(const CSBGerade& line, double& distance) const
{
    if (IsDegenerate() || line.IsDegenerate())
        return FALSE;
    CSBPunkt meet;
    // Any line that is not parallel meets the plane, so its distance is 0; for a parallel line it
    // is the signed distance of its start point.
    if (IntersectLine(line, meet)) {
        distance = 0.0;
        return TRUE;
    }
    return GetSignedDistance(line.GetStartPoint(), distance);
}

BOOL CSBEbene::GetPerpendicularFrom(const CSBPunkt& point, CSBGerade& out) const
{
    CSBPunkt foot;
    // The line from the point along the normal meets the plane at the foot.
    if (!IntersectLine(CSBGerade(CSBVektor(point), m_u.Cross(m_v)), foot))
        return FALSE;
    out.SetThroughPoints(point, foot);
    return TRUE;
}

BOOL CSBEbene::GetNormalAt(double a, double b, CSBGerade& out) const
{
    if (IsDegenerate())
        return FALSE;
    out.Set(CSBVektor(PointAt(a, b)), m_u.Cross(m_v));
    return TRUE;
}

BOOL CSBEbene::GetEdgeLines(CArray<CSBGerade>& lines) const
{
    // The four edges of the parallelogram with a and b in {0, 1}; TRUE even for a degenerate
    // plane.
    const CSBPunkt p0 = PointAt(0.0, 0.0);
    const CSBPunkt p1 = PointAt(1.0, 0.0);
    const CSBPunkt p2 = PointAt(0.0, 1.0);
    const CSBPunkt p3 = PointAt(1.0, 1.0);
    lines.RemoveAll();
    lines.Add(CSBGerade(p0, p1));
    lines.Add(CSBGerade(p0, p2));
    lines.Add(CSBGerade(p1, p3));
    lines.Add(CSBGerade(p2, p3));
    return TRUE;
}

BOOL CSBEbene::ProjectLine(const CSBGerade& line, CSBGerade& out) const
{
    if (line.IsDegenerate())
        return FALSE;
    CSBPunkt start;
    CSBPunkt end;
    // Both ends are dropped onto the plane by zeroing local z. A line along the normal collapses
    // to a point and gives FALSE.
    if (!GlobalToLocal(line.GetStartPoint(), start) || !GlobalToLocal(line.GetEndPoint(), end))
        return FALSE;
    start.z = 0.0;
    end.z = 0.0;
    LocalToGlobal(start);
    LocalToGlobal(end);
    const CSBGerade projected(start, end);
    if (projected.IsDegenerate())
        return FALSE;
    out = projected;
    return TRUE;
}

BOOL CSBEbene::ProjectAndMergeLines(CArray<CSBGerade>& lines) const
{
    if (IsDegenerate())
        return FALSE;
    // Lines that cannot be projected stay as they are.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CSBGerade projected;
        if (ProjectLine(lines[i], projected))
            lines[i] = projected;
    }
    for (INT_PTR p = 0; p < lines.GetSize() - 1; ++p) {
        INT_PTR q = p + 1;
        while (q < lines.GetSize()) {
            const CSBGerade a = lines[p];
            const CSBGerade b = lines[q];
            const double s = a.Length(1.0) + b.Length(1.0);
            CSBGerade united;
            if (a.Unite(b, &united) && united.Length(1.0) - s <= kEps) {
                lines[p] = united;
                lines.RemoveAt(q);
                q = p + 1;
            } else {
                ++q;
            }
        }
    }
    return TRUE;
}

BOOL CSBEbene::IntersectEbene(const CSBEbene& other, CSBGerade& out) const
{
    if (IsDegenerate() || other.IsDegenerate())
        return FALSE;
    // This plane's edge lines are infinite, so the other plane can meet up to four of them. With
    // more than two points, exactly two lying on their own edge segments replace the list;
    // otherwise the first two are used.
    const CSBPunkt p0 = PointAt(0.0, 0.0);
    const CSBPunkt p1 = PointAt(1.0, 0.0);
    const CSBPunkt p2 = PointAt(0.0, 1.0);
    const CSBPunkt p3 = PointAt(1.0, 1.0);
    const CSBGerade edges[4] = { CSBGerade(p0, p1), CSBGerade(p0, p2), CSBGerade(p1, p3), CSBGerade(p2, p3) };

    std::vector<CSBPunkt> points;
    std::vector<int> edgeOf;
    for (int i = 0; i < 4; ++i) {
        CSBPunkt meet;
        if (other.IntersectLine(edges[i], meet)) {
            points.push_back(meet);
            edgeOf.push_back(i);
        }
    }
    if (points.size() < 2)
        return FALSE;
    if (points.size() > 2) {
        std::vector<CSBPunkt> onEdge;
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].LiesOnSegment(edges[edgeOf[i]]))
                onEdge.push_back(points[i]);
        if (onEdge.size() == 2)
            points = onEdge;
    }
    out.SetThroughPoints(points[0], points[1]);
    return TRUE;
}

BOOL CSBEbene::GetIntersectionDirection(const CSBEbene& other, CSBGerade& out) const
{
    if (IsDegenerate() || other.IsDegenerate())
        return FALSE;
    // q1 and q2 are the origin shifted by the other plane's spanning vectors, so the line through
    // them is parallel to the other plane. When local coordinates are found for both, the planes
    // count as parallel and FALSE is returned. Otherwise the line's meeting point with this plane,
    // together with the origin, gives the direction of the intersection; the result passes through
    // the origin, not along the actual intersection.
    const CSBPunkt q1(m_origin + other.m_u);
    const CSBPunkt q2(m_origin + other.m_v);
    double a = 0.0;
    double b = 0.0;
    if (GetLocalCoordinates(q1, a, b) && GetLocalCoordinates(q2, a, b))
        return FALSE;
    const CSBGerade l(q1, q2);
    CSBPunkt s;
    if (IntersectLine(l, s)) {
        out.SetThroughPoints(m_origin, s);
        return TRUE;
    }
    return ProjectLine(l, out);
}

BOOL CSBEbene::GetAngleToEbene(const CSBEbene& other, double& angle) const
{
    if (IsDegenerate() || other.IsDegenerate())
        return FALSE;
    double theta = 0.0;
    // Maps the angle theta between the normals: above pi/2 (by at least 1e-6) it becomes theta -
    // pi/2, e.g. 2 gives 0.43; otherwise a positive theta becomes theta + pi/2, e.g. 1 gives 2.57.
    // When no angle is found the result is 0.
    if (!m_u.Cross(m_v).GetAngleTo(other.m_u.Cross(other.m_v), theta))
        angle = 0.0;
    else if (theta - kPi / 2.0 >= kEps)
        angle = theta - kPi / 2.0;
    else if (theta > 0.0)
        angle = theta + kPi / 2.0;
    else
        angle = -kPi / 2.0;
    return TRUE;
}

BOOL CSBEbene::GetAngleToLine(const CSBGerade& line, double& angle) const
{
    if (IsDegenerate() || line.IsDegenerate())
        return FALSE;
    CSBPunkt meet;
    // A line that does not meet the plane makes an angle of 0.
    if (!IntersectLine(line, meet)) {
        angle = 0.0;
        return TRUE;
    }
    double distance = 0.0;
    // The point one direction step past the meeting point lies at distance |d| sin(angle) from the
    // plane. Example: direction (1, 0, 1) against the x-y plane gives 1 / sqrt(2), so pi/4. The
    // clamp at 1 keeps asin defined when rounding overshoots.
    GetSignedDistance(meet + line.GetDirection(), distance);
    double s = fabs(distance) / line.GetDirection().Length(1.0);
    if (s > 1.0)
        s = 1.0;
    angle = asin(s);
    return TRUE;
}

namespace {
// The plane through the images of its three defining points.
void TransformPlane(CSBEbene& plane, const CSBMatrix& m)
{
    // The images of the points at (0, 0), (1, 0) and (0, 1) become the new origin and, as
    // differences, the new u and v.
    const CSBPunkt p0 = m.Transform(plane.PointAt(0.0, 0.0));
    const CSBPunkt p1 = m.Transform(plane.PointAt(1.0, 0.0));
    const CSBPunkt p2 = m.Transform(plane.PointAt(0.0, 1.0));
    plane.SetThroughPoints(p0, p1, p2);
}
}

void CSBEbene::Rotate(double ax, double ay, double az)
{
    CSBMatrix m;
    m.Rotate(ax, ay, az);
    TransformPlane(*this, m);
}

void CSBEbene::Scale(double a, double b, double c)
{
    CSBMatrix m;
    m.Scale(a, b, c);
    TransformPlane(*this, m);
}

void CSBEbene::Transform(const CSBMatrix& matrix)
{
    TransformPlane(*this, matrix);
}

void CSBEbene::Translate(double dx, double dy, double dz)
{
    CSBMatrix m;
    m.Translate(dx, dy, dz);
    TransformPlane(*this, m);
}

void CSBEbene::Translate(const CSBVektor& v)
{
    Translate(v.x, v.y, v.z);
}

void CSBEbene::ExchangeRecord(CSBRecordStream& stream)
{
    // Only the origin, u and v are stored; after reading, the frame is rebuilt from them.
    m_origin.ExchangeRecord(stream);
    m_u.ExchangeRecord(stream);
    m_v.ExchangeRecord(stream);
    if (stream.IsReading())
        BuildFrame();
}
