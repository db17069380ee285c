/*
 * Wraps the shell folder picker. The constructors fill a BROWSEINFO whose display buffer is
 * m_szPath and whose callback data is the object itself. SelectFolder shows the dialog, or takes a
 * path from the common-dialog test hook when one is set. TakePath then turns the chosen item list
 * into a path and frees it. m_hWndDialog is set only while the dialog runs: the BROWSEINFO setters
 * work only before that, and the steering messages only during it.
 */
#include "CBrowseForFolder.h"

#include <string.h>

#include "AfxTestHooks.h"

namespace {

// Texts the user sees; not translated.
const char* const kNoItemIdList = "Fehler beim Erzeugen der ItemIDList";

// The item id list of a path; NULL when the shell cannot parse it.
LPITEMIDLIST ParsePath(const char* pszPath)
{
    IShellFolder* pDesktop = NULL;
    if (pszPath == NULL || FAILED(::SHGetDesktopFolder(&pDesktop)) || pDesktop == NULL)
        return NULL;
    // The ANSI path is converted to UTF-16 for ParseDisplayName. The buffer is zeroed and the
    // conversion is limited to MAX_PATH characters, so the last slot stays a terminator.
    WCHAR szWide[MAX_PATH + 1] = L"";
    ::MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, pszPath, -1, szWide, MAX_PATH);
    LPITEMIDLIST pidl = NULL;
    if (FAILED(pDesktop->ParseDisplayName(NULL, NULL, szWide, NULL, &pidl, NULL)))
        pidl = NULL;
    // Once obtained, the desktop folder is released whether or not parsing succeeded.
    pDesktop->Release();
    return pidl;
}

}  // namespace

LPITEMIDLIST PidlFromPath(const char* pszPath)
{
    LPITEMIDLIST pidl = ParsePath(pszPath);
    // Only this public form shows a message box; SelectFolder calls ParsePath directly and stays
    // silent.
    if (pidl == NULL)
        AfxMessageBox(kNoItemIdList, MB_OK);
    return pidl;
}

CBrowseForFolder::CBrowseForFolder(HWND hOwner, LPCITEMIDLIST pidlRoot, const CString& strTitle) : m_pszTitle(NULL)
{
    Init(hOwner, pidlRoot);
    SetTitle(strTitle);
}

CBrowseForFolder::CBrowseForFolder(HWND hOwner, LPCITEMIDLIST pidlRoot, int nTitleId) : m_pszTitle(NULL)
{
    Init(hOwner, pidlRoot);
    if (nTitleId > 0)
        SetTitle(nTitleId);
}

CBrowseForFolder::~CBrowseForFolder()
{
    // The object owns the title buffer, and BROWSEINFO only points into it.
    delete[] m_pszTitle;
}

void CBrowseForFolder::Init(HWND hOwner, LPCITEMIDLIST pidlRoot)
{
    // m_szPath is zeroed so that GetSelectedFolder gives an empty text before any choice is made.
    memset(&m_bi, 0, sizeof m_bi);
    memset(m_szPath, 0, sizeof m_szPath);
    m_hWndDialog = NULL;
    m_bi.hwndOwner = hOwner;
    m_bi.pidlRoot = pidlRoot;
    m_bi.pszDisplayName = m_szPath;
    m_bi.lpfn = &BrowseCallback;
    // The object's address reaches the callback as lpData, so the object must stay alive and in
    // place while the dialog runs.
    m_bi.lParam = reinterpret_cast<LPARAM>(this);
}

int CALLBACK CBrowseForFolder::BrowseCallback(HWND hWnd, UINT nMessage, LPARAM lParam, LPARAM lpData)
{
    CBrowseForFolder* pThis = reinterpret_cast<CBrowseForFolder*>(lpData);
    if (pThis == NULL)
        return 0;
    // Exceptions must not leave the callback into the shell: MFC exceptions are reported and
    // deleted, and all others are dropped.
    try {
        // Every message records the dialog window, which enables the message-sending members while
        // the dialog is open.
        pThis->m_hWndDialog = hWnd;
        if (nMessage == BFFM_INITIALIZED)
            pThis->OnInit();
        else if (nMessage == BFFM_SELCHANGED)
            pThis->OnSelChanged(reinterpret_cast<LPCITEMIDLIST>(lParam));
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    } catch (...) {
    }
    return 0;
}

