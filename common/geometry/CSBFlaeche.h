#pragma once

#include "CSBEbene.h"

// A bounded area in a plane; the derived areas (polygonal area, circle and arc) supply the
// boundary. This base has no boundary at all.
class CSBFlaeche : public CSBEbene
{
public:
    // The default (degenerate) plane; derived areas set their plane themselves.
    CSBFlaeche();
    CSBFlaeche(const CSBFlaeche& other);
    CSBFlaeche& operator=(const CSBFlaeche& other);

    // TRUE when the area has no valid boundary.
    virtual BOOL IsEmpty() const;
    // TRUE when the point lies on the boundary; writes the position on it when pPosition is
    // given; bLimit is the derived class's option.
    virtual BOOL IsOnBoundary(const CSBPunkt& point, double* pPosition, BOOL bLimit) const;
    // Number of points where the infinite line meets the boundary, appended to points.
    virtual int IntersectGerade(const CSBGerade& line, CArray<CSBPunkt>& points) const;
    // TRUE when the point lies in the plane and in the area.
    virtual BOOL IsInside(const CSBPunkt& point) const;
    virtual CSBPunkt GetCharacteristicPoint() const;

    // Extends the segment beyond its end (bForward) or before its start to the nearest
    // boundary point that is not on the segment itself; uses only the operations above.
    // extension is untouched on FALSE.
    BOOL ExtendLineToBoundary(const CSBGerade& segment, BOOL bForward, CSBGerade& extension) const;

protected:
    // The point in the plane's own frame, for the boundary tests of the derived areas: FALSE
    // (local untouched) when the area has no boundary or the point is off the plane.
    BOOL GetLocalPointInPlane(const CSBPunkt& point, CSBPunkt& local) const;
};
