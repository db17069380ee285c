// 3D figures of the drawing context: point marks, triangulation through the control, and the
// masonry wall.
#include "CDrawContext.h"

#include <algorithm>
#include <cmath>

#include "CVistrel3D.h"
#include "MakeBrickPattern.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(192, 64, 64);
const COLORREF kGreen = RGB(64, 192, 64);
const COLORREF kBlue = RGB(64, 64, 192);

// A range [a, b] in either order.
struct Range
{
    double lo;
    double hi;
};

Range MakeRange(double a, double b)
{
    // Example: MakeRange(5, 2) gives lo 2 and hi 5.
    return Range{ std::min(a, b), std::max(a, b) };
}

// The closed rectangle of the two corners, counter-clockwise from its lower-left corner.
XYVector RectOutline(double x1, double y1, double x2, double y2)
{
    // Corners may come in any order: (4, 3) and (1, 1) give (1,1), (4,1), (4,3), (1,3).
    const Range x = MakeRange(x1, x2);
    const Range y = MakeRange(y1, y2);
    return MakePointList4(XY{ x.lo, y.lo }, XY{ x.hi, y.lo }, XY{ x.hi, y.hi }, XY{ x.lo, y.hi });
}

bool Near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

bool IsPlane(double px, double py, double pz, double a, double b, double c, double tolerance)
{
    // The wall uses the selector (1,1,0) for XY, (1,0,1) for XZ and (0,1,1) for YZ, each matched
    // within tolerance.
    return Near(px, a, tolerance) && Near(py, b, tolerance) && Near(pz, c, tolerance);
}

// Cuts the bricks at the opening (o1 lower-left, o2 upper-right): bricks inside go, bricks
// across an edge are shortened, and a brick with one corner inside gets the piece beside the
// opening as an extra brick, appended at the end.
XYPairVector ClipAtOpening(const XYPairVector& bricks, XY o1, XY o2)
{
    auto xIn = [&](double v) { return IsBetween(v, o1.x, o2.x); };
    auto yIn = [&](double v) { return IsBetween(v, o1.y, o2.y); };
    // Side pieces are gathered apart and appended after the loop, so the clipped bricks keep the
    // input order.
    XYPairVector kept;
    XYPairVector extra;
    for (const XYPair& brick : bricks) {
        const double x1 = brick.p1.x, y1 = brick.p1.y, x2 = brick.p2.x, y2 = brick.p2.y;
        const bool bLL = xIn(x1) && yIn(y1);
        const bool bUR = xIn(x2) && yIn(y2);
        const bool bUL = xIn(x1) && yIn(y2);
        const bool bLR = xIn(x2) && yIn(y1);
        // Both diagonal corners inside means the whole brick lies in the opening, so it is
        // dropped.
        if (bLL && bUR)
            continue;
        // Only the first matching case moves an edge, so at most one side of a brick is shortened.
        XYPair cut = brick;
        if (xIn(x1) && !xIn(x2) && (yIn(y1) || yIn(y2)))
            cut.p1.x = o2.x;
        else if (!xIn(x1) && xIn(x2) && (yIn(y1) || yIn(y2)))
            cut.p2.x = o1.x;
        else if (yIn(y1) && !yIn(y2) && (xIn(x1) || xIn(x2)))
            cut.p1.y = o2.y;
        else if (!yIn(y1) && yIn(y2) && (xIn(x1) || xIn(x2)))
            cut.p2.y = o1.y;
        kept.push_back(cut);
        // Booleans add as 0 or 1, so this takes bricks with exactly one corner inside. Example:
        // brick (0,0)-(4,1) and opening (2,0.5)-(6,3): only the upper-right corner is inside, the
        // cut above made the brick (0,0)-(2,1), and the extra piece is (2,0)-(4,0.5), below the
        // opening.
        if (bLL + bUR + bUL + bLR == 1) {
            if (bLL)
                extra.push_back(XYPair{ XY{ x1, o2.y }, XY{ o2.x, y2 } });
            else if (bUR)
                extra.push_back(XYPair{ XY{ o1.x, y1 }, XY{ x2, o1.y } });
            else if (bUL)
                extra.push_back(XYPair{ XY{ x1, y1 }, XY{ o2.x, o1.y } });
            else
                extra.push_back(XYPair{ XY{ o1.x, y2 }, XY{ x2, o2.y } });
        }
    }
    kept.insert(kept.end(), extra.begin(), extra.end());
    return kept;
}

}  // namespace

