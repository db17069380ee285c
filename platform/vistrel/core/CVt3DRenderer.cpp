/*
 * Turns a scene's items into flat-shaded triangles, lines and text labels, then paints them into a
 * 32-bit top-down DIB through an orthographic view fitted to the bounding sphere of everything
 * built. Build caches faces, lines and labels per scene revision, so Draw rebuilds only when the
 * scene's revision changes. Draw first fills the faces straight into the DIB's pixels, far ones
 * first, then draws edges, lines, arrow heads, texts and axes over them with GDI. Render keeps one
 * memory DC and DIB for the window size and blits it, while SaveBitmap draws into a temporary DIB
 * and writes it out as a 24-bit file.
 */
#include "CVt3DRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "CFileReplacer.h"
#include "CVtTriangulator.h"

namespace {

typedef CVt3DRenderer::V3 V3;

const double kPi = 3.14159265358979323846;
const double kTranslucency = 0.35;   // opacity of a colour with a high byte
const std::string kDefaultFont = "Arial";

// Plain vector arithmetic on doubles, used both for world geometry and for screen points whose z
// holds depth.
V3 Sub(const V3& a, const V3& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
V3 Add(const V3& a, const V3& b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
V3 Mul(const V3& a, double f) { return { a.x * f, a.y * f, a.z * f }; }
double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(const V3& a, const V3& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }
double Length(const V3& a) { return std::sqrt(Dot(a, a)); }
// A zero vector comes back unchanged, so callers can test Length of the result to detect a
// degenerate direction.
V3 Unit(const V3& a)
{
    const double l = Length(a);
    return l > 0.0 ? Mul(a, 1.0 / l) : V3{ 0.0, 0.0, 0.0 };
}

// Point i of a flat x, y, z array, read at 3i, 3i+1 and 3i+2.
V3 At(const std::vector<float>& pts, size_t i)
{
    return { pts[3 * i], pts[3 * i + 1], pts[3 * i + 2] };
}

// Scales each channel by f, which drops any high byte of the colour.
COLORREF Darker(COLORREF c, double f)
{
    return RGB(static_cast<int>(GetRValue(c) * f), static_cast<int>(GetGValue(c) * f),
               static_cast<int>(GetBValue(c) * f));
}

// The view: rotation by yaw (about y), pitch (about x) and roll (about the line of sight),
// fitted to the scene's sphere, zoomed and panned.
struct Projection
{
    // The combined rotation rz * rx * ry, applied to points relative to centre.
    double m[3][3];
    V3 centre;
    double scale;
    double ox, oy;

    // view[0..2] are yaw, pitch and roll in degrees, view[3] the zoom and view[4], view[5] the pan
    // as fractions of the width and height.
    Projection(const float* view, const V3& c, double radius, int nWidth, int nHeight) : centre(c)
    {
        const double yaw = view[0] * kPi / 180.0, pitch = view[1] * kPi / 180.0, roll = view[2] * kPi / 180.0;
        const double cy = std::cos(yaw), sy = std::sin(yaw);
        const double cp = std::cos(pitch), sp = std::sin(pitch);
        const double cr = std::cos(roll), sr = std::sin(roll);
        const double ry[3][3] = { { cy, 0, sy }, { 0, 1, 0 }, { -sy, 0, cy } };
        const double rx[3][3] = { { 1, 0, 0 }, { 0, cp, -sp }, { 0, sp, cp } };
        const double rz[3][3] = { { cr, -sr, 0 }, { sr, cr, 0 }, { 0, 0, 1 } };
        double t[3][3];
        // t = rx * ry: the yaw is applied to a point first, then the pitch.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                t[i][j] = 0.0;
                for (int k = 0; k < 3; ++k)
                    t[i][j] += rx[i][k] * ry[k][j];
            }
        // m = rz * t, so the roll about the line of sight comes last.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                m[i][j] = 0.0;
                for (int k = 0; k < 3; ++k)
                    m[i][j] += rz[i][k] * t[k][j];
            }
        // The sphere's radius maps to 45% of the smaller side times the zoom. For example, 800x600
        // pixels, radius 10 and zoom 1 give 0.45 * 600 / 10 = 27 pixels per unit, so the sphere
        // spans 540 of the 600 rows.
        scale = 0.45 * std::min(nWidth, nHeight) / radius * view[3];
        // A pan of 0.25 on an 800-pixel width moves the centre from 400 to 600.
        ox = nWidth / 2.0 + view[4] * nWidth;
        oy = nHeight / 2.0 + view[5] * nHeight;
    }

    V3 Rotate(const V3& d) const
    {
        return { m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
                 m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z };
    }
    // Screen x, y and depth (larger is nearer).
    V3 Screen(const V3& p) const
    {
        const V3 v = Rotate(Sub(p, centre));
        // Screen y grows downward, so the rotated y is subtracted.
        return { ox + v.x * scale, oy - v.y * scale, v.z };
    }
};

// Clamps to ±1e6 before rounding, so points projected far off the image still fit in an int for
// GDI.
int Pixel(double v)
{
    return static_cast<int>(std::lround(std::max(-1e6, std::min(1e6, v))));
}

// Fills the triangle row by row at pixel centres, writing 0x00RRGGBB pixels into the w x h
// top-down buffer, opaque or blended by alpha. Degenerate or non-finite triangles draw nothing.
void FillTriangle(DWORD* bits, int w, int h, V3 a, V3 b, V3 c, DWORD rgb, double alpha)
{
    double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0.0 || !std::isfinite(area))
        return;
    // Swapping b and c makes the winding positive, so the edge tests below see the inside of the
    // triangle on the same side of every edge.
    if (area < 0.0) {
        std::swap(b, c);
        area = -area;
    }
    // The bounding box is clipped to the image, so no row or column outside 0..w-1, 0..h-1 is
    // touched.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({ a.x, b.x, c.x }))));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({ a.x, b.x, c.x }))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({ a.y, b.y, c.y }))));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({ a.y, b.y, c.y }))));
    const DWORD r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, bl = rgb & 0xFF;
    // Alpha in 1/256 steps: the 0.35 used for translucent faces gives 89.
    const int na = static_cast<int>(alpha * 256.0);
    for (int y = y0; y <= y1; ++y) {
        // Rows are sampled at their pixel centre.
        const double py = y + 0.5;
        // The span of this row inside all three edges.
        double lo = x0, hi = x1 + 1.0;
        const V3* e[3][2] = { { &a, &b }, { &b, &c }, { &c, &a } };
        bool bEmpty = false;
        for (auto& edge : e) {
            const V3& p = *edge[0];
            const V3& q = *edge[1];
            // Inside: (q - p) x (pixel - p) >= 0, that is dy (x - p.x) <= dx (py - p.y).
            const double dx = q.x - p.x;
            const double dy = q.y - p.y;
            // A horizontal edge sets no bound on x; the row is outside the triangle when its
            // centre lies on the wrong side of that edge.
            if (dy == 0.0) {
                if (dx * (py - p.y) < 0.0)
                    bEmpty = true;
                continue;
            }
            // Where the edge crosses this row. Edges going down the screen bound the span on the
            // right, edges going up bound it on the left.
            const double xs = p.x + dx * (py - p.y) / dy;
            if (dy > 0.0)
                hi = std::min(hi, xs);
            else
                lo = std::max(lo, xs);
        }
        if (bEmpty)
            continue;
        // A pixel is drawn when its centre x + 0.5 lies in [lo, hi). For example, lo = 2.3 and hi
        // = 5.5 give xa = 2 and xb = 4: pixel 5, with its centre at 5.5, is left to the
        // neighbouring triangle, so a shared edge is filled once. When lo > hi, xa > xb and
        // nothing is drawn.
        const int xa = std::max(x0, static_cast<int>(std::ceil(lo - 0.5)));
        const int xb = std::min(x1, static_cast<int>(std::ceil(hi - 0.5)) - 1);
        DWORD* row = bits + static_cast<size_t>(y) * w;
        // A full alpha of 1.0 gives na = 256, which overwrites the pixels without blending.
        if (na >= 256) {
            for (int x = xa; x <= xb; ++x)
                row[x] = rgb;
        } else {
            for (int x = xa; x <= xb; ++x) {
                const DWORD d = row[x];
                const DWORD dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
                // Each channel becomes (dest * (256 - na) + src * na) / 256. For example, dest
                // 255, src 0 and na 89 give 255 * 167 >> 8 = 166.
                row[x] = (((dr * (256 - na) + r * na) >> 8) << 16) | (((dg * (256 - na) + g * na) >> 8) << 8) |
                         ((db * (256 - na) + bl * na) >> 8);
            }
        }
    }
}

