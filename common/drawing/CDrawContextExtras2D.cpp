// Further 2D figures: a bolt, the face symbol, a trapezoidal value diagram, profile columns over
// depth, a direction arrow and a tiled rectangle.
#include "CDrawContext.h"

#include <algorithm>
#include <cmath>

#include "BoltDimensions.h"
#include "CDrawColors.h"
#include "CVistrel2D.h"
#include "MakeBrickPattern.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"
#include "TrigFunctions.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kSectionGrey = RGB(212, 212, 212);
const COLORREF kColumnOutline = RGB(128, 128, 128);

}  // namespace

// Draws a side view of a bolt between p1 and p2. A size with no table entry draws nothing.
void CDrawContext::DrawBolt(CVistrel2D* pControl, int size, bool bTwoWashers, XY p1, XY p2, double shankDiameter)
{
    const BoltDimensions* pBolt = FindBoltDimensions(size);
    if (!pControl || !pBolt)
        return;
    const BoltKind kind = GetBoltKind(*pBolt, bTwoWashers);
    // f scales every table size so that d becomes shankDiameter. Example: d 16 and shank 20 give f
    // 1.25; without a shank diameter f is 1.
    const double f = shankDiameter > 0.0 ? shankDiameter / pBolt->d : 1.0;
    const double k = f * pBolt->k;
    const double m = f * kind.nut;
    const double t = f * kind.washer;
    // Only with two washers does a washer lie on the head side; otherwise the head starts at p1.
    const double th = bTwoWashers ? t : 0.0;
    const double r = f * pBolt->d / 2.0;
    const double S = f * kind.flats / 2.0;
    const double R = f * pBolt->washerDiameter / 2.0;
    const double l = Distance2D(p1.x, p1.y, p2.x, p2.y);

    // Along the bolt from p1 (the head-side washer's face) to p2 (the nut-side washer's face).
    XYVector parts[5] = {
        MakePointList4(XY{ -(th + k), -S }, XY{ -(th + k), S }, XY{ -th, S }, XY{ -th, -S }),
        // The end standing out of the nut is chamfered.
        MakePointList6(XY{ -th, -r }, XY{ -th, r }, XY{ l + t + m + t / 2.0, r }, XY{ l + 2.0 * t + m, r - t / 4.0 },
                       XY{ l + 2.0 * t + m, -(r - t / 4.0) }, XY{ l + t + m + t / 2.0, -r }),
        MakePointList4(XY{ l, -R }, XY{ l, R }, XY{ l + t, R }, XY{ l + t, -R }),
        MakePointList4(XY{ l + t, -S }, XY{ l + t, S }, XY{ l + t + m, S }, XY{ l + t + m, -S }),
        MakePointList4(XY{ -th, -R }, XY{ -th, R }, XY{ 0.0, R }, XY{ 0.0, -R }),
    };
    // The parts are built with x along the bolt from p1 and y across it, then turned by this angle
    // and moved to p1.
    const double angle = LineAngle(p1.x, p1.y, p2.x, p2.y);

    const DrawStyle start = BeginFigure();
    SetLineAndFill(pControl, kBlack, 0, PaletteMidGrey, 0);
    // The head, shank, nut-side washer and nut are drawn in that order; the fifth part, the
    // head-side washer, only with two washers. A later part covers an earlier one where they
    // overlap.
    for (int i = 0; i < (bTwoWashers ? 5 : 4); ++i) {
        RotateMovePoints(parts[i], angle, p1.x, p1.y);
        DrawPolygon(pControl, parts[i]);
    }
    PutBackStyle(pControl, start);
}

// A free function that draws with a local CDrawContext. Its circles are drawn in order, so each
// covers those before; c scales every offset and size.
void DrawFaceSymbol(CVistrel2D* pControl, double x, double y, double size, bool bClear, bool bRefresh)
{
    if (!pControl)
        return;
    CDrawContext dc;
    const double c = size;
    if (bClear)
        pControl->Clear();
    // Each circle in one colour, line and fill.
    auto colour = [&](COLORREF rgb) { dc.SetLineColour(nullptr, rgb, true); };
    // The two upper circles are black in line and fill, and the face circle covers their inner
    // parts.
    dc.SetLineAndFill(pControl, kBlack, 0, kBlack, 0);
    dc.DrawCircle(pControl, x - 0.34 * c, y + 0.34 * c, 0.45 * c);
    dc.DrawCircle(pControl, x + 0.34 * c, y + 0.34 * c, 0.45 * c);
    colour(RGB(252, 160, 60));
    dc.DrawCircle(pControl, x, y, c);
    colour(RGB(192, 64, 64));
    dc.DrawCircle(pControl, x, y - 0.1 * c, 0.6 * c);
    // Covers the upper part of the mouth; a crescent stays visible below.
    colour(RGB(252, 160, 60));
    dc.DrawCircle(pControl, x, y + 0.07 * c, 0.7 * c);
    colour(RGB(64, 64, 192));
    dc.DrawCircle(pControl, x - 0.24 * c, y + 0.2 * c, 0.2 * c);
    dc.DrawCircle(pControl, x + 0.24 * c, y + 0.2 * c, 0.2 * c);
    // Only with bRefresh is the control refreshed and zoomed.
    if (bRefresh) {
        pControl->Refresh();
        pControl->ZoomWindow(0.0, 0.0, 0.0, 0.0);
    }
}