void CDrawContext::DrawPointMark3D(CVistrel3D* pControl, XYZ p, double size, bool bColouredAxes,
                                   bool bWithCoordinates, COLORREF colour, const char* pszCaption)
{
    if (!pControl)
        return;
    SaveStyle();
    const BOOL bFlag3D = m_style.flag3D != 0;
    const short fontSize = static_cast<short>(m_style.fontSize);
    pControl->SetStyle(colour, bFlag3D, m_style.fontName, fontSize, m_style.textHeight);
    const double x = p.x, y = p.y, z = p.z;
    // One row per axis, start xyz then end xyz, giving a segment of length 2 * size centred on p;
    // p (1,2,3) and size 0.5 give x from 0.5 to 1.5.
    const double ends[3][6] = {
        { x - size, y, z, x + size, y, z },
        { x, y - size, z, x, y + size, z },
        { x, y, z - size, x, y, z + size },
    };
    float lines[3][6];
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 6; ++k)
            lines[i][k] = static_cast<float>(ends[i][k]);
    const COLORREF axisColours[3] = { kRed, kGreen, kBlue };
    for (int i = 0; i < 3; ++i) {
        // With coloured axes x is red, y green and z blue; otherwise all three keep the colour set
        // above.
        if (bColouredAxes)
            pControl->SetStyle(axisColours[i], bFlag3D, m_style.fontName, fontSize, m_style.textHeight);
        pControl->DrawLineStrip(2, lines[i]);
    }
    const float position[3] = { static_cast<float>(x), static_cast<float>(y), static_cast<float>(z) };
    // Both labels use size truncated as font size and a third of size as height; size 7.8 gives 7
    // and 2.6.
    const short labelSize = static_cast<short>(std::trunc(size));
    const float labelHeight = static_cast<float>(size / 3.0);
    if (bWithCoordinates) {
        pControl->SetStyle(kBlack, bFlag3D, "Arial", labelSize, labelHeight);
        const CString text = "(" + FormatDouble(p.x, 2) + "," + FormatDouble(p.y, 2) + "," + FormatDouble(p.z, 2) + ")";
        pControl->DrawLabel(position, text);
    }
    // A null or empty caption is skipped; a given one goes at the same position as the
    // coordinates.
    if (pszCaption && *pszCaption) {
        pControl->SetStyle(kBlack, bFlag3D, "Arial", labelSize, labelHeight);
        pControl->DrawLabel(position, pszCaption);
    }
    RestoreStyle3D(pControl);
}

void CDrawContext::DrawPointMarks3D(CVistrel3D* pControl, XYZVector points, double size, bool bColouredAxes,
                                    bool bWithCoordinates, COLORREF colour, const char* pszCaption)
{
    // Each point is a full DrawPointMark3D call, which saves and restores the style once per
    // point.
    for (const XYZ& p : points)
        DrawPointMark3D(pControl, p, size, bColouredAxes, bWithCoordinates, colour, pszCaption);
}

void CDrawContext::DrawAxisMark3D(CVistrel3D* pControl, XYZ p, const char* pszCaption)
{
    // Arms of five text heights; the coloured axes override the red passed as colour.
    DrawPointMark3D(pControl, p, 5.0 * m_style.textHeight, true, false, kRed, pszCaption);
}

void ExtrudeProfiles3D(CVistrel3D* pControl, XYZ p1, XYZ p2, long startProfile, long endProfile)
{
    if (!pControl)
        return;
    const float start[3] = { static_cast<float>(p1.x), static_cast<float>(p1.y), static_cast<float>(p1.z) };
    const float end[3] = { static_cast<float>(p2.x), static_cast<float>(p2.y), static_cast<float>(p2.z) };
    // An end profile of -1 reuses the start profile for both ends.
    pControl->Extrude(start, end, startProfile, endProfile == -1 ? startProfile : endProfile, 0.0f);
}

