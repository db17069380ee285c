/*
 * Holds a closed polygon as a flat list of local 2D coordinates in its plane (x0, y0, x1, y1 and
 * so on), with the last vertex joining back to the first. Every constructor and Assign end in
 * NormalizeVertices, which drops repeated vertices, rejects outlines with overlapping or crossing
 * edges, and turns the order counter-clockwise. Only then does it set m_nValid, which IsEmpty
 * reads and which the inside and intersection tests check first. Vertex indices wrap through
 * GetLocalPoint, so index n names vertex 0 and edges can be walked as i to i + 1.
 */
#include "CSBVieleck.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double kEps = 1e-6;

// Bounding box of an edge, widened by more than any tolerance of the exact segment tests
// (1e-6 per coordinate plus 1e-6 of the parameter range), so that edges whose boxes do not
// meet can be skipped without changing any result.
struct EdgeBox
{
    int edge;  // 1-based: the edge from vertex edge - 1 to vertex edge
    double minX, maxX, minY, maxY;
};

double Widening(double ax, double ay, double bx, double by)
{
    // Grows with the edge's extent; an edge from (0, 0) to (3, 4) gets a margin of 8e-5.
    return 1e-5 * (1.0 + std::fabs(bx - ax) + std::fabs(by - ay));
}

// Quick test of a point against an edge's widened box.
bool PointMayTouch(double x, double y, double ax, double ay, double bx, double by)
{
    const double margin = Widening(ax, ay, bx, by);
    if (x < (ax < bx ? ax : bx) - margin || x > (ax > bx ? ax : bx) + margin)
        return false;
    return !(y < (ay < by ? ay : by) - margin || y > (ay > by ? ay : by) + margin);
}

// Quadrant of (vx, vy) around p, counted counter-clockwise from the lower left.
int Quadrant(double vx, double vy, double px, double py)
{
    // Points on the horizontal line through p count as lower and points on the vertical line as
    // left, so each point falls in exactly one quadrant.
    if (vy <= py)
        return vx <= px ? 0 : 1;
    return vx > px ? 2 : 3;
}

}  // namespace

CSBVieleck::CSBVieleck() : m_nValid(0)
{
    m_nType = TYPE_VIELECK;
}

CSBVieleck::CSBVieleck(const CSBVieleck& other) : CSBFlaeche(), m_nValid(0)
{
    m_nType = TYPE_VIELECK;
    Assign(other);
}

CSBVieleck::CSBVieleck(const CSBEbene& plane, const CArray<CSBDPunkt>& vertices) : m_nValid(0)
{
    m_nType = TYPE_VIELECK;
    CSBEbene::Set(plane);
    for (INT_PTR i = 0; i < vertices.GetSize(); ++i)
        AppendLocal(vertices[i]);
    NormalizeVertices();
}

CSBVieleck::CSBVieleck(const CSBEbene& plane, const CArray<CSBPunkt>& vertices) : m_nValid(0)
{
    m_nType = TYPE_VIELECK;
    CSBEbene::Set(plane);
    for (INT_PTR i = 0; i < vertices.GetSize(); ++i)
        AppendLocal(vertices[i]);
    NormalizeVertices();
}

CSBVieleck::CSBVieleck(const CSBEbene& plane, const CSBPunkt* vertices, int count) : m_nValid(0)
{
    m_nType = TYPE_VIELECK;
    CSBEbene::Set(plane);
    for (int i = 0; i < count; ++i)
        AppendLocal(vertices[i]);
    NormalizeVertices();
}

CSBVieleck::CSBVieleck(const CSBEbene& plane, const double xs[], const double ys[], int count) : m_nValid(0)
{
    m_nType = TYPE_VIELECK;
    CSBEbene::Set(plane);
    for (int i = 0; i < count; ++i) {
        // These coordinates are taken as local ones already; no GlobalToLocal is applied.
        m_aCoords.Add(xs[i]);
        m_aCoords.Add(ys[i]);
    }
    NormalizeVertices();
}

CSBVieleck::~CSBVieleck()
{
}