// A filled triangle at the tip, length pixels long and 2 * length / 3 wide at its base, pointing
// from tail to tip in screen space.
void DrawHead(HDC hdc, const V3& tail, const V3& tip, double length, COLORREF colour)
{
    const double dx = tip.x - tail.x, dy = tip.y - tail.y;
    const double l = std::hypot(dx, dy);
    // Skips lines of zero screen length, which would give no direction, and heads under 2 pixels.
    // The negated tests also reject NaN.
    if (!(l > 0.0) || !(length >= 2.0))
        return;
    const double ux = dx / l, uy = dy / l;
    // The base centre of the head lies length pixels back from the tip. The two corners sit length
    // / 3 to either side, along the perpendicular (-uy, ux).
    const double bx = tip.x - ux * length, by = tip.y - uy * length;
    const POINT pts[3] = { { Pixel(tip.x), Pixel(tip.y) },
                           { Pixel(bx - uy * length / 3), Pixel(by + ux * length / 3) },
                           { Pixel(bx + uy * length / 3), Pixel(by - ux * length / 3) } };
    HBRUSH hBrush = ::CreateSolidBrush(colour);
    HGDIOBJ hOld = ::SelectObject(hdc, hBrush);
    ::Polygon(hdc, pts, 3);
    ::SelectObject(hdc, hOld);
    ::DeleteObject(hBrush);
}

}  // namespace

