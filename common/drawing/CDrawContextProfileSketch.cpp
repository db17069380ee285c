// The profile sketch in 2D and as solids in 3D.
#include "CDrawContext.h"

#include <algorithm>

#include "CDrawColors.h"
#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "ComputeProfileFigure.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"

namespace {

// Draws the profile figure from ComputeProfileFigure, once as filled polygons on a CVistrel2D
// control and once as extruded solids on a CVistrel3D control, with optional dimensions and
// surface loads. Both functions build a ProfileFigure first. Its three point lists supply the zone
// outlines, the dimension ends and the load lines. Both return the figure's extent, raised by the
// text height when a 2D control can measure it.
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kLowerZone = RGB(64, 64, 192);
const COLORREF kStem = RGB(128, 128, 128);

// The figure's points and the corners of its extent, up to the top of the second load.
struct ProfileFigure
{
    // Fills q, r and s and the unit length. The extent runs from r[2] to the x of q[4] and to
    // s[3].y + unit.
    ProfileFigure(double a, double b, double c, double d, double e, double f)
    {
        ComputeProfileFigure(q, r, s, a, b, c, d, e, f, &unit);
        extent = XYPair{ r[2], XY{ q[4].x, s[3].y + unit } };
    }

    XYVector q;
    XYVector r;
    XYVector s;
    double unit = 0.0;
    XYPair extent;
};

CString Metres(double cm)
{
    // The input is in centimetres: 250 becomes 2.5, formatted with two decimals and followed by m.
    return FormatDouble(cm / 100.0, 2) + " m";
}

CString SurfaceLoad(double load)
{
    return FormatDouble(load, 2) + " kN/m²";
}

}  // namespace

XYPair CDrawContext::DrawProfileSketch2D(CVistrel2D* pControl, double a, double b, double c, double d, double e,
                                         double load1, double load2, double f, long idHeightB, long idHeightC,
                                         int nUnused, long idAngle, long idLoad1, long idLoad2, bool bDimensions,
                                         bool bLoads, double textPercent)
{
    if (!pControl)
        return XYPair{ { 0.0, 0.0 }, { 0.0, 0.0 } };
    ProfileFigure figure(a, b, c, d, e, f);
    const std::vector<XY>& q = figure.q;
    const std::vector<XY>& r = figure.r;
    const std::vector<XY>& s = figure.s;
    XYPair extent = figure.extent;

    // The text height from the fitted view, then the extent again with room for it.
    const double textHeight =
        SetupView(pControl, extent.p1.x, extent.p1.y, extent.p2.x, extent.p2.y, 4.0 * textPercent, nullptr, true, true);
    extent.p2.y += textHeight;
    pControl->Clear();
    // A white line from corner to corner of the extent makes the following ZoomExtent cover the
    // whole extent.
    SetLine(pControl, kWhite, 4);
    pControl->DrawLine(extent.p1.x, extent.p1.y, extent.p2.x, extent.p2.y);
    pControl->ZoomExtent();
    pControl->SetAutoExtent(TRUE);

    // Upper zone, lower zone and stem are each their own polygon; the two zones share the edge
    // q[0]-q[6].
    SetLineAndFill(nullptr, kBlack, 0, DrawColorTable[11], 0);
    DrawPolygon(pControl, MakePointList4(q[0], q[6], q[8], q[9]));
    SetLineAndFill(nullptr, kLowerZone, 0, kLowerZone, 1);
    DrawPolygon(pControl, MakePointList4(q[0], q[6], q[7], q[10]));
    SetLineAndFill(nullptr, kBlack, 0, kStem, 0);
    DrawPolygon(pControl, MakePointList6(q[0], q[1], q[2], q[3], q[4], q[5]));

    if (bDimensions) {
        DrawDimensionAuto(pControl, r[0].x, r[0].y, r[1].x, r[1].y, Metres(c), idHeightC, 0.0, 0);
        DrawDimensionAuto(pControl, r[2].x, r[2].y, r[3].x, r[3].y, Metres(b), idHeightB, 0.0, 0);
        // e is in radians. It is shown in degrees and passed negated as the angle.
        DrawAngleDimension(pControl, q[9].x, q[9].y, r[7].x, r[7].y, -e, FormatDouble(RadToDeg(e), 2) + " °",
                           idAngle);
    }
    if (bLoads) {
        // Both loads use the larger value as maxValue, so their lengths can be compared. Each is
        // uniform, with the same value at both ends, the default head size and one text, which
        // DrawLineLoad places at the middle.
        const double maxValue = std::max(load1, load2);
        DrawLineLoad(pControl, s[0].x, s[0].y, s[1].x, s[1].y, maxValue, figure.unit, load1, load1, 0.0, idLoad1,
                     SurfaceLoad(load1), "", -1.0);
        DrawLineLoad(pControl, s[2].x, s[2].y, s[3].x, s[3].y, maxValue, figure.unit, load2, load2, 0.0, idLoad2,
                     SurfaceLoad(load2), "", -1.0);
    }
    pControl->ZoomExtent();
    return extent;
}

