// CGridCtrl: painting, redrawing single cells, scroll bars and scrolling.
#include "CGridCtrl.h"

#include <algorithm>

#include "CMemDC.h"
#include "GridLayout.h"

namespace {

// The colour a default cell stands for (its own, or the fallback when it has none).
COLORREF Resolve(COLORREF clr, COLORREF fallback)
{
    // DefaultColor in a default cell means "use the system colour passed as fallback".
    return clr == CGridCellBase::DefaultColor ? fallback : clr;
}

// Fills only the part of area that lies inside the clip box, if any.
void FillIntersection(CDC* pDC, const CRect& clip, const CRect& area, COLORREF clr)
{
    CRect part;
    if (part.IntersectRect(clip, area))
        pDC->FillSolidRect(part, clr);
}

}  // namespace

// With double buffering on, the grid is drawn into a CMemDC built on the paint DC rather than
// straight onto the screen.
void CGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (m_bDoubleBuffer) {
        CMemDC memDC(&dc);
        DrawGrid(&memDC);
    } else {
        DrawGrid(&dc);
    }
}

// Reports the background as erased. DrawGrid fills every part of the clip area itself, so erasing
// first would only paint it twice.
BOOL CGridCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CGridCtrl::DrawGrid(CDC* pDC)
{
    // Nothing is painted while drawing is switched off or no DC is given.
    if (!m_bAllowDraw || pDC == NULL)
        return;
    CRect clip;
    if (pDC->GetClipBox(clip) == ERROR)
        return;

    const int nFixedWidth = GetFixedColumnsWidth();
    const int nFixedHeight = GetFixedRowsHeight();
    const CCellID topLeft = GetTopLeftScrollCell();
    CCellBlock visible;
    CRect visRect;
    GetVisibleScrollRange(&visible, visRect);

    // Fill regions in order: the fixed corner, the fixed-column band down to the last visible row,
    // and the fixed-row band across to the last visible column, starting one pixel left of the
    // fixed width. Then comes the data area, and finally the grid background to the right of and
    // below the visible cells. A later fill overwrites any overlap with an earlier one.
    FillIntersection(pDC, clip, CRect(clip.left, clip.top, nFixedWidth, nFixedHeight),
                     Resolve(m_cellFixedRowColDef.GetBackColor(), m_cr3DFace));
    FillIntersection(pDC, clip, CRect(clip.left, clip.top, nFixedWidth, visRect.bottom),
                     Resolve(m_cellFixedColDef.GetBackColor(), m_cr3DFace));
    FillIntersection(pDC, clip, CRect(nFixedWidth - 1, clip.top, visRect.right, nFixedHeight),
                     Resolve(m_cellFixedRowDef.GetBackColor(), m_cr3DFace));
    FillIntersection(pDC, clip, CRect(nFixedWidth, nFixedHeight, visRect.right, visRect.bottom),
                     Resolve(m_cellDefault.GetBackColor(), m_crWindowColor));
    FillIntersection(pDC, clip, CRect(visRect.right, clip.top, clip.right, clip.bottom), m_crGridBkColor);
    FillIntersection(pDC, clip, CRect(clip.left, visRect.bottom, visRect.right, clip.bottom), m_crGridBkColor);

    // The visible block is handed to the virtual cache before any cell is fetched, and the hint is
    // cleared at the end.
    if (m_bVirtualMode)
        NotifyCacheHint(visible);

    // Draws the cells of rows [r0, r1] and columns [c0, c1] starting at (x0, y0).
    auto drawBlock = [&](int r0, int r1, int y0, int c0, int c1, int x0) {
        // Zero-size rows and columns are skipped without advancing the position. Drawing stops
        // once it passes the clip box. Only cells that overlap the clip are drawn, with inclusive
        // right and bottom edges. Example: x 100 and width 40 give a cell rect from 100 to 139,
        // and the next column starts at 140.
        int y = y0;
        for (int nRow = r0; nRow <= r1 && nRow < m_nRows; ++nRow) {
            const int nHeight = static_cast<int>(m_arRowHeights[static_cast<size_t>(nRow)]);
            if (nHeight == 0)
                continue;
            if (y > clip.bottom)
                break;
            const int yEnd = y + nHeight - 1;
            if (yEnd >= clip.top) {
                int x = x0;
                for (int nCol = c0; nCol <= c1 && nCol < m_nCols; ++nCol) {
                    const int nWidth = static_cast<int>(m_arColWidths[static_cast<size_t>(nCol)]);
                    if (nWidth == 0)
                        continue;
                    if (x > clip.right)
                        break;
                    const int xEnd = x + nWidth - 1;
                    if (xEnd >= clip.left) {
                        if (CGridCellBase* pCell = GetCell(nRow, nCol)) {
                            pCell->SetCoords(nRow, nCol);
                            pCell->Draw(pDC, nRow, nCol, CRect(x, y, xEnd, yEnd), FALSE);
                        }
                    }
                    x += nWidth;
                }
            }
            y += nHeight;
        }
    };
    // The four quadrants are the fixed corner, the fixed columns of the scrolled rows, the fixed
    // rows of the scrolled columns, and the scrolled data cells. Scrolled parts start at the
    // top-left scroll cell and are offset by the fixed width or height.
    drawBlock(0, m_nFixedRows - 1, 0, 0, m_nFixedCols - 1, 0);
    drawBlock(topLeft.row, visible.maxRow, nFixedHeight, 0, m_nFixedCols - 1, 0);
    drawBlock(0, m_nFixedRows - 1, 0, topLeft.col, visible.maxCol, nFixedWidth);
    drawBlock(topLeft.row, visible.maxRow, nFixedHeight, topLeft.col, visible.maxCol, nFixedWidth);

    DrawGridLines(pDC, visible, visRect);
    if (m_bVirtualMode)
        NotifyCacheHint(CCellBlock(-1, -1, -1, -1));
}