CVt3DRenderer::CVt3DRenderer()
    : m_nBuilt(0), m_bBuilt(false), m_hImageDC(nullptr), m_hImage(nullptr), m_hOldImage(nullptr),
      m_imageSize{ 0, 0 }, m_centre{ 0, 0, 0 }, m_radius(1.0)
{
}

// The original bitmap is put back into the memory DC before the DC is deleted, and the DIB is
// deleted only after that.
CVt3DRenderer::~CVt3DRenderer()
{
    if (m_hImageDC != nullptr) {
        ::SelectObject(m_hImageDC, m_hOldImage);
        ::DeleteDC(m_hImageDC);
    }
    if (m_hImage != nullptr)
        ::DeleteObject(m_hImage);
}

void CVt3DRenderer::AddFace(const V3& a, const V3& b, const V3& c, COLORREF colour, bool bReflective,
                            COLORREF edge, unsigned char nEdges)
{
    // Faces are stored as floats to halve their memory; Draw widens them back to doubles.
    auto f = [](const V3& v) { return P3{ static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z) }; };
    m_faces.push_back(Face{ { f(a), f(b), f(c) }, colour, edge, nEdges, bReflective });
}

void CVt3DRenderer::AddPolygon(const std::vector<V3>& pts, COLORREF colour, bool bReflective, bool bEdges,
                               COLORREF edge)
{
    const size_t n = pts.size();
    // A single triangle needs no triangulation. When bEdges is set, all three of its edges are
    // marked (bits 0 to 2), which draws the outline.
    if (n == 3) {
        AddFace(pts[0], pts[1], pts[2], colour, bReflective, edge, bEdges ? 7 : 0);
        return;
    }
    if (n > 3) {
        std::vector<float> flat;
        flat.reserve(3 * n);
        for (const V3& p : pts) {
            flat.push_back(static_cast<float>(p.x));
            flat.push_back(static_cast<float>(p.y));
            flat.push_back(static_cast<float>(p.z));
        }
        // The triangulator returns nine floats per triangle, so vertex k of triangle i/9 is point
        // i/3 + k of that array. Inner diagonals get no edge bits; the outline is added as lines
        // below.
        const std::vector<float> t = CVtTriangulator::Triangulate(flat.data(), static_cast<long>(n));
        for (size_t i = 0; i + 8 < t.size(); i += 9)
            AddFace(At(t, i / 3), At(t, i / 3 + 1), At(t, i / 3 + 2), colour, bReflective, edge, 0);
    }
    // The outline closes back from the last point to the first. With fewer than three points only
    // these lines are added.
    if (bEdges)
        for (size_t i = 0; i < n; ++i)
            m_lines.push_back(Line{ pts[i], pts[(i + 1) % n], edge, false, 0.0 });
}

