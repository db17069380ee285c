/*
 * Shares window helpers between the Vistrel2D and Vistrel3D controls. It maps a window handle to
 * its control object through GWLP_USERDATA, chooses the drawing size, and shows a popup menu built
 * from flat entries whose texts name submenus with backslashes. Attach stores the pointer that
 * FromHandle reads back. FromHandle checks the window class first, so a handle of any other window
 * yields null rather than whatever that window keeps in its user data.
 */
#include "CVtControlWindow.h"

#include <map>

#include "CMenu.h"
#include "CVtDispatch.h"

namespace {

// An entry becomes a separator only when it has both this id and this text. Either one alone gives
// an ordinary item.
const long kSeparatorId = 2048;
const char* const kSeparatorText = "-------";

}  // namespace

CVtControlWindow* CVtControlWindow::FromHandle(HWND hWnd)
{
    // 32 characters are enough for both class names. Longer class names are cut off and do not
    // match.
    char szClass[32] = "";
    if (hWnd == nullptr || !::GetClassNameA(hWnd, szClass, sizeof(szClass)) ||
        (lstrcmpiA(szClass, "Vistrel2D") != 0 && lstrcmpiA(szClass, "Vistrel3D") != 0))
        return nullptr;
    return reinterpret_cast<CVtControlWindow*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
}

void CVtControlWindow::Attach(HWND hWnd, CVtControlWindow* pControl)
{
    ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pControl));
}

SIZE CVtControlWindow::Area(HWND hWnd, const SIZE& drawingArea)
{
    // Both sides must be positive: {800, 0} falls back to the client area.
    if (drawingArea.cx > 0 && drawingArea.cy > 0)
        return drawingArea;
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    // The client rectangle always starts at 0,0, so right and bottom are the width and height.
    return SIZE{ rc.right, rc.bottom };
}

long CVtControlWindow::TrackMenu(HWND hWnd, const std::vector<MenuEntry>& entries, POINT ptClient)
{
    if (entries.empty())
        return 0;
    HMENU hRoot = ::CreatePopupMenu();
    // Keys are whole paths such as "Export\Image\", so submenus with the same name under different
    // parents stay apart, and later entries reuse a submenu already made.
    std::map<std::string, HMENU> submenus;   // by path
    for (const MenuEntry& entry : entries) {
        HMENU hParent = hRoot;
        std::string path;
        std::string rest = entry.text;
        // For "Export\Image\PNG", the loop makes or finds "Export\" and then "Export\Image\" under
        // it, leaving rest as "PNG" for the item. A leading backslash makes a submenu with an
        // empty name.
        for (size_t cut = rest.find('\\'); cut != std::string::npos; cut = rest.find('\\')) {
            const std::string name = rest.substr(0, cut);
            path += name + "\\";
            rest = rest.substr(cut + 1);
            auto it = submenus.find(path);
            if (it == submenus.end()) {
                HMENU hSub = ::CreatePopupMenu();
                ::AppendMenuA(hParent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(hSub), name.c_str());
                it = submenus.emplace(path, hSub).first;
            }
            hParent = it->second;
        }
        if (entry.id == kSeparatorId && rest == kSeparatorText)
            ::AppendMenuA(hParent, MF_SEPARATOR, 0, nullptr);
        else
            ::AppendMenuA(hParent,
                          MF_STRING | (entry.bEnabled ? MF_ENABLED : MF_GRAYED) | (entry.bChecked ? MF_CHECKED : 0),
                          static_cast<UINT_PTR>(entry.id), rest.c_str());
    }
    POINT pt = ptClient;
    ::ClientToScreen(hWnd, &pt);
    // TPM_RETURNCMD returns the chosen id, or 0 when the menu is dismissed, instead of posting
    // WM_COMMAND. TPM_NONOTIFY suppresses the menu notification messages.
    const long nChosen = static_cast<long>(
        AfxTrackPopupMenu(hRoot, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, pt.x, pt.y, hWnd));
    ::DestroyMenu(hRoot);   // submenus go with it
    return nChosen;
}
