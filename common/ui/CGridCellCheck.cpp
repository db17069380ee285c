/*
 * Draws a check box before the cell text and toggles it. Draw records the cell rectangle, and the
 * box position is derived from that rectangle through GridCellMarkRect, using the margin and the
 * width of a horizontal scroll bar arrow. GetTextRect shifts the text past the same mark with
 * GridTextPastMark. Every change of check or lock state invalidates the last drawn rectangle so
 * that the next paint shows the new box.
 */
#include "CGridCellCheck.h"

#include "CGridCtrl.h"
#include "GridLayout.h"

IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCell)

CGridCellCheck::CGridCellCheck() : m_bChecked(FALSE), m_bLocked(FALSE), m_rect(0, 0, 0, 0)
{
}

void CGridCellCheck::InvalidateLastRect()
{
    // Nothing is invalidated before the first drawing, while the rectangle is still empty, or when
    // the grid has no live window.
    if (!m_rect.IsRectEmpty() && m_pGrid != NULL && ::IsWindow(m_pGrid->GetSafeHwnd()))
        m_pGrid->InvalidateRect(m_rect, TRUE);
}

// Returns the previous check state. SetLocked works the same way.
BOOL CGridCellCheck::SetCheck(BOOL bChecked)
{
    const BOOL bPrevious = m_bChecked;
    m_bChecked = bChecked;
    InvalidateLastRect();
    return bPrevious;
}

BOOL CGridCellCheck::SetLocked(BOOL bLocked)
{
    const BOOL bPrevious = m_bLocked;
    m_bLocked = bLocked;
    InvalidateLastRect();
    return bPrevious;
}

CRect CGridCellCheck::GetCheckPlacement() const
{
    return CRect(GridCellMarkRect(m_rect, static_cast<int>(GetMargin()), ::GetSystemMetrics(SM_CXHSCROLL)));
}

BOOL CGridCellCheck::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    // m_rect and the box are only updated when the base drawing succeeded; otherwise the earlier
    // rectangle stays in use for hit tests.
    const BOOL bResult = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    if (bResult) {
        m_rect = rect;
        CRect box = GetCheckPlacement();
        // The box is trimmed by one pixel at its right and bottom before the frame control is
        // drawn.
        box.right--;
        box.bottom--;
        pDC->DrawFrameControl(box, DFC_BUTTON,
                              DFCS_BUTTONCHECK | (m_bChecked ? DFCS_CHECKED : 0) | (m_bLocked ? DFCS_INACTIVE : 0));
    }
    return bResult;
}

CSize CGridCellCheck::GetCellExtent(CDC* pDC)
{
    return ExtentWithBox(pDC);
}

BOOL CGridCellCheck::GetTextRect(LPRECT pRect)
{
    const BOOL bResult = CGridCell::GetTextRect(pRect);
    if (bResult)
        GridTextPastMark(*pRect, static_cast<int>(GetMargin()), ::GetSystemMetrics(SM_CXHSCROLL));
    return bResult;
}

BOOL CGridCellCheck::Activate()
{
    // A locked cell neither toggles nor notifies the grid, but TRUE is still returned.
    if (!m_bLocked) {
        SetCheck(!m_bChecked);
        if (m_pGrid != NULL)
            m_pGrid->OnCheckChanged(m_nRow, m_nCol);
    }
    return TRUE;
}

void CGridCellCheck::OnClick(CPoint pointCellRelative)
{
    if (m_bLocked)
        return;
    // The cell-relative point is moved into grid coordinates, because that is how
    // GetCheckPlacement gives the box.
    const CPoint point = pointCellRelative + m_rect.TopLeft();
    if (!GetCheckPlacement().PtInRect(point))
        return;
    // The value is toggled directly rather than through SetCheck, since no previous value is
    // needed. The repaint and the grid notice still follow.
    m_bChecked = !m_bChecked;
    InvalidateLastRect();
    if (m_pGrid != NULL)
        m_pGrid->OnCheckChanged(m_nRow, m_nCol);
}
