/*
 * Edits the table dialog's list of parsed RTF rows in place: border moves, column inserts and
 * deletes, count and width changes, and conversion to and from a CTableProp template. Row 0 sets
 * the column count and most limits, while each change is applied to every row's own borders. Most
 * edits check their arguments, and that every row has enough borders, before changing anything.
 * Width modes 1 and 2 instead stop at the first row that would get too narrow, after the earlier
 * rows have changed. BuildTableRows goes the other way: it generates RTF from a template and
 * parses it into rows.
 */
#include "TableBorders.h"

#include <climits>
#include <cmath>

#include "CTableProp.h"
#include "TableTemplates.h"

namespace
{
typedef COleRichEditCtrl::CRtfTableRow Row;

int BorderCount(const Row& row)
{
    return static_cast<int>(row.m_rightBorders.GetSize());
}

// Whether every row has at least nBorders borders.
bool AllRowsHaveBorders(const CRtfTableRowArray& rows, int nBorders)
{
    // True for an empty list; once it returns true, indexes up to nBorders − 1 are in range in
    // every row.
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
        if (BorderCount(rows[r]) < nBorders)
            return false;
    }
    return true;
}

// Column nColumn (1-based) of the row: its width.
int ColumnWidth(const Row& row, int nColumn)
{
    // Column 1 is measured from the row's left edge at 0: borders {1000, 2500} give widths 1000
    // and 1500. The caller must keep nColumn within the border count.
    return nColumn == 1 ? row.m_rightBorders[0] : row.m_rightBorders[nColumn - 1] - row.m_rightBorders[nColumn - 2];
}

void InsertCellText(Row& row, int nIndex, const char* pszText)
{
    // An index past the end appends, so a row with fewer texts than borders still gets the new
    // text, at its end.
    const int nAt = nIndex < static_cast<int>(row.m_cellTexts.GetSize()) ? nIndex : static_cast<int>(row.m_cellTexts.GetSize());
    row.m_cellTexts.InsertAt(nAt, pszText);
}

// The row gets nColumns cells; new columns are 1 cm wide each, beyond its last border.
void SetRowColumns(Row& row, int nColumns)
{
    // Existing borders are kept and new ones step on from the old last border: with 3 borders
    // ending at 4000, going to 5 columns adds 4000 + 1 cm and 4000 + 2 cm. With no borders the
    // steps start at 0, and shrinking truncates both arrays.
    const int nOld = BorderCount(row);
    const int nLast = nOld > 0 ? row.m_rightBorders[nOld - 1] : 0;
    row.m_nCells = nColumns;
    row.m_rightBorders.SetSize(nColumns);
    row.m_cellTexts.SetSize(nColumns);
    for (int j = nOld; j < nColumns; ++j) {
        row.m_rightBorders[j] = nLast + TwipsFromCm(j - nOld + 1);
        row.m_cellTexts[j] = " ";
    }
}

int Clamp(int n, int nMin, int nMax)
{
    return n < nMin ? nMin : (n > nMax ? nMax : n);
}
}  // namespace

int CountShownRows(const CRtfTableRowArray& rows)
{
    int n = 0;
    // Counting stops at the first removed row, so rows shown after a removed one are not counted.
    while (n < rows.GetSize() && !rows[n].m_bRemoved)
        ++n;
    return n;
}

int GetTableColumnCount(const CRtfTableRowArray& rows)
{
    if (rows.GetSize() == 0)
        return 0;
    const int nCells = rows[0].m_nCells;
    const int nBorders = BorderCount(rows[0]);
    // Clamping to the border count keeps later indexes into row 0's borders in range even when
    // m_nCells is larger.
    return Clamp(nCells, 0, nBorders);
}

