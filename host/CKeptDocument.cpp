#include "CKeptDocument.h"

#include <afxwin.h>

#include "CFileReplacer.h"

namespace
{
// Texts of the host.
const char* const kMsgDocumentOfUnsaved = "Das Ergebnisdokument %s gehört zu der Berechnung, die nicht gespeichert werden konnte.";
const char* const kMsgDocumentNotBack   = "Das Ergebnisdokument %s konnte nicht zurückgelegt werden.";
const char* const kMsgDocumentKeptAt    = " Das vorige liegt unter %s.";

// Whether the folder lists an entry of that name (Wine lists no link that leads nowhere).
bool HasEntry(const CString& strPath)
{
    WIN32_FIND_DATAA found;
    const HANDLE hFind = FindFirstFileA(strPath, &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return false;
    FindClose(hFind);
    return true;
}

// Whether the path names a file (not a folder); asked in the system's characters, which take a
// path longer than MAX_PATH (what a link leads to), where Wine's ANSI calls take none.
bool IsFile(const std::string& strPath)
{
    const int n = MultiByteToWideChar(CP_ACP, 0, strPath.c_str(), -1, NULL, 0);
    if (n <= 0)
        return false;
    std::wstring strWide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, strPath.c_str(), -1, &strWide[0], n);
    const DWORD dwAttributes = GetFileAttributesW(strWide.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
}

CKeptDocument::Sight CKeptDocument::Look(const CString& strPath)
{
    Sight sight;
    const HANDLE hFile = CreateFileA(strPath, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return sight;
    BY_HANDLE_FILE_INFORMATION info = {};
    sight.bOpens = GetFileInformationByHandle(hFile, &info) != FALSE;
    CloseHandle(hFile);
    sight.dwVolume = info.dwVolumeSerialNumber;
    sight.dwIndexHigh = info.nFileIndexHigh;
    sight.dwIndexLow = info.nFileIndexLow;
    sight.nSize = (static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    sight.written = info.ftLastWriteTime;
    sight.bLink = CFileReplacer::IsLink(strPath, &sight.strLeadsTo);
    return sight;
}

bool CKeptDocument::Sight::operator==(const Sight& other) const
{
    return bOpens == other.bOpens && dwVolume == other.dwVolume && dwIndexHigh == other.dwIndexHigh &&
           dwIndexLow == other.dwIndexLow && nSize == other.nSize && CompareFileTime(&written, &other.written) == 0 &&
           bLink == other.bLink && strLeadsTo == other.strLeadsTo;
}

CKeptDocument::CKeptDocument(const CString& strPath)
    : m_strPath(strPath), m_bNone(false), m_bUnkept(false)
{
    if (m_strPath.IsEmpty())
        return;
    m_bNone = !HasEntry(m_strPath);
    if (!m_bNone && !CFileReplacer::Keep(m_strPath, &m_strKept)) {
        m_bUnkept = true;
        m_before = Look(m_strPath);
    }
}

CKeptDocument::~CKeptDocument()
{
    if (!m_strKept.empty())
        CFileReplacer::Discard(m_strKept);
}

void CKeptDocument::PutBack()
{
    if (m_strPath.IsEmpty())
        return;
    if (m_bUnkept) {
        // Still what it was: the calculation wrote no document in its place.
        if (Look(m_strPath) == m_before)
            return;
        // A link is not made again (Wine makes none): the document that took its place, or the
        // name left empty, is said, and the file the link led to, which stays as it was.
        CString strText;
        strText.Format(HasEntry(m_strPath) ? kMsgDocumentOfUnsaved : kMsgDocumentNotBack, (LPCSTR)m_strPath);
        if (m_before.bLink && IsFile(m_before.strLeadsTo)) {
            CString strKeptAt;
            strKeptAt.Format(kMsgDocumentKeptAt, m_before.strLeadsTo.c_str());
            strText += strKeptAt;
        }
        AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!m_bNone && m_strKept.empty())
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
