/*
 * Fills a 16-byte buffer from the document library's fingerprint calls or from caller bytes and
 * compares fingerprints byte by byte; a new object holds zeros.
 */
#include "CFingerPrint.h"

#include <string.h>

#include <norvik.h>

CFingerPrint::CFingerPrint()
{
    memset(m_data, 0, sizeof(m_data));
}

CFingerPrint::~CFingerPrint()
{
}

void CFingerPrint::FromElement(int hElement)
{
    NORVIK_GetFingerPrint(hElement, m_data);
}

void CFingerPrint::FromFile(const char* pszPath)
{
    NORVIK_GetFingerPrintOfFile(pszPath, m_data);
}

void CFingerPrint::SetBytes(const BYTE* pBytes)
{
    // A null pointer leaves the bytes unchanged.
    if (pBytes)
        memcpy(m_data, pBytes, sizeof(m_data));
}

bool CFingerPrint::operator==(const CFingerPrint& other) const
{
    return memcmp(m_data, other.m_data, sizeof(m_data)) == 0;
}
