#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "DiagramBar.h"
#include "DrawRecordVectors.h"
#include "DrawStyle.h"
#include "XY.h"
#include "XYZ.h"
#include "XYZSegment.h"

class CVistrel2D;
class CVistrel3D;

// Draws one sketch or diagram onto the 2D or 3D graph control: keeps the current style and one
// saved copy of it, turns the style into the controls' pen and style calls, and draws the
// primitives and figures of the sketches. Made on the stack for one drawing. Coordinates and
// sizes are world units of the drawing (metres in the sketches), angles are degrees unless a
// name says radians. Every operation takes the control first: with a null control the setters
// still store their values, everything else does nothing. The controls' dispatch exceptions are
// not caught here.
class CDrawContext
{
public:
    // A 3D profile registered with the control, with the outline it was made from.
    struct Profile3D
    {
        long id;
        XYVector outline;
    };

    CDrawContext();

    // View set-up and fit (2D)
    // Clear, an invisible diagonal over the box, zoom to it and fit the window (pinned); returns
    // percent per cent of the fitted view's height as text size (also into pTextSize when given)
    // and, with bApply, makes it the text height with font size 16. 0 without a control.
    double SetupView(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double percent,
                     double* pTextSize, bool bApply, bool bClear);
    // Widens the shorter side of the extent symmetrically to the aspect ratio of the control's
    // window and returns the corners; with bPin two invisible markers make the corners part of
    // the drawing. The control's world window itself is not set. Outputs untouched without a
    // control; an empty extent or window is returned as it is.
    void FitView(CVistrel2D* pControl, XY& min, XY& max, bool bPin);
    XY GetFittedMin(CVistrel2D* pControl);
    XY GetFittedMax(CVistrel2D* pControl);
    double GetFittedWidth(CVistrel2D* pControl);
    double GetFittedHeight(CVistrel2D* pControl);
    // Corners of the control's current world window; (0, 0) without a control.
    static XY GetWorldMin(CVistrel2D* pControl);
    static XY GetWorldMax(CVistrel2D* pControl);
    // The text size SetupView gives for the box (0, 0)-(width, height); leaves the control cleared.
    static double CalcTextSize(CVistrel2D* pControl, double width, double height, double percent);
    void ZoomExtent(CVistrel2D* pControl);
    // Begins a 2D sketch: Clear, then the diagonal of the box in the colour (invisible in white,
    // dotted otherwise) so that the box is part of the extent, and zoom to it. The last
    // arguments are not read.
    void StartDrawing(CVistrel2D* pControl, double x1, double y1, double x2, double y2, COLORREF colour,
                      int nUnused);
    void StartDrawing(CVistrel2D* pControl, XY p1, XY p2, COLORREF colour, int nUnused, int nUnused2 = 0);
    // Repaints and shows the whole drawing.
    void EndDrawing(CVistrel2D* pControl);
    // The control's title or status text at the position code (bits 1 left, 2 right, 0x20
    // centred, 4 top, 8 bottom); nSize -1 is the style's font size.
    void SetTitle(CVistrel2D* pControl, const char* pszText, short nPosition, int nSize, bool bRefresh);

    // Text metrics (2D): width at the style's text height, or at height (-1: the style's).
    double GetTextWidth(CVistrel2D* pControl, const char* pszText);
    double GetTextWidth(CVistrel2D* pControl, const char* pszText, float height);

    // 2D style setters: store, then send the whole pen.
    void SetLine(CVistrel2D* pControl, COLORREF colour, int lineStyle);
    void SetLineColour(CVistrel2D* pControl, COLORREF colour, bool bAlsoFill);
    void SetLineStyle(CVistrel2D* pControl, int lineStyle);
    void SetFill(CVistrel2D* pControl, COLORREF colour, int fillStyle);
    void SetFillColour(CVistrel2D* pControl, COLORREF colour);
    void SetFillStyle(CVistrel2D* pControl, int fillStyle);
    void SetLineAndFill(CVistrel2D* pControl, COLORREF lineColour, int lineStyle, COLORREF fillColour,
                        int fillStyle);
    // pszFont must outlive the context (a constant string).
    void SetFontName(CVistrel2D* pControl, const char* pszFont);
    void SetFont(CVistrel2D* pControl, const char* pszFont, float textHeight);
    void SetTextSize(CVistrel2D* pControl, float textHeight, short fontSize);
    void SetFontSize(CVistrel2D* pControl, float textHeight, short fontSize);
    void SetPenFlag(CVistrel2D* pControl, int flag);
    void ApplyPen(CVistrel2D* pControl);

