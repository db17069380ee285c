#pragma once

#include <cstdio>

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
    // unchanged; a failing CFile raises the class library's file exception.
    virtual void ReadFromFile(FILE* pFile) {}
    virtual void ReadFromCFile(CFile& file) {}
    virtual void WriteToFile(FILE* pFile) {}
    virtual void WriteToCFile(CFile& file) {}

protected:
    // One double per call; value stays as it was when the record ends early.
    static void ReadDouble(FILE* pFile, double& value);
    static void ReadDouble(CFile& file, double& value);
    static void WriteDouble(FILE* pFile, double value);
    static void WriteDouble(CFile& file, double value);

    // Bytes between the current position and the end of the file (0 when unknown); records
    // that carry a count check it against this before allocating anything.
    static long long GetBytesLeft(FILE* pFile);
    static long long GetBytesLeft(CFile& file);

    int m_nType;
};
