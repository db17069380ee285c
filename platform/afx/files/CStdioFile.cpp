/*
 * Wraps a run-time FILE stream around the handle that CFile's OpenHandle opens. Open first opens
 * the handle, then turns it into a run-time descriptor with _open_osfhandle and a stream with
 * _fdopen, so afterwards fclose closes all three. Close and Abort therefore only call fclose and
 * then clear m_hFile. Reading and writing go through the stream's buffer, and run-time errors are
 * raised as CFileException carrying the errno value.
 */
#include "CStdioFile.h"

#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <string.h>

#include "CInvalidArgException.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_pStream(NULL)
{
}

CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream)
{
    // The stream's operating-system handle is copied into m_hFile, so members inherited from CFile
    // that use m_hFile reach the same file.
    if (pOpenStream != NULL)
        m_hFile = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pOpenStream)));
}

CStdioFile::CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_pStream(NULL)
{
    // Open reports into a local exception; a new exception is then built and thrown from its
    // fields.
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    // Abort is used instead of Close because it never throws, and a destructor must not throw.
    if (m_pStream != NULL && m_bCloseOnDelete)
        Abort();
}

BOOL CStdioFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_pStream != NULL)
        Abort();
    // The text and binary bits only matter for the stream, so they are removed before the handle
    // is opened.
    if (!OpenHandle(lpszFileName, nOpenFlags & ~(typeText | typeBinary), pError))
        return FALSE;
    // The stream takes over the handle: closing the stream closes the handle.
    const bool bText = (nOpenFlags & typeBinary) == 0;
    int nFlags = bText ? _O_TEXT : _O_BINARY;
    // Stream mode: a writer without modeCreate, or with modeNoTruncate, appends.
    char szMode[5];
    int nMode = 0;
    // Examples, in text mode: modeCreate|modeWrite gives "wt", modeCreate|modeNoTruncate|modeWrite
    // gives "at", modeWrite alone gives "at", modeReadWrite alone gives "r+t",
    // modeCreate|modeReadWrite gives "w+t", and no mode bits give "rt".
    if (nOpenFlags & modeCreate)
        szMode[nMode++] = (nOpenFlags & modeNoTruncate) ? 'a' : 'w';
    else if (nOpenFlags & modeWrite)
        szMode[nMode++] = 'a';
    else
        szMode[nMode++] = 'r';
    if ((szMode[0] == 'r' && (nOpenFlags & modeReadWrite)) || (szMode[0] != 'r' && !(nOpenFlags & modeWrite)))
        szMode[nMode++] = '+';
    szMode[nMode++] = bText ? 't' : 'b';
    szMode[nMode] = '\0';
    // The descriptor flags follow the mode string, so the access that _fdopen asks for matches the
    // descriptor's.
    if (szMode[0] == 'a')
        nFlags |= _O_APPEND;
    if (szMode[1] == '+')
        nFlags |= _O_RDWR;
    else if (szMode[0] == 'r')
        nFlags |= _O_RDONLY;
    else
        nFlags |= _O_WRONLY;
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(m_hFile), nFlags);
    FILE* pStream = fd != -1 ? _fdopen(fd, szMode) : NULL;
    if (pStream == NULL) {
        // errno is saved before any cleanup, because the close calls may change it.
        const int nErrno = errno;
        // Once _open_osfhandle has succeeded, the descriptor owns the handle and _close releases
        // both; otherwise the handle is closed directly.
        if (fd != -1)
            _close(fd);
        else
            ::CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
        m_bCloseOnDelete = FALSE;
        if (pError != NULL) {
            pError->m_cause = CFileException::ErrnoToException(nErrno);
            pError->m_lOsError = nErrno;
        }
        return FALSE;
    }
    m_pStream = pStream;
    return TRUE;
}

void CStdioFile::ThrowErrno() const
{
    CFileException::ThrowErrno(errno, m_strFileName);
}

