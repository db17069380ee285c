/*
 * Drives the thread's windows from inside the process. It posts mouse, key and character messages,
 * drains the queue with PumpUntilIdle, and injects real screen clicks with SendInput. Pumping runs
 * the installable pre-translate and idle functions, and each Set call swaps in a new function and
 * returns the previous one so callers can restore it.
 */
#include "CMessageDriver.h"

#include <commctrl.h>

#include <utility>

namespace {

CMessageDriver::PreTranslate& ThePreTranslate()
{
    // Allocated once and never freed, so it stays usable however late it is called.
    static CMessageDriver::PreTranslate* fn = new CMessageDriver::PreTranslate;
    return *fn;
}

CMessageDriver::Idle& TheIdle()
{
    static CMessageDriver::Idle* fn = new CMessageDriver::Idle;
    return *fn;
}

LPARAM Point(int x, int y)
{
    // Casting through short keeps negative coordinates in 16 bits: x = -1 becomes the low word
    // 0xFFFF.
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y)));
}

}  // namespace

CMessageDriver::PreTranslate CMessageDriver::SetPreTranslate(PreTranslate fn)
{
    // After the swap, fn holds the previous function. An empty function turns the hook off.
    std::swap(ThePreTranslate(), fn);
    return fn;
}

CMessageDriver::Idle CMessageDriver::SetIdle(Idle fn)
{
    std::swap(TheIdle(), fn);
    return fn;
}

int CMessageDriver::PumpUntilIdle()
{
    int nCount = 0;
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        const PreTranslate& pre = ThePreTranslate();
        // A pre-translate function that returns true consumes the message, which is then neither
        // translated nor dispatched.
        if (!pre || !pre(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ++nCount;
    }
    // Runs once per call, after the queue is drained, even if no message came.
    if (const Idle& idle = TheIdle())
        idle();
    return nCount;
}

bool CMessageDriver::PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        PumpUntilIdle();
        if (done())
            return true;
        // The unsigned difference stays right across a tick count wraparound. The wait that
        // follows lasts at most 10 ms, or until input arrives.
        if (::GetTickCount() - start >= timeoutMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void CMessageDriver::PumpFor(DWORD ms)
{
    PumpUntil([] { return false; }, ms);
}

void CMessageDriver::Click(HWND hWnd, int x, int y)
{
    ::PostMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y));
    ::PostMessageA(hWnd, WM_LBUTTONUP, 0, Point(x, y));
    PumpUntilIdle();
}

void CMessageDriver::SendScreenClick(POINT pt)
{
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT input[4] = {};
    input[0].type = INPUT_MOUSE;
    // Absolute coordinates span 0 to 65535: on a 1024-pixel-wide screen, x = 512 gives
    // 512*65535/1023 = 32799.
    input[0].mi.dx = pt.x * 65535 / (cx - 1);
    input[0].mi.dy = pt.y * 65535 / (cy - 1);
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].type = INPUT_MOUSE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[2].type = INPUT_MOUSE;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // The pointer goes to the screen's corner again: where it stays, windows of later tests
    // would see it hover (a grid shows its title tip, which takes the mouse).
    input[3].type = INPUT_MOUSE;
    input[3].mi.dx = 65535;
    input[3].mi.dy = 65535;
    input[3].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(4, input, sizeof(INPUT));
}

void CMessageDriver::ClickOnScreen(POINT pt)
{
    SendScreenClick(pt);
    PumpFor(200);
}

void CMessageDriver::RightClick(HWND hWnd, int x, int y)
{
    ::PostMessageA(hWnd, WM_RBUTTONDOWN, MK_RBUTTON, Point(x, y));
    ::PostMessageA(hWnd, WM_RBUTTONUP, 0, Point(x, y));
    PumpUntilIdle();
}

void CMessageDriver::DoubleClick(HWND hWnd, int x, int y)
{
    ::PostMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y));
    ::PostMessageA(hWnd, WM_LBUTTONUP, 0, Point(x, y));
    ::PostMessageA(hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, Point(x, y));
    ::PostMessageA(hWnd, WM_LBUTTONUP, 0, Point(x, y));
    PumpUntilIdle();
}

BOOL CMessageDriver::ClickTreeItem(HWND hTree, HTREEITEM hItem)
{
    ::SendMessageA(hTree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(hItem));
    PumpUntilIdle();
    RECT rect = {};
    *reinterpret_cast<HTREEITEM*>(&rect) = hItem;
    if (!::SendMessageA(hTree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)))
        return FALSE;
    Click(hTree, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    return TRUE;
}

void CMessageDriver::KeyPress(HWND hWnd, UINT vk)
{
    const UINT scan = ::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    ::PostMessageA(hWnd, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
    ::PostMessageA(hWnd, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000u));
    PumpUntilIdle();
}

void CMessageDriver::TypeText(HWND hWnd, const char* pszText)
{
    for (const char* p = pszText; *p != '\0'; ++p)
        ::PostMessageA(hWnd, WM_CHAR, static_cast<unsigned char>(*p), 1);
    PumpUntilIdle();
}
