/*
 * Edits the pile's loads as grid rows. Row 0 holds the headers, each load in m_pData->m_last.loads
 * takes one row, and one empty row comes last. ExchangeData(FALSE) rebuilds the rows and writes
 * each load. ExchangeData(TRUE) rebuilds the vector from every row but the last and resizes the
 * linked load-case grid to the highest Lf. Every cell change is stored at once; a non-default
 * entry in the empty row turns it into a load and appends a new empty row. Menu commands apply row
 * clipboard actions through m_rows or import a value from another position. m_bInExchange blocks
 * nested exchanges.
 */
#include "CPelkQLastGrid01.h"

#include <algorithm>

#include <tervan.h>

#include "CGridDrawOnce.h"
#include "PileLoadPage.h"

namespace
{
// Texts of section "PelkQLast".
const char* const kHeaders[] = { "", "Lf", "Bezeichnung", "Art", "Knoten", "Abstand" };
// The headers and formats of columns 6 to 8 are indexed 0 to 2 and chosen by the load's kind: 0 is
// a point load, any other value a line load.
const char* const kPointHeaders[] = { "P", "M", "H" };
const char* const kLineHeaders[] = { "ho", "hu", "b" };
const char* const kPointFormats[] = { "%.1lf kN", "%.1lf kNm", "%.1lf kN" };
const char* const kLineFormats[] = { "%.1lf kN/m", "%.1lf kN/m", "%.3lf m" };
const char* const kKinds[] = { "Punkt", "Linie" };
const char* const kMenuImport = "Lastübernahme";
const char* const kMenuSeparator = "Separator";
// There is one weight for each column, from index 0 to ColLast (9 columns in all).
const int kWeights[] = { 10, 10, 40, 30, 20, 20, 30, 30, 30 };

CString TranslateLast(const char* pszText)
{
    return TERVAN_Translate("TRX Eingabe", "kalvon_i_pelkq", "PelkQLast", pszText);
}

// The three values of a load in the columns 6 to 8, by its kind.
CDouble* ValueOf(PileLoad& load, int nIndex)
{
    // Index 0 to 2 picks P, M, H for a point load or pl, pr, b for a line load. Example: art 1
    // with index 2 gives &load.b.
    CDouble* const point[] = { &load.p, &load.m, &load.h };
    CDouble* const line[] = { &load.pl, &load.pr, &load.b };
    return load.art == 0 ? point[nIndex] : line[nIndex];
}
}

CPelkQLastGrid01::CPelkQLastGrid01() : m_pLastfallGrid(NULL), m_bInExchange(FALSE)
{
}

CPelkQLastGrid01::~CPelkQLastGrid01()
{
}

void CPelkQLastGrid01::OnSelectingCell(int nRow, int nCol)
{
    CTRXGridCtrlPelkQ::OnSelectingCell(nRow, nCol);
    HighlightRow(nRow);
}

void CPelkQLastGrid01::SetupGrid()
{
    Init(2, ColCount, 1, 1);
    for (int c = 0; c < ColCount; ++c) {
        SetColumnWeight(c, kWeights[c]);
        // Column 0 has no header. The value columns start with the point-load headers until
        // ShowKind switches them.
        if (c > 0)
            SetCenteredText(0, c, TranslateLast(c < ColFirstValue ? kHeaders[c] : kPointHeaders[c - ColFirstValue]));
    }
    // A long description is cut rather than the values pushed out of view.
    SetColumnGivesWay(ColName, TRUE);
    RecalcLayout();
    m_rows.Clear();
}

