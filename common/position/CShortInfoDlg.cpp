#include "CShortInfoDlg.h"

IMPLEMENT_DYNAMIC(CShortInfoDlg, CDialog)

CShortInfoDlg::CShortInfoDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_nDisplayTime(1000), m_nTimerId(4660)
{
}

CShortInfoDlg::~CShortInfoDlg()
{
}

void CShortInfoDlg::SetText(const CString& strText, int nMilliseconds)
{
    m_strText = strText;
    m_nDisplayTime = nMilliseconds;
}

BEGIN_MESSAGE_MAP(CShortInfoDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CShortInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The box's texts are the caller's, already translated; the template is not.
    SetDlgItemText(IDC_SHORTINFO_TEXT, m_strText);
    SetTimer(m_nTimerId, m_nDisplayTime > 0 ? static_cast<UINT>(m_nDisplayTime) : 0, NULL);
    return FALSE;
}

// Called when the display time is over.
void CShortInfoDlg::OnTimer(UINT_PTR nIDEvent)
{
    CDialog::OnTimer(nIDEvent);
    if (nIDEvent == static_cast<UINT_PTR>(m_nTimerId)) {
        KillTimer(m_nTimerId);
        EndDialog(IDOK);
    }
}
