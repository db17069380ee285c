#pragma once

#include <afxtempl.h>

#include "CSBGerade.h"
#include "CSBMatrix.h"

// A plane: an origin and two axes u, v, with the right-handed orthonormal local frame
// e1 = u/|u|, e2 along (u x v) x u, e3 along the normal u x v, rebuilt after every change.
// Operations marked "fails on a degenerate plane" return FALSE without writing their outputs
// when u and v do not span a plane within 1e-6.
class CSBEbene : public CSBGeoObjekt
{
public:
    // The default plane: origin, u and v null (degenerate), both matrices the identity.
    CSBEbene();
    CSBEbene(const CSBEbene& other);
    // Through three points. Beware: arguments that mix CSBPunkt and CSBVektor select this form;
    // pass three CSBVektor for origin and axes.
    CSBEbene(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2);
    CSBEbene(const CSBVektor& origin, const CSBVektor& u, const CSBVektor& v);
    // Kind 0: XY plane, 1: ZX plane, any other: YZ plane, through the point.
    CSBEbene(int kind, const CSBPunkt& point);

    void Set(const CSBVektor& origin, const CSBVektor& u, const CSBVektor& v);
    void Set(const CSBEbene& other);
    CSBEbene& operator=(const CSBEbene& other);
    // origin = p0, u = p1 - p0, v = p2 - p0; FALSE when the frame is singular.
    BOOL SetThroughPoints(const CSBPunkt& p0, const CSBPunkt& p1, const CSBPunkt& p2);
    void SetStandard(int kind, const CSBPunkt& point);
    // Rebuilds both matrices; FALSE when the local-to-global matrix cannot be inverted.
    BOOL BuildFrame();
    BOOL IsDegenerate() const;

    const CSBVektor& GetOrigin() const { return m_origin; }
    const CSBVektor& GetU() const { return m_u; }
    const CSBVektor& GetV() const { return m_v; }
    const CSBMatrix& GetLocalToGlobal() const { return m_localToGlobal; }
    const CSBMatrix& GetGlobalToLocal() const { return m_globalToLocal; }

    // origin + a u + b v (no test).
    CSBPunkt PointAt(double a, double b) const;
    // Plane coordinates (a, b) of a point in the plane; FALSE when the point lies outside it.
    // Fails on a degenerate plane.
    BOOL GetLocalCoordinates(const CSBPunkt& point, double& a, double& b) const;
    // Local frame coordinates; fail on a degenerate plane.
    BOOL GlobalToLocal(const CSBPunkt& point, CSBPunkt& local) const;
    BOOL GlobalToLocal(CSBPunkt& point) const;
    BOOL LocalToGlobal(const CSBPunkt& local, CSBPunkt& point) const;
    BOOL LocalToGlobal(CSBPunkt& point) const;
    // Local z: positive on the side the normal points to. Fails on a degenerate plane.
    BOOL GetSignedDistance(const CSBPunkt& point, double& distance) const;

    // Where the infinite line meets the plane; fails for a degenerate line, a line parallel
    // to the plane and a degenerate plane.
    BOOL IntersectLine(const CSBGerade& line, CSBPunkt& point) const;
    BOOL SegmentDoesNotCross(const CSBPunkt& p1, const CSBPunkt& p2) const;
    BOOL GetDistanceToLine(const CSBGerade& line, double& distance) const;
    BOOL GetPerpendicularFrom(const CSBPunkt& point, CSBGerade& out) const;
    BOOL GetNormalAt(double a, double b, CSBGerade& out) const;
    // The four edges of the parallelogram origin, +u, +v, +u+v; always TRUE.
    BOOL GetEdgeLines(CArray<CSBGerade>& lines) const;
    BOOL ProjectLine(const CSBGerade& line, CSBGerade& out) const;
    BOOL ProjectAndMergeLines(CArray<CSBGerade>& lines) const;
    BOOL IntersectEbene(const CSBEbene& other, CSBGerade& out) const;
    BOOL GetIntersectionDirection(const CSBEbene& other, CSBGerade& out) const;
    BOOL GetAngleToEbene(const CSBEbene& other, double& angle) const;
    BOOL GetAngleToLine(const CSBGerade& line, double& angle) const;

    // Angles in radians.
    void Rotate(double ax, double ay, double az);
    void Scale(double a, double b, double c);
    void Transform(const CSBMatrix& matrix);
    void Translate(double dx, double dy, double dz);
    void Translate(const CSBVektor& v);

    // Record: origin, u, v (72 bytes); the frame is rebuilt after reading.
    void ExchangeRecord(CSBRecordStream& stream) override;

protected:
    CSBVektor m_origin;
    CSBVektor m_u;
    CSBVektor m_v;
    CSBMatrix m_localToGlobal;
    CSBMatrix m_globalToLocal;
};
