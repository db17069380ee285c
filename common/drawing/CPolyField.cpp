/*
 * Holds a list of 3D polygons with one colour and a reflective flag, and works on it in place:
 * transforms of every point, duplicate removal, splitting into closed triangles and drawing
 * through a CVistrel3D control, and writing to or reading from a NORVIK document element.
 * m_bTriangulated records whether the list consists of closed triangles. Adding polygons clears
 * it, Append keeps it only when both fields have it, and the transforms leave it as it is.
 * Triangulate cuts strictly convex polygons itself as a fan and asks the control only for the
 * rest. A field given no control uses a shared unattached one, which Working passes on to helper
 * fields.
 */
#include "CPolyField.h"

#include <afxtempl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "AfxMessageBox.h"
#include "CDebugDump.h"
#include "COleControlSite.h"
#include "CVistrel3D.h"
#include "PointListHelpers.h"
#include "PolyFieldLists.h"
#include "PolygonHelpers.h"
#include "norvik.h"

namespace {

const double kPointEps = 0.0001;

// The test is per axis, not by distance: each of the three differences must be strictly below eps.
bool Close(const XYZ& a, const XYZ& b, double eps)
{
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// The points as floats for the control; false when a coordinate is not finite or the list is
// too long for one call.
bool ToControlFloats(const XYZVector& points, CArray<float>& values)
{
    // The count has to fit the short that DrawPolygonPtr takes in Draw. When false is returned,
    // values is left as it was.
    if (!PointsFinite(points) || points.size() > 32767)
        return false;
    Points3DToFloats(points, values);
    return true;
}

// Twice the signed area of the triangle a, b, c: positive when c lies left of the directed line
// from a to b, zero when the three points are collinear.
double Cross2(const double a[2], const double b[2], const double c[2])
{
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

// The control's own triangles of a strictly convex polygon, without asking it: its ear clipping
// cuts such a polygon into the fan from the first point, in float coordinates. False when the
// polygon is not strictly convex in the control's projection, or has points that are equal as
// floats: the control then does it.
bool ConvexFan(const CArray<float>& values, int n, XYZVectorVector& triangles)
{
    // Consecutive points, the last with the first included, must differ as floats. A closed
    // outline that repeats its first point therefore fails here, which is why Triangulate strips
    // such repeats first.
    const float* pts = values.GetData();
    for (int i = 0; i < n; ++i) {
        const float* p = pts + 3 * i;
        const float* q = pts + 3 * ((i + 1) % n);
        if (p[0] == q[0] && p[1] == q[1] && p[2] == q[2])
            return false;
    }
    // The control's plane of projection: along the largest component of the Newell normal,
    // turned so that the outline runs counter-clockwise.
    double nx = 0.0, ny = 0.0, nz = 0.0;
    for (int i = 0; i < n; ++i) {
        const float* a = pts + 3 * i;
        const float* b = pts + 3 * ((i + 1) % n);
        // Summed in double from the float coordinates. For the square (0,0), (1,0), (1,1), (0,1)
        // at z = 0, only the edge from (1,1) to (0,1) counts: nz = (1 - 0) * (1 + 1) = 2, positive
        // for counter-clockwise order.
        nx += (static_cast<double>(a[1]) - b[1]) * (static_cast<double>(a[2]) + b[2]);
        ny += (static_cast<double>(a[2]) - b[2]) * (static_cast<double>(a[0]) + b[0]);
        nz += (static_cast<double>(a[0]) - b[0]) * (static_cast<double>(a[1]) + b[1]);
    }
    const double ax = std::fabs(nx), ay = std::fabs(ny), az = std::fabs(nz);
    // A zero normal means the points are collinear or the outline encloses no area.
    if (ax + ay + az == 0.0)
        return false;
    // Ties go to x, then to y. The kept axes (y, z), (z, x) or (x, y) follow the cyclic order, so
    // the sign of the dropped component gives the orientation, and negating v makes the outline
    // counter-clockwise.
    int u = 0, v = 1;
    double sign = nz;
    if (ax >= ay && ax >= az) {
        u = 1, v = 2, sign = nx;
    } else if (ay >= az) {
        u = 2, v = 0, sign = ny;
    }
    std::vector<double> flat(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float* p = pts + 3 * i;
        flat[2 * i] = p[u];
        flat[2 * i + 1] = sign >= 0.0 ? p[v] : -static_cast<double>(p[v]);
    }
    // Every other corner strictly left of every edge.
    for (int i = 0; i < n; ++i) {
        const double* a = &flat[2 * i];
        const double* b = &flat[2 * ((i + 1) % n)];
        for (int j = 0; j < n; ++j) {
            // A corner on an edge's line (cross product 0) or a NaN fails the > test, so collinear
            // points and non-finite values both refuse the fan. The check costs n squared tests.
            if (j != i && j != (i + 1) % n && !(Cross2(a, b, &flat[2 * j]) > 0.0))
                return false;
        }
    }
    // The corners are rebuilt from the floats, so the triangles carry the same rounded coordinates
    // the control would have used.
    auto corner = [&](int i) { return MakePoint3D(pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]); };
    // n points give n - 2 triangles, each closed by repeating point 0: for n = 5 they are (0,1,2),
    // (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < n; ++i)
        triangles.push_back(MakePoint3DList4(corner(0), corner(i), corner(i + 1), corner(0)));
    return true;
}

}  // namespace

CPolyField::CPolyField(CVistrel3D* pControl, COLORREF colour, bool bReflective)
    : m_pControl(nullptr), m_bTriangulated(false), m_colour(colour), m_bReflective(bReflective)
{
    SetControl(pControl);
}

// A given control drops this field's share of its own control; other copies that share it keep it
// alive. For null, an existing own control is reused, so repeated null calls create only one.
void CPolyField::SetControl(CVistrel3D* pControl)
{
    if (pControl) {
        m_pControl = pControl;
        m_pOwnControl.reset();
        return;
    }
    if (!m_pOwnControl)
        m_pOwnControl = std::make_shared<CVistrel3D>();
    m_pControl = m_pOwnControl.get();
}

// The constructor gets a non-null pointer and so creates nothing. Copying m_pOwnControl afterwards
// keeps the shared control alive for as long as the working field lives.
CPolyField CPolyField::Working(COLORREF colour, bool bReflective) const
{
    CPolyField field(m_pControl, colour, bReflective);
    field.m_pOwnControl = m_pOwnControl;
    return field;
}

void CPolyField::AddPolygon(const XYZVector& polygon)
{
    m_polygons.push_back(polygon);
    m_bTriangulated = false;
}

void CPolyField::AddPolygons(const XYZVectorVector& polygons)
{
    m_polygons.insert(m_polygons.end(), polygons.begin(), polygons.end());
    m_bTriangulated = false;
}

void CPolyField::Append(const CPolyField& other)
{
    // Inserting a vector's own range into itself could read through iterators that reallocation
    // invalidates, hence the copy.
    if (&other == this) {
        const XYZVectorVector copy(m_polygons);
        m_polygons.insert(m_polygons.end(), copy.begin(), copy.end());
    } else {
        m_polygons.insert(m_polygons.end(), other.m_polygons.begin(), other.m_polygons.end());
    }
    m_bTriangulated = m_bTriangulated && other.m_bTriangulated;
}

void CPolyField::AppendMoved(const CPolyField& other, XYZ offset)
{
    XYZVectorVector moved(other.m_polygons);
    for (XYZVector& polygon : moved)
        MovePoints3D(polygon, offset);
    m_polygons.insert(m_polygons.end(), moved.begin(), moved.end());
    m_bTriangulated = m_bTriangulated && other.m_bTriangulated;
}

void CPolyField::Clear()
{
    m_polygons.clear();
    m_bTriangulated = false;
}

void CPolyField::RemoveAt(int index)
{
    // m_bTriangulated stays as it is, because the remaining polygons are unchanged.
    if (index < 0 || index >= GetPolygonCount())
        return;
    m_polygons.erase(m_polygons.begin() + index);
}

void CPolyField::RemoveRange(int first, int last)
{
    if (first < 0 || last >= GetPolygonCount() || first > last)
        return;
    m_polygons.erase(m_polygons.begin() + first, m_polygons.begin() + last + 1);
}

void CPolyField::RemoveDuplicatePolygons()
{
    // Two polygons of the same corners have their smallest x within the corners' eps: each
    // polygon is compared only with the kept ones whose smallest x lies that close.
    double window = 0.0;
    for (const XYZVector& polygon : m_polygons) {
        for (const XYZ& p : polygon)
            window = std::max(window, std::fabs(p.eps));
    }
    // When every eps is 0, only polygons with exactly the same smallest x are compared.
    window = 2.0 * window;
    XYZVectorVector kept;
    kept.reserve(m_polygons.size());
    std::multimap<double, size_t> byMinX;
    for (XYZVector& polygon : m_polygons) {
        double minX = std::numeric_limits<double>::infinity();
        for (const XYZ& p : polygon)
            minX = std::min(minX, p.x);
        // Polygons of fewer than three points, empty ones (their smallest x stays infinite) and
        // every polygon when eps is not finite are always kept and never indexed.
        const bool bComparable = polygon.size() >= 3 && std::isfinite(minX) && std::isfinite(window);
        bool bRepeat = false;
        if (bComparable) {
            // Only earlier kept polygons can match, so the first of each group of duplicates stays
            // and the kept ones keep their original order.
            for (auto it = byMinX.lower_bound(minX - window); it != byMinX.end() && it->first <= minX + window; ++it) {
                if (SamePolygon3D(kept[it->second], polygon)) {
                    bRepeat = true;
                    break;
                }
            }
        }
        if (bRepeat)
            continue;
        if (bComparable)
            byMinX.emplace(minX, kept.size());
        kept.push_back(std::move(polygon));
    }
    // The moved-from polygons go away with the old vector; m_bTriangulated is unchanged.
    m_polygons.swap(kept);
}

int CPolyField::Move(XYZ offset)
{
    for (XYZVector& polygon : m_polygons)
        MovePoints3D(polygon, offset);
    return GetPolygonCount();
}

void CPolyField::Rotate(double ax, double ay, double az)
{
    for (XYZVector& polygon : m_polygons)
        RotatePointArray3D(polygon.data(), static_cast<int>(polygon.size()), ax, ay, az);
}

void CPolyField::Scale(XYZ factors)
{
    const XYZ origin = MakePoint3D(0.0, 0.0, 0.0);
    for (XYZVector& polygon : m_polygons)
        ScalePoints3D(polygon, origin, factors);
}

void CPolyField::MirrorX(double x0)
{
    for (XYZVector& polygon : m_polygons) {
        // Reflection across the plane x = x0: with x0 = 2, a point at x = 5 goes to -1. The order
        // of the points is kept.
        for (XYZ& p : polygon)
            p.x = 2.0 * x0 - p.x;
    }
}

void CPolyField::MirrorY(double y0)
{
    for (XYZVector& polygon : m_polygons) {
        for (XYZ& p : polygon)
            p.y = 2.0 * y0 - p.y;
    }
}

int CPolyField::Triangulate()
{
    // An unattached control answers no triangles.
    IDispatch* pDispatch = COleControlSite::GetDispatch(m_pControl);
    // Without a dispatch, every polygon is dropped, the field counts as triangulated and 0 is
    // returned. Otherwise only the presence of the dispatch matters, and the reference is released
    // at once.
    if (!pDispatch) {
        m_polygons.clear();
        m_bTriangulated = true;
        return 0;
    }
    pDispatch->Release();
    XYZVectorVector triangles;
    CArray<float> values;
    CArray<float> buffer;
    // Each polygon is taken by value, so the clean-up edits a copy and m_polygons is replaced as a
    // whole after the loop.
    for (XYZVector points : m_polygons) {
        // Repeated neighbours go first (the first point when the last one repeats it).
        size_t i = 0;
        while (i < points.size() && points.size() > 1) {
            const size_t j = (i + 1) % points.size();
            // The earlier point's eps decides. When j wraps to 0 and point 0 is erased, every
            // point moves down one place, so i is lowered to stay on the same point. Example a, b,
            // c, d, a: at i = 4 the last a matches point 0, which is erased, leaving b, c, d, a
            // with i = 3; a and b differ, i becomes 4 and the loop ends.
            if (Close(points[i], points[j], points[i].eps)) {
                points.erase(points.begin() + static_cast<long>(j));
                if (j < i)
                    --i;
            } else {
                ++i;
            }
        }
        // Such polygons are left out of the result, so they disappear from the field.
        if (points.size() < 3 || !ToControlFloats(points, values))
            continue;
        // Each call costs the control a round trip: convex faces, most faces of the bodies,
        // are cut as the control would cut them.
        if (ConvexFan(values, static_cast<int>(points.size()), triangles))
            continue;
        // r counts floats, nine to a triangle. A zero or negative answer drops the polygon.
        const long r = m_pControl->Triangulate(static_cast<long>(points.size()), values.GetData());
        if (r <= 0)
            continue;
        buffer.SetSize(r);
        m_pControl->GetTriangles(buffer.GetData());
        // Whole triangles only: a short answer never gives a partial one.
        buffer.SetSize(r - r % 9);
        XYZVector corners;
        FloatsToPoints3D(buffer, corners);
        // For r = 20, 18 floats are kept: 6 corners, so 2 triangles, each closed by repeating its
        // first corner.
        for (size_t k = 0; k + 2 < corners.size(); k += 3)
            triangles.push_back(MakePoint3DList4(corners[k], corners[k + 1], corners[k + 2], corners[k]));
    }
    // The flag becomes true even when polygons were dropped or none remain.
    m_polygons.swap(triangles);
    m_bTriangulated = true;
    return GetPolygonCount();
}

int CPolyField::Draw(CVistrel3D* pControl, bool bEdgesOnly, bool bReportErrors)
{
    // An empty field returns before SetStyle, so the control's colour is not touched.
    if (m_polygons.empty())
        return 0;
    CVistrel3D* pTarget = pControl ? pControl : m_pControl;
    if (m_colour != kNoColour)
        pTarget->SetStyle(static_cast<long>(m_colour), m_bReflective, "", 0, 0.0f);
    CArray<float> values;
    if (bEdgesOnly) {
        for (const XYZVector& polygon : m_polygons) {
            // Each segment is drawn as its own two-point strip. A closed polygon gets its closing
            // edge from the repeated first point; an open one does not. Exceptions from
            // DrawLineStrip are not caught in this branch.
            for (size_t i = 0; i + 1 < polygon.size(); ++i) {
                if (ToControlFloats(MakePoint3DList2(polygon[i], polygon[i + 1]), values))
                    pTarget->DrawLineStrip(2, values.GetData());
            }
        }
        return 0;
    }
    for (size_t k = 0; k < m_polygons.size(); ++k) {
        const XYZVector& polygon = m_polygons[k];
        // Points the control cannot take are skipped like a polygon it refuses, but silently.
        if (polygon.empty() || !ToControlFloats(polygon, values))
            continue;
        bool bFailed = false;
        // MFC throws CException pointers, which the handler must Delete. Any other exception is
        // swallowed too, and drawing goes on with the next polygon.
        try {
            pTarget->DrawPolygonPtr(static_cast<short>(polygon.size()), values.GetData(), TRUE);
        } catch (CException* e) {
            e->Delete();
            bFailed = true;
        } catch (...) {
            bFailed = true;
        }
        // The message box names the polygon's index k; the dump then shows its points in
        // message-box mode.
        if (bFailed && bReportErrors) {
            CString text;
            text.Format("DEBUG-MESSAGE: CPolyField::Draw(..) ==> Fehler in der Methode DrawPolygonPtr bei Polygon "
                        "Nr. %d\nNachfolgend das Polygon!",
                        static_cast<int>(k));
            AfxMessageBox(text, MB_OK | MB_ICONERROR);
            CDebugDump dump;
            dump.SetMessageBoxMode();
            dump.Dump(polygon);
        }
    }
    return 0;
}

void CPolyField::DrawMulticolour(CVistrel3D* pControl)
{
    static const COLORREF kColours[9] = { RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(0, 0, 128),
                                          RGB(192, 192, 64),  RGB(180, 100, 0),   RGB(192, 192, 192),
                                          RGB(252, 160, 60),  RGB(0, 255, 255),   RGB(135, 55, 255) };
    CVistrel3D* pTarget = pControl ? pControl : m_pControl;
    CArray<float> values;
    for (size_t k = 0; k < m_polygons.size(); ++k) {
        // k % 9 picks the colour, so polygon 10 gets index 1, the green. SetStyle runs for every
        // polygon, so a skipped one still uses up a colour.
        pTarget->SetStyle(static_cast<long>(kColours[k % 9]), m_bReflective, "", 0, 0.0f);
        const XYZVector& polygon = m_polygons[k];
        if (!polygon.empty() && ToControlFloats(polygon, values))
            pTarget->DrawPolygonPtr(static_cast<short>(polygon.size()), values.GetData(), TRUE);
    }
}

void CPolyField::WriteDocument(int hParent, const CString& strName)
{
    // All existing children of that name are removed before the new one is added. If adding fails,
    // the function returns with none left.
    NORVIK_DeleteAllElements(hParent, strName);
    const int hField = NORVIK_AddChildElement(hParent, strName);
    if (!hField)
        return;
    NORVIK_SetInt(hField, "istriangulated", m_bTriangulated ? 1 : 0);
    NORVIK_SetInt(hField, "rgbcolor", static_cast<int>(m_colour));
    NORVIK_SetInt(hField, "reflective", m_bReflective ? 1 : 0);
    // Each polygon becomes one "polygon" child and each point one "p" child, in list order, so a
    // closed polygon keeps its repeated point.
    for (const XYZVector& polygon : m_polygons) {
        const int hPolygon = NORVIK_AddChildElement(hField, "polygon");
        for (const XYZ& p : polygon) {
            const int hPoint = NORVIK_AddChildElement(hPolygon, "p");
            NORVIK_SetDouble(hPoint, "x", p.x);
            NORVIK_SetDouble(hPoint, "y", p.y);
            NORVIK_SetDouble(hPoint, "z", p.z);
        }
    }
}

void CPolyField::ReadDocument(int hParent, const CString& strName)
{
    // The polygons are cleared before the lookup: a missing element leaves an empty field with
    // colour and flags unchanged.
    m_polygons.clear();
    const int hField = NORVIK_FindFirstChild(hParent, strName);
    if (!hField)
        return;
    // A missing attribute keeps the field's value.
    m_bTriangulated = NORVIK_GetIntWithDefault(hField, "istriangulated", m_bTriangulated ? 1 : 0, 0) != 0;
    m_colour = static_cast<COLORREF>(NORVIK_GetIntWithDefault(hField, "rgbcolor", static_cast<int>(m_colour), 0));
    m_bReflective = NORVIK_GetIntWithDefault(hField, "reflective", m_bReflective ? 1 : 0, 0) != 0;
    const double kMissing = std::numeric_limits<double>::quiet_NaN();
    for (int hPolygon = NORVIK_FindFirstChild(hField, "polygon"); hPolygon;
         hPolygon = NORVIK_FindNextChild(hPolygon, "polygon")) {
        XYZVector polygon;
        for (int hPoint = NORVIK_FindFirstChild(hPolygon, "p"); hPoint; hPoint = NORVIK_FindNextChild(hPoint, "p")) {
            const XYZ p = MakePoint3D(NORVIK_GetDoubleWithDefault(hPoint, "x", kMissing, 0),
                                      NORVIK_GetDoubleWithDefault(hPoint, "y", kMissing, 0),
                                      NORVIK_GetDoubleWithDefault(hPoint, "z", kMissing, 0));
            // A point without a usable coordinate is left out rather than invented.
            if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
                polygon.push_back(p);
        }
        // A polygon is pushed even when all its points were left out, so the polygon count matches
        // the document's.
        m_polygons.push_back(polygon);
    }
    // Triangles only when every polygon still is one.
    if (m_bTriangulated) {
        // Triangulate writes closed triangles of four points, so a triangle that lost a point on
        // reading has three and clears the flag. A field without polygons keeps the stored flag.
        for (const XYZVector& polygon : m_polygons) {
            if (polygon.size() != 4)
                m_bTriangulated = false;
        }
    }
}
