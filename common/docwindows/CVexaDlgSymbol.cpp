#include "CVexaDlgSymbol.h"

#include <cmath>

#include "AfxMessageBox.h"
#include "CDouble.h"
#include "CFontCache.h"
#include "CRegSettings.h"
#include "CTranslationSection.h"
#include "GridNumbers.h"
#include "IVexaSymbolHost.h"

namespace
{
// Message of a size that is no whole number from 0 to 32, after the field's label (section
// DlgSymbol).
const char* const kNotASize = "Hier ist nur eine ganze Zahl von 0 bis %d erlaubt: '%s'";

const char* const kSection = "Vexa";
const char* const kPosX = "symbolDlgPosX";
const char* const kPosY = "symbolDlgPosY";
const char* const kSizeIncrease = "symbolH";
const int kDefaultX = 300;
const int kDefaultY = 200;
const int kDefaultSizeIncrease = 2;
const int kGreekLetters = 26;
const int kFirstSpecial = 2 * kGreekLetters;
const int kSpecialCodes = 0xFC - 0xA1 + 1;
// While shown, the window looks this often whether its owner came in front of it.
const UINT_PTR kFrontTimer = 1;
const UINT kFrontInterval = 100;   // ms
const int kCaptionSamples = 8;

BOOL CALLBACK AnyMonitor(HMONITOR, HDC, LPRECT, LPARAM lParam)
{
    *reinterpret_cast<bool*>(lParam) = true;
    return FALSE;
}
}

CVexaDlgSymbol::CVexaDlgSymbol(CWnd* pParent)
    : CDialog(IDD, pParent), m_nSizeIncrease(0), m_pPage(NULL)
{
}

CVexaDlgSymbol::~CVexaDlgSymbol()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

BOOL CVexaDlgSymbol::Create()
{
    return CDialog::Create(IDD, m_pParentWnd);
}

void CVexaDlgSymbol::SetPage(IVexaSymbolHost* pPage)
{
    m_pPage = pPage;
    if (GetSafeHwnd() != NULL)
        BindButtons();
}

unsigned char CVexaDlgSymbol::SymbolOfButton(int nIndex)
{
    if (nIndex < 0 || nIndex >= kButtonCount)
        return 0;
    if (nIndex < kGreekLetters)
        return static_cast<unsigned char>('a' + nIndex);
    if (nIndex < kFirstSpecial)
        return static_cast<unsigned char>('A' + nIndex - kGreekLetters);
    if (nIndex < kFirstSpecial + kSpecialCodes)
        return static_cast<unsigned char>(0xA1 + nIndex - kFirstSpecial);
    return '^';   // the Symbol font's perpendicular sign
}

CRect CVexaDlgSymbol::PlaceOnDesktop(const CRect& rect)
{
    // The caption bar is what the user needs to reach to move the window.
    CRect caption(rect.left, rect.top, rect.right, rect.top + GetSystemMetrics(SM_CYCAPTION));
    bool bOnScreen = false;
    EnumDisplayMonitors(NULL, &caption, &AnyMonitor, reinterpret_cast<LPARAM>(&bOnScreen));
    if (bOnScreen)
        return rect;
    MONITORINFO info;
    info.cbSize = sizeof info;
    CRect work(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info))
        work = info.rcWork;
    CRect placed(rect);
    if (placed.right > work.right)
        placed.OffsetRect(work.right - placed.right, 0);
    if (placed.bottom > work.bottom)
        placed.OffsetRect(0, work.bottom - placed.bottom);
    if (placed.left < work.left)
        placed.OffsetRect(work.left - placed.left, 0);
    if (placed.top < work.top)
        placed.OffsetRect(0, work.top - placed.top);
    return placed;
}