BOOL CStdioFile::ReadString(CString& rString)
{
    // Reads in chunks of up to 511 characters. A longer line comes in several pieces that are
    // appended until one ends in a line feed; a 1000-character line, for example, takes two fgets
    // calls.
    rString.Empty();
    if (m_pStream == NULL)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    char szChunk[512];
    bool bAny = false;
    for (;;) {
        if (fgets(szChunk, sizeof(szChunk), m_pStream) == NULL) {
            if (ferror(m_pStream)) {
                // Clearing the error flag keeps it from making later calls on the stream fail.
                clearerr(m_pStream);
                ThrowErrno();
            }
            // At the end of the file, a last line without a line feed still returns TRUE with its
            // text. FALSE comes only when nothing at all was read. An empty line returns TRUE with
            // an empty string.
            return bAny ? TRUE : FALSE;
        }
        bAny = true;
        size_t n = strlen(szChunk);
        if (n > 0 && szChunk[n - 1] == '\n') {
            szChunk[n - 1] = '\0';
            rString += szChunk;
            return TRUE;
        }
        rString += szChunk;
    }
}

LPSTR CStdioFile::ReadString(LPSTR lpsz, UINT nMax)
{
    if (lpsz == NULL || nMax == 0)
        AfxThrowInvalidArgException();
    if (m_pStream == NULL)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    // fgets takes an int count, so nMax is capped at 0x7FFFFFFF.
    const int nLimit = nMax > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(nMax);
    LPSTR p = fgets(lpsz, nLimit, m_pStream);
    if (p == NULL) {
        *lpsz = '\0';
        if (ferror(m_pStream)) {
            clearerr(m_pStream);
            ThrowErrno();
        }
    }
    return p;
}

void CStdioFile::WriteString(LPCSTR lpsz)
{
    if (lpsz == NULL)
        AfxThrowInvalidArgException();
    if (m_pStream == NULL)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    if (fputs(lpsz, m_pStream) == EOF)
        ThrowErrno();
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    size_t n = fread(lpBuf, 1, nCount, m_pStream);
    // A short count at the end of the file is returned without an error; an error is raised only
    // when no bytes were read.
    if (n == 0 && ferror(m_pStream)) {
        clearerr(m_pStream);
        ThrowErrno();
    }
    return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    // A partial write is treated as a failure.
    if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        ThrowErrno();
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // Any nFrom other than current or end is treated as an offset from the start.
    int nOrigin = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
    if (_fseeki64(m_pStream, lOff, nOrigin) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const
{
    // _ftelli64 takes bytes still in the buffer into account.
    __int64 nPos = _ftelli64(m_pStream);
    if (nPos < 0)
        AfxThrowFileException(CFileException::invalidFile, errno, m_strFileName);
    return static_cast<ULONGLONG>(nPos);
}

ULONGLONG CStdioFile::GetLength() const
{
    // Buffered data counts too.
    if (fflush(m_pStream) != 0)
        ThrowErrno();
    return CFile::GetLength();
}

void CStdioFile::Flush()
{
    if (m_pStream != NULL && fflush(m_pStream) != 0)
        ThrowErrno();
}

void CStdioFile::Close()
{
    int nResult = 0;
    int nErrno = 0;
    if (m_pStream != NULL) {
        nResult = fclose(m_pStream);
        // errno is read straight after fclose, before anything else can change it. The fields are
        // cleared before the throw, so the object counts as closed even when fclose fails.
        nErrno = errno;
    }
    m_pStream = NULL;
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    if (nResult != 0)
        CFileException::ThrowErrno(nErrno, m_strFileName);
}

void CStdioFile::Abort()
{
    // The stream is closed only while m_bCloseOnDelete is set, and an fclose error is ignored. The
    // fields are cleared in every case.
    if (m_pStream != NULL && m_bCloseOnDelete)
        fclose(m_pStream);
    m_pStream = NULL;
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
}
