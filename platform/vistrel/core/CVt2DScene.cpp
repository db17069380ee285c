/*
 * Keeps the 2D control's display list. Each Draw call checks that its numbers are finite and
 * builds one or more shapes through AddShape, which stamps each shape with the current pen and
 * object tag. Grow then widens the extent, and the call ends with one Changed. Changed counts a
 * revision and, while auto extent is on, refits the world window to the extent, so a zoom window
 * holds only until the next drawing call. Arrows, dimensions and load bands are built from
 * AddLine, AddHead and AddTailText. HitTest reads the list back to front, so the shape added last
 * is picked first.
 */
#include "CVt2DScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

const double kPi = 3.14159265358979323846;

// True only when every value is finite; an empty list counts as finite.
bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Segment count of an arc: smooth at any zoom the sketches use.
int ArcSegments(double sweep)
{
    // Scales with the sweep to 96 segments for a full turn, never fewer than 8: a half turn gives
    // 48, while a sweep of 0.1 gives ceil(1.53) = 2, raised to 8.
    return std::max(8, static_cast<int>(std::ceil(sweep / (2.0 * kPi) * 96.0)));
}

double DistanceToSegment(double px, double py, const VtPoint& a, const VtPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is the point's projection as a fraction of the segment, and a zero-length segment measures
    // to a. For a=(0,0), b=(10,0) and the point (15,3), t = 1.5 is clamped to 1, giving hypot(5,3)
    // ≈ 5.83.
    double t = len2 > 0.0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0;
    t = std::min(1.0, std::max(0.0, t));
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

bool Inside(double px, double py, const VtPoint* pts, size_t n)
{
    bool bInside = false;
    // Even-odd test with a ray in +x: each edge that straddles py and crosses right of px flips
    // the result. The straddle test runs first, so the division never meets two equal y values;
    // callers pass at least three points.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        if ((pts[i].y > py) != (pts[j].y > py) &&
            px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            bInside = !bInside;
    }
    return bInside;
}

}  // namespace

void VtBox::Add(double x, double y)
{
    // The first point sets both corners, so an empty box never mixes in its zero defaults.
    if (bEmpty) {
        x1 = x2 = x;
        y1 = y2 = y;
        bEmpty = false;
        return;
    }
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
}

CVt2DScene::CVt2DScene()
    : m_nTag(0), m_nTagKind(0), m_bAutoExtent(true), m_bSelection(true), m_nRevision(0)
{
    // Starts as the non-empty zero box, the same value ZoomExtent gives when nothing is drawn.
    m_world.bEmpty = false;   // (0,0,0,0)
}

double CVt2DScene::MeasureText(double height, const std::string& text) const
{
    if (text.empty() || !(height > 0.0))
        return 0.0;
    // Without a measure each character counts half the height: height 2 and "abc" give 3. An empty
    // text, or a height that is not positive or is NaN, measures 0.
    return m_measure ? m_measure(height, text) : 0.5 * height * static_cast<double>(text.size());
}

void CVt2DScene::Clear()
{
    // The pen, the auto-extent and selection flags and the text measure survive a Clear.
    m_shapes.clear();
    m_extent = VtBox();
    m_nTag = 0;
    m_nTagKind = 0;
    m_title = Title();
    m_menu.clear();
    // With auto extent off, a fixed world window is kept.
    if (m_bAutoExtent) {
        m_world = VtBox();
        m_world.bEmpty = false;
    }
    Changed();
}

void CVt2DScene::SetAutoExtent(bool bOn)
{
    m_bAutoExtent = bOn;
    // Switching on refits the window at once; switching off keeps the current window.
    if (bOn)
        ZoomExtent();
}

void CVt2DScene::SetPen(COLORREF colour, long nLine, long nFill, bool bHit)
{
    m_pen.colour = colour;
    m_pen.nLine = nLine;
    m_pen.nFill = nFill;
    m_pen.bHit = bHit;
}

void CVt2DScene::SetObjectTag(long nId, long nKind)
{
    m_nTag = nId;
    // A zero id also clears the kind, so untagged shapes never carry a pickable kind.
    m_nTagKind = nId != 0 ? nKind : 0;
}

void CVt2DScene::SetObjectColor(long nId, COLORREF colour, long nLine, long nFill)
{
    if (nId == 0)
        return;
    // Recolours every shape already drawn with that tag and keeps its bHit; shapes added later
    // still take the current pen.
    for (Vt2DShape& shape : m_shapes) {
        if (shape.nTag != nId)
            continue;
        shape.pen.colour = colour;
        shape.pen.nLine = nLine;
        shape.pen.nFill = nFill;
    }
    Changed();
}

