/*
 * Lists the directory entries that match a wildcard pattern, using FindFirstFileA and
 * FindNextFileA. The search reads one entry ahead: FindFile fills m_next, and each FindNextFile
 * copies m_next into m_current before fetching the next entry, so the getters report m_current and
 * m_bHasNext tells whether another call will give an entry. FindFile also stores the pattern's
 * folder in m_strRoot, which GetFilePath uses. Close releases the search handle; FindFile and the
 * destructor both call it.
 */
#include "CFileFind.h"

#include <string.h>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::CFileFind() : m_hContext(INVALID_HANDLE_VALUE), m_bHasNext(false), m_bHasCurrent(false), m_next(), m_current()
{
}

CFileFind::~CFileFind()
{
    Close();
}

void CFileFind::Close()
{
    if (m_hContext != INVALID_HANDLE_VALUE)
        ::FindClose(m_hContext);
    m_hContext = INVALID_HANDLE_VALUE;
    // Clearing both flags makes every getter return an empty result or FALSE until a new search
    // has run.
    m_bHasNext = false;
    m_bHasCurrent = false;
    m_strRoot.Empty();
}

BOOL CFileFind::FindFile(LPCSTR pstrName, DWORD)
{
    Close();
    if (pstrName == NULL || *pstrName == '\0')
        pstrName = "*.*";
    m_hContext = ::FindFirstFileA(pstrName, &m_next);
    if (m_hContext == INVALID_HANDLE_VALUE)
        return FALSE;
    m_bHasNext = true;
    // The folder part of the pattern, as a full path ending without a separator.
    char szFull[MAX_PATH * 4];
    // GetFullPathNameA returns 0 on failure and the needed size when the buffer is too small. In
    // both cases the pattern is used as it was given.
    DWORD n = ::GetFullPathNameA(pstrName, sizeof(szFull), szFull, NULL);
    CString strFull = (n > 0 && n < sizeof(szFull)) ? CString(szFull) : CString(pstrName);
    int nSep = strFull.GetLength();
    // Walks back to the last backslash or slash. For "C:\data\*.txt" the root becomes "C:\data"; a
    // pattern without any separator leaves the root empty.
    while (nSep > 0 && strFull[nSep - 1] != '\\' && strFull[nSep - 1] != '/')
        --nSep;
    m_strRoot = strFull.Left(nSep > 0 ? nSep - 1 : 0);
    // "C:\*.*" leaves "C:", which would name the drive's current folder, so the backslash is put
    // back to give "C:\".
    if (m_strRoot.GetLength() == 2 && m_strRoot[1] == ':')
        m_strRoot += '\\';
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_hContext == INVALID_HANDLE_VALUE || !m_bHasNext)
        return FALSE;
    m_current = m_next;
    m_bHasCurrent = true;
    // Returns FALSE as soon as the entry just made current is the last one; that entry can still
    // be read through the getters.
    m_bHasNext = ::FindNextFileA(m_hContext, &m_next) != FALSE;
    return m_bHasNext ? TRUE : FALSE;
}

CString CFileFind::GetFileName() const
{
    return m_bHasCurrent ? CString(m_current.cFileName) : CString();
}

CString CFileFind::GetFilePath() const
{
    if (!m_bHasCurrent)
        return CString();
    CString strPath = m_strRoot;
    // Adds a separator only when it is missing, so the root "C:\" plus "a.txt" gives "C:\a.txt"
    // and not "C:\\a.txt".
    if (!strPath.IsEmpty() && strPath[strPath.GetLength() - 1] != '\\' && strPath[strPath.GetLength() - 1] != '/')
        strPath += '\\';
    return strPath + m_current.cFileName;
}

CString CFileFind::GetFileTitle() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind('.');
    // Requiring nDot > 0 keeps a leading dot: ".profile" stays whole, while "a.b.txt" becomes
    // "a.b".
    return nDot > 0 ? strName.Left(nDot) : strName;
}

CString CFileFind::GetRoot() const
{
    return m_strRoot;
}

ULONGLONG CFileFind::GetLength() const
{
    if (!m_bHasCurrent)
        return 0;
    // Joins the two 32-bit halves of the size, so files of 4 GB and more are reported correctly.
    return (static_cast<ULONGLONG>(m_current.nFileSizeHigh) << 32) | m_current.nFileSizeLow;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    if (!m_bHasCurrent)
        return FALSE;
    refTime = CTime(m_current.ftLastWriteTime);
    return TRUE;
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const
{
    return m_bHasCurrent && (m_current.dwFileAttributes & dwMask) != 0;
}

BOOL CFileFind::IsDots() const
{
    if (!m_bHasCurrent)
        return FALSE;
    return strcmp(m_current.cFileName, ".") == 0 || strcmp(m_current.cFileName, "..") == 0;
}
