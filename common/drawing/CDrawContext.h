#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "ChartColumn.h"
#include "DiagramBar.h"
#include "DrawRecordVectors.h"
#include "DrawStyle.h"
#include "ProfileColumn.h"
#include "ScaleMark.h"
#include "XY.h"
#include "XYPair.h"
#include "XYZ.h"
#include "XYZSegment.h"
#include "XYZValue.h"

class CSBEbene;
class CSBGerade;
class CSBPolygon;
class CSBPunkt;
class CSBVieleck;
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

    // Building blocks of the figures
    // DrawText at an angle (degrees, counter-clockwise).
    void DrawRotatedText(CVistrel2D* pControl, double angle, double x, double y, const char* pszText, long nObjectId);
    // A filled triangle with its apex at (x, y) pointing in the direction angle (degrees), its
    // base length behind the apex; drawn in the current style.
    void DrawTriangle(CVistrel2D* pControl, double x, double y, double angle, double length, double width);
    void DrawIsoTriangle(CVistrel2D* pControl, double x, double y, double angle, double size);
    // A pyramid of four faces (no base) with its apex at p and its square base size below it.
    void DrawTriangle3D(CVistrel3D* pControl, XYZ p, double size);

    // 2D structural symbols and sections. The figures that save the style end with the caller's
    // style in force again, also when they drew circles or dimensions.
    // A hinge: a circle over a black triangle whose base lies 0.87 size below (x, y).
    void DrawPinSupport(CVistrel2D* pControl, double x, double y, double size);
    // A grey round section fitted into the box (flags: 4 top, 2 right, 0x20 and 0x10 centred)
    // with barCount bars on a circle, the first on top; nothing for fewer than one bar or a
    // scale of 0.
    void DrawCircularSection(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double scale,
                             int nFlags, int barCount);
    // A grey rectangular section of the proportions width by height fitted into the box, with two
    // columns of barsPerSide bars; nothing for a width or height of 0.
    void DrawRectangularSection(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double width,
                                double height, int nFlags, int barsPerSide);
    // A T-shaped section standing on y1 with bundles of bars in columns of bundlesPerColumn on
    // both sides; nothing when bundles are asked for with bundlesPerColumn below 1.
    void DrawTSection(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double baseWidth,
                      double baseHeight, double stemWidth, double stemHeight, int bundleType, int bundleCount,
                      int bundlesPerColumn, double pitch, double barDiameter, double cover);
    // Bars of diameter d grouped around (cx, cy) by the pattern 1 to 8 (others: a 3 x 3 grid).
    void DrawBarBundle(CVistrel2D* pControl, double cx, double cy, int pattern, double barDiameter);
    // A grey band with zigzag break lines at both ends; nothing for teeth of 0 or less.
    void DrawBrokenBand(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double toothDepth,
                        double teeth, double crossLines);
    // A hatched rectangle with the edge 1 (x1), 2 (x2), 4 (y2) or 8 (y1) drawn solid.
    void DrawHatchedBlock(CVistrel2D* pControl, double x1, double y1, double x2, double y2, int edge);
    // Bars of the colour at the spacings from x0 with leader lines to the top (side 1: below
    // y0) and a layer frame; leaves the style as it set it.
    void DrawBarRow(CVistrel2D* pControl, int side, COLORREF colour, double x0, double y0, DBLVector spacings,
                    double depth, double layer, double barDiameter, double leftExtension, double rightExtension);
    // A stepped outline (kinds 0, 1, 16, 17) with a bar and the glyph; leaves the style set.
    void DrawBracketSymbol(CVistrel2D* pControl, int kind, COLORREF colour, double x, double y, double a, double b,
                           double c, double d, double e, XYVector glyph);
    // A shaft from p2 through p1 and headLength beyond it, with a collar and a block beyond p1;
    // nothing for a width of 0 or less.
    void DrawHeadedShaft(CVistrel2D* pControl, XY p1, XY p2, double width, double headLength);
    // An arc about the centre from the start point, sweepDegrees counter-clockwise, ending in an
    // arrow head of headPercent per cent of the radius (negative: 60); objectId -1: no tag.
    void DrawRotationArrow(CVistrel2D* pControl, double cx, double cy, double startX, double startY,
                           double sweepDegrees, double headPercent, long nObjectId);

    // 2D dimensioned figures
    // An arc between the leg (x1, y1)-(x2, y2) and the leg turned by angleRad about (x1, y1), with
    // the text or the angle in degrees; nothing below half a degree.
    void DrawAngleDimension(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double angleRad,
                            const char* pszText = "", long nObjectId = 0);
    // DrawDimension with the offsets that suit a horizontal, vertical or oblique span.
    void DrawDimensionAuto(CVistrel2D* pControl, double x1, double y1, double x2, double y2, const char* pszText,
                           long nObjectId, double textHeight, int nFlags);
    // A rectangle about (x, y) turned by angleRad, with dimensions of its sides and its angle
    // (each only with an id above 0 and a text) at the distance.
    void DrawRotatedRectangle(CVistrel2D* pControl, double x, double y, double angleRad, double width, double height,
                              bool bDimensions, double distance, const char* pszText1, long nId1,
                              const char* pszText2, long nId2, const char* pszText3, long nId3);
    void DrawRotatedRectangle(CVistrel2D* pControl, double x, double y, double angleRad, double width, double height);
    // A section with one vertical and one inclined side split at the depth width, with its
    // dimensions in m; nothing for a height or width of 0 or for both offsets 0.
    void DrawTrapezoidSection(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double offsetLeft,
                              double offsetRight, double height, double width, const char* pszText1,
                              const char* pszText2, double textHeight);
    // The parabola through the three points in segments lines, in the control's current pen.
    void DrawParabola(CVistrel2D* pControl, XY start, XY through, XY end, int segments);

    // 2D load figures and diagrams (L: reference length of the load symbols; a value is drawn
    // 0.4 L + |value| / maxValue 0.6 L long; nothing for a maxValue of 0)
    // An arrow onto (x, y) from the direction angleRad (0: from above), with its text.
    void DrawPointLoad(CVistrel2D* pControl, double x, double y, double maxValue, double L, double value,
                       double angleRad, long nObjectId, const char* pszText, double headPercent);
    // A trapezoidal load of q1 and q2 over the span, arrows onto both ends.
    void DrawLineLoad(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double maxValue, double L,
                      double q1, double q2, double reserved, long nObjectId, const char* pszText1,
                      const char* pszText2, double headPercent);
    // The control's line load between the points (angleDegrees -1: along the span); negative
    // loads count as 0.
    void DrawLoadBand(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double maxValue, double L,
                      double q1, double q2, double angleDegrees, long nObjectId, const char* pszText1,
                      const char* pszText2, double headPercent);
    // An axis at side 1 (bottom, values to the left), 2 (bottom, to the right), 3 (left, up) or
    // 4 (left, down) of the box with ticks at 1/3.5 to 3/3.5 of it, the maximum at the last, and
    // a line across the box for each mark above 0.
    void DrawValueScale(CVistrel2D* pControl, double x1, double y1, double x2, double y2, int side, double textHeight,
                        double maxValue, std::vector<ScaleMark> marks, const char* pszCaption, const char* pszUnit);
    // Columns hanging from y2 against a top line and a reference line; textHeight -1: the style's.
    void DrawColumnChart(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double textHeight,
                         double topValue, double referenceValue, std::vector<ChartColumn> columns,
                         const char* pszText1, const char* pszText2, double columnWidth, double gap);
    // Two panel diagrams side by side over the box; o scales the values to the height.
    void DrawPanelPair(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double e, double f, double g,
                       double h, double l, double m, double o, double r, bool t, bool u);
    void DrawPanelPair(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double e, double f, double g,
                       double h, double l, double m, double o, double r, bool t, bool u, double v);
    // One panel between p1 and p2: walls, zones of heights a (top) and b (bottom), parabolic
    // blocks of width c, arrows of head d in the zones and e in the middle (first: inner walls).
    void DrawPanelDiagram(CVistrel2D* pControl, XY p1, XY p2, double a, double b, double c, double d, double e,
                          int first);
    void DrawPanelDiagram(CVistrel2D* pControl, XY p1, XY p2, double a, double b, double c, double d, double e,
                          int first, double v);

    // Profile sketch (a, b, c in cm as the figure's units; d, e radians; loads kN/m²): the
    // figure, its dimensions and loads fitted into the view. Returns the corners of the extent;
    // (0, 0) twice without a control.
    XYPair DrawProfileSketch2D(CVistrel2D* pControl, double a, double b, double c, double d, double e, double load1,
                               double load2, double f, long idHeightB, long idHeightC, int nUnused, long idAngle,
                               long idLoad1, long idLoad2, bool bDimensions, bool bLoads, double textPercent);

    // 3D figures
    // Registers the closed outline with the control and keeps it in m_profiles; an empty outline
    // raises the invalid-argument exception. 0 without a control.
    long AddProfile3D(CVistrel3D* pControl, XYVector outline);
    void DrawRod3D(CVistrel3D* pControl, XYZ p1, XYZ p2, double diameter);
    // A rod from the line's point to point + direction; a negative diameter draws a line.
    void DrawLineObject3D(CVistrel3D* pControl, CSBGerade line, double diameter);
    // A round solid between the two corners of the box; segments below 1 (after halving) raise
    // the invalid-argument exception.
    void DrawFrustumBetweenCorners3D(CVistrel3D* pControl, XYZ p1, XYZ p2, float diameter1, float diameter2,
                                     int segments);
    // With bSegments one line per neighbouring pair, else one closed polyline.
    void DrawPointChain3D(CVistrel3D* pControl, XYZVector points, bool bSegments);
    void DrawClosedPolylines3D(CVistrel3D* pControl, XYZVectorVector lists);
    void DrawPolygonObject3D(CVistrel3D* pControl, CSBPolygon polygon, bool bSegments);
    // The outline of the plane's parallelogram; with bEdges its two edge vectors first.
    void DrawPlaneObject3D(CVistrel3D* pControl, CSBEbene plane, bool bEdges);
    // A wall at x p1.x or p2.x (mode 2: p2.x) with slanted strips, between the levels p1.z and p2.z.
    void DrawHatchedWall3D(CVistrel3D* pControl, XYZ p1, XYZ p2, int mode, int count);
    void DrawPinSupport3D(CVistrel3D* pControl, double x, double y, double z1, double z2, double size);
    void DrawDirectionMarker3D(CVistrel3D* pControl, XYZ point, XYZ directions, double size);
    // A box from p1.y to p2.y whose plan (x, z) of width by depth is centred on (p2.x, p2.z) and
    // turned by -angleRad; a value other than 0 switches its dimension on.
    void DrawRotatedBox3D(CVistrel3D* pControl, XYZ p1, XYZ p2, double angleRad, double width, double depth,
                          double distance, double value1, const char* pszText1, double value2, const char* pszText2,
                          double value3, const char* pszText3);
    // Load arrows along (dx, dy, dz) onto the points, value / maxValue x reference long.
    void DrawLoadArrows3D(CVistrel3D* pControl, std::vector<XYZValue> points, double maxValue, double reference,
                          double reserved, double dx, double dy, double dz, const char* pszCaption, double percent);

    // Further figures
    void DrawLabel3D(CVistrel3D* pControl, XYZ p, const char* pszText);
    // A prism of the outline from p1 to p2 (the outline is registered by AddProfile3D).
    void ExtrudeProfile3D(CVistrel3D* pControl, XYVector outline, XYZ p1, XYZ p2);
    void DrawPointMarker3D(CVistrel3D* pControl, CSBPunkt point);
    // A round solid of division1 sides between the points, as faces in the line colour.
    void DrawCircularSolid3D(CVistrel3D* pControl, int division1, int division2, XYZ p1, XYZ p2, double diameter);
    // A square bar hanging below y, centred on x, between the levels z1 and z2 (only with bDraw).
    void DrawSquareBar3D(CVistrel3D* pControl, double x, double y, double z1, double z2, double width, bool bDraw);
    void DrawPolygonPoints3D(CVistrel3D* pControl, CSBVieleck polygon);
    // A bolt with head, washers and nut clamping from p1 to p2; size is the nominal diameter
    // (12 to 36) or the column 0 to 7; shankDiameter > 0 scales it to that shank.
    void DrawBolt(CVistrel2D* pControl, int size, bool bTwoWashers, XY p1, XY p2, double shankDiameter);
    // The face symbol as discs about the centre.
    void DrawFaceSymbol3D(CVistrel3D* pControl, XYZ centre, double size, bool bSetup, bool bUpdate);
    // A load diagram of q1 and q2 hanging below y2 with its values turned upright.
    void DrawTrapezoidDiagram(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double q1, double q2,
                              double a, double b, double textHeight);
    // Grey columns whose outlines follow the records' widths over the depths of the first
    // record, under four level lines; changes the style also without a control.
    void DrawProfileColumns(CVistrel2D* pControl, XY p1, XY p2, std::vector<ProfileColumn> records,
                            const double levels[4], double textHeight);
    // An arrow onto the point from the direction angle (degrees) in the mark colour (kind 1
    // filled head, 2 open, others both ends; 0 nothing), with the text below it.
    void DrawLabelledDirectionArrow(CVistrel2D* pControl, XY point, int kind, double angle, const char* pszText);
    // The control's direction marker against the directions that are not 0; kind 1 adds a pad.
    void DrawDirectionPad3D(CVistrel3D* pControl, XYZ point, int kind, XYZ directions);
    // The box p1-p2 tiled in running bond (length 0 or less: twice the height) in a frame;
    // nothing for a height of 0 or less.
    void DrawTiledRectangle(CVistrel2D* pControl, XY p1, XY p2, COLORREF tileColour, COLORREF baseColour,
                            COLORREF frameColour, double height, double length);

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
    void PutBackStyle3D(CVistrel3D* pControl, const DrawStyle& start);
    // Saves the style and returns it, for PutBackStyle at the end of the figure.
    DrawStyle BeginFigure();
    // A text argument left at its default (empty or null) means no text.
    static bool HasText(const char* pszText);
    // The panel figures; pDistance null is the form without the distance of the inner walls.
    void DrawPanels(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double e, double f, double g,
                    double h, double l, double m, double o, double r, bool t, bool u, const double* pDistance);
    void DrawPanel(CVistrel2D* pControl, XY p1, XY p2, double a, double b, double c, double d, double e, int first,
                   const double* pDistance);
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

