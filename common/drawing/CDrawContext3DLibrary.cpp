// 3D figures: registered profiles and extrusions, lines, grids and axes, closed polylines of
// point lists and geometry objects, a hatched wall, a hinge, a direction marker, a turned box
// with dimensions, and load arrows.
#include "CDrawContext.h"

#include <afx.h>

#include <algorithm>
#include <cmath>

#include "CSBEbene.h"
#include "CSBGerade.h"
#include "CSBPolygon.h"
#include "CVistrel3D.h"
#include "CurveFunctions.h"
#include "Float3.h"
#include "PointListHelpers.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);

// The point of the segment a-b at the fraction i / n; n 0 gives a.
XYZ Between(XYZ a, XYZ b, int i, int n)
{
    // Example: a (0,0,0), b (10,0,0), i 1 and n 4 give t 0.25 and the point (2.5,0,0); i above n
    // runs past b.
    const double t = n > 0 ? static_cast<double>(i) / n : 0.0;
    return MakePoint3D(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z));
}

XYZ Plus(XYZ a, double dx, double dy, double dz)
{
    return MakePoint3D(a.x + dx, a.y + dy, a.z + dz);
}

// Size of the load arrows: percent of the reference, 20 for a negative percent.
double ArrowSize(double reference, double percent)
{
    // Example: reference 200 gives 40 for percent -1 and 10 for percent 5; percent 0 gives 0.
    return reference * (percent < 0.0 ? 20.0 : percent) / 100.0;
}

// The drawn length of a load value, at least 1.5 arrow sizes.
float LoadArrowLength(double value, double maxValue, double reference, double size)
{
    // With a positive maximum the value scales to the reference: value 5, maximum 20 and reference
    // 200 give 50, raised to 60 when size is 40. Otherwise the value itself is the length.
    const double length = maxValue > 0.0 ? value / maxValue * reference : value;
    return static_cast<float>(std::max(length, 1.5 * size));
}

}  // namespace

long CDrawContext::AddProfile3D(CVistrel3D* pControl, XYVector outline)
{
    if (!pControl)
        return 0;
    // A null control returns 0 without registering; an empty outline throws through MFC before
    // anything is registered.
    if (outline.empty())
        AfxThrowInvalidArgException();
    std::vector<float> xy;
    for (const XY& p : outline) {
        xy.push_back(static_cast<float>(p.x));
        xy.push_back(static_cast<float>(p.y));
    }
    const long id = AddProfile(pControl, xy);
    // Each call appends an entry, even for an outline already registered.
    m_profiles.push_back(Profile3D{ id, outline });
    return id;
}

void Extrude3D(CVistrel3D* pControl, long startProfile, long endProfile, XYZ p1, XYZ p2)
{
    if (!pControl)
        return;
    const Float3 a = ToFloats(p1);
    const Float3 b = ToFloats(p2);
    // Unlike ExtrudeProfiles3D, the profiles come first and endProfile passes through unchanged,
    // -1 included.
    pControl->Extrude(a.v, b.v, startProfile, endProfile, 0.0f);
}

void DrawLine3D(CVistrel3D* pControl, XYZ p1, XYZ p2)
{
    if (!pControl)
        return;
    const Float3 a = ToFloats(p1);
    const Float3 b = ToFloats(p2);
    const float line[6] = { a.v[0], a.v[1], a.v[2], b.v[0], b.v[1], b.v[2] };
    pControl->DrawFace(2, line);
}

void CDrawContext::DrawRod3D(CVistrel3D* pControl, XYZ p1, XYZ p2, double diameter)
{
    DrawCylinder3D(pControl, p1, p2, static_cast<float>(diameter), 28);
}

void CDrawContext::DrawLineObject3D(CVistrel3D* pControl, CSBGerade line, double diameter)
{
    if (!pControl)
        return;
    const XYZVector ends = GeradePoints3D(line);
    // A diameter of 0 or more gives a cylinder, even 0; only a negative one gives a plain line
    // between the two ends.
    if (diameter >= 0.0)
        DrawCylinder3D(pControl, ends[0], ends[1], static_cast<float>(diameter), 28);
    else
        DrawLine3D(pControl, ends[0], ends[1]);
}