    // 3D style setters: store, then send the whole 3D style.
    void SetLine3D(CVistrel3D* pControl, COLORREF colour, int lineStyle);
    void SetLineColour3D(CVistrel3D* pControl, COLORREF colour, bool bAlsoFill);
    void SetLineStyle3D(CVistrel3D* pControl, int lineStyle);
    void SetFill3D(CVistrel3D* pControl, COLORREF colour, int fillStyle);
    void SetFillColour3D(CVistrel3D* pControl, COLORREF colour);
    void SetFillStyle3D(CVistrel3D* pControl, int fillStyle);
    void SetLineAndFill3D(CVistrel3D* pControl, COLORREF lineColour, int lineStyle, COLORREF fillColour,
                          int fillStyle);
    void SetFontName3D(CVistrel3D* pControl, const char* pszFont);
    void SetFont3D(CVistrel3D* pControl, const char* pszFont, float textHeight);
    void SetTextSize3D(CVistrel3D* pControl, float textHeight, short fontSize);
    void SetFontSize3D(CVistrel3D* pControl, float textHeight, short fontSize);
    void SetStyleFlag3D(CVistrel3D* pControl, BYTE flag3D);
    void ApplyStyle3D(CVistrel3D* pControl);
    void SetFullSegments(CVistrel3D* pControl, BYTE fullSegments);

    // Saving and restoring the style (one saved copy; the font name stays as set last).
    void SaveStyle();
    void RestoreStyle(CVistrel2D* pControl);
    void RestoreStyle3D(CVistrel3D* pControl);
    // The following shapes belong to object nId (pickable) and are drawn in the active colour;
    // nId 0 ends the object and sends the style's pen again.
    void TagObject(CVistrel2D* pControl, long nId);

    // 3D scene
    void UpdateScene3D(CVistrel3D* pControl);
    // colour -1: PaletteBackground3D.
    void SetBackground3D(CVistrel3D* pControl, COLORREF colour);
    void ShowAxes3D(CVistrel3D* pControl, BOOL bAxes, BOOL bAxisCross, BOOL bLabels);
    void SetAxisLabels3D(CVistrel3D* pControl, BOOL bShow, const char* pszX, const char* pszY, const char* pszZ);

    // 2D primitives
    void DrawLine(CVistrel2D* pControl, double x1, double y1, double x2, double y2);
    // Fill pass (unless fill style 3) and outline pass; the control keeps the outline pen.
    void DrawPolygon(CVistrel2D* pControl, XYVector points);
    // Fill pass (unless fill style 3), outline pass, then the style's pen again.
    void DrawRectangle(CVistrel2D* pControl, double x1, double y1, double x2, double y2);
    // A full circle: a pass in the fill colour, then the outline in the line colour.
    void DrawCircle(CVistrel2D* pControl, double cx, double cy, double diameter);
    void DrawCircleShape(CVistrel2D* pControl, double cx, double cy, double diameter);
    // Shaft to (x2, y2) and a closed head of headLength (half width a third of it); with an
    // object id the shaft is drawn pickable in the active colour.
    void DrawArrow(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double headLength,
                   long nObjectId);
    // A dimension line in the active colour; nothing between equal points. A negative offset e
    // moves both points 1 + |e| to the left with offset 1; textHeight 0 or less: half the
    // style's text height.
    void DrawDimension(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double offset,
                       double offset2, const char* pszText, long nObjectId, double textHeight, int nFlags);
    // Horizontal text at (x, y) in the style's text height; with an object id pickable and in
    // the active colour.
    void DrawText(CVistrel2D* pControl, double x, double y, const char* pszText, long nObjectId);
    // The same, shifted left by the text's width (flag 2), half of it (0x20) or both.
    void DrawAlignedText(CVistrel2D* pControl, double x, double y, int nFlags, const char* pszText,
                         long nObjectId);
    void DrawAlignedText(CVistrel2D* pControl, double x, double y, const char* pszText, int nFlags,
                         long nObjectId);

