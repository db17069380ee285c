#pragma once

#include <windows.h>

#include "CSBGeoObjekt.h"

class CSBGerade;
class CSBEbene;
class CSBVieleck;

// A point in space (unit-free coordinates); the kernel's base of every point and vector type.
class CSBPunkt : public CSBGeoObjekt
{
public:
    CSBPunkt();
    CSBPunkt(double dx, double dy, double dz);
    CSBPunkt(const CSBPunkt& other);
    explicit CSBPunkt(const double xyz[3]);

    void Set(double dx, double dy, double dz);
    void Set(const CSBPunkt& other);
    void Set(const double xyz[3]);
    // Copies the coordinates only; the type code stays.
    CSBPunkt& operator=(const CSBPunkt& other);
    void GetXYZ(double out[3]) const;

    // Component-wise arithmetic.
    CSBPunkt operator+(const CSBPunkt& q) const;
    CSBPunkt operator-(const CSBPunkt& q) const;
    CSBPunkt operator*(double factor) const;
    CSBPunkt operator*(const CSBPunkt& q) const;
    CSBPunkt& operator+=(const CSBPunkt& q);
    CSBPunkt& operator-=(const CSBPunkt& q);
    CSBPunkt& operator*=(double factor);

    // Equal when every coordinate differs by at most 1e-6.
    BOOL IsEqual(const CSBPunkt& q) const;
    BOOL operator==(const CSBPunkt& q) const { return IsEqual(q); }
    BOOL operator!=(const CSBPunkt& q) const { return !IsEqual(q); }

    double Distance(const CSBPunkt& q) const;
    double DistanceFromOrigin() const;

    // End points within 1e-6 count as on the segment.
    BOOL LiesOnSegment(const CSBGerade& segment) const;
    BOOL LiesOnSegment(const CSBPunkt& a, const CSBPunkt& b) const;
    BOOL IsInsideVieleck(CSBVieleck area) const;

    // Turns the point about the plane's normal through the plane's origin (radians,
    // counter-clockwise seen against the normal u x v); unchanged on a degenerate plane.
    void RotateInPlane(double angle, const CSBEbene& plane);
    // The difference to the centre is turned as a point, so this turns about the centre only
    // for planes through the global origin.
    void RotateAbout(const CSBPunkt& centre, double angle, const CSBEbene& plane);
    // Replaces the point by its dimetric drawing image (z becomes 0).
    void ProjectDimetric();

    void ExchangeRecord(CSBRecordStream& stream) override;

    double x;
    double y;
    double z;
};

CSBPunkt operator*(double factor, const CSBPunkt& p);

// Exchanges coordinates so that a holds the component minima and b the maxima.
void MinMaxComponents(CSBPunkt& a, CSBPunkt& b);
// Shell sort in place by x (axis 0), y (axis 1) or z (any other axis).
void SortPointsByAxis(CSBPunkt array[], int count, char axis);
