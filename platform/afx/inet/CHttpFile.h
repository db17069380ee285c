#pragma once

#include "CInternetFile.h"

// One HTTP request and its answer: sent with SendRequest, the body read with Read.
class TRXAFX_API CHttpFile : public CInternetFile
{
public:
    CHttpFile(HINTERNET hRequest, LPCSTR pstrObjectName, DWORD_PTR dwContext);

    // Sends the request (with optional extra headers and body); raises CInternetException when
    // no answer comes. An answer of any status is a success here: see QueryInfoStatusCode.
    BOOL SendRequest(LPCSTR pstrHeaders = NULL, DWORD dwHeadersLength = 0, LPVOID lpOptional = NULL,
                     DWORD dwOptionalLength = 0);
    // The answer's status code (200, 404, ...); FALSE when there is none.
    BOOL QueryInfoStatusCode(DWORD& dwStatusCode) const;
};
