/*
 * Keeps the position's soil layers and the grid's rows in step: loading rebuilds rows 1 to n from
 * m_bome plus an empty last row, and storing rebuilds m_bome from the rows while keeping each
 * known layer's fields beyond the grid's columns. Cell edits, kind selections and row-menu
 * commands store at once, and the preview is redrawn when something changed. A non-zero value or a
 * kind entered in the empty last row turns it into a new layer. m_bInExchange stops the grid's own
 * callbacks from starting a second exchange in the middle of one.
 */
#include "CPelkBomeGrid.h"

#include <algorithm>

#include "CGridDrawOnce.h"
#include "PelkSketchIds.h"

namespace
{
// Texts of section "PelkBome".
const char* const kSection = "PelkBome";
// Column 0 holds the row number and has no header, so SetupGrid skips it.
const char* const kHeaders[] = { "", "Dicke", "Summe", "Art", "qc", "cu" };
const int kWeights[] = { 10, 40, 40, 100, 40, 40 };
const char* const kKinds[] = { "Auffüllung", "bindiger Boden", "nichtbindiger Boden", "Fels" };
const int kKindCount = sizeof kKinds / sizeof kKinds[0];
// Index of the cohesive kind, the only kind that takes cu.
const int kKindCohesive = 1;

// A zero typed into one of these columns on the empty last row is blanked rather than made into a
// layer.
bool IsValueColumn(int nCol)
{
    return nCol == CPelkBomeGrid::ColThickness || nCol == CPelkBomeGrid::ColQc || nCol == CPelkBomeGrid::ColCu;
}
}

CPelkBomeGrid::CPelkBomeGrid() : m_bInExchange(false)
{
}

CPelkBomeGrid::~CPelkBomeGrid()
{
}

// Used for rows beyond the stored layers: names empty, kind 0, and every value Zero().
CPelkData::CBomeGruppe CPelkBomeGrid::NewLayer() const
{
    CPelkData::CBomeGruppe layer;
    layer.kurz.Empty();
    layer.bez.Empty();
    layer.art = 0;
    for (CDouble* pValue : { &layer.d, &layer.qs, &layer.cu, &layer.eso, &layer.esu, &layer.gamma, &layer.phik,
                             &layer.deltap, &layer.cohk })
        *pValue = Zero();
    return layer;
}

void CPelkBomeGrid::SetupGrid()
{
    Init(2, ColCount, 1, 1);
    for (int c = 0; c < ColCount; ++c) {
        SetColumnWeight(c, kWeights[c]);
        if (c > 0)
            SetCenteredText(0, c, CPelkData::Translate(kSection, kHeaders[c]));
    }
    RecalcLayout();
    // Each new setup empties the row clipboard.
    m_rows.Clear();
}

void CPelkBomeGrid::InitRow(int nRow)
{
    SetCellType(nRow, 0, CellInt);
    SetCellTypeAndFormat(nRow, ColThickness, CellFormula, "%.3lf m");
    SetCellTypeAndFormat(nRow, ColDepth, CellDouble, "%.3lf m");
    SetCellType(nRow, ColKind, CellComboList);
    CStringArray kinds;
    for (const char* pszKind : kKinds)
        kinds.Add(CPelkData::Translate(kSection, pszKind));
    SetComboItems(nRow, ColKind, &kinds);
    SetCellTypeAndFormat(nRow, ColQc, CellFormula, "%.3lf MN/m²");
    SetCellTypeAndFormat(nRow, ColCu, CellFormula, "%.3lf MN/m²");
    for (int c : { ColThickness, ColQc, ColCu })
        SetFormula(nRow, c, Zero());
    // The cells hold Zero() but show a blank, so an untouched row shows no numbers.
    for (int c : { ColThickness, ColDepth, ColQc, ColCu })
        SetItemText(nRow, c, " ");
    SetRowMenuForColumns(0);
    SetCellReadOnly(nRow, ColDepth, TRUE);
    SetCellReadOnly(nRow, ColQc, TRUE);
    SetCellReadOnly(nRow, ColCu, TRUE);
    RecalcLayout();
}

void CPelkBomeGrid::EnableCellsByKind(int nRow)
{
    const int nKind = GetComboIndex(nRow, ColKind);
    // Kinds 2 and 3 take qc, kind 1 takes cu; kind 0 or no selection (-1) takes neither.
    EnableCell(nRow, ColQc, nKind == 2 || nKind == 3);
    EnableCell(nRow, ColCu, nKind == kKindCohesive);
    if (m_pData == NULL)
        return;
    const int nLayers = static_cast<int>(m_pData->m_bome.size());
    // Row r shows layer r - 1, so the header and the empty last row (r = n + 1) have no layer to
    // write back.
    if (nRow < 1 || nRow > nLayers)
        return;
    CPelkData::CBomeGruppe& layer = m_pData->m_bome[nRow - 1];
    // The layer's stored qc (kept in qs) and cu go back into the cells the kind enables.
    WriteFormulaIfEditable(nRow, ColQc, &layer.qs, TRUE);
    WriteFormulaIfEditable(nRow, ColCu, &layer.cu, TRUE);
}

void CPelkBomeGrid::UpdateDepthSums()
{
    if (m_pData == NULL)
        return;
    double dSum = 0.0;
    // A running sum: thicknesses 2 and 3.5 give depths 2 and 5.5 in rows 1 and 2. The loop stops
    // at the last row the grid has.
    for (size_t i = 0; i < m_pData->m_bome.size() && static_cast<int>(i) + 1 < GetRowCount(); ++i) {
        dSum += m_pData->m_bome[i].d.GetValue();
        SetDouble(static_cast<int>(i) + 1, ColDepth, dSum);
    }
}