// Draws a quadrilateral on the base x1..x2 at y2, with the side heights in proportion to q1 and
// q2.
void CDrawContext::DrawTrapezoidDiagram(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double q1,
                                        double q2, double a, double b, double textHeight)
{
    if (!pControl)
        return;
    const double W = AbsDifference(x1, x2);
    const double H = AbsDifference(y1, y2);
    const CString label1 = FormatDouble(q1, 2);
    const CString label2 = FormatDouble(q2, 2);
    // A load of 0 or less on one side shortens the other side's base by b - a.
    const double e1 = (q2 <= 0.0 && b > a) ? b - a : 0.0;
    const double e2 = (q1 <= 0.0 && b > a) ? b - a : 0.0;
    // A load of 0 or less is replaced by 0.001, so that side is drawn nearly flat and k stays
    // finite.
    const double v1 = q1 <= 0.0 ? 0.001 : q1;
    const double v2 = q2 <= 0.0 ? 0.001 : q2;
    // The larger load fills H. Example: H 10, q1 5, q2 20 give k 0.5, h1 2.5 and h2 10.
    const double k = std::min(H / v1, H / v2);
    const double h1 = k * v1;
    const double h2 = k * v2;

    SetTextSize(pControl, static_cast<float>(textHeight), 16);
    // Shifts only over a positive base (b = 0 would divide by zero).
    const XY c = { x2 - (e1 > 0.0 && b > 0.0 ? W * e1 / (2.0 * b) : 0.0), y2 - h2 };
    const XY d = { x1 + (e2 > 0.0 && b > 0.0 ? W * e2 / (2.0 * b) : 0.0), y2 - h1 };
    const double th = textHeight;
    // Each label starts half a text height right of its corner and is lowered by its width plus
    // half a text height. It is drawn turned 90 degrees.
    const XY l1 = { d.x + th / 2.0, d.y - GetTextWidth(pControl, label1) - th / 2.0 };
    const XY l2 = { c.x + th / 2.0, c.y - GetTextWidth(pControl, label2) - th / 2.0 };

    const DrawStyle start = BeginFigure();
    SetLineAndFill(pControl, kBlack, 0, kSectionGrey, 0);
    DrawPolygon(pControl, MakePointList4(XY{ x1, y2 }, XY{ x2, y2 }, c, d));
    // A value of 0.0011 or less gets no label.
    if (h1 > 0.0011 * k)
        DrawRotatedText(pControl, 90.0, l1.x, l1.y, label1, 0);
    if (h2 > 0.0011 * k)
        DrawRotatedText(pControl, 90.0, l2.x, l2.y, label2, 0);
    PutBackStyle(pControl, start);
}

