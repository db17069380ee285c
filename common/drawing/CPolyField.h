#pragma once

#include <windows.h>

#include <memory>

#include <afx.h>

#include "CSBEbene.h"
#include "CutSide.h"
#include "XY.h"
#include "XYZ.h"

class CVistrel3D;

// Planar 3D polygons drawn as one coloured surface on a 3D graph control: the faces of a body,
// of a cut body or of any surface built polygon by polygon. Moved, turned, scaled and mirrored
// as a whole, split into triangles by the control, cut by planes, stored in a document element.
// A polygon may be open or closed (first point repeated at the end).
class CPolyField
{
public:
    // No colour of its own: the control's current colour is used.
    static constexpr COLORREF kNoColour = 0xFEFFFFFF;

    // A null control is replaced by an unattached control of the field's own (it draws nothing
    // and triangulates to nothing); copies share it and the last one frees it.
    CPolyField(CVistrel3D* pControl, COLORREF colour, bool bReflective);
    CPolyField(const CPolyField& other) = default;
    CPolyField& operator=(const CPolyField& other) = default;

    void SetControl(CVistrel3D* pControl);
    CVistrel3D* GetControl() const { return m_pControl; }
    void CopyFrom(const CPolyField& other) { *this = other; }

    // Polygon list
    void AddPolygon(const XYZVector& polygon);
    void AddPolygons(const XYZVectorVector& polygons);
    // Copies of the other's polygons; triangulated only when both are.
    void Append(const CPolyField& other);
    void AppendMoved(const CPolyField& other, XYZ offset);
    void Clear();
    // Nothing for an index out of range.
    void RemoveAt(int index);
    // first ... last, both included; nothing unless 0 <= first and last < count.
    void RemoveRange(int first, int last);
    XYZVectorVector GetPolygons() const { return m_polygons; }
    const XYZVectorVector& Polygons() const { return m_polygons; }
    int GetPolygonCount() const { return static_cast<int>(m_polygons.size()); }
    bool IsEmpty() const { return m_polygons.empty(); }
    bool IsTriangulated() const { return m_bTriangulated; }
    COLORREF GetColor() const { return m_colour; }
    void SetColor(COLORREF colour) { m_colour = colour; }
    bool IsReflective() const { return m_bReflective; }
    // Later polygons with the same corners in cyclic order (either direction) as an earlier one.
    void RemoveDuplicatePolygons();

    // Transformations of every point; the flags stay.
    int Move(XYZ offset);
    // About the origin: about x, then y, then z (radians).
    void Rotate(double ax, double ay, double az);
    // About the origin.
    void Scale(XYZ factors);
    void MirrorX(double x0);
    void MirrorY(double y0);

    // Replaces every polygon by closed triangles (a, b, c, a) made by the control; polygons of
    // fewer than three distinct points or with coordinates that are not finite are dropped.
    // The polygon count afterwards.
    int Triangulate();
    // Sends the colour and every polygon (edgesOnly: its edges as segments) to the control
    // (null: the field's own). A polygon the control refuses is skipped, after two developer
    // message boxes with bReportErrors. Returns 0.
    int Draw(CVistrel3D* pControl, bool bEdgesOnly, bool bReportErrors);
    // Each polygon in the next colour of a fixed list of nine; failures are not caught.
    void DrawMulticolour(CVistrel3D* pControl);
    // As the child element strName of the parent (replacing those of that name).
    void WriteDocument(int hParent, const CString& strName);
    // From the first child element strName; without one only the polygons are emptied.
    void ReadDocument(int hParent, const CString& strName);

    // Cutting (keeps one side of a plane; caps close the cut in the plane)
    void CutByPlane(const CSBEbene& plane, CutSide reference, bool bMakeCaps);
    void CutByField(CPolyField cutter, CutSide reference, bool bMakeCaps, bool bEachFaceAlone);
    void CutByPolygon(const XYZVector& polygon, CutSide reference, bool bMakeCaps);
    // The kept part of the triangle origin, origin + u, origin + v: 0, 3 or 4 points.
    XYZVector ClipTriangle(const CSBEbene& trianglePlane, const CSBEbene& cutPlane, CutSide reference) const;
    // Closed outlines of the edges lying in the plane, turned to face away from the normal's
    // side (u x v) of the plane.
    XYZVectorVector BuildCaps(const CSBEbene& plane) const;
    // Removes points lying on the segment between their neighbours of a closed list.
    void RemoveCollinearPoints(XYZVector& points) const;

    // Bodies: each replaces the polygons by the new faces (triangulated false afterwards).
    int Loft(XYZVector a, XYZVector b);
    int Extrude(XYZ p1, XYZ p2, const XYVector& outlineA, const XYVector& outlineB);
    int Extrude(XYZ p1, XYZ p2, const XYVector& outline) { return Extrude(p1, p2, outline, outline); }
    int BuildBox(XYZ p1, XYZ p2, double width, double height);
    int BuildPyramid(XYZ p, XYZ direction, int kind, double size);
    int BuildBolt(XYZ p1, XYZ p2, double diameter, double unit);
    int BuildBoltBySize(int size, bool bSetB, XYZ p1, XYZ p2, double diameter);
    // A crane roller of the profile strName of the folder "Rollen" (flange width and height) and
    // strName + " rolle" (roller width and height), across the x axis through position: the
    // roller with a flange on each side. The database values are divided by divisor. Nothing
    // (an empty field) for a profile not in the database, no segments or a divisor not above 0.
    void BuildRoller(XYZ position, const CString& strName, int segments, double divisor);
    // The same of the folder "Spurkranz" with one flange, on the side of smaller x.
    void BuildFlangedWheel(XYZ position, const CString& strName, int segments, double divisor);

private:
    void BuildWheel(XYZ position, const CString& strFolder, const CString& strName, int segments, double divisor,
                    bool bBothFlanges);
    // A working field on the same control.
    CPolyField Working(COLORREF colour, bool bReflective) const;

    CVistrel3D* m_pControl;
    bool m_bTriangulated;
    XYZVectorVector m_polygons;
    COLORREF m_colour;
    bool m_bReflective;
    // The unattached control made for a field given none.
    std::shared_ptr<CVistrel3D> m_pOwnControl;
};
