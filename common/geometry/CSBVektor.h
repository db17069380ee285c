#pragma once

#include "CSBPunkt.h"

// A direction or a difference of points; converts freely from and to CSBPunkt.
class CSBVektor : public CSBPunkt
{
public:
    CSBVektor();
    CSBVektor(const CSBVektor& other);
    CSBVektor(const CSBPunkt& point);
    CSBVektor(double dx, double dy, double dz);

    void Set(double dx, double dy, double dz) { CSBPunkt::Set(dx, dy, dz); }
    void Set(const CSBPunkt& point) { CSBPunkt::Set(point); }
    CSBVektor& operator=(const CSBPunkt& point);
    CSBVektor& operator=(const CSBVektor& other);

    CSBVektor operator+(const CSBPunkt& b) const;
    CSBVektor operator-(const CSBPunkt& b) const;
    CSBVektor operator-() const;
    CSBVektor operator*(double factor) const;
    CSBVektor& operator+=(const CSBPunkt& b);
    CSBVektor& operator-=(const CSBPunkt& b);
    CSBVektor& operator*=(double factor);

    // |factor| times the length; callers pass 1.
    double Length(double factor = 1.0) const;
    // Length at most 1e-6.
    BOOL IsNull() const;
    double Dot(const CSBVektor& b) const;
    CSBVektor Cross(const CSBVektor& b) const;
    // At least two components of magnitude at most 1e-6 (a null vector counts).
    BOOL IsAxisParallel() const;
    // ratio times this equals other within 1e-6 per component. The ratio is written whenever
    // this vector is not null, also when the answer is FALSE.
    BOOL IsCollinear(const CSBVektor& other, double& ratio) const;
    // The same, each component's deviation strictly below tolerance.
    BOOL IsCollinear(const CSBVektor& other, double& ratio, double tolerance) const;
    // FALSE and unchanged for a null vector or a length at most 1e-6.
    BOOL SetLength(double length);
    // Angle in [0, pi]; FALSE, angle untouched, when either vector is null.
    BOOL GetAngleTo(const CSBVektor& other, double& angle) const;

    // Direction angle in [0, 2 pi) within the plane's local frame.
    BOOL GetAngleInPlane(double& angle, const CSBEbene& plane) const;
    // side = 0 when other lies counter-clockwise of this one within [0, pi], else 2.
    BOOL GetTurnDirection(const CSBVektor& other, int& side, const CSBEbene& plane) const;
    // This vector turned by +90 degrees (length > 0) or -90 degrees in the plane, with length |length|.
    BOOL GetPerpendicular(CSBVektor& out, double length, const CSBEbene& plane) const;
};

CSBVektor operator*(double factor, const CSBVektor& v);

// Determinant with a, b, c as rows, equal to a . (b x c).
double Determinant3(const CSBVektor& a, const CSBVektor& b, const CSBVektor& c);
