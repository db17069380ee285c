/*
 * Extends CSBPunkt with the bulge of the edge leaving the vertex. Each constructor sets the type
 * tag to TYPE_DPUNKT, also when built from a plain CSBPunkt. Set and assignment copy coordinates
 * and bulge but leave the tag alone. The arithmetic operators keep this vertex's bulge.
 * ExchangeRecord handles the base record first and the bulge after it, so the order in which the
 * fields are stored depends on that sequence.
 */
#include "CSBDPunkt.h"

#include <cmath>

CSBDPunkt::CSBDPunkt() : bulge(0.0)
{
    m_nType = TYPE_DPUNKT;
}

CSBDPunkt::CSBDPunkt(const CSBDPunkt& other) : CSBPunkt(other), bulge(other.bulge)
{
    m_nType = TYPE_DPUNKT;
}

CSBDPunkt::CSBDPunkt(const CSBPunkt& point, double dBulge) : CSBPunkt(point), bulge(dBulge)
{
    m_nType = TYPE_DPUNKT;
}

CSBDPunkt::CSBDPunkt(double dx, double dy, double dz, double dBulge) : CSBPunkt(dx, dy, dz), bulge(dBulge)
{
    m_nType = TYPE_DPUNKT;
}

CSBDPunkt::CSBDPunkt(const double xyz[3], double dBulge) : CSBPunkt(xyz), bulge(dBulge)
{
    m_nType = TYPE_DPUNKT;
}

void CSBDPunkt::Set(const CSBDPunkt& other)
{
    // The coordinates go through the base Set; the type tag is not touched.
    CSBPunkt::Set(other.x, other.y, other.z);
    bulge = other.bulge;
}

void CSBDPunkt::Set(const CSBPunkt& point, double dBulge)
{
    CSBPunkt::Set(point.x, point.y, point.z);
    bulge = dBulge;
}

void CSBDPunkt::Set(double dx, double dy, double dz, double dBulge)
{
    CSBPunkt::Set(dx, dy, dz);
    bulge = dBulge;
}

void CSBDPunkt::Set(const double xyz[3], double dBulge)
{
    CSBPunkt::Set(xyz);
    bulge = dBulge;
}

CSBDPunkt& CSBDPunkt::operator=(const CSBDPunkt& other)
{
    Set(other);
    return *this;
}

CSBDPunkt CSBDPunkt::operator+(const CSBPunkt& p) const
{
    return CSBDPunkt(x + p.x, y + p.y, z + p.z, bulge);
}

CSBDPunkt CSBDPunkt::operator-(const CSBPunkt& p) const
{
    return CSBDPunkt(x - p.x, y - p.y, z - p.z, bulge);
}

CSBDPunkt& CSBDPunkt::operator+=(const CSBPunkt& p)
{
    // Only the coordinates change; the bulge stays as it was.
    CSBPunkt::operator+=(p);
    return *this;
}

CSBDPunkt& CSBDPunkt::operator-=(const CSBPunkt& p)
{
    CSBPunkt::operator-=(p);
    return *this;
}

BOOL CSBDPunkt::operator==(const CSBDPunkt& q) const
{
    // Example: bulges 0.5 and 0.5000005 count as equal.
    return IsEqual(q) && fabs(bulge - q.bulge) <= 1e-6;
}

void CSBDPunkt::ExchangeRecord(CSBRecordStream& stream)
{
    CSBPunkt::ExchangeRecord(stream);
    // The bulge follows the base fields; reading and writing must keep this order.
    stream.Double(bulge);
}
