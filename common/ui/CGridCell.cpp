/*
 * Implements the text cell. Its format, margin, font and colours may be left unset, and the
 * getters then take them from the grid's default cell; Edit opens a CInPlaceEdit over the cell.
 * The editor is tracked by both pointer and window handle. It is used only while the permanent
 * window map still ties that handle to the same object, and OnEndEdit forgets it.
 */
#include "CGridCell.h"

#include <cstring>

#include "CGridCtrl.h"
#include "CGridDefaultCell.h"
#include "CInPlaceEdit.h"

IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)

CGridCell::CGridCell() : m_plfFont(NULL)
{
    // m_plfFont is set to NULL before this call because Reset deletes it.
    CGridCell::Reset();
}

CGridCell::~CGridCell()
{
    delete m_plfFont;
}

CGridCell& CGridCell::operator=(const CGridCell& other)
{
    // CopyFrom copies through the virtual setters and returns at once on self-assignment.
    CopyFrom(other);
    return *this;
}

void CGridCell::Reset()
{
    CGridCellBase::Reset();
    m_strText.Empty();
    m_nImage = -1;
    m_pGrid = NULL;
    m_bEditing = FALSE;
    m_pEditWnd = NULL;
    m_hEditWnd = NULL;
    m_nFormat = DefaultFormat;
    m_nMargin = DefaultMargin;
    m_crText = DefaultColor;
    m_crBack = DefaultColor;
    delete m_plfFont;
    m_plfFont = NULL;
    m_lParam = 0;
    m_nRow = -1;
    m_nCol = -1;
}

void CGridCell::SetText(LPCSTR pszText)
{
    m_strText = pszText != NULL ? pszText : "";
}

void CGridCell::SetFont(const LOGFONTA* plf)
{
    if (plf == NULL) {
        delete m_plfFont;
        m_plfFont = NULL;
        return;
    }
    if (m_plfFont == NULL)
        m_plfFont = new LOGFONTA;
    std::memcpy(m_plfFont, plf, sizeof(LOGFONTA));
}

void CGridCell::SetCoords(int nRow, int nCol)
{
    m_nRow = nRow;
    m_nCol = nCol;
}

UINT CGridCell::GetFormat() const
{
    // DefaultFormat lets the default cell decide; with no grid, and so no default cell, the result
    // is 0.
    if (m_nFormat == DefaultFormat) {
        CGridDefaultCell* pDefault = GetDefaultCell();
        return pDefault != NULL ? pDefault->GetFormat() : 0;
    }
    return m_nFormat;
}

UINT CGridCell::GetMargin() const
{
    if (m_nMargin == DefaultMargin) {
        CGridDefaultCell* pDefault = GetDefaultCell();
        return pDefault != NULL ? pDefault->GetMargin() : 0;
    }
    return m_nMargin;
}

LOGFONTA* CGridCell::GetFont() const
{
    if (m_plfFont != NULL)
        return m_plfFont;
    CGridDefaultCell* pDefault = GetDefaultCell();
    return pDefault != NULL ? pDefault->GetFont() : NULL;
}

CFont* CGridCell::GetFontObject() const
{
    // Without a grid there is no font object, even when the cell has its own font.
    if (m_plfFont != NULL)
        return m_pGrid != NULL ? m_pGrid->GetScratchFont(*m_plfFont) : NULL;
    CGridDefaultCell* pDefault = GetDefaultCell();
    return pDefault != NULL ? pDefault->GetFontObject() : NULL;
}

CSize CGridCell::ExtentWithBox(CDC* pDC)
{
    // Example: an arrow width of 17 and a margin of 3 add 23 to both width and height. The
    // CGridCell:: qualifier keeps a derived class's GetCellExtent out of this sum.
    const int nExtra = ::GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
    const CSize size = CGridCell::GetCellExtent(pDC);
    return CSize(size.cx + nExtra, size.cy + nExtra);
}

CWnd* CGridCell::OpenEditor() const
{
    // The permanent-map check keeps a window handle that was reused after the editor deleted
    // itself from being taken for the editor.
    if (m_pEditWnd == NULL || !::IsWindow(m_hEditWnd) || CWnd::FromHandlePermanent(m_hEditWnd) != m_pEditWnd)
        return NULL;
    return m_pEditWnd;
}

CWnd* CGridCell::GetEditWnd() const
{
    return OpenEditor();
}

HWND CGridCell::GetEditorWindow() const
{
    return m_bEditing && OpenEditor() != NULL ? m_hEditWnd : NULL;
}

BOOL CGridCell::AdoptEditor(CWnd* pEditor)
{
    if (pEditor == NULL)
        return FALSE;
    if (!::IsWindow(pEditor->m_hWnd)) {
        delete pEditor;
        return FALSE;
    }
    m_pEditWnd = pEditor;
    m_hEditWnd = pEditor->m_hWnd;
    return TRUE;
}

BOOL CGridCell::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT nChar)
{
    // An open editor gets the typed character; a click only keeps it open.
    if (m_bEditing) {
        CWnd* pEditor = OpenEditor();
        if (pEditor != NULL && nChar != CGridCtrl::EditByClick)
            pEditor->SendMessage(WM_CHAR, nChar);
        return TRUE;
    }
    DWORD dwStyle = ES_LEFT;
    const UINT nFormat = GetFormat();
    if ((nFormat & DT_RIGHT) != 0)
        dwStyle = ES_RIGHT;
    else if ((nFormat & DT_CENTER) != 0)
        dwStyle = ES_CENTER;
    // Set before the editor is made, and taken back when the editor cannot be kept.
    m_bEditing = TRUE;
    if (!AdoptEditor(new CInPlaceEdit(GetGrid(), rect, dwStyle, nID, nRow, nCol, GetText(), nChar))) {
        m_bEditing = FALSE;
        return FALSE;
    }
    return TRUE;
}

void CGridCell::EndEdit()
{
    // Only in-place text editors are ended here.
    if (CInPlaceEdit* pEditor = dynamic_cast<CInPlaceEdit*>(OpenEditor()))
        pEditor->EndEdit();
}

void CGridCell::OnEndEdit()
{
    // Called when the editor ends, so the next Edit makes a new one.
    m_bEditing = FALSE;
    m_pEditWnd = NULL;
    m_hEditWnd = NULL;
}