void CGridCtrl::DrawGridLines(CDC* pDC, const CCellBlock& visible, const CRect& visRect)
{
    // The line mode is 0 for none, 1 for horizontal, 2 for vertical and 3 for both. Lines are
    // drawn only over the scrolling area.
    if (m_nGridLines == 0)
        return;
    CPen pen(PS_SOLID, 0, m_crGridLineColor);
    // The old pen is put back before the CPen is destroyed at the end of the method.
    HGDIOBJ hOld = ::SelectObject(pDC->m_hDC, pen.m_hObject);
    const int nFixedWidth = GetFixedColumnsWidth();
    const int nFixedHeight = GetFixedRowsHeight();
    if (m_nGridLines == 2 || m_nGridLines == 3) {
        int x = nFixedWidth;
        // Each line sits on the last pixel of its column, x - 1. The nCol >= 0 test ends the loop
        // when the visible range is empty (minCol -1).
        for (int nCol = visible.minCol; nCol <= visible.maxCol && nCol >= 0; ++nCol) {
            const int nWidth = GetColumnWidth(nCol);
            if (nWidth <= 0)
                continue;
            x += nWidth;
            pDC->MoveTo(x - 1, nFixedHeight);
            pDC->LineTo(x - 1, visRect.bottom);
        }
    }
    if (m_nGridLines == 1 || m_nGridLines == 3) {
        int y = nFixedHeight;
        // Each line sits on the last pixel of its row, y - 1, with the same guard against an empty
        // range.
        for (int nRow = visible.minRow; nRow <= visible.maxRow && nRow >= 0; ++nRow) {
            const int nHeight = GetRowHeight(nRow);
            if (nHeight <= 0)
                continue;
            y += nHeight;
            pDC->MoveTo(nFixedWidth, y - 1);
            pDC->LineTo(visRect.right, y - 1);
        }
    }
    ::SelectObject(pDC->m_hDC, hOld);
}

