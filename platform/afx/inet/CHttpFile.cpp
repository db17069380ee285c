/*
 * Adds sending a request and reading the answer's status to an internet file whose handle is an
 * HTTP request.
 */
#include "CHttpFile.h"

#include "CInternetException.h"

CHttpFile::CHttpFile(HINTERNET hRequest, LPCSTR pstrObjectName, DWORD_PTR dwContext)
    : CInternetFile(hRequest, pstrObjectName, dwContext)
{
}

BOOL CHttpFile::SendRequest(LPCSTR pstrHeaders, DWORD dwHeadersLength, LPVOID lpOptional, DWORD dwOptionalLength)
{
    if (m_hFile == NULL ||
        !::HttpSendRequestA(m_hFile, pstrHeaders, dwHeadersLength, lpOptional, dwOptionalLength))
        AfxThrowInternetException(m_dwContext, m_hFile == NULL ? ERROR_INVALID_HANDLE : 0);
    return TRUE;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& dwStatusCode) const
{
    DWORD dwCode = 0;
    DWORD dwSize = sizeof(dwCode);
    // HTTP_QUERY_FLAG_NUMBER makes the status arrive as a DWORD, which is why the buffer is one
    // DWORD and its size.
    if (m_hFile == NULL ||
        !::HttpQueryInfoA(m_hFile, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &dwCode, &dwSize, NULL))
        return FALSE;
    // The output is written only on success.
    dwStatusCode = dwCode;
    return TRUE;
}