void DrawAxes3D(CVistrel3D* pControl, XYZ origin, XYZ lengths, bool bLabels)
{
    if (!pControl)
        return;
    // Each axis runs from the origin along one coordinate by its length; a negative length points
    // toward minus.
    const XYZ ends[3] = { Plus(origin, lengths.x, 0, 0), Plus(origin, 0, lengths.y, 0), Plus(origin, 0, 0, lengths.z) };
    for (const XYZ& end : ends)
        DrawLine3D(pControl, origin, end);
    if (bLabels) {
        const char* const names[3] = { "X", "Y", "Z" };
        for (int i = 0; i < 3; ++i)
            pControl->DrawLabel(ToFloats(ends[i]).v, names[i]);
    }
}

void DrawQuadGrid3D(CVistrel3D* pControl, XYZ a, XYZ b, XYZ c, XYZ d, int n)
{
    if (!pControl)
        return;
    // n+1 lines join matching points of edges a-b and d-c, then of a-d and b-c; n 2 puts them at
    // 0, 0.5 and 1, n 0 draws just a-d and a-b, and a negative n draws none.
    for (int i = 0; i <= n; ++i)
        DrawLine3D(pControl, Between(a, b, i, n), Between(d, c, i, n));
    for (int i = 0; i <= n; ++i)
        DrawLine3D(pControl, Between(a, d, i, n), Between(b, c, i, n));
}

void DrawBoxGrid3D(CVistrel3D* pControl, XYZ origin, XYZ extents, int n)
{
    if (!pControl)
        return;
    const double ex = extents.x, ey = extents.y, ez = extents.z;
    // For each axis, n+1 lines parallel to it start at points along the diagonal of the box face
    // through the origin; n 2 and extents (2,4,6) start the x lines at origin plus (0,0,0),
    // (0,2,3) and (0,4,6), each 2 long.
    for (int i = 0; i <= n; ++i) {
        const XYZ p = Between(origin, Plus(origin, 0, ey, ez), i, n);
        DrawLine3D(pControl, p, Plus(p, ex, 0, 0));
    }
    for (int i = 0; i <= n; ++i) {
        const XYZ p = Between(origin, Plus(origin, ex, 0, ez), i, n);
        DrawLine3D(pControl, p, Plus(p, 0, ey, 0));
    }
    for (int i = 0; i <= n; ++i) {
        const XYZ p = Between(origin, Plus(origin, ex, ey, 0), i, n);
        DrawLine3D(pControl, p, Plus(p, 0, 0, ez));
    }
}

void CDrawContext::DrawPointChain3D(CVistrel3D* pControl, XYZVector points, bool bSegments)
{
    if (!pControl || points.empty())
        return;
    // Segments draw each neighbouring pair as a separate line with no closing one, so a single
    // point draws nothing; otherwise one polyline call gets TRUE as its last argument.
    if (bSegments) {
        for (size_t i = 1; i < points.size(); ++i)
            DrawLine3D(pControl, points[i - 1], points[i]);
        return;
    }
    CArray<float> xyz;
    const int n = Points3DToFloats(points, xyz);
    pControl->DrawPolyline(static_cast<short>(n), xyz.GetData(), TRUE);
}

void CDrawContext::DrawClosedPolylines3D(CVistrel3D* pControl, XYZVectorVector lists)
{
    for (const XYZVector& points : lists)
        DrawPointChain3D(pControl, points, false);
}

void CDrawContext::DrawPolygonObject3D(CVistrel3D* pControl, CSBPolygon polygon, bool bSegments)
{
    if (pControl)
        DrawPointChain3D(pControl, PolygonPoints3D(polygon), bSegments);
}

void CDrawContext::DrawPlaneObject3D(CVistrel3D* pControl, CSBEbene plane, bool bEdges)
{
    if (!pControl)
        return;
    // Origin, origin + u, origin + v.
    const XYZVector c = EbeneCorners3D(plane);
    // The two spanning edges are drawn again as separate lines over the outline.
    if (bEdges) {
        DrawLine3D(pControl, c[0], c[1]);
        DrawLine3D(pControl, c[0], c[2]);
    }
    // The fourth corner of the parallelogram, c1 + c2 - c0: (0,0,0), (2,0,0) and (0,3,0) give
    // (2,3,0); the outline then walks around it.
    const XYZ opposite = MakePoint3D(c[1].x + c[2].x - c[0].x, c[1].y + c[2].y - c[0].y, c[1].z + c[2].z - c[0].z);
    DrawPointChain3D(pControl, MakePoint3DList4(c[0], c[1], opposite, c[2]), false);
}