ETableEdit MoveTableBorder(CRtfTableRowArray& rows, int nBorder, int nTwips)
{
    if (rows.GetSize() == 0)
        return TableNotEdited;
    const int j = nBorder;
    // The border needs a right neighbour b[j] in row 0, hence j below the column count; a
    // one-column table has no movable border.
    if (j < 1 || j >= GetTableColumnCount(rows) || !AllRowsHaveBorders(rows, j))
        return TableEditRefused;
    const CArray<int, int>& b = rows[0].m_rightBorders;
    const int nNew = b[j - 1] + nTwips;
    // Bounds come from row 0 only: moving border 2 of {1000, 2500, 4000} by +1500 gives 4000,
    // equal to b[2], and is allowed, while +1501 is not edited. The other rows get the same shift
    // even where their own neighbours are closer.
    if (nNew < (j == 1 ? 0 : b[j - 2]) || nNew > b[j])
        return TableNotEdited;
    for (INT_PTR r = 0; r < rows.GetSize(); ++r)
        rows[r].m_rightBorders[j - 1] += nTwips;
    return TableEdited;
}

ETableEdit DeleteTableColumn(CRtfTableRowArray& rows, int nColumn)
{
    const int k = nColumn;
    // Two or more columns are required, so the last remaining column is never deleted.
    if (k < 1 || k > GetTableColumnCount(rows) || GetTableColumnCount(rows) < 2 || !AllRowsHaveBorders(rows, k))
        return TableEditRefused;
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
        Row& row = rows[r];
        --row.m_nCells;
        // Removing border k − 1 leaves border k as the right edge of the merged space, so the
        // right neighbour widens; for the last column the table's right edge moves left.
        row.m_rightBorders.RemoveAt(k - 1);
        if (k - 1 < row.m_cellTexts.GetSize())
            row.m_cellTexts.RemoveAt(k - 1);
    }
    return TableEdited;
}

ETableEdit InsertTableColumn(CRtfTableRowArray& rows, int nColumn, BOOL bRight)
{
    const int k = nColumn;
    const int nColumns = GetTableColumnCount(rows);
    if (k < 1 || k > nColumns || nColumns >= CTableProp::MAX_COLUMNS || !AllRowsHaveBorders(rows, k))
        return TableEditRefused;
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
        Row& row = rows[r];
        // Each row is split at the middle of its own width, so rows with differing borders stay
        // consistent within themselves.
        const int w = ColumnWidth(row, k);
        if (bRight) {
            // Width 1001 between 2000 and 3001: w / 2 is 500, the old border moves to 2501 and the
            // copy keeps 3001, leaving 501 on the left and 500 on the right.
            row.m_rightBorders.InsertAt(k, row.m_rightBorders[k - 1]);
            row.m_rightBorders[k - 1] -= w / 2;
            InsertCellText(row, k, "");
        } else {
            // The new border goes in front of the old one at the same middle, so the old border
            // and its text end up as the right half.
            row.m_rightBorders.InsertAt(k - 1, row.m_rightBorders[k - 1] - w / 2);
            InsertCellText(row, k - 1, " ");
        }
        ++row.m_nCells;
    }
    return TableEdited;
}

ETableEdit ChangeTableRowsColumns(CRtfTableRowArray& rows, int nRowCount, int nColumnCount)
{
    const int R = nRowCount;
    const int K = nColumnCount;
    if (R < 0 || R > kMaxTableRows || K < 0 || K > CTableProp::MAX_COLUMNS)
        return TableEditRefused;
    if (rows.GetSize() == 0)
        return R != 0 || K != 0 ? TableEditRefused : TableNotEdited;
    const int D = BorderCount(rows[0]);
    // K equal to row 0's border count counts as no column change, even if other rows have a
    // different count.
    const bool bColumns = K != 0 && K != D;
    // New columns start at a row's last border: every row needs one.
    if (bColumns && !AllRowsHaveBorders(rows, 1))
        return TableEditRefused;

    if (R != 0) {
        const int N = static_cast<int>(rows.GetSize());
        // Copied by value before the loop because Add may reallocate the array, which would
        // invalidate a reference into it.
        const Row last = rows[N - 1];
        for (int i = N; i < R; ++i) {
            Row added = last;
            for (INT_PTR c = 0; c < added.m_cellTexts.GetSize(); ++c)
                added.m_cellTexts[c] = " ";
            added.m_nStart = -1;
            added.m_nEnd = -1;
            rows.Add(added);
        }
        // Surplus rows are only marked, not deleted, and a later larger count clears the mark
        // again: R 3 of 5 rows marks rows 3 and 4.
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            rows[i].m_bRemoved = i < R ? FALSE : TRUE;
    }
    if (!bColumns)
        return R != 0 ? TableEdited : TableNotEdited;
    // Columns change in every row, the rows marked removed included.
    for (INT_PTR r = 0; r < rows.GetSize(); ++r)
        SetRowColumns(rows[r], K);
    return TableEdited;
}

