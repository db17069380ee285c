#pragma once

#include <cstdio>

#include "CSBRecordStream.h"

class CFile;

// Common base of the geometry kernel's value types: carries the code of the most derived class
// and the four file operations that move an object as raw little-endian doubles.
class CSBGeoObjekt
{
public:
    // Type codes; 3 and 10 are not assigned.
    enum
    {
        TYPE_GEOOBJEKT  = 0,
        TYPE_PUNKT      = 1,
        TYPE_DPUNKT     = 2,
        TYPE_VEKTOR     = 4,
        TYPE_GERADE     = 5,
        TYPE_EBENE      = 6,
        TYPE_POLYGON    = 7,
        TYPE_FLAECHE    = 8,
        TYPE_KREISBOGEN = 9,
        TYPE_VIELECK    = 11
    };

    CSBGeoObjekt() : m_nType(TYPE_GEOOBJEKT) {}
    // A copy carries the code of the class being constructed, never the source's.
    CSBGeoObjekt(const CSBGeoObjekt&) : m_nType(TYPE_GEOOBJEKT) {}
    // Assignment never changes the type code.
    CSBGeoObjekt& operator=(const CSBGeoObjekt&) { return *this; }
    virtual ~CSBGeoObjekt() {}

    int GetType() const { return m_nType; }

    // File records: raw 8-byte doubles, no header. A short read leaves the remaining fields
    // unchanged; a failing CFile raises the class library's file exception. Each moves the
    // fields ExchangeRecord lists.
    virtual void ReadFromFile(FILE* pFile);
    virtual void ReadFromCFile(CFile& file);
    virtual void WriteToFile(FILE* pFile);
    virtual void WriteToCFile(CFile& file);

    // The class's record fields in order, read from or written to the stream; this base has
    // none.
    virtual void ExchangeRecord(CSBRecordStream& stream) {}

protected:
    int m_nType;
};
