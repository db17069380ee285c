#include "CProgressDlg.h"

#include "CTranslationSection.h"

namespace
{
CTranslationSection Texts()
{
    CTranslationSection texts;
    texts.Set("kalvon_i_common", "ProgressDlg");
    return texts;
}
}

CProgressDlg::CProgressDlg(UINT nCaptionId)
    : m_nCaptionId(nCaptionId != 0 ? nCaptionId : IDS_PROGRESS_CAPTION), m_nLower(0), m_nUpper(100), m_nStep(10),
      m_bCancel(FALSE), m_bOwnerDisabled(FALSE), m_hOwner(NULL), m_bPumping(false)
{
}

CProgressDlg::~CProgressDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (GetSafeHwnd() != NULL) {
        ReEnableOwner();
        DestroyWindow();
    }
}

BOOL CProgressDlg::Create(CWnd* pParent)
{
    m_hOwner = CWnd::GetSafeOwner(pParent)->GetSafeHwnd();
    if (m_hOwner != NULL && ::IsWindowEnabled(m_hOwner)) {
        ::EnableWindow(m_hOwner, FALSE);
        m_bOwnerDisabled = TRUE;
    }
    if (!CDialog::Create(IDD, pParent)) {
        ReEnableOwner();
        return FALSE;
    }
    return TRUE;
}

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CTranslationSection texts = Texts();
    texts.TranslateWindow(m_hWnd);
    m_progress.SubclassDlgItem(IDC_PROGRESS_BAR, this);
    m_progress.SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(m_nLower), static_cast<LPARAM>(m_nUpper));
    m_progress.SetStep(m_nStep);
    m_progress.SetPos(m_nLower);
    CString strCaption;
    if (strCaption.LoadString(m_nCaptionId) && !strCaption.IsEmpty())
        strCaption = texts.Translate(strCaption);
    SetWindowText(strCaption);
    return TRUE;
}

CString CProgressDlg::PercentText(int nPos, int nLower, int nUpper)
{
    long long nPercent = 100;
    if (nUpper != nLower)
        nPercent = (static_cast<long long>(nPos) - nLower) * 100 / (static_cast<long long>(nUpper) - nLower);
    if (nPercent < 0)
        nPercent = 0;
    if (nPercent != 100)
        nPercent %= 100;
    CString strText;
    strText.Format("%d%c", static_cast<int>(nPercent), '%');
    return strText;
}

void CProgressDlg::UpdatePercent(int nPos)
{
    if (GetSafeHwnd() == NULL)
        return;
    const CString strText = PercentText(nPos, m_nLower, m_nUpper);
    CString strShown;
    GetDlgItemText(IDC_PROGRESS_PERCENT, strShown);
    if (strShown != strText)
        SetDlgItemText(IDC_PROGRESS_PERCENT, strText);
}

void CProgressDlg::SetRange(int nLower, int nUpper)
{
    if (nLower > nUpper)
        return;
    m_nLower = nLower;
    m_nUpper = nUpper;
    if (m_progress.GetSafeHwnd() != NULL)
        m_progress.SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), static_cast<LPARAM>(nUpper));
}

void CProgressDlg::SetStep(int nStep)
{
    m_nStep = nStep;
    if (m_progress.GetSafeHwnd() != NULL)
        m_progress.SetStep(nStep);
}

int CProgressDlg::SetPos(int nPos)
{
    PumpMessages();
    if (m_progress.GetSafeHwnd() == NULL)
        return 0;
    const int nPrevious = m_progress.SetPos(nPos);
    UpdatePercent(nPos);
    return nPrevious;
}

int CProgressDlg::OffsetPos(int nDelta)
{
    PumpMessages();
    if (m_progress.GetSafeHwnd() == NULL)
        return 0;
    const int nPrevious = m_progress.OffsetPos(nDelta);
    UpdatePercent(nPrevious + nDelta);
    return nPrevious;
}

int CProgressDlg::StepIt()
{
    PumpMessages();
    if (m_progress.GetSafeHwnd() == NULL)
        return 0;
    const int nPrevious = m_progress.StepIt();
    UpdatePercent(nPrevious + m_nStep);
    return nPrevious;
}

void CProgressDlg::SetStatus(LPCSTR pszText)
{
    if (GetSafeHwnd() != NULL)
        SetDlgItemText(IDC_PROGRESS_STATUS, pszText != NULL ? pszText : "");
}

BOOL CProgressDlg::CheckCancelButton()
{
    PumpMessages();
    const BOOL bCancel = m_bCancel;
    m_bCancel = FALSE;
    return bCancel;
}

void CProgressDlg::PumpMessages()
{
    // A progress call from a message dispatched here must not pump again beneath it.
    if (m_bPumping)
        return;
    m_bPumping = true;
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Left for the program's own loop, which ends on it.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (GetSafeHwnd() != NULL && ::IsDialogMessageA(m_hWnd, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    m_bPumping = false;
}

void CProgressDlg::OnCancel()
{
    m_bCancel = TRUE;
}

void CProgressDlg::OnOK()
{
}

BOOL CProgressDlg::DestroyWindow()
{
    ReEnableOwner();
    return CDialog::DestroyWindow();
}

void CProgressDlg::ReEnableOwner()
{
    if (m_bOwnerDisabled && m_hOwner != NULL && ::IsWindow(m_hOwner))
        ::EnableWindow(m_hOwner, TRUE);
    m_bOwnerDisabled = FALSE;
}
