#pragma once

#include "afxwin.h"

#include <oaidl.h>

// The 3D graph control ("Vistrel3D"): a shaded scene of solids, polygons, lines and texts that
// the user turns and zooms with the mouse, with a context menu, a view state and BMP pictures.
// Points are 3 floats (x, y, z), profile points 2 floats. Each method is one automation call by
// dispatch id; a wrapper without a control does nothing and answers 0. Failures of the control
// raise COleDispatchException. The menu event 1 reaches the dialog's event sink map.
class CVistrel3D : public CWnd
{
    DECLARE_DYNCREATE(CVistrel3D)
public:
    CVistrel3D() = default;

    // Creates the control window ("Vistrel3D" of vistrel.dll, registered beforehand); the class
    // name passed is not used.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    // Dispatch methods (the reserved ones do nothing)

    // Shows the scene built since the last UpdateScene.
    void UpdateScene();
    // A polyline of n points (3 floats each) in the current colour.
    void DrawLineStrip(short n, const float* points);
    // TRUE: a filled planar polygon with its edges; FALSE: an open polyline.
    void DrawPolygonPtr(short n, const float* points, BOOL bFilled);
    void Reserved4(float* a, BOOL b, BOOL c);
    // A closed outline of n points (2 floats each) for Extrude; answers its id.
    long AddProfile(long n, const float* points);
    // A solid from start to end whose section runs from one profile to the other (a negative id: a hint for the shading).
    void Extrude(const float* start, const float* end, long nStartProfile, long nEndProfile, float rotation);
    // The drawing area, cx by cy pixels at the client origin.
    void SetWindowRect(short x, short y, short cx, short cy);
    void Reserved8(short a);
    void Reserved9(float* a, LPCSTR b);
    void Reserved10(long a, float* b, long c, float d);
    // A filled quadrilateral.
    void DrawQuad(const float* p1, const float* p2, const float* p3, const float* p4, BOOL bFlag);
    // The background colour.
    void SetBackground(long colour);
    // A text along the direction; an empty text draws nothing.
    void DrawText(const float* position, const float* direction, float height, float referenceSize, LPCSTR lpszText);
    // Arrows of the two lengths onto p1 and p2 along the direction, joined by a line.
    void DrawLineLoad(const float* p1, const float* p2, const float* direction, float size, float length1, float length2, long nKind, LPCSTR lpszText1, LPCSTR lpszText2);
    // n arrows along the direction onto the points.
    void DrawLoadArrows(long n, const float* points, const float* direction, float size, const float* lengths, LPCSTR lpszText);
    // Colour, shading and font of what follows; a high byte in the colour draws translucent.
    void SetStyle(long colour, BOOL bReflective, LPCSTR lpszFont, short nFontSize, float textHeight);
    // A text facing the viewer at a 3D point.
    void DrawLabel(const float* position, LPCSTR lpszText);
    // A dimension from p1 to p2, ticks in the plane of p3 - p1, the text at the middle.
    void DrawDimension(const float* p1, const float* p2, const float* p3, const float* p4, LPCSTR lpszText);
    void Reserved19(long a, BOOL b, short c, float d);
    void Reserved20(short a, LPCSTR b);
    void Reserved21(float* a, float* b, float c, LPCSTR d, LPCSTR e, LPCSTR f);
    // A small arrow symbol at the point along v.
    void DrawDirectionMarker(const float* point, const float* v, const float* w, float size, BOOL bFlag);
    // The axes at the origin, the corner axis cross and the axis labels.
    void ShowAxes(BOOL bAxes, BOOL bAxisCross, BOOL bLabels);
    void Reserved24(long a, float* b, long* c, float* d);
    void Reserved25(long a, long* b, float* c, BOOL d);
    long Reserved26(long a, long* b, float* c);
    void Reserved27(long a, float* b, float c, float d, long e, long f);
    void Reserved28(long a, const double* b, double c, double d, long e, long f, LPCSTR g, double h);
    void Reserved29(float* a, LPCSTR b, BOOL c);
    // Number of floats of the view state.
    long GetViewStateSize();
    // Copies the view state (GetViewStateSize floats) into the buffer.
    void GetViewState(float* pState);
    // Restores a view state read before (GetViewStateSize floats).
    void SetViewState(const float* pState);
    // Writes the view as a 24-bit bitmap file.
    void SaveAsBitmap(LPCSTR lpszFile);
    void Reserved34(float* a, float* b, float* c, float* d, BOOL e);
    void Reserved35(long a, BOOL b, BOOL c);
    // Appends a context-menu entry; "-------" with id 0x800 is a separator. The first entry after UpdateScene starts a new menu.
    void AddMenuItem(LPCSTR lpszText, long nId, BOOL bEnabled, BOOL bChecked);
    void Reserved37(float* a, float* b, float c, float d);
    // Captions of the three axes.
    void SetAxisLabels(BOOL bShow, LPCSTR lpszX, LPCSTR lpszY, LPCSTR lpszZ);
    // Splits a planar polygon of n points into triangles; answers the number of floats (9 per triangle).
    long Triangulate(long n, const float* points);
    // Copies the floats of the last Triangulate.
    long GetTriangles(float* pTriangles);
    void Reserved41(float* a, float* b, float c, LPCSTR d, BOOL e);
    void Reserved42(long a, long b);
    long Reserved43(long* a);
    void Reserved44(long a, long* b);
    long Reserved45(long a);
    void AboutBox();

    // The names the 3D primitives of the drawing context use for ids 2 and 3.
    void DrawFace(short n, const float* points) { DrawLineStrip(n, points); }
    void DrawPolyline(short n, const float* points, BOOL bClosed) { DrawPolygonPtr(n, points, bClosed); }
};
