#pragma once

#include <afx.h>
#include <afxtempl.h>

// The table properties of a sub-document: the last settings of the table dialog, also the
// content of a table template. Widths in twips.
class CTableProp
{
public:
    // Largest column count and default-text count an element may bring.
    enum { MAX_COLUMNS = 63, MAX_DEFAULT_TEXTS = 63 };

    CTableProp();
    CTableProp(const CTableProp& other);
    CTableProp& operator=(const CTableProp& other);

    // Reads "nCol", "nRow", "nWidth", "colWidth_<i>" and "numOfDefaultText" with
    // "defaultText_<i>". An element whose column or text count lies outside 0 to 63 (a
    // damaged or foreign document) is refused: FALSE, and nothing changes.
    BOOL ReadXml(int hElement);
    void WriteXml(int hElement) const;

    // Data, in declaration order.
    CArray<int, int> m_colWidths;
    CStringArray m_defaultTexts;
    int m_nCol;
    int m_nRow;
    int m_nWidth;
};
