// Diagram and symbol primitives of the drawing context: the result bar diagram, the loads at
// the pile head, the leader label and the axis symbol. Each saves the style, draws with
// primitives that do not save it themselves, and restores it.
#include "CDrawContext.h"

#include <algorithm>
#include <cmath>

#include "CVistrel2D.h"
#include "NumberHelpers.h"

namespace {
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGrid = RGB(192, 192, 192);
const COLORREF kAxisGrey = RGB(128, 128, 128);
const double kPi = 3.14159265358979323846;
}

void CDrawContext::DrawBarDiagram(CVistrel2D* pControl, XY p1, XY p2, double textHeight, double reference,
                                  std::vector<DiagramBar> bars, const char* pszTitle, const char* pszAxisText,
                                  double barWidth, double gap, bool bShowExceed, bool bShowScale)
{
    if (!pControl)
        return;
    // A utilisation of 0 (nothing loaded) or a broken result would scale every bar by infinity.
    if (!(reference > 0.0) || !std::isfinite(reference))
        reference = 1.0;
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double th = textHeight;
    const double h = std::fabs(y2 - y1);
    const double w = x2 - x1;
    const double n = static_cast<double>(bars.size());
    // A value of 1 reaches unit * h from the zero line; reference 2 puts it at half height.
    const double unit = 1.0 / reference;

    // Set before SaveStyle further down, so these stay in m_style after the RestoreStyle at the
    // end.
    m_style.fontSize = 16;
    m_style.textHeight = static_cast<float>(th);
    SendPen(pControl);

    // Below a reference of 1 the values shrink instead, so the unit line stays in the box.
    double v = unit;
    // Example: reference 0.5 gives unit 2, a value 0.8 becomes 0.4, and the 1 line goes to the box
    // top at v 1.
    if (unit > 1.0) {
        for (DiagramBar& bar : bars)
            bar.value /= unit;
        v = 1.0;
    }
    // Without a bar width, n bars and n+1 gaps fill the width: w 100, four bars and gap 4 give
    // bars of 20, a step of 24 and x0 4 past x1, centring the row.
    const double barW = barWidth > 0.0 ? barWidth : (w - (n + 1.0) * gap) / n;
    const double step = barW + gap;
    const double x0 = x1 + (w - (n * step - gap)) / 2.0;

    SaveStyle();
    SetLineColour(pControl, kBlack, true);
    SetLineStyle(pControl, 0);
    SetFillStyle(pControl, 0);
    DrawLine(pControl, x1, y2, x2, y2);
    // The grid line at the value 1 and its 0 and 1 labels, right-aligned half a text height left
    // of x1, appear only with both flags.
    if (bShowExceed && bShowScale) {
        SetLineColour(pControl, kGrid, false);
        DrawLine(pControl, x1, y2 - v * h, x2, y2 - v * h);
        SetLineColour(pControl, kBlack, false);
        DrawText(pControl, x1 - GetTextWidth(pControl, "0") - th / 2.0, y2 - th / 2.0, "0", 0);
        DrawText(pControl, x1 - GetTextWidth(pControl, "1") - th / 2.0, y2 - v * h - th / 2.0, "1", 0);
    }
    DrawText(pControl, x1 + (w - GetTextWidth(pControl, pszTitle)) / 2.0, y2 + 2.0 * th, pszTitle, 0);

    bool bThirdLine = false;
    for (const DiagramBar& bar : bars)
        bThirdLine = bThirdLine || !bar.extraText.IsEmpty();
    // Any extra text moves every caption half a text height further to leave room for it.
    const double captionY = bThirdLine ? y2 + th : y2 + th / 2.0;

    double bx = x0;
    for (const DiagramBar& bar : bars) {
        // Values under 1% of the reference are drawn as zero: with reference 1, 0.005 gives no
        // bar. Height h 50 and value 0.6 end the bar at y2 - 30.
        const double value = bar.value < reference * 0.01 ? 0.0 : bar.value;
        const double barEnd = y2 - value / reference * h;
        SetLineAndFill(pControl, bar.barColour, 0, bar.barColour, 0);
        DrawRectangle(pControl, bx, y2, bx + barW, barEnd);
        // The part from the unit line to the bar end is painted over in the second colour.
        if (value > 1.0 && bShowExceed) {
            SetLineAndFill(pControl, bar.secondColour, 0, bar.secondColour, 0);
            DrawRectangle(pControl, bx, y2 - unit * h, bx + barW, barEnd);
        }
        SetLineColour(pControl, kBlack, false);
        const double mid = bx + barW / 2.0;
        // Value text sits 1.2 text heights past the bar end; the extra text sits one text height
        // from the caption, at y2 itself when there is a third line.
        DrawText(pControl, mid - GetTextWidth(pControl, bar.valueText) / 2.0, barEnd - 1.2 * th, bar.valueText, 0);
        DrawText(pControl, mid - GetTextWidth(pControl, bar.caption) / 2.0, captionY, bar.caption, 0);
        if (!bar.extraText.IsEmpty())
            DrawText(pControl, mid - GetTextWidth(pControl, bar.extraText) / 2.0, captionY - th, bar.extraText, 0);
        bx += step;
    }
    // The zero line again, over the bars.
    SetLineColour(pControl, kBlack, false);
    DrawLine(pControl, x1, y2, x2, y2);

    const double axisHeight = 0.9 * th;
    const double wa = GetTextWidth(pControl, pszAxisText, static_cast<float>(axisHeight));
    // The axis text is turned 90 degrees and centred along the height using its width at 0.9 text
    // heights.
    pControl->DrawText(x1 - 1.1 * th, y1 + ((y2 - y1) - wa) / 2.0, 90.0, axisHeight, pszAxisText);

    RestoreStyle(pControl);
}

