/*
 * Stores a table's dialog settings as named integer and string attributes of an element through
 * the NORVIK calls, and supplies the seven-column defaults a new table starts with. ReadXml reads
 * and checks every number into locals and only then assigns the members, so a refused element
 * leaves the object unchanged. WriteXml writes the same attribute names. The copy constructor
 * starts from zero and delegates to operator=.
 */
#include "CTableProp.h"

#include <norvik.h>

namespace
{
const char* const kCol = "nCol";
const char* const kRow = "nRow";
const char* const kWidth = "nWidth";
const char* const kNumOfDefaultText = "numOfDefaultText";

// One width per default column: seven entries for m_nCol 7, summing to 9014 twips.
const int kDefaultWidths[] = { 2835, 850, 283, 2948, 397, 964, 737 };

CString ColWidthName(int i)
{
    CString strName;
    strName.Format("colWidth_%ld", static_cast<long>(i));
    return strName;
}

// A whole number; missing is 0. False for a text that is none, which is also read the
// library's way, so that a position read while its numbers are watched is refused as a whole.
bool ReadWhole(int hElement, const char* pszName, int& n)
{
    n = 0;
    if (NORVIK_ReadInt(hElement, pszName, &n) >= 0)
        return true;
    NORVIK_GetInt(hElement, pszName);
    return false;
}

CString DefaultTextName(int i)
{
    CString strName;
    strName.Format("defaultText_%ld", static_cast<long>(i));
    return strName;
}
}

CTableProp::CTableProp() : m_nCol(7), m_nRow(2), m_nWidth(160)
{
    m_colWidths.SetSize(sizeof(kDefaultWidths) / sizeof(kDefaultWidths[0]));
    for (INT_PTR i = 0; i < m_colWidths.GetSize(); ++i)
        m_colWidths[i] = kDefaultWidths[i];
}

// Starts from zero integers and empty arrays, then takes every member from other through
// operator=.
CTableProp::CTableProp(const CTableProp& other) : m_nCol(0), m_nRow(0), m_nWidth(0)
{
    *this = other;
}

CTableProp& CTableProp::operator=(const CTableProp& other)
{
    if (this == &other)
        return *this;
    m_nCol = other.m_nCol;
    m_nRow = other.m_nRow;
    m_nWidth = other.m_nWidth;
    m_colWidths.SetSize(other.m_colWidths.GetSize());
    for (INT_PTR i = 0; i < other.m_colWidths.GetSize(); ++i)
        m_colWidths[i] = other.m_colWidths[i];
    m_defaultTexts.SetSize(other.m_defaultTexts.GetSize());
    for (INT_PTR i = 0; i < other.m_defaultTexts.GetSize(); ++i)
        m_defaultTexts[i] = other.m_defaultTexts[i];
    return *this;
}

BOOL CTableProp::ReadXml(int hElement)
{
    if (hElement == 0)
        return FALSE;
    // A count or width that is no whole number ("2.5", "", "99999999999") damages the element:
    // it is neither 0 nor the number it starts with.
    int nCol = 0;
    int nTexts = 0;
    int nRow = 0;
    int nWidth = 0;
    // Short-circuits: the first attribute that fails stops the remaining reads and refuses the
    // element; the text count is read second, before row and width.
    if (!ReadWhole(hElement, kCol, nCol) || !ReadWhole(hElement, kNumOfDefaultText, nTexts) ||
        !ReadWhole(hElement, kRow, nRow) || !ReadWhole(hElement, kWidth, nWidth))
        return FALSE;
    // Only the two counts are bounded, because they size the arrays below: nCol 63 passes, 64 is
    // refused, and 0 gives an empty width list.
    if (nCol < 0 || nCol > MAX_COLUMNS || nTexts < 0 || nTexts > MAX_DEFAULT_TEXTS)
        return FALSE;
    // The widths go to a local array first, so a bad "colWidth_5" returns FALSE with the members
    // untouched.
    CArray<int, int> colWidths;
    colWidths.SetSize(nCol);
    for (int i = 0; i < nCol; ++i) {
        int nColWidth = 0;
        if (!ReadWhole(hElement, ColWidthName(i), nColWidth))
            return FALSE;
        colWidths[i] = nColWidth;
    }
    // Every number has been read; from here the members change and the function returns TRUE,
    // since the text reads below have no failure branch.
    m_nCol = nCol;
    m_nRow = nRow;
    m_nWidth = nWidth;
    m_colWidths.SetSize(nCol);
    for (int i = 0; i < nCol; ++i)
        m_colWidths[i] = colWidths[i];
    m_defaultTexts.SetSize(nTexts);
    for (int i = 0; i < nTexts; ++i)
        m_defaultTexts[i] = NORVIK_GetString(hElement, DefaultTextName(i));
    return TRUE;
}

void CTableProp::WriteXml(int hElement) const
{
    if (hElement == 0)
        return;
    NORVIK_SetInt(hElement, kCol, m_nCol);
    NORVIK_SetInt(hElement, kRow, m_nRow);
    NORVIK_SetInt(hElement, kWidth, m_nWidth);
    for (int i = 0; i < static_cast<int>(m_colWidths.GetSize()); ++i)
        NORVIK_SetInt(hElement, ColWidthName(i), m_colWidths[i]);
    // The count comes from the array's size, so ReadXml reads back exactly the texts written.
    NORVIK_SetInt(hElement, kNumOfDefaultText, static_cast<int>(m_defaultTexts.GetSize()));
    for (int i = 0; i < static_cast<int>(m_defaultTexts.GetSize()); ++i)
        NORVIK_SetString(hElement, DefaultTextName(i), m_defaultTexts[i]);
}
