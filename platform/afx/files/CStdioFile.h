#pragma once

#include <stdio.h>

#include "CFile.h"

// File read and written through the run time's stream functions; text mode unless
// typeBinary is given, so "\n" is written as CR LF and read back as "\n".
class TRXAFX_API CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    // Takes over an open stream; the caller keeps closing it.
    explicit CStdioFile(FILE* pOpenStream);
    CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags);   // raises on failure
    virtual ~CStdioFile();

    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);

    // The next line without its line feed; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);
    // Like fgets: at most nMax - 1 characters, the line feed kept; NULL at the end.
    virtual LPSTR ReadString(LPSTR lpsz, UINT nMax);
    virtual void WriteString(LPCSTR lpsz);

    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void Flush();
    virtual void Close();
    virtual void Abort();

    FILE* m_pStream;

private:
    [[noreturn]] void ThrowErrno() const;
};
