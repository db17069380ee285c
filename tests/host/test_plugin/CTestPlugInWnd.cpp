#include "CTestPlugInWnd.h"

namespace
{
const char* const kWndClass = "TrxTestPlugInWnd";
const UINT kFieldId = 1001;

// Registers the class under this module's instance only when GetClassInfoA does not find it, so
// later calls just return the name.
const char* WndClass()
{
    const HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(&__ImageBase);
    WNDCLASSA wc = {};
    if (!GetClassInfoA(hInstance, kWndClass, &wc)) {
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kWndClass;
        RegisterClassA(&wc);
    }
    return kWndClass;
}
}

IMPLEMENT_DYNAMIC(CTestPlugInWnd, CWnd)

CTestPlugInWnd::CTestPlugInWnd()
    : m_hDoc(0)
{
}

CTestPlugInWnd::~CTestPlugInWnd()
{
    // The host deletes the window object; its window goes here, with this class's handling.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

BOOL CTestPlugInWnd::CreateIn(CWnd* pParent, const char* pszTitle)
{
    if (!CreateEx(WS_EX_CONTROLPARENT, WndClass(), pszTitle, WS_POPUP | WS_CLIPCHILDREN, 0, 0, 400, 300,
                  NULL, NULL))
        return FALSE;
    // The popup style is swapped for WS_CHILD before reparenting, so the window sits inside
    // pParent.
    ModifyStyle(WS_POPUP, WS_CHILD);
    SetParent(pParent);
    CRect rect(10, 10, 380, 34);
    m_wndField.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                        rect, this, kFieldId);
    ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

CString CTestPlugInWnd::GetFieldText() const
{
    CString strText;
    m_wndField.GetWindowText(strText);
    return strText;
}

void CTestPlugInWnd::SetFieldText(const CString& strText)
{
    m_wndField.SetWindowText(strText);
}