void CPelkQLastGrid01::InitRow(int nRow)
{
    // Column 0 shows the row number.
    SetCellType(nRow, 0, CellInt);
    SetCellType(nRow, ColLf, CellInt);
    SetCellType(nRow, ColName, CellText);
    SetCellType(nRow, ColKind, CellComboList);
    CStringArray kinds;
    for (const char* pszKind : kKinds)
        kinds.Add(TranslateLast(pszKind));
    SetComboItems(nRow, ColKind, &kinds);
    SetCellType(nRow, ColNode, CellInt);
    SetCellTypeAndFormat(nRow, ColDistance, CellFormula, "%.3lf m");
    for (int i = 0; i < 3; ++i)
        SetCellTypeAndFormat(nRow, ColFirstValue + i, CellFormula, kPointFormats[i]);
    // The distance and value cells start with a zero formula. The text of every cell except the
    // kind combo is then emptied.
    for (int c = ColDistance; c <= ColLast; ++c)
        SetFormula(nRow, c, Zero());
    for (int c = ColLf; c <= ColLast; ++c) {
        if (c != ColKind)
            SetItemText(nRow, c, "");
    }
    SetRowMenu();
    // Values of the loads above may be taken over from another position; the kind cell may not
    // (a formula there would turn the load into a line load).
    if (nRow > 1) {
        // This block covers rows 1 to nRow−1, the loads above this row. Example: InitRow(4) adds
        // the menu to rows 1 to 3. Row 1 has no rows above it, so it gets no menu.
        const CCellBlock values(1, ColDistance, nRow - 1, ColLast);
        AddMenuItem(values, kMenuSeparator, 0);
        AddMenuItem(values, TranslateLast(kMenuImport), MenuImportValue);
    }
    RecalcLayout();
}

void CPelkQLastGrid01::ShowKind(int nRow, int nArt)
{
    // The headers in row 0 are shared by all rows, so they show the kind of whichever row was
    // shown last.
    const char* const* headers = nArt == 0 ? kPointHeaders : kLineHeaders;
    const char* const* formats = nArt == 0 ? kPointFormats : kLineFormats;
    for (int i = 0; i < 3; ++i) {
        SetCenteredText(0, ColFirstValue + i, TranslateLast(headers[i]));
        SetColumnWeight(ColFirstValue + i, kWeights[ColFirstValue + i]);
        SetCellTypeAndFormat(nRow, ColFirstValue + i, CellFormula, formats[i]);
    }
    RecalcLayout();
}

CPelkQData::CLastGruppe CPelkQLastGrid01::ReadLoad(int nRow)
{
    CPelkQData::CLastGruppe load;
    // The load is linked to the grid's parser before its formulas are assigned.
    load.Link(GetParser());
    load.lf = GetInt(nRow, ColLf);
    load.bez = GetText(nRow, ColName);
    load.art = GetComboIndex(nRow, ColKind);
    load.knoten = GetInt(nRow, ColNode);
    load.abstand = GetFormula(nRow, ColDistance);
    // The row's formats are switched to its kind before its values are read.
    ShowKind(nRow, load.art);
    for (int i = 0; i < 3; ++i)
        *ValueOf(load, i) = GetFormula(nRow, ColFirstValue + i);
    return load;
}

void CPelkQLastGrid01::WriteLoad(int nRow, const CPelkQData::CLastGruppe& load)
{
    SetInt(nRow, 0, nRow);
    SetInt(nRow, ColLf, load.lf);
    SetText(nRow, ColName, load.bez);
    SetComboIndex(nRow, ColKind, load.art);
    SetInt(nRow, ColNode, load.knoten);
    SetFormula(nRow, ColDistance, load.abstand);
    ShowKind(nRow, load.art);
    // A copy is made because ValueOf needs a non-const load.
    CPelkQData::CLastGruppe values = load;
    for (int i = 0; i < 3; ++i)
        SetFormula(nRow, ColFirstValue + i, *ValueOf(values, i));
}

void CPelkQLastGrid01::ExchangeData(BOOL bSave)
{
    // Stops nested calls: OnCellChanged saves and reloads while an exchange may already be
    // running.
    if (m_bInExchange || m_pData == NULL)
        return;
    m_bInExchange = TRUE;
    CGridDrawOnce drawOnce(*this);
    std::vector<CPelkQData::CLastGruppe>& loads = m_pData->m_last.loads;
    if (!bSave) {
        const int n = static_cast<int>(loads.size());
        // The rows come back through InitRow, the empty last row included.
        SetRows(1);
        // The row count is the header, plus the n loads, plus the empty row. Example: 3 loads give
        // 5 rows.
        SetRows(n + 2);
        // With no loads, row 1 is the empty row and the headers fall back to the point-load kind.
        if (n == 0)
            ShowKind(1, 0);
        for (int i = 0; i < n; ++i)
            WriteLoad(i + 1, loads[i]);
    } else {
        loads.clear();
        int nMaxLf = 0;
        // The rows from 1 to GetRowCount()−2 are read, so the empty last row never becomes a load.
        for (int r = 1; r <= GetRowCount() - 2; ++r) {
            loads.push_back(ReadLoad(r));
            nMaxLf = std::max(nMaxLf, loads.back().lf);
        }
        // With no loads, nMaxLf stays 0 and the load cases follow that value.
        if (m_pLastfallGrid != NULL)
            m_pLastfallGrid->FollowLoadCases(nMaxLf);
    }
    InvalidateAll(TRUE);
    m_bInExchange = FALSE;
}

