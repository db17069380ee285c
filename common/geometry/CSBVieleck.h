#pragma once

#include <windows.h>

#include <afx.h>
#include <afxtempl.h>

#include "CSBDPunkt.h"
#include "CSBFlaeche.h"
#include "CSBGerade.h"
#include "CSBPunkt.h"

// A closed area with straight edges on a plane; its vertices are kept in plane coordinates,
// cleaned up and ordered counter-clockwise on construction.
class CSBVieleck : public CSBFlaeche
{
public:
    // Default plane, no vertices, invalid.
    CSBVieleck();
    CSBVieleck(const CSBVieleck& other);
    // Global vertices are taken into the plane: local z and bulges are dropped.
    CSBVieleck(const CSBEbene& plane, const CArray<CSBDPunkt>& vertices);
    CSBVieleck(const CSBEbene& plane, const CArray<CSBPunkt>& vertices);
    CSBVieleck(const CSBEbene& plane, const CSBPunkt* vertices, int count);
    // xs and ys are local plane coordinates already.
    CSBVieleck(const CSBEbene& plane, const double xs[], const double ys[], int count);
    ~CSBVieleck() override;

    // Copies plane and vertices, then brings the vertices into canonical form again.
    void Assign(const CSBVieleck& other);
    CSBVieleck& operator=(const CSBVieleck& other);

    int GetVertexCount() const;
    // Vertex i in plane coordinates (z = 0); an index at or past the count reads vertex 0.
    CSBPunkt GetLocalPoint(int i) const;
    // Vertex i in global coordinates, with the same wrap; (0, 0, 0) on a degenerate plane.
    CSBPunkt GetPoint(int i) const;

    // Half the shoelace sum in plane coordinates: positive for counter-clockwise order.
    double SignedArea() const;
    // Centroid in global coordinates; (0, 0, 0) for an outline without area.
    CSBPunkt Centroid() const;
    // Drops repeated vertices, marks overlapping, crossing or area-less outlines invalid and
    // turns the order counter-clockwise.
    void NormalizeVertices();

    BOOL IsEmpty() const override;
    // The position written is the parameter on the first edge that holds the point; limit
    // has no meaning for this area.
    BOOL IsOnBoundary(const CSBPunkt& point, double* pPosition, BOOL bLimit) const override;
    int IntersectGerade(const CSBGerade& line, CArray<CSBPunkt>& points) const override;
    BOOL IsInside(const CSBPunkt& point) const override;
    CSBPunkt GetCharacteristicPoint() const override;
    // Point-in-polygon test in plane coordinates; points on the boundary count as inside.
    virtual BOOL IsInside2D(double x, double y) const;

private:
    void AppendLocal(const CSBPunkt& global);
    // TRUE when edges q < r (1-based, edge n closes the outline) overlap or cross.
    BOOL EdgesConflict(int q, int r, int n) const;

    int m_nValid;                       // 1 when NormalizeVertices found a valid area
    CArray<double> m_aCoords;   // x0, y0, x1, y1, ... in plane coordinates
};