void CDrawContext::DrawHatchedWall3D(CVistrel3D* pControl, XYZ p1, XYZ p2, int mode, int count)
{
    if (!pControl)
        return;
    // Fewer than 2 strokes means 5; m strokes share m - 1 steps, so y 0 to 4 with count 5 gives a
    // step of 1.
    const int m = count < 2 ? 5 : count;
    // Mode 2 runs each stroke from p1.x to p2.x, any other mode the reverse, which flips the
    // slope.
    const double xA = mode == 2 ? p1.x : p2.x;
    const double xB = mode == 2 ? p2.x : p1.x;
    const double step = std::fabs(p2.y - p1.y) / (m - 1);

    const DrawStyle start = BeginFigure();
    SetLine3D(pControl, kBlack, 0);
    double y = p1.y;
    for (int i = 0; i < m; ++i) {
        // Each stroke rises one step from xA to xB, the first starting a step below p1.y, and is
        // extruded from p1.z to p2.z.
        DrawExtrusion3D(pControl, XYVector{ { xA, y - step }, { xB, y } }, p1.z, p2.z);
        y += step;
    }
    DrawExtrusion3D(pControl, XYVector{ { xB, p2.y }, { xB, p1.y } }, p1.z, p2.z);
    PutBackStyle3D(pControl, start);
}

void CDrawContext::DrawPinSupport3D(CVistrel3D* pControl, double x, double y, double z1, double z2, double size)
{
    if (!pControl)
        return;
    const DrawStyle start = BeginFigure();
    SetLine3D(pControl, kBlack, 0);
    DrawCylinder3D(pControl, MakePoint3D(x, y, z1), MakePoint3D(x, y, z2), static_cast<float>(0.2 * size), 28);
    // Each triangle has its apex 0.12 size below the pin end and its base a further 0.75 size
    // down.
    DrawTriangle3D(pControl, MakePoint3D(x, y - 0.12 * size, z1), 0.75 * size);
    DrawTriangle3D(pControl, MakePoint3D(x, y - 0.12 * size, z2), 0.75 * size);
    PutBackStyle3D(pControl, start);
}

void CDrawContext::DrawDirectionMarker3D(CVistrel3D* pControl, XYZ point, XYZ directions, double size)
{
    if (!pControl)
        return;
    // Only whether a component is nonzero counts, not its sign or size: directions (0, 2, -1) give
    // v (0,-1,-1) and w (0,1,1).
    const float v[3] = { directions.x != 0.0 ? -1.0f : 0.0f, directions.y != 0.0 ? -1.0f : 0.0f,
                         directions.z != 0.0 ? -1.0f : 0.0f };
    const float w[3] = { directions.x != 0.0 ? 1.0f : 0.0f, directions.y != 0.0 ? 1.0f : 0.0f,
                         directions.z != 0.0 ? 1.0f : 0.0f };
    const DrawStyle start = BeginFigure();
    SetLineColour3D(pControl, m_style.markColour, false);
    pControl->DrawDirectionMarker(ToFloats(point).v, v, w, static_cast<float>(-size), TRUE);
    PutBackStyle3D(pControl, start);
}

