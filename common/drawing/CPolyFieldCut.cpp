// Cutting polygon fields by planes. A corner lying in the cutting plane (within 1e-6) counts
// as kept, and so does an edge with both ends in the plane; a triangle is kept only when one
// of its corners lies strictly on the kept side. So a face lying in the plane belongs to the
// cut and is dropped, and an edge in the plane is found by the caps exactly once on a closed
// body: from the kept triangle beside it.
#include "CPolyField.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "CurveFunctions.h"
#include "PointListHelpers.h"
#include "PolyFieldLists.h"

namespace {

const double kInPlane = 1e-6;

struct Vec3
{
    double x, y, z;
};

Vec3 Sub(const XYZ& a, const XYZ& b)
{
    return Vec3{ a.x - b.x, a.y - b.y, a.z - b.z };
}

double Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A cutting plane as unit normal and origin; invalid for a degenerate or non-finite plane.
struct CutPlane
{
    explicit CutPlane(const CSBEbene& plane)
    {
        const CSBVektor n = plane.GetU().Cross(plane.GetV());
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        const CSBVektor& o = plane.GetOrigin();
        bValid = std::isfinite(length) && length > 1e-12 && std::isfinite(o.x) && std::isfinite(o.y) &&
                 std::isfinite(o.z);
        normal = bValid ? Vec3{ n.x / length, n.y / length, n.z / length } : Vec3{ 0.0, 0.0, 0.0 };
        origin = MakePoint3D(o.x, o.y, o.z);
    }

    double Distance(const XYZ& p) const { return Dot(normal, Sub(p, origin)); }