void CSBVieleck::AppendLocal(const CSBPunkt& global)
{
    // On a degenerate plane there are no local coordinates; the vertex keeps its global x
    // and y, and NormalizeVertices marks the area invalid anyway.
    CSBPunkt local(global.x, global.y, global.z);
    GlobalToLocal(global, local);
    m_aCoords.Add(local.x);
    m_aCoords.Add(local.y);
}

void CSBVieleck::Assign(const CSBVieleck& other)
{
    if (this == &other)
        return;
    CSBEbene::Set(other);
    m_aCoords.Copy(other.m_aCoords);
    NormalizeVertices();
}

CSBVieleck& CSBVieleck::operator=(const CSBVieleck& other)
{
    Assign(other);
    return *this;
}

int CSBVieleck::GetVertexCount() const
{
    return static_cast<int>(m_aCoords.GetSize() / 2);
}

CSBPunkt CSBVieleck::GetLocalPoint(int i) const
{
    const int n = GetVertexCount();
    if (n == 0)
        return CSBPunkt(0.0, 0.0, 0.0);
    // Any index outside 0 to n - 1 maps to vertex 0, which closes the last edge when i + 1 reaches
    // n; an empty outline gives the origin.
    if (i >= n || i < 0)
        i = 0;
    return CSBPunkt(m_aCoords[2 * i], m_aCoords[2 * i + 1], 0.0);
}

CSBPunkt CSBVieleck::GetPoint(int i) const
{
    CSBPunkt global(0.0, 0.0, 0.0);
    if (IsDegenerate())
        return global;
    LocalToGlobal(GetLocalPoint(i), global);
    return global;
}

double CSBVieleck::SignedArea() const
{
    const int n = GetVertexCount();
    const double* c = m_aCoords.GetData();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        // Shoelace sum, positive for counter-clockwise order; the unit square (0, 0), (1, 0), (1,
        // 1), (0, 1) sums to 2, giving area 1.
        sum += c[2 * i] * c[2 * j + 1] - c[2 * j] * c[2 * i + 1];
    }
    return sum * 0.5;
}

CSBPunkt CSBVieleck::Centroid() const
{
    const double area = SignedArea();
    // A near-zero area has no centroid; the global origin comes back untransformed.
    if (std::fabs(area) <= kEps)
        return CSBPunkt(0.0, 0.0, 0.0);
    const int n = GetVertexCount();
    const double* coords = m_aCoords.GetData();
    double cx = 0.0;
    double cy = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const double xi = coords[2 * i], yi = coords[2 * i + 1];
        const double xj = coords[2 * j], yj = coords[2 * j + 1];
        const double f = xi * yj - xj * yi;
        cx += (xi + xj) * f;
        cy += (yi + yj) * f;
    }
    // For the unit square, cx and cy both sum to 3, so the centroid is 3 / 6 = 0.5 on each axis
    // before LocalToGlobal.
    const CSBPunkt local(cx / (6.0 * area), cy / (6.0 * area), 0.0);
    CSBPunkt global(local);
    LocalToGlobal(local, global);
    return global;
}

