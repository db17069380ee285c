#pragma once

#include "CSBVektor.h"

class CSBEbene;

// A directed segment from the origin (parameter 0) to origin + direction (parameter 1) and the
// infinite line carrying it; the direction is not normalised.
class CSBGerade : public CSBGeoObjekt
{
public:
    CSBGerade();
    CSBGerade(const CSBGerade& other);
    // Through two points. Beware: a CSBPunkt together with a CSBVektor selects this form;
    // convert the first argument to CSBVektor for origin and direction.
    CSBGerade(const CSBPunkt& p1, const CSBPunkt& p2);
    CSBGerade(const CSBVektor& origin, const CSBVektor& direction);

    void Set(const CSBVektor& origin, const CSBVektor& direction);
    void Set(const CSBGerade& other);
    CSBGerade& operator=(const CSBGerade& other);
    void SetThroughPoints(const CSBPunkt& p1, const CSBPunkt& p2);

    const CSBVektor& GetOrigin() const { return m_origin; }
    const CSBVektor& GetDirection() const { return m_direction; }
    CSBPunkt GetStartPoint() const;
    CSBPunkt GetEndPoint() const;
    CSBPunkt PointAt(double t) const;
    CSBGerade GetReversed() const;
    void Reverse();
    // |factor| times the segment's length; callers pass 1.
    double Length(double factor = 1.0) const;
    // The direction is null (length at most 1e-6).
    BOOL IsDegenerate() const;

    // Parameter of a point on the infinite line; with bWindow also in [-1e-6, 1.000001].
    // t is written whenever the line is not degenerate, also on FALSE.
    BOOL GetParameter(const CSBPunkt& point, double& t, BOOL bWindow) const;
    // Parameter of the foot of the perpendicular; distance optional (NULL).
    BOOL GetFootParameter(const CSBPunkt& point, double& t, double* pDistance) const;
    BOOL ProjectPoint(const CSBPunkt& point, CSBPunkt& foot, double* pDistance) const;
    // end = 1 when the foot's parameter is at least 0.5, else 0.
    BOOL GetNearerEnd(const CSBPunkt& point, int& end) const;
    // out runs from the point to its foot; written whenever the line is not degenerate,
    // FALSE when the point lies on the line.
    BOOL GetPerpendicularFrom(const CSBPunkt& point, CSBGerade& out) const;
    BOOL GetDistanceToPoint(const CSBPunkt& point, double& distance) const;
    BOOL GetDirectionAngle(double& angle, const CSBEbene& plane) const;
    BOOL GetAngleTo(const CSBGerade& line, double& angle) const;
    BOOL IsParallel(const CSBGerade& line, const CSBEbene& plane) const;
    BOOL IsPerpendicular(const CSBGerade& line, const CSBEbene& plane) const;
    BOOL GetIntersectionParameter(const CSBGerade& line, double& t) const;
    // Meeting point within 1e-6 (or the tolerance) per coordinate; skew lines fail.
    BOOL Intersect(const CSBGerade& line, CSBPunkt& point) const;
    BOOL Intersect(const CSBGerade& line, CSBPunkt& point, double tolerance) const;
    BOOL IntersectionLiesOnSegment(CSBGerade line) const;
    // Point with z = 0 (axis 0), y = 0 (axis 1) or x = 0 (axis 2).
    BOOL IntersectCoordinatePlane(CSBPunkt& point, char axis) const;
    // Signed for skew lines, unsigned for parallel ones.
    BOOL GetDistanceTo(const CSBGerade& line, double& distance) const;
    // Smallest segment on this line covering both collinear segments (gaps are bridged).
    BOOL Unite(const CSBGerade& line, CSBGerade* pOut) const;
    // The piece that lengthens other (at its end or start) up to this line.
    BOOL GetExtensionTo(const CSBGerade& other, BOOL bAtEnd, CSBGerade& out, BOOL bWithinThis) const;
    // Shifted by distance to the left of the direction, seen in the plane's frame.
    BOOL GetParallel(CSBGerade& out, double distance, const CSBEbene& plane) const;
    BOOL GetPerpendicularAt(CSBGerade& out, double t, double length, const CSBEbene& plane) const;
    // Turns the segment about PointAt(t) by angle (radians) in the plane.
    void RotateAbout(double t, double angle, const CSBEbene& plane);

    void ExchangeRecord(CSBRecordStream& stream) override;

protected:
    CSBVektor m_origin;
    CSBVektor m_direction;
};