// Extrudes profile1 placed at start to profile2 placed at end: two outlined caps, plus two
// triangles per side when the profiles have the same point count.
void CVt3DRenderer::AddSolid(const Vt3DItem& item)
{
    const V3 start = At(item.pts, 0);
    const V3 end = At(item.pts, 1);
    const V3 zAxis = Unit(Sub(end, start));
    if (Length(zAxis) == 0.0)
        return;
    // Section frame: Y' is world +z made perpendicular to the axis (world +y along z).
    V3 up = { 0.0, 0.0, 1.0 };
    // World +z cannot serve as the section's up when the axis runs along it, so world +y is used
    // then.
    if (std::fabs(Dot(up, zAxis)) > 0.999999)
        up = { 0.0, 1.0, 0.0 };
    // Removing up's part along the axis leaves a unit y axis perpendicular to it, and y cross z
    // completes a right-handed section frame.
    const V3 yAxis = Unit(Sub(up, Mul(zAxis, Dot(up, zAxis))));
    const V3 xAxis = Cross(yAxis, zAxis);
    auto ring = [&](const std::vector<float>& profile, const V3& origin) {
        std::vector<V3> pts;
        // The profile holds x, y pairs in section coordinates; an odd trailing value is ignored.
        for (size_t i = 0; i + 1 < profile.size(); i += 2)
            pts.push_back(Add(origin, Add(Mul(xAxis, profile[i]), Mul(yAxis, profile[i + 1]))));
        return pts;
    };
    const std::vector<V3> a = ring(item.profile1, start);
    const std::vector<V3> b = ring(item.profile2, end);
    const COLORREF colour = item.style.colour;
    // Caps and edges use half of the item's RGB.
    const COLORREF edge = Darker(colour & 0xFFFFFF, 0.5);
    AddPolygon(a, colour, item.style.bReflective, true, edge);
    AddPolygon(b, colour, item.style.bReflective, true, edge);
    // Profiles with different point counts cannot be joined side to side, so only the caps remain.
    if (a.size() != b.size() || a.size() < 2)
        return;   // caps only
    // A negative profile number in the scene suppresses the lines along the sides.
    const bool bSideEdges = !item.bNegative1 && !item.bNegative2;
    for (size_t i = 0; i < a.size(); ++i) {
        const size_t j = (i + 1) % a.size();
        // The quad a[i], a[j], b[j], b[i] between neighbouring points is split along its diagonal
        // a[i] to b[j].
        AddFace(a[i], a[j], b[j], colour, item.style.bReflective, edge, 0);
        AddFace(a[i], b[j], b[i], colour, item.style.bReflective, edge, 0);
        if (bSideEdges)
            m_lines.push_back(Line{ a[i], b[i], edge, false, 0.0 });
    }
}

