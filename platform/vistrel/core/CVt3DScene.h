#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The 3D control's current style: colour (the high byte asks for translucency), shading and font.
struct Vt3DStyle
{
    COLORREF colour = 0;
    bool bReflective = false;
    std::string font;
    short nFontSize = 0;
    float textHeight = 0.0f;
};

// One thing of a 3D scene as the caller gave it (points are x, y, z floats).
struct Vt3DItem
{
    enum Kind { LineStrip, Polygon, Solid, Quad, Text, LineLoad, LoadArrows, Label, Dimension, Marker };
    Kind kind = LineStrip;
    Vt3DStyle style;
    std::vector<float> pts;      // the points of the item
    std::vector<float> values;   // sizes, lengths, directions: per kind
    std::string text;
    std::string text2;
    bool bFlag = false;          // Polygon: filled; Quad, Marker: the BOOL argument
    // Solid: the two outlines (x, y pairs) and the signs of the profile ids.
    std::vector<float> profile1;
    std::vector<float> profile2;
    bool bNegative1 = false;
    bool bNegative2 = false;
};

// Everything the 3D control keeps: the scene on show and the one being built, the profile
// table, the style, background, axes, context menu, view and the last triangulation. There is
// no Clear: the first item after UpdateScene starts a new scene and profile table, and
// UpdateScene puts it on show. Plain code, shared by the control and its test double.
class CVt3DScene
{
public:
    static const int kViewStateSize = 8;   // yaw, pitch, roll, zoom, pan x, pan y, 2 reserved

    struct MenuItem
    {
        std::string text;
        long id;
        bool bEnabled;
        bool bChecked;
    };

    CVt3DScene();

    // Methods of the control. Items whose points are not finite are skipped.
    void UpdateScene();
    void Add(Vt3DItem item);
    // A closed outline of n points (x, y); answers its id (1, 2, ... per scene).
    long AddProfile(long n, const float* xy);
    // A solid from start to end; unknown profile ids add nothing.
    void Extrude(const float* start, const float* end, long nProfile1, long nProfile2);
    void SetStyle(const Vt3DStyle& style) { m_style = style; }
    const Vt3DStyle& Style() const { return m_style; }
    void SetBackground(COLORREF colour) { m_background = colour; }
    void ShowAxes(bool bAxes, bool bCorner, bool bLabels);
    void SetAxisLabels(bool bShow, const std::string& x, const std::string& y, const std::string& z);
    void AddMenuItem(const std::string& text, long nId, bool bEnabled, bool bChecked);
    long Triangulate(long n, const float* pts);

    // The view: yaw, pitch, roll (degrees), zoom (1 = fit), pan (fractions of the view).
    void GetViewState(float* pState) const;
    // FALSE (view unchanged) when a value is not finite or the zoom not positive.
    bool SetViewState(const float* pState);
    void ResetView();

    const std::vector<Vt3DItem>& Items() const { return m_shown; }
    const std::vector<float>& Triangles() const { return m_triangles; }
    COLORREF Background() const { return m_background; }
    const std::vector<MenuItem>& Menu() const { return m_menu; }
    bool AxesShown() const { return m_bAxes; }
    bool AxisCrossShown() const { return m_bCorner; }
    bool AxisLabelsShown() const { return m_bLabels; }
    const std::string& AxisLabel(int nAxis) const { return m_axisLabels[nAxis]; }
    const float* View() const { return m_view; }
    // Counts the scenes put on show (the renderer builds a scene's geometry once).
    unsigned Revision() const { return m_nRevision; }

private:
    void StartPending();

    std::vector<Vt3DItem> m_shown;
    std::vector<Vt3DItem> m_pending;
    std::vector<std::vector<float>> m_profiles;
    bool m_bFreshScene;
    bool m_bFreshMenu;
    Vt3DStyle m_style;
    COLORREF m_background;
    bool m_bAxes;
    bool m_bCorner;
    bool m_bLabels;
    std::string m_axisLabels[3];
    std::vector<MenuItem> m_menu;
    std::vector<float> m_triangles;
    float m_view[kViewStateSize];
    unsigned m_nRevision;
};
