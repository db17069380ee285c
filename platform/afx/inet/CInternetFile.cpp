/*
 * Owns one internet file handle and reads or writes it in blocks. Every failure, a closed handle
 * included, raises with the context given at construction.
 */
#include "CInternetFile.h"

#include "CInternetException.h"

CInternetFile::CInternetFile(HINTERNET hFile, LPCSTR pstrFileName, DWORD_PTR dwContext)
    : m_hFile(hFile), m_strFileName(pstrFileName), m_dwContext(dwContext)
{
}

CInternetFile::~CInternetFile()
{
    CInternetFile::Close();
}

UINT CInternetFile::Read(void* lpBuf, UINT nCount)
{
    DWORD dwRead = 0;
    // A successful read of 0 bytes is the end of the file, not an error.
    if (m_hFile == NULL || !::InternetReadFile(m_hFile, lpBuf, nCount, &dwRead))
        AfxThrowInternetException(m_dwContext, m_hFile == NULL ? ERROR_INVALID_HANDLE : 0);
    return dwRead;
}

void CInternetFile::Write(const void* lpBuf, UINT nCount)
{
    DWORD dwWritten = 0;
    // A short write counts as a failure, so a caller never has to resend a remainder.
    if (m_hFile == NULL || !::InternetWriteFile(m_hFile, lpBuf, nCount, &dwWritten) || dwWritten != nCount)
        AfxThrowInternetException(m_dwContext, m_hFile == NULL ? ERROR_INVALID_HANDLE : 0);
}

void CInternetFile::Close()
{
    if (m_hFile != NULL)
        ::InternetCloseHandle(m_hFile);
    // Close can run twice, as it does when Close is followed by the destructor.
    m_hFile = NULL;
}