// Free figures; those that draw with a style use a drawing context of their own at the defaults.
// Empties the 2D drawing.
void ClearDrawing(CVistrel2D* pControl);
// A line from each point to the next in the control's current pen.
void DrawPolyline2D(CVistrel2D* pControl, XYVector points);
// The parabolic moment diagram (kNm) of a single span in the box: span and xMax in m, the
// grid, the filled area (fill 0: none), the support texts, "max M=" and "xM=", with bArrows the
// base line's arrows; unit is the text height. Nothing for a span or box width of 0.
void DrawMomentParabola(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double span, double xMax,
                        double maxMoment, bool bGrid, COLORREF fill, const char* pszText1, const char* pszText2,
                        double unit, bool bArrows);
// The profile sketch as solids from z = 0 to -a; the 2D control (may be null) only measures the
// text height. Returns the corners of the extent; (0, 0) twice without a 3D control.
XYPair DrawProfileSketch3D(CVistrel3D* pControl3D, CVistrel2D* pControl2D, double a, double b, double c, double d,
                           double e, double load1, double load2, double f, bool bDimensions, bool bLoads,
                           double textPercent);
// The solid from p1 to p2 between two registered profiles, not turned.
void Extrude3D(CVistrel3D* pControl, long startProfile, long endProfile, XYZ p1, XYZ p2);
void DrawLine3D(CVistrel3D* pControl, XYZ p1, XYZ p2);
// Lines along the three axes from the origin, with bLabels "X", "Y", "Z" at their ends.
void DrawAxes3D(CVistrel3D* pControl, XYZ origin, XYZ lengths, bool bLabels);
// An n x n grid over the quadrilateral a, b, c, d (none for n below 0).
void DrawQuadGrid3D(CVistrel3D* pControl, XYZ a, XYZ b, XYZ c, XYZ d, int n);
// Three families of n + 1 lines over the box from the origin.
void DrawBoxGrid3D(CVistrel3D* pControl, XYZ origin, XYZ extents, int n);
// The control's line load between p1 and p2 along (dx, dy, dz); nothing for q1 = q2 = 0 or
// points that differ only in z.
void DrawLineLoad3D(CVistrel3D* pControl, XYZ p1, XYZ p2, double maxValue, double reference, double q1, double q2,
                    double reserved, double dx, double dy, double dz, const char* pszText1, const char* pszText2,
                    double percent);
// Seven filled circles about (x, y) of diameter size; with bClear the drawing is emptied first,
// with bRefresh it is shown whole afterwards.
void DrawFaceSymbol(CVistrel2D* pControl, double x, double y, double size, bool bClear, bool bRefresh);
