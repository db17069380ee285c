// 2D structural symbols and section figures: hinge, sections with bars, bar bundles, a broken
// band, a hatched block, a row of bars, a bracket, a headed shaft and a rotation arrow.
#include "CDrawContext.h"

#include <algorithm>
#include <cmath>

#include "CVistrel2D.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"
#include "TrigFunctions.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kSectionGrey = RGB(212, 212, 212);
const COLORREF kOutlineGrey = RGB(192, 192, 192);

// The lower-left corner of a section of w by h in the box by the alignment flags, each
// overriding the position set before it.
XY AlignSection(double x1, double y1, double x2, double y2, double w, double h, int nFlags)
{
    // Flags 2 and 4 align the section to the x2 and y2 sides, and 0x20 and 0x10 centre it. With x1
    // <= x2 and y1 <= y2, take a box x from 0 to 10 and w = 4: flag 2 gives 10 - 4 = 6, and 0x20
    // gives 10 - 3 - 4 = 3, so the section spans 3 to 7. Flags 2 | 0x20 also give 3, since
    // centring is tested last.
    const double width = AbsDifference(x1, x2);
    const double height = AbsDifference(y1, y2);
    XY corner = { x1, y1 };
    if (nFlags & 4)
        corner.y = y2 - h;
    if (nFlags & 2)
        corner.x = x2 - w;
    if (nFlags & 0x20)
        corner.x = x2 - (width - w) / 2.0 - w;
    if (nFlags & 0x10)
        corner.y = y2 - (height - h) / 2.0 - h;
    return corner;
}

// The bar centres of a bundle pattern as multiples of the bar diameter.
XYVector BundleOffsets(int pattern)
{
    // Patterns 1 to 8 give that many bars. Zero, negatives and anything above 8 fall to the 3 by 3
    // grid of nine bars. Rows of three put neighbouring centres 1.5 diameters apart, and rows of
    // two put them 2 apart.
    switch (pattern) {
    case 1:
        return { { 0, 0 } };
    case 2:
        return { { -1, 0 }, { 1, 0 } };
    case 3:
        return { { -1, -1 }, { 1, -1 }, { 0, 1 } };
    case 4:
        return { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } };
    case 5:
        return { { -1.5, -1 }, { 0, -1 }, { 1.5, -1 }, { -1, 1 }, { 1, 1 } };
    case 6:
        return { { -1.5, -1 }, { 0, -1 }, { 1.5, -1 }, { -1.5, 1 }, { 0, 1 }, { 1.5, 1 } };
    case 7:
        return { { -1, -1.5 }, { 1, -1.5 }, { -1.5, 0 }, { 0, 0 }, { 1.5, 0 }, { -1, 1.5 }, { 1, 1.5 } };
    case 8:
        return { { -1.5, -1.5 }, { 0, -1.5 }, { 1.5, -1.5 }, { -1.5, 0 }, { 0, 0 }, { 1.5, 0 }, { -1, 1.5 }, { 1, 1.5 } };
    default: {
        XYVector grid;
        for (double y : { -1.5, 0.0, 1.5 })
            for (double x : { -1.5, 0.0, 1.5 })
                grid.push_back(XY{ x, y });
        return grid;
    }
    }
}

// The rectangle -w..w across and y0..y1 along, as four points.
XYVector LocalRectangle(double w, double y0, double y1)
{
    // The corners run up the left side, across the top and down the right, so the shape is 2w wide
    // and runs from y0 to y1 along.
    return MakePointList4(XY{ -w, y0 }, XY{ -w, y1 }, XY{ w, y1 }, XY{ w, y0 });
}

}  // namespace