void CVt3DRenderer::AddItem(const Vt3DItem& item)
{
    // Faces keep the high byte of the colour, which marks translucency. Lines and texts use only
    // the RGB part.
    const COLORREF colour = item.style.colour;
    const COLORREF line = colour & 0xFFFFFF;
    // Texts are 10 points high when the style gives no font size.
    const int nPoints = item.style.nFontSize > 0 ? item.style.nFontSize : 10;
    const std::string& font = item.style.font.empty() ? kDefaultFont : item.style.font;
    // Item points are flat x, y, z triples.
    const size_t n = item.pts.size() / 3;
    auto label = [&](const V3& at, const std::string& text) {
        if (!text.empty())
            m_labels.push_back(Label{ at, { 0, 0, 0 }, 0.0, nPoints, line, text, font });
    };
    // Adds a line of the given length ending at tip, pointing along dir, with an arrow head there.
    // It returns the tail, so loads can join or label their tails.
    auto arrow = [&](const V3& tip, const V3& dir, double length, double head) {
        const V3 tail = Sub(tip, Mul(Unit(dir), length));
        m_lines.push_back(Line{ tail, tip, line, true, head });
        return tail;
    };
    switch (item.kind) {
    case Vt3DItem::LineStrip:
        for (size_t i = 0; i + 1 < n; ++i)
            m_lines.push_back(Line{ At(item.pts, i), At(item.pts, i + 1), line, false, 0.0 });
        break;
    case Vt3DItem::Polygon: {
        if (item.bFlag && n == 3) {   // most polygons of a mesh: no triangulation
            AddFace(At(item.pts, 0), At(item.pts, 1), At(item.pts, 2), colour, item.style.bReflective,
                    Darker(line, 0.5), 7);
            break;
        }
        std::vector<V3> pts;
        for (size_t i = 0; i < n; ++i)
            pts.push_back(At(item.pts, i));
        // bFlag makes an outlined filled polygon; without it the points give an open polyline that
        // is not closed back to the first point.
        if (item.bFlag && n >= 3)
            AddPolygon(pts, colour, item.style.bReflective, true, Darker(line, 0.5));
        else
            for (size_t i = 0; i + 1 < n; ++i)
                m_lines.push_back(Line{ pts[i], pts[i + 1], line, false, 0.0 });
        break;
    }
    case Vt3DItem::Solid: AddSolid(item); break;
    case Vt3DItem::Quad: {
        std::vector<V3> pts;
        for (size_t i = 0; i < 4; ++i)
            pts.push_back(At(item.pts, i));
        // bFlag chooses whether the quad's outline is drawn.
        AddPolygon(pts, colour, item.style.bReflective, item.bFlag, Darker(line, 0.5));
        break;
    }
    case Vt3DItem::Text:
        // The text runs along pts[1] and is values[0] world units high; a zero height falls back
        // to nPoints.
        m_labels.push_back(Label{ At(item.pts, 0), At(item.pts, 1), item.values[0], nPoints, line, item.text, font });
        break;
    case Vt3DItem::LineLoad: {
        // Two arrows end at pts[0] and pts[1], pointing along pts[2], with lengths values[1] and
        // values[2] and head size values[0]. A line joins their tails.
        const V3 dir = At(item.pts, 2);
        const double size = item.values[0];
        const V3 t1 = arrow(At(item.pts, 0), dir, item.values[1], size);
        const V3 t2 = arrow(At(item.pts, 1), dir, item.values[2], size);
        m_lines.push_back(Line{ t1, t2, line, false, 0.0 });
        label(t1, item.text);
        label(t2, item.text2);
        break;
    }
    case Vt3DItem::LoadArrows: {
        // values[0..2] give the shared direction, values[3] the head size and values[4 + i] the
        // length of arrow i. The loop stops at whichever runs out first, points or lengths.
        const V3 dir = { item.values[0], item.values[1], item.values[2] };
        const double size = item.values[3];
        for (size_t i = 0; i < n && 4 + i < item.values.size(); ++i) {
            const V3 tail = arrow(At(item.pts, i), dir, item.values[4 + i], size);
            if (i == 0)
                label(tail, item.text);
        }
        break;
    }
    case Vt3DItem::Label: label(At(item.pts, 0), item.text); break;
    case Vt3DItem::Dimension: {
        const V3 p1 = At(item.pts, 0), p2 = At(item.pts, 1);
        // Each end tick runs a quarter of the text height to either side, towards pts[2]. The 0.01
        // floor keeps a zero text height from giving invisible ticks.
        const V3 tick = Mul(Unit(Sub(At(item.pts, 2), p1)), 0.25 * std::max(0.01, (double)item.style.textHeight));
        m_lines.push_back(Line{ p1, p2, line, false, 0.0 });
        for (const V3& p : { p1, p2 })
            m_lines.push_back(Line{ Sub(p, tick), Add(p, tick), line, false, 0.0 });
        const V3 mid = Mul(Add(p1, p2), 0.5);
        if (!item.text.empty())
            m_labels.push_back(Label{ mid, { 0, 0, 0 }, item.style.textHeight, nPoints, line, item.text, font });
        break;
    }
    case Vt3DItem::Marker: {
        const double size = item.values[0];
        const V3 p = At(item.pts, 0);
        // An arrow of length values[0] from pts[0] along pts[1], with a head 0.4 of its length.
        m_lines.push_back(Line{ p, Add(p, Mul(Unit(At(item.pts, 1)), size)), line, true, 0.4 * size });
        break;
    }
    }
}

void CVt3DRenderer::Build(const CVt3DScene& scene)
{
    // m_bBuilt covers the first call, where m_nBuilt's 0 could match a scene that is still at
    // revision 0.
    if (m_bBuilt && m_nBuilt == scene.Revision())
        return;
    m_faces.clear();
    m_lines.clear();
    m_labels.clear();
    m_faces.reserve(scene.Items().size());
    m_lines.reserve(scene.Items().size());
    for (const Vt3DItem& item : scene.Items())
        AddItem(item);
    // The sphere around everything, which the view fits.
    V3 lo = { 1e300, 1e300, 1e300 }, hi = { -1e300, -1e300, -1e300 };
    // The bounding box of every face vertex, line end and label anchor.
    auto grow = [&](const V3& p) {
        lo = { std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z) };
        hi = { std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z) };
    };
    for (const Face& f : m_faces)
        for (const P3& p : f.p)
            grow({ p.x, p.y, p.z });
    for (const Line& l : m_lines) {
        grow(l.a);
        grow(l.b);
    }
    for (const Label& l : m_labels)
        grow(l.at);
    // Nothing was built, so a unit sphere at the origin is used.
    if (lo.x > hi.x) {
        m_centre = { 0, 0, 0 };
        m_radius = 1.0;
    } else {
        m_centre = Mul(Add(lo, hi), 0.5);
        // Half the box diagonal. A 2 x 2 x 1 box gives sqrt(9) / 2 = 1.5.
        m_radius = Length(Sub(hi, lo)) / 2.0;
        // A single point or a non-finite box would give a scale of zero or infinity, so the radius
        // falls back to 1.
        if (!(m_radius > 1e-9) || !std::isfinite(m_radius))
            m_radius = 1.0;
    }
    m_nBuilt = scene.Revision();
    m_bBuilt = true;
}

