/*
 * Implements dialogs built from DLGTEMPLATE resources of the current resource module. Create makes
 * them modeless; DoModal makes them modal and runs them in its own message loop. Both paths copy
 * the template and create the window through CreateIndirect, where the object is bound to the new
 * handle. The message map then routes WM_INITDIALOG to OnInitDialog, and OK and Cancel to
 * UpdateData and EndDialog. For a modal dialog, DoModal disables the owner, clears WS_VISIBLE in
 * the copy and runs RunModalLoop until EndDialog sets m_bEndModal. m_bModal decides whether
 * EndDialog ends that loop or only hides the window.
 */
#include "CDialog.h"

#include "AFX_THREAD_STATE.h"
#include "AfxTestHooks.h"
#include "CWinApp.h"

#include <vector>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

namespace {

// The dialog manager's own procedure sees nothing: the object handles every message first.
INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    // FALSE tells the dialog manager the message was not processed here, so its default dialog
    // behaviour applies.
    return FALSE;
}

// Offset of the style in a template (extended templates start with version 1, 0xFFFF).
size_t StyleOffset(const std::vector<BYTE>& tmpl)
{
    const WORD* words = reinterpret_cast<const WORD*>(tmpl.data());
    // An extended template starts with dlgVer 1 and signature 0xFFFF, followed by helpID and
    // exStyle (4 bytes each), so its style sits at byte 12. A plain DLGTEMPLATE starts with its
    // style at byte 0. The 16-byte minimum makes sure the four style bytes at offset 12 exist.
    return (tmpl.size() >= 16 && words[0] == 1 && words[1] == 0xFFFF) ? 12 : 0;
}

}  // namespace

CDialog::CDialog()
    : m_lpszTemplateName(nullptr), m_pParentWnd(nullptr), m_nIDHelp(0), m_bModal(FALSE),
      m_bEndModal(FALSE), m_nModalResult(-1)
{
}

// The template id also becomes the help id. Create keeps it because Create only fills m_nIDHelp
// while it is zero.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)), m_pParentWnd(pParentWnd),
      m_nIDHelp(nIDTemplate), m_bModal(FALSE), m_bEndModal(FALSE), m_nModalResult(-1)
{
}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(nullptr), m_pParentWnd(pParentWnd), m_nIDHelp(0), m_bModal(FALSE),
      m_bEndModal(FALSE), m_nModalResult(-1)
{
    // An integer resource id arrives as a pointer value and is stored unchanged. A name is copied
    // into m_strTemplateName, so the stored pointer stays valid after the caller's string is gone.
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_lpszTemplateName = lpszTemplateName;
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
}

CDialog::~CDialog()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_lpszTemplateName = lpszTemplateName;
        // A help id set earlier, for example by the id constructor, is kept in preference to this
        // one.
        if (m_nIDHelp == 0)
            m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    // A null argument keeps the parent given to the constructor.
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    return CreateFromTemplate(m_lpszTemplateName, m_pParentWnd, false);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    // A second creation on an object that already has a window is refused, as is a null template.
    if (m_hWnd != nullptr || lpDialogTemplate == nullptr)
        return FALSE;
    AfxInitCommonControls();   // templates may name them
    HookWindowCreate();
    HWND hWnd = ::CreateDialogIndirectParamA(AfxGetResourceHandle(), lpDialogTemplate,
                                             pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
    UnhookWindowCreate();
    // Success needs both a created window and the creation hook having bound this object to that
    // same handle.
    return hWnd != nullptr && m_hWnd == hWnd;
}

BOOL CDialog::CreateFromTemplate(LPCSTR lpszTemplateName, CWnd* pParentWnd, bool bModal)
{
    // The template of the module that is current now, never another module's.
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceA(hInst, lpszTemplateName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    if (hRes == nullptr)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    const BYTE* pData = hData != nullptr ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    const DWORD nSize = ::SizeofResource(hInst, hRes);
    // A resource smaller than a DLGTEMPLATE header is rejected before any byte of it is read.
    if (pData == nullptr || nSize < sizeof(DLGTEMPLATE))
        return FALSE;
    // The locked resource is read-only, so the template is copied before its style is edited. The
    // copy lives until CreateIndirect returns.
    std::vector<BYTE> tmpl(pData, pData + nSize);
    if (bModal) {
        // A modal dialog is shown by its loop once it is initialised.
        DWORD* pStyle = reinterpret_cast<DWORD*>(tmpl.data() + StyleOffset(tmpl));
        *pStyle &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    return CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()), pParentWnd);
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd != nullptr)
        return -1;
    HWND hWndTop = nullptr;
    HWND hOwner = AfxGetSafeOwnerHandle(m_pParentWnd->GetSafeHwnd(), &hWndTop);
    BOOL bEnableOwner = FALSE;
    // Only an owner that was enabled gets disabled, and bEnableOwner records this so that exactly
    // that owner is enabled again afterwards.
    if (hOwner != nullptr && ::IsWindowEnabled(hOwner)) {
        ::EnableWindow(hOwner, FALSE);
        bEnableOwner = TRUE;
    }

    m_bModal = TRUE;
    m_bEndModal = FALSE;
    m_nModalResult = -1;
    INT_PTR nResult = -1;
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    // OnInitDialog runs inside creation and may already call EndDialog, for example after failed
    // data exchange. In that case m_bEndModal is set, the loop is skipped, and nResult takes the
    // stored value (-1).
    if (CreateFromTemplate(m_lpszTemplateName, CWnd::FromHandle(hOwner), true)) {
        AFX_MAINTAIN_STATE keep(pState);
        if (!m_bEndModal)
            RunModalLoop();
        nResult = m_nModalResult;
    }

    // The owner comes back before the dialog goes, so the activation returns to it.
    if (m_hWnd != nullptr)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (bEnableOwner)
        ::EnableWindow(hOwner, TRUE);
    // Activation goes back to the owner only if the dialog still holds it or nothing is active, so
    // a window the user switched to in the meantime keeps it.
    if (hOwner != nullptr && ::IsWindow(hOwner) &&
        (::GetActiveWindow() == m_hWnd || ::GetActiveWindow() == nullptr))
        ::SetActiveWindow(hOwner);
    // m_bModal is cleared before DestroyWindow, so an EndDialog call during destruction takes the
    // modeless branch.
    m_bModal = FALSE;
    if (m_hWnd != nullptr)
        DestroyWindow();
    return nResult;
}