XYPair DrawProfileSketch3D(CVistrel3D* pControl3D, CVistrel2D* pControl2D, double a, double b, double c, double d,
                           double e, double load1, double load2, double f, bool bDimensions, bool bLoads,
                           double textPercent)
{
    if (!pControl3D)
        return XYPair{ { 0.0, 0.0 }, { 0.0, 0.0 } };
    // A local context does the drawing; only the 3D control keeps the result.
    CDrawContext dc;
    ProfileFigure figure(a, b, c, d, e, f);
    const std::vector<XY>& q = figure.q;
    const std::vector<XY>& r = figure.r;
    const std::vector<XY>& s = figure.s;
    XYPair extent = figure.extent;

    // Only a 2D control can measure the text height.
    double textHeight = 0.0;
    if (pControl2D) {
        textHeight = dc.SetupView(pControl2D, extent.p1.x, extent.p1.y, extent.p2.x, extent.p2.y, 4.0 * textPercent,
                                  nullptr, true, true);
        extent.p2.y += textHeight;
    }
    dc.SetTextSize3D(pControl3D, static_cast<float>(textHeight), 16);
    pControl3D->ShowAxes(FALSE, TRUE, TRUE);
    pControl3D->SetBackground(PaletteBackground3D);

    dc.SetLine3D(pControl3D, DrawColorTable[12], dc.m_style.lineStyle);
    // Each zone is extruded from z = 0 to -a, so a is the depth of the solid.
    dc.DrawExtrusion3D(pControl3D, MakePointList4(q[10], q[7], q[8], q[9]), 0.0, -a);
    dc.SetLine3D(pControl3D, kLowerZone, dc.m_style.lineStyle);
    dc.DrawExtrusion3D(pControl3D, MakePointList4(q[0], q[6], q[7], q[10]), 0.0, -a);
    dc.SetLine3D(pControl3D, kStem, dc.m_style.lineStyle);
    dc.DrawExtrusion3D(pControl3D, MakePointList6(q[0], q[1], q[2], q[3], q[4], q[5]), 0.0, -a);

    if (bDimensions) {
        dc.DrawDimension3D(pControl3D, SetPoint3D(r[0], 0.0), SetPoint3D(r[1], 0.0), Metres(c));
        dc.DrawDimension3D(pControl3D, SetPoint3D(r[2], 0.0), SetPoint3D(r[3], 0.0), Metres(b));
    }
    if (bLoads) {
        const double maxValue = std::max(load1, load2);
        // Four value points over the width of the solid, from z = 0 to -a.
        auto drawLoad = [&](double load, XY from, XY to) {
            const float value = static_cast<float>(load);
            std::vector<XYZValue> points(4);
            MakeValuePoint3D(points[0], SetPoint3D(from, 0.0), value);
            MakeValuePoint3D(points[1], SetPoint3D(from, -a), value);
            MakeValuePoint3D(points[2], SetPoint3D(to, -a), value);
            MakeValuePoint3D(points[3], SetPoint3D(to, 0.0), value);
            // Each load is one patch of four corners with equal values, scaled against the larger
            // load and given 0.8 of the figure's unit.
            dc.DrawLoadArrows3D(pControl3D, points, maxValue, 0.8 * figure.unit, 0.0, 0.0, -1.0, 0.0,
                                SurfaceLoad(load), -1.0);
        };
        drawLoad(load1, s[0], s[1]);
        drawLoad(load2, s[2], s[3]);
    }
    return extent;
}
