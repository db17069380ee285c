/*
 * Gives every grid cell its state flags, its fall-back from unset colours to the default cell and
 * then to system colours, its drawing on screen and printer, and its measuring. Draw and PrintCell
 * both save the device context, fill the background, frame fixed cells and put the image at the
 * top left. They then draw the text after the image with DT_NOPREFIX and restore the context.
 * GetTextExtent and GetCellExtent give the size a cell needs; AddMargins adds the margins and
 * turns the size for rotated fonts. The editing and mouse hooks do nothing here; cells that need
 * them override them.
 */
#include "CGridCellBase.h"

#include <afxcmn.h>

#include <algorithm>
#include <cstring>

#include "CGridCtrl.h"
#include "CGridDefaultCell.h"

IMPLEMENT_DYNAMIC(CGridCellBase, CObject)

CGridCellBase::CGridCellBase() : m_nState(0)
{
}

// The copy starts with state 0; derived cells copy the rest through CopyFrom.
CGridCellBase::CGridCellBase(const CGridCellBase& other) : CObject(), m_nState(0)
{
    (void)other;   // derived copy constructors copy through CopyFrom
}

CGridCellBase::~CGridCellBase()
{
}

CGridCellBase& CGridCellBase::operator=(const CGridCellBase& other)
{
    CopyFrom(other);
    return *this;
}

void CGridCellBase::SetState(DWORD nState)
{
    m_nState = nState;
}

DWORD CGridCellBase::GetState() const
{
    return m_nState;
}

LPCSTR CGridCellBase::GetTipText() const
{
    return GetText();
}

CGridDefaultCell* CGridCellBase::GetDefaultCell() const
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL)
        return NULL;
    // Fixed rows and fixed columns can have their own default cell, so the cell's place picks it.
    return pGrid->GetDefaultCell(IsFixedRow(), IsFixedCol());
}

BOOL CGridCellBase::CanActivate() const
{
    return !IsReadOnly();
}

BOOL CGridCellBase::Activate()
{
    return FALSE;
}

void CGridCellBase::CopyFrom(const CGridCellBase& other)
{
    // Copying a cell onto itself returns before any setter runs.
    if (&other == this)
        return;
    SetGrid(other.GetGrid());
    SetText(other.GetText());
    SetImage(other.GetImage());
    SetData(other.GetData());
    SetState(other.GetState());
    // CGridCell's getters return resolved values. A copy therefore gets the default cell's format
    // and margin as its own, and no longer follows that default.
    SetFormat(other.GetFormat());
    SetTextColor(other.GetTextColor());
    SetBackColor(other.GetBackColor());
    // A cell with the default font passes NULL, so the copy keeps using the default font instead
    // of owning a copy of it.
    SetFont(other.IsDefaultFont() ? NULL : other.GetFont());
    SetMargin(other.GetMargin());
}

void CGridCellBase::Reset()
{
    m_nState = 0;
}

COLORREF CGridCellBase::EffectiveTextColor() const
{
    COLORREF clr = GetTextColor();
    // DefaultColor means unset: the default cell's colour is used, or the system window-text
    // colour when there is no default cell.
    if (clr == DefaultColor) {
        CGridDefaultCell* pDefault = GetDefaultCell();
        clr = pDefault != NULL ? pDefault->GetTextColor() : ::GetSysColor(COLOR_WINDOWTEXT);
    }
    return clr;
}

COLORREF CGridCellBase::EffectiveBackColor() const
{
    COLORREF clr = GetBackColor();
    if (clr == DefaultColor) {
        CGridDefaultCell* pDefault = GetDefaultCell();
        clr = pDefault != NULL ? pDefault->GetBackColor() : ::GetSysColor(COLOR_WINDOW);
    }
    return clr;
}

void CGridCellBase::DrawRaisedFrame(CDC* pDC, const CRect& rect)
{
    // Light top and left edges, dark right and bottom edges, so the cell looks raised; LineTo
    // stops one pixel before its end point.
    CPen lightPen(PS_SOLID, 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
    CPen darkPen(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
    HGDIOBJ hOld = ::SelectObject(pDC->m_hDC, lightPen.m_hObject);
    pDC->MoveTo(rect.right, rect.top);
    pDC->LineTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom);
    ::SelectObject(pDC->m_hDC, darkPen.m_hObject);
    pDC->MoveTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    ::SelectObject(pDC->m_hDC, hOld);
}

BOOL CGridCellBase::GetImageSize(CSize& size) const
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL || GetImage() < 0 || pGrid->GetImageList() == NULL)
        return FALSE;
    IMAGEINFO info;
    if (!pGrid->GetImageList()->GetImageInfo(GetImage(), &info))
        return FALSE;
    // The image rectangle's right and bottom are counted as inclusive, so one is added: 0 to 15
    // gives 16.
    size.cx = info.rcImage.right - info.rcImage.left + 1;
    size.cy = info.rcImage.bottom - info.rcImage.top + 1;
    return TRUE;
}

