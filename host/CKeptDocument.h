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
    // where the one before lies, which then stays there. A document that could not be kept (a
    // link under the name) stays as the calculation left it.
    void PutBack();

private:
    CString m_strPath;
    bool m_bNone;            // no entry under the name before
    std::string m_strKept;   // the document before under its second name; "" for none
};