void CSBVieleck::NormalizeVertices()
{
    // Cleared first, so each early return below leaves the area empty.
    m_nValid = 0;
    if (IsDegenerate())
        return;
    int n = GetVertexCount();
    if (n < 3)
        return;

    // Repeated vertices, the closing pair included.
    for (int i = 0; i < n;) {
        // i stays put after a removal so that the vertex is compared with its new successor; at i
        // = n - 1 the successor wraps to vertex 0.
        if (GetLocalPoint(i) == GetLocalPoint(i + 1)) {
            m_aCoords.RemoveAt(2 * i, 2);
            --n;
            if (n < 3)
                return;
        } else {
            ++i;
        }
    }

    // Overlapping edges and crossing edges make the outline unusable. Every pair of edges
    // is judged; pairs whose widened boxes are apart are skipped by a sweep along x.
    std::vector<EdgeBox> boxes(n);
    // Edge q runs from vertex q - 1 to vertex q, so q = n is the closing edge back to vertex 0
    // through the wrap.
    for (int q = 1; q <= n; ++q) {
        const CSBPunkt a = GetLocalPoint(q - 1);
        const CSBPunkt b = GetLocalPoint(q);
        const double margin = Widening(a.x, a.y, b.x, b.y);
        EdgeBox& box = boxes[q - 1];
        box.edge = q;
        box.minX = (a.x < b.x ? a.x : b.x) - margin;
        box.maxX = (a.x > b.x ? a.x : b.x) + margin;
        box.minY = (a.y < b.y ? a.y : b.y) - margin;
        box.maxY = (a.y > b.y ? a.y : b.y) + margin;
    }
    std::sort(boxes.begin(), boxes.end(), [](const EdgeBox& l, const EdgeBox& r) { return l.minX < r.minX; });
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The boxes are sorted by minX, so once a box starts right of box i's maxX every later one
        // does too, and the inner loop can stop.
        for (size_t j = i + 1; j < boxes.size() && boxes[j].minX <= boxes[i].maxX; ++j) {
            if (boxes[j].minY > boxes[i].maxY || boxes[i].minY > boxes[j].maxY)
                continue;
            const int q = boxes[i].edge < boxes[j].edge ? boxes[i].edge : boxes[j].edge;
            const int r = boxes[i].edge < boxes[j].edge ? boxes[j].edge : boxes[i].edge;
            if (EdgesConflict(q, r, n))
                return;
        }
    }

    const double area = SignedArea();
    if (std::fabs(area) <= kEps)
        return;
    if (area < 0.0) {
        // Reversing swaps vertex k with vertex n - 1 - k; for n = 5 that swaps 0 with 4 and 1 with
        // 3, while the middle vertex stays.
        for (int k = 0; k < n / 2; ++k) {
            const int m = n - 1 - k;
            const double x = m_aCoords[2 * k];
            const double y = m_aCoords[2 * k + 1];
            m_aCoords[2 * k] = m_aCoords[2 * m];
            m_aCoords[2 * k + 1] = m_aCoords[2 * m + 1];
            m_aCoords[2 * m] = x;
            m_aCoords[2 * m + 1] = y;
        }
    }
    m_nValid = 1;
}

BOOL CSBVieleck::EdgesConflict(int q, int r, int n) const
{
    const CSBGerade a(GetLocalPoint(q - 1), GetLocalPoint(q));
    const CSBGerade b(GetLocalPoint(r - 1), GetLocalPoint(r));
    CSBGerade united;
    // Two collinear edges that share a stretch unite into a segment shorter than both together:
    // (0, 0)-(2, 0) and (1, 0)-(3, 0) give 3 against 4. Edges meeting only at a vertex unite to
    // their full sum and pass.
    if (a.Unite(b, &united) && united.Length(1.0) - a.Length(1.0) - b.Length(1.0) < -kEps)
        return TRUE;  // the edges overlap
    // The closing edge n touches edge 1 at vertex 0.
    const bool neighbours = r == q + 1 || (q == 1 && r == n);
    // Neighbours share a vertex by construction, so only overlap counts against them; for n = 3
    // every pair is neighbours.
    if (neighbours)
        return FALSE;
    CSBPunkt meet;
    double ta = 0.0;
    double tb = 0.0;
    // Any other pair may not meet at all, not even at an end point, since both parameters are
    // limited to the edges.
    return a.Intersect(b, meet) && a.GetParameter(meet, ta, TRUE) && b.GetParameter(meet, tb, TRUE) ? TRUE : FALSE;
}

BOOL CSBVieleck::IsEmpty() const
{
    return m_nValid == 0 ? TRUE : FALSE;
}

BOOL CSBVieleck::IsOnBoundary(const CSBPunkt& point, double* pPosition, BOOL bLimit) const
{
    CSBPunkt local;
    if (!GetLocalPointInPlane(point, local))
        return FALSE;
    const int n = GetVertexCount();
    for (int i = 0; i < n; ++i) {
        const CSBGerade edge(GetPoint(i), GetPoint(i + 1));
        double t = 0.0;
        if (edge.GetParameter(point, t, TRUE)) {
            // The first matching edge wins, and only its parameter is reported, not which edge it
            // was.
            if (pPosition)
                *pPosition = t;
            return TRUE;
        }
    }
    return FALSE;
}

