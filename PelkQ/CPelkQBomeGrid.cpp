/*
 * Edits the laterally loaded pile's soil layers in a grid. Row 0 holds the headers, rows 1 to n
 * show the n layers of the module data, and one empty row at the end takes a new layer. Loading
 * rebuilds all rows and writes the running depths. Saving reads every layer row back, keeps the
 * values no column shows, and refreshes the preview when anything differs. A cell edit is saved at
 * once; the row menu changes the data and then reloads. A flag stops an exchange from starting
 * while another runs.
 */
#include "CPelkQBomeGrid.h"

#include <algorithm>

#include <tervan.h>

#include "CGridDrawOnce.h"

namespace
{
// Texts of section "PelkQBome".
const char* const kHeaders[] = {
    "", "Kurz", "Bezeichnung", "Dicke", "Summe", "Eso", "Esu", "\\symbol g", "\\symbol j\\symbol0\\sub k",
    "\\symbol d\\symbol0\\sub p", "coh\\sub k",
};
const int kWeights[] = { 10, 10, 50, 20, 20, 20, 20, 20, 20, 20, 20 };
const char* const kFormats[] = {
    "", "", "", "%.3lf m", "%.3lf m", "%.3lf MN/m²", "%.3lf MN/m²", "%.2lf kN/m³", "%.2lf Grad", "%.2lf Grad",
    "%.2lf kN/m²",
};

const int kColumns = 11;
const int kColShort = 1;
const int kColName = 2;
const int kColThickness = 3;
const int kColTotal = 4;
const int kFirstRichHeader = 7;
const COLORREF kSketchColour = 0xC04040;
// Grid row r (from 1) maps to sketch object 255 + r, which is layer r - 1's id 256 + (r - 1); row
// 1 gives 256, the first layer.
const int kLayerObjectBase = 255;

// The thickness and the six soil values (columns 5 to 10) are formula cells; the short name, the
// name and the running total are not.
bool IsFormulaColumn(int nCol)
{
    return nCol == kColThickness || nCol > kColTotal;
}

// The layer's values in the order of the columns 5 to 10.
CDouble* ValuesOf(PileSoilLayer& layer, int nIndex)
{
    // The array order fixes the column mapping: index 0 is column 5 (Eso), index 5 is column 10
    // (coh). nIndex must be 0 to 5.
    CDouble* const values[] = { &layer.eso, &layer.esu, &layer.gamma, &layer.phik, &layer.deltap, &layer.cohk };
    return values[nIndex];
}

CString TranslateBome(const char* pszText)
{
    return TERVAN_Translate("TRX Eingabe", "kalvon_i_pelkq", "PelkQBome", pszText);
}
}

CPelkQBomeGrid::CPelkQBomeGrid() : m_bInExchange(FALSE)
{
}

CPelkQBomeGrid::~CPelkQBomeGrid()
{
}

void CPelkQBomeGrid::OnComboSelChanged(int nRow, int nCol, int nIndex)
{
    HighlightRow(nRow);
}

void CPelkQBomeGrid::OnSelectingCell(int nRow, int nCol)
{
    CTRXGridCtrlPelkQ::OnSelectingCell(nRow, nCol);
    if (m_pData != NULL)
        m_pData->HighlightGraphObject(m_pData->m_pGraph2D, kLayerObjectBase + nRow, false, kSketchColour);
    HighlightRow(nRow);
}

void CPelkQBomeGrid::SetupGrid()
{
    Init(2, kColumns, 1, 1);
    for (int c = 0; c < kColumns; ++c) {
        SetColumnWeight(c, kWeights[c]);
        if (c == 0)
            continue;
        // Headers from column 7 on carry symbol markup and go in as rich text; the earlier ones
        // are plain centred text.
        if (c < kFirstRichHeader)
            SetCenteredText(0, c, TranslateBome(kHeaders[c]));
        else
            SetHeaderRichText(0, c, TranslateBome(kHeaders[c]));
    }
    RecalcLayout();
    m_rows.Clear();
}

