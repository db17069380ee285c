#pragma once

#include <afx.h>

#include <string>

// The result document of a calculation without a window as it was before the calculation, kept
// under a second name or in a copy (CFileReplacer::Keep) while the calculation may replace it:
// put back when the position cannot be saved, so that the position and its document both stay
// as they were; let go when the object goes.
class CKeptDocument
{
public:
    // The document at that path ("" for a position without a name: nothing is kept).
    explicit CKeptDocument(const CString& strPath);
    ~CKeptDocument();
    CKeptDocument(const CKeptDocument&) = delete;
    CKeptDocument& operator=(const CKeptDocument&) = delete;

    // The document as it was, or none where there was none. Where that fails, says which
    // document stands beside the position (or that the one before could not be put back) and
    // where the one before lies, which then stays there. What could not be kept (a symbolic link
    // under the name, which no program here can make again) is said alike when the calculation
    // replaced or removed it, naming the file the link led to; what the calculation left as it
    // was (a folder) needs no word.
    void PutBack();

private:
    // What a name shows: the file or folder it opens (through a link too), and whether it is a
    // symbolic link and to what.
    struct Sight
    {
        bool bOpens = false;
        DWORD dwVolume = 0;
        DWORD dwIndexHigh = 0;
        DWORD dwIndexLow = 0;
        ULONGLONG nSize = 0;
        FILETIME written = {};
        bool bLink = false;
        std::string strLeadsTo;   // the full path of what the link leads to

        bool operator==(const Sight& other) const;
    };
    static Sight Look(const CString& strPath);

    CString m_strPath;
    bool m_bNone;            // no entry under the name before
    std::string m_strKept;   // the document before under its second name; "" for none
    bool m_bUnkept;          // an entry under the name that could not be kept (a link, a folder)
    Sight m_before;          // what that entry showed before the calculation
};
