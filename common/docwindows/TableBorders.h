#pragma once

#include "CRtfTableRow.h"

class CTableProp;

// What the table dialog does to its table rows: column borders moved, columns inserted and
// deleted, row and column counts and the total width changed, templates applied and made.
// Borders are twips from the row's left edge; row 0 is the first row of the list and stands
// for the table where the rows differ. Arguments that do not fit the table are refused before
// anything changes.

enum ETableEdit
{
    TableEdited,                 // the rows changed
    TableNotEdited,              // nothing to do or a move that is not allowed: rows unchanged
    TableEditRefused,            // the arguments do not fit the table: rows unchanged
    TableFirstColumnTooNarrow,   // width mode 1: the rows before the failing one keep their change
    TableLastColumnTooNarrow     // width mode 2: likewise
};

// Width modes of the total width.
enum ETableWidthMode
{
    TableWidthEven,        // every border in proportion
    TableWidthFirstColumn, // the first column takes the difference
    TableWidthLastColumn   // the last column takes the difference
};

// Rows from the start of the list up to the first row marked removed.
int CountShownRows(const CRtfTableRowArray& rows);
// Columns of the table: the cell count of row 0 (at most its border count); 0 without rows.
int GetTableColumnCount(const CRtfTableRowArray& rows);

// Moves border nBorder (1 … columns − 1: the right border of column nBorder) of every row by
// nTwips. Not edited when the border would pass its left neighbour (or 0) or its right one
// in row 0; reaching it is allowed.
ETableEdit MoveTableBorder(CRtfTableRowArray& rows, int nBorder, int nTwips);
// Deletes column nColumn (1-based) in every row; its right neighbour takes over the width (the
// last column: the table narrows). The only column is not deleted.
ETableEdit DeleteTableColumn(CRtfTableRowArray& rows, int nColumn);
// Splits column nColumn (1-based) of every row at its middle (an odd width gives the extra twip
// to the left part): bRight FALSE gives the left half a new cell " " and the old text moves right;
// TRUE gives the right half a new empty cell.
ETableEdit InsertTableColumn(CRtfTableRowArray& rows, int nColumn, BOOL bRight);
// nRowCount (0: keep) rows are shown: surplus rows are marked removed, missing ones appended
// as copies of the last row with cells " " (start and end -1). nColumnCount (0: keep) columns:
// surplus columns cut, new ones 1 cm wide each with " ".
ETableEdit ChangeTableRowsColumns(CRtfTableRowArray& rows, int nRowCount, int nColumnCount);
// Total width dNewWidthCm in the mode (ETableWidthMode); 0.1 cm or less is not edited.
ETableEdit ChangeTableWidth(CRtfTableRowArray& rows, double dNewWidthCm, int nMode);

// The template's columns and widths for every row (empty cells become " "); its row count is
// not applied. Refused for a template no table can have.
ETableEdit ApplyTableTemplate(CRtfTableRowArray& rows, const CTableProp& prop);
// A template of the table: nColumnCount (1 … borders of row 0) columns, the widths of row 0,
// nRowCount rows, no default texts.
ETableEdit MakeTableTemplate(const CRtfTableRowArray& rows, int nColumnCount, int nRowCount, CTableProp& prop);

// The rows of a new table from a sub-document's properties, counts limited to what a table can
// have (1 … 63 columns, 1 … kMaxTableRows rows, widths 0 … kMaxTableTwips, 1 cm for a missing width).
void BuildTableRows(const CTableProp& prop, CRtfTableRowArray& rows, int& nColumnCount, int& nRowCount);
// What a sub-document keeps of the table: the counts (columns at most the borders of row 0, rows
// 1 … kMaxTableRows) and as many widths as columns, from row 0.
void TakeTableProp(const CRtfTableRowArray& rows, int nColumnCount, int nRowCount, CTableProp& prop);
