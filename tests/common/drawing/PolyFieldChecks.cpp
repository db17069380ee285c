/*
 * Computes reference geometry for polygon fields from their points alone. Newell area vectors give
 * areas and normals, and the mean of the distinct corners is the inner point for convex volumes.
 * Edges are split at corners lying on them and their pieces counted to find openings. Points count
 * as the same within kTol per coordinate, and edge pieces are keyed on a grid of 10 times kTol.
 * Polygons may or may not repeat their first point.
 */
#include "PolyFieldChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

namespace {

// An absolute tolerance per coordinate, used both for equal points and for a point's distance from
// an edge.
const double kTol = 1e-6;

bool SamePoint(const XYZ& a, const XYZ& b)
{
    return std::fabs(a.x - b.x) <= kTol && std::fabs(a.y - b.y) <= kTol && std::fabs(a.z - b.z) <= kTol;
}

// The corners without a repeated closing point.
XYZVector Corners(const XYZVector& polygon)
{
    // Strips trailing points equal to the first, so a ring A, B, C, A becomes A, B, C. At least
    // one point is always kept.
    XYZVector corners(polygon);
    while (corners.size() > 1 && SamePoint(corners.front(), corners.back()))
        corners.pop_back();
    return corners;
}

// Parameter of p on the segment a-b when it lies on it strictly inside, else -1.
double InnerParameter(const XYZ& a, const XYZ& b, const XYZ& p)
{
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double len2 = dx * dx + dy * dy + dz * dz;
    if (len2 == 0.0)
        return -1.0;
    // Projects p onto the line: a=(0,0,0), b=(2,0,0), p=(1,0,0) gives t=0.5. A t within 1e-9 of an
    // end gives -1, and so does a point farther than kTol from the line.
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / len2;
    if (t <= 1e-9 || t >= 1.0 - 1e-9)
        return -1.0;
    const double fx = a.x + t * dx - p.x, fy = a.y + t * dy - p.y, fz = a.z + t * dz - p.z;
    return std::sqrt(fx * fx + fy * fy + fz * fz) <= kTol ? t : -1.0;
}

typedef std::tuple<long long, long long, long long> Key;

Key KeyOf(const XYZ& p)
{
    // Rounds to steps of 1e-5: x = 0.300004 maps to llround(30000.4) = 30000.
    return Key(std::llround(p.x / kTol / 10), std::llround(p.y / kTol / 10), std::llround(p.z / kTol / 10));
}

}  // namespace

Vec3d AreaVector(const XYZVector& polygon)
{
    const XYZVector c = Corners(polygon);
    Vec3d n{ 0, 0, 0 };
    // Newell's sum over consecutive corners, wrapping the last to the first. For the square
    // (0,0,0), (1,0,0), (1,1,0), (0,1,0), n.z sums to 2, halved to area 1 pointing along +z.
    for (size_t i = 0; i < c.size(); ++i) {
        const XYZ& a = c[i];
        const XYZ& b = c[(i + 1) % c.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return Vec3d{ n.x / 2, n.y / 2, n.z / 2 };
}

double PolygonArea(const XYZVector& polygon)
{
    const Vec3d n = AreaVector(polygon);
    return std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
}

double TotalArea(const XYZVectorVector& polygons)
{
    double sum = 0;
    for (const XYZVector& p : polygons)
        sum += PolygonArea(p);
    return sum;
}

Vec3d Centroid(const XYZVectorVector& polygons)
{
    // A linear search removes repeats across all polygons, so shared corners and closing points
    // count once. With no points the result stays the zero vector.
    std::vector<XYZ> distinct;
    for (const XYZVector& polygon : polygons) {
        for (const XYZ& p : polygon) {
            if (std::none_of(distinct.begin(), distinct.end(), [&](const XYZ& q) { return SamePoint(p, q); }))
                distinct.push_back(p);
        }
    }
    Vec3d c{ 0, 0, 0 };
    for (const XYZ& p : distinct) {
        c.x += p.x / distinct.size();
        c.y += p.y / distinct.size();
        c.z += p.z / distinct.size();
    }
    return c;
}

double ConvexVolume(const XYZVectorVector& polygons)
{
    const Vec3d c = Centroid(polygons);
    double volume = 0;
    // Each face adds a pyramid with its apex at the centroid, |n·(p−c)|/3. Since |n| is the area,
    // the dot product is area times height. The absolute value makes each face's turning sense
    // irrelevant. polygon[0] requires every polygon to be non-empty.
    for (const XYZVector& polygon : polygons) {
        const Vec3d n = AreaVector(polygon);
        const XYZ& p = polygon[0];
        volume += std::fabs(n.x * (p.x - c.x) + n.y * (p.y - c.y) + n.z * (p.z - c.z)) / 3.0;
    }
    return volume;
}

std::string OpenEdges(const XYZVectorVector& polygons)
{
    // Points of all polygons are gathered first, so an edge is also split where another face's
    // corner lies on it.
    std::vector<XYZ> points;
    for (const XYZVector& polygon : polygons)
        points.insert(points.end(), polygon.begin(), polygon.end());
    std::map<std::pair<Key, Key>, int> uses;
    std::map<std::pair<Key, Key>, std::pair<XYZ, XYZ>> where;
    for (const XYZVector& polygon : polygons) {
        const XYZVector c = Corners(polygon);
        for (size_t i = 0; i < c.size(); ++i) {
            const XYZ a = c[i];
            const XYZ b = c[(i + 1) % c.size()];
            if (SamePoint(a, b))
                continue;
            // Each cut holds the parameter along the edge and its point. Sorted, consecutive cuts
            // bound the pieces, and coincident cuts are skipped so no piece of zero length is
            // counted.
            std::vector<std::pair<double, XYZ>> cuts = { { 0.0, a }, { 1.0, b } };
            for (const XYZ& p : points) {
                const double t = InnerParameter(a, b, p);
                if (t > 0)
                    cuts.push_back({ t, p });
            }
            std::sort(cuts.begin(), cuts.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
            for (size_t k = 0; k + 1 < cuts.size(); ++k) {
                if (SamePoint(cuts[k].second, cuts[k + 1].second))
                    continue;
                Key ka = KeyOf(cuts[k].second), kb = KeyOf(cuts[k + 1].second);
                // Ordering the keys makes a piece the same whichever way a face runs along it. Two
                // neighbouring faces sharing it thus count 2.
                if (kb < ka)
                    std::swap(ka, kb);
                ++uses[{ ka, kb }];
                where[{ ka, kb }] = { cuts[k].second, cuts[k + 1].second };
            }
        }
    }
    std::string text;
    // Lists pieces with any other count, in key order. A cube without its top face would list its
    // four top edges with x1.
    for (const auto& u : uses) {
        if (u.second == 2)
            continue;
        const auto& s = where[u.first];
        char line[200];
        std::snprintf(line, sizeof line, "(%g %g %g)-(%g %g %g) x%d\n", s.first.x, s.first.y, s.first.z, s.second.x,
                      s.second.y, s.second.z, u.second);
        text += line;
    }
    return text;
}

bool FacesTurnOutwards(const XYZVectorVector& polygons, Vec3d inner)
{
    for (const XYZVector& polygon : polygons) {
        const Vec3d n = AreaVector(polygon);
        const XYZ& p = polygon[0];
        // Zero counts as inward, so a face through the inner point fails.
        if (n.x * (p.x - inner.x) + n.y * (p.y - inner.y) + n.z * (p.z - inner.z) <= 0)
            return false;
    }
    return true;
}