BOOL CGridCtrl::RedrawCell(int nRow, int nCol, CDC* pDC)
{
    // Only a visible cell with a known rect is drawn, and only while drawing is allowed.
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol))
        return FALSE;
    CRect rect;
    if (!GetCellRect(nRow, nCol, rect))
        return FALSE;

    CClientDC* pOwnDC = NULL;
    if (pDC == NULL) {
        pOwnDC = new CClientDC(this);
        if (pOwnDC->m_hDC == NULL) {
            delete pOwnDC;
            // Without a DC the cell is invalidated instead. The rect is widened by one pixel
            // because cell rects have inclusive right and bottom edges, while InvalidateRect
            // excludes them.
            rect.right++;
            rect.bottom++;
            InvalidateRect(rect, TRUE);
            return TRUE;
        }
        pDC = pOwnDC;
    }

    BOOL bResult = TRUE;
    if (CGridCellBase* pCell = GetCell(nRow, nCol)) {
        pCell->SetCoords(nRow, nCol);
        bResult = pCell->Draw(pDC, nRow, nCol, rect, TRUE);
        // Drawing a non-fixed cell can cover its grid lines, so its bottom and right lines are
        // redrawn. Each LineTo ends one pixel past the edge because GDI leaves out the end point.
        if (!IsCellFixed(nRow, nCol) && m_nGridLines != 0) {
            CPen pen(PS_SOLID, 0, m_crGridLineColor);
            HGDIOBJ hOld = ::SelectObject(pDC->m_hDC, pen.m_hObject);
            if (m_nGridLines == 1 || m_nGridLines == 3) {
                pDC->MoveTo(rect.left, rect.bottom);
                pDC->LineTo(rect.right + 1, rect.bottom);
            }
            if (m_nGridLines == 2 || m_nGridLines == 3) {
                pDC->MoveTo(rect.right, rect.top);
                pDC->LineTo(rect.right, rect.bottom + 1);
            }
            ::SelectObject(pDC->m_hDC, hOld);
        }
    }
    // Frees the DC only if this call created it; a caller's DC stays with the caller.
    delete pOwnDC;
    return bResult;
}

BOOL CGridCtrl::RedrawRow(int nRow)
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    CClientDC dc(this);
    BOOL bResult = TRUE;
    // One DC is shared across the row. RedrawCell is called before bResult is tested, so every
    // cell is drawn even after one fails.
    for (int nCol = 0; nCol < m_nCols; ++nCol)
        bResult = RedrawCell(nRow, nCol, &dc) && bResult;
    return bResult;
}

BOOL CGridCtrl::RedrawColumn(int nCol)
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    CClientDC dc(this);
    BOOL bResult = TRUE;
    // Same pattern as RedrawRow, walking down the column.
    for (int nRow = 0; nRow < m_nRows; ++nRow)
        bResult = RedrawCell(nRow, nCol, &dc) && bResult;
    return bResult;
}

void CGridCtrl::Refresh()
{
    // Invalidating the whole window makes OnPaint repaint everything, fixed parts included.
    if (::IsWindow(m_hWnd) && m_bAllowDraw)
        Invalidate(TRUE);
}

// ---------------------------------------------------------------------------------------
// Scroll bars

void CGridCtrl::ResetScrollBars()
{
    // The top-left cell is derived from the scroll positions, so its cache is cleared first.
    m_topLeftCache = CCellID(-1, -1);
    if (!m_bAllowDraw || !::IsWindow(m_hWnd))
        return;
    CRect rect;
    GetClientRect(rect);
    if (rect.IsRectEmpty())
        return;
    // The client area without bars: a shown bar takes exactly its own width from it.
    if ((m_nBarState & 0x2) != 0)
        rect.right += ::GetSystemMetrics(SM_CXVSCROLL);
    // Bit 0x2 of m_nBarState marks the vertical bar as shown and bit 0x1 the horizontal bar; each
    // shown bar's size is added back.
    if ((m_nBarState & 0x1) != 0)
        rect.bottom += ::GetSystemMetrics(SM_CYHSCROLL);
    // The fixed rows and columns never scroll. If they fill the whole client area, both bars are
    // hidden.
    rect.left += GetFixedColumnsWidth();
    rect.top += GetFixedRowsHeight();
    if (rect.left >= rect.right || rect.top >= rect.bottom) {
        ShowScrollBars(SB_BOTH, FALSE);
        return;
    }

    const int nScrollWidth = GetTotalWidth() - GetFixedColumnsWidth();
    const int nScrollHeight = GetTotalHeight() - GetFixedRowsHeight();
    int nVisibleWidth = rect.Width();
    int nVisibleHeight = rect.Height();
    bool bNeedV = false;
    bool bNeedH = false;
    // The vertical bar is decided first. A horizontal bar then takes height, which can make the
    // vertical bar necessary after all. Example with a 17-pixel bar: a 400 by 300 area and 390 by
    // 310 content need the vertical bar. That leaves 383 pixels of width, less than 390, so the
    // horizontal bar is needed too.
    if (nVisibleHeight < nScrollHeight) {
        bNeedV = true;
        nVisibleWidth -= ::GetSystemMetrics(SM_CXVSCROLL);
    }
    if (nVisibleWidth < nScrollWidth) {
        bNeedH = true;
        nVisibleHeight -= ::GetSystemMetrics(SM_CYHSCROLL);
        if (!bNeedV && nVisibleHeight < nScrollHeight) {
            bNeedV = true;
            nVisibleWidth -= ::GetSystemMetrics(SM_CXVSCROLL);
        }
    }

    // Ranges run from 0 to extent minus 1, so a scroll position is a pixel offset into the
    // scrolling content. An unneeded bar gets range 0.
    m_nVScrollMax = bNeedV ? nScrollHeight - 1 : 0;
    m_nHScrollMax = bNeedH ? nScrollWidth - 1 : 0;
    ShowScrollBars(SB_VERT, bNeedV);
    ShowScrollBars(SB_HORZ, bNeedH);

    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_PAGE | SIF_RANGE;
    si.nMin = 0;
    si.nMax = m_nHScrollMax;
    si.nPage = m_nHScrollMax > 0 ? static_cast<UINT>(nVisibleWidth) : 0;
    SetScrollInfo(SB_HORZ, &si, TRUE);
    // When the vertical bar is needed, SIF_DISABLENOSCROLL keeps it shown but disabled rather than
    // hidden if the page covers the whole range.
    si.fMask = SIF_PAGE | SIF_RANGE | (bNeedV ? SIF_DISABLENOSCROLL : 0);
    si.nMax = m_nVScrollMax;
    si.nPage = m_nVScrollMax > 0 ? static_cast<UINT>(nVisibleHeight) : 0;
    SetScrollInfo(SB_VERT, &si, TRUE);
    m_topLeftCache = CCellID(-1, -1);
}

