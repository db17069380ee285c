#include "CHostFrame.h"

#include <richedit.h>

#include "CHostSession.h"

namespace
{
const char* const kFrameClass = "TrxKalvonFrame";
const char* const kRichEditDll = "MSFTEDIT.DLL";
const char* const kRichEditClass = "RICHEDIT50W";
const int kTipHeight = 110;       // pixels of the tip pane below the dialogs
const int kMinPreviewWidth = 200; // the preview keeps at least this when the frame is narrow
const UINT kTipId = 100;

// The frame's window class, registered in the module that builds the frame.
const char* FrameClass()
{
    const HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(&__ImageBase);
    WNDCLASSA wc = {};
    if (!GetClassInfoA(hInstance, kFrameClass, &wc)) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kFrameClass;
        RegisterClassA(&wc);
    }
    return kFrameClass;
}
}

BEGIN_MESSAGE_MAP(CHostFrame, CWnd)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_SYSCOMMAND, OnSysCommandMessage)
END_MESSAGE_MAP()

CHostFrame::CHostFrame()
    : m_pSession(NULL)
    , m_pInputDlg(NULL)
    , m_pPreviewDlg(NULL)
    , m_nInputWidth(0)
{
}

CHostFrame::~CHostFrame()
{
    CloseFrame();
}

BOOL CHostFrame::CreateFrame(CHostSession* pSession, const char* pszTitle, BOOL bVisible)
{
    m_pSession = pSession;
    // Tab moves through the embedded dialogs only with WS_EX_CONTROLPARENT.
    const DWORD dwStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | (bVisible ? WS_VISIBLE : 0);
    if (!CreateEx(WS_EX_CONTROLPARENT, FrameClass(), pszTitle, dwStyle, 20, 20, 1200, 860, NULL, NULL))
        return FALSE;

    // The tip pane is optional: without the rich-edit library the tips are only recorded.
    if (GetModuleHandleA(kRichEditDll) != NULL || LoadLibraryA(kRichEditDll) != NULL) {
        CRect rect(0, 0, 10, 10);
        m_wndTip.CreateEx(WS_EX_CLIENTEDGE, kRichEditClass, "",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, rect, this,
                          kTipId);
    }
    Layout();
    return TRUE;
}

void CHostFrame::SetDialogs(CWnd* pInputDlg, CWnd* pPreviewDlg)
{
    m_pInputDlg = pInputDlg;
    m_pPreviewDlg = pPreviewDlg;
    m_nInputWidth = 0;
    if (m_pInputDlg != NULL && m_pInputDlg->GetSafeHwnd() != NULL) {
        CRect rect;
        m_pInputDlg->GetWindowRect(&rect);
        m_nInputWidth = rect.Width();
    }
    Layout();
}

void CHostFrame::Layout()
{
    if (m_hWnd == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    const int nTipHeight = m_wndTip.GetSafeHwnd() != NULL ? kTipHeight : 0;
    const int nDlgHeight = client.Height() > nTipHeight ? client.Height() - nTipHeight : 0;

    int nInputWidth = m_nInputWidth > 0 ? m_nInputWidth : client.Width() / 2;
    if (m_pPreviewDlg != NULL && nInputWidth > client.Width() - kMinPreviewWidth)
        nInputWidth = client.Width() - kMinPreviewWidth;
    if (m_pPreviewDlg == NULL)
        nInputWidth = client.Width();
    if (nInputWidth < 0)
        nInputWidth = 0;

    if (m_pInputDlg != NULL && m_pInputDlg->GetSafeHwnd() != NULL)
        m_pInputDlg->MoveWindow(0, 0, nInputWidth, nDlgHeight);
    if (m_pPreviewDlg != NULL && m_pPreviewDlg->GetSafeHwnd() != NULL)
        m_pPreviewDlg->MoveWindow(nInputWidth, 0, client.Width() - nInputWidth, nDlgHeight);
    if (m_wndTip.GetSafeHwnd() != NULL)
        m_wndTip.MoveWindow(0, nDlgHeight, client.Width(), nTipHeight);
}

void CHostFrame::ShowTipText(const CString& strText)
{
    if (m_wndTip.GetSafeHwnd() == NULL)
        return;
    // The control tells RTF from plain text by the "{\rtf" prefix.
    SETTEXTEX st = { ST_DEFAULT, CP_ACP };
    m_wndTip.SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st),
                         reinterpret_cast<LPARAM>((LPCSTR)strText));
}

CString CHostFrame::GetTipText() const
{
    CString strText;
    if (m_wndTip.GetSafeHwnd() != NULL)
        m_wndTip.GetWindowText(strText);
    return strText;
}

void CHostFrame::CloseFrame()
{
    if (m_hWnd == NULL)
        return;
    // Without a window manager a visible top-level window takes seconds to go.
    ShowWindow(SW_HIDE);
    DestroyWindow();
}

void CHostFrame::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Layout();
}

void CHostFrame::OnClose()
{
    // The session takes the data back, saves and destroys this window, or names the window
    // that holds it.
    if (m_pSession != NULL)
        m_pSession->RequestClose();
    else
        CloseFrame();
}

LRESULT CHostFrame::OnSysCommandMessage(WPARAM wParam, LPARAM)
{
    if ((wParam & 0xFFF0) == SC_CLOSE && !IsWindowEnabled()) {
        OnClose();
        return 0;
    }
    return Default();
}
