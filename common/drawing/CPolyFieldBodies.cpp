// Standard bodies of polygon fields: lofts, extrusions, boxes, pyramid markers and bolts.
#include "CPolyField.h"

#include <algorithm>
#include <cmath>

#include "BoltDimensions.h"
#include "CSBMatrix.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"
#include "PolyFieldLists.h"
#include "TrigFunctions.h"

namespace {

bool Finite(const XYZ& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// -1, 0 or +1 with the dead band the extrusion's angle table uses.
int SignClass(double v)
{
    // Values within 1e-5 of zero count as 0, so dx = 3e-6 counts as no x component.
    if (v < -1e-5)
        return -1;
    return v > 1e-5 ? 1 : 0;
}

// The turns (degrees) about x and then y that bring the -z axis onto the direction d.
void ExtrusionAngles(double dx, double dy, double dz, double length, double& alpha, double& beta)
{
    // A leg that is not finite is replaced by 0 before the arctangent.
    const double h = LegFromHypotenuse(dy, -length);
    const double alpha0 = RadToDeg(SafeAtan(dy, std::isfinite(h) ? h : 0.0));
    const double beta0 = RadToDeg(SafeAtan(dz, dx));
    const int sx = SignClass(dx);
    const int sy = SignClass(dy);
    const int sz = SignClass(dz);
    alpha = 0.0;
    beta = 0.0;
    // Axis-aligned directions get fixed angles. Along -z no turn is needed (both 0); along +z beta
    // = 180, along +x beta = 270, along -x beta = 90, along +y alpha = 90 and along -y alpha =
    // -90.
    if (sx == 0 && sy == 0) {
        beta = sz > 0 ? 180.0 : 0.0;
    } else if (sx == 0) {
        if (sz == 0)
            alpha = sy < 0 ? -90.0 : 90.0;
        else if (sy < 0)
            alpha = sz < 0 ? 270.0 - alpha0 : alpha0 + 270.0;
        else
            alpha = sz < 0 ? 90.0 - alpha0 : alpha0 + 90.0;
    } else if (sy == 0) {
        if (sz == 0)
            beta = sx < 0 ? 90.0 : 270.0;
        else
            beta = sz < 0 ? beta0 : beta0 + 180.0;
    } else {
        alpha = sy < 0 ? 270.0 - alpha0 : 90.0 - alpha0;
        // With x negative, z positive turns the half; with x positive, z negative keeps it.
        const bool bHalfTurn = sx < 0 ? sz > 0 : sz >= 0;
        beta = bHalfTurn ? beta0 + 180.0 : beta0;
    }
}

XYZ PointAlong(XYZ p1, XYZ p2, double length, double distance)
{
    // distance is measured from p1 toward p2: length gives p2, and negative values lie behind p1.
    // length must not be 0; the callers check this first.
    const double t = distance / length;
    return MakePoint3D(p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y), p1.z + t * (p2.z - p1.z));
}

}  // namespace

int CPolyField::Loft(XYZVector a, XYZVector b)
{
    // The field is cleared first, so rejected input leaves it empty and returns 0.
    Clear();
    const size_t na = a.size();
    const size_t nb = b.size();
    // A body needs an outline of three points at least on one side, and every point finite.
    if (std::max(na, nb) < 3 || na == 0 || nb == 0 || !PointsFinite(a) || !PointsFinite(b))
        return 0;
    // Side counts must match unless one side is a single point, which makes a cone whose quads
    // repeat that point.
    if (na != nb && na != 1 && nb != 1)
        return 0;
    const size_t n = std::max(na, nb);
    // Side faces a[i], b[i], b[i+1], a[i+1] are open quads that wrap at the end; the two end caps
    // follow, closed by repeating their first point. Four points against one give 4 sides and 2
    // caps, 6 polygons in all.
    for (size_t i = 0; i < n; ++i)
        m_polygons.push_back(MakePoint3DList4(a[i % na], b[i % nb], b[(i + 1) % nb], a[(i + 1) % na]));
    a.push_back(a.front());
    b.push_back(b.front());
    m_polygons.push_back(a);
    m_polygons.push_back(b);
    return GetPolygonCount();
}