int CDrawContext::TriangulatePolygon3D(CVistrel3D* pControl, XYZVector polygon, XYZVectorVector& triangles)
{
    // On this early return triangles keeps its old contents.
    if (!pControl || polygon.empty())
        return 0;
    CArray<float> points;
    Points3DToFloats(polygon, points);
    // The return is used as the size of the float result; at zero or below GetTriangles is not
    // called and no triangles result.
    const long nFloats = pControl->Triangulate(static_cast<long>(polygon.size()), points.GetData());
    CArray<float> result;
    result.SetSize(std::max(0L, nFloats));
    if (nFloats > 0)
        pControl->GetTriangles(result.GetData());
    XYZVector corners;
    // Every three points form a triangle, stored closed with its first corner repeated; six points
    // give two triangles of four points each.
    FloatsToPoints3D(result, corners);
    triangles.clear();
    // Only whole triangles count.
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        triangles.push_back(MakePoint3DList4(corners[i], corners[i + 1], corners[i + 2], corners[i]));
    return static_cast<int>(triangles.size());
}

int CDrawContext::TriangulatePolygons3D(CVistrel3D* pControl, XYZVectorVector polygons, XYZVectorVector& triangles)
{
    if (!pControl)
        return 0;
    // Built locally and assigned at the end, so triangles is replaced as a whole; a null control
    // leaves it untouched.
    XYZVectorVector all;
    int total = 0;
    for (const XYZVector& polygon : polygons) {
        XYZVectorVector some;
        total += TriangulatePolygon3D(pControl, polygon, some);
        all.insert(all.end(), some.begin(), some.end());
    }
    triangles = all;
    return total;
}

void CDrawContext::DrawMasonryWall3D(CVistrel3D* pControl, XY corner1, XY corner2, double depth1, double depth2,
                                     COLORREF brickColour, COLORREF coreColour, double courseHeight, double tolerance,
                                     double px, double py, double pz, double brickLength, double joint, double inset,
                                     bool bFlag)
{
    // corner1 as both opening corners makes them equal, so the wall is built without an opening.
    DrawMasonryWall3D(pControl, corner1, corner2, depth1, depth2, corner1, corner1, brickColour, coreColour,
                      courseHeight, tolerance, px, py, pz, brickLength, joint, inset, bFlag);
}

