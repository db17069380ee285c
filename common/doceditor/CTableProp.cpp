#include "CTableProp.h"

#include <norvik.h>

namespace
{
const char* const kCol = "nCol";
const char* const kRow = "nRow";
const char* const kWidth = "nWidth";
const char* const kNumOfDefaultText = "numOfDefaultText";

const int kDefaultWidths[] = { 2835, 850, 283, 2948, 397, 964, 737 };

CString ColWidthName(int i)
{
    CString strName;
    strName.Format("colWidth_%ld", static_cast<long>(i));
    return strName;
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
    const int nCol = NORVIK_GetInt(hElement, kCol);
    const int nTexts = NORVIK_GetInt(hElement, kNumOfDefaultText);
    if (nCol < 0 || nCol > MAX_COLUMNS || nTexts < 0 || nTexts > MAX_DEFAULT_TEXTS)
        return FALSE;
    m_nCol = nCol;
    m_nRow = NORVIK_GetInt(hElement, kRow);
    m_nWidth = NORVIK_GetInt(hElement, kWidth);
    m_colWidths.SetSize(nCol);
    for (int i = 0; i < nCol; ++i)
        m_colWidths[i] = NORVIK_GetInt(hElement, ColWidthName(i));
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
    NORVIK_SetInt(hElement, kNumOfDefaultText, static_cast<int>(m_defaultTexts.GetSize()));
    for (int i = 0; i < static_cast<int>(m_defaultTexts.GetSize()); ++i)
        NORVIK_SetString(hElement, DefaultTextName(i), m_defaultTexts[i]);
}