Vt2DShape& CVt2DScene::AddShape(Vt2DShape::Kind kind)
{
    // The returned reference points into m_shapes and the next AddShape may move it, so each
    // caller finishes and grows its shape before adding another.
    m_shapes.emplace_back();
    Vt2DShape& shape = m_shapes.back();
    shape.kind = kind;
    // Pen and tag are copied now, so later SetPen or SetObjectTag calls leave added shapes alone.
    shape.pen = m_pen;
    shape.nTag = m_nTag;
    shape.nTagKind = m_nTagKind;
    return shape;
}

void CVt2DScene::Grow(const Vt2DShape& shape)
{
    // A text widens the extent by its rotated box, other shapes by their points; the extent only
    // grows until Clear.
    if (shape.kind == Vt2DShape::Text) {
        VtPoint corners[4];
        TextCorners(shape, corners);
        for (const VtPoint& p : corners)
            m_extent.Add(p.x, p.y);
    } else {
        for (const VtPoint& p : shape.pts)
            m_extent.Add(p.x, p.y);
    }
}

void CVt2DScene::Changed()
{
    // Drawing calls add all their shapes first and call this once, so each call counts as one
    // revision.
    ++m_nRevision;
    if (m_bAutoExtent)
        ZoomExtent();
}

void CVt2DScene::AddLine(double x1, double y1, double x2, double y2)
{
    Vt2DShape& shape = AddShape(Vt2DShape::Polyline);
    shape.pts = { { x1, y1 }, { x2, y2 } };
    Grow(shape);
}

// A triangular head with its tip at tip, pointing along (ux, uy) (a unit vector).
void CVt2DScene::AddHead(VtPoint tip, double ux, double uy, double length, bool bOpen)
{
    if (!(length > 0.0))
        return;
    // The base lies length back from the tip, with a half-width of a third of the length: tip
    // (0,0), direction (1,0) and length 3 give (-3,1), (0,0), (-3,-1).
    const double bx = tip.x - ux * length;
    const double by = tip.y - uy * length;
    const double wx = -uy * length / 3.0;
    const double wy = ux * length / 3.0;
    Vt2DShape& shape = AddShape(bOpen ? Vt2DShape::Polyline : Vt2DShape::Polygon);
    shape.pts = { { bx + wx, by + wy }, tip, { bx - wx, by - wy } };
    Grow(shape);
}

void CVt2DScene::AddTextShape(double x, double y, double angle, double height, const std::string& text)
{
    if (text.empty() || !(height > 0.0))
        return;
    Vt2DShape& shape = AddShape(Vt2DShape::Text);
    shape.pts = { { x, y } };
    shape.text = text;
    shape.height = height;
    // Measured once here, so a measure set later leaves texts already added unchanged.
    shape.width = MeasureText(height, text);
    shape.angle = angle;
    Grow(shape);
}

// A text beyond the tail of an arrow pointing along (ux, uy), clear of the shaft.
void CVt2DScene::AddTailText(VtPoint tail, double ux, double uy, double height, const std::string& text)
{
    if (text.empty() || !(height > 0.0))
        return;
    const double w = MeasureText(height, text);
    // The unrotated box is centred reach behind the tail: a quarter-height gap plus half the box's
    // extent along the arrow. For direction (0,-1), height 2 and width 6, reach = 0.5 + 0 + 1 =
    // 1.5, so the box spans from 0.5 to 2.5 above the tail.
    const double reach = 0.25 * height + std::fabs(ux) * w / 2.0 + std::fabs(uy) * height / 2.0;
    AddTextShape(tail.x - ux * reach - w / 2.0, tail.y - uy * reach - height / 2.0, 0.0, height, text);
}

void CVt2DScene::TextCorners(const Vt2DShape& shape, VtPoint corners[4]) const
{
    const double w = shape.width;
    // The box turns about its lower-left corner: angle 90, width 4 and height 1 at (0,0) give
    // (0,0), (0,4), (-1,4), (-1,0).
    const double a = shape.angle * kPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const VtPoint& p = shape.pts[0];
    corners[0] = p;
    corners[1] = { p.x + w * c, p.y + w * s };
    corners[2] = { p.x + w * c - shape.height * s, p.y + w * s + shape.height * c };
    corners[3] = { p.x - shape.height * s, p.y + shape.height * c };
}

void CVt2DScene::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!Finite({ x1, y1, x2, y2 }))
        return;
    AddLine(x1, y1, x2, y2);
    Changed();
}

