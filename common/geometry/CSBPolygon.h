#pragma once

#include <windows.h>

#include <afx.h>
#include <afxtempl.h>

#include "CSBDPunkt.h"
#include "CSBEbene.h"
#include "CSBGerade.h"
#include "CSBPunkt.h"
#include "CSBVektor.h"

class CSBKreisbogen;

// An open outline on a plane whose edges are straight or circular arcs; vertices are kept in
// plane coordinates, each with the bulge (tangent of a quarter of the included angle) of the
// edge that starts at it. A closed outline repeats its first vertex at the end.
class CSBPolygon : public CSBEbene
{
public:
    CSBPolygon();
    CSBPolygon(const CSBPolygon& other);
    explicit CSBPolygon(const CSBEbene& plane);
    CSBPolygon(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2);
    CSBPolygon(const CSBVektor& origin, const CSBVektor& u, const CSBVektor& v);
    CSBPolygon(int kind, const CSBPunkt& point);
    ~CSBPolygon() override;

    // Copies plane and vertices.
    CSBPolygon& operator=(const CSBPolygon& other);

    // Record: the plane, the vertex count as a 32-bit integer, then each vertex (x, y, z,
    // bulge). A count that is negative or more than the rest of the file holds leaves the
    // polygon without vertices.
    void ExchangeRecord(CSBRecordStream& stream) override;

    // The vertices in plane coordinates; callers fill and change the outline through it.
    CArray<CSBDPunkt>& GetVertices() { return m_aVertices; }
    const CArray<CSBDPunkt>& GetVertices() const { return m_aVertices; }

    // Vertex count - 1 (-1 without vertices).
    int GetEdgeCount() const;
    // 9 for an arc edge, 5 for a straight one, 0 for a bad index or an edge without length.
    int GetEdgeKind(int i) const;
    // The arc of edge i: it starts at the edge's end vertex and runs counter-clockwise in
    // its own frame to the start vertex. FALSE for a straight edge.
    BOOL EdgeToArc(int i, CSBKreisbogen& arc) const;
    // Length along the arc or the chord; 0 for a bad index.
    double GetEdgeLength(int i) const;
    // Global point at fraction x of edge i from its start vertex (x is not clamped).
    BOOL GetPointOnEdge(int i, double x, CSBPunkt& point) const;
    // Bulge from a signed radius: positive gives a clockwise minor arc, negative a
    // counter-clockwise one.
    BOOL SetEdgeRadius(int i, double radius);
    // Appends the global outline with arcs subdivided; returns the number of points appended.
    int Flatten(CArray<CSBPunkt>& points, int segmentsPerCircle) const;
    // The straight edge whose foot of the perpendicular from the point lies on it and is
    // nearest; the first of equally near edges wins.
    BOOL NearestStraightEdge(const CSBPunkt& point, CSBGerade& edge) const;
    // Shortest extension of the segment beyond its end (bForward) or before its start to
    // any edge.
    BOOL ExtendLineToEdges(const CSBGerade& segment, BOOL bForward, CSBGerade& extension) const;

private:
    BOOL IsEdgeIndex(int i) const;
    CSBPunkt VertexToGlobal(int i) const;
    double ChordLength(int i) const;

    CArray<CSBDPunkt> m_aVertices;
};
