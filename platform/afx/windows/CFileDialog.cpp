/*
 * Wraps the system open and save dialogs. The constructor fills m_ofn with buffers held inside the
 * object and always adds the explorer and hook flags. DoModal turns the '|' filter into
 * zero-separated form and runs the system call, or asks the common-dialog test hook instead.
 * HookProc binds the object to the hook's child dialog so notifications reach the virtual
 * handlers. The path accessors read the live selection while that child window exists and the file
 * buffer otherwise.
 */
#include "CFileDialog.h"

#include "AFX_THREAD_STATE.h"
#include "AfxTestHooks.h"
#include "CWinApp.h"

#include <string>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(static_cast<UINT>(0), pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog)
{
    m_szFileName[0] = '\0';
    m_szFileTitle[0] = '\0';
    if (lpszFileName != nullptr)
        lstrcpynA(m_szFileName, lpszFileName, sizeof m_szFileName);
    if (lpszDefExt != nullptr)
        m_strDefExt = lpszDefExt;
    if (lpszFilter != nullptr) {
        // "|" separates; the system wants zero bytes and a double zero at the end.
        m_strFilter = lpszFilter;
        // The extra '|' gives the last entry a separator. For example, "A|*.a" becomes "A|*.a|",
        // which DoModal later turns into A, zero, *.a, zero, followed by the final zero.
        m_strFilter += '|';
    }
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_strDefExt);
    // OFN_ENABLEHOOK together with lCustData set to this is how HookProc finds the object at
    // WM_INITDIALOG.
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLEHOOK;
    m_ofn.lpfnHook = &HookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
}

CFileDialog::~CFileDialog()
{
}

INT_PTR CFileDialog::DoModal()
{
    if (const AFX_COMMONDLG_HOOK& hook = AfxGetCommonDialogHook()) {
        CString strPath = m_szFileName;
        const INT_PTR nResult = hook(m_bOpenFileDialog ? "open" : "save", strPath);
        // Only IDOK copies the hook's path back; any other answer leaves the buffer unchanged.
        if (nResult == IDOK)
            lstrcpynA(m_szFileName, strPath, sizeof m_szFileName);
        return nResult;
    }

    std::string filter(static_cast<LPCSTR>(m_strFilter));
    for (char& c : filter) {
        if (c == '|')
            c = '\0';
    }
    filter.push_back('\0');
    // filter is a local string, so its pointer is cleared again after the call. An empty filter
    // passes no filter at all.
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : filter.c_str();
    m_ofn.hwndOwner = GetSafeOwner(m_pParentWnd)->GetSafeHwnd();
    if (m_ofn.Flags & OFN_ENABLETEMPLATE)
        m_ofn.hInstance = AfxGetResourceHandle();
    // A system error and a user cancel both end as IDCANCEL.
    const BOOL bOK = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    m_ofn.lpstrFilter = nullptr;
    return bOK ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    try {
        if (message == WM_INITDIALOG) {
            // In explorer style, WM_INITDIALOG carries the OPENFILENAMEA, whose lCustData holds
            // the object. hWnd is the hook's child dialog.
            OPENFILENAMEA* pOfn = reinterpret_cast<OPENFILENAMEA*>(lParam);
            CFileDialog* pDlg = reinterpret_cast<CFileDialog*>(pOfn->lCustData);
            // The object becomes the child dialog; the system dialog is its parent.
            if (pDlg->m_hWnd == nullptr && pDlg->SubclassWindow(hWnd))
                return pDlg->OnInitDialog();
            return TRUE;
        }
        if (message == WM_NOTIFY) {
            // Later messages find the object through the permanent handle map, which
            // SubclassWindow filled.
            CFileDialog* pDlg = static_cast<CFileDialog*>(CWnd::FromHandlePermanent(hWnd));
            const OFNOTIFYA* pNotify = reinterpret_cast<const OFNOTIFYA*>(lParam);
            if (pDlg == nullptr)
                return 0;
            if (pNotify->hdr.code == CDN_SELCHANGE) {
                pDlg->OnFileNameChange();
            } else if (pNotify->hdr.code == CDN_FILEOK) {
                const BOOL bKeepOpen = pDlg->OnFileNameOK();
                ::SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bKeepOpen ? 1 : 0);
                return bKeepOpen;
            }
        }
    } catch (CException* e) {
        AfxReportCaughtException(e);
    } catch (...) {
        AfxReportUnknownException();
    }
    return 0;
}

CString CFileDialog::GetPathName() const
{
    if (m_hWnd != nullptr) {
        char szPath[MAX_PATH * 4] = "";
        HWND hSystem = ::GetParent(m_hWnd);
        // The system dialog is the parent of the child. A positive answer means the path was read;
        // otherwise the buffer filled by DoModal is used.
        if (::SendMessageA(hSystem, CDM_GETFILEPATH, sizeof szPath, reinterpret_cast<LPARAM>(szPath)) > 0)
            return CString(szPath);
    }
    return CString(m_szFileName);
}

CString CFileDialog::GetFileName() const
{
    const CString strPath = GetPathName();
    // For example, C:\d\b.txt gives b.txt, and a path with no backslash is returned whole as the
    // name.
    const int nSlash = strPath.ReverseFind('\\');
    return nSlash < 0 ? strPath : strPath.Mid(nSlash + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString strName = GetFileName();
    const int nDot = strName.ReverseFind('.');
    // Only the file name is searched, so a dot in a folder name never counts. b.txt gives txt, and
    // b gives an empty extension.
    return nDot < 0 ? CString() : strName.Mid(nDot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString strName = GetFileName();
    const int nDot = strName.ReverseFind('.');
    // b.tar.gz gives the title b.tar, since only the last dot splits.
    return nDot < 0 ? strName : strName.Left(nDot);
}

void CFileDialog::SetControlText(int nID, LPCSTR lpszText)
{
    if (m_hWnd != nullptr)
        ::SendMessageA(::GetParent(m_hWnd), CDM_SETCONTROLTEXT, static_cast<WPARAM>(nID),
                       reinterpret_cast<LPARAM>(lpszText));
}

void CFileDialog::OnFileNameChange()
{
}

BOOL CFileDialog::OnFileNameOK()
{
    // FALSE accepts the chosen name.
    return FALSE;
}