void CVt2DScene::DrawPolygon(long nCount, const double* xs, const double* ys)
{
    if (nCount <= 0 || xs == nullptr || ys == nullptr)
        return;
    // Every point is checked first, so one bad point drops the whole polygon.
    for (long i = 0; i < nCount; ++i)
        if (!Finite({ xs[i], ys[i] }))
            return;
    // One or two points make a polyline; a single point is measured as a point by HitTest.
    Vt2DShape& shape = AddShape(nCount >= 3 ? Vt2DShape::Polygon : Vt2DShape::Polyline);
    shape.pts.reserve(static_cast<size_t>(nCount));
    for (long i = 0; i < nCount; ++i)
        shape.pts.push_back({ xs[i], ys[i] });
    Grow(shape);
    Changed();
}

void CVt2DScene::DrawRectangle(double x1, double y1, double x2, double y2)
{
    // Corners run (x1,y1), (x2,y1), (x2,y2), (x1,y2); a flat rectangle is still a polygon.
    const double xs[] = { x1, x2, x2, x1 };
    const double ys[] = { y1, y1, y2, y2 };
    if (!Finite({ x1, y1, x2, y2 }))
        return;
    Vt2DShape& shape = AddShape(Vt2DShape::Polygon);
    for (int i = 0; i < 4; ++i)
        shape.pts.push_back({ xs[i], ys[i] });
    Grow(shape);
    Changed();
}

void CVt2DScene::DrawText(double x, double y, double angle, double height, const std::string& text)
{
    if (!Finite({ x, y, angle, height }))
        return;
    AddTextShape(x, y, angle, height, text);
    Changed();
}

void CVt2DScene::DrawTextLine(double x1, double y1, double x2, double y2, double angle, double height,
                              const std::string& text)
{
    if (!Finite({ x1, y1, x2, y2, angle, height }))
        return;
    // The line stays even when AddTextShape drops an empty or zero-height text.
    AddLine(x1, y1, x2, y2);
    // The text follows the line; angle only matters when it equals 180, which turns the text half
    // round.
    double a = std::atan2(y2 - y1, x2 - x1) * 180.0 / kPi + (std::fabs(angle - 180.0) < 1e-9 ? 180.0 : 0.0);
    const double r = a * kPi / 180.0;
    const double w = MeasureText(height, text);
    const double gap = 0.25 * height;
    // The text starts half its width back from the midpoint and a quarter height to the left of
    // its direction: for (0,0)-(10,0), height 2 and width 4 it starts at (3, 0.5).
    const double mx = (x1 + x2) / 2.0 - std::cos(r) * w / 2.0 - std::sin(r) * gap;
    const double my = (y1 + y2) / 2.0 - std::sin(r) * w / 2.0 + std::cos(r) * gap;
    AddTextShape(mx, my, a, height, text);
    Changed();
}

void CVt2DScene::DrawDimension(double x1, double y1, double x2, double y2, double off, double off2,
                               double refHeight, double textHeight, const std::string& text)
{
    if (!Finite({ x1, y1, x2, y2, off, off2, refHeight, textHeight }))
        return;
    // A positive text height wins, then a positive reference height; 0 leaves out ticks and label.
    const double h = textHeight > 0.0 ? textHeight : (refHeight > 0.0 ? refHeight : 0.0);
    const VtPoint q1 = { x1 + off, y1 + off2 };
    const VtPoint q2 = { x2 + off, y2 + off2 };
    // Extension lines appear only when an offset moves the dimension line off the measured points.
    if (off != 0.0 || off2 != 0.0) {
        AddLine(x1, y1, q1.x, q1.y);
        AddLine(x2, y2, q2.x, q2.y);
    }
    AddLine(q1.x, q1.y, q2.x, q2.y);
    const double length = std::hypot(q2.x - q1.x, q2.y - q1.y);
    // A zero-length dimension takes the direction (1,0).
    double ux = length > 0.0 ? (q2.x - q1.x) / length : 1.0;
    double uy = length > 0.0 ? (q2.y - q1.y) / length : 0.0;
    if (ux < -1e-12 || (std::fabs(ux) <= 1e-12 && uy < 0.0)) {   // texts read from left or below
        ux = -ux;
        uy = -uy;
    }
    const double nx = -uy;
    const double ny = ux;
    // Oblique ticks through both ends.
    const double t = h > 0.0 ? h / 2.0 : 0.0;
    // Each tick runs at 45 degrees along u + n; since |u + n| is √2 and 0.7071 is about 1/√2, a
    // tick is about h long, centred on its end.
    for (const VtPoint& q : { q1, q2 })
        if (t > 0.0)
            AddLine(q.x - (ux + nx) * t * 0.7071, q.y - (uy + ny) * t * 0.7071, q.x + (ux + nx) * t * 0.7071,
                    q.y + (uy + ny) * t * 0.7071);
    std::string label = text;
    // An empty text labels the measured length with two decimals: 2.5 gives "2,50".
    if (label.empty()) {
        char buffer[64];
        std::snprintf(buffer, sizeof(buffer), "%.2f", length);
        label = buffer;
        std::replace(label.begin(), label.end(), '.', ',');   // a German decimal comma
    }
    // A single space suppresses the label.
    if (label != " " && h > 0.0) {
        const double w = MeasureText(h, label);
        const double gap = 0.25 * h;
        AddTextShape((q1.x + q2.x) / 2.0 - ux * w / 2.0 + nx * gap, (q1.y + q2.y) / 2.0 - uy * w / 2.0 + ny * gap,
                     std::atan2(uy, ux) * 180.0 / kPi, h, label);
    }
    Changed();
}

