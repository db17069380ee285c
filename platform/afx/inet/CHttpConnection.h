#pragma once

#include "CInternetConnection.h"

class CHttpFile;

// An HTTP server of a session; requests are made with OpenRequest and sent by their file.
class TRXAFX_API CHttpConnection : public CInternetConnection
{
public:
    // Raises CInternetException when the system refuses the connection handle.
    CHttpConnection(CInternetSession* pSession, LPCSTR pstrServer, INTERNET_PORT nPort = INTERNET_INVALID_PORT_NUMBER,
                    LPCSTR pstrUserName = NULL, LPCSTR pstrPassword = NULL);

    // A request for the object ("GET", "/a/b.txt"); the caller deletes it. Raises
    // CInternetException on failure.
    CHttpFile* OpenRequest(LPCSTR pstrVerb, LPCSTR pstrObjectName, LPCSTR pstrReferer = NULL,
                           LPCSTR* ppstrAcceptTypes = NULL, LPCSTR pstrVersion = NULL,
                           DWORD dwFlags = INTERNET_FLAG_EXISTING_CONNECT);
};
