#pragma once

#include "afx.h"

#include <windows.h>
#include <wininet.h>

#include "TrxAfxApi.h"

// A file on a server, opened by a connection: read (or written) in blocks; closed when deleted.
// Failures raise CInternetException.
class TRXAFX_API CInternetFile : public CObject
{
public:
    // Takes over the handle.
    CInternetFile(HINTERNET hFile, LPCSTR pstrFileName, DWORD_PTR dwContext);
    virtual ~CInternetFile();
    CInternetFile(const CInternetFile&) = delete;
    CInternetFile& operator=(const CInternetFile&) = delete;

    // The bytes read, 0 at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual void Close();
    operator HINTERNET() const { return m_hFile; }
    const CString& GetFileName() const { return m_strFileName; }

protected:
    HINTERNET m_hFile;
    CString m_strFileName;
    DWORD_PTR m_dwContext;
};