BOOL CBrowseForFolder::SelectFolder()
{
    BOOL bResult = FALSE;
    // With a hook set, no dialog is shown and only the hook's path is used.
    if (const AFX_COMMONDLG_HOOK& hook = AfxGetCommonDialogHook()) {
        // Tests answer with a path; it goes the way of a chosen item.
        CString strPath;
        if (hook("folder", strPath) == IDOK) {
            // A hook path the shell cannot parse gives FALSE without any message.
            if (LPITEMIDLIST pidl = ParsePath(strPath))
                bResult = TakePath(pidl);
        }
    } else if (LPITEMIDLIST pidl = ::SHBrowseForFolderA(&m_bi)) {
        bResult = TakePath(pidl);
    }
    // Cleared after the dialog closes, so the setters work again and the message members do
    // nothing.
    m_hWndDialog = NULL;
    return bResult;
}

BOOL CBrowseForFolder::TakePath(LPITEMIDLIST pidl)
{
    m_strSelected.Empty();
    // m_strSelected is set only when a file-system path is found, and stays empty otherwise.
    const BOOL bPath = ::SHGetPathFromIDListA(pidl, m_szPath);
    if (bPath)
        m_strSelected = m_szPath;
    IMalloc* pMalloc = NULL;
    if (SUCCEEDED(::SHGetMalloc(&pMalloc)) && pMalloc != NULL) {
        // The item list is freed with the shell allocator whether or not a path was found.
        pMalloc->Free(pidl);
        pMalloc->Release();
    }
    return bPath;
}

CString CBrowseForFolder::GetSelectedFolder() const
{
    // Reads m_szPath, which both the shell dialog (as the display name) and TakePath write into;
    // it does not read m_strSelected.
    return m_szPath;
}

CString CBrowseForFolder::GetTitle() const
{
    return m_pszTitle != NULL ? m_pszTitle : "";
}

void CBrowseForFolder::SetTitle(const CString& strTitle)
{
    if (m_hWndDialog != NULL)
        return;
    // A private copy is kept because BROWSEINFO stores only a pointer to the text.
    char* pszTitle = new char[strTitle.GetLength() + 1];
    memcpy(pszTitle, static_cast<LPCSTR>(strTitle), strTitle.GetLength() + 1);
    delete[] m_pszTitle;
    m_pszTitle = pszTitle;
    m_bi.lpszTitle = m_pszTitle;
}

BOOL CBrowseForFolder::SetTitle(int nStringId)
{
    // Ids of 0 or below, and ids missing from the string table, leave the title unchanged and
    // return FALSE.
    if (nStringId <= 0)
        return FALSE;
    CString strTitle;
    if (!strTitle.LoadString(static_cast<UINT>(nStringId)))
        return FALSE;
    SetTitle(strTitle);
    return TRUE;
}

void CBrowseForFolder::SetFlags(UINT nFlags)
{
    if (m_hWndDialog == NULL)
        m_bi.ulFlags = nFlags;
}

void CBrowseForFolder::SetOwner(HWND hOwner)
{
    if (m_hWndDialog == NULL)
        m_bi.hwndOwner = hOwner;
}

void CBrowseForFolder::SetRoot(LPCITEMIDLIST pidlRoot)
{
    if (m_hWndDialog == NULL)
        m_bi.pidlRoot = pidlRoot;
}

void CBrowseForFolder::EnableOK(BOOL bEnable)
{
    if (m_hWndDialog != NULL)
        ::SendMessageA(m_hWndDialog, BFFM_ENABLEOK, 0, bEnable);
}

void CBrowseForFolder::SetSelection(const CString& strPath)
{
    // TRUE as wParam marks lParam as a path string; the item-list overload below passes FALSE.
    if (m_hWndDialog != NULL)
        ::SendMessageA(m_hWndDialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strPath)));
}

void CBrowseForFolder::SetSelection(LPCITEMIDLIST pidl)
{
    if (m_hWndDialog != NULL)
        ::SendMessageA(m_hWndDialog, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(pidl));
}

void CBrowseForFolder::SetStatusText(const CString& strText)
{
    if (m_hWndDialog != NULL)
        ::SendMessageA(m_hWndDialog, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strText)));
}

// OnInit and OnSelChanged are empty hooks, called from BrowseCallback when the dialog opens and
// when its selection changes.
void CBrowseForFolder::OnInit()
{
}

void CBrowseForFolder::OnSelChanged(LPCITEMIDLIST)
{
}
