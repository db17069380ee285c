/*
 * Splits a URL with the system's URL cracker into caller-owned buffers, then maps its scheme to
 * one of the library's service codes.
 */
#include "AfxInetFunctions.h"

#include <vector>

BOOL AfxParseURL(LPCSTR pstrURL, DWORD& dwServiceType, CString& strServer, CString& strObject, INTERNET_PORT& nPort)
{
    if (pstrURL == NULL || *pstrURL == 0)
        return FALSE;
    // Each component buffer is as long as the whole URL plus its terminator, so no component can
    // overflow it.
    const size_t nLength = strlen(pstrURL) + 1;
    std::vector<char> host(nLength), path(nLength), extra(nLength);
    URL_COMPONENTSA parts = {};
    parts.dwStructSize = sizeof(parts);
    parts.lpszHostName = host.data();
    parts.dwHostNameLength = static_cast<DWORD>(nLength);
    parts.lpszUrlPath = path.data();
    parts.dwUrlPathLength = static_cast<DWORD>(nLength);
    parts.lpszExtraInfo = extra.data();
    parts.dwExtraInfoLength = static_cast<DWORD>(nLength);
    if (!::InternetCrackUrlA(pstrURL, 0, 0, &parts))
        return FALSE;

    // Every output is written only after this switch succeeds.
    switch (parts.nScheme) {
    case INTERNET_SCHEME_FTP:
        dwServiceType = AFX_INET_SERVICE_FTP;
        break;
    case INTERNET_SCHEME_HTTP:
        dwServiceType = AFX_INET_SERVICE_HTTP;
        break;
    case INTERNET_SCHEME_HTTPS:
        dwServiceType = AFX_INET_SERVICE_HTTPS;
        break;
    case INTERNET_SCHEME_FILE:
        dwServiceType = AFX_INET_SERVICE_FILE;
        break;
    default:
        return FALSE;   // no service of ours, e.g. the "C:" of a local path
    }
    strServer = host.data();
    strObject = CString(path.data()) + extra.data();
    nPort = parts.nPort;
    return TRUE;
}