int CPolyField::Extrude(XYZ p1, XYZ p2, const XYVector& outlineA, const XYVector& outlineB)
{
    if (!Finite(p1) || !Finite(p2)) {
        Clear();
        return 0;
    }
    const double length = Distance3D(p1, p2);
    // Outline A lies at z = 0 and B at z = -length. Both are turned about x, then about y, and
    // moved by p1, so B ends around p2.
    XYZVector a = Points2DTo3D(outlineA, 0.0);
    XYZVector b = Points2DTo3D(outlineB, -length);
    double alpha = 0.0;
    double beta = 0.0;
    ExtrusionAngles(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z, length, alpha, beta);
    CSBMatrix aboutX;
    CSBMatrix aboutY;
    aboutX.Rotate(DegToRad(alpha), 0.0, 0.0);
    aboutY.Rotate(0.0, DegToRad(beta), 0.0);
    for (XYZVector* pOutline : { &a, &b }) {
        for (XYZ& p : *pOutline) {
            const CSBPunkt q = aboutY.Transform(aboutX.Transform(CSBPunkt(p.x, p.y, p.z)));
            p = MakePoint3D(q.x + p1.x, q.y + p1.y, q.z + p1.z);
        }
    }
    return Loft(a, b);
}

int CPolyField::BuildBox(XYZ p1, XYZ p2, double width, double height)
{
    // Half sizes centre the rectangle on the axis; a zero or non-finite size gives an empty field.
    const double w = width / 2.0;
    const double h = height / 2.0;
    if (w == 0.0 || h == 0.0 || !std::isfinite(w) || !std::isfinite(h)) {
        Clear();
        return 0;
    }
    return Extrude(p1, p2, MakePointList4(XY{ -w, -h }, XY{ -w, h }, XY{ w, h }, XY{ w, -h }));
}

int CPolyField::BuildPyramid(XYZ p, XYZ direction, int kind, double size)
{
    Clear();
    const XYZ e = direction;
    const double s = size;
    if (kind == 0 || !Finite(e) || !std::isfinite(s) || s * std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z) == 0.0)
        return 0;
    // along(f) steps back from p against the direction, so the base square sits at p and the apex
    // at p - s * e. e is not normalised: its length stretches the height but not the square. With
    // p at the origin, e = (0,0,1) and s = 2, the apex is (0,0,-2) and the kind 1 plate runs from
    // z = -2.2 to -2.4.
    auto along = [&](double f) { return MakePoint3D(p.x - f * s * e.x, p.y - f * s * e.y, p.z - f * s * e.z); };
    const XYVector square =
        MakePointList4(XY{ -s / 2.0, -s / 2.0 }, XY{ -s / 2.0, s / 2.0 }, XY{ s / 2.0, s / 2.0 }, XY{ s / 2.0, -s / 2.0 });
    const XYZ apex = along(1.0);
    Extrude(p, apex, square, MakePointList1(XY{ 0.0, 0.0 }));
    // Kind 1 adds the plate beyond the apex; any other non-zero kind gives the pyramid alone.
    if (kind == 1) {
        CPolyField plate = Working(kNoColour, true);
        plate.Extrude(along(1.1), along(1.2), square);
        Append(plate);
    }
    // The marker colour is fixed, whatever colour the field had.
    m_colour = RGB(192, 64, 64);
    return GetPolygonCount();
}

