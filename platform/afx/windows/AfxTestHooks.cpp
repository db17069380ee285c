/*
 * Holds three test hooks, each built on the heap on first use and never destroyed. This avoids
 * order problems with static construction and destruction. Each setter swaps the new hook in and
 * hands back the one it replaced.
 */
#include "AfxTestHooks.h"

#include <utility>

namespace {

// Built on first use: no work in static constructors.
AFX_MODAL_HOOK& ModalHook()
{
    static AFX_MODAL_HOOK* hook = new AFX_MODAL_HOOK;
    return *hook;
}

AFX_MENU_HOOK& MenuHook()
{
    static AFX_MENU_HOOK* hook = new AFX_MENU_HOOK;
    return *hook;
}

AFX_COMMONDLG_HOOK& CommonDialogHook()
{
    static AFX_COMMONDLG_HOOK* hook = new AFX_COMMONDLG_HOOK;
    return *hook;
}

}  // namespace

AFX_MODAL_HOOK AfxSetModalHook(AFX_MODAL_HOOK hook)
{
    // After the swap, `hook` holds the previous value, which is what the caller gets back to
    // restore later.
    std::swap(ModalHook(), hook);
    return hook;
}

const AFX_MODAL_HOOK& AfxGetModalHook() { return ModalHook(); }

AFX_MENU_HOOK AfxSetMenuHook(AFX_MENU_HOOK hook)
{
    std::swap(MenuHook(), hook);
    return hook;
}

const AFX_MENU_HOOK& AfxGetMenuHook() { return MenuHook(); }

AFX_COMMONDLG_HOOK AfxSetCommonDialogHook(AFX_COMMONDLG_HOOK hook)
{
    std::swap(CommonDialogHook(), hook);
    return hook;
}

const AFX_COMMONDLG_HOOK& AfxGetCommonDialogHook() { return CommonDialogHook(); }
