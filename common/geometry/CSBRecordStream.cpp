/*
 * Moves raw bytes between a field and either a C FILE or a CFile, whichever the constructor got,
 * in the one direction fixed there.
 */
#include "CSBRecordStream.h"

#include <afx.h>

CSBRecordStream::CSBRecordStream(FILE* pFile, Direction direction)
    : m_pFile(pFile), m_pCFile(nullptr), m_direction(direction)
{
}

CSBRecordStream::CSBRecordStream(CFile& file, Direction direction)
    : m_pFile(nullptr), m_pCFile(&file), m_direction(direction)
{
}

bool CSBRecordStream::Transfer(void* p, unsigned nBytes)
{
    if (m_direction == write) {
        if (m_pCFile != nullptr)
            m_pCFile->Write(p, nBytes);
        else
            fwrite(p, nBytes, 1, m_pFile);
        return true;
    }
    if (m_pCFile != nullptr)
        return m_pCFile->Read(p, nBytes) == nBytes;
    return fread(p, nBytes, 1, m_pFile) == 1;
}

void CSBRecordStream::Double(double& value)
{
    double d = value;
    // Reads into a copy first, so a short read leaves the field as it was.
    if (Transfer(&d, sizeof d) && IsReading())
        value = d;
}

bool CSBRecordStream::Int(int& value)
{
    int n = value;
    if (!Transfer(&n, sizeof n))
        return false;
    value = n;
    return true;
}

long long CSBRecordStream::BytesLeft() const
{
    if (m_pCFile != nullptr) {
        const ULONGLONG pos = m_pCFile->GetPosition();
        const ULONGLONG len = m_pCFile->GetLength();
        return len > pos ? static_cast<long long>(len - pos) : 0;
    }
    const long long pos = _ftelli64(m_pFile);
    // Measures by seeking to the end and back to the saved position; a failed tell or seek reports
    // 0.
    if (pos < 0 || _fseeki64(m_pFile, 0, SEEK_END) != 0)
        return 0;
    const long long end = _ftelli64(m_pFile);
    _fseeki64(m_pFile, pos, SEEK_SET);
    return end > pos ? end - pos : 0;
}