int CPolyField::BuildBolt(XYZ p1, XYZ p2, double diameter, double unit)
{
    const double length = Distance3D(p1, p2);
    // Rejected input returns before Clear, so the field's polygons stay as they were.
    if (!m_pControl || !(diameter > 0.0) || !std::isfinite(diameter) || !std::isfinite(unit) || !(length > 0.0) ||
        !std::isfinite(length))
        return 0;
    const double g = diameter;
    // All three points lie behind p1, away from p2: with unit = 10 they are 2, 7 and 10 behind it.
    // The shank runs from c to p2, through the hexagon (b to a) and the washer (a to p1).
    const XYZ a = PointAlong(p1, p2, length, -0.2 * unit);
    const XYZ b = PointAlong(p1, p2, length, -0.7 * unit);
    const XYZ c = PointAlong(p1, p2, length, -1.0 * unit);
    CPolyField shank = Working(m_colour, true);
    shank.Extrude(c, p2, CirclePoints(0.5 * g, 12));
    CPolyField hexagon = Working(m_colour, true);
    hexagon.Extrude(b, a, CirclePoints(0.7 * g, 6));
    CPolyField washer = Working(m_colour, true);
    washer.Extrude(a, p1, CirclePoints(0.85 * g, 12));
    Clear();
    Append(shank);
    Append(hexagon);
    Append(washer);
    m_bTriangulated = false;
    return GetPolygonCount();
}

int CPolyField::BuildBoltBySize(int size, bool bSetB, XYZ p1, XYZ p2, double diameter)
{
    // Sizes above 36 are not looked up.
    const BoltDimensions* pBolt = size > 36 ? nullptr : FindBoltDimensions(size);
    const double length = Distance3D(p1, p2);
    if (!m_pControl || !pBolt || !(length > 0.0) || !std::isfinite(length) || !std::isfinite(diameter))
        return 0;
    const BoltKind kind = GetBoltKind(*pBolt, bSetB);
    // The table sizes are scaled to the requested diameter: a table d of 16 and a diameter of 20
    // give f = 1.25. A diameter of 0 or less keeps the table sizes.
    const double f = diameter > 0.0 ? diameter / pBolt->d : 1.0;
    const double d = f * pBolt->d;
    const double k = f * pBolt->k;
    const double dw = f * pBolt->washerDiameter;
    const double m = f * kind.nut;
    const double s = f * kind.flats;
    const double tNut = f * kind.washer;
    const double tHead = bSetB ? tNut : 0.0;
    auto at = [&](double distance) { return PointAlong(p1, p2, length, distance); };
    const XYZ headTop = at(-(k + tHead));
    const XYZ headUnder = at(-tHead);
    // Beyond p2 come the nut washer, tNut thick, and then the nut, m thick. The shank ends half a
    // washer thickness past the nut, and the point, tapered from d/2 to d/4, reaches a further
    // quarter beyond that.
    const XYZ washerFar = at(length + tNut);
    const XYZ nutTop = at(length + tNut + m);
    const XYZ shankEnd = at(length + tNut + m + tNut / 2.0);
    const XYZ tip = at(length + tNut + m + 3.0 * tNut / 4.0);

    CPolyField head = Working(m_colour, true);
    head.Extrude(headUnder, headTop, CirclePoints(s / 2.0, 6));
    CPolyField headWasher = Working(m_colour, true);
    headWasher.Extrude(p1, headUnder, CirclePoints(dw / 2.0, 24));
    CPolyField shank = Working(m_colour, true);
    shank.Extrude(p1, shankEnd, CirclePoints(d / 2.0, 24));
    CPolyField nutWasher = Working(m_colour, true);
    nutWasher.Extrude(p2, washerFar, CirclePoints(dw / 2.0, 24));
    CPolyField nut = Working(m_colour, true);
    nut.Extrude(washerFar, nutTop, CirclePoints(s / 2.0, 6));
    CPolyField point = Working(m_colour, true);
    point.Extrude(tip, shankEnd, CirclePoints(d / 4.0, 24), CirclePoints(d / 2.0, 24));

    Clear();
    Append(head);
    // Without bSetB, headUnder equals p1 and the head washer would have zero length, so it is left
    // out.
    if (tHead != 0.0)
        Append(headWasher);
    Append(shank);
    Append(nutWasher);
    Append(nut);
    Append(point);
    m_bTriangulated = false;
    return GetPolygonCount();
}