void CDrawContext::DrawRotatedBox3D(CVistrel3D* pControl, XYZ p1, XYZ p2, double angleRad, double width,
                                    double depth, double distance, double value1, const char* pszText1, double value2,
                                    const char* pszText2, double value3, const char* pszText3)
{
    if (!pControl)
        return;
    // The box stands between the two y values; its plan centre is p2's x and z.
    const double yMin = std::min(p1.y, p2.y);
    const double yMax = std::max(p1.y, p2.y);
    // The plan in the x-z plane: width along u, depth along v.
    const double phi = -angleRad;
    // u and v are the plan axes in (x, z) turned by -angleRad; at angle 0 they are (1,0) and
    // (0,1), so corners sit at x plus or minus width/2 and z plus or minus depth/2.
    const XY u = { cos(phi), sin(phi) };
    const XY v = { -sin(phi), cos(phi) };
    auto plan = [&](double su, double sv) {
        return XY{ p2.x + su * u.x + sv * v.x, p2.z + su * u.y + sv * v.y };
    };
    const double hw = width / 2.0;
    const double hd = depth / 2.0;
    const XY corners[4] = { plan(hw, hd), plan(-hw, hd), plan(-hw, -hd), plan(hw, -hd) };
    auto at = [](XY c, double y) { return MakePoint3D(c.x, y, c.y); };

    // Top and bottom faces, then one side per edge, corner k to k+1 with 3 wrapping to 0.
    XYZVectorVector faces = {
        MakePoint3DList4(at(corners[0], yMax), at(corners[1], yMax), at(corners[2], yMax), at(corners[3], yMax)),
        MakePoint3DList4(at(corners[0], yMin), at(corners[1], yMin), at(corners[2], yMin), at(corners[3], yMin)),
    };
    for (int k = 0; k < 4; ++k) {
        const XY& a = corners[k];
        const XY& b = corners[(k + 1) % 4];
        faces.push_back(MakePoint3DList4(at(a, yMax), at(b, yMax), at(b, yMin), at(a, yMin)));
    }
    DrawClosedPolylines3D(pControl, faces);

    if (value1 == 0.0 && value2 == 0.0 && value3 == 0.0)
        return;
    // Dimension lines are set off by distance: a-b beside the edge from corner 1 to 0 along v, d-e
    // beside the edge from corner 3 to 0 along u. Each value only decides whether its dimension is
    // drawn; the text shown comes from its string.
    const XY a = { corners[1].x + distance * v.x, corners[1].y + distance * v.y };
    const XY b = { corners[0].x + distance * v.x, corners[0].y + distance * v.y };
    const XY d = { corners[3].x + distance * u.x, corners[3].y + distance * u.y };
    const XY e = { corners[0].x + distance * u.x, corners[0].y + distance * u.y };
    if (value1 != 0.0)
        DrawDimension3D(pControl, at(a, yMax), at(b, yMax), pszText1);
    if (value2 != 0.0)
        DrawDimension3D(pControl, at(a, yMax), at(a, yMin), pszText2);
    if (value3 != 0.0)
        DrawDimension3D(pControl, at(d, yMax), at(e, yMax), pszText3);
}

void CDrawContext::DrawLoadArrows3D(CVistrel3D* pControl, std::vector<XYZValue> points, double maxValue,
                                    double reference, double reserved, double dx, double dy, double dz,
                                    const char* pszCaption, double percent)
{
    // All values zero, or no points, draw nothing; this test runs before the null check.
    const bool bAnyLoad = std::any_of(points.begin(), points.end(), [](const XYZValue& p) { return p.value != 0.0f; });
    if (!pControl || !bAnyLoad)
        return;
    // One shared arrow size and direction; per point, three floats of position and one length.
    const double size = ArrowSize(reference, percent);
    std::vector<float> xyz;
    std::vector<float> lengths;
    for (const XYZValue& p : points) {
        const Float3 f = ToFloats(p.point);
        xyz.insert(xyz.end(), f.v, f.v + 3);
        lengths.push_back(LoadArrowLength(p.value, maxValue, reference, size));
    }
    const float direction[3] = { static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dz) };
    pControl->DrawLoadArrows(static_cast<long>(points.size()), xyz.data(), direction, static_cast<float>(size),
                             lengths.data(), pszCaption);
}

void DrawLineLoad3D(CVistrel3D* pControl, XYZ p1, XYZ p2, double maxValue, double reference, double q1, double q2,
                    double reserved, double dx, double dy, double dz, const char* pszText1, const char* pszText2,
                    double percent)
{
    // Points that differ only in z give no span.
    if (!pControl || (q1 == 0.0 && q2 == 0.0) || (EqualAtDecimals(p1.x, p2.x, 4) && EqualAtDecimals(p1.y, p2.y, 4)))
        return;
    // The two ends get their own lengths from q1 and q2 through the same scaling as the point
    // loads, each at least 1.5 arrow sizes.
    const double size = ArrowSize(reference, percent);
    const float direction[3] = { static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dz) };
    pControl->DrawLineLoad(ToFloats(p1).v, ToFloats(p2).v, direction, static_cast<float>(size),
                           LoadArrowLength(q1, maxValue, reference, size), LoadArrowLength(q2, maxValue, reference, size),
                           2, pszText1, pszText2);
}
