// 2D load figures and diagrams: point and line loads, the control's load band, a value scale,
// a column chart and the moment parabola of a single span.
#include "CDrawContext.h"

#include <algorithm>
#include <cmath>

#include "CVistrel2D.h"
#include "CurveFunctions.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"
#include "TrigFunctions.h"

namespace {

// Draws load figures onto a CVistrel2D control: arrows for a point load, a trapezoid with end
// arrows for a line load, the control's own load band, a three-step value scale, a column chart
// and a single-span moment parabola. Point and line loads get their drawn lengths from the helpers
// below, which scale a value against maxValue and a reference length L, so loads drawn with the
// same maxValue and L can be compared by length. Member methods wrap their drawing in BeginFigure
// and PutBackStyle to save and restore the context's style. DrawMomentParabola is a free function
// that builds its own CDrawContext. Shapes drawn with a nonzero nObjectId are tagged on the
// control.
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kLoadArea = RGB(181, 218, 255);
const COLORREF kTagColour = RGB(64, 64, 192);
const COLORREF kGridGrey = RGB(192, 192, 192);

// Head length of a load arrow: percent of L, the default for a negative percent.
double HeadLength(double L, double headPercent, double defaultPercent)
{
    // A negative headPercent selects the default, and zero gives a head length of 0. Example: L =
    // 10, headPercent = -1 and a default of 35 give 3.5.
    return L * (headPercent < 0.0 ? defaultPercent : headPercent) / 100.0;
}

// Drawn length of a load value: at least 0.4 L, L for the largest value.
double LoadLength(double value, double maxValue, double L)
{
    // The length grows linearly from 0.4 L at value 0 to L at |value| = maxValue. The sign is
    // ignored, and a value above maxValue goes past L. Example: L = 2 and value 5 of 10 give 0.8 +
    // 0.5 * 1.2 = 1.4. maxValue must be nonzero; both callers check this before calling.
    return 0.4 * L + std::fabs(value) / maxValue * (L - 0.4 * L);
}

// A label may reach up to L: above, it is moved down to L - the text height.
XY LimitLabel(XY p, double L, double textHeight)
{
    // p is the label's lower-left corner in the load's local frame, before rotation. Example: with
    // L = 2 and textHeight 0.3, a label at y 1.9 moves down to 1.7.
    if (p.y + textHeight > L)
        p.y = L - textHeight;
    return p;
}

}  // namespace

