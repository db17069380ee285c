/*
 * Turns a grid cell into a push button. Draw remembers the rectangle it was given and paints a
 * button frame inside it, and OnClick hit-tests against that remembered rectangle, so a click only
 * counts after the cell has been drawn at least once. Both a click on the button and Activate call
 * the grid's OnButtonClicked for this cell's coordinates.
 */
#include "CGridCellButton.h"

#include "CGridCtrl.h"

IMPLEMENT_DYNCREATE(CGridCellButton, CGridCell)

CGridCellButton::CGridCellButton() : m_rect(0, 0, 0, 0)
{
}

void CGridCellButton::GetButtonRect(RECT* pRect) const
{
    *pRect = m_rect;
    ::InflateRect(pRect, -1, -1);
}

BOOL CGridCellButton::Activate()
{
    if (m_pGrid != NULL)
        m_pGrid->OnButtonClicked(m_nRow, m_nCol);
    return TRUE;
}

BOOL CGridCellButton::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    // The rectangle is stored before anything is painted, because GetButtonRect and OnClick both
    // work from it.
    m_rect = rect;
    // The base cell is drawn first to paint the background and then the button frame goes over it.
    // A second base drawing with bEraseBkgnd FALSE puts the text on the button face without
    // erasing the frame.
    if (!CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd))
        return FALSE;
    CRect button;
    GetButtonRect(button);
    pDC->DrawFrameControl(button, DFC_BUTTON, DFCS_BUTTONPUSH);
    return CGridCell::Draw(pDC, nRow, nCol, rect, FALSE);
}

// The base text rectangle is not consulted. The rectangle passed in is only narrowed by the margin
// on the left, right and bottom. For example, margin 2 turns (0,0,100,20) into (2,0,98,18).
BOOL CGridCellButton::GetTextRect(LPRECT pRect)
{
    const int nMargin = static_cast<int>(GetMargin());
    pRect->left += nMargin;
    pRect->right -= nMargin;
    pRect->bottom -= nMargin;
    return TRUE;
}

CSize CGridCellButton::GetCellExtent(CDC* pDC)
{
    return ExtentWithBox(pDC);
}

void CGridCellButton::OnClick(CPoint pointCellRelative)
{
    CRect button;
    GetButtonRect(button);
    // The point is relative to the cell, so adding the drawn rectangle's top-left corner moves it
    // into the grid coordinates that GetButtonRect uses.
    if (!button.PtInRect(pointCellRelative + m_rect.TopLeft()) || m_pGrid == NULL)
        return;
    m_pGrid->RedrawCell(m_nRow, m_nCol);
    m_pGrid->OnButtonClicked(m_nRow, m_nCol);
}
