// The 2D primitives of the drawing context.
#include "CDrawContext.h"

#include <cmath>

#include "CVistrel2D.h"
#include "GeoMathHelpers.h"

void CDrawContext::DrawLine(CVistrel2D* pControl, double x1, double y1, double x2, double y2)
{
    if (pControl)
        pControl->DrawLine(x1, y1, x2, y2);
}

// Copies the points into separate x and y arrays because the control takes parallel coordinate
// arrays; an empty list or a missing control draws nothing.
void CDrawContext::DrawPolygon(CVistrel2D* pControl, XYVector points)
{
    if (!pControl || points.empty())
        return;
    std::vector<double> xs(points.size());
    std::vector<double> ys(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        xs[i] = points[i].x;
        ys[i] = points[i].y;
    }
    const long n = static_cast<long>(points.size());
    const BOOL bFlag = m_style.flag != 0;
    // The fill pass, in the fill colour, is skipped when the fill style already equals 3, the
    // style the outline pass below always uses.
    if (m_style.fillStyle != 3) {
        pControl->SetPen(m_style.fillColour, m_style.lineStyle, m_style.fillStyle, bFlag);
        pControl->DrawPolygon(n, xs.data(), ys.data());
    }
    // The outline lies on top of the fill, in the line colour.
    pControl->SetPen(m_style.lineColour, m_style.lineStyle, 3, bFlag);
    pControl->DrawPolygon(n, xs.data(), ys.data());
}

void CDrawContext::DrawRectangle(CVistrel2D* pControl, double x1, double y1, double x2, double y2)
{
    if (!pControl)
        return;
    const BOOL bFlag = m_style.flag != 0;
    if (m_style.fillStyle != 3) {
        pControl->SetPen(m_style.fillColour, m_style.lineStyle, m_style.fillStyle, bFlag);
        pControl->DrawRectangle(x1, y1, x2, y2);
    }
    pControl->SetPen(m_style.lineColour, m_style.lineStyle, 3, bFlag);
    pControl->DrawRectangle(x1, y1, x2, y2);
    // Re-sends the context's own style, so the control is not left holding the outline pen set
    // just above.
    SendPen(pControl);
}

void CDrawContext::DrawCircle(CVistrel2D* pControl, double cx, double cy, double diameter)
{
    if (!pControl)
        return;
    // Saved because this method changes the line colour and fill style; RestoreStyle at the end
    // puts both back.
    SaveStyle();
    // The point on the circle half a diameter right of the centre, used as both start and end of
    // the arc, e.g. cx 10 and diameter 4 give sx 12.
    const double sx = cx + diameter / 2.0;
    // The first pass is drawn whatever the fill style; without a fill the outline covers it.
    const COLORREF lineColour = m_style.lineColour;
    // The fill pass borrows the line colour slot, since SendPen takes its colour from
    // m_style.lineColour.
    m_style.lineColour = m_style.fillColour;
    SendPen(pControl);
    pControl->DrawArc(cx, cy, sx, cy, sx, cy);
    m_style.lineColour = lineColour;
    m_style.fillStyle = 3;
    SendPen(pControl);
    pControl->DrawArc(cx, cy, sx, cy, sx, cy);
    RestoreStyle(pControl);
}

void CDrawContext::DrawCircleShape(CVistrel2D* pControl, double cx, double cy, double diameter)
{
    DrawCircle(pControl, cx, cy, diameter);
}

void CDrawContext::DrawArrow(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double headLength,
                             long nObjectId)
{
    if (!pControl)
        return;
    double dy = y2 - y1;
    // Near-zero components are nudged to 0.0001 so dy / dx never divides by zero.
    if (RoundToPlaces(dy, 4) == 0.0)
        dy = 0.0001;
    double dx = x2 - x1;
    double turn = 0.0;
    if (RoundToPlaces(dx, 4) == 0.0)
        dx = 0.0001;
    else if (dx < 0.0)
        turn = 3.14159265358979323846;
    const double theta = atan(dy / dx) + turn;
    const double bigS = headLength * sin(theta);
    const double bigC = headLength * cos(theta);
    const double s = headLength / 3.0 * sin(theta);
    const double c = headLength / 3.0 * cos(theta);
    XYVector head;
    head.push_back(XY{ x2, y2 });
    // The two base corners lie headLength back from the tip along the line and headLength/3 to
    // either side of it.
    head.push_back(XY{ x2 - (bigC - s), y2 - (bigS + c) });
    head.push_back(XY{ x2 - (bigC + s), y2 - (bigS - c) });

    // The line and the head carry the object id, and the tag is reset to 0 after both are drawn.
    if (nObjectId != 0)
        TagObject(pControl, nObjectId);
    pControl->DrawLine(x1, y1, x2, y2);
    // Going through DrawPolygon fills and outlines the head with the current style.
    DrawPolygon(pControl, head);
    if (nObjectId != 0)
        TagObject(pControl, 0);
}

void CDrawContext::DrawDimension(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double offset,
                                 double offset2, const char* pszText, long nObjectId, double textHeight, int nFlags)
{
    if (!pControl || (x1 == x2 && y1 == y2))
        return;
    // A non-positive text height falls back to half the style's text height.
    if (textHeight <= 0.0)
        textHeight = m_style.textHeight / 2.0;
    SaveStyle();
    pControl->SetObjectTag(nObjectId, nObjectId != 0 ? 2 : 0);
    // Drawn in the active colour with line style 0; the caller's style returns through
    // RestoreStyle.
    m_style.lineColour = m_style.activeColour;
    m_style.lineStyle = 0;
    SendPen(pControl);
    if (offset < 0.0) {
        // A negative offset moves the points 1 + |offset| to the left and draws at offset 1.
        x1 -= 1.0 - offset;
        x2 -= 1.0 - offset;
        offset = 1.0;
    }
    pControl->DrawDimension(x1, y1, x2, y2, offset, offset2, m_style.textHeight, textHeight, pszText, 2, FALSE,
                            static_cast<short>(nFlags));
    pControl->SetObjectTag(0, 0);
    RestoreStyle(pControl);
}

void CDrawContext::DrawText(CVistrel2D* pControl, double x, double y, const char* pszText, long nObjectId)
{
    DrawRotatedText(pControl, 0.0, x, y, pszText, nObjectId);
}

void CDrawContext::DrawAlignedText(CVistrel2D* pControl, double x, double y, int nFlags, const char* pszText,
                                   long nObjectId)
{
    if (!pControl)
        return;
    const double w = GetTextWidth(pControl, pszText);
    // Flag 2 makes x the right edge and 0x20 the centre; with w 10 and x 50 they give 40 and 45,
    // and both together give 35.
    if (nFlags & 2)
        x -= w;
    if (nFlags & 0x20)
        x -= w / 2.0;
    DrawText(pControl, x, y, pszText, nObjectId);
}

void CDrawContext::DrawAlignedText(CVistrel2D* pControl, double x, double y, const char* pszText, int nFlags,
                                   long nObjectId)
{
    // Only the argument order differs from the overload above.
    DrawAlignedText(pControl, x, y, nFlags, pszText, nObjectId);
}
