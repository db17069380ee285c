/*
 * Builds a bar on the common toolbar control. Its buttons come from a command-ID array, where 0
 * means a separator, and its images come from 16x15 strips in a bitmap resource. The creation
 * style is split: the low word stays in m_dwBarStyle as bar styles, and the high word becomes
 * window styles. Button styles travel as one packed value, with fsStyle in the low word and the
 * state in the high word. Commands and notifications the bar leaves unhandled go to its owner.
 */
#include "CToolBar.h"

#include "CWinApp.h"

#include <vector>

IMPLEMENT_DYNAMIC(CToolBar, CWnd)

namespace {

const int kImageWidth = 16;
const int kImageHeight = 15;
const int kSeparatorWidth = 6;

}  // namespace

CToolBar::CToolBar() : m_dwBarStyle(0)
{
}

CToolBar::~CToolBar()
{
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID)
{
    // Toolbar classes are registered with the common-control library once, when the first bar is
    // created.
    static bool s_bInitialised = false;
    if (!s_bInitialised) {
        INITCOMMONCONTROLSEX icc = { sizeof icc, ICC_BAR_CLASSES };
        ::InitCommonControlsEx(&icc);
        s_bInitialised = true;
    }
    // The low word holds bar styles, which would be control styles for the control itself.
    m_dwBarStyle = dwStyle & 0xFFFF;
    // The CCS_ flags stop the control from placing and sizing itself at the parent's edge, so the
    // bar's own code controls its size.
    DWORD dwWndStyle = (dwStyle & 0xFFFF0000) | (dwCtrlStyle & 0xFFFF) | CCS_NOPARENTALIGN | CCS_NODIVIDER |
                       CCS_NORESIZE;
    if (m_dwBarStyle & CBRS_TOOLTIPS)
        dwWndStyle |= TBSTYLE_TOOLTIPS;
    // The rectangle argument is ignored. The initial size is 100 by 29 pixels (image height 15
    // plus 14) until SetButtons fits the height.
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEA, nullptr, dwWndStyle, 0, 0, 100, kImageHeight + 14,
                        pParentWnd->GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID))))
        return FALSE;
    SetOwner(pParentWnd);
    // The control needs the TBBUTTON size before any button is added, and the image size before a
    // bitmap is split into images.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(kImageWidth, kImageHeight));
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    HBITMAP hBitmap = ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
    if (hBitmap == nullptr)
        return FALSE;
    BITMAP bm = {};
    ::GetObjectA(hBitmap, sizeof bm, &bm);
    TBADDBITMAP add = { nullptr, reinterpret_cast<UINT_PTR>(hBitmap) };
    // The strip is cut into 16-pixel images, so a 128-pixel-wide bitmap adds 8. TB_ADDBITMAP
    // answers the first new image index, or -1 on failure.
    return SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(bm.bmWidth / kImageWidth),
                       reinterpret_cast<LPARAM>(&add)) >= 0;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    while (SendMessage(TB_BUTTONCOUNT) > 0)
        SendMessage(TB_DELETEBUTTON, 0);
    std::vector<TBBUTTON> buttons(static_cast<size_t>(nIDCount));
    int iImage = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON& b = buttons[static_cast<size_t>(i)];
        b = TBBUTTON();
        // A null array turns every entry into a separator. Image indexes count only real buttons:
        // IDs {A, 0, B} give A image 0 and B image 1, while the separator's iBitmap holds its
        // 6-pixel width.
        b.idCommand = lpIDArray != nullptr ? static_cast<int>(lpIDArray[i]) : 0;
        if (b.idCommand == 0) {
            b.fsStyle = TBSTYLE_SEP;
            b.iBitmap = kSeparatorWidth;
        } else {
            b.fsStyle = TBSTYLE_BUTTON;
            b.fsState = TBSTATE_ENABLED;
            b.iBitmap = iImage++;
        }
    }
    if (nIDCount > 0 &&
        !SendMessage(TB_ADDBUTTONSA, static_cast<WPARAM>(nIDCount), reinterpret_cast<LPARAM>(buttons.data())))
        return FALSE;
    // The bar's height follows its buttons; the width is set by RepositionBars.
    RECT rcItem = {};
    // The height becomes the first button's bottom plus 4 pixels, and the current width is kept.
    // With no buttons the window is left as it is.
    if (nIDCount > 0 && GetToolBarCtrl().GetItemRect(0, &rcItem)) {
        RECT rcWnd;
        ::GetWindowRect(m_hWnd, &rcWnd);
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, rcWnd.right - rcWnd.left, rcItem.bottom + 4,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(sizeButton.cx, sizeButton.cy));
}