int CGridCtrl::GetScrollPosition(int nBar, BOOL bTrackPosition)
{
    if (!::IsWindow(m_hWnd))
        return 0;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_POS | SIF_TRACKPOS;
    // Gives 0 when there is no window or the query fails. The track position is the thumb's
    // position during a drag.
    if (!::GetScrollInfo(m_hWnd, nBar, &si))
        return 0;
    return bTrackPosition ? si.nTrackPos : si.nPos;
}

void CGridCtrl::SetScrollPosition(int nBar, int nPos, BOOL bRedraw)
{
    // The cache is cleared even without a window, because the top-left cell depends on the scroll
    // position.
    m_topLeftCache = CCellID(-1, -1);
    if (::IsWindow(m_hWnd))
        SetScrollPos(nBar, nPos, bRedraw);
}

void CGridCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    Scroll(true, nSBCode);
}

void CGridCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    Scroll(false, nSBCode);
}

// The codes of both bars have the same values: line up/left 0, line down/right 1, page 2 and 3,
// thumb 4 and 5, top/left end 6, bottom/right end 7.
void CGridCtrl::Scroll(bool bHorz, UINT nSBCode)
{
    // Editing stops and the title tip hides before any scrolling, even for codes that are ignored.
    StopEditing();
    m_titleTip.Hide();
    // Only codes 0 to 7 are handled; SB_ENDSCROLL and anything above it do nothing.
    if (nSBCode > SB_ENDSCROLL - 1)
        return;
    const int nBar = bHorz ? SB_HORZ : SB_VERT;
    const std::vector<UINT>& sizes = bHorz ? m_arColWidths : m_arRowHeights;
    const int nCount = bHorz ? m_nCols : m_nRows;
    const int nFixed = bHorz ? m_nFixedCols : m_nFixedRows;
    const int nMax = bHorz ? m_nHScrollMax : m_nVScrollMax;
    const int nPos = GetScrollPosition(nBar);
    const CCellID topLeft = GetTopLeftScrollCell();
    const int nFirst = bHorz ? topLeft.col : topLeft.row;
    // Sizes outside [0, nCount) count as 0, so walking past either end adds nothing.
    auto size = [&](int i) { return i >= 0 && i < nCount ? static_cast<int>(sizes[static_cast<size_t>(i)]) : 0; };
    CRect rect;
    GetClientRect(rect);
    // The area to invalidate leaves out the fixed band along the scrolling direction, which does
    // not move.
    if (bHorz)
        rect.left = GetFixedColumnsWidth();
    else
        rect.top = GetFixedRowsHeight();
    const int nPage = bHorz ? rect.Width() : rect.Height();

    switch (nSBCode) {
    case SB_LINEDOWN:
        if (nPos < nMax) {
            // Steps by the first non-hidden line from the top-left cell. Example: if row 5 has
            // height 0 and row 6 height 20, the position grows by 20. Since the position can be
            // clamped, it repaints only when the position really changed.
            int i = nFirst;
            while (i < nCount - 1 && size(i) == 0)
                ++i;
            SetScrollPosition(nBar, nPos + size(i));
            if (GetScrollPosition(nBar) != nPos)
                InvalidateRect(rect, TRUE);
        }
        break;
    case SB_LINEUP:
        // Steps back by the nearest non-hidden line before the top-left cell, never past the fixed
        // lines or below 0.
        if (nPos > 0 && nFirst > nFixed) {
            int i = nFirst - 1;
            while (i > nFixed && size(i) == 0)
                --i;
            SetScrollPosition(nBar, std::max(0, nPos - size(i)));
            InvalidateRect(rect, TRUE);
        }
        break;
    case SB_PAGEDOWN:
        if (nPos < nMax) {
            SetScrollPosition(nBar, std::min(nMax, nPos + nPage));
            InvalidateRect(rect, TRUE);
        }
        break;
    case SB_PAGEUP:
        if (nPos > 0) {
            SetScrollPosition(nBar, std::max(0, nPos - nPage));
            InvalidateRect(rect, TRUE);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // Follows the thumb, but repaints only when the top-left cell changes.
        SetScrollPosition(nBar, GetScrollPosition(nBar, TRUE));
        if (GetTopLeftScrollCell() != topLeft)
            InvalidateRect(rect, TRUE);
        break;
    case SB_TOP:
        // Jumping to either end moves everything, so the whole window is invalidated.
        if (nPos > 0) {
            SetScrollPosition(nBar, 0);
            Invalidate(TRUE);
        }
        break;
    case SB_BOTTOM:
        if (nPos < nMax) {
            SetScrollPosition(nBar, nMax);
            Invalidate(TRUE);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Size, font and colour changes

void CGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    // s_bInOnSize blocks re-entry. ResetScrollBars shows and hides bars, which changes the client
    // size and can send another WM_SIZE.
    if (s_bInOnSize || !::IsWindow(m_hWnd))
        return;
    s_bInOnSize = TRUE;
    StopEditing();
    CWnd::OnSize(nType, cx, cy);
    ResetScrollBars();
    s_bInOnSize = FALSE;
}

LRESULT CGridCtrl::OnSetFont(WPARAM wParam, LPARAM)
{
    // The default handling runs first. The font's LOGFONT is then copied into all four default
    // cells; GetObjectA returns the number of bytes written.
    const LRESULT lResult = Default();
    LOGFONTA lf;
    HFONT hFont = reinterpret_cast<HFONT>(wParam);
    if (hFont != NULL && ::GetObjectA(hFont, sizeof(lf), &lf) == sizeof(lf)) {
        m_cellDefault.SetFont(&lf);
        m_cellFixedColDef.SetFont(&lf);
        m_cellFixedRowDef.SetFont(&lf);
        m_cellFixedRowColDef.SetFont(&lf);
    }
    // Refreshes even when the handle was NULL or unreadable.
    Refresh();
    return lResult;
}

LRESULT CGridCtrl::OnGetFont(WPARAM, LPARAM)
{
    // Returns NULL when the default cell has no font object.
    CFont* pFont = m_cellDefault.GetFontObject();
    return reinterpret_cast<LRESULT>(pFont != NULL ? pFont->m_hObject : NULL);
}

void CGridCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    const COLORREF crNewText = ::GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF crNewWindow = ::GetSysColor(COLOR_WINDOW);
    CGridDefaultCell* cells[] = { &m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef,
                                  &m_cellFixedRowColDef };
    for (CGridDefaultCell* pCell : cells) {
        // A default cell that still uses the old system text or window colour follows the new one,
        // while custom colours stay. The stored colours are updated only after these comparisons,
        // which need the old values.
        if (pCell->GetTextColor() == m_crWindowText)
            pCell->SetTextColor(crNewText);
        if (pCell->GetBackColor() == m_crWindowColor)
            pCell->SetBackColor(crNewWindow);
    }
    m_crGridBkColor = ::GetSysColor(COLOR_BTNFACE);
    m_cr3DFace = ::GetSysColor(COLOR_BTNFACE);
    m_crWindowText = crNewText;
    m_crWindowColor = crNewWindow;
    m_crShadow = ::GetSysColor(COLOR_BTNSHADOW);
}
