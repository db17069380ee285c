// 2D dimensioned figures: angle marks, automatic dimensions, a turned rectangle and a trapezoidal
// section with their dimensions, polylines and parabolas.
#include "CDrawContext.h"

#include <algorithm>
#include <cmath>

#include "CVistrel2D.h"
#include "CurveFunctions.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"
#include "TrigFunctions.h"
#include "XYLine.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kSectionGrey = RGB(212, 212, 212);
const COLORREF kLowerGrey = RGB(192, 192, 192);

XY Offset(XY p, XY dir, double factor)
{
    return XY{ p.x + factor * dir.x, p.y + factor * dir.y };
}

}  // namespace

void CDrawContext::DrawAngleDimension(CVistrel2D* pControl, double x1, double y1, double x2, double y2,
                                      double angleRad, const char* pszText, long nObjectId)
{
    const double degrees = RadToDeg(angleRad);
    if (!pControl || (degrees > -0.5 && degrees < 0.5))
        return;
    // Without text the label is the absolute angle in degrees to 2 decimals, so -30 degrees reads
    // as 30.
    const CString label = HasText(pszText) ? CString(pszText) : FormatDouble(std::fabs(degrees), 2);
    // Both legs, and so the arc, have the length of the first leg.
    const double r = Distance2D(x1, y1, x2, y2);
    // The second leg is the first turned about the vertex.
    const double c = cos(angleRad);
    const double s = sin(angleRad);
    // Example: vertex (0,0), first leg end (1,0) and 90 degrees give c 0 and s 1, so q is (0,1).
    const XY q = { x1 + (x2 - x1) * c - (y2 - y1) * s, y1 + (x2 - x1) * s + (y2 - y1) * c };

    // The label sits at the height midway between the two leg ends. When the second leg ends left
    // of the vertex, the label ends at the leftmost extent, so its width is subtracted. Otherwise
    // it starts at the rightmost extent. Example: (0,0), (1,0), 90 degrees gives text (1, 0.5).
    XY text = { 0.0, (q.y + y2) / 2.0 };
    if (x1 == x2)
        text.x = x2;
    else if (q.x < x1)
        text.x = std::min(std::min(x1 - r, x2), q.x) - GetTextWidth(pControl, label);
    else
        text.x = std::max(std::max(x1 + r, x2), q.x);

    // The style in force before the figure, restored at the end by PutBackStyle.
    const DrawStyle start = BeginFigure();
    // Drawing that follows carries nObjectId with tag kind 2, or 0 and 0 without an id; the tag is
    // reset to 0 after the text.
    pControl->SetObjectTag(nObjectId, nObjectId != 0 ? 2 : 0);
    SetLine(pControl, m_style.activeColour, 0);
    SetFill(pControl, m_style.activeColour, 3);
    // The flag is cleared before SendPen, so the pen sent for an untagged dimension reflects the
    // cleared flag.
    if (nObjectId == 0)
        m_style.flag = 0;
    SendPen(pControl);

    pControl->DrawLine(x1, y1, x2, y2);
    pControl->DrawLine(x1, y1, q.x, q.y);
    // The arc runs counter-clockwise between the two legs.
    if (angleRad > 0.0)
        pControl->DrawArc(x1, y1, x2, y2, q.x, q.y);
    else
        pControl->DrawArc(x1, y1, q.x, q.y, x2, y2);
    pControl->DrawText(text.x, text.y, 0.0, m_style.textHeight, label);
    pControl->SetObjectTag(0, 0);
    PutBackStyle(pControl, start);
}

// Each offset is 0 when the two ends share that coordinate to 4 decimals, else -0.0001. Example:
// (0,0) to (5,0) gives offset 0 and offset2 -0.0001.
void CDrawContext::DrawDimensionAuto(CVistrel2D* pControl, double x1, double y1, double x2, double y2,
                                     const char* pszText, long nObjectId, double textHeight, int nFlags)
{
    const double offset = EqualAtDecimals(y1, y2, 4) ? 0.0 : -0.0001;
    const double offset2 = EqualAtDecimals(x1, x2, 4) ? 0.0 : -0.0001;
    DrawDimension(pControl, x1, y1, x2, y2, offset, offset2, pszText, nObjectId, textHeight, nFlags);
}

// (x,y) is the centre. u runs along the width and n across it, and the corners b, c, d and e go
// round from the corner at +u and +n.
void CDrawContext::DrawRotatedRectangle(CVistrel2D* pControl, double x, double y, double angleRad, double width,
                                        double height, bool bDimensions, double distance, const char* pszText1,
                                        long nId1, const char* pszText2, long nId2, const char* pszText3, long nId3)
{
    if (!pControl)
        return;
    const XY u = { cos(angleRad), sin(angleRad) };
    const XY n = { -sin(angleRad), cos(angleRad) };
    // Example: centre (0,0), angle 0, width 4, height 2 gives b (2,1), c (-2,1), d (-2,-1), e
    // (2,-1).
    const XY b = Offset(Offset(XY{ x, y }, u, width / 2.0), n, height / 2.0);
    const XY c = Offset(b, u, -width);
    const XY d = Offset(c, n, -height);
    const XY e = Offset(d, u, width);

    const DrawStyle start = BeginFigure();
    DrawPolygon(pControl, MakePointList4(b, c, d, e));
    // Each dimension is drawn only with a positive id and non-empty text.
    if (bDimensions) {
        SetLineAndFill(pControl, m_style.activeColour, 0, m_style.activeColour, 3);
        if (nId1 > 0 && HasText(pszText1)) {
            // The first dimension runs parallel to edge d-e, moved distance away from the
            // rectangle along -n.
            const XY a1 = Offset(d, n, -distance);
            const XY a2 = Offset(e, n, -distance);
            DrawDimension(pControl, a1.x, a1.y, a2.x, a2.y, 0.0, -0.001, pszText1, nId1, 0.0, 0);
        }
        if (nId2 > 0 && HasText(pszText2)) {
            // The second runs parallel to edge e-b, moved distance along u.
            const XY a1 = Offset(e, u, distance);
            const XY a2 = Offset(b, u, distance);
            DrawDimension(pControl, a1.x, a1.y, a2.x, a2.y, -0.001, 0.0, pszText2, nId2, 0.0, 0);
        }
        // The reference leg runs horizontally from corner d. Turned by angleRad, it lies along
        // edge d-e, so the arc shows the rectangle's turn.
        if (nId3 > 0 && HasText(pszText3))
            DrawAngleDimension(pControl, d.x, d.y, d.x + 0.75 * width, d.y, angleRad, pszText3, nId3);
    }
    PutBackStyle(pControl, start);
}