ETableEdit ChangeTableWidth(CRtfTableRowArray& rows, double dNewWidthCm, int nMode)
{
    if (rows.GetSize() == 0)
        return TableNotEdited;
    // Written as a negated comparison so that a NaN width is refused as well.
    if (!(dNewWidthCm <= CmFromTwips(kMaxTableTwips)))
        return TableEditRefused;
    const int e = TwipsFromCm(dNewWidthCm);
    // 0.1 cm itself becomes 57 twips, a little more than 0.1 cm again: compare what was entered too.
    if (dNewWidthCm <= 0.1 || CmFromTwips(e) <= 0.1)
        return TableNotEdited;
    const int nBorders0 = BorderCount(rows[0]);
    if (nBorders0 == 0)
        return TableEditRefused;
    // H is row 0's total width and d the difference the column modes apply: H 5670 and e 6237 give
    // d 567.
    const int H = rows[0].m_rightBorders[nBorders0 - 1];
    const int d = e - H;
    switch (nMode) {
    case TableWidthEven: {
        // Every border of every row in proportion, by the one factor of row 0's width; each
        // truncated. A row wider than row 0 may not grow beyond what a border can hold.
        if (H <= 0)
            return TableEditRefused;
        // e 6000 and H 4000 give the factor 1.5, so a border at 1333 becomes 1999 after
        // truncation.
        const double dFactor = static_cast<double>(e) / H;
        for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
            const CArray<int, int>& b = rows[r].m_rightBorders;
            for (INT_PTR j = 0; j < b.GetSize(); ++j) {
                const double dBorder = b[j] * dFactor;
                // All rows are checked before any row changes, so a border that would overflow int
                // refuses the edit with nothing changed.
                if (!(dBorder > INT_MIN - 1.0 && dBorder < INT_MAX + 1.0))
                    return TableEditRefused;
            }
        }
        for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
            CArray<int, int>& b = rows[r].m_rightBorders;
            for (INT_PTR j = 0; j < b.GetSize(); ++j)
                b[j] = static_cast<int>(b[j] * dFactor);
        }
        return TableEdited;
    }
    case TableWidthFirstColumn:
        if (!AllRowsHaveBorders(rows, 1))
            return TableEditRefused;
        for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
            CArray<int, int>& b = rows[r].m_rightBorders;
            // The first column must keep at least 50 twips. Rows already shifted keep their change
            // when a later row fails.
            if (b[0] + d < 50)
                return TableFirstColumnTooNarrow;
            // Every border moves by d, so the first column takes the whole difference and the
            // other columns keep their widths.
            for (INT_PTR j = 0; j < b.GetSize(); ++j)
                b[j] += d;
        }
        return TableEdited;
    case TableWidthLastColumn:
        if (!AllRowsHaveBorders(rows, 2))
            return TableEditRefused;
        for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
            CArray<int, int>& b = rows[r].m_rightBorders;
            const INT_PTR n = b.GetSize();
            // The last column must keep at least 50 twips: with b[n − 2] at 4000 the last border
            // may not go below 4050.
            if (b[n - 1] + d < b[n - 2] + 50)
                return TableLastColumnTooNarrow;
            b[n - 1] += d;
        }
        return TableEdited;
    default:
        return TableEditRefused;
    }
}

