/*
 * Shows the box of AfxMessageBoxChosen with the caller's words on its buttons. NamedButtonBox
 * keeps the expected button ids and the words in a record on its stack and publishes it through a
 * file-level pointer. It then installs a hook, for its own thread, that runs after each window
 * procedure returns. When the box's WM_INITDIALOG has returned, the hook renames the buttons,
 * sizes them to the widest word, widens the box if needed and centres the row. The previous
 * pointer is restored afterwards, so a box opened while another is showing finds its own record.
 */
#include "NamedButtonBox.h"

#include <afxwin.h>

#include <algorithm>
#include <vector>

namespace
{
// The box being shown on this thread with its words; NULL when none.
struct NamedButtons
{
    std::vector<int> ids;
    const char* const* ppszNames;
    HHOOK hHook;
};
// Points at a local of NamedButtonBox, so it is valid only while that call runs.
NamedButtons* g_pShown = NULL;

// Returns the button ids in the order the words are matched to. Any type other than the three
// listed yields IDOK alone, so it takes exactly one word.
std::vector<int> ButtonIds(UINT nType)
{
    switch (nType & MB_TYPEMASK) {
    case MB_YESNO:
        return { IDYES, IDNO };
    case MB_YESNOCANCEL:
        return { IDYES, IDNO, IDCANCEL };
    case MB_OKCANCEL:
        return { IDOK, IDCANCEL };
    default:
        return { IDOK };
    }
}

// The words on the buttons, each as wide as the widest needs and the row centred; the box
// grows when the row would not fit.
void NameButtons(HWND hBox, const NamedButtons& named)
{
    std::vector<HWND> buttons;
    for (const int nId : named.ids) {
        const HWND hButton = ::GetDlgItem(hBox, nId);
        // If any expected button is missing, the box is left as it is and no button is renamed.
        if (hButton == NULL)
            return;
        buttons.push_back(hButton);
    }
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(buttons[0], WM_GETFONT, 0, 0));
    if (hFont == NULL)
        hFont = reinterpret_cast<HFONT>(::SendMessageA(hBox, WM_GETFONT, 0, 0));
    // Measures the words with the button's font (or else the box's font) selected, and puts the
    // old object back before releasing the DC.
    HDC hDC = ::GetDC(buttons[0]);
    HGDIOBJ hOld = hFont != NULL ? ::SelectObject(hDC, hFont) : NULL;
    int nText = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        SIZE size = {};
        ::GetTextExtentPoint32A(hDC, named.ppszNames[i], lstrlenA(named.ppszNames[i]), &size);
        nText = std::max(nText, static_cast<int>(size.cx));
    }
    if (hOld != NULL)
        ::SelectObject(hDC, hOld);
    ::ReleaseDC(buttons[0], hDC);

    RECT rcFirst, rcSecond, rcClient, rcBox;
    ::GetWindowRect(buttons[0], &rcFirst);
    ::GetWindowRect(buttons.back(), &rcSecond);
    // The gap is measured between the first two buttons. With one button, rcSecond is that
    // button's own rectangle, so the gap falls back to 8.
    if (buttons.size() > 1)
        ::GetWindowRect(buttons[1], &rcSecond);
    ::MapWindowPoints(NULL, hBox, reinterpret_cast<POINT*>(&rcFirst), 2);
    ::MapWindowPoints(NULL, hBox, reinterpret_cast<POINT*>(&rcSecond), 2);
    ::GetClientRect(hBox, &rcClient);
    ::GetWindowRect(hBox, &rcBox);
    const int nCount = static_cast<int>(buttons.size());
    const int nGap = rcSecond.left > rcFirst.right ? rcSecond.left - rcFirst.right : 8;
    // Each button keeps at least its current width, or the widest word plus 24 pixels if that is
    // wider.
    const int nWidth = std::max(static_cast<int>(rcFirst.right - rcFirst.left), nText + 24);
    const int nRow = nCount * nWidth + (nCount - 1) * nGap;
    int nClient = rcClient.right;
    // Keeps 12 pixels on each side. Three buttons 90 wide with gap 6 make a row of 282; in a
    // client 250 wide, nMore is 56. The box then moves left by 28 and grows by 56, so it stays
    // centred on the same point.
    if (nRow + 2 * 12 > nClient) {
        const int nMore = nRow + 2 * 12 - nClient;
        ::SetWindowPos(hBox, NULL, rcBox.left - nMore / 2, rcBox.top, rcBox.right - rcBox.left + nMore,
                       rcBox.bottom - rcBox.top, SWP_NOZORDER | SWP_NOACTIVATE);
        nClient += nMore;
        // The text takes the width too (fewer lines, never more).
        const HWND hText = ::GetDlgItem(hBox, 0xFFFF);
        RECT rcText;
        if (hText != NULL && ::GetWindowRect(hText, &rcText)) {
            ::MapWindowPoints(NULL, hBox, reinterpret_cast<POINT*>(&rcText), 2);
            ::MoveWindow(hText, rcText.left, rcText.top, rcText.right - rcText.left + nMore, rcText.bottom - rcText.top,
                         TRUE);
        }
    }
    // Centres the row: in a client 306 wide, a row of 282 starts at 12.
    const int nLeft = (nClient - nRow) / 2;
    for (int i = 0; i < nCount; ++i) {
        ::SetWindowTextA(buttons[static_cast<size_t>(i)], named.ppszNames[i]);
        ::MoveWindow(buttons[static_cast<size_t>(i)], nLeft + i * (nWidth + nGap), rcFirst.top, nWidth,
                     rcFirst.bottom - rcFirst.top, TRUE);
    }
}

// Once the box has laid itself out (after WM_INITDIALOG), before it shows.
LRESULT CALLBACK OnBoxMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg != NULL && pMsg->message == WM_INITDIALOG && g_pShown != NULL)
        NameButtons(pMsg->hwnd, *g_pShown);
    return ::CallNextHookEx(g_pShown != NULL ? g_pShown->hHook : NULL, nCode, wParam, lParam);
}
}

int NamedButtonBox(LPCSTR lpszText, UINT nType, const char* const* ppszNames, int nNames, BOOL* pbChosen)
{
    NamedButtons named;
    named.ids = ButtonIds(nType);
    named.ppszNames = ppszNames;
    named.hHook = NULL;
    NamedButtons* pOuter = g_pShown;
    // The words are used only when their count matches the type's buttons. Otherwise the box keeps
    // its own captions and no hook is installed.
    const bool bNamed = ppszNames != NULL && nNames == static_cast<int>(named.ids.size());
    if (bNamed) {
        g_pShown = &named;
        // Because the hook fires after a window procedure returns, the box has already laid itself
        // out in WM_INITDIALOG when the buttons are moved.
        named.hHook = ::SetWindowsHookExA(WH_CALLWNDPROCRET, &OnBoxMessage, NULL, ::GetCurrentThreadId());
    }
    const int nAnswer = AfxMessageBoxChosen(lpszText, nType, pbChosen);
    if (named.hHook != NULL)
        ::UnhookWindowsHookEx(named.hHook);
    // Restores the outer record after unhooking, so an enclosing box still running keeps its own
    // words.
    g_pShown = pOuter;
    return nAnswer;
}
