#pragma once

// For test programs that link the class library: installs one of its test hooks for a scope
// and puts the hook installed before back at its end.

#include <utility>

#include "AfxTestHooks.h"

template <class Hook, Hook (*pfnSet)(Hook)>
class CAfxHookScope
{
public:
    explicit CAfxHookScope(Hook hook) : m_previous(pfnSet(std::move(hook))) {}
    ~CAfxHookScope() { pfnSet(std::move(m_previous)); }
    CAfxHookScope(const CAfxHookScope&) = delete;
    CAfxHookScope& operator=(const CAfxHookScope&) = delete;

private:
    Hook m_previous;
};

// The modal loop's hook: acts in the dialog once it is shown.
typedef CAfxHookScope<AFX_MODAL_HOOK, &AfxSetModalHook> ModalHookScope;
// The common dialogs' hook: answers file, print and folder dialogs.
typedef CAfxHookScope<AFX_COMMONDLG_HOOK, &AfxSetCommonDialogHook> CommonDialogHookScope;