    // 3D primitives (sizes as floats to the control)
    // A round bar of the diameter along the axis.
    void DrawCylinder3D(CVistrel3D* pControl, const XYZSegment& axis, float diameter, int segments);
    void DrawCylinder3D(CVistrel3D* pControl, XYZ p1, XYZ p2, float diameter, int segments);
    // A round solid of diameter d1 at the axis end and d2 in its middle, narrowing towards the
    // axis start, in at most `steps` pieces of halving length.
    void DrawFrustum3D(CVistrel3D* pControl, const XYZSegment& axis, float d1, float d2, int segments, int steps);
    void DrawFrustum3D(CVistrel3D* pControl, XYZ p1, XYZ p2, float d1, float d2, int segments, int steps);
    // The same with rectangles of constant depth and widths w1 at the end and w2 in the middle.
    void DrawTaperedBox3D(CVistrel3D* pControl, const XYZSegment& axis, float depth, float w1, float w2, int steps);
    void DrawTaperedBox3D(CVistrel3D* pControl, XYZ p1, XYZ p2, float depth, float w1, float w2, int steps);
    // The closed outline (x-y plane) extruded along z between z1 and z2.
    void DrawExtrusion3D(CVistrel3D* pControl, XYVector outline, double z1, double z2);
    // A 3D text of height reference x percent/100 (percent < 0: 20); nothing when guard is 0.
    void DrawText3D(CVistrel3D* pControl, XYZ position, double unused, double reference, double guard,
                    XYZ direction, const char* pszText, double percent);
    // A 3D dimension in the active colour, which stays the line colour afterwards.
    void DrawDimension3D(CVistrel3D* pControl, XYZ p1, XYZ p2, const char* pszText);

    // Diagrams and symbols (2D)
    // The bar diagram in the box p1-p2 hanging from the zero line at p2.y: bar values over
    // reference (0, negative or not finite: 1), the unit line at the value 1, captions and
    // value texts; barWidth 0 or less spreads the bars over the width.
    void DrawBarDiagram(CVistrel2D* pControl, XY p1, XY p2, double textHeight, double reference,
                        std::vector<DiagramBar> bars, const char* pszTitle, const char* pszAxisText, double barWidth,
                        double gap, bool bShowExceed, bool bShowScale);
    // Load arrows P, H and moments M onto the pile head at (x, y); -1 sizes from the text height.
    void DrawHeadLoads(CVistrel2D* pControl, double x, double y, double length, double headLength,
                       double textHeight, bool bLabels, bool bLoadFromLeft, bool bLoadFromTop, bool bMomentRight,
                       bool bLoadFromRight, bool bLoadFromBottom, bool bMomentLeft);
    // A leader arrow onto (x, y) under the angle (degrees, -1: 0) with its text.
    void DrawLeaderLabel(CVistrel2D* pControl, double x, double y, double scaleLength, double reference,
                         double length, double angle, long nObjectId, const char* pszText, double percent,
                         bool bTwoLines, int nTextFlags);
    // A grey axis symbol in a corner of the view (flags 1 left, 2 right, 0x20 centre; 4 top,
    // 8 bottom, 0x10 middle), sizePercent per cent of the smaller view extent.
    void DrawAxisCross(CVistrel2D* pControl, int nCornerFlags, bool bFlipX, const char* pszXLabel, bool bFlipY,
                       const char* pszYLabel, int nSizePercent);

    // 2D figures
    // A cross of half-width size at p in the colour, with "(x,y) caption" when asked.
    void DrawPointMark(CVistrel2D* pControl, XY p, double size, bool bWithCoordinates, COLORREF colour,
                       const char* pszCaption);
    void DrawPointMarks(CVistrel2D* pControl, XYVector points, double size, bool bWithCoordinates, COLORREF colour,
                        const char* pszCaption);
    // The band of the smallest and largest values along a member in the box c1-c2, turned by
    // angle (radians) about its start (mode 2: drawn from the far end and turned about it), with
    // labels at the ends and extremes.
    void DrawEnvelopeDiagram(CVistrel2D* pControl, XY c1, XY c2, double angle, fXZZVector values, int nMode,
                             COLORREF fillColour);