void CVt2DScene::DrawArrowText(double x, double y, double hx, double hy, double reach, const std::string& text)
{
    if (!Finite({ x, y, hx, hy, reach }))
        return;
    // (hx, hy) gives both the direction and the head length. A zero vector points straight down
    // with no head and, as the text height 1.5 × 0 is not positive, no text.
    const double head = std::hypot(hx, hy);
    const double ux = head > 0.0 ? hx / head : 0.0;
    const double uy = head > 0.0 ? hy / head : -1.0;
    const VtPoint tip = { x, y };
    const VtPoint tail = { x - ux * reach, y - uy * reach };
    AddLine(tail.x, tail.y, tip.x, tip.y);
    AddHead(tip, ux, uy, head, false);
    AddTailText(tail, ux, uy, 1.5 * head, text);
    Changed();
}

void CVt2DScene::DrawLoadBand(double x1, double y1, double x2, double y2, double hx, double hy, double len1,
                              double len2, const std::string& text1, const std::string& text2)
{
    if (!Finite({ x1, y1, x2, y2, hx, hy, len1, len2 }))
        return;
    // Both arrows share the head vector and differ only in shaft length; a line joins their tails.
    const double head = std::hypot(hx, hy);
    const double ux = head > 0.0 ? hx / head : 0.0;
    const double uy = head > 0.0 ? hy / head : -1.0;
    const VtPoint tip1 = { x1, y1 };
    const VtPoint tip2 = { x2, y2 };
    const VtPoint tail1 = { x1 - ux * len1, y1 - uy * len1 };
    const VtPoint tail2 = { x2 - ux * len2, y2 - uy * len2 };
    AddLine(tail1.x, tail1.y, tip1.x, tip1.y);
    AddHead(tip1, ux, uy, head, false);
    AddLine(tail2.x, tail2.y, tip2.x, tip2.y);
    AddHead(tip2, ux, uy, head, false);
    AddLine(tail1.x, tail1.y, tail2.x, tail2.y);
    AddTailText(tail1, ux, uy, 1.5 * head, text1);
    AddTailText(tail2, ux, uy, 1.5 * head, text2);
    Changed();
}

void CVt2DScene::DrawArc(double cx, double cy, double sx, double sy, double ex, double ey)
{
    if (!Finite({ cx, cy, sx, sy, ex, ey }))
        return;
    // The radius comes from the start point; the end point only gives the end angle.
    const double r = std::hypot(sx - cx, sy - cy);
    const double a0 = std::atan2(sy - cy, sx - cx);
    // Equal start and end points draw a closed circle without a repeated point.
    const bool bFull = sx == ex && sy == ey;
    double sweep = 2.0 * kPi;
    if (!bFull) {
        // The sweep runs counter-clockwise in (0, 2π]: start angle 0 and end angle -π/2 give 3π/2,
        // so 72 segments and 73 points. An end in the start's direction at another radius gives a
        // full open turn.
        sweep = std::atan2(ey - cy, ex - cx) - a0;
        while (sweep <= 0.0)
            sweep += 2.0 * kPi;
    }
    Vt2DShape& shape = AddShape(bFull ? Vt2DShape::Polygon : Vt2DShape::Polyline);
    const int n = ArcSegments(sweep);
    shape.pts.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i < (bFull ? n : n + 1); ++i) {
        const double a = a0 + sweep * i / n;
        shape.pts.push_back({ cx + r * std::cos(a), cy + r * std::sin(a) });
    }
    // A zero radius keeps the centre once.
    if (r == 0.0)
        shape.pts.resize(1);
    Grow(shape);
    Changed();
}

