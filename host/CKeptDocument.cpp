#include "CKeptDocument.h"

#include <afxwin.h>

#include "CFileReplacer.h"

namespace
{
// Texts of the host.
const char* const kMsgDocumentOfUnsaved = "Das Ergebnisdokument %s gehört zu der Berechnung, die nicht gespeichert werden konnte.";
const char* const kMsgDocumentNotBack   = "Das Ergebnisdokument %s konnte nicht zurückgelegt werden.";
const char* const kMsgDocumentKeptAt    = " Das vorige liegt unter %s.";

// Whether the folder lists an entry of that name (a dangling link too).
bool HasEntry(const CString& strPath)
{
    WIN32_FIND_DATAA found;
    const HANDLE hFind = FindFirstFileA(strPath, &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return false;
    FindClose(hFind);
    return true;
}
}

CKeptDocument::CKeptDocument(const CString& strPath)
    : m_strPath(strPath), m_bNone(false)
{
    if (m_strPath.IsEmpty())
        return;
    m_bNone = !HasEntry(m_strPath);
    if (!m_bNone)
        CFileReplacer::Keep(m_strPath, &m_strKept);
}

CKeptDocument::~CKeptDocument()
{
    if (!m_strKept.empty())
        CFileReplacer::Discard(m_strKept);
}

void CKeptDocument::PutBack()
{
    if (m_strPath.IsEmpty() || (!m_bNone && m_strKept.empty()))
        return;
    if (CFileReplacer::PutBack(m_strPath, m_strKept)) {
        m_strKept.clear();
        return;
    }
    const bool bEntry = HasEntry(m_strPath);
    if (!bEntry && m_strKept.empty())
        return;
    CString strText;
    strText.Format(bEntry ? kMsgDocumentOfUnsaved : kMsgDocumentNotBack, (LPCSTR)m_strPath);
    if (!m_strKept.empty()) {
        CString strKeptAt;
        strKeptAt.Format(kMsgDocumentKeptAt, m_strKept.c_str());
        strText += strKeptAt;
        // It stays where the message says.
        m_strKept.clear();
    }
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}