void CPelkBomeGrid::ExchangeData(BOOL bSave)
{
    if (m_bInExchange || m_pData == NULL)
        return;
    m_bInExchange = true;
    CGridDrawOnce drawOnce(*this);
    std::vector<CPelkData::CBomeGruppe>& layers = m_pData->m_bome;
    if (!bSave) {
        const int n = static_cast<int>(layers.size());
        // The rows come back through InitRow, the empty last row included.
        SetRows(1);
        // Header, n layers and the empty row: 3 layers give 5 rows.
        SetRows(n + 2);
        for (int i = 0; i < n; ++i) {
            const int r = i + 1;
            SetInt(r, 0, r);
            SetFormula(r, ColThickness, layers[i].d);
            // A kind the list does not hold shows an empty cell and is kept (see below).
            const int nKind = layers[i].art;
            SetComboIndex(r, ColKind, nKind >= 0 && nKind < kKindCount ? nKind : -1);
            EnableCellsByKind(r);
        }
        UpdateDepthSums();
    } else {
        // The copy supplies each known row's other fields and serves as the baseline for the
        // change test.
        std::vector<CPelkData::CBomeGruppe> before = layers;
        layers.clear();
        bool bChanged = false;
        // Only layer rows: the header and the empty last row are skipped.
        for (int r = 1; r <= GetRowCount() - 2; ++r) {
            const bool bKnown = static_cast<size_t>(r) <= before.size();
            // A row keeps everything its layer holds beyond the grid's columns (names, stiffness,
            // unit weight, angles): other programs and the calculation read them.
            CPelkData::CBomeGruppe layer = bKnown ? before[r - 1] : NewLayer();
            layer.d = GetFormula(r, ColThickness);
            const int nKind = GetComboIndex(r, ColKind);
            // No selection keeps the stored kind, so an out-of-range kind shown empty on load
            // survives a store.
            if (nKind >= 0)
                layer.art = nKind;
            layer.qs = GetFormulaIfEditable(r, ColQc, layer.qs);
            layer.cu = GetFormulaIfEditable(r, ColCu, layer.cu);
            if (!bKnown)
                bChanged = true;
            else
                bChanged = bChanged || layer.d != before[r - 1].d || layer.qs != before[r - 1].qs ||
                           layer.cu != before[r - 1].cu || layer.art != before[r - 1].art;
            layers.push_back(layer);
        }
        // The preview is redrawn only when a value, a kind or the number of layers changed, for
        // example after a row was deleted.
        if (bChanged || layers.size() != before.size())
            RefreshPreview();
    }
    InvalidateAll(TRUE);
    m_bInExchange = false;
}

void CPelkBomeGrid::OnCellChanged(int nRow, int nCol, int)
{
    ExchangeData(TRUE);
    if (nCol == ColThickness)
        UpdateDepthSums();
    // Only an edit in the empty last row goes on to make a new layer.
    if (nRow < GetRowCount() - 1)
        return;
    // The empty last row: a zero alone makes no layer.
    if (IsValueColumn(nCol) && GetFormula(nRow, nCol).GetValue() == 0.0) {
        SetItemText(nRow, nCol, " ");
        RedrawCell(nRow, nCol);
        return;
    }
    if (nCol == ColKind && GetComboText(nRow, nCol).IsEmpty())
        return;
    SetRows(GetRowCount());
    AppendRow();
    HighlightRow(nRow);
    SetInt(nRow, 0, nRow);
    // The new layer's other cells get defaults (kind 0, values Zero()). The edited cell keeps its
    // input, and the depth is left to the computation.
    for (int c = ColThickness; c < ColCount; ++c) {
        if (c == nCol || c == ColDepth)
            continue;
        EnableCell(nRow, c, TRUE);
        if (c == ColKind)
            SetComboIndex(nRow, c, 0);
        else
            SetFormula(nRow, c, Zero());
    }
    EnableCellsByKind(nRow);
    // Store the new layer, then reload, so that numbering, depths and the new empty row all come
    // from the data.
    ExchangeData(TRUE);
    ExchangeData(FALSE);
    // The new layer's cell stays the focus cell: Enter goes on along its row.
    GoToCell(nRow, nCol);
}

void CPelkBomeGrid::OnComboSelChanged(int nRow, int nCol, int)
{
    // Store the kind first so that the cell enabled shows the layer's stored value.
    if (nRow < GetRowCount() - 1)
        ExchangeData(TRUE);
    EnableCellsByKind(nRow);
    HighlightRow(nRow);
}

void CPelkBomeGrid::OnSelectingCell(int nRow, int nCol)
{
    OnCellSelected(nRow, nCol);
    if (m_pData != NULL)
        m_pData->HighlightGraphObject(m_pData->m_pGraph2D, SketchFirstLayer - 1 + nRow, false,
                                      kSketchHighlightColour);
    HighlightRow(nRow);
}

void CPelkBomeGrid::OnMenuCommand(int nRow, int nCol, UINT nID)
{
    if (m_pData == NULL || !CRowClipboard<CPelkData::CBomeGruppe>::IsRowCommand(nID))
        return;
    // The grid is reloaded only when Apply reports that it changed the layers.
    if (m_rows.Apply(*this, m_pData->m_bome, nRow, nID, [this]() { return NewLayer(); }))
        ExchangeData(FALSE);
    // Focus is clamped to rows 1 to GetRowCount() - 1, for example row 0 goes to 1.
    GoToCell(std::min(std::max(nRow, 1), GetRowCount() - 1), ColThickness);
    RefreshPreview();
}
