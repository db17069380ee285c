/*
 * Second geometry grid, holding the pile length and the inclination in value column 3; its header
 * row is hidden. SetupGrid sets the labels, and InitRow makes both values formula cells.
 * ExchangeData stores both values only when one of them differs from the data, and only then
 * redraws the preview. Check and cell changes save at once. Selecting the length value highlights
 * the length in the 2D sketch.
 */
#include "CPelkGeomGridNum02.h"

#include "PelkSketchIds.h"

namespace
{
// Texts of section "PelkGeom".
const int kWeights[] = { 0, 60, 10, 30 };
const int kColName = 1;
const int kColSymbol = 2;
}

CPelkGeomGridNum02::CPelkGeomGridNum02()
{
}

CPelkGeomGridNum02::~CPelkGeomGridNum02()
{
}

void CPelkGeomGridNum02::OnCheckChanged(int, int)
{
    ExchangeData(TRUE);
}

void CPelkGeomGridNum02::OnCellChanged(int, int, int)
{
    ExchangeData(TRUE);
}

void CPelkGeomGridNum02::OnSelectingCell(int nRow, int nCol)
{
    OnCellSelected(nRow, nCol);
    // SetupGrid leaves every other cell at SketchNone, which clears the highlight.
    const int nObjectId = nRow == RowLength && nCol == ValueColumn ? SketchLength : SketchNone;
    if (m_pData != NULL)
        m_pData->HighlightGraphObject(m_pData->m_pGraph2D, nObjectId, false, kSketchHighlightColour);
}

void CPelkGeomGridNum02::SetupGrid()
{
    Init(RowCount, 4, 1, 1);
    ShowRow(0, FALSE);
    for (int c = 0; c < 4; ++c)
        SetColumnWeight(c, kWeights[c]);
    SetColumnCaption(0, CPelkData::Translate("PelkGeom", "Länge"));
    SetText(RowLength, kColName, CPelkData::Translate("PelkGeom", "Länge"));
    // Rich text, because the label contains symbol markup.
    SetRichText(RowInclination, kColName, CPelkData::Translate("PelkGeom", "Neigung tan \\symbol a"));
    SetText(RowLength, kColSymbol, "");
    SetText(RowInclination, kColSymbol, "");
    RecalcLayout();
}

void CPelkGeomGridNum02::InitRow(int)
{
    if (GetCellType(RowLength, ValueColumn) != CellFormula)
        SetCellTypeAndFormat(RowLength, ValueColumn, CellFormula, "%.3lf m");
    // The second row is typed only if the grid already has it.
    if (GetRowCount() > RowInclination && GetCellType(RowInclination, ValueColumn) != CellFormula)
        SetCellTypeAndFormat(RowInclination, ValueColumn, CellFormula, "%.5lf");
    SetColumnReadOnly(kColName, TRUE);
    SetColumnReadOnly(kColSymbol, TRUE);
    RecalcLayout();
}

void CPelkGeomGridNum02::ExchangeData(BOOL bSave)
{
    if (m_pData == NULL)
        return;
    PileGeometry& geom = m_pData->m_geom;
    if (bSave) {
        // Both values are written together when either differs, and only in that case is the
        // preview redrawn.
        if (GetFormula(RowLength, ValueColumn) != geom.laenge ||
            GetFormula(RowInclination, ValueColumn) != geom.neigung) {
            geom.laenge = GetFormula(RowLength, ValueColumn);
            geom.neigung = GetFormula(RowInclination, ValueColumn);
            RefreshPreview();
        }
    } else {
        SetFormula(RowLength, ValueColumn, geom.laenge);
        SetFormula(RowInclination, ValueColumn, geom.neigung);
    }
    InvalidateAll(TRUE);
}