void CPelkQBomeGrid::InitRow(int nRow)
{
    SetCellType(nRow, 0, CellInt);
    SetCellType(nRow, kColShort, CellText);
    SetCellType(nRow, kColName, CellText);
    SetCellTypeAndFormat(nRow, kColTotal, CellDouble, kFormats[kColTotal]);
    for (int c = 1; c < kColumns; ++c) {
        if (IsFormulaColumn(c)) {
            SetCellTypeAndFormat(nRow, c, CellFormula, kFormats[c]);
            SetFormula(nRow, c, Zero());
        }
        SetItemText(nRow, c, " ");
    }
    SetRowMenuForColumns(0);
    // The running total is computed by RefreshTotals, so it cannot be typed over.
    SetCellReadOnly(nRow, kColTotal, TRUE);
    RecalcLayout();
}

CPelkQData::CBomeGruppe CPelkQBomeGrid::ReadLayer(int nRow)
{
    CPelkQData::CBomeGruppe layer;
    layer.kurz = GetText(nRow, kColShort);
    layer.bez = GetText(nRow, kColName);
    layer.d = GetFormula(nRow, kColThickness);
    for (int i = 0; i < 6; ++i)
        *ValuesOf(layer, i) = GetFormula(nRow, kColTotal + 1 + i);
    // No column shows the kind, qs or cu, so they start at 0 here; ExchangeData then puts back
    // those of the layer the row shows.
    layer.art = 0;
    layer.qs = Zero();
    layer.cu = Zero();
    return layer;
}

void CPelkQBomeGrid::WriteLayer(int nRow, const CPelkQData::CBomeGruppe& layer)
{
    SetInt(nRow, 0, nRow);
    SetText(nRow, kColShort, layer.kurz);
    SetText(nRow, kColName, layer.bez);
    SetFormula(nRow, kColThickness, layer.d);
    // ValuesOf takes a non-const layer, hence the copy.
    CPelkQData::CBomeGruppe values = layer;
    for (int i = 0; i < 6; ++i)
        SetFormula(nRow, kColTotal + 1 + i, *ValuesOf(values, i));
}

void CPelkQBomeGrid::ExchangeData(BOOL bSave)
{
    if (m_bInExchange || m_pData == NULL)
        return;
    m_bInExchange = TRUE;
    CGridDrawOnce drawOnce(*this);
    std::vector<CPelkQData::CBomeGruppe>& layers = m_pData->m_bome;
    if (!bSave) {
        const int n = static_cast<int>(layers.size());
        // The rows come back through InitRow, the empty last row included.
        SetRows(1);
        // n layers need n + 2 rows: the header, n layers and the empty row. With 3 layers, rows 1
        // to 3 get the layers and row 4 stays empty.
        SetRows(n + 2);
        for (int i = 0; i < n; ++i)
            WriteLayer(i + 1, layers[i]);
        RefreshTotals();
    } else {
        // One default layer is appended, so the min() index below stays valid for rows past the
        // old count and for an empty list. The data list is then rebuilt from the rows.
        std::vector<CPelkQData::CBomeGruppe> before = layers;
        before.emplace_back();
        layers.clear();
        bool bChanged = false;
        // The last row is the empty one and is not read.
        for (int r = 1; r <= GetRowCount() - 2; ++r) {
            CPelkQData::CBomeGruppe layer = ReadLayer(r);
            // With 2 old layers, before has 3 entries; a new row 3 is compared with before[2], the
            // default layer.
            const CPelkQData::CBomeGruppe& old = before[std::min<size_t>(r - 1, before.size() - 1)];
            // Kind, tip resistance and cohesion have no column: a row keeps those of the layer it
            // shows (the row commands keep rows and layers in step); a new row starts with 0.
            if (static_cast<size_t>(r) < before.size()) {
                layer.art = old.art;
                layer.qs = old.qs;
                layer.cu = old.cu;
            }
            CPelkQData::CBomeGruppe oldValues = old;
            bool bRowChanged = layer.kurz != old.kurz || layer.bez != old.bez || layer.d != old.d;
            for (int i = 0; i < 6 && !bRowChanged; ++i)
                bRowChanged = *ValuesOf(layer, i) != *ValuesOf(oldValues, i);
            // A row beyond the old layer count always counts as a change.
            bChanged = bChanged || bRowChanged || static_cast<size_t>(r) > before.size() - 1;
            layers.push_back(layer);
        }
        // Fewer rows than old layers also counts as a change, even when every remaining row
        // compares equal.
        if (bChanged || layers.size() + 1 != before.size())
            RefreshPreview();
    }
    InvalidateAll(TRUE);
    m_bInExchange = FALSE;
}

