#pragma once

#include "CInternetConnection.h"

class CInternetFile;

// A logged-in FTP connection. The file operations answer FALSE when the server or the local
// file system refuses them (GetLastError tells why); OpenFile raises CInternetException.
class TRXAFX_API CFtpConnection : public CInternetConnection
{
public:
    // Connects and logs in; raises CInternetException on failure.
    CFtpConnection(CInternetSession* pSession, LPCSTR pstrServer, LPCSTR pstrUserName = NULL,
                   LPCSTR pstrPassword = NULL, INTERNET_PORT nPort = INTERNET_INVALID_PORT_NUMBER,
                   BOOL bPassive = FALSE);

    // Copies the server's file to a local file (dwFlags: FTP_TRANSFER_TYPE_... and INTERNET_FLAG_...).
    BOOL GetFile(LPCSTR pstrRemoteFile, LPCSTR pstrLocalFile, BOOL bFailIfExists = TRUE,
                 DWORD dwAttributes = FILE_ATTRIBUTE_NORMAL, DWORD dwFlags = FTP_TRANSFER_TYPE_BINARY);
    BOOL PutFile(LPCSTR pstrLocalFile, LPCSTR pstrRemoteFile, DWORD dwFlags = FTP_TRANSFER_TYPE_BINARY);
    BOOL CreateDirectory(LPCSTR pstrDirName);
    // The server's file opened for reading (GENERIC_READ) or writing; the caller deletes it.
    CInternetFile* OpenFile(LPCSTR pstrFileName, DWORD dwAccess = GENERIC_READ,
                            DWORD dwFlags = FTP_TRANSFER_TYPE_BINARY);
};
