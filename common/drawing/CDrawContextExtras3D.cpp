// Further 3D figures: labels, prisms of an outline, point markers, round solids and square bars,
// the outline of a planar area, the face symbol as discs and a direction marker with a pad.
#include "CDrawContext.h"

#include "CDrawColors.h"
#include "CSBPunkt.h"
#include "CSBVieleck.h"
#include "CVistrel3D.h"
#include "FaceList3D.h"
#include "Float3.h"
#include "PointListHelpers.h"

namespace {

// Copies the point's three coordinates into an XYZ.
XYZ FromPunkt(const CSBPunkt& p)
{
    double xyz[3];
    p.GetXYZ(xyz);
    return MakePoint3D(xyz[0], xyz[1], xyz[2]);
}

// The six faces of the box between the corners lo and hi.
XYZVectorVector BoxFaces(XYZ lo, XYZ hi)
{
    // Each flag picks hi or lo on its axis; for example, p(1,0,1) is (hi.x, lo.y, hi.z). The faces
    // come in pairs at lo and hi z, then y, then x.
    auto p = [&](bool x, bool y, bool z) { return MakePoint3D(x ? hi.x : lo.x, y ? hi.y : lo.y, z ? hi.z : lo.z); };
    return XYZVectorVector{
        MakePoint3DList4(p(0, 0, 0), p(1, 0, 0), p(1, 1, 0), p(0, 1, 0)),
        MakePoint3DList4(p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1)),
        MakePoint3DList4(p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1)),
        MakePoint3DList4(p(0, 1, 0), p(1, 1, 0), p(1, 1, 1), p(0, 1, 1)),
        MakePoint3DList4(p(0, 0, 0), p(0, 1, 0), p(0, 1, 1), p(0, 0, 1)),
        MakePoint3DList4(p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1)),
    };
}

}  // namespace

// Nothing is drawn without a control.
void CDrawContext::DrawLabel3D(CVistrel3D* pControl, XYZ p, const char* pszText)
{
    if (pControl)
        pControl->DrawLabel(ToFloats(p).v, pszText);
}

// The outline is added once as a profile, and its id serves as both the start and the end profile
// of the extrusion from p1 to p2.
void CDrawContext::ExtrudeProfile3D(CVistrel3D* pControl, XYVector outline, XYZ p1, XYZ p2)
{
    if (!pControl)
        return;
    const long id = AddProfile3D(pControl, outline);
    Extrude3D(pControl, id, id, p1, p2);
}

// A marker of size 1.0 in red, without caption.
void CDrawContext::DrawPointMarker3D(CVistrel3D* pControl, CSBPunkt point)
{
    DrawCoordinateMarker3D(pControl, FromPunkt(point), 1.0, true, false, RGB(192, 64, 64), "");
}

// FaceList3D collects the faces of the solid in the style's line colour, and Draw sends them to
// the control.
void CDrawContext::DrawCircularSolid3D(CVistrel3D* pControl, int division1, int division2, XYZ p1, XYZ p2,
                                       double diameter)
{
    if (!pControl)
        return;
    FaceList3D faces(pControl, m_style.lineColour, 1);
    faces.AddCircularSolid(division1, division2, p1, p2, diameter);
    faces.Draw();
}

// A square bar centred on x whose top edge lies at y, extruded from z1 to z2. Example: x 0, y 0
// and width 2 give corners (-1,0), (1,0), (1,-2), (-1,-2).
void CDrawContext::DrawSquareBar3D(CVistrel3D* pControl, double x, double y, double z1, double z2, double width,
                                   bool bDraw)
{
    if (!bDraw)
        return;
    const double w = width;
    DrawExtrusion3D(pControl,
                    MakePointList4(XY{ x - w / 2.0, y }, XY{ x + w / 2.0, y }, XY{ x + w / 2.0, y - w },
                                   XY{ x - w / 2.0, y - w }),
                    z1, z2);
}

// The polygon's vertices are collected in their own order and passed on as one point chain.
void CDrawContext::DrawPolygonPoints3D(CVistrel3D* pControl, CSBVieleck polygon)
{
    XYZVector points;
    for (int i = 0; i < polygon.GetVertexCount(); ++i)
        points.push_back(FromPunkt(polygon.GetPoint(i)));
    DrawPointChain3D(pControl, points, false);
}