HBITMAP CVt3DRenderer::MakeImage(HDC hdc, int nWidth, int nHeight, void** ppBits)
{
    // A 32-bit DIB whose pixels the renderer addresses directly as DWORDs, row y starting at y *
    // nWidth.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;   // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return ::CreateDIBSection(hdc, &info, DIB_RGB_COLORS, ppBits, nullptr, 0);
}

void CVt3DRenderer::Draw(const CVt3DScene& scene, HDC hdc, int nWidth, int nHeight)
{
    // hdc holds a top-down 32-bit DIB of nWidth x nHeight.
    BITMAP bm = {};
    ::GetObjectA(::GetCurrentObject(hdc, OBJ_BITMAP), sizeof(bm), &bm);
    // The DIB's pixels are reached through the bitmap that is currently selected into hdc.
    DWORD* bits = static_cast<DWORD*>(bm.bmBits);
    const COLORREF back = scene.Background() & 0xFFFFFF;
    // A COLORREF holds red in its low byte, while a DIB pixel holds blue there. RGB(255, 0, 0)
    // becomes 0xFF0000.
    const DWORD backPixel = (GetRValue(back) << 16) | (GetGValue(back) << 8) | GetBValue(back);
    std::fill(bits, bits + static_cast<size_t>(nWidth) * nHeight, backPixel);

    Build(scene);
    const Projection proj(scene.View(), m_centre, m_radius, nWidth, nHeight);
    // A fixed light from the upper left, in view space.
    const V3 light = Unit({ -0.4, 0.5, 1.0 });
    std::vector<Projected>& faces = m_projected;
    faces.clear();
    faces.reserve(m_faces.size());
    for (const Face& f : m_faces) {
        Projected p;
        const V3 w[3] = { { f.p[0].x, f.p[0].y, f.p[0].z }, { f.p[1].x, f.p[1].y, f.p[1].z },
                          { f.p[2].x, f.p[2].y, f.p[2].z } };
        for (int i = 0; i < 3; ++i)
            p.s[i] = proj.Screen(w[i]);
        p.depth = (p.s[0].z + p.s[1].z + p.s[2].z) / 3.0;
        p.edge = f.edge;
        p.nEdges = f.nEdges;
        // The normal is taken in view space from the rotated edges. fabs lights both sides of a
        // face alike.
        const V3 normal = Unit(Cross(proj.Rotate(Sub(w[1], w[0])), proj.Rotate(Sub(w[2], w[0]))));
        const double lit = std::fabs(Dot(normal, light));
        // Reflective faces range from 0.3 to 1.0 of their colour with the light, other faces from
        // 0.8 to 1.0. For example, red 200 at lit 0.5 gives k 0.65 and 130 when reflective, 180
        // otherwise.
        const double k = f.bReflective ? 0.3 + 0.7 * lit : 0.8 + 0.2 * lit;
        const COLORREF c = f.colour & 0xFFFFFF;
        p.rgb = (static_cast<DWORD>(std::min(255.0, GetRValue(c) * k)) << 16) |
                (static_cast<DWORD>(std::min(255.0, GetGValue(c) * k)) << 8) |
                static_cast<DWORD>(std::min(255.0, GetBValue(c) * k));
        // A colour with any high byte set is drawn at 35% opacity.
        p.alpha = (f.colour & 0xFF000000) != 0 ? kTranslucency : 1.0;
        faces.push_back(p);
    }
    // Larger depth is nearer, so sorting ascending paints far faces first and nearer ones cover
    // them.
    std::sort(faces.begin(), faces.end(), [](const Projected& a, const Projected& b) { return a.depth < b.depth; });
    for (const Projected& p : faces)
        FillTriangle(bits, nWidth, nHeight, p.s[0], p.s[1], p.s[2], p.rgb, p.alpha);
    ::GdiFlush();

    // Edges, lines, heads and texts over the faces.
    ::SetBkMode(hdc, TRANSPARENT);
    // The stock DC pen takes its colour from SetDCPenColor, so no pens are created per line.
    HGDIOBJ hOldPen = ::SelectObject(hdc, ::GetStockObject(DC_PEN));
    for (const Projected& p : faces) {
        if (p.nEdges == 0)
            continue;
        ::SetDCPenColor(hdc, p.edge);
        for (int i = 0; i < 3; ++i) {
            // Bit i draws the edge from s[i] to s[i + 1].
            if ((p.nEdges & (1 << i)) == 0)
                continue;
            const V3& a = p.s[i];
            const V3& b = p.s[(i + 1) % 3];
            ::MoveToEx(hdc, Pixel(a.x), Pixel(a.y), nullptr);
            ::LineTo(hdc, Pixel(b.x), Pixel(b.y));
        }
    }
    for (const Line& l : m_lines) {
        const V3 a = proj.Screen(l.a), b = proj.Screen(l.b);
        ::SetDCPenColor(hdc, l.colour);
        ::MoveToEx(hdc, Pixel(a.x), Pixel(a.y), nullptr);
        ::LineTo(hdc, Pixel(b.x), Pixel(b.y));
        if (l.bHead)
            DrawHead(hdc, a, b, l.head * proj.scale, l.colour);
    }
    for (const Label& l : m_labels) {
        const V3 at = proj.Screen(l.at);
        // Points become pixels at the DC's vertical resolution: 10 points at 96 dpi give 13.
        int nPixels = ::MulDiv(l.nPoints, ::GetDeviceCaps(hdc, LOGPIXELSY), 72);
        int nEscapement = 0;
        // A world height overrides the point size and follows the zoom, capped at 2000 pixels.
        if (l.height > 0.0)
            nPixels = static_cast<int>(std::lround(std::min(2000.0, l.height * proj.scale)));
        if (Length(l.dir) > 0.0) {
            const V3 to = proj.Screen(Add(l.at, l.dir));
            // Escapement is in tenths of a degree, and y is negated because screen y grows
            // downward. A direction that points straight up on the screen gives 900.
            nEscapement = static_cast<int>(std::lround(std::atan2(-(to.y - at.y), to.x - at.x) * 1800.0 / kPi));
        }
        // Texts under 4 pixels are skipped.
        if (nPixels < 4)
            continue;
        HFONT hFont = ::CreateFontA(-nPixels, 0, nEscapement, nEscapement, FW_NORMAL, FALSE, FALSE, FALSE,
                                    ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                    VARIABLE_PITCH | FF_SWISS, l.font.c_str());
        HGDIOBJ hOldFont = ::SelectObject(hdc, hFont);
        ::SetTextColor(hdc, l.colour);
        ::SetTextAlign(hdc, TA_LEFT | TA_BOTTOM | TA_NOUPDATECP);
        ::TextOutA(hdc, Pixel(at.x), Pixel(at.y), l.text.data(), static_cast<int>(l.text.size()));
        ::SelectObject(hdc, hOldFont);
        ::DeleteObject(hFont);
    }

    // Axes at the origin and the axis cross in the corner.
    const COLORREF axisColours[3] = { RGB(200, 0, 0), RGB(0, 150, 0), RGB(0, 0, 200) };
    const V3 axes[3] = { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
    ::SetTextAlign(hdc, TA_LEFT | TA_BOTTOM | TA_NOUPDATECP);
    HFONT hAxisFont = ::CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    HGDIOBJ hOldFont = ::SelectObject(hdc, hAxisFont);
    for (int i = 0; i < 3; ++i) {
        ::SetDCPenColor(hdc, axisColours[i]);
        ::SetTextColor(hdc, axisColours[i]);
        if (scene.AxesShown()) {
            const V3 o = proj.Screen({ 0, 0, 0 });
            // Each world axis is drawn from the origin to half the sphere's radius.
            const V3 e = proj.Screen(Mul(axes[i], 0.5 * m_radius));
            ::MoveToEx(hdc, Pixel(o.x), Pixel(o.y), nullptr);
            ::LineTo(hdc, Pixel(e.x), Pixel(e.y));
            if (scene.AxisLabelsShown())
                ::TextOutA(hdc, Pixel(e.x) + 2, Pixel(e.y), scene.AxisLabel(i).c_str(),
                           static_cast<int>(scene.AxisLabel(i).size()));
        }
        if (scene.AxisCrossShown()) {
            // The corner cross uses the rotation alone, so it keeps its 28-pixel arms at any zoom
            // or pan.
            const V3 d = proj.Rotate(axes[i]);
            const int cx = 36, cy = nHeight - 36;
            const int ex = Pixel(cx + d.x * 28), ey = Pixel(cy - d.y * 28);
            ::MoveToEx(hdc, cx, cy, nullptr);
            ::LineTo(hdc, ex, ey);
            if (scene.AxisLabelsShown())
                ::TextOutA(hdc, ex + 2, ey, scene.AxisLabel(i).c_str(), static_cast<int>(scene.AxisLabel(i).size()));
        }
    }
    ::SelectObject(hdc, hOldFont);
    ::DeleteObject(hAxisFont);
    ::SelectObject(hdc, hOldPen);
    ::GdiFlush();
}

void CVt3DRenderer::Render(const CVt3DScene& scene, HDC hdc, int nWidth, int nHeight)
{
    if (hdc == nullptr || nWidth <= 0 || nHeight <= 0)
        return;
    // The DC and DIB are kept between calls and made again only when the size changes.
    if (m_hImageDC == nullptr || m_imageSize.cx != nWidth || m_imageSize.cy != nHeight) {
        if (m_hImageDC == nullptr)
            m_hImageDC = ::CreateCompatibleDC(hdc);
        else
            ::SelectObject(m_hImageDC, m_hOldImage);
        // The old DIB has already been selected out of the DC at this point, so it can be deleted.
        if (m_hImage != nullptr)
            ::DeleteObject(m_hImage);
        void* pBits = nullptr;
        m_hImage = MakeImage(hdc, nWidth, nHeight, &pBits);
        m_imageSize = { nWidth, nHeight };
        // A zero size makes the next call try again to create the DC and image.
        if (m_hImageDC == nullptr || m_hImage == nullptr) {
            m_imageSize = { 0, 0 };
            return;
        }
        m_hOldImage = ::SelectObject(m_hImageDC, m_hImage);
    }
    // The whole picture is redrawn each time, then copied to hdc.
    Draw(scene, m_hImageDC, nWidth, nHeight);
    ::BitBlt(hdc, 0, 0, nWidth, nHeight, m_hImageDC, 0, 0, SRCCOPY);
}

bool CVt3DRenderer::SaveBitmap(const CVt3DScene& scene, int nWidth, int nHeight, const std::string& strFile)
{
    if (nWidth <= 0 || nHeight <= 0 || strFile.empty())
        return false;
    // The screen DC serves only to create compatible objects and is released right away.
    HDC hScreen = ::GetDC(nullptr);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    void* pBits = nullptr;
    HBITMAP hImage = MakeImage(hScreen, nWidth, nHeight, &pBits);
    ::ReleaseDC(nullptr, hScreen);
    bool bOK = false;
    if (hMem != nullptr && hImage != nullptr) {
        HGDIOBJ hOld = ::SelectObject(hMem, hImage);
        Draw(scene, hMem, nWidth, nHeight);
        ::SelectObject(hMem, hOld);
        const DWORD* src = static_cast<const DWORD*>(pBits);
        // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, padded to
        // 16.
        const int nStride = (nWidth * 3 + 3) & ~3;
        BITMAPFILEHEADER file = {};
        BITMAPINFOHEADER info = {};
        info.biSize = sizeof(info);
        info.biWidth = nWidth;
        info.biHeight = nHeight;   // bottom-up
        info.biPlanes = 1;
        info.biBitCount = 24;
        info.biCompression = BI_RGB;
        info.biSizeImage = static_cast<DWORD>(nStride) * nHeight;
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof(file) + sizeof(info);
        file.bfSize = file.bfOffBits + info.biSizeImage;
        std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
        bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
        std::string row(static_cast<size_t>(nStride), '\0');
        // The file is bottom-up, so the DIB's last row is written first.
        for (int y = nHeight - 1; y >= 0; --y) {
            const DWORD* line = src + static_cast<size_t>(y) * nWidth;
            for (int x = 0; x < nWidth; ++x) {
                // The DIB pixel 0x00RRGGBB is written as blue, green, red. Padding bytes stay zero
                // because only the first 3 * nWidth bytes of row are rewritten.
                row[3 * x] = static_cast<char>(line[x]);
                row[3 * x + 1] = static_cast<char>(line[x] >> 8);
                row[3 * x + 2] = static_cast<char>(line[x] >> 16);
            }
            bytes += row;
        }
        // Written whole under a name the program makes: a link put there is replaced, and what
        // it leads to stays as it was.
        bOK = CFileReplacer::Write(strFile.c_str(), bytes, nullptr, CFileReplacer::kReplaceLink);
    }
    // The DIB was selected out of hMem above, so it can be deleted before the DC.
    if (hImage != nullptr)
        ::DeleteObject(hImage);
    if (hMem != nullptr)
        ::DeleteDC(hMem);
    return bOK;
}
