/*
 * Lets an update handler set one item's state, either a menu item by position or a control.
 * DoUpdate routes CN_UPDATE_COMMAND_UI through the target's map and disables the item when nothing
 * answered.
 */
#include "CCmdUI.h"

#include "CMenu.h"
#include "CWnd.h"

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(nullptr), m_pOther(nullptr), m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE)
{
}

CCmdUI::~CCmdUI()
{
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != nullptr)
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    else if (m_pOther != nullptr)
        m_pOther->EnableWindow(bOn);
    // Set even with no menu and no control, so DoUpdate knows a handler took a decision.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != nullptr)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    else if (m_pOther != nullptr)
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
}

void CCmdUI::SetText(LPCSTR lpszText)
{
    if (m_pMenu != nullptr) {
        // ModifyMenu replaces the item's flags. The grayed, disabled and checked bits are carried
        // over so that changing the text keeps the item's state.
        const UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) &
                            (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    } else if (m_pOther != nullptr) {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // Cleared first so that only an Enable call made by this routing counts. An unhandled item
    // that nobody enabled is then grayed.
    m_bEnableChanged = FALSE;
    const BOOL bHandled = pTarget != nullptr && pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (!bHandled && bDisableIfNoHndler && !m_bEnableChanged)
        Enable(FALSE);
    return bHandled;
}