BOOL CGridCellBase::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    CGridCtrl* pGrid = GetGrid();
    // Nothing is drawn without a grid, without a DC or in an empty rectangle, and the caller gets
    // FALSE.
    if (pGrid == NULL || pDC == NULL || rect.Width() <= 0 || rect.Height() <= 0)
        return FALSE;

    // RestoreDC at the end undoes every font, colour and mode set below.
    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);

    COLORREF crText = EffectiveTextColor();
    COLORREF crBack = EffectiveBackColor();
    // A cell with its own background colour is always filled, whatever the caller asked.
    if (GetBackColor() != DefaultColor)
        bEraseBkgnd = TRUE;

    if (IsFocused() || IsDropHighlighted()) {
        // The fill reaches one pixel further right and down, over the grid line. With grid lines
        // the rectangle is pulled back, so the focus frame stays inside them.
        rect.right++;
        rect.bottom++;
        if (IsSelected()) {
            crBack = ::GetSysColor(COLOR_HIGHLIGHT);
            crText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
            bEraseBkgnd = TRUE;
        }
        if (bEraseBkgnd)
            pDC->FillSolidRect(rect, crBack);
        if (pGrid->GetGridLines() != 0) {
            rect.right--;
            rect.bottom--;
        }
        if (pGrid->GetFrameFocusCell()) {
            CBrush frame(crText);
            pDC->FrameRect(rect, &frame);
        }
        pDC->SetTextColor(crText);
        // The text is kept one pixel away from the frame on the top, right and bottom.
        rect.top++;
        rect.right--;
        rect.bottom--;
    } else if (IsSelected()) {
        // A selected cell is always filled with the highlight colour and gets the highlight text
        // colour.
        rect.right++;
        rect.bottom++;
        pDC->FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
        rect.right--;
        rect.bottom--;
        crText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        pDC->SetTextColor(crText);
    } else {
        if (bEraseBkgnd) {
            rect.right++;
            rect.bottom++;
            pDC->FillSolidRect(rect, crBack);
            rect.right--;
            rect.bottom--;
        }
        pDC->SetTextColor(crText);
    }

    if (IsFixed() && pGrid->GetGridLines() != 0) {
        const CCellID focus = pGrid->GetFocusCell();
        // With focus tracking, fixed cells in the focus cell's row or column are drawn sunken;
        // other fixed cells get the raised frame.
        if (pGrid->GetTrackFocusCell() && pGrid->IsValidCell(focus) &&
            (focus.row == nRow || focus.col == nCol)) {
            CRect edge(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
            pDC->DrawEdge(edge, BDR_SUNKENINNER, BF_RECT);
        } else {
            DrawRaisedFrame(pDC, rect);
        }
        rect.DeflateRect(1, 1);
    }

    // When printing, no font is selected here.
    if (!pDC->IsPrinting()) {
        if (CFont* pFont = GetFontObject())
            ::SelectObject(pDC->m_hDC, pFont->m_hObject);
    }

    const int nMargin = static_cast<int>(GetMargin());
    rect.DeflateRect(nMargin, 0);

    CSize image;
    // The image is drawn only when it fits the rectangle widened again by both margins.
    if (GetImageSize(image) && rect.Width() + 2 * nMargin >= image.cx &&
        rect.Height() + 2 * nMargin >= image.cy)
        pGrid->GetImageList()->Draw(pDC, GetImage(), rect.TopLeft(), ILD_NORMAL);

    // The sort arrow is drawn only in row 0 of the sorted column.
    if (nCol == pGrid->GetSortColumn() && nRow == 0) {
        LOGFONTA* plf = GetFont();
        const bool bVertical = plf != NULL && plf->lfEscapement == 900;
        // Example: an "M" 16 pixels high gives an arrow of 12; in a rectangle 10 high the arrow is
        // 6.
        int nSize = pDC->GetTextExtent("M", 1).cy - 4;
        if (nSize >= rect.Height())
            nSize = rect.Height() - 4;
        if (rect.left + nSize < rect.right + 2 * nMargin) {
            const int nTop = rect.bottom - nSize - 2;
            // With a font of escapement 900 the arrow is centred across the cell; otherwise it
            // sits at the right edge.
            const int nLeft = bVertical ? (rect.left + rect.right - nSize) / 2 : rect.right - nSize;
            CPen light(PS_SOLID, 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
            CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
            HGDIOBJ hOld = ::SelectObject(pDC->m_hDC, light.m_hObject);
            // The first pass draws one pixel down and right with the light pen, the second in
            // place with the shadow pen, so the triangle looks embossed. An ascending sort points
            // up, a descending one down.
            for (int nPass = 0; nPass < 2; ++nPass) {
                const int d = nPass == 0 ? 1 : 0;
                if (nPass == 1)
                    ::SelectObject(pDC->m_hDC, shadow.m_hObject);
                if (pGrid->GetSortAscending()) {
                    pDC->MoveTo(nLeft + nSize / 2 + d, nTop + d);
                    pDC->LineTo(nLeft + nSize + d, nTop + nSize + d);
                    pDC->LineTo(nLeft + d, nTop + nSize + d);
                    pDC->LineTo(nLeft + nSize / 2 + d, nTop + d);
                } else {
                    pDC->MoveTo(nLeft + d, nTop + d);
                    pDC->LineTo(nLeft + nSize + d, nTop + d);
                    pDC->LineTo(nLeft + nSize / 2 + d, nTop + nSize + d);
                    pDC->LineTo(nLeft + d, nTop + d);
                }
            }
            ::SelectObject(pDC->m_hDC, hOld);
            // Horizontal text loses the arrow's width, so it does not run under the arrow.
            if (!bVertical)
                rect.right -= nSize;
        }
    }

    GetTextRect(rect);
    pDC->DrawText(GetText(), -1, rect, GetFormat() | DT_NOPREFIX);

    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

BOOL CGridCellBase::GetTextRect(LPRECT pRect)
{
    CSize image;
    if (GetImageSize(image))
        pRect->left += static_cast<int>(GetMargin()) + (image.cx - 1) + 1;
    return TRUE;
}

BOOL CGridCellBase::GetTipTextRect(LPRECT pRect)
{
    return GetTextRect(pRect);
}

CSize CGridCellBase::GetTextExtent(LPCSTR pszText, CDC* pDC)
{
    CGridCtrl* pGrid = GetGrid();
    CGridDefaultCell* pDefault = GetDefaultCell();
    const CSize defaultSize = pDefault != NULL ? CSize(pDefault->GetWidth(), pDefault->GetHeight())
                                               : CSize(0, 0);
    // Empty text takes the default cell's width and height, or 0 by 0 without a default cell.
    if (pszText == NULL || *pszText == '\0')
        return defaultSize;

    const UINT nFormat = GetFormat();
    const bool bWordBreak = (nFormat & DT_WORDBREAK) != 0 && (nFormat & DT_SINGLELINE) == 0;
    const LOGFONTA* plf = GetFont();
    CGridTextMeasure* pMeasure = pGrid != NULL ? pGrid->GetTextMeasure() : NULL;
    SIZE measured = {};
    // Fast path: single-line text is measured by the grid's text measure. This happens only when
    // the measure works on this very DC and a font is known.
    if (!bWordBreak && pDC != NULL && pMeasure != NULL && pMeasure->GetDC() == pDC->m_hDC && plf != NULL &&
        pMeasure->Measure(*plf, pszText, measured))
        return AddMargins(measured, plf);

    HWND hWnd = pGrid != NULL ? pGrid->GetSafeHwnd() : NULL;
    // Without a DC, the grid window's DC is borrowed and released at the end.
    HDC hDC = pDC != NULL ? pDC->m_hDC : (hWnd != NULL ? ::GetDC(hWnd) : NULL);
    if (hDC == NULL)
        return defaultSize;

    HGDIOBJ hOldFont = NULL;
    if (CFont* pFont = GetFontObject())
        hOldFont = ::SelectObject(hDC, pFont->m_hObject);

    CSize size;
    if (bWordBreak) {
        int nWidest = 0;
        const char* pLine = pszText;
        for (;;) {
            const char* pEnd = pLine;
            while (*pEnd != '\0' && *pEnd != '\n')
                ++pEnd;
            SIZE line = {};
            ::GetTextExtentPoint32A(hDC, pLine, static_cast<int>(pEnd - pLine), &line);
            if (line.cx > nWidest)
                nWidest = line.cx;
            if (*pEnd == '\0')
                break;
            pLine = pEnd + 1;
        }
        RECT rect = { 0, 0, nWidest + 1, 0 };
        ::DrawTextA(hDC, pszText, -1, &rect, nFormat | DT_CALCRECT);
        size = CSize(rect.right - rect.left, rect.bottom - rect.top);
    } else {
        SIZE whole = {};
        ::GetTextExtentPoint32A(hDC, pszText, static_cast<int>(strlen(pszText)), &whole);
        size = whole;
    }
    TEXTMETRICA tm;
    // The font's overhang is added to the width.
    if (::GetTextMetricsA(hDC, &tm))
        size.cx += tm.tmOverhang;

    if (hOldFont != NULL)
        ::SelectObject(hDC, hOldFont);
    if (pDC == NULL)
        ::ReleaseDC(hWnd, hDC);

    return AddMargins(size, plf);
}

CSize CGridCellBase::AddMargins(SIZE text, const LOGFONTA* plf) const
{
    const int nMargin = static_cast<int>(GetMargin());
    // Example: a margin of 2 and text 50 by 14 give 58 by 18; a font turned by 90 degrees either
    // way gives 18 by 58.
    CSize size(text.cx + 4 * nMargin, text.cy + 2 * nMargin);
    if (plf != NULL && (plf->lfEscapement == 900 || plf->lfEscapement == -900))
        size = CSize(size.cy, size.cx);
    return size;
}

CSize CGridCellBase::GetCellExtent(CDC* pDC)
{
    CSize size = GetTextExtent(GetText(), pDC);
    CSize image;
    if (GetImageSize(image)) {
        // An image adds its width, and raises the height to its own when it is taller.
        size.cx += image.cx;
        size.cy = std::max(size.cy, image.cy);
    }
    return size;
}

BOOL CGridCellBase::Edit(int, int, CRect, CPoint, UINT, UINT)
{
    return FALSE;
}

BOOL CGridCellBase::ValidateEdit(LPCSTR)
{
    return TRUE;
}

void CGridCellBase::EndEdit()
{
}

HWND CGridCellBase::GetEditorWindow() const
{
    return NULL;
}

BOOL CGridCellBase::PrintCell(CDC* pDC, int nRow, int nCol, CRect rect)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL || pDC == NULL || rect.IsRectEmpty())
        return FALSE;
    (void)nRow;
    (void)nCol;

    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    COLORREF crText = RGB(0, 0, 0);

    CGridDefaultCell* pDefault = GetDefaultCell();
    bool bBack = false;
    COLORREF crBack = 0;
    // Fixed cells are always filled. Other cells are filled only when their own colour differs
    // from the default cell's.
    if (IsFixed()) {
        crBack = EffectiveBackColor();
        bBack = true;
    } else if (GetBackColor() != DefaultColor &&
               (pDefault == NULL || GetBackColor() != pDefault->GetBackColor())) {
        crBack = GetBackColor();
        bBack = true;
    }
    crText = EffectiveTextColor();
    // On a two-colour device with no fill, each channel of the text colour is weighted: RGB(200,
    // 100, 50) becomes RGB(60, 59, 5).
    if (!bBack && pDC->GetDeviceCaps(NUMCOLORS) == 2) {
        crText = RGB(static_cast<int>(GetRValue(crText) * 0.3), static_cast<int>(GetGValue(crText) * 0.59),
                     static_cast<int>(GetBValue(crText) * 0.11));
    }
    if (bBack) {
        CRect fill(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
        pDC->FillSolidRect(fill, crBack);
    }
    pDC->SetTextColor(crText);
    if (CFont* pFont = GetFontObject())
        ::SelectObject(pDC->m_hDC, pFont->m_hObject);

    if (IsFixed() && pGrid->GetGridLines() != 0) {
        DrawRaisedFrame(pDC, rect);
        rect.DeflateRect(1, 1);
    }

    const int nMargin = static_cast<int>(GetMargin());
    rect.DeflateRect(nMargin, 0);
    CSize image;
    if (GetImageSize(image)) {
        pGrid->GetImageList()->Draw(pDC, GetImage(), rect.TopLeft(), ILD_NORMAL);
        // Unlike Draw, the image is drawn without a fit test, and the text moves past it by the
        // image width plus the margin.
        rect.left += image.cx + nMargin;
    }
    pDC->DrawText(GetText(), -1, rect, GetFormat() | DT_NOPREFIX);
    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

void CGridCellBase::OnEndEdit()
{
}

void CGridCellBase::OnMouseEnter()
{
}

void CGridCellBase::OnMouseOver()
{
}

void CGridCellBase::OnMouseLeave()
{
}

void CGridCellBase::OnClick(CPoint)
{
}

void CGridCellBase::OnClickDown(CPoint)
{
}

void CGridCellBase::OnRClick(CPoint)
{
}

void CGridCellBase::OnDblClick(CPoint)
{
}

// Every cell shows the arrow cursor and reports that it set the cursor.
BOOL CGridCellBase::OnSetCursor()
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

LRESULT CGridCellBase::NotifyOwner(int nRow, int nCol, int nCode)
{
    CGridCtrl* pGrid = GetGrid();
    // Without a grid nothing is sent, and 0 is returned.
    return pGrid != NULL ? pGrid->NotifyOwner(nRow, nCol, nCode) : 0;
}