    // 3D figures
    // Three axis-parallel lines of half-length size through p, with its coordinates and caption.
    void DrawPointMark3D(CVistrel3D* pControl, XYZ p, double size, bool bColouredAxes, bool bWithCoordinates,
                         COLORREF colour, const char* pszCaption);
    void DrawPointMarks3D(CVistrel3D* pControl, XYZVector points, double size, bool bColouredAxes,
                          bool bWithCoordinates, COLORREF colour, const char* pszCaption);
    void DrawCoordinateMarker3D(CVistrel3D* pControl, XYZ p, double size, bool bAxisColours,
                                bool bCoordinateLabel, COLORREF colour, const char* pszText)
    {
        DrawPointMark3D(pControl, p, size, bAxisColours, bCoordinateLabel, colour, pszText);
    }
    // A coloured axis mark of 5 text heights at p.
    void DrawAxisMark3D(CVistrel3D* pControl, XYZ p, const char* pszCaption);
    // The triangles of the planar polygon, each closed (four points); returns their number.
    // Output untouched for an empty polygon or without a control.
    int TriangulatePolygon3D(CVistrel3D* pControl, XYZVector polygon, XYZVectorVector& triangles);
    int TriangulatePolygons3D(CVistrel3D* pControl, XYZVectorVector polygons, XYZVectorVector& triangles);
    // A wall box x corner1.x..corner2.x, y corner1.y..corner2.y, z depth1..depth2 of bricks in
    // courses in the plane chosen by (px, py, pz) ((1,1,0), (1,0,1) or (0,1,1) within tolerance)
    // over a core of coreColour, with a rectangular opening in the x-y plane (equal corners:
    // none). -1 sizes derive from the course height. The caller's style is not used; the control
    // is left with the default 3D style.
    void DrawMasonryWall3D(CVistrel3D* pControl, XY corner1, XY corner2, double depth1, double depth2, XY opening1,
                           XY opening2, COLORREF brickColour, COLORREF coreColour, double courseHeight,
                           double tolerance, double px, double py, double pz, double brickLength, double joint,
                           double inset, bool bFlag);
    void DrawMasonryWall3D(CVistrel3D* pControl, XY corner1, XY corner2, double depth1, double depth2,
                           COLORREF brickColour, COLORREF coreColour, double courseHeight, double tolerance,
                           double px, double py, double pz, double brickLength, double joint, double inset,
                           bool bFlag);

    // Data
    std::vector<Profile3D> m_profiles;  // filled by the profile figures, freed with the context
    DrawStyle m_style;                  // the current style
    DrawStyle m_savedStyle;             // the one saved copy

private:
    void SendPen(CVistrel2D* pControl);
    void SendStyle3D(CVistrel3D* pControl);
    // The style at the start of a figure that calls saving primitives, put back into both the
    // current and the saved style at its end.
    void PutBackStyle(CVistrel2D* pControl, const DrawStyle& start);
    // Segment count of round profiles and the id Extrude gets, by fullSegments.
    int RoundSegments(int segments) const;
    long ExtrudeId(long id) const;
    // The stepped solids: profile(size) gives the outline of one cross-section as float pairs.
    void DrawSteppedSolid3D(CVistrel3D* pControl, const XYZSegment& axis, double size1, double size2, int steps,
                            const std::function<std::vector<float>(double size)>& profile);
    long AddProfile(CVistrel3D* pControl, const std::vector<float>& xy);
};

// Shows the text alone in the emptied 2D control.
void ShowStatusText(CVistrel2D* pControl, const char* pszText);
// Extrude from p1 to p2 with the two profile ids (end -1: the start id).
void ExtrudeProfiles3D(CVistrel3D* pControl, XYZ p1, XYZ p2, long startProfile, long endProfile);
