#pragma once

#include <cstdio>

class CFile;

// One geometry file record on either kind of stream, a C file or the class library's CFile,
// read or written: each class lists its fields once (CSBGeoObjekt::ExchangeRecord) and the
// stream moves them. Doubles travel as raw little-endian 8-byte values, counts as 4-byte
// ints; a field that a short record does not reach keeps its value. A failing CFile raises the
// class library's file exception.
class CSBRecordStream
{
public:
    enum Direction { read, write };

    CSBRecordStream(FILE* pFile, Direction direction);
    CSBRecordStream(CFile& file, Direction direction);

    bool IsReading() const { return m_direction == read; }

    // Reads into the field or writes it.
    void Double(double& value);
    // As Double; false when a count to read was not there whole (value unchanged then).
    bool Int(int& value);

    // Bytes between the current position and the end of the file (0 when unknown); records
    // that carry a count check it against this before allocating anything.
    long long BytesLeft() const;

private:
    // Moves nBytes; for reading true only when all of them came.
    bool Transfer(void* p, unsigned nBytes);

    FILE* m_pFile;
    CFile* m_pCFile;
    Direction m_direction;
};