void CDrawContext::DrawHeadLoads(CVistrel2D* pControl, double x, double y, double length, double headLength,
                                 double textHeight, bool bLabels, bool bLoadFromLeft, bool bLoadFromTop,
                                 bool bMomentRight, bool bLoadFromRight, bool bLoadFromBottom, bool bMomentLeft)
{
    if (!pControl)
        return;
    // -1 picks defaults from the text height: s 2 gives length 4, head 1.5 and a gap o of 0.375
    // between each arrow tip and the head point.
    const double s = textHeight == -1.0 ? m_style.textHeight : textHeight;
    const double len = length == -1.0 ? 2.0 * s : length;
    const double head = headLength == -1.0 ? 0.75 * s : headLength;
    const double o = head / 4.0;

    SaveStyle();
    // Only with labels is the view zoomed to extent and the text size set.
    if (bLabels) {
        pControl->ZoomExtent();
        SetTextSize(pControl, static_cast<float>(s), 16);
    }
    SetLineAndFill(pControl, kBlack, 0, kBlack, 0);

    if (bLoadFromTop) {
        // Each arrow points toward (x, y) from len away, stopping o short.
        DrawArrow(pControl, x, y + len, x, y + o, head, 0);
        if (bLabels)
            DrawText(pControl, x - s, y + len - s, "P", 0);
    }
    if (bLoadFromLeft) {
        DrawArrow(pControl, x - len, y, x - o, y, head, 0);
        if (bLabels)
            DrawText(pControl, x - len, y, "H", 0);
    }
    if (bLoadFromRight) {
        DrawArrow(pControl, x + len, y, x + o, y, head, 0);
        if (bLabels)
            DrawText(pControl, x + len, y - s, "H", 0);
    }
    if (bLoadFromBottom) {
        DrawArrow(pControl, x, y - len, x, y - o, head, 0);
        if (bLabels)
            DrawText(pControl, x - s, y - len, "P", 0);
    }

    // Moments: a quarter arc over the head with an arrow at one end.
    const double m = len / 2.0;
    // m is half the length; both moments draw the same arc about (x, y) between these two points
    // and differ only in the arrow end.
    const XY left = { x - m, y + m };
    const XY right = { x + m, y + m };
    if (bMomentRight) {
        SetFillStyle(pControl, 3);
        pControl->DrawArc(x, y, right.x, right.y, left.x, left.y);
        SetFillStyle(pControl, 0);
        // The arrow ends at right, coming from 0.1 len to its left and 0.066 len above it.
        DrawArrow(pControl, x + m - 0.1 * len, y + m + 0.066 * len, right.x, right.y, head, 0);
        if (bLabels)
            DrawText(pControl, right.x + s / 4.0, right.y + s / 4.0, "M", 0);
    }
    if (bMomentLeft) {
        SetFillStyle(pControl, 3);
        pControl->DrawArc(x, y, right.x, right.y, left.x, left.y);
        SetFillStyle(pControl, 0);
        DrawArrow(pControl, x - m + 0.1 * len, y + m + 0.066 * len, left.x, left.y, head, 0);
        if (bLabels)
            DrawText(pControl, x - m - s / 2.0, y + m + s / 2.0, "M", 0);
    }
    RestoreStyle(pControl);
}

