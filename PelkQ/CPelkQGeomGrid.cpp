/*
 * Drives a four-column grid of geometry values that is bound through row descriptors to fields of
 * the module data. SetupGrid writes the caption, labels and symbols, and InitRow makes the value
 * column formula cells. Every cell, check or combo change saves at once through ExchangeData.
 * Selecting a value cell highlights that row's object in the 2D sketch.
 */
#include "CPelkQGeomGrid.h"

#include <algorithm>

#include <tervan.h>

#include "CPelkQData.h"

namespace
{
// Relative widths of the key, label, symbol and value columns; a weight of 0 leaves the key column
// without width.
const int kWeights[] = { 0, 60, 10, 30 };
const int kColLabel = 1;
const int kColSymbol = 2;
const COLORREF kSketchColour = 0xC04040;

CString TranslateGeom(const char* pszText)
{
    return TERVAN_Translate("TRX Eingabe", "kalvon_i_pelkq", "PelkQGeom", pszText);
}
}

CPelkQGeomGrid::CPelkQGeomGrid(const char* pszCaption, const Row* pRows, int nRows)
    : m_pszCaption(pszCaption), m_pRows(pRows), m_nRows(nRows), m_bInExchange(FALSE)
{
}

CPelkQGeomGrid::~CPelkQGeomGrid()
{
}

void CPelkQGeomGrid::OnCheckChanged(int nRow, int nCol)
{
    ExchangeData(TRUE);
}

void CPelkQGeomGrid::OnComboSelChanged(int nRow, int nCol, int nIndex)
{
    ExchangeData(TRUE);
}

void CPelkQGeomGrid::OnCellChanged(int nRow, int nCol, int nCellType)
{
    ExchangeData(TRUE);
}

void CPelkQGeomGrid::OnSelectingCell(int nRow, int nCol)
{
    CTRXGridCtrlPelkQ::OnSelectingCell(nRow, nCol);
    // Another cell than a value only takes the highlight away.
    const int nObjectId = nCol == ValueColumn && nRow >= 1 && nRow <= m_nRows ? m_pRows[nRow - 1].nObjectId : 0;
    if (m_pData != NULL)
        m_pData->HighlightGraphObject(m_pData->m_pGraph2D, nObjectId, false, kSketchColour);
}

void CPelkQGeomGrid::SetupGrid()
{
    Init(m_nRows + 1, 4, 1, 1);
    ShowRow(0, FALSE);
    for (int c = 0; c < 4; ++c)
        SetColumnWeight(c, kWeights[c]);
    SetColumnCaption(0, TranslateGeom(m_pszCaption));
    for (int r = 1; r <= m_nRows; ++r) {
        SetText(r, kColLabel, TranslateGeom(m_pRows[r - 1].pszLabel));
        SetText(r, kColSymbol, m_pRows[r - 1].pszSymbol);
    }
    RecalcLayout();
}

void CPelkQGeomGrid::InitRow(int nRow)
{
    // The loop stops at both m_nRows and the grid's row count, so a grid shorter than its row
    // table is never written past its end.
    for (int r = 1; r <= m_nRows && r < GetRowCount(); ++r)
        SetCellTypeAndFormat(r, ValueColumn, CellFormula, m_pRows[r - 1].pszFormat);
    SetColumnReadOnly(kColLabel, TRUE);
    SetColumnReadOnly(kColSymbol, TRUE);
    RecalcLayout();
}

void CPelkQGeomGrid::ExchangeData(BOOL bSave)
{
    // While an exchange runs, a callback that reaches ExchangeData again returns at once.
    if (m_bInExchange || m_pData == NULL)
        return;
    m_bInExchange = TRUE;
    // Row 0 is the header, so there are at most GetRowCount() - 1 value rows; for example, 3 table
    // rows in a 4-row grid give 3.
    const int nRows = std::min(m_nRows, GetRowCount() - 1);
    if (!bSave) {
        for (int r = 1; r <= nRows; ++r)
            WriteFormulaIfEditable(r, ValueColumn, &m_pRows[r - 1].field(*m_pData), FALSE);
    } else {
        bool bChanged = false;
        for (int r = 1; r <= nRows; ++r)
            bChanged = bChanged || GetFormula(r, ValueColumn) != m_pRows[r - 1].field(*m_pData);
        if (bChanged) {
            for (int r = 1; r <= nRows; ++r) {
                CDouble& field = m_pRows[r - 1].field(*m_pData);
                field = GetFormulaIfEditable(r, ValueColumn, field);
            }
            RefreshPreview();
        }
    }
    // After loading and after saving alike, the cells are written again from the fields, so they
    // show the stored values.
    for (int r = 1; r <= nRows; ++r)
        WriteFormulaIfEditable(r, ValueColumn, &m_pRows[r - 1].field(*m_pData), TRUE);
    RecalcLayout();
    InvalidateAll(TRUE);
    m_bInExchange = FALSE;
}