// Each circle of the flat face symbol becomes a cylinder with 28 divisions, spanning two z levels.
// The levels move out by 0.003 c per layer: black circles, face, mouth, mouth cover and eyes.
void CDrawContext::DrawFaceSymbol3D(CVistrel3D* pControl, XYZ centre, double size, bool bSetup, bool bUpdate)
{
    if (!pControl)
        return;
    const double c = size;
    const double x = centre.x;
    const double y = centre.y;
    const double z = centre.z;
    // Z is 0.34 c itself, not z + 0.34 c.
    const double Z = 0.34 * c;
    // Only with bSetup are the axes set and the background changed, before any disc is drawn.
    if (bSetup) {
        pControl->ShowAxes(FALSE, TRUE, TRUE);
        pControl->SetBackground(PaletteBackground3D);
    }
    auto colour = [&](COLORREF rgb) {
        SetLineColour3D(pControl, rgb, false);
    };
    auto disc = [&](double cx, double cy, double diameter, double zFrom, double zTo) {
        DrawCylinder3D(pControl, MakePoint3D(cx, cy, zFrom), MakePoint3D(cx, cy, zTo), static_cast<float>(diameter),
                       28);
    };
    colour(RGB(0, 0, 0));
    disc(x - 0.34 * c, y + 0.34 * c, 0.45 * c, Z - 0.003 * c, z + 0.003 * c);
    disc(x + 0.34 * c, y + 0.34 * c, 0.45 * c, Z - 0.003 * c, z + 0.003 * c);
    colour(RGB(252, 160, 60));
    disc(x, y, c, z, Z);
    colour(RGB(192, 64, 64));
    disc(x, y - 0.1 * c, 0.6 * c, Z + 0.003 * c, z - 0.003 * c);
    colour(RGB(252, 160, 60));
    disc(x, y + 0.07 * c, 0.7 * c, Z + 0.006 * c, z - 0.006 * c);
    colour(RGB(64, 64, 192));
    disc(x - 0.24 * c, y + 0.2 * c, 0.2 * c, Z + 0.009 * c, z - 0.009 * c);
    disc(x + 0.24 * c, y + 0.2 * c, 0.2 * c, Z + 0.009 * c, z - 0.009 * c);
    if (bUpdate)
        pControl->UpdateScene();
}

// The marker's direction has -1 on each axis where directions is non-zero, and its size is the
// style value, negated.
void CDrawContext::DrawDirectionPad3D(CVistrel3D* pControl, XYZ point, int kind, XYZ directions)
{
    if (!pControl || kind == 0)
        return;
    const double size = m_style.value;
    const float v[3] = { directions.x != 0.0 ? -1.0f : 0.0f, directions.y != 0.0 ? -1.0f : 0.0f,
                         directions.z != 0.0 ? -1.0f : 0.0f };
    const float w[3] = { 0.0f, 0.0f, 0.0f };
    // The mark colour and font from the style apply to the marker.
    pControl->SetStyle(m_style.markColour, m_style.flag3D != 0, m_style.fontName, static_cast<short>(m_style.fontSize),
                       m_style.textHeight);
    pControl->DrawDirectionMarker(ToFloats(point).v, v, w, static_cast<float>(-size), TRUE);
    // Only kind 1 adds the pad.
    if (kind != 1)
        return;
    // A pad 0.5 size square and 0.1 size thick on the negative side of the first axis of z, y
    // and x that has a direction.
    const double h = 0.25 * size;
    const double inner = 0.65 * size;
    const double outer = 0.75 * size;
    // Example: point (0,0,0), size 1 and a z direction give a box of x and y from -0.25 to 0.25
    // and z from -0.75 to -0.65.
    if (directions.z != 0.0)
        DrawClosedPolylines3D(pControl, BoxFaces(MakePoint3D(point.x - h, point.y - h, point.z - outer),
                                                 MakePoint3D(point.x + h, point.y + h, point.z - inner)));
    else if (directions.y != 0.0)
        DrawClosedPolylines3D(pControl, BoxFaces(MakePoint3D(point.x - h, point.y - outer, point.z - h),
                                                 MakePoint3D(point.x + h, point.y - inner, point.z + h)));
    else if (directions.x != 0.0)
        DrawClosedPolylines3D(pControl, BoxFaces(MakePoint3D(point.x - outer, point.y - h, point.z - h),
                                                 MakePoint3D(point.x - inner, point.y + h, point.z + h)));
}
