#include "CProgressDlg.h"

#include "CTranslationSection.h"

namespace
{
// Under this interval between two showings, a step that moves the percentage by less than
// kShowPercent is only recorded.
const DWORD kShowMs = 40;
const long long kShowPercent = 10;
// The window appears at the first showing this long after it was made.
const DWORD kAppearMs = 300;

CTranslationSection Texts()
{
    CTranslationSection texts;
    texts.Set("kalvon_i_common", "ProgressDlg");
    return texts;
}

long long Percent(int nPos, int nLower, int nUpper)
{
    if (nUpper == nLower)
        return 100;
    return (static_cast<long long>(nPos) - nLower) * 100 / (static_cast<long long>(nUpper) - nLower);
}
}

CProgressDlg::CProgressDlg(UINT nCaptionId)
    : m_nCaptionId(nCaptionId != 0 ? nCaptionId : IDS_PROGRESS_CAPTION), m_nLower(0), m_nUpper(100), m_nStep(10),
      m_bCancel(FALSE), m_bOwnerDisabled(FALSE), m_hOwner(NULL), m_bPumping(false), m_nPos(0), m_nShownPercent(0),
      m_nLastShown(0), m_bShown(false), m_nCreated(0)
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
    // A second window would disable the owner a second time and enable it only once.
    if (GetSafeHwnd() != NULL)
        return FALSE;
    m_hOwner = CWnd::GetSafeOwner(pParent)->GetSafeHwnd();
    if (m_hOwner != NULL && ::IsWindowEnabled(m_hOwner)) {
        ::EnableWindow(m_hOwner, FALSE);
        m_bOwnerDisabled = TRUE;
    }
    if (!CDialog::Create(IDD, pParent)) {
        ReEnableOwner();
        return FALSE;
    }
    m_nCreated = ::GetTickCount();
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
    m_nPos = m_nLower;
    m_progress.SetPos(m_nPos);
    CString strCaption;
    if (strCaption.LoadString(m_nCaptionId) && !strCaption.IsEmpty())
        strCaption = texts.Translate(strCaption);
    SetWindowText(strCaption);
    return TRUE;
}

CString CProgressDlg::PercentText(int nPos, int nLower, int nUpper)
{
    long long nPercent = Percent(nPos, nLower, nUpper);
    if (nPercent < 0)
        nPercent = 0;
    if (nPercent != 100)
        nPercent %= 100;
    CString strText;
    strText.Format("%d%c", static_cast<int>(nPercent), '%');
    return strText;
}

void CProgressDlg::Move(int nNewPos, int nShownPos)
{
    // The bar keeps to its range; a step beyond its end starts it over from the beginning.
    m_nPos = nNewPos < m_nLower ? m_nLower : nNewPos > m_nUpper ? m_nUpper : nNewPos;
    const long long nPercent = Percent(nShownPos, m_nLower, m_nUpper);
    // Drawing the bar and the text and handling the messages take far longer than a step of
    // a calculation: a thousand steps would cost more than the calculation. They are done
    // when the percentage moved much, at the end, or when they were last done a moment ago.
    const DWORD nNow = ::GetTickCount();
    const long long nMoved = nPercent > m_nShownPercent ? nPercent - m_nShownPercent : m_nShownPercent - nPercent;
    if (!m_bShown || nMoved >= kShowPercent || m_nPos == m_nUpper || nNow - m_nLastShown >= kShowMs)
        Show(nShownPos, nPercent);
}

void CProgressDlg::Show(int nShownPos, long long nPercent)
{
    m_bShown = true;
    m_nShownPercent = nPercent;
    PumpMessages();
    if (GetSafeHwnd() == NULL)
        return;
    // Made visible only when the operation lasts: for a short one, making the window appear
    // and go again would cost more than the operation and show nothing readable.
    if (!IsWindowVisible() && ::GetTickCount() - m_nCreated >= kAppearMs)
        ShowWindow(SW_SHOW);
    if (static_cast<int>(m_progress.SendMessage(PBM_GETPOS)) != m_nPos)
        m_progress.SetPos(m_nPos);
    const CString strText = PercentText(nShownPos, m_nLower, m_nUpper);
    CString strShown;
    GetDlgItemText(IDC_PROGRESS_PERCENT, strShown);
    if (strShown != strText)
        SetDlgItemText(IDC_PROGRESS_PERCENT, strText);
    m_nLastShown = ::GetTickCount();
}

void CProgressDlg::SetRange(int nLower, int nUpper)
{
    if (nLower > nUpper)
        return;
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nPos = m_nPos < nLower ? nLower : m_nPos > nUpper ? nUpper : m_nPos;
    if (m_progress.GetSafeHwnd() != NULL) {
        m_progress.SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), static_cast<LPARAM>(nUpper));
        m_progress.SetPos(m_nPos);
    }
}

void CProgressDlg::SetStep(int nStep)
{
    m_nStep = nStep;
    if (m_progress.GetSafeHwnd() != NULL)
        m_progress.SetStep(nStep);
}

int CProgressDlg::SetPos(int nPos)
{
    const int nPrevious = m_nPos;
    Move(nPos, nPos);
    return nPrevious;
}

int CProgressDlg::OffsetPos(int nDelta)
{
    const int nPrevious = m_nPos;
    Move(nPrevious + nDelta, nPrevious + nDelta);
    return nPrevious;
}

int CProgressDlg::StepIt()
{
    const int nPrevious = m_nPos;
    int nNew = nPrevious + m_nStep;
    if (nNew > m_nUpper && m_nUpper > m_nLower)
        nNew = m_nLower + (nNew - m_nLower) % (m_nUpper - m_nLower);
    Move(nNew, nPrevious + m_nStep);
    return nPrevious;
}

void CProgressDlg::SetStatus(LPCSTR pszText)
{
    if (GetSafeHwnd() != NULL)
        SetDlgItemText(IDC_PROGRESS_STATUS, pszText != NULL ? pszText : "");
}

BOOL CProgressDlg::CheckCancelButton()
{
    if (!m_bShown || ::GetTickCount() - m_nLastShown >= kShowMs)
        Show(m_nPos, m_nShownPercent);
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