void CDrawContext::DrawPinSupport(CVistrel2D* pControl, double x, double y, double size)
{
    if (!pControl)
        return;
    const DrawStyle start = BeginFigure();
    SetLine(pControl, kBlack, 0);
    SetFill(pControl, kBlack, 0);
    // Both parts scale with size alone. Size 10 gives 2 for the circle and 7.5 for both triangle
    // sizes, with the triangle's point 1.2 below the centre.
    DrawCircle(pControl, x, y, 0.2 * size);
    // The apex touches the circle from below.
    DrawTriangle(pControl, x, y - 0.12 * size, 90.0, 0.75 * size, 0.75 * size);
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawCircularSection(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double scale,
                                       int nFlags, int barCount)
{
    // The bars are spaced by 360 / barCount whole degrees.
    if (!pControl || barCount < 1 || scale == 0.0)
        return;
    const double width = AbsDifference(x1, x2);
    const double height = AbsDifference(y1, y2);
    // For a positive scale this is the smaller side of the box, so the circle fits both ways. A
    // 120 by 80 box with scale 2 gives d = min(60, 40) * 2 = 80.
    const double d = std::min(width / scale, height / scale) * scale;
    const XY corner = AlignSection(x1, y1, x2, y2, d, d, nFlags);
    const XY centre = { corner.x + d / 2.0, corner.y + d / 2.0 };

    const DrawStyle start = BeginFigure();
    // No control is passed, so ApplyPen only stores the black line and grey fill in m_style;
    // nothing is sent to the control here.
    SetLineAndFill(nullptr, kBlack, 0, kSectionGrey, 0);
    DrawCircle(pControl, centre.x, centre.y, d);

    m_style.fillColour = kBlack;
    // This is integer division. Seven bars give a step of 51, placing them at 90, 141 and so on up
    // to 396 degrees, with a last gap of 54. More than 360 bars give step 0 and stack every bar at
    // the top.
    const int step = 360 / barCount;
    // Bar centres lie 0.4 d from the centre, the first straight above it at 90 degrees, the rest
    // at increasing angles.
    const double r = d / 2.0 - 0.1 * d;
    for (int i = 0; i < barCount; ++i) {
        const double a = DegToRad(90.0 + i * step);
        DrawCircle(pControl, centre.x + r * cos(a), centre.y + r * sin(a), 0.05 * d);
    }
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawRectangularSection(CVistrel2D* pControl, double x1, double y1, double x2, double y2,
                                          double width, double height, int nFlags, int barsPerSide)
{
    if (!pControl || width == 0.0 || height == 0.0)
        return;
    // k fits the section into the box with its proportions kept. A 200 by 100 box and a 30 by 60
    // section give k = min(6.67, 1.67) = 1.67, so b = 50 and h = 100.
    const double k = std::min(AbsDifference(x1, x2) / width, AbsDifference(y1, y2) / height);
    const double b = k * width;
    const double h = k * height;
    const XY corner = AlignSection(x1, y1, x2, y2, b, h, nFlags);

    const DrawStyle start = BeginFigure();
    SetLineAndFill(nullptr, kBlack, 0, kSectionGrey, 0);
    DrawRectangle(pControl, corner.x, corner.y, corner.x + b, corner.y + h);

    m_style.fillColour = kBlack;
    // Each bar sits in the middle of its share of the height. Four bars on h = 100 give pitch 25
    // and centres 12.5, 37.5, 62.5 and 87.5 above the corner. A count of zero or less skips the
    // loop, so pitch is never used then.
    const double pitch = h / barsPerSide;
    for (int i = 0; i < barsPerSide; ++i) {
        const double y = corner.y + pitch / 2.0 + i * pitch;
        // The two columns of bars stand 0.1 b in from the left and right sides.
        DrawCircle(pControl, corner.x + 0.1 * b, y, 0.05 * b);
        DrawCircle(pControl, corner.x + b - 0.1 * b, y, 0.05 * b);
    }
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawTSection(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double baseWidth,
                                double baseHeight, double stemWidth, double stemHeight, int bundleType,
                                int bundleCount, int bundlesPerColumn, double pitch, double barDiameter, double cover)
{
    // A column of fewer than one bundle would never end.
    if (!pControl || (bundleCount > 0 && bundlesPerColumn < 1))
        return;
    const double width = AbsDifference(x1, x2);
    const double height = AbsDifference(y1, y2);
    // o is the inset of the first bundle from the outer bottom corner of the base, capped at one
    // pitch. Bar diameter 10, cover 25 and pitch 60 give min(50, 60) = 50 before scaling.
    double o = std::min(2.5 * barDiameter + cover, pitch);
    // Each part is fitted into the box on its own.
    const double k = std::min(std::min(height / baseHeight, height / stemHeight),
                              std::min(width / baseWidth, width / stemWidth));
    // A zero part dimension gives an infinite ratio that min passes over, so k stays finite while
    // any part has a size. It is not finite when, for example, all four part dimensions are zero
    // in a box that has area.
    if (!std::isfinite(k))
        return;
    baseWidth *= k;
    baseHeight *= k;
    stemWidth *= k;
    stemHeight *= k;
    pitch *= k;
    barDiameter *= k;
    // The inset, pitch and bar size are scaled by the same k as the outline, so the bars keep
    // their place relative to it.
    o *= k;

    const double cx = (x1 + x2) / 2.0;
    // The base rests on y1 and the stem stands on top of it, both centred on the middle x of the
    // box.
    const double yBase = y1 + baseHeight;
    const double yTop = yBase + stemHeight;
    // The corners run from the bottom-left up the base side, in and up the stem, across its top
    // and back down to the bottom-right. Corners 3 and 4 bound the stem top.
    const XYVector outline = MakePointList8(
        XY{ cx - baseWidth / 2.0, y1 }, XY{ cx - baseWidth / 2.0, yBase }, XY{ cx - stemWidth / 2.0, yBase },
        XY{ cx - stemWidth / 2.0, yTop }, XY{ cx + stemWidth / 2.0, yTop }, XY{ cx + stemWidth / 2.0, yBase },
        XY{ cx + baseWidth / 2.0, yBase }, XY{ cx + baseWidth / 2.0, y1 });

    const DrawStyle start = BeginFigure();
    SetLineAndFill(nullptr, kBlack, 4, kOutlineGrey, 0);
    // The fill comes from this polygon, whose outline is drawn in line style 4.
    DrawPolygon(pControl, outline);
    // Every edge but the top of the stem is drawn solid, the bottom edge last.
    SetLineStyle(pControl, 0);
    for (size_t i = 0; i < outline.size(); ++i) {
        if (i == 3)
            continue;
        const XY& a = outline[i];
        const XY& b = outline[(i + 1) % outline.size()];
        pControl->DrawLine(a.x, a.y, b.x, b.y);
    }

    XY left = { cx - baseWidth / 2.0 + o, y1 + o };
    XY right = { cx + baseWidth / 2.0 - o, y1 + o };
    // Bundles go in mirrored left and right pairs, stepping up each column by pitch. After every
    // bundlesPerColumn pairs, both columns restart at y1 + o and move one pitch inward. With 5
    // bundles and 2 per column, the left ones sit at (L, o), (L, o + p), (L + p, o), (L + p, o +
    // p) and (L + 2p, o) above y1.
    for (int i = 0; i < bundleCount; ++i) {
        DrawBarBundle(pControl, left.x, left.y, bundleType, barDiameter);
        DrawBarBundle(pControl, right.x, right.y, bundleType, barDiameter);
        left.y += pitch;
        right.y += pitch;
        if ((i + 1) % bundlesPerColumn == 0) {
            left = XY{ left.x + pitch, y1 + o };
            right = XY{ right.x - pitch, y1 + o };
        }
    }
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawBarBundle(CVistrel2D* pControl, double cx, double cy, int pattern, double barDiameter)
{
    if (!pControl)
        return;
    const DrawStyle start = BeginFigure();
    // These fields are only stored here; no call in this method sends them to the control.
    m_style.lineColour = kBlack;
    m_style.fillColour = kBlack;
    m_style.fillStyle = 0;
    // Each offset is multiplied by the bar diameter, so the pattern grows with the bars. Pattern 2
    // with diameter 10 puts the centres at cx - 10 and cx + 10.
    for (const XY& p : BundleOffsets(pattern))
        DrawCircle(pControl, cx + p.x * barDiameter, cy + p.y * barDiameter, barDiameter);
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawBrokenBand(CVistrel2D* pControl, double x1, double y1, double x2, double y2,
                                  double toothDepth, double teeth, double crossLines)
{
    // The negated test also turns away NaN, which teeth > 0.0 never matches.
    if (!pControl || !(teeth > 0.0))
        return;
    const double width = AbsDifference(x1, x2);
    const double height = AbsDifference(y1, y2);
    // A zero or negative depth falls back to 7.5 % of the height, for example 3 for a band 40
    // high.
    if (toothDepth <= 0.0)
        toothDepth = 0.075 * height;
    // t is half a tooth's height, so the teeth share the side. Height 40 with 2 teeth gives t = 10
    // and teeth 20 high.
    const double t = height / (2.0 * teeth);

    XYVector outline = { { x1, y2 }, { x2, y2 } };
    double y = y2;
    // The right side zigzags from y2 by 2t per tooth, with each tip toothDepth beyond x2. In the
    // example the points run (x2 + d, y2 - 10), (x2, y2 - 20), (x2 + d, y2 - 30), (x2, y2 - 40). A
    // fractional count runs the loop once per whole i below it, so 2.5 runs it 3 times.
    for (int i = 0; i < teeth; ++i) {
        outline.push_back(XY{ x2 + toothDepth, y - t });
        outline.push_back(XY{ x2, y - 2.0 * t });
        y -= 2.0 * t;
    }
    outline.push_back(XY{ x2, y1 });
    outline.push_back(XY{ x1, y1 });
    y = y1;
    // The left side mirrors the right, climbing from y1 with its tips toothDepth left of x1, and
    // the polygon closes back to (x1, y2).
    for (int i = 0; i < teeth; ++i) {
        outline.push_back(XY{ x1 - toothDepth, y + t });
        outline.push_back(XY{ x1, y + 2.0 * t });
        y += 2.0 * t;
    }

    const DrawStyle start = BeginFigure();
    SetLineAndFill(nullptr, kBlack, 0, kSectionGrey, 0);
    DrawPolygon(pControl, outline);

    // Two grey lines in line style 1 run 15 % of the height in from the top and bottom edges.
    SetLine(pControl, kOutlineGrey, 1);
    pControl->DrawLine(x1, y1 + 0.15 * height, x2, y1 + 0.15 * height);
    pControl->DrawLine(x1, y2 - 0.15 * height, x2, y2 - 0.15 * height);

    // Only the colour changes, so the cross lines keep line style 1 from SetLine and the grey fill
    // stays as set.
    SetLineColour(pControl, kBlack, false);
    for (int i = 0; i < crossLines; ++i) {
        // Each cross line stands in the middle of its share of the width. Width 100 and 4 lines
        // give x1 + 12.5, 37.5, 62.5 and 87.5. Each line spans the height less 7.5 % at each end.
        const double x = x1 + (i + 0.5) * width / crossLines;
        pControl->DrawLine(x, y2 - 0.075 * height, x, y1 + 0.075 * height);
    }
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawHatchedBlock(CVistrel2D* pControl, double x1, double y1, double x2, double y2, int edge)
{
    if (!pControl)
        return;
    const DrawStyle start = BeginFigure();
    // The block is filled black in fill style 1 and outlined in line style 4; the edge picked
    // below is traced again in style 0.
    SetLineAndFill(nullptr, kBlack, 4, kBlack, 1);
    DrawRectangle(pControl, x1, y1, x2, y2);

    SetLineStyle(pControl, 0);
    // edge picks a single side: 1 is the x1 side, 2 the x2 side, 4 the y2 side and 8 the y1 side.
    // Combined values such as 3 match no case, so no edge is traced.
    switch (edge) {
    case 1:
        pControl->DrawLine(x1, y1, x1, y2);
        break;
    case 2:
        pControl->DrawLine(x2, y1, x2, y2);
        break;
    case 4:
        pControl->DrawLine(x1, y2, x2, y2);
        break;
    case 8:
        pControl->DrawLine(x1, y1, x2, y1);
        break;
    default:
        break;
    }
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawBarRow(CVistrel2D* pControl, int side, COLORREF colour, double x0, double y0,
                              DBLVector spacings, double depth, double layer, double barDiameter, double leftExtension,
                              double rightExtension)
{
    if (!pControl)
        return;
    // side 1 lays the row toward smaller y; any other value lays it toward larger y.
    const double u = side == 1 ? -1.0 : 1.0;
    // m sets where the end leaders stop. Depth 100 and layer 20 give m = 20 + 0.25 * 80 = 40. With
    // y0 = 0 and u = 1, the band then spans 80 to 100 and the end leaders run from 100 down to 60.
    const double m = layer + 0.25 * AbsDifference(depth, layer);
    const double top = y0 + depth * u;
    // The lambda sets black line style 1 itself, so every leader looks the same whatever the bar
    // loop left in m_style.
    auto leader = [&](double x, double y1, double y2) {
        SetLine(pControl, kBlack, 1);
        pControl->DrawLine(x, y1, x, y2);
    };
    // Any non-zero extension draws its end leader. A negative one puts the leader on the other
    // side of the end, but it is clamped to 0 for the band and adds no length there.
    if (leftExtension != 0.0)
        leader(x0 - leftExtension, top, y0 + (depth - m) * u);

    double x = x0;
    // spacings are gaps, so the positions add up: x0 = 0 with spacings {50, 100} puts bars at 50
    // and 150. x ends at the last bar and anchors the right extension.
    for (double s : spacings) {
        x += s;
        SetLineAndFill(nullptr, kBlack, 0, colour, 0);
        DrawCircle(pControl, x, y0, barDiameter);
        // Each bar's leader runs from its centre out to the far edge of the band.
        leader(x, y0, top);
        m_style.lineStyle = 0;
        m_style.fillColour = kBlack;
        // A black dot 0.2 of the bar size is drawn over the coloured circle at the same centre.
        DrawCircle(pControl, x, y0, 0.2 * barDiameter);
    }
    if (rightExtension != 0.0)
        leader(x + rightExtension, top, y0 + (depth - m) * u);

    leftExtension = std::max(leftExtension, 0.0);
    rightExtension = std::max(rightExtension, 0.0);
    SetLineAndFill(nullptr, kBlack, 0, colour, 0);
    // The band is layer thick at the far end of depth. It runs from the left extension to the
    // right extension past the last bar.
    DrawRectangle(pControl, x0 - leftExtension, y0 + (depth - layer) * u, x + rightExtension, top);
}

void CDrawContext::DrawBracketSymbol(CVistrel2D* pControl, int kind, COLORREF colour, double x, double y, double a,
                                     double b, double c, double d, double e, XYVector glyph)
{
    if (!pControl)
        return;
    // Kinds 1 and 17 point the bracket toward smaller y. Bit 0x10, set in 16 and 17, mirrors it to
    // the left of x.
    const double Y = (kind == 1 || kind == 17) ? -1.0 : 1.0;
    const double X = (kind & 0x10) ? -1.0 : 1.0;
    // g, a fifth of the glyph's height, is the thickness of the black bar. For kinds 0 and 16 it
    // also sets how far the inner leg ends below y, at g/2.
    const double g = 0.2 * (PointsMaxY(glyph) - PointsMinY(glyph));

    SetLineAndFill(pControl, kBlack, 0, colour, 0);
    XYVector outline;
    // Kinds 0 and 16 build a ten-corner outline rising a above y, and kinds 1 and 17 a six-corner
    // one reaching a below. Any other kind leaves the outline empty.
    if (kind == 0 || kind == 16) {
        outline = MakePointList10(XY{ x, y }, XY{ x, y + a }, XY{ x + b * X, y + a }, XY{ x + b * X, y + a - c },
                                  XY{ x + 2 * d * X, y + a - c }, XY{ x + 2 * d * X, y - g / 2 },
                                  XY{ x + (2 * d - e) * X, y - g / 2 }, XY{ x + (2 * d - e) * X, y + a - c },
                                  XY{ x + e * X, y + a - c }, XY{ x + e * X, y });
    } else if (kind == 1 || kind == 17) {
        outline = MakePointList6(XY{ x, y }, XY{ x, y - a }, XY{ x + b * X, y - a }, XY{ x + b * X, y - a + c },
                                 XY{ x + e * X, y - a + c }, XY{ x + e * X, y });
    }
    DrawPolygon(pControl, outline);

    m_style.fillColour = kBlack;
    // The bar, g thick and centred on y, runs 2d from x for Y > 0, which includes unknown kinds,
    // and d for the downward kinds.
    const double barEnd = x + (Y > 0 ? 2 * d : d) * X;
    DrawPolygon(pControl, MakePointList4(XY{ x, y - g / 2 }, XY{ barEnd, y - g / 2 }, XY{ barEnd, y + g / 2 },
                                         XY{ x, y + g / 2 }));

    // This line, drawn in the fill colour, lies over the outline edge at x + b X between heights a
    // and a - c, so that edge does not show against the fill.
    SetLineColour(pControl, colour, false);
    pControl->DrawLine(x + b * X, y + a * Y, x + b * X, y + (a - c) * Y);

    // X = -1 turns the glyph by 180 degrees.
    ScalePoints(glyph, 0.0, 0.0, X);
    // glyph is a copy, so the caller's points are untouched; its origin lands at x + d X on height
    // y.
    MovePoints(glyph, x + d * X, y);
    m_style.lineColour = kBlack;
    m_style.fillColour = colour;
    DrawPolygon(pControl, glyph);
}

void CDrawContext::DrawHeadedShaft(CVistrel2D* pControl, XY p1, XY p2, double width, double headLength)
{
    if (!pControl || width <= 0.0)
        return;
    // No style is set here, so all three parts use whatever line and fill are current.
    const double L = Distance2D(p1.x, p1.y, p2.x, p2.y);
    const double d = width;
    const double e = headLength;
    // Local axis from p2 (origin) through p1; the collar and block sit beyond p1.
    const double angle = LineAngle(p1.x, p1.y, p2.x, p2.y) + 3.14159265358979323846 / 2.0;
    // With width 10, headLength 20 and L 100, along the local axis before rotation: the shaft is
    // 10 wide over 0 to 120, the collar 17 wide over 100 to 104, and the block 14 wide over 104 to
    // 114. The shaft thus pokes 0.3 headLength past the block.
    for (XYVector part : { LocalRectangle(d / 2.0, 0.0, L + e), LocalRectangle(0.85 * d, L, L + 0.2 * e),
                           LocalRectangle(0.7 * d, L + 0.2 * e, L + 0.7 * e) }) {
        RotateMovePoints(part, angle, p2.x, p2.y);
        DrawPolygon(pControl, part);
    }
}

void CDrawContext::DrawRotationArrow(CVistrel2D* pControl, double cx, double cy, double startX, double startY,
                                     double sweepDegrees, double headPercent, long nObjectId)
{
    const double r = Distance2D(cx, cy, startX, startY);
    // A start point on the centre gives no radius, so nothing is drawn.
    if (!pControl || r <= 0.0)
        return;
    const double b1 = LineAngle(cx, cy, startX, startY) + DegToRad(sweepDegrees);
    const XY end = { cx + r * cos(b1), cy + r * sin(b1) };
    // h is the head length as a percentage of r, and a negative percentage means 60 %: r = 50
    // gives h = 30.
    const double h = r * (headPercent < 0.0 ? 60.0 : headPercent) / 100.0;
    // The tail sits back from the end by atan(h / r) toward smaller angles. For h = 30 and r = 50
    // that is about 31 degrees.
    const double bt = b1 - atan(h / r);
    const XY tail = { cx + r * cos(bt), cy + r * sin(bt) };

    const DrawStyle start = BeginFigure();
    m_style.fillStyle = 3;
    SendPen(pControl);
    // The arc ends where the head begins.
    pControl->DrawArc(cx, cy, startX, startY, tail.x, tail.y);
    // -1 leaves tags alone, 0 calls SetObjectTag(0, 0), and any other id is tagged with 2 as the
    // second argument. Any tag is cleared right after the head, so it brackets only the DrawArrow
    // call.
    if (nObjectId != -1)
        pControl->SetObjectTag(nObjectId, nObjectId != 0 ? 2 : 0);
    m_style.fillStyle = 0;
    DrawArrow(pControl, tail.x, tail.y, end.x, end.y, h, 0);
    if (nObjectId != -1)
        pControl->SetObjectTag(0, 0);
    PutBackStyle(pControl, start);
}

void ClearDrawing(CVistrel2D* pControl)
{
    if (pControl)
        pControl->Clear();
}