ETableEdit ApplyTableTemplate(CRtfTableRowArray& rows, const CTableProp& prop)
{
    if (!IsUsableTableTemplate(prop))
        return TableEditRefused;
    const int nColumns = prop.m_nCol;
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
        Row& row = rows[r];
        // SetSize keeps the texts of surviving columns and adds empty ones, which the loop below
        // fills with " ".
        row.m_rightBorders.SetSize(nColumns);
        row.m_cellTexts.SetSize(nColumns);
        row.m_nCells = nColumns;
        int nBorder = 0;
        for (int j = 0; j < nColumns; ++j) {
            // Borders accumulate the widths: widths 1000 and 1500 give borders 1000 and 2500.
            nBorder += prop.m_colWidths[j];
            row.m_rightBorders[j] = nBorder;
            if (row.m_cellTexts[j].IsEmpty())
                row.m_cellTexts[j] = " ";
        }
    }
    return TableEdited;
}

ETableEdit MakeTableTemplate(const CRtfTableRowArray& rows, int nColumnCount, int nRowCount, CTableProp& prop)
{
    if (rows.GetSize() == 0 || nColumnCount < 1 || nColumnCount > BorderCount(rows[0]) || nRowCount < 0 ||
        nRowCount > kMaxTableRows)
        return TableEditRefused;
    const CArray<int, int>& b = rows[0].m_rightBorders;
    CTableProp made;
    // The width ends at the last kept column's border, while m_colWidths takes one width for each
    // border of row 0, also beyond nColumnCount.
    made.m_nWidth = b[nColumnCount - 1];
    made.m_nRow = nRowCount;
    made.m_nCol = nColumnCount;
    made.m_colWidths.SetSize(b.GetSize());
    for (INT_PTR j = 0; j < b.GetSize(); ++j)
        made.m_colWidths[j] = j == 0 ? b[0] : b[j] - b[j - 1];
    made.m_defaultTexts.RemoveAll();
    // prop is replaced as a whole by the copy built here.
    prop = made;
    return TableEdited;
}

void BuildTableRows(const CTableProp& prop, CRtfTableRowArray& rows, int& nColumnCount, int& nRowCount)
{
    // Counts are clamped to at least 1, so a template with 0 rows or columns still gives a 1 × 1
    // table.
    nColumnCount = Clamp(prop.m_nCol, 1, CTableProp::MAX_COLUMNS);
    nRowCount = Clamp(prop.m_nRow, 1, kMaxTableRows);
    CArray<int, int> widths;
    widths.SetSize(nColumnCount);
    for (int i = 0; i < nColumnCount; ++i)
        widths[i] = i < prop.m_colWidths.GetSize() ? Clamp(prop.m_colWidths[i], 0, kMaxTableTwips) : TwipsFromCm(1.0);
    CString strRtf;
    BuildTableRtf(nRowCount, nColumnCount, widths.GetData(), prop.m_defaultTexts, strRtf);
    ParseTableRows(strRtf, rows);
}

void TakeTableProp(const CRtfTableRowArray& rows, int nColumnCount, int nRowCount, CTableProp& prop)
{
    if (rows.GetSize() == 0)
        return;
    const CArray<int, int>& b = rows[0].m_rightBorders;
    // Clamped to row 0's borders so that b[j] stays in range; a count of 0 leaves no widths.
    const int nColumns = Clamp(nColumnCount, 0, static_cast<int>(b.GetSize()));
    prop.m_nCol = nColumns;
    // Fields not set here, such as m_nWidth, keep their previous values.
    prop.m_nRow = Clamp(nRowCount, 1, kMaxTableRows);
    prop.m_colWidths.SetSize(nColumns);
    for (int j = 0; j < nColumns; ++j)
        prop.m_colWidths[j] = j == 0 ? b[0] : b[j] - b[j - 1];
}
