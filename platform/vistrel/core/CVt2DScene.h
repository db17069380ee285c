#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// A point of the 2D world (y up).
struct VtPoint
{
    double x;
    double y;
};

// An axis-parallel box of world coordinates; empty until the first point.
struct VtBox
{
    bool bEmpty = true;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;

    void Add(double x, double y);
};

// The 2D control's pen: one colour for line and fill. Line style 0 solid, 1 dashed, 3 dotted,
// 4 no line; fill style 0 solid, 1 hatched, 2 cross-hatched, 3 none. bHit: shapes drawn with it
// can be picked when they belong to a tagged object.
struct Vt2DPen
{
    COLORREF colour = 0;   // as given; only the low 24 bits reach GDI
    long nLine = 0;
    long nFill = 3;
    bool bHit = false;
};

// One drawn element in world coordinates.
struct Vt2DShape
{
    enum Kind { Polyline, Polygon, Text, Marker };
    Kind kind = Polyline;
    Vt2DPen pen;
    long nTag = 0;          // object id, 0 none
    long nTagKind = 0;      // 2 pickable, 3 pickable and draggable
    std::vector<VtPoint> pts;   // Text and Marker: the reference point
    std::string text;
    double height = 0.0;    // Text: world units
    double width = 0.0;     // Text: world units, measured when drawn
    double angle = 0.0;     // Text: degrees, counter-clockwise
    double size = 0.0;      // Marker

    bool Filled() const { return kind == Polygon && pen.nFill != 3; }
};

// Everything the 2D control keeps: the display list of shapes with their object tags, the
// extent and the world window, the pen, the title and the context menu. Plain code: the
// control window and its test double both draw into it. Calls with a coordinate that is not
// finite add nothing.
class CVt2DScene
{
public:
    struct MenuItem
    {
        std::string text;   // "\" separates submenu levels
        long id;
        bool bEnabled;
        bool bChecked;
        bool IsSeparator() const { return id == 2048 && text == "-------"; }
    };
    struct Title
    {
        std::string text;
        short nPosition = 0;   // bits: 1 left, 2 right, 0x20 centred, 4 top, 8 bottom, 0x10 middle
        short nSize = 0;       // points
    };
    // Width of a text in world units at a height in world units.
    typedef std::function<double(double height, const std::string& text)> TextMeasure;

    CVt2DScene();

    void SetTextMeasure(TextMeasure measure) { m_measure = std::move(measure); }
    double MeasureText(double height, const std::string& text) const;

    // Methods of the control (world coordinates; angles in degrees).
    void Clear();
    void SetAutoExtent(bool bOn);
    void SetPen(COLORREF colour, long nLine, long nFill, bool bHit);
    void SetObjectTag(long nId, long nKind);
    void SetObjectColor(long nId, COLORREF colour, long nLine, long nFill);
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawPolygon(long nCount, const double* xs, const double* ys);
    void DrawRectangle(double x1, double y1, double x2, double y2);
    void DrawText(double x, double y, double angle, double height, const std::string& text);
    void DrawTextLine(double x1, double y1, double x2, double y2, double angle, double height,
                      const std::string& text);
    void DrawDimension(double x1, double y1, double x2, double y2, double off, double off2, double refHeight,
                       double textHeight, const std::string& text);
    void DrawArrowText(double x, double y, double hx, double hy, double reach, const std::string& text);
    void DrawLoadBand(double x1, double y1, double x2, double y2, double hx, double hy, double len1,
                      double len2, const std::string& text1, const std::string& text2);
    void DrawArc(double cx, double cy, double sx, double sy, double ex, double ey);
    void DrawMarker(double x, double y, double size);
    void DrawArrowLine(double x, double y, double dx, double dy, double head, long nForm);
    void ZoomWindow(double x1, double y1, double x2, double y2);
    void ZoomExtent();
    void SetTitle(const std::string& text, short nPosition, short nSize);
    void AddMenuItem(const std::string& text, long nId, bool bEnabled, bool bChecked);
    void EnableSelection(bool bOn) { m_bSelection = bOn; }

    // State
    const std::vector<Vt2DShape>& Shapes() const { return m_shapes; }
    const VtBox& Extent() const { return m_extent; }
    const VtBox& WorldWindow() const { return m_world; }   // (0,0,0,0) when empty
    const Vt2DPen& Pen() const { return m_pen; }
    bool SelectionEnabled() const { return m_bSelection; }
    const Title& GetTitle() const { return m_title; }
    const std::vector<MenuItem>& Menu() const { return m_menu; }
    // Counts the changes of shapes, world window and title (a repaint is due when it moved).
    unsigned Revision() const { return m_nRevision; }

    // The tagged, pickable object under a world point, the topmost first; tolerance in world
    // units. 0 when none.
    long HitTest(double x, double y, double tolerance, long* pKind = nullptr) const;
    // The corners of a text shape's box (lower-left, lower-right, upper-right, upper-left).
    void TextCorners(const Vt2DShape& shape, VtPoint corners[4]) const;

private:
    Vt2DShape& AddShape(Vt2DShape::Kind kind);
    void AddLine(double x1, double y1, double x2, double y2);
    void AddHead(VtPoint tip, double ux, double uy, double length, bool bOpen);
    void AddTextShape(double x, double y, double angle, double height, const std::string& text);
    void AddTailText(VtPoint tail, double ux, double uy, double height, const std::string& text);
    void Grow(const Vt2DShape& shape);
    void Changed();

    std::vector<Vt2DShape> m_shapes;
    VtBox m_extent;
    VtBox m_world;
    Vt2DPen m_pen;
    long m_nTag;
    long m_nTagKind;
    bool m_bAutoExtent;
    bool m_bSelection;
    Title m_title;
    std::vector<MenuItem> m_menu;
    TextMeasure m_measure;
    unsigned m_nRevision;
};