int CSBVieleck::IntersectGerade(const CSBGerade& line, CArray<CSBPunkt>& points) const
{
    // An empty area or a line shorter than 1e-6 returns 0 and leaves points as the caller passed
    // them.
    if (IsEmpty() || line.Length(1.0) < kEps)
        return 0;
    points.RemoveAll();
    const int n = GetVertexCount();
    for (int i = 0; i < n; ++i) {
        const CSBGerade edge(GetPoint(i), GetPoint(i + 1));
        CSBPunkt meet;
        double t = 0.0;
        if (edge.Intersect(line, meet) && edge.GetParameter(meet, t, TRUE))
            points.Add(meet);
    }
    // A crossing through a vertex is found on both edges there; duplicates within 1e-6 are removed
    // from the back so that the indices still to visit stay valid.
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        for (INT_PTR j = points.GetSize() - 1; j > i; --j) {
            if (points[j] == points[i])
                points.RemoveAt(j);
        }
    }
    return static_cast<int>(points.GetSize());
}

BOOL CSBVieleck::IsInside(const CSBPunkt& point) const
{
    CSBPunkt local;
    if (!GetLocalPointInPlane(point, local))
        return FALSE;
    return IsInside2D(local.x, local.y);
}

CSBPunkt CSBVieleck::GetCharacteristicPoint() const
{
    return Centroid();
}

BOOL CSBVieleck::IsInside2D(double x, double y) const
{
    if (IsEmpty())
        return FALSE;
    const int n = GetVertexCount();
    const double* c = m_aCoords.GetData();
    const CSBPunkt p(x, y, 0.0);

    // A point on the boundary counts as inside.
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        if (!PointMayTouch(x, y, c[2 * i], c[2 * i + 1], c[2 * j], c[2 * j + 1]))
            continue;
        double t = 0.0;
        if (CSBGerade(GetLocalPoint(i), GetLocalPoint(j)).GetParameter(p, t, TRUE))
            return TRUE;
    }

    // Winding count in quarter turns.
    double prevX = c[2 * (n - 1)];
    double prevY = c[2 * (n - 1) + 1];
    // Starting from the last vertex makes the first step the closing edge into vertex 0.
    int qPrev = Quadrant(prevX, prevY, x, y);
    int w = 0;
    for (int i = 0; i < n; ++i) {
        const double vx = c[2 * i];
        const double vy = c[2 * i + 1];
        const int q = Quadrant(vx, vy, x, y);
        // Moving to an adjacent quadrant adds or removes one quarter turn. The unit square around
        // (0.5, 0.5) steps from quadrant 3 through 0, 1, 2 and back to 3, four steps of +1, so w =
        // 4 and the point is inside.
        const int d = (q - qPrev + 4) % 4;
        if (d == 1) {
            ++w;
        } else if (d == 3) {
            --w;
        } else if (d == 2) {
            // A jump across two quadrants is decided by where the edge crosses the horizontal line
            // through the point. t is that crossing's x, and the side of t the point lies on,
            // together with whether the edge rises or falls, gives two quarter turns one way or
            // the other.
            if (std::fabs(vy - prevY) <= kEps)
                return FALSE;
            const double t = (vx - prevX) * (y - prevY) / (vy - prevY) + prevX;
            if (x == t)
                return TRUE;
            if ((x > t) == (vy > prevY))
                w -= 2;
            else
                w += 2;
        }
        prevX = vx;
        prevY = vy;
        qPrev = q;
    }
    // One full turn either way means inside; no net turn or an incomplete turn means outside, and
    // larger multiples of four count as inside.
    if (w == 4 || w == -4)
        return TRUE;
    if (w == 0 || w % 4 != 0)
        return FALSE;
    return TRUE;
}