void CDialog::RunModalLoop()
{
    HWND hWnd = m_hWnd;
    HWND hOwner = ::GetWindow(hWnd, GW_OWNER);
    // In the modal path the window starts hidden. It is shown the first time the queue is empty,
    // after the messages produced by initialisation have been handled.
    bool bShown = (::GetWindowLongA(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
    // bIdle allows one idle pass per burst of messages. It is cleared on the idle pass and set
    // again only after a message other than WM_PAINT or the system timer.
    bool bIdle = true;
    bool bHookCalled = false;
    // Temporaries the callers of DoModal hold stay valid across the dialog.
    const ULONGLONG nMark = AfxGetThreadState()->m_nLastTemporary;
    MSG msg;
    while (!m_bEndModal) {
        if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!bShown) {
                ::ShowWindow(hWnd, SW_SHOWNORMAL);
                ::UpdateWindow(hWnd);
                bShown = true;
                continue;
            }
            if (bIdle) {
                bIdle = false;
                if (hOwner != nullptr)
                    ::SendMessageA(hOwner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(hWnd));
                // The modal hook runs once per loop, at the first idle moment after the window is
                // shown, so it sees a fully initialised dialog. Exceptions from it are reported
                // and the loop goes on.
                if (!bHookCalled) {
                    bHookCalled = true;
                    if (const AFX_MODAL_HOOK& hook = AfxGetModalHook()) {
                        try {
                            AFX_MODAL_HOOK call = hook;   // the hook may install another
                            call(this);
                        } catch (CException* e) {
                            AfxReportCaughtException(e);
                        } catch (...) {
                            AfxReportUnknownException();
                        }
                    }
                }
                // Each idle pass frees only the temporaries made since the loop started.
                AfxFreeTemporariesSince(nMark);
                continue;
            }
        }
        const BOOL bGot = ::GetMessageA(&msg, nullptr, 0, 0);
        // GetMessageA returns 0 for WM_QUIT. Its exit code is posted again so the outer loop ends
        // too, and the dialog result becomes -1.
        if (bGot == 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));   // for the loop outside
            m_nModalResult = -1;
            return;
        }
        // -1 is a GetMessageA error, and the loop stops with whatever result is already stored.
        if (bGot == -1)
            return;
        // A message claimed by AfxPreTranslateMessage is neither translated nor dispatched.
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (!::IsWindow(hWnd))
            return;   // destroyed from outside
        if (msg.message != WM_PAINT && msg.message != 0x0118 /* system timer */)
            bIdle = true;
    }
}

void CDialog::EndDialog(int nResult)
{
    // The posted WM_NULL makes a GetMessageA waiting in RunModalLoop return. The loop then sees
    // m_bEndModal at once instead of on the next user message.
    if (m_bModal) {
        m_nModalResult = nResult;
        m_bEndModal = TRUE;
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);   // wakes the loop
    } else if (m_hWnd != nullptr) {
        ::ShowWindow(m_hWnd, SW_HIDE);
    }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    // The BOOL from OnInitDialog becomes the WM_INITDIALOG result. TRUE lets the dialog manager
    // give focus to the first control; FALSE means the code has set the focus itself.
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    // Controls are bound here (DDX_Control) and loaded.
    if (!CWnd::UpdateData(FALSE)) {
        // In a modal dialog this makes DoModal return -1; in a modeless one it only hides the
        // window.
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    if (!CWnd::UpdateData(TRUE))
        return;   // the user was told; the dialog stays open
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    const bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    const bool bMouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
    // Only keyboard and mouse messages aimed at the dialog or one of its descendants reach
    // IsDialogMessageA, which handles Tab, arrow, Enter and Escape keys. TRUE tells the caller the
    // message is done.
    if (!bKey && !bMouse)
        return FALSE;
    if (m_hWnd == nullptr || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)))
        return FALSE;
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    // With lParam TRUE, WM_NEXTDLGCTL treats wParam as the control's handle. A control without a
    // window is ignored.
    if (pWndCtrl->GetSafeHwnd() != nullptr)
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}

// With lParam FALSE, wParam 0 moves focus to the next tab stop and 1 moves it to the previous one.
void CDialog::NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, FALSE); }
void CDialog::PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, FALSE); }
void CDialog::SetDefID(UINT nID) { ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0); }
// DM_GETDEFID puts DC_HASDEFID in the high word when a default push button exists, with its id in
// the low word.
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0)); }
