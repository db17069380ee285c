/*
 * Turns n points of three floats each into a flat list of triangles by ear clipping. Triangulate
 * first keeps the points in order and drops consecutive repeats and any closing copies of the
 * first point. It then sums a Newell normal and projects the points onto the coordinate plane that
 * faces it most, mirrored so that the projected ring runs counter-clockwise. Ear clipping works on
 * indices into that projection, and emit copies the original 3D coordinates of each chosen corner
 * into the result.
 */
#include "CVtTriangulator.h"

#include <cmath>

namespace {

struct P2
{
    double x;
    double y;
};

// Twice the signed area of a, b, c, positive when they turn counter-clockwise: for (0,0), (1,0),
// (0,1) it is 1·1 − 0·0 = 1.
double Cross(const P2& a, const P2& b, const P2& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The boundary counts as inside, so a point lying on an edge or a corner of a counter-clockwise
// candidate keeps that candidate from being an ear.
bool InTriangle(const P2& p, const P2& a, const P2& b, const P2& c)
{
    const double d1 = Cross(a, b, p);
    const double d2 = Cross(b, c, p);
    const double d3 = Cross(c, a, p);
    return d1 >= 0.0 && d2 >= 0.0 && d3 >= 0.0;
}

}  // namespace

std::vector<float> CVtTriangulator::Triangulate(const float* pts, long n)
{
    std::vector<float> triangles;
    if (pts == nullptr || n < 3)
        return triangles;
    // Distinct points in order.
    std::vector<int> index;
    for (long i = 0; i < n; ++i) {
        const float* p = pts + 3 * i;
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]))
            return triangles;
        // Only the last kept point is compared, so a point that repeats later around the ring
        // stays in it.
        if (!index.empty()) {
            const float* q = pts + 3 * index.back();
            if (p[0] == q[0] && p[1] == q[1] && p[2] == q[2])
                continue;
        }
        index.push_back(static_cast<int>(i));
    }
    // Strips trailing copies of the first point, as when the caller closes the ring explicitly,
    // but always keeps at least one point.
    while (index.size() > 1) {
        const float* p = pts + 3 * index.back();
        const float* q = pts + 3 * index.front();
        if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2])
            break;
        index.pop_back();
    }
    if (index.size() < 3)
        return triangles;

    // Newell normal; the plane is seen along its largest component.
    double nx = 0.0, ny = 0.0, nz = 0.0;
    for (size_t i = 0; i < index.size(); ++i) {
        const float* a = pts + 3 * index[i];
        const float* b = pts + 3 * index[(i + 1) % index.size()];
        nx += (static_cast<double>(a[1]) - b[1]) * (static_cast<double>(a[2]) + b[2]);
        ny += (static_cast<double>(a[2]) - b[2]) * (static_cast<double>(a[0]) + b[0]);
        nz += (static_cast<double>(a[0]) - b[0]) * (static_cast<double>(a[1]) + b[1]);
    }
    const double ax = std::fabs(nx), ay = std::fabs(ny), az = std::fabs(nz);
    // A zero normal means the points are collinear or enclose no area, so nothing is emitted.
    if (ax + ay + az == 0.0)
        return triangles;
    // The axes go cyclically x→y→z, so a positive normal component keeps the turning sense. A unit
    // square in z = 0 gives nz = 2, so u, v are x, y and nothing is mirrored.
    int u = 0, v = 1;
    double sign = nz;
    if (ax >= ay && ax >= az) {
        u = 1, v = 2, sign = nx;
    } else if (ay >= az) {
        u = 2, v = 0, sign = ny;
    }
    std::vector<P2> flat;
    flat.reserve(index.size());
    for (int i : index) {
        const float* p = pts + 3 * i;
        // Counter-clockwise in the projection whatever the polygon's orientation.
        flat.push_back({ p[u], sign >= 0.0 ? p[v] : -static_cast<double>(p[v]) });
    }

    std::vector<int> ring(index.size());
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = static_cast<int>(i);
    auto emit = [&](int a, int b, int c) {
        for (int k : { a, b, c }) {
            const float* p = pts + 3 * index[static_cast<size_t>(k)];
            triangles.insert(triangles.end(), p, p + 3);
        }
    };
    // The first candidate is (0, 1, 2). In a convex ring every test succeeds and i stays 1, giving
    // (0,1,2), (0,2,3), and so on, which is the fan from the first point.
    size_t i = 1;
    size_t nMisses = 0;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        // After an erase, i may equal the new size, so it wraps to 0.
        i %= m;
        const int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
        bool bEar = Cross(flat[a], flat[b], flat[c]) > 0.0;
        for (size_t k = 0; bEar && k < m; ++k) {
            const int q = ring[k];
            if (q != a && q != b && q != c && InTriangle(flat[q], flat[a], flat[b], flat[c]))
                bEar = false;
        }
        // A ring that has no ear left (it crosses itself) is clipped anyway, so it ends.
        if (bEar || nMisses >= m) {
            // A zero-area ear is removed without producing a triangle.
            if (Cross(flat[a], flat[b], flat[c]) != 0.0)
                emit(a, b, c);
            ring.erase(ring.begin() + static_cast<long>(i));
            nMisses = 0;
        } else {
            ++i;
            ++nMisses;
        }
    }
    // The last three ring entries give the final triangle unless they are collinear.
    if (Cross(flat[ring[0]], flat[ring[1]], flat[ring[2]]) != 0.0)
        emit(ring[0], ring[1], ring[2]);
    return triangles;
}