// A cell is at its default when an int is 0, the text is empty, the kind is index 0 (point) or a
// formula evaluates to 0.
bool CPelkQLastGrid01::IsDefault(int nRow, int nCol)
{
    switch (nCol) {
    case ColLf:
    case ColNode:
        return GetInt(nRow, nCol) == 0;
    case ColName:
        return GetText(nRow, nCol).IsEmpty();
    case ColKind:
        return GetComboIndex(nRow, nCol) == 0;
    default:
        return GetFormula(nRow, nCol).GetValue() == 0.0;
    }
}

void CPelkQLastGrid01::SetDefault(int nRow, int nCol)
{
    switch (nCol) {
    case ColLf:
    case ColNode:
        SetInt(nRow, nCol, 0);
        break;
    case ColName:
        SetText(nRow, nCol, "");
        break;
    case ColKind:
        SetComboIndex(nRow, nCol, 0);
        break;
    default:
        SetFormula(nRow, nCol, Zero());
        break;
    }
}

void CPelkQLastGrid01::OnCellChanged(int nRow, int nCol, int nCellType)
{
    // Every edit is stored first. Edits in rows other than the empty last row need nothing more.
    ExchangeData(TRUE);
    if (nRow < GetRowCount() - 1)
        return;
    // The empty last row: a default alone makes no load.
    if (IsDefault(nRow, nCol)) {
        SetItemText(nRow, nCol, "");
        RedrawCell(nRow, nCol);
        return;
    }
    // The edited empty row becomes a load. Its other cells are enabled and set to defaults, and a
    // new empty row is appended after it. Example: with 2 loads (rows 0 to 3), an entry in row 3
    // makes row 3 the third load and row 4 the new empty row.
    SetRows(GetRowCount());
    AppendRow();
    HighlightRow(nRow);
    SetInt(nRow, 0, nRow);
    for (int c = ColLf; c <= ColLast; ++c) {
        if (c == nCol)
            continue;
        EnableCell(nRow, c, TRUE);
        SetDefault(nRow, c);
    }
    // Storing and then reloading gives every row, the new one included, its setup from InitRow.
    ExchangeData(TRUE);
    ExchangeData(FALSE);
    RefreshPreview();
}

void CPelkQLastGrid01::OnMenuCommand(int nRow, int nCol, UINT nID)
{
    if (m_pData == NULL)
        return;
    std::vector<CPelkQData::CLastGruppe>& loads = m_pData->m_last.loads;
    if (nID == MenuImportValue) {
        // The focus stays on the cell that now names the value.
        if (nRow >= 1 && nRow <= static_cast<int>(loads.size()) && nCol >= ColDistance && nCol <= ColLast &&
            ImportValue(nRow, nCol))
            return;
    } else if (!CRowClipboard<CPelkQData::CLastGruppe>::IsRowCommand(nID)) {
        return;
    }
    // Rows created by a row command start with node 1 and are linked to the grid's parser.
    const auto makeEmpty = [this]() {
        CPelkQData::CLastGruppe empty;
        empty.knoten = 1;
        empty.Link(GetParser());
        return empty;
    };
    // The grid is reloaded only when Apply reports a change to the loads.
    if (m_rows.Apply(*this, loads, nRow, nID, makeEmpty))
        ExchangeData(FALSE);
    // The focus row is clamped to the range 1 to GetRowCount()−1. Example: nRow 0 goes to row 1.
    GoToCell(std::min(std::max(nRow, 1), GetRowCount() - 1), ColLf);
    RefreshPreview();
}

BOOL CPelkQLastGrid01::ImportValue(int nRow, int nCol)
{
    return ImportValueIntoCell(*this, *m_pData, nRow, nCol);
}
