/*
 * Shows a formula list as grid rows below one header row, with row r standing for formula r - 1,
 * and moves export and input ticks between the grid and two value lists. ExchangeFormulas with
 * FALSE fills the rows from m_pFormulas and ticks them from m_pExportValues and m_pInputValues.
 * With TRUE it rebuilds both lists from the ticks. All three pointers must be set before either
 * call, or it returns FALSE. A row's description and unit are editable only while one of its boxes
 * is ticked, kept so by UpdateRowEditing on load and on each tick change.
 */
#include "CFormulaGrid.h"

#include <cstdlib>

#include <tervan.h>

#include "FormulaDialogTexts.h"

namespace
{
const char* const kTrSection = "FormulaGrid";

struct SColumn
{
    const char* pszCaption;
    int nWeight;
};

// Indexed by the column enum; captions are translated before display, and weights are passed to
// SetColumnWeight.
const SColumn kColumns[CFormulaGrid::ColCount] = {
    { "Bezeichnung", 20 }, { "Variable", 10 }, { "Ausdruck", 20 }, { "Ergebnis", 5 },
    { "Einheit", 5 },      { "Export", 5 },    { "Eingabe", 5 },
};

// A value of a ticked row.
CVexaSubData::CVariableDef RowValue(CFormulaGrid& grid, int nRow, double dValue)
{
    CVexaSubData::CVariableDef value;
    value.desc = grid.GetText(nRow, CFormulaGrid::ColDesc);
    value.varName = grid.GetText(nRow, CFormulaGrid::ColName);
    value.unit = grid.GetText(nRow, CFormulaGrid::ColUnit);
    value.val = dValue;
    return value;
}
}  // namespace

CFormulaGrid::CFormulaGrid() : m_pFormulas(NULL), m_pExportValues(NULL), m_pInputValues(NULL)
{
}

CFormulaGrid::~CFormulaGrid()
{
}

void CFormulaGrid::SetupGrid()
{
    Init(1, ColCount, 1, 0);
    for (int c = 0; c < ColCount; ++c) {
        SetColumnWeight(c, kColumns[c].nWeight);
        SetCenteredText(0, c, TERVAN_Translate(kVexaTrApp, kVexaTrFile, kTrSection, kColumns[c].pszCaption));
    }
    RecalcLayout();
}

BOOL CFormulaGrid::HasVariable(int nRow) const
{
    // Row numbers are 1-based because row 0 is the header.
    if (m_pFormulas == NULL || nRow < 1 || nRow > m_pFormulas->GetSize())
        return FALSE;
    const CVexaRichEditText::CFormula& f = m_pFormulas->GetAt(nRow - 1);
    // Result formulas and unnamed ones have no variable to export.
    return f.m_nKind != CVexaRichEditText::CFormula::KIND_RESULT && !f.m_strName.IsEmpty();
}

void CFormulaGrid::UpdateRowEditing(int nRow)
{
    const BOOL bTicked = GetCheck(nRow, ColExport) || GetCheck(nRow, ColInput);
    SetCellReadOnly(nRow, ColDesc, !bTicked);
    SetCellReadOnly(nRow, ColUnit, !bTicked);
}

void CFormulaGrid::OnCheckChanged(int nRow, int nCol)
{
    CTRXGridCtrl::OnCheckChanged(nRow, nCol);
    // Clicks on the header row or beyond the last row change nothing else.
    if (nRow < GetFixedRowCount() || nRow >= GetRowCount())
        return;
    UpdateRowEditing(nRow);
    Invalidate();
}

BOOL CFormulaGrid::ExchangeFormulas(BOOL bSave)
{
    if (m_pFormulas == NULL || m_pExportValues == NULL || m_pInputValues == NULL)
        return FALSE;
    const int nFormulas = static_cast<int>(m_pFormulas->GetSize());

    if (bSave) {
        // Both lists are emptied first, so an unticked row drops its value.
        m_pExportValues->RemoveAll();
        m_pInputValues->RemoveAll();
        for (int r = 1; r < GetRowCount() && r <= nFormulas; ++r) {
            // The number the row shows, without the rounding of its display.
            const double dValue = atof(m_pFormulas->GetAt(r - 1).m_strResult);
            if (GetCheck(r, ColExport))
                m_pExportValues->Add(RowValue(*this, r, dValue));
            // A row ticked in both columns goes into both lists.
            if (GetCheck(r, ColInput))
                m_pInputValues->Add(RowValue(*this, r, dValue));
        }
        return TRUE;
    }

    // Fresh rows: empty texts and boxes without ticks.
    SetRows(1);
    SetRows(nFormulas + 1);
    for (int r = 1; r <= nFormulas; ++r) {
        const CVexaRichEditText::CFormula& f = m_pFormulas->GetAt(r - 1);
        SetCellType(r, ColName, CellText);
        SetCellReadOnly(r, ColName, TRUE);
        SetCellType(r, ColExpression, CellText);
        SetCellReadOnly(r, ColExpression, TRUE);
        SetCellType(r, ColResult, CellDouble);
        SetCellReadOnly(r, ColResult, TRUE);
        SetCellType(r, ColExport, CellCheck);
        SetCellType(r, ColInput, CellCheck);

        if (!HasVariable(r)) {
            // Without a variable nothing can be exported.
            SetCellReadOnly(r, ColExport, TRUE);
            SetCellReadOnly(r, ColDesc, TRUE);
            SetCellReadOnly(r, ColUnit, TRUE);
        } else {
            SetCellReadOnly(r, ColExport, FALSE);
            SetText(r, ColName, ShownText(f.m_strName));
            for (INT_PTR i = 0; i < m_pExportValues->GetSize(); ++i) {
                const CVexaSubData::CVariableDef& v = m_pExportValues->GetAt(i);
                if (v.varName == f.m_strName) {
                    SetCheck(r, ColExport, TRUE);
                    SetText(r, ColDesc, v.desc);
                    SetText(r, ColUnit, v.unit);
                }
            }
            // Searched after the export values, so a matching input value's description and unit
            // win over an export value's.
            for (INT_PTR i = 0; i < m_pInputValues->GetSize(); ++i) {
                const CVexaSubData::CVariableDef& v = m_pInputValues->GetAt(i);
                if (v.varName == f.m_strName) {
                    SetCheck(r, ColInput, TRUE);
                    SetText(r, ColDesc, v.desc);
                    SetText(r, ColUnit, v.unit);
                }
            }
            UpdateRowEditing(r);
        }
        SetText(r, ColExpression, ShownText(f.m_strExpression));
        SetDouble(r, ColResult, atof(f.m_strResult));
    }
    Invalidate();
    return TRUE;
}