void CDrawContext::DrawMasonryWall3D(CVistrel3D* pControl, XY corner1, XY corner2, double depth1, double depth2,
                                     XY opening1, XY opening2, COLORREF brickColour, COLORREF coreColour,
                                     double courseHeight, double tolerance, double px, double py, double pz,
                                     double brickLength, double joint, double inset, bool bFlag)
{
    if (!pControl)
        return;
    // -1 picks a default from the course height: 0.25 gives inset 0.0375, joint 0.025 and brick
    // length 0.5.
    if (inset == -1.0)
        inset = 0.15 * courseHeight;
    if (joint == -1.0)
        joint = 0.1 * courseHeight;
    if (brickLength == -1.0)
        brickLength = 2.0 * courseHeight;
    // An opening exists when its corners differ in x or y; only XY walls cut it out.
    const bool bOpening = opening1.x != opening2.x || opening1.y != opening2.y;
    // The else-if chain below takes XY first, then XZ, then YZ, and draws only the core when none
    // matches.
    const bool bPlaneXY = IsPlane(px, py, pz, 1.0, 1.0, 0.0, tolerance);
    const bool bPlaneXZ = IsPlane(px, py, pz, 1.0, 0.0, 1.0, tolerance);
    const bool bPlaneYZ = IsPlane(px, py, pz, 0.0, 1.0, 1.0, tolerance);

    // The wall draws in a style of its own; the caller's is neither used nor changed.
    CDrawContext dc;
    dc.SetLineColour3D(pControl, coreColour, false);

    // The core: the box shrunk by the inset, without the opening grown by the inset.
    const Range wx = MakeRange(corner1.x, corner2.x);
    const Range wy = MakeRange(corner1.y, corner2.y);
    const Range wz = MakeRange(depth1, depth2);
    // An inset above half the extent makes lo exceed hi, and drawCore then draws nothing.
    const Range cx = { wx.lo + inset, wx.hi - inset };
    const Range cy = { wy.lo + inset, wy.hi - inset };
    const Range cz = { wz.lo + inset, wz.hi - inset };
    // Pieces without positive width, height or depth are skipped, such as those that vanish where
    // the opening meets the core edge.
    auto drawCore = [&](double x1, double y1, double x2, double y2) {
        if (x2 > x1 && y2 > y1 && cz.hi > cz.lo)
            dc.DrawExtrusion3D(pControl, RectOutline(x1, y1, x2, y2), cz.lo, cz.hi);
    };
    if (bPlaneXY && bOpening) {
        const Range gx = { opening1.x - inset, opening2.x + inset };
        const Range gy = { opening1.y - inset, opening2.y + inset };
        // The grown opening's height clipped to the core, shared by the pieces left and right of
        // it.
        const double bandLo = std::max(cy.lo, gy.lo);
        const double bandHi = std::min(cy.hi, gy.hi);
        // Below the gap over the full core width, above it, then left and right within the band.
        // Example: core y 0.0375 to 2.9625, opening y 1 to 2, inset 0.0375: the lower piece ends
        // at 0.9625 and the upper starts at 2.0375.
        drawCore(cx.lo, cy.lo, cx.hi, std::min(gy.lo, cy.hi));
        drawCore(cx.lo, std::max(gy.hi, cy.lo), cx.hi, cy.hi);
        drawCore(cx.lo, bandLo, std::min(gx.lo, cx.hi), bandHi);
        drawCore(std::max(gx.hi, cx.lo), bandLo, cx.hi, bandHi);
    } else {
        drawCore(cx.lo, cy.lo, cx.hi, cy.hi);
    }

    // The courses, and every brick as a box through the whole wall along the third axis.
    dc.SetLineColour3D(pControl, brickColour, false);
    if (bPlaneXY) {
        // Bricks lie in the x-y face and each runs through the full depth from depth1 to depth2.
        XYPairVector bricks = MakeBrickPattern(corner1.x, corner1.y, corner2.x, corner2.y, courseHeight, brickLength,
                                               joint);
        if (bOpening)
            bricks = ClipAtOpening(bricks, opening1, opening2);
        for (const XYPair& b : bricks)
            dc.DrawExtrusion3D(pControl, RectOutline(b.p1.x, b.p1.y, b.p2.x, b.p2.y), depth1, depth2);
    } else if (bPlaneXZ) {
        // The pattern's second axis is the depth, with depth2 given first; each brick spans the
        // full wall height in y.
        for (const XYPair& b : MakeBrickPattern(corner1.x, depth2, corner2.x, depth1, courseHeight, brickLength, joint))
            dc.DrawExtrusion3D(pControl, RectOutline(b.p1.x, corner1.y, b.p2.x, corner2.y), b.p1.y, b.p2.y);
    } else if (bPlaneYZ && bFlag) {
        // Courses along -z, starting at the larger depth.
        for (const XYPair& b : MakeBrickPattern(-depth2, corner2.y, -depth1, corner1.y, courseHeight, brickLength,
                                                joint))
            dc.DrawExtrusion3D(pControl, RectOutline(corner1.x, b.p1.y, corner2.x, b.p2.y), -b.p2.x, -b.p1.x);
    } else if (bPlaneYZ) {
        // Here the pattern's first axis is y, with corner2.y given first, and each brick spans the
        // full x thickness. In the bFlag branch above, depths are negated and back: depth1 0 and
        // depth2 1 give pattern x from -1 to 0, and a brick from -1 to -0.5 is drawn at z 0.5 to
        // 1.
        for (const XYPair& b : MakeBrickPattern(corner2.y, depth2, corner1.y, depth1, courseHeight, brickLength, joint))
            dc.DrawExtrusion3D(pControl, RectOutline(corner1.x, b.p1.x, corner2.x, b.p2.x), b.p1.y, b.p2.y);
    }

    // Leaves the control with the default 3D style.
    dc.RestoreStyle3D(pControl);
}