void CPelkQBomeGrid::RefreshTotals()
{
    if (m_pData == NULL)
        return;
    double dSum = 0.0;
    // Stops at whichever runs out first, the layers or the grid rows. Thicknesses 2 and 3.5 give 2
    // and 5.5 in rows 1 and 2.
    for (size_t i = 0; i < m_pData->m_bome.size() && static_cast<int>(i) + 1 < GetRowCount(); ++i) {
        dSum += m_pData->m_bome[i].d.GetValue();
        SetDouble(static_cast<int>(i) + 1, kColTotal, dSum);
    }
}

void CPelkQBomeGrid::OnCellChanged(int nRow, int nCol, int nCellType)
{
    // The edit is stored first, because RefreshTotals and the checks below read the data.
    ExchangeData(TRUE);
    if (nCol == kColThickness)
        RefreshTotals();
    // Rows above the last are layers already; only the empty last row goes on.
    if (nRow < GetRowCount() - 1)
        return;
    // The empty last row: a zero alone makes no layer, nor does an empty name (an edit given
    // up).
    if (IsFormulaColumn(nCol) && GetFormula(nRow, nCol).GetValue() == 0.0) {
        SetItemText(nRow, nCol, "");
        RedrawCell(nRow, nCol);
        return;
    }
    if (!IsFormulaColumn(nCol)) {
        CString strText = GetItemText(nRow, nCol);
        strText.Trim();
        if (strText.IsEmpty())
            return;
    }
    // A new empty row is added below. The edited row gets its number, and every formula cell other
    // than the edited one is enabled and set to 0.
    SetRows(GetRowCount());
    AppendRow();
    HighlightRow(nRow);
    SetInt(nRow, 0, nRow);
    for (int c = 1; c < kColumns; ++c) {
        if (c == nCol || !IsFormulaColumn(c))
            continue;
        EnableCell(nRow, c, TRUE);
        SetFormula(nRow, c, Zero());
    }
    // Saved so the row becomes a layer in the data, then reloaded so every row, totals included,
    // is rebuilt from it.
    ExchangeData(TRUE);
    ExchangeData(FALSE);
    // The new layer's cell stays the focus cell: Enter goes on along its row.
    GoToCell(nRow, nCol);
}

void CPelkQBomeGrid::OnMenuCommand(int nRow, int nCol, UINT nID)
{
    // Only the row commands of the row helper are handled, and nothing happens without data.
    if (m_pData == NULL || !CRowClipboard<CPelkQData::CBomeGruppe>::IsRowCommand(nID))
        return;
    // A layer with empty texts and every value 0, for the commands that insert empty layers.
    const auto makeEmpty = [this]() {
        CPelkQData::CBomeGruppe empty;
        empty.kurz.Empty();
        empty.bez.Empty();
        empty.art = 0;
        empty.d = empty.qs = empty.cu = Zero();
        for (int i = 0; i < 6; ++i)
            *ValuesOf(empty, i) = Zero();
        return empty;
    };
    // The grid is reloaded only when Apply reports a change to the layer list.
    if (m_rows.Apply(*this, m_pData->m_bome, nRow, nID, makeEmpty))
        ExchangeData(FALSE);
    // Focus returns to column 1 of the row, clamped to rows 1 through the last; a command on the
    // header row 0 lands on row 1.
    GoToCell(std::min(std::max(nRow, 1), GetRowCount() - 1), 1);
    RefreshPreview();
}
