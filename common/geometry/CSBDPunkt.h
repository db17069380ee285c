#pragma once

#include "CSBPunkt.h"

// A polygon vertex: a point plus the bulge of the edge that starts at it.
class CSBDPunkt : public CSBPunkt
{
public:
    CSBDPunkt();
    CSBDPunkt(const CSBDPunkt& other);
    CSBDPunkt(const CSBPunkt& point, double dBulge = 0.0);
    CSBDPunkt(double dx, double dy, double dz, double dBulge = 0.0);
    explicit CSBDPunkt(const double xyz[3], double dBulge = 0.0);

    void Set(const CSBDPunkt& other);
    void Set(const CSBPunkt& point, double dBulge);
    void Set(double dx, double dy, double dz, double dBulge);
    void Set(const double xyz[3], double dBulge);
    CSBDPunkt& operator=(const CSBDPunkt& other);

    // Coordinates summed or subtracted; the bulge is this vertex's.
    CSBDPunkt operator+(const CSBPunkt& p) const;
    CSBDPunkt operator-(const CSBPunkt& p) const;
    // Change x, y, z only.
    CSBDPunkt& operator+=(const CSBPunkt& p);
    CSBDPunkt& operator-=(const CSBPunkt& p);

    // Equal when x, y, z and the bulge each differ by at most 1e-6.
    BOOL operator==(const CSBDPunkt& q) const;
    BOOL operator!=(const CSBDPunkt& q) const { return !(*this == q); }

    void ExchangeRecord(CSBRecordStream& stream) override;

    double bulge;
};