void CDrawContext::DrawRotatedRectangle(CVistrel2D* pControl, double x, double y, double angleRad, double width,
                                        double height)
{
    DrawRotatedRectangle(pControl, x, y, angleRad, width, height, false, 0.0, "", 0, "", 0, "", 0);
}

void CDrawContext::DrawTrapezoidSection(CVistrel2D* pControl, double x1, double y1, double x2, double y2,
                                        double offsetLeft, double offsetRight, double height, double width,
                                        const char* pszText1, const char* pszText2, double textHeight)
{
    // Example: offsets 2 and -1 lie on opposite sides, so g is 2 + 1 = 3; offsets 2 and 1 give g =
    // 2.
    const bool bSameSide = (offsetLeft > 0.0 && offsetRight > 0.0) || (offsetLeft <= 0.0 && offsetRight <= 0.0);
    const double g = bSameSide ? std::max(std::fabs(offsetLeft), std::fabs(offsetRight))
                               : std::fabs(offsetLeft) + std::fabs(offsetRight);
    // The scales divide by these.
    if (!pControl || height == 0.0 || width == 0.0 || g == 0.0)
        return;
    // A tenth of the box width. The section starts 2m from x1, leaving room for the vertical
    // dimensions at x1 and x1 + m.
    const double m = 0.1 * (x2 - x1);
    const double xs = x1 + 2.0 * m;
    // Example: x1 0, x2 10 (m 1, xs 2), height 4, width 2, g 3 gives sx = 8 / (2 * 3) = 4/3.
    const double sy = (y2 - y1) / height;
    const double sx = (x2 - xs) / ((height / width) * g);
    const double a = offsetLeft * sx;
    const double b = offsetRight * sx;
    // Since y1 + height * sy equals y2, ys lies width * sy from y2 toward y1.
    const double ys = y1 + height * sy - width * sy;

    // With both offsets positive the reference edge is x2; with only a positive it is xs + a; with
    // neither positive it stays xs.
    double xr = xs;
    if (a > 0.0 && b > 0.0)
        xr = x2;
    else if (a > 0.0)
        xr = xs + a;
    else if (b > 0.0)
        xr = x2 - std::fabs(a);
    // t and s sit a and b to the left of the reference edge, at levels y2 and ys.
    const XY t = { xr - a, y2 };
    const XY s = { xr - b, ys };
    XYLine side;
    side.Set(t, s);
    XYLine bottom;
    bottom.Set(x1, y1, x2, y1);
    // The sloped side through t and s, extended to level y1, gives the lower polygon's fourth
    // corner.
    const XY bottomCorner = side.Intersect(bottom);
    const CString heightLabel = FormatDouble(height, 2) + " m";
    const CString widthLabel = FormatDouble(width, 2) + " m";

    const DrawStyle start = BeginFigure();
    SetLineAndFill(nullptr, kBlack, 0, kSectionGrey, 0);
    DrawPolygon(pControl, MakePointList4(XY{ xr, y2 }, XY{ xr, ys }, s, t));
    m_style.fillColour = kLowerGrey;
    DrawPolygon(pControl, MakePointList4(XY{ xr, y1 }, XY{ xr, ys }, s, bottomCorner));

    // The two offset dimensions are always drawn. The height and width dimensions need m > 0,
    // which holds only when x2 > x1.
    SetTextSize(pControl, static_cast<float>(textHeight), 16);
    DrawDimension(pControl, xr, y2, t.x, t.y, 0.0, -0.001, pszText1, 0, 0.0, 0);
    DrawDimension(pControl, s.x, s.y, xr, ys, 0.0, -0.001, pszText2, 0, 0.0, 0);
    if (m > 0.0) {
        DrawDimension(pControl, x1, y2, x1, y1, -0.001, 0.0, heightLabel, 0, 0.0, 0);
        DrawDimension(pControl, x1 + m, y2, x1 + m, ys, -0.001, 0.0, widthLabel, 0, 0.0, 0);
    }
    PutBackStyle(pControl, start);
}

// The points come from ParabolaPoints through start, through and end, and are joined as a
// polyline.
void CDrawContext::DrawParabola(CVistrel2D* pControl, XY start, XY through, XY end, int segments)
{
    if (!pControl)
        return;
    XYVector points;
    ParabolaPoints(start, through.x, through.y, end.x, end.y, segments, points);
    DrawPolyline2D(pControl, points);
}

// Each point is joined to the next, so fewer than two points draw nothing.
void DrawPolyline2D(CVistrel2D* pControl, XYVector points)
{
    if (!pControl)
        return;
    for (size_t i = 1; i < points.size(); ++i)
        pControl->DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}
