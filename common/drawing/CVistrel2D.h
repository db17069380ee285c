#pragma once

#include "afxwin.h"

#include <oaidl.h>

// The 2D graph control ("Vistrel2D"): sketches, dimensions and result diagrams in world
// coordinates (y up), picking and dragging of tagged objects, a context menu and EMF pictures.
// Each method is one automation call by dispatch id; a wrapper without a control (not attached,
// or its window gone) does nothing and answers 0. Failures of the control raise
// COleDispatchException. Events of the control (3 pick, 2 drag, 7 menu) reach the dialog's
// event sink map.
class CVistrel2D : public CWnd
{
    DECLARE_DYNCREATE(CVistrel2D)
public:
    CVistrel2D() = default;

    // Creates the control window ("Vistrel2D" of vistrel.dll, registered beforehand); the class
    // name passed is not used.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    // The control's client rectangle; a control without a window (the test double) answers
    // the size it was given.
    void GetClientRect(LPRECT lpRect) const;

    // Dispatch methods (ids 1 to 57 and the about box; the reserved ones do nothing)

    // Empties the drawing (shapes, tags, extent, context menu, title); keeps pen, auto extent, selection and drawing area.
    void Clear();
    // TRUE: the world window follows the extent of the drawing; FALSE: it stays.
    void SetAutoExtent(BOOL bOn);
    // A line in the current pen (world units).
    void DrawLine(double x1, double y1, double x2, double y2);
    void Reserved4(const VARIANT& a, const VARIANT& b);
    // A closed polygon of nCount points from two coordinate arrays, filled unless the fill style is 3.
    void DrawPolygon(long nCount, const double* xs, const double* ys);
    // An axis-parallel rectangle between two corners, filled as a polygon.
    void DrawRectangle(double x1, double y1, double x2, double y2);
    // A text with its lower-left corner at (x, y), turned counter-clockwise by angle degrees; height in world units.
    void DrawText(double x, double y, double angle, double height, LPCSTR lpszText);
    void Reserved8(double a, double b, double c, short d, LPCSTR e);
    // A line with a text centred on it; angle 0 or 180.
    void DrawTextLine(double x1, double y1, double x2, double y2, double angle, double height, LPCSTR lpszText);
    void Reserved10(double a, double b, double c, double d, double e, short f, LPCSTR g);
    // A dimension line from p1 + (offset, offset2) to p2 + (offset, offset2) with its text; an empty text writes the measured length, " " none.
    void DrawDimension(double x1, double y1, double x2, double y2, double offset, double offset2, double refHeight, double textHeight, LPCSTR lpszText, short nKind, BOOL bFlag, short nFlags);
    void Reserved12(double a, double b, double c, double d, double e, double f, short g, double h, LPCSTR i, short j, BOOL k, short l);
    void Reserved13(double a, double b, double c, double d, double e, double f, double g, double h, LPCSTR i, short j, short k);
    void Reserved14(double a, double b, double c, double d, double e, double f, short g, double h, LPCSTR i, short j, short k);
    // Repaints the control at once.
    void Refresh();
    // The drawing area, cx by cy pixels at the client origin.
    void SetWindowRect(short x, short y, short cx, short cy);
    // Picking and dragging of tagged objects (on by default).
    void EnableSelection(BOOL bOn);
    void Reserved18(long a, double b, double c);
    void Reserved19(long a, long b, double c, double d, double e, double f);
    void Reserved20(long a, long b, double c, double d, short e, short f);
    // The following shapes belong to object nId until (0, 0); kind 2 pickable, 3 pickable and draggable.
    void SetObjectTag(long nId, long nKind);
    // A leader: tip at (x, y) pointing along (hx, hy) with a head of that length, a shaft reaching back, the text at its tail.
    void DrawArrowText(float x, float y, float hx, float hy, float reach, LPCSTR lpszText);
    // A line load: arrows of len1 and len2 onto both points in the direction (dx, dy), their tails joined, with the texts.
    // The drawing context passes its head vector (-cos a, sin a) swapped: (sin a, -cos a) is the load across the span.
    void DrawLoadBand(float x1, float y1, float x2, float y2, float dx, float dy, float len1, float len2, LPCSTR lpszText1, LPCSTR lpszText2);
    // An arc around (cx, cy) counter-clockwise from the start to the end point; equal points give a full circle, filled unless the fill style is 3.
    void DrawArc(double cx, double cy, double startX, double startY, double endX, double endY);
    void Reserved25(double a, double b, short c);
    void Reserved26(BOOL a);
    void Reserved27(long a);
    void Reserved28(long a);
    // A point mark.
    void DrawMarker(double x, double y, double size);
    // The title or status text (size in points); an empty text removes it.
    void SetTitle(LPCSTR lpszText, short nPosition, short nSize);
    // Width of the text in world units at the height in world units.
    double GetTextWidth(double height, LPCSTR lpszText);
    double Reserved32(short a, LPCSTR b);
    double Reserved33(short a, LPCSTR b);
    // Shows the world window; four zeros show the whole drawing.
    void ZoomWindow(double x1, double y1, double x2, double y2);
    // Pen and fill of the following shapes: one colour; line 0 solid, 1 dashed, 3 dotted, 4 none; fill 0 solid, 3 none; bFlag: tagged shapes can be picked.
    void SetPen(long colour, long lineStyle, long fillStyle, BOOL bFlag);
    void Reserved36(double a, double b, double c, double d, long e, long f);
    // Recolours the shapes of object nId.
    void SetObjectColor(long nId, long colour, long lineStyle, long fillStyle);
    // Writes the drawing as an enhanced metafile.
    void SaveAsEmf(LPCSTR lpszFile);
    void Reserved39(double a, double b, double c, double d, double e, double f);
    void Reserved40(double a, double b, double c, double d, double e, LPCSTR f);
    void Reserved41(long a, const double* b, double c, double d, long e, long f);
    void Reserved42(long a, const double* b, double c, double d, long e, long f, LPCSTR g, double h, double i);
    void Reserved43(BOOL a, long b);
    void Reserved44(LPCSTR a);
    // An arrow from (x, y) to (x + dx, y + dy) with its head at the end.
    void DrawArrowLine(double x, double y, double dx, double dy, double headSize, double form, double extra, BOOL bFlag);
    void Reserved46(long a, const double* b, double c, double d, long e);
    long Reserved47(double a);
    void Reserved48(double a, long* b);
    void Reserved49();
    void Reserved50(double a, long b, const double* c, const double* d);
    // Reads the world window back.
    void GetWorldWindow(double* pxMin, double* pyMin, double* pxMax, double* pyMax);
    void Reserved52(BOOL a);
    // Adds a context-menu entry: "-------" with id 2048 is a separator, a backslash in the text makes a submenu.
    void AddMenuItem(LPCSTR lpszText, long nId, BOOL bEnabled, BOOL bChecked);
    void Reserved54(BOOL a, BOOL b, LPCSTR c, BOOL d, LPCSTR e);
    // Shows the extent of everything drawn.
    void ZoomExtent();
    void Reserved56(LPCSTR a);
    void Reserved57(double a, double b, double c, double d, double e, LPCSTR f);
    void AboutBox();
};
