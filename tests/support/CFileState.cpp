/*
 * Captures whether a file exists, its bytes and its last write time at construction, and compares
 * two captures on all three.
 */
#include "CFileState.h"

#include "CTestFolder.h"

CFileState::CFileState(const char* pszPath)
    : m_bExists(false), m_written()
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // Any failure leaves the state as none, with no bytes and a zero time.
    if (!GetFileAttributesExA(pszPath, GetFileExInfoStandard, &data))
        return;
    m_bExists = true;
    m_written = data.ftLastWriteTime;
    m_strBytes = CTestFolder::ReadFile(pszPath);
}

bool CFileState::operator==(const CFileState& other) const
{
    return m_bExists == other.m_bExists && m_strBytes == other.m_strBytes &&
           CompareFileTime(&m_written, &other.m_written) == 0;
}
