/*
 * Implements a grid cell that draws a radio mark left of its text and keeps its checked and locked
 * state. Draw remembers the cell's rectangle, which Repaint, GetRadioRect and OnClick later use. A
 * click on the mark, or activation, toggles the state and notifies the grid; SetCheck and
 * SetLocked only repaint.
 */
#include "CTRXGridCellRadio.h"

#include "CGridCtrl.h"
#include "GridLayout.h"

IMPLEMENT_DYNCREATE(CTRXGridCellRadio, CGridCell)

CTRXGridCellRadio::CTRXGridCellRadio() : m_bChecked(FALSE), m_bLocked(FALSE), m_rect(0, 0, 0, 0)
{
}

void CTRXGridCellRadio::Repaint()
{
    // The rectangle stays empty until the first Draw, so a change before the cell has been drawn
    // only sets the flag.
    if (!m_rect.IsRectEmpty() && m_pGrid != NULL && ::IsWindow(m_pGrid->GetSafeHwnd()))
        m_pGrid->InvalidateRect(m_rect, TRUE);
}

BOOL CTRXGridCellRadio::SetCheck(BOOL bChecked)
{
    const BOOL bPrevious = m_bChecked;
    m_bChecked = bChecked;
    Repaint();
    return bPrevious;
}

BOOL CTRXGridCellRadio::SetLocked(BOOL bLocked)
{
    const BOOL bPrevious = m_bLocked;
    m_bLocked = bLocked;
    Repaint();
    return bPrevious;
}

void CTRXGridCellRadio::GetRadioRect(RECT* pRect) const
{
    *pRect = GridCellMarkRect(m_rect, static_cast<int>(GetMargin()), ::GetSystemMetrics(SM_CXHSCROLL));
}

void CTRXGridCellRadio::Toggle()
{
    m_bChecked = !m_bChecked;
    Repaint();
    // Only toggles made through the user interface reach the grid's OnCheckChanged. SetCheck
    // called from code does not.
    if (m_pGrid != NULL)
        m_pGrid->OnCheckChanged(m_nRow, m_nCol);
}

BOOL CTRXGridCellRadio::Activate()
{
    // TRUE is returned even for a locked cell, whose state stays unchanged.
    if (!m_bLocked)
        Toggle();
    return TRUE;
}

BOOL CTRXGridCellRadio::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    const BOOL bResult = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    // The rectangle is stored after every drawing, even when the base drawing fails, so the mark
    // follows the cell's latest place in the grid.
    m_rect = rect;
    if (bResult) {
        CRect mark;
        GetRadioRect(mark);
        mark.right--;
        mark.bottom--;
        pDC->DrawFrameControl(mark, DFC_BUTTON,
                              DFCS_BUTTONRADIO | (m_bChecked ? DFCS_CHECKED : 0) | (m_bLocked ? DFCS_INACTIVE : 0));
    }
    return bResult;
}

BOOL CTRXGridCellRadio::GetTextRect(LPRECT pRect)
{
    const BOOL bResult = CGridCell::GetTextRect(pRect);
    if (bResult)
        GridTextPastMark(*pRect, static_cast<int>(GetMargin()), ::GetSystemMetrics(SM_CXHSCROLL));
    return bResult;
}

CSize CTRXGridCellRadio::GetCellExtent(CDC* pDC)
{
    return ExtentWithBox(pDC);
}

void CTRXGridCellRadio::OnClick(CPoint pointCellRelative)
{
    if (m_bLocked)
        return;
    CRect mark;
    GetRadioRect(mark);
    // The click point is relative to the cell, so the cell's top-left corner is added to compare
    // it with the mark in grid coordinates. For example, a cell at (100,40) clicked at (5,6) tests
    // the point (105,46).
    if (mark.PtInRect(pointCellRelative + m_rect.TopLeft()))
        Toggle();
}