void CToolBar::SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
DWORD CToolBar::GetBarStyle() const { return m_dwBarStyle; }
int CToolBar::CommandToIndex(UINT nIDFind) const { return GetToolBarCtrl().CommandToIndex(nIDFind); }

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON b = {};
    if (!GetToolBarCtrl().GetButton(nIndex, &b))
        return 0;
    return (b.fsStyle & TBSTYLE_SEP) ? 0 : static_cast<UINT>(b.idCommand);
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!GetToolBarCtrl().GetItemRect(nIndex, lpRect))
        ::SetRectEmpty(lpRect);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON b = {};
    if (!GetToolBarCtrl().GetButton(nIndex, &b))
        return 0;
    // Disabled is the missing enabled state.
    const UINT nState = (b.fsState & ~TBSTATE_ENABLED) | ((b.fsState & TBSTATE_ENABLED) ? 0 : 0x80);
    // An enabled checked button packs its state as TBSTATE_CHECKED, and a disabled plain one packs
    // it as 0x80.
    return MAKELONG(b.fsStyle, nState);
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    UINT nID = 0;
    UINT nOldStyle = 0;
    int iImage = 0;
    // The ID and image are read back and reinserted with the new style, so the button keeps its
    // command and picture.
    GetButtonInfo(nIndex, nID, nOldStyle, iImage);
    SetButtonInfo(nIndex, nID, nStyle, iImage);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    TBBUTTON b = {};
    GetToolBarCtrl().GetButton(nIndex, &b);
    nID = static_cast<UINT>(b.idCommand);
    nStyle = GetButtonStyle(nIndex);
    iImage = b.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    TBBUTTON old = {};
    if (!GetToolBarCtrl().GetButton(nIndex, &old))
        return;
    TBBUTTON b = {};
    b.idCommand = static_cast<int>(nID);
    b.iBitmap = iImage;
    b.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    const UINT nState = HIWORD(nStyle);
    b.fsState = static_cast<BYTE>((nState & ~0x80u & ~static_cast<UINT>(TBSTATE_ENABLED)) |
                                  ((nState & 0x80) ? 0 : TBSTATE_ENABLED));
    // Replace the button: the control keeps its position and the bar's other buttons.
    SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(nIndex));
    SendMessage(TB_INSERTBUTTONA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&b));
}

CToolBarCtrl& CToolBar::GetToolBarCtrl() const
{
    // The control wrapper adds nothing to CWnd: the bar is its own control.
    return *static_cast<CToolBarCtrl*>(static_cast<CWnd*>(const_cast<CToolBar*>(this)));
}

BOOL CToolBar::AddChildToolTip(CWnd* pChild)
{
    HWND hTips = reinterpret_cast<HWND>(SendMessage(TB_GETTOOLTIPS));
    // No tool-tip control exists unless the bar was created with tool tips, and a child without a
    // window cannot be registered; either case gives FALSE.
    if (hTips == nullptr || pChild->GetSafeHwnd() == nullptr)
        return FALSE;
    TTTOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    // The tool is the child's window handle. TTF_SUBCLASS lets the tip watch the child's mouse,
    // and LPSTR_TEXTCALLBACKA makes it request text from the bar by notification.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = m_hWnd;
    ti.uId = reinterpret_cast<UINT_PTR>(pChild->m_hWnd);
    ti.lpszText = LPSTR_TEXTCALLBACKA;
    return static_cast<BOOL>(::SendMessageA(hTips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)));
}

BOOL CToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // Clicks of controls in the bar and accelerators aimed at it belong to the owner's map.
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        return FALSE;
    // The owner's own result is not consulted; once forwarded, the command counts as handled.
    pOwner->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

BOOL CToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    // Only notifications that CWnd leaves unhandled reach the owner, and the owner's answer
    // becomes the notification's result.
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        return FALSE;
    // Tool-tip requests for buttons (by command id) and child windows (by handle) included.
    *pResult = pOwner->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
}
