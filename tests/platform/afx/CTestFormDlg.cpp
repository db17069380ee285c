/*
 * Implements the test form's custom control and dialog. The dialog's constructor registers the
 * custom window class, so the class exists before the dialog is created. DoDataExchange binds the
 * custom control and the soil list and moves each value member to or from its control.
 * OnInitDialog fills the soil list before the base class runs the first exchange. EN_CHANGE of the
 * name edit is recorded, and the custom control counts its PreSubclassWindow calls and left-button
 * presses.
 */
#include "CTestFormDlg.h"

BEGIN_MESSAGE_MAP(CTestCustomCtrl, CWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CTestCustomCtrl::Register()
{
    WNDCLASSA wc = {};
    // When the class is already known it returns early, so building several dialogs does not make
    // RegisterClassA fail on a duplicate class.
    if (::GetClassInfoA(AfxGetInstanceHandle(), AFXTEST_CUSTOM_CLASS, &wc))
        return;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    // A system colour index plus one is how a class gets a system-colour background brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = AFXTEST_CUSTOM_CLASS;
    ::RegisterClassA(&wc);
}

void CTestCustomCtrl::PreSubclassWindow()
{
    ++m_nPreSubclass;
}

void CTestCustomCtrl::OnLButtonDown(UINT, CPoint)
{
    ++m_nClicks;
}

BEGIN_MESSAGE_MAP(CTestFormDlg, CDialog)
    ON_EN_CHANGE(IDC_AFXTEST_NAME, OnChangeName)
END_MESSAGE_MAP()

CTestFormDlg::CTestFormDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    CTestCustomCtrl::Register();
}

void CTestFormDlg::DoDataExchange(CDataExchange* pDX)
{
    // On the first exchange DDX_Control subclasses the control with the member object, which runs
    // m_custom's PreSubclassWindow and sends its clicks to OnLButtonDown.
    DDX_Control(pDX, IDC_AFXTEST_CUSTOM,   m_custom);
    DDX_Control(pDX, IDC_AFXTEST_SOIL,     m_soil);
    DDX_Text   (pDX, IDC_AFXTEST_NAME,     m_strName);
    DDX_Text   (pDX, IDC_AFXTEST_COUNT,    m_nCount);
    DDX_Text   (pDX, IDC_AFXTEST_LENGTH,   m_dLength);
    DDX_Text   (pDX, IDC_AFXTEST_UNSIGNED, m_nCases);
    DDX_Text   (pDX, IDC_AFXTEST_LONG,     m_lKey);
    DDX_Check  (pDX, IDC_AFXTEST_WATER,    m_nWater);
    DDX_Radio  (pDX, IDC_AFXTEST_BORED,    m_nKind);
    // DDX_CBIndex selects by list index, so the list must already be filled when the base exchange
    // runs; the default -1 selects nothing.
    DDX_CBIndex(pDX, IDC_AFXTEST_SOIL,     m_nSoil);
}

BOOL CTestFormDlg::OnInitDialog()
{
    // The soil list exists before the base exchange selects in it.
    HWND hSoil = ::GetDlgItem(m_hWnd, IDC_AFXTEST_SOIL);
    for (const char* pszSoil : { "Sand", "Kies", "Schluff", "Ton, weich" })
        ::SendMessageA(hSoil, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszSoil));
    return CDialog::OnInitDialog();
}

void CTestFormDlg::OnChangeName()
{
    m_notifications.push_back(IDC_AFXTEST_NAME);
}