void CVt2DScene::DrawMarker(double x, double y, double size)
{
    if (!Finite({ x, y, size }))
        return;
    Vt2DShape& shape = AddShape(Vt2DShape::Marker);
    shape.pts = { { x, y } };
    shape.size = size;
    Grow(shape);
    Changed();
}

void CVt2DScene::DrawArrowLine(double x, double y, double dx, double dy, double head, long nForm)
{
    if (!Finite({ x, y, dx, dy, head }))
        return;
    // A zero-length arrow keeps only its degenerate line, without a head.
    const double length = std::hypot(dx, dy);
    AddLine(x, y, x + dx, y + dy);
    if (length > 0.0) {
        const double ux = dx / length;
        const double uy = dy / length;
        // Without a positive head the head is a quarter of the arrow: (8,0) gives 2.
        const double h = head > 0.0 ? head : 0.25 * length;
        // Form 0: a filled head at the end; -1: an open head; any other: heads at both ends.
        AddHead({ x + dx, y + dy }, ux, uy, h, nForm == -1);
        // The second head points back from the start and is always closed.
        if (nForm != 0 && nForm != -1)
            AddHead({ x, y }, -ux, -uy, h, false);
    }
    Changed();
}

void CVt2DScene::ZoomWindow(double x1, double y1, double x2, double y2)
{
    if (!Finite({ x1, y1, x2, y2 }))
        return;
    if (x1 == 0.0 && y1 == 0.0 && x2 == 0.0 && y2 == 0.0) {
        ZoomExtent();
        return;
    }
    // Add orders the corners, so either diagonal works; with auto extent on, the next drawing call
    // replaces this window.
    m_world = VtBox();
    m_world.Add(x1, y1);
    m_world.Add(x2, y2);
    ++m_nRevision;
}

void CVt2DScene::ZoomExtent()
{
    // With nothing drawn the window becomes the non-empty zero box.
    if (m_extent.bEmpty) {
        m_world = VtBox();
        m_world.bEmpty = false;
    } else
        m_world = m_extent;
    ++m_nRevision;
}

void CVt2DScene::SetTitle(const std::string& text, short nPosition, short nSize)
{
    m_title.text = text;
    m_title.nPosition = nPosition;
    m_title.nSize = nSize;
    ++m_nRevision;
}

void CVt2DScene::AddMenuItem(const std::string& text, long nId, bool bEnabled, bool bChecked)
{
    // Menu items do not count as a revision.
    m_menu.push_back(MenuItem{ text, nId, bEnabled, bChecked });
}

long CVt2DScene::HitTest(double x, double y, double tolerance, long* pKind) const
{
    for (auto it = m_shapes.rbegin(); it != m_shapes.rend(); ++it) {
        const Vt2DShape& shape = *it;
        // Only tagged shapes of kind 2 or 3 whose pen had bHit take part; the selection flag is
        // not read here.
        if (shape.nTag == 0 || (shape.nTagKind != 2 && shape.nTagKind != 3) || !shape.pen.bHit)
            continue;
        bool bHit = false;
        switch (shape.kind) {
        case Vt2DShape::Polyline:
        case Vt2DShape::Polygon: {
            const size_t n = shape.pts.size();
            if (n == 1)
                bHit = std::hypot(x - shape.pts[0].x, y - shape.pts[0].y) <= tolerance;
            for (size_t i = 0; i + 1 < n && !bHit; ++i)
                bHit = DistanceToSegment(x, y, shape.pts[i], shape.pts[i + 1]) <= tolerance;
            // A polygon also hits on its closing edge or anywhere inside, whatever its fill.
            if (shape.kind == Vt2DShape::Polygon && !bHit && n >= 3)
                bHit = DistanceToSegment(x, y, shape.pts[n - 1], shape.pts[0]) <= tolerance ||
                       Inside(x, y, shape.pts.data(), n);
            break;
        }
        case Vt2DShape::Text: {
            VtPoint corners[4];
            TextCorners(shape, corners);
            // The tolerance does not widen a text's box.
            bHit = Inside(x, y, corners, 4);
            break;
        }
        case Vt2DShape::Marker:
            bHit = std::hypot(x - shape.pts[0].x, y - shape.pts[0].y) <= tolerance + shape.size;
            break;
        }
        if (bHit) {
            if (pKind != nullptr)
                *pKind = shape.nTagKind;
            return shape.nTag;
        }
    }
    // When nothing is hit, pKind is left unchanged.
    return 0;
}
