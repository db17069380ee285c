/*
 * Keeps an outline of straight and arc edges in the coordinates of its own plane, one CSBDPunkt
 * per vertex whose bulge shapes the edge to the next vertex, so edge i always joins vertices i and
 * i + 1. EdgeToArc turns a bulged edge into a global CSBKreisbogen. Edge length, point lookup,
 * flattening and line extension build on it and fall back to the chord when it gives FALSE.
 * Vertices become global points only through the inherited LocalToGlobal, so changing the plane
 * moves the whole outline.
 */
#include "CSBPolygon.h"

#include <cmath>

#include "CSBKreisbogen.h"
#include "CSBGeoKonstanten.h"

namespace {

const double kEps = 1e-6;
const int kVertexRecordBytes = 32;  // x, y, z, bulge

}  // namespace

CSBPolygon::CSBPolygon()
{
    // Each constructor sets the type code after the base constructor has run; only the copy
    // constructor and operator= bring vertices along.
    m_nType = TYPE_POLYGON;
}

CSBPolygon::CSBPolygon(const CSBPolygon& other) : CSBEbene(other)
{
    m_nType = TYPE_POLYGON;
    m_aVertices.Copy(other.m_aVertices);
}

CSBPolygon::CSBPolygon(const CSBEbene& plane) : CSBEbene(plane)
{
    m_nType = TYPE_POLYGON;
}

CSBPolygon::CSBPolygon(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2) : CSBEbene(p0, p1, p2)
{
    m_nType = TYPE_POLYGON;
}

CSBPolygon::CSBPolygon(const CSBVektor& origin, const CSBVektor& u, const CSBVektor& v) : CSBEbene(origin, u, v)
{
    m_nType = TYPE_POLYGON;
}

CSBPolygon::CSBPolygon(int kind, const CSBPunkt& point) : CSBEbene(kind, point)
{
    m_nType = TYPE_POLYGON;
}

CSBPolygon::~CSBPolygon()
{
}

CSBPolygon& CSBPolygon::operator=(const CSBPolygon& other)
{
    if (this != &other) {
        CSBEbene::Set(other);
        m_aVertices.Copy(other.m_aVertices);
    }
    return *this;
}

void CSBPolygon::ExchangeRecord(CSBRecordStream& stream)
{
    CSBEbene::ExchangeRecord(stream);
    int count = static_cast<int>(m_aVertices.GetSize());
    if (stream.IsReading()) {
        count = 0;
        // The count is checked against the bytes left before SetSize allocates: 1000 vertices need
        // 32000 bytes, so with 31999 left the polygon is emptied. The long long product keeps a
        // huge count from overflowing int.
        if (!stream.Int(count) || count < 0 ||
            static_cast<long long>(count) * kVertexRecordBytes > stream.BytesLeft()) {
            m_aVertices.RemoveAll();
            return;
        }
        m_aVertices.SetSize(count);
    } else {
        stream.Int(count);
    }
    for (int i = 0; i < count; ++i)
        m_aVertices[i].ExchangeRecord(stream);
}

int CSBPolygon::GetEdgeCount() const
{
    // An empty polygon gives -1 and a single vertex gives 0, so IsEdgeIndex rejects every index in
    // both cases.
    return static_cast<int>(m_aVertices.GetSize()) - 1;
}

BOOL CSBPolygon::IsEdgeIndex(int i) const
{
    return i >= 0 && i < GetEdgeCount() ? TRUE : FALSE;
}

CSBPunkt CSBPolygon::VertexToGlobal(int i) const
{
    const CSBDPunkt& v = m_aVertices[i];
    const CSBPunkt local(v.x, v.y, v.z);
    CSBPunkt global(local);
    LocalToGlobal(local, global);
    return global;
}

double CSBPolygon::ChordLength(int i) const
{
    const CSBDPunkt& a = m_aVertices[i];
    const CSBDPunkt& b = m_aVertices[i + 1];
    return CSBPunkt(a.x, a.y, a.z).Distance(CSBPunkt(b.x, b.y, b.z));
}

int CSBPolygon::GetEdgeKind(int i) const
{
    if (!IsEdgeIndex(i) || ChordLength(i) <= kEps)
        return 0;
    return std::fabs(m_aVertices[i].bulge) > kEps ? TYPE_KREISBOGEN : TYPE_GERADE;
}