    bool bValid;
    Vec3 normal;
    XYZ origin;
};

// +1 on the kept side, 0 in the plane, -1 on the other side.
int Classify(double distance, double sign)
{
    if (std::fabs(distance) <= kInPlane)
        return 0;
    return distance * sign > 0.0 ? 1 : -1;
}

bool Before(const XYZ& a, const XYZ& b)
{
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

// Where the edge crosses the plane; the same point whichever way round the edge is given, so
// neighbouring triangles share their cut points exactly.
XYZ CrossingPoint(XYZ p, XYZ q, double dp, double dq)
{
    if (Before(q, p)) {
        std::swap(p, q);
        std::swap(dp, dq);
    }
    const double t = dp / (dp - dq);
    return MakePoint3D(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z));
}

// The kept part of the triangle a, b, c: it starts at the first corner not on the other side
// and keeps the triangle's turning sense.
XYZVector ClipCorners(const XYZ corners[3], const CutPlane& plane, double sign)
{
    double d[3];
    int side[3];
    bool bAnyInside = false;
    for (int i = 0; i < 3; ++i) {
        d[i] = plane.Distance(corners[i]);
        if (!std::isfinite(d[i]))
            return XYZVector();
        side[i] = Classify(d[i], sign);
        bAnyInside = bAnyInside || side[i] > 0;
    }
    if (!bAnyInside)
        return XYZVector();
    int s = 0;
    while (side[s] < 0)
        ++s;
    XYZVector result;
    result.push_back(MakePoint3D(corners[s].x, corners[s].y, corners[s].z));
    for (int k = 0; k < 3; ++k) {
        const int i = (s + k) % 3;
        const int j = (s + k + 1) % 3;
        if (side[i] * side[j] < 0)
            result.push_back(CrossingPoint(corners[i], corners[j], d[i], d[j]));
        if (k < 2 && side[j] >= 0)
            result.push_back(MakePoint3D(corners[j].x, corners[j].y, corners[j].z));
    }
    return result;
}

// The sign of the kept side's distances; 0 when the reference point lies in the plane.
double KeptSign(const CutPlane& plane, CutSide reference)
{
    const double d = plane.Distance(MakePoint3D(reference.x, reference.y, reference.z));
    if (!std::isfinite(d) || std::fabs(d) <= kInPlane)
        return 0.0;
    const double sign = d > 0.0 ? 1.0 : -1.0;
    return reference.keepReferenceSide ? sign : -sign;
}

typedef std::tuple<int64_t, int64_t, int64_t> PointKey;

// The point rounded half up at 3 decimals, as caps join their edges.
PointKey KeyOf(const XYZ& p)
{
    return PointKey(static_cast<int64_t>(std::floor(p.x * 1000.0 + 0.5)),
                    static_cast<int64_t>(std::floor(p.y * 1000.0 + 0.5)),
                    static_cast<int64_t>(std::floor(p.z * 1000.0 + 0.5)));
}

bool Same(const XYZ& a, const XYZ& b)
{
    return std::fabs(a.x - b.x) <= 1e-9 && std::fabs(a.y - b.y) <= 1e-9 && std::fabs(a.z - b.z) <= 1e-9;
}

Vec3 NewellNormal(const XYZVector& points)
{
    Vec3 n{ 0.0, 0.0, 0.0 };
    for (size_t i = 0; i < points.size(); ++i) {
        const XYZ& a = points[i];
        const XYZ& b = points[(i + 1) % points.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

struct Edge
{
    XYZ a;
    XYZ b;
};

// Closed outlines of the edges of the polygons lying in the plane, each facing the direction
// given. Edges join where their ends are equal, or else equal at 3 decimals; a chain that does
// not close gives no cap.
XYZVectorVector BuildCapsFacing(const XYZVectorVector& polygons, const CutPlane& plane, const Vec3& facing,
                                const CPolyField& field)
{
    XYZVectorVector caps;
    if (!plane.bValid)
        return caps;
    std::vector<Edge> edges;
    for (const XYZVector& polygon : polygons) {
        const size_t n = polygon.size();
        for (size_t i = 0; n >= 2 && i < n; ++i) {
            const XYZ& a = polygon[i];
            const XYZ& b = polygon[(i + 1) % n];
            if (std::fabs(plane.Distance(a)) <= kInPlane && std::fabs(plane.Distance(b)) <= kInPlane &&
                !Same(a, b))
                edges.push_back(Edge{ a, b });
        }
    }
    std::map<PointKey, std::vector<size_t>> byEnd;
    for (size_t i = 0; i < edges.size(); ++i) {
        byEnd[KeyOf(edges[i].a)].push_back(i);
        byEnd[KeyOf(edges[i].b)].push_back(i);
    }
    std::vector<bool> used(edges.size(), false);
    for (size_t first = 0; first < edges.size(); ++first) {
        if (used[first])
            continue;
        used[first] = true;
        const XYZ start = edges[first].a;
        XYZVector cap(1, start);
        XYZ c = edges[first].b;
        bool bClosed = false;
        for (;;) {
            if (Same(c, start)) {
                bClosed = true;
                break;
            }
            // An unused edge ending exactly at c; else the chain closes at 3 decimals, or goes
            // on with an edge ending there at 3 decimals.
            std::vector<size_t>& candidates = byEnd[KeyOf(c)];
            size_t found = edges.size();
            bool bExact = false;
            for (size_t e : candidates) {
                if (!used[e] && (Same(edges[e].a, c) || Same(edges[e].b, c))) {
                    found = e;
                    bExact = true;
                    break;
                }
            }
            if (!bExact && cap.size() >= 3 && KeyOf(c) == KeyOf(start)) {
                bClosed = true;
                break;
            }
            for (size_t e : candidates) {
                if (found == edges.size() && !used[e])
                    found = e;
            }
            if (found == edges.size())
                break;
            used[found] = true;
            cap.push_back(c);
            const Edge& e = edges[found];
            const bool bAtStart = bExact ? Same(e.a, c) : KeyOf(e.a) == KeyOf(c);
            c = bAtStart ? e.b : e.a;
        }
        if (!bClosed)
            continue;
        RemoveDuplicatePoints(cap);
        field.RemoveCollinearPoints(cap);
        if (cap.size() < 3)
            continue;
        if (Dot(NewellNormal(cap), facing) < 0.0)
            std::reverse(cap.begin(), cap.end());
        caps.push_back(cap);
    }
    return caps;
}

}  // namespace

XYZVector CPolyField::ClipTriangle(const CSBEbene& trianglePlane, const CSBEbene& cutPlane, CutSide reference) const
{
    const CutPlane plane(cutPlane);
    if (!plane.bValid)
        return XYZVector();
    const CSBVektor& o = trianglePlane.GetOrigin();
    const CSBVektor b = o + trianglePlane.GetU();
    const CSBVektor c = o + trianglePlane.GetV();
    const XYZ corners[3] = { MakePoint3D(o.x, o.y, o.z), MakePoint3D(b.x, b.y, b.z), MakePoint3D(c.x, c.y, c.z) };
    const double sign = KeptSign(plane, reference);
    if (sign == 0.0)
        return reference.keepReferenceSide ? XYZVector() : XYZVector(corners, corners + 3);
    return ClipCorners(corners, plane, sign);
}

void CPolyField::CutByPlane(const CSBEbene& cutPlane, CutSide reference, bool bMakeCaps)
{
    const CutPlane plane(cutPlane);
    if (!plane.bValid)
        return;
    if (!m_bTriangulated)
        Triangulate();
    const double sign = KeptSign(plane, reference);
    // A reference point in the plane lies on neither side: its side keeps nothing, the other
    // side everything.
    if (sign == 0.0) {
        if (reference.keepReferenceSide)
            m_polygons.clear();
        m_bTriangulated = false;
        return;
    }
    XYZVectorVector kept;
    kept.reserve(m_polygons.size());
    for (const XYZVector& polygon : m_polygons) {
        if (polygon.size() < 3)
            continue;
        XYZVector part = ClipCorners(polygon.data(), plane, sign);
        if (!part.empty())
            kept.push_back(std::move(part));
    }
    m_polygons.swap(kept);
    if (bMakeCaps) {
        const Vec3 away{ -sign * plane.normal.x, -sign * plane.normal.y, -sign * plane.normal.z };
        const XYZVectorVector caps = BuildCapsFacing(m_polygons, plane, away, *this);
        m_polygons.insert(m_polygons.end(), caps.begin(), caps.end());
    }
    m_bTriangulated = false;
}

XYZVectorVector CPolyField::BuildCaps(const CSBEbene& cutPlane) const
{
    const CutPlane plane(cutPlane);
    return BuildCapsFacing(m_polygons, plane, plane.normal, *this);
}

void CPolyField::RemoveCollinearPoints(XYZVector& points) const
{
    const size_t n = points.size();
    if (n < 3)
        return;
    std::vector<bool> marked(n, false);
    size_t a = 0;
    for (size_t i = 1; i < n; ++i) {
        const size_t next = (i + 1) % n;
        if (MakePunkt(points[i]).LiesOnSegment(MakeGerade(points[a], points[next])))
            marked[i] = true;
        else
            a = i;
    }
    // Round the corner once more: the first point between the last kept one and the next.
    size_t next = 1;
    while (next < n && marked[next])
        ++next;
    if (a != 0 && next < n && next != a && MakePunkt(points[0]).LiesOnSegment(MakeGerade(points[a], points[next])))
        marked[0] = true;
    XYZVector kept;
    for (size_t i = 0; i < n; ++i) {
        if (!marked[i])
            kept.push_back(points[i]);
    }
    points.swap(kept);
}

void CPolyField::CutByField(CPolyField cutter, CutSide reference, bool bMakeCaps, bool bEachFaceAlone)
{
    cutter.Triangulate();
    if (!m_bTriangulated)
        Triangulate();
    const CPolyField backup(*this);
    m_polygons.clear();
    m_bTriangulated = false;
    CPolyField working = bEachFaceAlone ? Working(kNoColour, true) : backup;
    for (const XYZVector& triangle : cutter.m_polygons) {
        if (triangle.size() < 3)
            continue;
        if (bEachFaceAlone)
            working = backup;
        working.CutByPlane(MakeEbene(triangle[0], triangle[1], triangle[2]), reference, bMakeCaps);
        if (bEachFaceAlone)
            m_polygons.insert(m_polygons.end(), working.m_polygons.begin(), working.m_polygons.end());
    }
    if (!bEachFaceAlone)
        m_polygons.insert(m_polygons.end(), working.m_polygons.begin(), working.m_polygons.end());
    if (m_polygons.size() > 150)
        RemoveDuplicatePolygons();
    m_bTriangulated = false;
}

void CPolyField::CutByPolygon(const XYZVector& polygon, CutSide reference, bool bMakeCaps)
{
    CPolyField cutter(m_pControl, kNoColour, true);
    cutter.AddPolygon(polygon);
    CutByField(cutter, reference, bMakeCaps, true);
}
