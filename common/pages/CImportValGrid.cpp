/*
 * Shows the chosen imported values in a three-column grid whose row 0 is the heading and whose row
 * r holds m_values[r-1]. ExchangeData(FALSE) rebuilds every row from m_values; ExchangeData(TRUE)
 * writes back only the edited variable names. Each change to the array saves the names first, then
 * changes it, then shows it again, so that edits in other rows survive.
 */
#include "CImportValGrid.h"

#include <tervan.h>

#include "CDlgImportVal.h"

namespace
{
// Texts, translation section "ImportValGrid".
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "ImportValGrid";
const char* const kCaptions[] = { "Beschreibung", "Variable", "Wert/Einheit" };
const int kWeights[] = { 60, 20, 20 };
const char* const kMenuDelete = "Wert löschen";
// Two decimals, then the unit: 3.14159 with "m" shows as "3.14 m".
const char* const kValueFormat = "%.2lf %s";

CString Translate(const char* pszText)
{
    return TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText);
}
}  // namespace

CImportValGrid::CImportValGrid() : m_pOwner(NULL)
{
}

void CImportValGrid::SetupGrid()
{
    Init(1, ColCount, 1, 0);
    for (int c = 0; c < ColCount; ++c) {
        SetCenteredText(0, c, Translate(kCaptions[c]));
        SetColumnWeight(c, kWeights[c]);
    }
    RecalcLayout();
}

void CImportValGrid::InitRow(int nRow)
{
    for (int c = 0; c < ColCount; ++c)
        SetCellType(nRow, c, CellText);
    // Only the variable name can be edited; path and value come from the source.
    SetCellReadOnly(nRow, ColPath, TRUE);
    SetCellReadOnly(nRow, ColName, FALSE);
    SetCellReadOnly(nRow, ColValue, TRUE);
}

void CImportValGrid::ExchangeData(BOOL bSave)
{
    if (bSave) {
        // Bounded by both the rows and the array, so neither is read or written past its end.
        for (int r = 1; r < GetRowCount() && r <= m_values.GetSize(); ++r)
            m_values[r - 1].varName = GetText(r, ColName);
        return;
    }
    SetRows(static_cast<int>(m_values.GetSize()) + 1);
    for (int r = 1; r <= m_values.GetSize(); ++r) {
        const CImportData::ImpVal& value = m_values[r - 1];
        CString strValue;
        strValue.Format(kValueFormat, value.value, (LPCSTR)value.unit);
        SetText(r, ColPath, value.varPath);
        SetText(r, ColName, value.varName);
        SetText(r, ColValue, strValue);
    }
    RemoveAllMenuItems();
    // The delete item covers only the value rows; an empty grid gets none.
    if (m_values.GetSize() > 0)
        AddMenuItem(CCellBlock(1, 0, static_cast<int>(m_values.GetSize()), ColCount), Translate(kMenuDelete),
                    MenuDelete);
    InvalidateAll();
}

void CImportValGrid::OnMenuCommand(int nRow, int nCol, UINT nID)
{
    // The heading row and rows past the values are ignored.
    if (nID != MenuDelete || nRow < 1 || nRow > m_values.GetSize())
        return;
    ExchangeData(TRUE);
    m_values.RemoveAt(nRow - 1);
    ExchangeData(FALSE);
    if (m_pOwner != NULL) {
        // When an owner dialog is set, it is told to sync its chosen values and to fill its export
        // tree again.
        m_pOwner->SyncChosenValues(TRUE);
        m_pOwner->RefillExportTree();
    }
}

void CImportValGrid::OnCellChanged(int, int, int)
{
}

void CImportValGrid::AddValue(const CImportData::ImpVal& value)
{
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i) {
        // An exact, case-sensitive comparison; the replaced row keeps its old text until the grid
        // is shown again.
        if (m_values[i].varPath == value.varPath) {
            m_values[i] = value;
            return;
        }
    }
    // Names edited in other rows are kept before the grid is shown again.
    ExchangeData(TRUE);
    m_values.Add(value);
    ExchangeData(FALSE);
}

void CImportValGrid::RemoveValue(const CImportData::ImpVal& value)
{
    ExchangeData(TRUE);
    // Backwards, so RemoveAt does not shift a later match past the index.
    for (INT_PTR i = m_values.GetSize() - 1; i >= 0; --i) {
        if (m_values[i].varPath == value.varPath)
            m_values.RemoveAt(i);
    }
    ExchangeData(FALSE);
}

void CImportValGrid::GetValues(CArray<CImportData::ImpVal, const CImportData::ImpVal&>& values)
{
    // Names are saved first so the copy carries the user's edits.
    ExchangeData(TRUE);
    values.Copy(m_values);
}

void CImportValGrid::RemoveAllValues()
{
    m_values.RemoveAll();
    ExchangeData(FALSE);
}