BOOL CSBPolygon::EdgeToArc(int i, CSBKreisbogen& arc) const
{
    if (!IsEdgeIndex(i))
        return FALSE;
    const double bulge = m_aVertices[i].bulge;
    if (std::fabs(bulge) <= kEps)
        return FALSE;

    const CSBDPunkt& va = m_aVertices[i];
    const CSBDPunkt& vb = m_aVertices[i + 1];
    const CSBPunkt a(va.x, va.y, va.z);
    const CSBPunkt b(vb.x, vb.y, vb.z);
    const CSBGerade chord(a, b);
    const double c = chord.Length(1.0);

    // The sagitta runs from the chord's midpoint to the arc's midpoint; a positive bulge
    // puts it to the right of the direction of travel.
    CSBGerade sagitta;
    // If no perpendicular comes back, callers treat the edge as its straight chord.
    if (!chord.GetPerpendicularAt(sagitta, 0.5, -bulge * c / 2.0, CSBGeoKonstanten::EbeneXY()))
        return FALSE;
    const double s = sagitta.Length(1.0);
    // With bulge the tangent of a quarter angle, the sagitta is |bulge| * c / 2 long. For example,
    // bulge 1 and c = 2 give s = 1 and r = (1 / 1 + 1) / 2 = 1, a half circle, and the centre is
    // taken at parameter r / s = 1 of the reversed sagitta.
    const double r = ((c / 2.0) * (c / 2.0) / s + s) / 2.0;
    const CSBPunkt centreLocal = sagitta.GetReversed().PointAt(r / s);

    CSBPunkt centre;
    CSBPunkt originGlobal;
    CSBPunkt chordEnd;
    CSBPunkt sagittaEnd;
    // A direction is mapped as a point and the mapped origin is then subtracted, so the plane's
    // origin offset drops out.
    if (!LocalToGlobal(centreLocal, centre) || !LocalToGlobal(CSBPunkt(0.0, 0.0, 0.0), originGlobal) ||
        !LocalToGlobal(CSBPunkt(chord.GetDirection()), chordEnd) ||
        !LocalToGlobal(CSBPunkt(sagitta.GetDirection()), sagittaEnd))
        return FALSE;
    const CSBPunkt chordDir = chordEnd - originGlobal;
    const CSBPunkt sagittaDir = sagittaEnd - originGlobal;

    // A full circle with axes along the chord and the sagitta, built only so that IsOnBoundary can
    // report both vertices' angles; arc stays changed when a later step returns FALSE.
    arc.Set(centre, centre + chordDir, centre + sagittaDir, r, 0.0, 2.0 * 3.14159265358979323846);

    double angleEnd = 0.0;
    double angleStart = 0.0;
    if (!arc.IsOnBoundary(VertexToGlobal(i + 1), &angleEnd, FALSE) ||
        !arc.IsOnBoundary(VertexToGlobal(i), &angleStart, FALSE))
        return FALSE;
    arc.SetArc(r, angleEnd, angleStart - angleEnd);
    return TRUE;
}

double CSBPolygon::GetEdgeLength(int i) const
{
    if (!IsEdgeIndex(i))
        return 0.0;
    CSBKreisbogen arc;
    if (EdgeToArc(i, arc))
        return arc.GetRadius() * arc.GetOpening();
    return ChordLength(i);
}

BOOL CSBPolygon::GetPointOnEdge(int i, double x, CSBPunkt& point) const
{
    if (!IsEdgeIndex(i))
        return FALSE;
    CSBKreisbogen arc;
    if (EdgeToArc(i, arc)) {
        // Since the arc starts at the end vertex, x = 0 maps to the full opening (the start
        // vertex) and x = 1 to angle 0; x = 0.25 of a pi opening gives 0.75 pi.
        point = arc.GetPointAtAngle((1.0 - x) * arc.GetOpening());
        return TRUE;
    }
    const CSBDPunkt& va = m_aVertices[i];
    const CSBDPunkt& vb = m_aVertices[i + 1];
    const CSBPunkt a(va.x, va.y, va.z);
    const CSBPunkt b(vb.x, vb.y, vb.z);
    CSBPunkt global;
    if (!LocalToGlobal(a + (b - a) * x, global))
        return FALSE;
    point = global;
    return TRUE;
}

BOOL CSBPolygon::SetEdgeRadius(int i, double radius)
{
    if (!IsEdgeIndex(i) || std::fabs(radius) <= kEps)
        return FALSE;
    const double c = ChordLength(i);
    if (c < kEps)
        return FALSE;
    const double h = c / 2.0;
    const double big = std::fabs(radius);
    // For example, c = 2 and radius 2 give h = 1, k = sqrt(3) (about 1.732) and a bulge of about
    // 0.268, stored as -0.268 because the radius is positive. A radius of at most h gives k = 0
    // and bulge |radius| / h, which is at most 1.
    const double k = big > h ? std::sqrt(big * big - h * h) : 0.0;
    double bulge = (big - k) / h;
    if (radius >= 0.0)
        bulge = -bulge;
    m_aVertices[i].bulge = bulge;
    return TRUE;
}

