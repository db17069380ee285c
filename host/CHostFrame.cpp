#include "CHostFrame.h"

#include <richedit.h>

#include <string>

#include "CHostSession.h"
#include "EditShortcuts.h"
#include "RtfPreparation.h"
#include "RtfScanning.h"

namespace
{
const char* const kFrameClass = "TrxKalvonFrame";
const char* const kRichEditDll = "MSFTEDIT.DLL";
const char* const kRichEditClass = "RICHEDIT50W";
const int kTipHeight = 110;       // pixels of the tip pane below the dialogs
const int kMinPreviewWidth = 200; // the preview keeps at least this when the frame is narrow
const int kBarHeight = 30;        // pixels of the description bar above the dialogs
const int kBarMargin = 6;
const int kFieldHeight = 22;
const UINT kTipId = 100;
const UINT kDescriptionLabelId = 101;
const UINT kDescriptionId = 102;
const char* const kDescriptionLabel = "Positionsbeschreibung:";

// The text of a child window, "" when it was not made.
CString TextOf(const CWnd& wnd)
{
    CString strText;
    if (wnd.GetSafeHwnd() != NULL)
        wnd.GetWindowText(strText);
    return strText;
}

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
    ON_EN_CHANGE(kDescriptionId, OnDescriptionChanged)
END_MESSAGE_MAP()

CHostFrame::CHostFrame()
    : m_pSession(NULL)
    , m_pInputDlg(NULL)
    , m_pPreviewDlg(NULL)
    , m_nInputWidth(0)
    , m_bFillingDescription(FALSE)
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
    // The position's description heads its result document: the user edits it here, as the
    // input dialogs offer no field for it.
    const CRect rect(0, 0, 10, 10);
    const HFONT hFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    m_wndDescriptionLabel.Create(kDescriptionLabel, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, rect, this,
                                 kDescriptionLabelId);
    m_wndDescription.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                              rect, this, kDescriptionId);
    m_wndDescriptionLabel.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    m_wndDescription.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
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
    const int nBarHeight = m_wndDescription.GetSafeHwnd() != NULL ? kBarHeight : 0;
    const int nDlgHeight = client.Height() > nTipHeight + nBarHeight ? client.Height() - nTipHeight - nBarHeight : 0;

    int nInputWidth = m_nInputWidth > 0 ? m_nInputWidth : client.Width() / 2;
    if (m_pPreviewDlg != NULL && nInputWidth > client.Width() - kMinPreviewWidth)
        nInputWidth = client.Width() - kMinPreviewWidth;
    if (m_pPreviewDlg == NULL)
        nInputWidth = client.Width();
    if (nInputWidth < 0)
        nInputWidth = 0;

    if (nBarHeight > 0) {
        // The label as wide as its text, the field over the rest of the width.
        const CString strLabel = TextOf(m_wndDescriptionLabel);
        CSize label(0, 0);
        if (HDC hDC = ::GetDC(m_wndDescriptionLabel.m_hWnd)) {
            const HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(m_wndDescriptionLabel.SendMessage(WM_GETFONT)));
            ::GetTextExtentPoint32A(hDC, strLabel, strLabel.GetLength(), &label);
            ::SelectObject(hDC, hOld);
            ::ReleaseDC(m_wndDescriptionLabel.m_hWnd, hDC);
        }
        const int nFieldLeft = kBarMargin + label.cx + kBarMargin;
        const int nFieldTop = (kBarHeight - kFieldHeight) / 2;
        m_wndDescriptionLabel.MoveWindow(kBarMargin, nFieldTop, label.cx, kFieldHeight);
        m_wndDescription.MoveWindow(nFieldLeft, nFieldTop,
                                    client.Width() - kBarMargin > nFieldLeft ? client.Width() - kBarMargin - nFieldLeft : 0,
                                    kFieldHeight);
    }
    if (m_pInputDlg != NULL && m_pInputDlg->GetSafeHwnd() != NULL)
        m_pInputDlg->MoveWindow(0, nBarHeight, nInputWidth, nDlgHeight);
    if (m_pPreviewDlg != NULL && m_pPreviewDlg->GetSafeHwnd() != NULL)
        m_pPreviewDlg->MoveWindow(nInputWidth, nBarHeight, client.Width() - nInputWidth, nDlgHeight);
    if (m_wndTip.GetSafeHwnd() != NULL)
        m_wndTip.MoveWindow(0, nBarHeight + nDlgHeight, client.Width(), nTipHeight);
}

void CHostFrame::ShowTipText(const CString& strText)
{
    if (m_wndTip.GetSafeHwnd() == NULL)
        return;
    // The control tells RTF from plain text by the "{\rtf" prefix. A tip file is a text like a
    // result document: the control gets it as a viewer does, its pictures drawn or as boxes.
    const std::string strShown = IsRtfDocument(strText, strText.GetLength())
                                     ? PrepareRtfForViewer(strText, strText.GetLength(), 0)
                                     : std::string(static_cast<LPCSTR>(strText), static_cast<size_t>(strText.GetLength()));
    SETTEXTEX st = { ST_DEFAULT, CP_ACP };
    m_wndTip.SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(strShown.c_str()));
}

CString CHostFrame::GetTipText() const
{
    return TextOf(m_wndTip);
}

void CHostFrame::ShowDescription(const CString& strText)
{
    if (m_wndDescription.GetSafeHwnd() == NULL)
        return;
    m_bFillingDescription = TRUE;
    m_wndDescription.SetWindowText(strText);
    m_bFillingDescription = FALSE;
}

CString CHostFrame::GetDescription() const
{
    return TextOf(m_wndDescription);
}

BOOL CHostFrame::TakeDescriptionKey(const MSG& msg)
{
    if (msg.hwnd == m_wndDescription.GetSafeHwnd() && HandleEditShortcut(&msg))
        return TRUE;
    // The frame is no dialog: nobody else would move on from the field.
    if (msg.message != WM_KEYDOWN || (msg.wParam != VK_RETURN && msg.wParam != VK_TAB) ||
        msg.hwnd != m_wndDescription.GetSafeHwnd() || m_pInputDlg == NULL || m_pInputDlg->GetSafeHwnd() == NULL)
        return FALSE;
    const HWND hFirst = ::GetNextDlgTabItem(m_pInputDlg->m_hWnd, NULL, FALSE);
    ::SetFocus(hFirst != NULL ? hFirst : m_pInputDlg->m_hWnd);
    return TRUE;
}

void CHostFrame::OnDescriptionChanged()
{
    // Every change goes to the plug-in at once: a calculation started next, or the close,
    // takes the text as it stands.
    if (!m_bFillingDescription && m_pSession != NULL)
        m_pSession->SetAnnotation(GetDescription(), TRUE);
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
