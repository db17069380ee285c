#pragma once

#include "AfxDefs.h"
#include "CFileException.h"
#include "CFileStatus.h"
#include "CObject.h"
#include "CString.h"

// Binary file on a Windows handle. Failures raise CFileException*, except Open (fills the
// caller's record), Read at the end (answers 0), Abort and the destructor.
class TRXAFX_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,        // creates or truncates
        modeNoTruncate = 0x2000,    // with modeCreate: opens an existing file as it is
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    static const HANDLE hFileNull;

    CFile();
    explicit CFile(HANDLE hFile);
    CFile(LPCSTR lpszFileName, UINT nOpenFlags);   // raises on failure
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with cause, system error and name in *pError when given.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    // Bytes read; 0 at the end.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Everything or an exception (a short write, e.g. a full disk, is diskFull).
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual void Flush();
    virtual void Close();
    // Closes without raising.
    virtual void Abort();

    // Full path of the open file, its name part, and the name without extension.
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;

    BOOL GetStatus(CFileStatus& rStatus) const;
    // TRUE for an existing file or folder.
    static BOOL GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus);
    // Writes the attributes and, unless m_mtime is 0, each time that is not 0; raises on failure.
    static void SetStatus(LPCSTR lpszFileName, const CFileStatus& status);
    static void Remove(LPCSTR lpszFileName);
    static void Rename(LPCSTR lpszOldName, LPCSTR lpszNewName);

    operator HANDLE() const { return m_hFile; }

    HANDLE m_hFile;

protected:
    // Opens the handle only; derived classes build on it.
    BOOL OpenHandle(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    [[noreturn]] void ThrowLastError() const;

    BOOL m_bCloseOnDelete;
    CString m_strFileName;
};