// records[0] holds the depths; each later record is one column in its own slot. The records arrive
// by value, so scaling leaves the caller's data unchanged.
void CDrawContext::DrawProfileColumns(CVistrel2D* pControl, XY p1, XY p2, std::vector<ProfileColumn> records,
                                      const double levels[4], double textHeight)
{
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double W = AbsDifference(x1, x2);
    const double H = AbsDifference(y1, y2);
    const size_t n = records.size();
    // Record 0 takes no slot, so there are n - 1 slots. Example: W 9 and n 4 give slot 3, column
    // width bw 2.7 and gap 0.3.
    const double slot = n > 1 ? W / static_cast<double>(n - 1) : 0.0;
    const double bw = 0.9 * slot;
    const double g = 0.1 * slot;

    // Per group its scale: the largest width, or the largest reference when no width is given.
    int groups = 0;
    // Records with a negative group are ignored here and left unscaled below.
    for (const ProfileColumn& record : records)
        groups = std::max(groups, record.group + 1);
    std::vector<double> scale(static_cast<size_t>(groups), 0.0);
    std::vector<double> reference(static_cast<size_t>(groups), 0.0);
    for (const ProfileColumn& record : records) {
        if (record.group < 0)
            continue;
        const size_t i = static_cast<size_t>(record.group);
        scale[i] = std::max(scale[i], record.width);
        reference[i] = std::max(reference[i], record.reference);
    }
    for (int i = 0; i < groups; ++i) {
        if (scale[i] == 0.0)
            scale[i] = reference[i];
    }
    // width and offset become fractions of the group's scale. Group 0 values are stretched to H
    // and every other group to bw.
    for (ProfileColumn& record : records) {
        // A group without any size is drawn unscaled rather than divided by 0.
        const double aw = record.group >= 0 && scale[record.group] != 0.0 ? scale[record.group] : 1.0;
        record.width /= aw;
        record.offset /= aw;
        for (double& value : record.values)
            value = value / aw * (record.group == 0 ? H : bw);
    }

    SetTextSize(pControl, static_cast<float>(textHeight), 16);
    SetLine(pControl, kBlack, 0);
    // Each of the four levels is drawn as a horizontal line, levels[i] / reference * H below y2,
    // scaled by the largest group 0 reference.
    const double depthReference = groups > 0 ? reference[0] : 0.0;
    if (pControl && depthReference > 0.0) {
        for (int i = 0; i < 4; ++i) {
            const double y = y2 - levels[i] / depthReference * H;
            pControl->DrawLine(x2, y, x1, y);
        }
    }

    double cursor = x1 + g / 2.0;
    for (size_t k = 1; k < n; ++k) {
        const ProfileColumn& record = records[k];
        const std::vector<double>& depths = records[0].values;
        // The column is moved right by half its unused width and half its unused share. Example:
        // bw 2.7, width 0.5 and share 1 give xs = cursor + 0.675.
        const double xs = cursor + (1.0 - record.width) * bw / 2.0 + (1.0 - record.share) * bw / 2.0;
        XYVector outline = { { xs, y2 } };
        // The outline runs from the top, through each value at its depth, and down to y1. Values
        // without a depth, or depths without a value, are left out.
        for (size_t j = 0; j < record.values.size() && j < depths.size(); ++j)
            outline.push_back(XY{ xs + record.values[j], y2 - depths[j] });
        outline.push_back(XY{ xs, y1 });
        // Only a negative offset moves the column, to the right by -offset * bw.
        if (record.offset < 0.0)
            MovePoints(outline, -record.offset * bw, 0.0);
        SetLineAndFill(pControl, kColumnOutline, 0, kSectionGrey, 0);
        DrawPolygon(pControl, outline);
        SetLineColour(pControl, kBlack, false);
        // The caption is placed at the slot's middle, half a text height from y2.
        DrawAlignedText(pControl, cursor + bw / 2.0, y2 + textHeight / 2.0, 0x20, record.caption, 0);
        cursor += g + bw;
    }
    // The style ends so also without a control or columns.
    SetLineAndFill(nullptr, kBlack, 0, kSectionGrey, 0);
}

// The arrow's length comes from the style value, or the text height when that is not positive.
// Kind 1 gives form 0, kind 2 gives -1 and any other non-zero kind gives 1.
void CDrawContext::DrawLabelledDirectionArrow(CVistrel2D* pControl, XY point, int kind, double angle,
                                              const char* pszText)
{
    if (!pControl || kind == 0)
        return;
    const double length = m_style.value > 0.0 ? m_style.value : m_style.textHeight;
    const double form = kind == 1 ? 0.0 : (kind == 2 ? -1.0 : 1.0);
    const double theta = DegToRad(angle);
    // The delta points opposite the angle. Example: 0 degrees and length 2 give (-2, 0).
    const double dx = -length * cos(theta);
    const double dy = -length * sin(theta);
    pControl->SetPen(m_style.markColour, 0, 0, FALSE);
    pControl->DrawArrowLine(point.x, point.y, dx, dy, -1.0, form, 0.0, TRUE);
    // The same arrow again outlines it in black.
    pControl->SetPen(kBlack, 0, 3, FALSE);
    pControl->DrawArrowLine(point.x, point.y, dx, dy, -1.0, form, 0.0, TRUE);
    if (HasText(pszText)) {
        const double w = GetTextWidth(pControl, pszText);
        // The text is centred on the point and moved 1.8 delta away in y. Example: 90 degrees and
        // length 1 give dy -1, so the text sits at point.y + 1.8 - textHeight.
        DrawText(pControl, point.x - w / 2.0, point.y - 1.8 * dy - m_style.textHeight, pszText, 0);
    }
}

// The base colour fills the box first, the tiles go over it, and the frame is drawn last.
void CDrawContext::DrawTiledRectangle(CVistrel2D* pControl, XY p1, XY p2, COLORREF tileColour, COLORREF baseColour,
                                      COLORREF frameColour, double height, double length)
{
    // Courses of no height would never fill the box.
    if (!pControl || !(height > 0.0))
        return;
    const DrawStyle start = BeginFigure();
    SetLineAndFill(pControl, baseColour, 0, baseColour, 0);
    DrawRectangle(pControl, p1.x, p1.y, p2.x, p2.y);

    // Without a positive length a tile is twice the course height.
    const double tileLength = length > 0.0 ? length : 2.0 * height;
    // Joints are 0.05 of the course height.
    const XYPairVector tiles = MakeTilePattern(p1, p2, height, tileLength, 0.05 * height);
    // The tiles are outlined in the base colour, so their joints show the base.
    SetLine(pControl, baseColour, 0);
    SetFill(pControl, tileColour, 0);
    for (const XYPair& tile : tiles)
        DrawRectangle(pControl, tile.p1.x, tile.p1.y, tile.p2.x, tile.p2.y);

    SetLineAndFill(pControl, frameColour, 0, baseColour, 3);
    DrawRectangle(pControl, p1.x, p1.y, p2.x, p2.y);
    PutBackStyle(pControl, start);
}
