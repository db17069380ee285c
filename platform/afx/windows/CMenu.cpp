/*
 * Wraps menu handles for the current thread. An attached CMenu is registered as the permanent
 * object of its HMENU in the thread's map, and FromHandle returns that object or else a temporary
 * wrapper. Creating and loading go through Attach, destroying goes through Detach, and the
 * destructor destroys any attached menu. Popup tracking goes through AfxTrackPopupMenu, where an
 * installed menu hook replaces the system and its choice is delivered the way the system would
 * deliver it.
 */
#include "CMenu.h"

#include "AFX_THREAD_STATE.h"
#include "AfxGrowingText.h"
#include "AfxTestHooks.h"
#include "CWinApp.h"
#include "CWnd.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::CMenu() : m_hMenu(nullptr)
{
}

CMenu::~CMenu()
{
    DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const
{
    const CMenu* self = this;
    // The empty asm makes self opaque, so the null test stays in place even though it is made on
    // this.
    __asm__("" : "+r"(self));   // stays well-defined for a null object pointer
    return self == nullptr ? nullptr : self->m_hMenu;
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (hMenu == nullptr)
        return nullptr;
    CHandleMap<HMENU, CMenu>& map = AfxGetThreadState()->m_mapHMENU;
    // Permanent entries win over temporaries. A new wrapper is tagged with the next temporary
    // serial, so it is freed together with the other temporaries.
    if (CMenu* pMenu = map.LookupPermanent(hMenu))
        return pMenu;
    if (CMenu* pMenu = map.LookupTemporary(hMenu))
        return pMenu;
    CMenu* pMenu = new CMenu;
    pMenu->m_hMenu = hMenu;
    return map.AddTemporary(hMenu, pMenu, AfxNextTemporarySerial());
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // A null handle is refused, as is an object that already owns a menu, so one object never maps
    // two handles.
    if (hMenu == nullptr || m_hMenu != nullptr)
        return FALSE;
    m_hMenu = hMenu;
    AfxGetThreadState()->m_mapHMENU.SetPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != nullptr)
        AfxGetThreadState()->m_mapHMENU.RemovePermanent(hMenu, this);
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return Attach(::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)));
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    // Detach removes the map entry before the handle is destroyed. With nothing attached the
    // result is FALSE.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::InsertMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::ModifyMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // AfxReadGrowingText calls the lambda with a buffer and its size, and the returned value is
    // the length of the text read.
    rString = AfxReadGrowingText([&](LPSTR pszBuffer, int nSize) {
        return ::GetMenuStringA(m_hMenu, nIDItem, pszBuffer, nSize, nFlags);
    });
    return rString.GetLength();
}

// The submenu comes back as a temporary wrapper unless it is attached. The result is null when
// that position has no submenu.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return AfxTrackPopupMenu(m_hMenu, nFlags, x, y, pWnd->GetSafeHwnd(), lpRect);
}

BOOL AfxTrackPopupMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner, LPCRECT lpRect)
{
    const AFX_MENU_HOOK& hook = AfxGetMenuHook();
    if (!hook)
        return ::TrackPopupMenu(hMenu, nFlags, x, y, 0, hWndOwner, lpRect);
    const UINT nID = hook(hMenu, nFlags, x, y, hWndOwner);
    // With TPM_RETURNCMD the hook's id is itself the result, with 0 meaning nothing was chosen.
    if (nFlags & TPM_RETURNCMD)
        return static_cast<BOOL>(nID);
    // Without TPM_RETURNCMD the choice arrives as a posted command after the call, as from
    // the real menu.
    if (nID != 0 && !(nFlags & TPM_NONOTIFY) && hWndOwner != nullptr)
        ::PostMessageA(hWndOwner, WM_COMMAND, MAKEWPARAM(nID, 0), 0);
    // Example: id 42 without TPM_RETURNCMD posts WM_COMMAND 42 to the owner and returns TRUE,
    // while id 0 posts nothing and returns FALSE.
    return nID != 0;
}
