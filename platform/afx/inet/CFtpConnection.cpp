/*
 * Gives an FTP connection its file operations. Each one passes the connection handle and the
 * session's context to the matching system FTP call. The transfers report failure as FALSE, while
 * OpenFile raises and wraps the new handle in a CInternetFile, which owns it from then on.
 */
#include "CFtpConnection.h"

#include "CInternetException.h"
#include "CInternetFile.h"
#include "CInternetSession.h"

CFtpConnection::CFtpConnection(CInternetSession* pSession, LPCSTR pstrServer, LPCSTR pstrUserName,
                               LPCSTR pstrPassword, INTERNET_PORT nPort, BOOL bPassive)
    : CInternetConnection(pSession, pstrServer, nPort, pstrUserName, pstrPassword, INTERNET_SERVICE_FTP,
                          bPassive ? INTERNET_FLAG_PASSIVE : 0)
{
}

BOOL CFtpConnection::GetFile(LPCSTR pstrRemoteFile, LPCSTR pstrLocalFile, BOOL bFailIfExists, DWORD dwAttributes,
                             DWORD dwFlags)
{
    return ::FtpGetFileA(m_hConnection, pstrRemoteFile, pstrLocalFile, bFailIfExists, dwAttributes, dwFlags,
                         m_dwContext);
}

BOOL CFtpConnection::PutFile(LPCSTR pstrLocalFile, LPCSTR pstrRemoteFile, DWORD dwFlags)
{
    return ::FtpPutFileA(m_hConnection, pstrLocalFile, pstrRemoteFile, dwFlags, m_dwContext);
}

BOOL CFtpConnection::CreateDirectory(LPCSTR pstrDirName)
{
    return ::FtpCreateDirectoryA(m_hConnection, pstrDirName);
}

CInternetFile* CFtpConnection::OpenFile(LPCSTR pstrFileName, DWORD dwAccess, DWORD dwFlags)
{
    HINTERNET hFile = ::FtpOpenFileA(m_hConnection, pstrFileName, dwAccess, dwFlags, m_dwContext);
    // Raising here means OpenFile never returns null.
    if (hFile == NULL)
        AfxThrowInternetException(m_dwContext);
    // The file keeps the connection's context, so its exceptions carry the same context.
    return new CInternetFile(hFile, pstrFileName, m_dwContext);
}