void CDrawContext::DrawLeaderLabel(CVistrel2D* pControl, double x, double y, double scaleLength, double reference,
                                   double length, double angle, long nObjectId, const char* pszText, double percent,
                                   bool bTwoLines, int nTextFlags)
{
    if (!pControl || length <= 0.0)
        return;
    // c is percent of the reference, 10 for a negative percent; reference 100 and percent -1 give
    // 10.
    const double c = reference * (percent < 0.0 ? 10.0 : percent) / 100.0;
    if (scaleLength > 0.0)
        length = length / scaleLength * reference;
    // The leader is at least 1.5 c, and two lines lengthen it by c: length 5 and c 10 give 15, or
    // 25 with two lines.
    const double leader = std::max(1.5 * c, length);
    const double reach = leader + (bTwoLines ? c : 0.0);
    if (angle == -1.0)
        angle = 0.0;
    const double theta = angle * kPi / 180.0;
    // (hx, hy) has length c and points from the tail toward (x, y); angle 0 gives (0, -c) with the
    // tail at (x, y + reach).
    const double hx = sin(theta) * c;
    const double hy = -cos(theta) * c;

    // The text stands at the tail of the leader, clear of it on the four main directions.
    const double w = GetTextWidth(pControl, pszText);
    const double th = m_style.textHeight;
    XY anchor = { x - sin(theta) * reach, y + cos(theta) * reach };
    // Only exact main angles take these placements; other angles keep the tail point above.
    if (angle == 0.0)
        anchor = XY{ x, y + reach };
    else if (angle == 90.0)
        anchor = XY{ x - (w + reach), y - th / 2.0 };
    else if (angle == 180.0)
        anchor = XY{ x - w / 2.0, y - (th + reach) };
    else if (angle == 270.0)
        anchor = XY{ x + reach, y - th / 2.0 };

    SaveStyle();
    // A nonzero id tags the leader and text with 2; zero clears the tag.
    pControl->SetObjectTag(nObjectId, nObjectId != 0 ? 2 : 0);
    SetLineAndFill(pControl, m_style.leaderColour, 0, m_style.leaderColour, 0);
    // Drawn with empty text; the label is placed separately.
    pControl->DrawArrowText(static_cast<float>(x), static_cast<float>(y), static_cast<float>(hx),
                            static_cast<float>(hy), static_cast<float>(reach), "");
    if (bTwoLines) {
        // The second leader beside the first, c across it.
        const double sx = x + c * cos(theta);
        const double sy = y + c * sin(theta);
        // It is c shorter than the first.
        pControl->DrawArrowText(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(hx),
                                static_cast<float>(hy), static_cast<float>(reach - c), "");
    }
    if (pszText && *pszText)
        DrawAlignedText(pControl, anchor.x, anchor.y, nTextFlags, pszText, nObjectId);
    pControl->SetObjectTag(0, 0);
    SendPen(pControl);
    RestoreStyle(pControl);
}

void CDrawContext::DrawAxisCross(CVistrel2D* pControl, int nCornerFlags, bool bFlipX, const char* pszXLabel,
                                 bool bFlipY, const char* pszYLabel, int nSizePercent)
{
    if (!pControl)
        return;
    pControl->ZoomExtent();
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
    pControl->GetWorldWindow(&xMin, &yMin, &xMax, &yMax);
    // h is the percent of the smaller window side: 200 by 100 at 10 gives h 10, arrow heads of 2.5
    // and text of 3.5.
    const double h = nSizePercent * std::min(yMax - yMin, xMax - xMin) / 100.0;
    const double q = h / 4.0;
    const double t = 0.35 * h;

    double ox = 0.0;
    // Later tests win in x: 0x20 over 2 over 1; in y, 0x10 over 4 over 8; without a flag the
    // origin stays at 0.
    if (nCornerFlags & 1)
        ox = xMin;
    if (nCornerFlags & 2)
        ox = xMax;
    if (nCornerFlags & 0x20)
        ox = MidValue(xMin, xMax);
    double oy = 0.0;
    if (nCornerFlags & 0x10)
        oy = MidValue(yMin, yMax);
    else if (nCornerFlags & 4)
        oy = yMax;
    else if (nCornerFlags & 8)
        oy = yMin;

    // Shifts that keep the symbol inside the view.
    if ((nCornerFlags & 1) && bFlipX)
        ox += h;
    if ((nCornerFlags & 2) && !bFlipX)
        ox -= h;
    if ((nCornerFlags & 4) && bFlipY)
        oy -= h;
    if ((nCornerFlags & 8) && !bFlipY)
        oy += h;
    if (nCornerFlags & 0x20)
        ox += bFlipX ? h / 2.0 : -h / 2.0;
    if (nCornerFlags & 0x10)
        oy += bFlipY ? -h / 2.0 : h / 2.0;

    // The x arrow points to +x and the y arrow to -y unless flipped.
    const XY xEnd = { ox + (bFlipX ? -h : h), oy };
    const XY yEnd = { ox, oy + (bFlipY ? h : -h) };

    SaveStyle();
    SetLineAndFill(pControl, kAxisGrey, 0, kAxisGrey, 0);
    SetTextSize(pControl, static_cast<float>(t), 16);
    DrawArrow(pControl, ox, oy, xEnd.x, xEnd.y, q, 0);
    DrawArrow(pControl, ox, oy, yEnd.x, yEnd.y, q, 0);
    // Unflipped, the x label ends at the arrow tip; flipped, it starts there.
    const double wx = bFlipX ? 0.0 : GetTextWidth(pControl, pszXLabel);
    const double a = bFlipY ? -0.1 * h : 0.1 * h + t;
    DrawText(pControl, xEnd.x - wx, xEnd.y - a, pszXLabel, 0);
    DrawText(pControl, yEnd.x + q / 2.0, yEnd.y - (bFlipY ? t : 0.0), pszYLabel, 0);
    RestoreStyle(pControl);
}
