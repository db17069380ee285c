#pragma once

#include <windows.h>

#include <afx.h>
#include <afxtempl.h>

#include "CSBFlaeche.h"
#include "CSBGerade.h"
#include "CSBPunkt.h"

// A circle or an arc of it on a plane whose origin is the centre; as an area it is the disc.
// Angles are radians in the plane's frame, counter-clockwise about the normal u x v.
class CSBKreisbogen : public CSBFlaeche
{
public:
    // Default plane, radius, start and opening 0: empty.
    CSBKreisbogen();
    CSBKreisbogen(const CSBKreisbogen& other);
    // The circle through three global points, arc from p1 to p3 (see SetThroughPoints).
    CSBKreisbogen(const CSBEbene& plane, const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3);
    CSBKreisbogen(const CSBEbene& plane, double radius, double start, double opening);
    CSBKreisbogen(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2, double radius, double start,
                  double opening);
    ~CSBKreisbogen() override;
    CSBKreisbogen& operator=(const CSBKreisbogen& other);

    // File record: the plane, then radius, start angle and opening as raw doubles.
    void ExchangeRecord(CSBRecordStream& stream) override;

    BOOL IsEmpty() const override;
    // True when the point lies on the circle (and, with bLimit, within the arc). The angle
    // from the start is written to *pAngle once the point is found on the circle, also when
    // the range test then fails; pAngle may be null.
    BOOL IsOnBoundary(const CSBPunkt& point, double* pAngle, BOOL bLimit) const override;
    // The line's intersections with the full circle; the list is resized to their count.
    int IntersectGerade(const CSBGerade& line, CArray<CSBPunkt>& points) const override;
    // The disc test; the angular range is not consulted.
    BOOL IsInside(const CSBPunkt& point) const override;
    // The centre.
    CSBPunkt GetCharacteristicPoint() const override;

    // Copies plane and arc of the other.
    virtual void Assign(const CSBKreisbogen& other);
    // Takes the plane's origin (the centre) and axes, then SetArc.
    virtual void Set(const CSBEbene& plane, double radius, double start, double opening);
    // Plane with origin p0, u = p1 - p0, v = p2 - p0, then SetArc.
    virtual void Set(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2, double radius, double start,
                     double opening);
    // Radius made positive, both angles brought into [0, 2pi); an opening of 0 becomes 2pi.
    virtual void SetArc(double radius, double start, double opening);

    double GetRadius() const { return m_dRadius; }
    double GetStart() const { return m_dStart; }
    double GetOpening() const { return m_dOpening; }

    BOOL IsFullCircle() const;
    // Point at angle a from the start; the local point when the plane is degenerate.
    CSBPunkt GetPointAtAngle(double a) const;
    CSBPunkt GetStartPoint() const;

    // 0, 1 or 2 intersections with the full circle, the first at the smaller line parameter;
    // points untouched when there is none.
    int IntersectLineCircle(const CSBGerade& line, CSBPunkt points[2]) const;
    // 0, 1 or 2 intersections of the two full circles (the other must lie in this plane).
    int IntersectCircle(const CSBKreisbogen& other, CSBPunkt points[2]) const;
    // Picks the candidate nearer to the arc's start (bAtStart) or end; with count 1,
    // points[1] is overwritten by points[0].
    BOOL PickEndIntersection(CSBPunkt points[2], int count, BOOL bAtStart, CSBPunkt& point) const;
    BOOL NearestLineIntersection(const CSBGerade& line, BOOL bAtStart, CSBPunkt& point) const;
    BOOL NearestArcIntersection(const CSBKreisbogen& other, BOOL bAtStart, CSBPunkt& point) const;
    // True when the point's angle is nearer to the end than to the start.
    BOOL IsNearerEnd(const CSBPunkt& point) const;

    // Appends the points from start to end; returns how many (0 for an empty arc).
    int AppendArcPoints(CArray<CSBPunkt>& points, int segmentsPerCircle) const;
    // Appends the chords from start to end; returns how many.
    int GetChordSegments(CArray<CSBGerade>& lines, int segmentsPerCircle) const;
    // Central angle of a chord; fails for a chord longer than the diameter (pAngle may be
    // null: then only the test is made).
    BOOL GetChordAngle(double chord, double* pAngle) const;
    // Tangent segment of the given length centred on the point at angle a, running in the
    // direction of growing angle.
    BOOL GetTangentSegment(double a, double length, CSBGerade& line) const;
    // Radial projection onto the circle: angle from the start and distance from the circle
    // (pDistance may be null).
    BOOL ProjectOntoCircle(const CSBPunkt& point, double* pAngle, double* pDistance) const;
    BOOL GetNearestCirclePoint(const CSBPunkt& point, CSBPunkt& nearest, double* pDistance) const;
    BOOL IsInSecondHalf(const CSBPunkt& point, int* pInSecondHalf) const;
    // Distance in space from the circle; side 0 inside or on it, 2 outside (pSide may be null).
    BOOL GetCircleDistance(const CSBPunkt& point, double* pDistance, int* pSide) const;
    // The circle through three points, counter-clockwise from p1 to p3 (p2 only fixes the
    // circle). A degenerate plane is replaced by the plane through the points; otherwise the
    // points are projected onto the plane. Nothing changes when no circle can be found.
    void SetThroughPoints(const CSBEbene& plane, const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3);

private:
    // Angles from the start and from the end, each folded to the shorter direction.
    void GetEndAngles(const CSBPunkt& point, double& fromStart, double& fromEnd) const;

    double m_dRadius;
    double m_dStart;    // [0, 2pi)
    double m_dOpening;  // (0, 2pi]
};
