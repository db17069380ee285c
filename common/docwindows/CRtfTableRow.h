#pragma once

#include "COleRichEditCtrl.h"

// One row of a simple RTF table, as the table dialog changes it: its cell borders, cell texts
// and where the row lies in the RTF text it was read from.
class COleRichEditCtrl::CRtfTableRow
{
public:
    CRtfTableRow();
    CRtfTableRow(const CRtfTableRow& other);
    CRtfTableRow& operator=(const CRtfTableRow& other);

    // The row's RTF: "\trowd", the properties, the borders, "\pard\intbl", the cells, "\row".
    BOOL ToRtf(CString& out) const;

    BOOL m_bRemoved;
    int m_nCells;
    CArray<int, int> m_rightBorders;   // twips from the row's left edge
    CStringArray m_cellTexts;          // RTF of each cell, without "\pard\intbl"
    CString m_strProperties;           // between "\trowd" and the first "\cellx"
    int m_nStart;                      // position of "\trowd"; -1 for an added row
    int m_nEnd;                        // position after "\row"; -1 for an added row
};

typedef CArray<COleRichEditCtrl::CRtfTableRow> CRtfTableRowArray;

// Replaces rows by the table rows of rtf; the number of rows, or -1 for a text with nested
// tables. Rows written with or without "\intbl" (the control writes them without) are read.
int ParseTableRows(const char* rtf, CRtfTableRowArray& rows);

// A complete RTF document holding one table of nRows × nCols cells; texts are taken row by row.
void BuildTableRtf(int nRows, int nCols, const int* widths, const CStringArray& texts, CString& out);
