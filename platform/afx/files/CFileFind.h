#pragma once

#include "AfxDefs.h"
#include "CObject.h"
#include "CString.h"
#include "CTime.h"

// Walks the entries matching a pattern. FindFile only starts the search; each FindNextFile
// makes the next entry current and answers FALSE when that entry is the last one (it can
// still be read).
class TRXAFX_API CFileFind : public CObject
{
    DECLARE_DYNAMIC(CFileFind)
public:
    CFileFind();
    virtual ~CFileFind();
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // NULL pattern: "*.*". FALSE when nothing matches.
    virtual BOOL FindFile(LPCSTR pstrName = NULL, DWORD dwUnused = 0);
    virtual BOOL FindNextFile();
    void Close();

    // Values of the current entry (empty or 0 before the first FindNextFile).
    virtual CString GetFileName() const;
    virtual CString GetFilePath() const;
    virtual CString GetFileTitle() const;
    virtual CString GetRoot() const;
    ULONGLONG GetLength() const;
    BOOL GetLastWriteTime(CTime& refTime) const;
    BOOL MatchesMask(DWORD dwMask) const;
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
    BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
    BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }
    // "." or "..".
    BOOL IsDots() const;

private:
    HANDLE m_hContext;
    bool m_bHasNext;
    bool m_bHasCurrent;
    WIN32_FIND_DATAA m_next;
    WIN32_FIND_DATAA m_current;
    CString m_strRoot;
};
