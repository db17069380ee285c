/*
 * Connects one grid to OLE drag and drop: Register binds the grid's window, and each drag event is
 * handed to the grid only when it is for that window. A flag for the whole module is set for the
 * length of OLE's registration, so a second Register in that time fails. The destructor revokes a
 * registration still held.
 */
#include "CGridDropTarget.h"

#include "CGridCtrl.h"

namespace {

// Set while one grid of the module registers, so that a second registration in between fails.
BOOL s_bRegistering = FALSE;

}  // namespace

CGridDropTarget::CGridDropTarget() : m_pGridCtrl(NULL), m_bRegistered(FALSE)
{
}

CGridDropTarget::~CGridDropTarget()
{
    // Revoking here keeps OLE from holding this object as the window's drop target after it is
    // gone.
    if (m_bRegistered)
        CGridDropTarget::Revoke();
}

BOOL CGridDropTarget::Register(CGridCtrl* pGridCtrl)
{
    if (m_bRegistered || s_bRegistering || pGridCtrl == NULL || !::IsWindow(pGridCtrl->GetSafeHwnd()) ||
        !pGridCtrl->IsKindOf(RUNTIME_CLASS(CGridCtrl)))
        return FALSE;
    s_bRegistering = TRUE;
    m_pGridCtrl = pGridCtrl;
    m_bRegistered = COleDropTarget::Register(pGridCtrl);
    s_bRegistering = FALSE;
    return m_bRegistered;
}

void CGridDropTarget::Revoke()
{
    // The flag is cleared first, so IsRegistered answers FALSE from here on.
    m_bRegistered = FALSE;
    COleDropTarget::Revoke();
}

CGridCtrl* CGridDropTarget::GridOf(CWnd* pWnd) const
{
    // Window handles are compared, so any CWnd object for the grid's window matches.
    if (m_pGridCtrl == NULL || pWnd == NULL || pWnd->GetSafeHwnd() != m_pGridCtrl->GetSafeHwnd())
        return NULL;
    return m_pGridCtrl;
}

DROPEFFECT CGridDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CGridCtrl* pGrid = GridOf(pWnd);
    return pGrid != NULL ? pGrid->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CGridDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CGridCtrl* pGrid = GridOf(pWnd);
    return pGrid != NULL ? pGrid->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL CGridDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    CGridCtrl* pGrid = GridOf(pWnd);
    return pGrid != NULL ? pGrid->OnDrop(pDataObject, dropEffect, point) : FALSE;
}

void CGridDropTarget::OnDragLeave(CWnd* pWnd)
{
    if (CGridCtrl* pGrid = GridOf(pWnd))
        pGrid->OnDragLeave();
}

DROPEFFECT CGridDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint)
{
    if (GridOf(pWnd) == NULL)
        return DROPEFFECT_NONE;
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
