/*
 * Axial loads grid. Row 0 holds the headers, rows 1 to n hold the loads of m_last.loads, and one
 * empty row follows them. ExchangeData rebuilds either the rows or the vector. Each save sizes the
 * load-case grid to the highest load-case number. OnCellChanged turns an edit of the empty row
 * into a new load. OnMenuCommand handles taking a value over and the row commands, which m_rows
 * applies to rows and loads together.
 */
#include "CPelkLastGrid01.h"

#include <algorithm>

#include "CGridDrawOnce.h"
#include "PileLoadPage.h"

namespace
{
// Texts of section "PelkLast".
const char* const kSection = "PelkLast";
const char* const kHeaders[] = { "", "LF Nr.", "Bezeichnung", "Last P" };
const int kWeights[] = { 8, 14, 60, 24 };
const char* const kMenuImport = "Lastübernahme";
const char* const kMenuSeparator = "Separator";
}

CPelkLastGrid01::CPelkLastGrid01() : m_pLastfallGrid(NULL), m_bInExchange(FALSE)
{
}

CPelkLastGrid01::~CPelkLastGrid01()
{
}

CPelkData::CLastGruppe CPelkLastGrid01::NewLoad() const
{
    CPelkData::CLastGruppe load;
    load.lf = 0;
    load.art = 0;
    load.knoten = 1;
    load.bez.Empty();
    load.Link(GetParser());
    return load;
}

void CPelkLastGrid01::OnSelectingCell(int nRow, int nCol)
{
    OnCellSelected(nRow, nCol);
    HighlightRow(nRow);
}

void CPelkLastGrid01::SetupGrid()
{
    // Starts with the header row and the empty row. m_rows is cleared, so it holds nothing from a
    // previous set-up.
    Init(2, ColCount, 1, 1);
    for (int c = 0; c < ColCount; ++c) {
        SetColumnWeight(c, kWeights[c]);
        if (c > 0)
            SetCenteredText(0, c, CPelkData::Translate(kSection, kHeaders[c]));
    }
    RecalcLayout();
    m_rows.Clear();
}

void CPelkLastGrid01::InitRow(int nRow)
{
    SetCellType(nRow, 0, CellInt);
    SetCellType(nRow, ColLf, CellInt);
    SetCellType(nRow, ColName, CellText);
    SetCellTypeAndFormat(nRow, ColLoad, CellFormula, "%.1lf kN");
    // The load starts as zero but shows blank, which marks the row as not yet a load.
    SetFormula(nRow, ColLoad, Zero());
    SetItemText(nRow, ColLoad, "");
    SetRowMenu();
    // The loads above the empty row may be taken over from another position.
    if (nRow > 1) {
        // Example: InitRow(4) adds the menu items to rows 0 to 3 of the load column.
        const CCellBlock loads(0, ColLoad, nRow - 1, ColLoad);
        AddMenuItem(loads, kMenuSeparator, static_cast<UINT>(-1));
        AddMenuItem(loads, CPelkData::Translate(kSection, kMenuImport), MenuImportValue);
    }
    RecalcLayout();
}

void CPelkLastGrid01::ExchangeData(BOOL bSave)
{
    if (m_bInExchange || m_pData == NULL)
        return;
    m_bInExchange = TRUE;
    CGridDrawOnce drawOnce(*this);
    std::vector<CPelkData::CLastGruppe>& loads = m_pData->m_last.loads;
    if (!bSave) {
        const int n = static_cast<int>(loads.size());
        // The rows come back through InitRow, the empty last row included.
        SetRows(1);
        // n loads plus the header and the empty row; for 3 loads this gives 5 rows.
        SetRows(n + 2);
        for (int i = 0; i < n; ++i) {
            const int r = i + 1;
            SetInt(r, 0, r);
            SetInt(r, ColLf, loads[i].lf);
            SetText(r, ColName, loads[i].bez);
            SetFormula(r, ColLoad, loads[i].p);
        }
    } else {
        // Each row keeps what its load holds beyond the grid's columns (kind, node, the other
        // values): the row commands keep rows and loads in step. A new row starts blank.
        const std::vector<CPelkData::CLastGruppe> before = loads;
        loads.clear();
        int nMaxLf = 0;
        // The last row is GetRowCount() - 1, the empty row, so it is never saved.
        for (int r = 1; r <= GetRowCount() - 2; ++r) {
            // A row beyond the old vector, added in the empty row, starts from NewLoad.
            CPelkData::CLastGruppe load = static_cast<size_t>(r) <= before.size() ? before[r - 1] : NewLoad();
            load.lf = GetInt(r, ColLf);
            load.bez = GetText(r, ColName);
            load.p = GetFormula(r, ColLoad);
            nMaxLf = std::max(nMaxLf, load.lf);
            loads.push_back(load);
        }
        if (m_pLastfallGrid != NULL)
            m_pLastfallGrid->FollowLoadCases(nMaxLf);
    }
    InvalidateAll(TRUE);
    m_bInExchange = FALSE;
}

void CPelkLastGrid01::OnCellChanged(int nRow, int nCol, int)
{
    ExchangeData(TRUE);
    // Only the empty last row goes on from here.
    if (nRow < GetRowCount() - 1)
        return;
    // The empty last row: a default alone makes no load.
    const bool bDefault = (nCol == ColLf && GetInt(nRow, nCol) == 0) ||
                          (nCol == ColName && GetText(nRow, nCol).IsEmpty()) ||
                          (nCol == ColLoad && GetFormula(nRow, nCol).GetValue() == 0.0);
    if (bDefault) {
        SetItemText(nRow, nCol, "");
        RedrawCell(nRow, nCol);
        return;
    }
    // Example: entering 50 kN in row 3 of a 4-row grid appends row 4. Row 3 gets number 3, load
    // case 0 and an empty name, and the second save then adds it as the third load.
    SetRows(GetRowCount());
    AppendRow();
    HighlightRow(nRow);
    SetInt(nRow, 0, nRow);
    for (int c = ColLf; c < ColCount; ++c) {
        if (c == nCol)
            continue;
        EnableCell(nRow, c, TRUE);
        if (c == ColLf)
            SetInt(nRow, c, 0);
        else if (c == ColName)
            SetText(nRow, c, "");
        else
            SetFormula(nRow, c, Zero());
    }
    // The first save excluded this row because it was still the last one; now it is a load.
    ExchangeData(TRUE);
}

void CPelkLastGrid01::OnMenuCommand(int nRow, int nCol, UINT nID)
{
    if (m_pData == NULL)
        return;
    std::vector<CPelkData::CLastGruppe>& loads = m_pData->m_last.loads;
    if (nID == MenuImportValue) {
        // The focus stays on the cell that now names the value.
        if (nRow >= 1 && nRow <= static_cast<int>(loads.size()) && nCol == ColLoad && ImportValue(nRow, nCol))
            return;
    } else if (CRowClipboard<CPelkData::CLastGruppe>::IsRowCommand(nID)) {
        if (m_rows.Apply(*this, loads, nRow, nID, [this]() { return NewLoad(); }))
            ExchangeData(FALSE);
    }
    // Clamped to the rows from 1 to the empty row. Example: nRow 0 goes to row 1.
    GoToCell(std::min(std::max(nRow, 1), GetRowCount() - 1), ColLf);
    RefreshPreview();
}

BOOL CPelkLastGrid01::ImportValue(int nRow, int nCol)
{
    return ImportValueIntoCell(*this, *m_pData, nRow, nCol);
}