void CDrawContext::DrawPointLoad(CVistrel2D* pControl, double x, double y, double maxValue, double L, double value,
                                 double angleRad, long nObjectId, const char* pszText, double headPercent)
{
    // A zero value draws nothing, and a zero maxValue would divide by zero in LoadLength.
    if (!pControl || value == 0.0 || maxValue == 0.0)
        return;
    const double h = HeadLength(L, headPercent, 35.0);
    const double length = LoadLength(value, maxValue, L);
    const double textHeight = m_style.textHeight;
    // In the local frame before rotation, the load runs along y from its drawn length down to the
    // tip at the origin. The label is centred on that line, 0.1 L below the tail.
    XYVector points = { { 0.0, length },
                        { 0.0, 0.0 },
                        LimitLabel(XY{ -GetTextWidth(pControl, pszText) / 2.0, length - 0.1 * L }, L, textHeight) };
    // Rotates the points by angleRad and moves them to (x, y), so the arrow tip lands on the load
    // point.
    RotateMovePoints(points, angleRad, x, y);
    XY tail = points[0];
    XY tip = points[1];
    // A negative value reverses the arrow so it points away from the load point; its length stays
    // the same.
    if (value < 0.0)
        std::swap(tail, tip);

    const DrawStyle start = BeginFigure();
    SetLineAndFill(pControl, m_style.leaderColour, 0, m_style.leaderColour, 0);
    // The arrow is drawn twice: once tagged with nObjectId and once with id 0.
    DrawArrow(pControl, tail.x, tail.y, tip.x, tip.y, h, nObjectId);
    DrawArrow(pControl, tail.x, tail.y, tip.x, tip.y, h, 0);
    DrawRotatedText(pControl, RadToDeg(angleRad), points[2].x, points[2].y, pszText, nObjectId);
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawLineLoad(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double maxValue,
                                double L, double q1, double q2, double reserved, long nObjectId, const char* pszText1,
                                const char* pszText2, double headPercent)
{
    // Returns on a null control, a zero-length segment, both intensities zero, or a zero maxValue
    // that LoadLength would divide by.
    if (!pControl || (x1 == x2 && y1 == y2) || (q1 == 0.0 && q2 == 0.0) || maxValue == 0.0)
        return;
    const double h = HeadLength(L, headPercent, 35.0);
    // Puts the left end first, so the local frame runs toward increasing x and the angle is taken
    // from a left-to-right line.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Each end is scaled on its own. Example: L = 2, maxValue 10, q1 = 5 and q2 = 10 give l1 = 1.4
    // and l2 = 2, so the top edge slopes.
    const double l1 = LoadLength(q1, maxValue, L);
    const double l2 = LoadLength(q2, maxValue, L);
    const double span = Distance2D(x1, y1, x2, y2);
    const double th = m_style.textHeight;
    const double w1 = GetTextWidth(pControl, pszText1);
    const double w2 = GetTextWidth(pControl, pszText2);
    // P0 to P5, then the labels at the start, the end and the middle.
    XYVector p = { { 0.0, 0.0 },
                   { 0.0, 0.2 * L },
                   { 0.0, l1 },
                   { span, 0.0 },
                   { span, 0.2 * L },
                   { span, l2 },
                   LimitLabel(XY{ -w1 / 2.0, l1 - 0.1 * L }, L, th),
                   LimitLabel(XY{ span - w2 / 2.0, l2 - 0.1 * L }, L, th),
                   LimitLabel(XY{ span / 2.0 - w1 / 2.0, (l1 + l2) / 2.0 - 0.1 * L }, L, th) };
    // P0 and P3 lie on the loaded line, P1 and P4 sit 0.2 L off it where the area starts, and P2
    // and P5 sit at the two end lengths. The segment's angle then turns this frame onto the
    // drawing.
    const double angle = LineAngle(x1, y1, x2, y2);
    RotateMovePoints(p, angle, x1, y1);

    const DrawStyle start = BeginFigure();
    SetLineAndFill(pControl, m_style.leaderColour, 4, kLoadArea, 0);
    const XYVector area = MakePointList4(p[1], p[2], p[5], p[4]);
    // The trapezoid P1-P2-P5-P4 is drawn twice: once tagged (tag kind 2 when nObjectId is set) and
    // once untagged. The tag is reset to 0 in between and again after the outline, so later shapes
    // stay untagged.
    pControl->SetObjectTag(nObjectId, nObjectId != 0 ? 2 : 0);
    DrawPolygon(pControl, area);
    pControl->SetObjectTag(0, 0);
    DrawPolygon(pControl, area);

    // The outline is drawn solid. This change to m_style also carries into the SendPen calls
    // below. For a tagged load, the tag colour replaces the leader colour.
    m_style.lineStyle = 0;
    if (nObjectId != 0) {
        pControl->SetObjectTag(nObjectId, 2);
        pControl->SetPen(kTagColour, 0, m_style.fillStyle, TRUE);
    } else {
        SendPen(pControl);
    }
    // Outlines the area without its base: the two end edges and the top edge P2-P5.
    pControl->DrawLine(p[1].x, p[1].y, p[2].x, p[2].y);
    pControl->DrawLine(p[4].x, p[4].y, p[5].x, p[5].y);
    pControl->DrawLine(p[2].x, p[2].y, p[5].x, p[5].y);
    pControl->SetObjectTag(0, 0);

    // The dashed base line has a pen of its own; the arrows are drawn in the style again.
    pControl->SetPen(kLoadArea, 1, m_style.fillStyle, m_style.flag != 0);
    pControl->DrawLine(p[1].x, p[1].y, p[4].x, p[4].y);
    SendPen(pControl);

    // Each arrow runs from the top of the area down to the loaded line. A negative end value
    // reverses that end's arrow.
    XY a1[2] = { p[2], p[0] };
    XY a2[2] = { p[5], p[3] };
    if (q1 < 0.0)
        std::swap(a1[0], a1[1]);
    if (q2 < 0.0)
        std::swap(a2[0], a2[1]);
    // Each pair of arrows is drawn first tagged with nObjectId, then with id 0.
    for (long id : { nObjectId, 0L }) {
        DrawArrow(pControl, a1[0].x, a1[0].y, a1[1].x, a1[1].y, h, id);
        DrawArrow(pControl, a2[0].x, a2[0].y, a2[1].x, a2[1].y, h, id);
    }

    const double degrees = RadToDeg(angle);
    // With both texts, each label sits over its own end. Otherwise a single label goes to the
    // middle of the top edge, using pszText1 if it has text and pszText2 if not.
    if (HasText(pszText1) && HasText(pszText2)) {
        DrawRotatedText(pControl, degrees, p[6].x, p[6].y, pszText1, nObjectId);
        DrawRotatedText(pControl, degrees, p[7].x, p[7].y, pszText2, nObjectId);
    } else {
        DrawRotatedText(pControl, degrees, p[8].x, p[8].y, HasText(pszText1) ? pszText1 : pszText2, nObjectId);
    }
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawLoadBand(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double maxValue,
                                double L, double q1, double q2, double angleDegrees, long nObjectId,
                                const char* pszText1, const char* pszText2, double headPercent)
{
    // Negative intensities are clamped to 0, so a band with only negative values is not drawn.
    q1 = std::max(q1, 0.0);
    q2 = std::max(q2, 0.0);
    // Endpoints that agree to 4 decimals count as a single point.
    if (!pControl || (q1 == 0.0 && q2 == 0.0) || (EqualAtDecimals(x1, x2, 4) && EqualAtDecimals(y1, y2, 4)))
        return;
    const double s = HeadLength(L, headPercent, 10.0);
    // Unlike LoadLength, there is no 0.4 L floor here. A length is q / maxValue * L, or q itself
    // in drawing units when maxValue is not positive.
    double l1 = maxValue > 0.0 ? q1 / maxValue * L : q1;
    double l2 = maxValue > 0.0 ? q2 / maxValue * L : q2;
    // Each length stays at least 1.5 head lengths. Example: L = 10 and headPercent -1 give s = 1,
    // so q1 = 1 with maxValue 10 (l1 = 1) is raised to 1.5.
    l1 = std::max(l1, 1.5 * s);
    l2 = std::max(l2, 1.5 * s);

    // An angleDegrees of exactly -1 means the direction comes from the endpoints; any other value
    // is taken as degrees.
    const double alpha = angleDegrees == -1.0 ? SafeAtan(x2 - x1, y2 - y1) : DegToRad(angleDegrees);
    // The head vector; the control takes its y and x components as the arrows' direction, so
    // the arrows stand across the span (straight down onto a level span).
    double head[2] = { -cos(alpha) * s, sin(alpha) * s };
    // A short component would give no visible head: at least half the text height.
    const double minimum = m_style.textHeight / 2.0;
    // Components that are exactly 0 stay 0; others shorter than the minimum are raised to it and
    // keep their sign. Example: with textHeight 0.4, 0.05 becomes 0.2 and -0.05 becomes -0.2.
    for (double& v : head) {
        if (v != 0.0 && std::fabs(v) < minimum)
            v = v < 0.0 ? -minimum : minimum;
    }

    const DrawStyle start = BeginFigure();
    if (nObjectId != 0) {
        pControl->SetObjectTag(nObjectId, 2);
        pControl->SetPen(kTagColour, 0, 3, TRUE);
    } else {
        SendPen(pControl);
    }
    // The band is filled in the leader colour and gets a leader-colour pen, which is set after the
    // tag pen.
    m_style.fillColour = m_style.leaderColour;
    pControl->SetPen(m_style.leaderColour, 0, 0, m_style.flag != 0);
    // The control takes floats, so coordinates, head components and lengths are narrowed here. The
    // head is passed y component first.
    pControl->DrawLoadBand(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                           static_cast<float>(y2), static_cast<float>(head[1]), static_cast<float>(head[0]),
                           static_cast<float>(l1), static_cast<float>(l2), pszText1, pszText2);
    // The following shapes are no part of the load.
    if (nObjectId != 0)
        pControl->SetObjectTag(0, 0);
    PutBackStyle(pControl, start);
    // Sends the restored style's pen to the control again, after the pens set above.
    SendPen(pControl);
}

void CDrawContext::DrawValueScale(CVistrel2D* pControl, double x1, double y1, double x2, double y2, int side,
                                  double textHeight, double maxValue, std::vector<ScaleMark> marks,
                                  const char* pszCaption, const char* pszUnit)
{
    // Sides 1 and 2 put the scale on a horizontal axis at y1; sides 3 and 4 put it on a vertical
    // axis at x1. Any other side draws nothing.
    if (!pControl || side < 1 || side > 4)
        return;
    const double W = AbsDifference(x1, x2);
    const double H = AbsDifference(y1, y2);
    // t is the tick length and also how far the axis and the cross line overshoot the origin: 2%
    // of the larger extent.
    const double t = 0.02 * std::max(W, H);
    const double h = textHeight;
    SetTextSize(pControl, static_cast<float>(h), 16);

    const bool bHorizontal = side <= 2;
    // Three steps cover 3/3.5 of the axis. Example: W = 7 gives s = 2, so ticks fall at 2, 4 and 6
    // from the origin.
    const double s = (bHorizontal ? W : H) / 3.5;
    // The axis start (value 0) and the direction in which the values grow.
    double origin = 0.0;
    double dir = 1.0;
    XYPair axis = {};
    XYPair cross = {};
    // Side 1 starts at x2 and side 4 at y2; sides 2 and 3 start at x1 and y1. dir points from the
    // origin toward the other end, whichever way round the coordinates are given.
    switch (side) {
    case 1:
        origin = x2;
        dir = x1 < x2 ? -1.0 : 1.0;
        axis = XYPair{ { x2 + t, y1 }, { x1, y1 } };
        cross = XYPair{ { x2, y1 - t }, { x2, y2 } };
        break;
    case 2:
        origin = x1;
        dir = x2 < x1 ? -1.0 : 1.0;
        axis = XYPair{ { x1 - t, y1 }, { x2, y1 } };
        cross = XYPair{ { x1, y1 - t }, { x1, y2 } };
        break;
    case 3:
        origin = y1;
        dir = y2 < y1 ? -1.0 : 1.0;
        axis = XYPair{ { x1, y1 - t }, { x1, y2 } };
        cross = XYPair{ { x1 - t, y1 }, { x2, y1 } };
        break;
    default:
        origin = y2;
        dir = y1 < y2 ? -1.0 : 1.0;
        axis = XYPair{ { x1, y2 + t }, { x1, y1 } };
        cross = XYPair{ { x1 - t, y2 }, { x2, y2 } };
        break;
    }
    // Maps a number of steps to a coordinate on the axis; 3 steps is maxValue.
    auto position = [&](double steps) { return origin + dir * steps * s; };

    const DrawStyle start = BeginFigure();
    SetLineAndFill(pControl, kBlack, 1, kBlack, 0);
    DrawArrow(pControl, axis.p1.x, axis.p1.y, axis.p2.x, axis.p2.y, 1.2 * t, 0);
    pControl->DrawLine(cross.p1.x, cross.p1.y, cross.p2.x, cross.p2.y);
    for (int k = 1; k <= 3; ++k) {
        const double p = position(k);
        if (bHorizontal)
            pControl->DrawLine(p, y1, p, y1 - t);
        else
            pControl->DrawLine(x1, p, x1 - t, p);
    }

    // 0.666 and 0.333 as the labels always had them.
    const CString labels[3] = { FormatDouble(0.333 * maxValue, 2), FormatDouble(0.666 * maxValue, 2),
                                FormatDouble(maxValue, 2) };
    double labelWidth = 0.0;
    for (int k = 1; k <= 3; ++k) {
        const double w = GetTextWidth(pControl, labels[k - 1]);
        labelWidth = std::max(labelWidth, w);
        const double p = position(k);
        // On a horizontal scale, each label is turned 90 degrees beside its tick and ends t from
        // the axis. On a vertical scale, labels are level and end t left of the axis.
        if (bHorizontal)
            DrawRotatedText(pControl, 90.0, p + h / 2.0, y1 - t - w, labels[k - 1], 0);
        else
            DrawRotatedText(pControl, 0.0, x1 - t - w, p - h / 2.0, labels[k - 1], 0);
    }

    const double captionWidth = GetTextWidth(pControl, pszCaption);
    // One caption position per side, chosen by side - 1: left of the scale, right of it, beyond
    // y2, or beyond y1.
    const XY captionAt[4] = { { x1 - captionWidth - 0.3 * h, y1 - h / 2.0 },
                              { x2 + 0.3 * h, y1 - h / 2.0 },
                              { x1 - captionWidth / 2.0, y2 + 0.2 * h },
                              { x1 - captionWidth / 2.0, y1 - 1.2 * h } };
    DrawRotatedText(pControl, 0.0, captionAt[side - 1].x, captionAt[side - 1].y, pszCaption, 0);

    const double unitWidth = GetTextWidth(pControl, pszUnit);
    // The unit is placed past the widest label, so it clears all three labels.
    if (bHorizontal)
        DrawRotatedText(pControl, 0.0, x1 + W / 2.0 - unitWidth / 2.0, y1 - t - labelWidth - 1.2 * h, pszUnit, 0);
    else
        DrawRotatedText(pControl, 90.0, x1 - t - labelWidth - 0.8 * h, y1 + H / 2.0 - unitWidth / 2.0, pszUnit, 0);

    // Marks need a scale: none for a maximum of 0 or less.
    for (const ScaleMark& mark : marks) {
        // The negated comparisons also skip NaN values.
        if (!(mark.value > 0.0) || !(maxValue > 0.0))
            continue;
        // A mark uses the same step mapping: value / maxValue of three steps, so a mark at half
        // the maximum sits at 1.5 steps. Its line crosses the whole scale area, and its name ends
        // at y2 or x2.
        const double p = position(mark.value / maxValue * 3.0);
        const double w = GetTextWidth(pControl, mark.name);
        if (bHorizontal) {
            pControl->DrawLine(p, y1, p, y2);
            DrawRotatedText(pControl, 90.0, side == 1 ? p + 1.2 * h : p - 0.2 * h, y2 - w, mark.name, 0);
        } else {
            pControl->DrawLine(x1, p, x2, p);
            DrawRotatedText(pControl, 0.0, x2 - w, side == 3 ? p - 1.2 * h : p + 0.2 * h, mark.name, 0);
        }
    }
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawColumnChart(CVistrel2D* pControl, double x1, double y1, double x2, double y2,
                                   double textHeight, double topValue, double referenceValue,
                                   std::vector<ChartColumn> columns, const char* pszText1, const char* pszText2,
                                   double columnWidth, double gap)
{
    // G starts at referenceValue and rises to the largest column value. All heights and both lines
    // are fractions of G times H.
    double G = referenceValue;
    for (const ChartColumn& column : columns)
        G = std::max(G, column.value);
    // The heights are fractions of the greatest value.
    if (!pControl || !(G > 0.0))
        return;
    const double W = AbsDifference(x1, x2);
    const double H = AbsDifference(y1, y2);
    const double n = static_cast<double>(columns.size());
    // A textHeight of exactly -1 means the style's text height. A columnWidth of -1 and a gap of 0
    // likewise select the defaults below.
    const double t = textHeight == -1.0 ? m_style.textHeight : textHeight;
    // The pitch is capped at a fifth of W. Example: W = 100 with four columns gives min(20, 26) =
    // 20, so w = 18 and g = 2. With no columns, W / n is infinite and the loop draws nothing.
    const double pitch = std::min(0.2 * W, W / n + 1.0);
    const double w = columnWidth != -1.0 ? columnWidth : 0.9 * pitch;
    const double g = gap != 0.0 ? gap : 0.1 * pitch;
    // Heights are subtracted from y2, so a value of G reaches y2 - H.
    const double yTop = y2 - topValue / G * H;
    const double yReference = y2 - referenceValue / G * H;

    const DrawStyle start = BeginFigure();
    SetLine(pControl, kBlack, 0);
    pControl->DrawLine(x1, yTop, x2, yTop);
    pControl->DrawLine(x1, yReference, x2, yReference);

    // Centres the row: n columns and n - 1 gaps take n(w + g) - g. In the example that is 78 of
    // 100, so the first column starts 11 in from x1.
    double left = x1 + (W - n * (w + g) + g) / 2.0;
    for (const ChartColumn& column : columns) {
        const double height = column.value / G * H;
        SetLineColour(pControl, kBlack, false);
        // The column name goes under the baseline, and the value text t beyond the column's top.
        DrawAlignedText(pControl, left + w / 2.0, y2 + 0.25 * t, 0x20, column.name, 0);
        DrawAlignedText(pControl, left + w / 2.0, y2 - height - t, 0x20, column.valueText, 0);
        // A column above referenceValue takes colour3; otherwise one below topValue takes colour1;
        // any other takes colour2. The reference test wins when both hold.
        COLORREF colour = column.colour2;
        if (column.value > referenceValue)
            colour = column.colour3;
        else if (column.value < topValue)
            colour = column.colour1;
        SetLineAndFill(pControl, colour, 0, colour, 0);
        DrawRectangle(pControl, left, y2, left + w, y2 - height);
        left += w + g;
    }

    // Empty texts show the values of their lines.
    const CString text1 = HasText(pszText1) ? CString(pszText1) : FormatDouble(topValue, 2);
    const CString text2 = HasText(pszText2) ? CString(pszText2) : FormatDouble(referenceValue, 2);
    SetLineColour(pControl, kBlack, false);
    DrawText(pControl, x1, yTop, text1, 0);
    DrawText(pControl, x1, yReference, text2, 0);
    PutBackStyle(pControl, start);
}

void DrawMomentParabola(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double span, double xMax,
                        double maxMoment, bool bGrid, COLORREF fill, const char* pszText1, const char* pszText2,
                        double unit, bool bArrows)
{
    // Returns on a zero span, which k would divide by, or on a zero drawing width.
    if (!pControl || span == 0.0 || x1 == x2)
        return;
    CDrawContext dc;
    const CString maxLabel = "max M=" + FormatDouble(maxMoment, 2) + " KNm";
    const CString xLabel = "xM=" + FormatDouble(xMax, 2) + " m";
    const double width = x2 - x1;
    // k converts span units to drawing units. maxMoment is scaled by it only to get its sign.
    const double k = width / span;
    const double xs = xMax * k;
    const double ms = maxMoment * k;
    const bool bPositive = ms > 0.0;
    // For a positive moment, the base line is at y2 and the vertex at y1; for a negative one,
    // these swap.
    const double yb = bPositive ? y2 : y1;
    const XY vertex = { x1 + xs, bPositive ? y1 : y2 };

    // Both halves into one list; the vertex stands in it twice.
    XYVector curve;
    // n and 100 - n split 100 between the left and right halves in proportion to the vertex
    // position. Example: span 10, xMax 5 and width 200 give k = 20, xs = 100 and n = 50.
    const int n = static_cast<int>(xs / width * 100.0);
    ParabolaPoints(XY{ x1, yb }, vertex.x - 0.001 * width, vertex.y, vertex.x, vertex.y, n, curve);
    ParabolaPoints(vertex, vertex.x + 0.001 * width, vertex.y, x2, yb, 100 - n, curve);

    dc.SetTextSize(pControl, static_cast<float>(unit), 16);
    if (bGrid) {
        dc.SetLine(pControl, kGridGrey, 3);
        // Draws 8 horizontal and 12 vertical lines, dividing the box into 7 by 11 cells.
        for (int i = 0; i <= 7; ++i) {
            const double y = y1 + i / 7.0 * (y2 - y1);
            pControl->DrawLine(x1, y, x2, y);
        }
        for (int i = 0; i <= 11; ++i) {
            const double x = x1 + i / 11.0 * (x2 - x1);
            pControl->DrawLine(x, y1, x, y2);
        }
    }
    // A fill of 0 switches to fill style 3; any other colour uses fill style 0.
    dc.SetLineAndFill(nullptr, kBlack, 0, fill, fill == 0 ? 3 : 0);
    dc.DrawPolygon(pControl, curve);

    dc.SetLineStyle(pControl, 1);
    pControl->DrawLine(x1, yb, x2, yb);
    // A short tick through the vertex, 0.2 unit to either side.
    pControl->DrawLine(vertex.x, vertex.y + 0.2 * unit, vertex.x, vertex.y - 0.2 * unit);
    // Support arrows at both ends, drawn from 4 units to 1 unit off the base line.
    dc.DrawArrow(pControl, x1, yb - 4.0 * unit, x1, yb - unit, unit, 0);
    dc.DrawArrow(pControl, x2, yb - 4.0 * unit, x2, yb - unit, unit, 0);

    dc.DrawAlignedText(pControl, x1, yb - 5.3 * unit, 0x20, pszText1, 0);
    dc.DrawAlignedText(pControl, x2, yb - 5.3 * unit, 0x20, pszText2, 0);
    dc.DrawAlignedText(pControl, vertex.x, bPositive ? vertex.y - 1.3 * unit : vertex.y + 0.3 * unit, 0x20, maxLabel,
                       0);
    const double yd = bPositive ? yb + 0.5 * unit : yb - 1.3 * unit;
    dc.DrawDimension(pControl, x1, yd, vertex.x, yd, 0.0, -0.001, xLabel, 0, 0.0, 0);
    // Adds horizontal arrows running from 1 to 4 units beyond each end of the base line.
    if (bArrows) {
        dc.DrawArrow(pControl, x1 - unit, yb, x1 - 4.0 * unit, yb, unit, 0);
        dc.DrawArrow(pControl, x2 + unit, yb, x2 + 4.0 * unit, yb, unit, 0);
    }
}