void CVexaDlgSymbol::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYMBOL_SPIN, m_spin);
    DDX_Text(pDX, IDC_SYMBOL_SIZE, m_nSizeIncrease);
    for (int i = 0; i < kButtonCount; ++i)
        DDX_Control(pDX, IDC_SYMBOL_FIRST + i, m_buttons[i]);
}

BEGIN_MESSAGE_MAP(CVexaDlgSymbol, CDialog)
    ON_WM_DESTROY()
    ON_WM_SHOWWINDOW()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CVexaDlgSymbol::OnInitDialog()
{
    CDialog::OnInitDialog();
    CTranslationSection texts;
    texts.Set("kalvon_i_Vexa", "DlgSymbol");
    texts.TranslateWindow(m_hWnd);

    CFont* pFont = g_FontCache.GetFont("Symbol", 0, 0, 18, FW_NORMAL);
    BindButtons();
    for (int i = 0; i < kButtonCount; ++i) {
        if (pFont != NULL)
            m_buttons[i].SetFont(pFont);
        const char text[2] = { static_cast<char>(SymbolOfButton(i)), '\0' };
        m_buttons[i].SetWindowText(text);
    }

    int x = kDefaultX, y = kDefaultY;
    g_RegSettings.GetInt(kSection, kPosX, &x, kDefaultX);
    g_RegSettings.GetInt(kSection, kPosY, &y, kDefaultY);
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(x - rect.left, y - rect.top);
    rect = PlaceOnDesktop(rect);
    SetWindowPos(NULL, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    m_spin.SetRange(0, kMaxSizeIncrease);
    int nIncrease = kDefaultSizeIncrease;
    g_RegSettings.GetInt(kSection, kSizeIncrease, &nIncrease, kDefaultSizeIncrease);
    m_nSizeIncrease = nIncrease >= 0 && nIncrease <= kMaxSizeIncrease ? nIncrease : kDefaultSizeIncrease;
    UpdateData(FALSE);
    return TRUE;
}

void CVexaDlgSymbol::ShowInFront()
{
    ShowWindow(SW_SHOW);
    // A window already shown keeps its place in the stack: it may lie behind the main window.
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CVexaDlgSymbol::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (bShow)
        SetTimer(kFrontTimer, kFrontInterval, NULL);
    else
        KillTimer(kFrontTimer);
}

void CVexaDlgSymbol::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFrontTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // Wine lifts the main window over its tool windows when it activates it (a symbol handing
    // the focus back to the editor, a click into the main window, a dialog closed), at a moment
    // of its own: in its own stack, where the clicks go, or only on the screen, where the window
    // is then hidden yet takes the clicks. While the owner is the active window and either
    // shows the owner in front, the window is stacked anew; not while the owner has opened
    // something else, which it would cover, nor while another program is in front.
    // Only while the program is in front: never over another program's windows.
    const HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    if (!IsWindowVisible() || hOwner == NULL || ::GetForegroundWindow() != hOwner ||
        (IsInFrontOf(hOwner) && IsCaptionOnScreen()))
        return;
    // Only a move to the very top of the stack reaches the display: in front of every window,
    // then back among the normal ones, still in front of the owner.
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(&wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool CVexaDlgSymbol::IsInFrontOf(HWND hOwner) const
{
    for (HWND hAbove = ::GetWindow(m_hWnd, GW_HWNDPREV); hAbove != NULL; hAbove = ::GetWindow(hAbove, GW_HWNDPREV)) {
        if (hAbove == hOwner)
            return false;
    }
    return true;
}

bool CVexaDlgSymbol::IsCaptionOnScreen() const
{
    // A few points along the middle of the caption bar, as the window draws them and as the
    // screen shows them.
    CRect rect;
    GetWindowRect(&rect);
    const int y = ::GetSystemMetrics(SM_CYSMCAPTION) / 2 + ::GetSystemMetrics(SM_CYFIXEDFRAME);
    const int nScreenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int nScreenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    HDC hWindow = ::GetWindowDC(m_hWnd);
    HDC hScreen = ::GetDC(NULL);
    bool bShown = true;
    for (int i = 1; i < kCaptionSamples && bShown && hWindow != NULL && hScreen != NULL; ++i) {
        const int x = rect.Width() * i / kCaptionSamples;
        if (rect.left + x < 0 || rect.left + x >= nScreenWidth || rect.top + y < 0 || rect.top + y >= nScreenHeight)
            continue;
        bShown = ::GetPixel(hWindow, x, y) == ::GetPixel(hScreen, rect.left + x, rect.top + y);
    }
    if (hScreen != NULL)
        ::ReleaseDC(NULL, hScreen);
    if (hWindow != NULL)
        ::ReleaseDC(m_hWnd, hWindow);
    return bShown;
}

void CVexaDlgSymbol::BindButtons()
{
    CVexaRichEditCtrl* pEdit = m_pPage != NULL ? m_pPage->GetSymbolEditor() : NULL;
    for (int i = 0; i < kButtonCount; ++i)
        m_buttons[i].Bind(pEdit, this);
}

bool CVexaDlgSymbol::ReadSizeIncrease(CString& strSize, int& nSize) const
{
    GetDlgItemText(IDC_SYMBOL_SIZE, strSize);
    double dValue = 0.0;
    if (!ReadTypedNumber(strSize, dValue) || dValue < 0.0 || dValue > kMaxSizeIncrease || dValue != std::floor(dValue))
        return false;
    nSize = static_cast<int>(dValue);
    return true;
}

int CVexaDlgSymbol::StoreSizeIncrease()
{
    CString strSize;
    ReadSizeIncrease(strSize, m_nSizeIncrease);
    return m_nSizeIncrease;
}

BOOL CVexaDlgSymbol::TakeSizeIncrease()
{
    CString strSize;
    if (ReadSizeIncrease(strSize, m_nSizeIncrease))
        return TRUE;
    // The words of the number cells and fields, after the field's label.
    CString strLabel;
    GetDlgItemText(IDC_SYMBOL_SIZE_LABEL, strLabel);
    strLabel.Trim();
    CString strTrimmed(strSize);
    strTrimmed.Trim();
    double dValue = 0.0;
    CString strWhy;
    if (!strTrimmed.IsEmpty() && !ReadTypedNumber(strTrimmed, dValue))
        strWhy = GridNumberMessage(strSize);
    else
        strWhy.Format(kNotASize, static_cast<int>(kMaxSizeIncrease), static_cast<LPCSTR>(strSize));
    AfxMessageBox(strLabel + ": " + strWhy, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* pField = GetDlgItem(IDC_SYMBOL_SIZE)) {
        GotoDlgCtrl(pField);
        pField->SendMessage(EM_SETSEL, 0, -1);
    }
    return FALSE;
}

void CVexaDlgSymbol::OnOK()
{
    // Enter in the size edit takes the size and leaves the window open.
    TakeSizeIncrease();
}

void CVexaDlgSymbol::OnCancel()
{
    // A size that cannot be taken is given back, as Escape does in the grids.
    CString strSize;
    if (!ReadSizeIncrease(strSize, m_nSizeIncrease))
        SetDlgItemInt(IDC_SYMBOL_SIZE, static_cast<UINT>(m_nSizeIncrease), FALSE);
    if (m_pPage != NULL)
        m_pPage->OnSymbolDlgClosed();
    CDialog::OnCancel();
}

void CVexaDlgSymbol::OnDestroy()
{
    KillTimer(kFrontTimer);
    StoreSizeIncrease();
    CRect rect;
    GetWindowRect(&rect);
    g_RegSettings.SetInt(kSection, kPosX, rect.left);
    g_RegSettings.SetInt(kSection, kPosY, rect.top);
    g_RegSettings.SetInt(kSection, kSizeIncrease, m_nSizeIncrease);
    CDialog::OnDestroy();
}
