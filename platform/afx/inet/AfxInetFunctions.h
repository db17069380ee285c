#pragma once

#include "afx.h"

#include <windows.h>
#include <wininet.h>

#include "TrxAfxApi.h"

// Services an address can name.
#define AFX_INET_SERVICE_FTP INTERNET_SERVICE_FTP      // 1
#define AFX_INET_SERVICE_HTTP INTERNET_SERVICE_HTTP    // 3
#define AFX_INET_SERVICE_FILE 0x1005
#define AFX_INET_SERVICE_HTTPS 0x1007

// Splits an address with its scheme ("ftp://server:21/a/b.txt") into service, server, object
// ("/a/b.txt"; empty when the address has none) and port (the scheme's when not given).
// Escapes stay as written. FALSE for an address the system cannot split or of another scheme
// (a local path's drive is none); the outputs are then untouched.
TRXAFX_API BOOL AfxParseURL(LPCSTR pstrURL, DWORD& dwServiceType, CString& strServer, CString& strObject,
                            INTERNET_PORT& nPort);