int CSBPolygon::Flatten(CArray<CSBPunkt>& points, int segmentsPerCircle) const
{
    if (IsDegenerate() || m_aVertices.GetSize() < 2)
        return 0;
    // n counts the points appended by this call; points already in the array are never touched.
    int n = 0;
    CSBPunkt prev = VertexToGlobal(0);
    const int edges = GetEdgeCount();
    for (int i = 0; i < edges; ++i) {
        CSBPunkt next = VertexToGlobal(i + 1);
        CSBKreisbogen arc;
        if (EdgeToArc(i, arc)) {
            const INT_PTR first = points.GetSize();
            const int added = arc.AppendArcPoints(points, segmentsPerCircle);
            if (added > 0) {
                // The arc runs from the end vertex back to the start vertex: turn the run.
                const CSBPunkt& p = points[first];
                // Compared per coordinate within 1e-6; a run that already starts at the start
                // vertex keeps its order.
                if (std::fabs(p.x - prev.x) > kEps || std::fabs(p.y - prev.y) > kEps ||
                    std::fabs(p.z - prev.z) > kEps) {
                    for (INT_PTR lo = first, hi = points.GetSize() - 1; lo < hi; ++lo, --hi) {
                        CSBPunkt keep = points[lo];
                        points[lo] = points[hi];
                        points[hi] = keep;
                    }
                }
                int run = added;
                // Only the first emitted edge keeps its start point, whether the previous edge was
                // an arc or straight.
                if (n > 0) {
                    // Its first point repeats the end of the previous edge.
                    points.RemoveAt(first);
                    --run;
                }
                n += run;
            }
        } else {
            // An arc edge that appended nothing leaves n at 0, so a following straight edge starts
            // from that arc's end vertex.
            if (n == 0) {
                points.Add(prev);
                ++n;
            }
            points.Add(next);
            ++n;
        }
        prev = next;
    }
    return n;
}

BOOL CSBPolygon::NearestStraightEdge(const CSBPunkt& point, CSBGerade& edge) const
{
    if (IsDegenerate() || m_aVertices.GetSize() < 2)
        return FALSE;
    edge.Set(CSBVektor(0.0, 0.0, 0.0), CSBVektor(0.0, 0.0, 0.0));
    BOOL found = FALSE;
    double best = 0.0;
    const int edges = GetEdgeCount();
    for (int i = 0; i < edges; ++i) {
        // Bulged edges are skipped by their bulge alone, even when their arc could not be built.
        if (std::fabs(m_aVertices[i].bulge) > kEps)
            continue;
        const CSBGerade candidate(VertexToGlobal(i), VertexToGlobal(i + 1));
        if (candidate.IsDegenerate())
            continue;
        CSBPunkt foot;
        double distance = 0.0;
        if (!candidate.ProjectPoint(point, foot, &distance))
            continue;
        double t = 0.0;
        // The TRUE limit requires the foot to lie on the edge itself, not on its extension.
        if (!candidate.GetParameter(foot, t, TRUE))
            continue;
        // Strict < keeps the first of equally near edges; when none is found, edge stays the null
        // line set above.
        if (!found || distance < best) {
            edge = candidate;
            best = distance;
            found = TRUE;
        }
    }
    return found;
}

BOOL CSBPolygon::ExtendLineToEdges(const CSBGerade& segment, BOOL bForward, CSBGerade& extension) const
{
    if (IsDegenerate() || m_aVertices.GetSize() < 2 || segment.Length(1.0) < kEps)
        return FALSE;
    extension.Set(CSBVektor(0.0, 0.0, 0.0), CSBVektor(0.0, 0.0, 0.0));
    BOOL found = FALSE;
    double best = 0.0;
    const int edges = GetEdgeCount();
    for (int i = 0; i < edges; ++i) {
        CSBGerade candidate;
        BOOL ok = FALSE;
        CSBKreisbogen arc;
        // A bulged edge whose EdgeToArc fails is reached as its straight chord.
        if (EdgeToArc(i, arc)) {
            ok = arc.ExtendLineToBoundary(segment, bForward, candidate);
        } else {
            const CSBGerade edge(VertexToGlobal(i), VertexToGlobal(i + 1));
            ok = edge.GetExtensionTo(segment, bForward, candidate, TRUE);
        }
        if (!ok)
            continue;
        const double length = candidate.Length(1.0);
        if (!found || length < best) {
            extension = candidate;
            best = length;
            found = TRUE;
        }
    }
    return found;
}
