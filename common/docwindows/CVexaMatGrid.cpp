/*
 * Sets up the import grid with a header row and five columns, shows one row per item with only the
 * tick editable, and reads the ticks back into the items. The ticks of a database path are kept as
 * a bit mask of kMarkBits bits, which IsMarked reads and MergeMarks updates.
 */
#include "CVexaMatGrid.h"

#include "CTranslationSection.h"
#include "FormulaRecognition.h"

namespace
{
enum { kColActive, kColDescription, kColVariable, kColValue, kColUnit, kColCount };

struct SColumn
{
    const char* pszCaption;
    int nWeight;
};

// Weights are relative to each other and add up to 110; the description gets about half the width.
const SColumn kColumns[kColCount] = {
    { "Aktiv?", 10 }, { "Bezeichnung", 50 }, { "Variable", 20 }, { "Wert", 15 }, { "Einheit", 15 },
};

CString PlainText(const CString& strRtf)
{
    CString strPlain;
    RtfToPlainText(strPlain, strRtf, 0, NULL);
    return strPlain;
}
}

CVexaMatGrid::CImportItem::CImportItem() : active(FALSE)
{
}

CVexaMatGrid::CVexaMatGrid()
{
}

CVexaMatGrid::~CVexaMatGrid()
{
}

void CVexaMatGrid::SetupGrid()
{
    CTranslationSection texts;
    texts.Set("kalvon_i_Vexa", "MatGrid");
    Init(1, kColCount, 1, 0);
    for (int c = 0; c < kColCount; ++c) {
        SetCenteredText(0, c, texts.Translate(kColumns[c].pszCaption));
        SetColumnWeight(c, kColumns[c].nWeight);
    }
    RecalcLayout();
}

void CVexaMatGrid::InitRow(int nRow)
{
    SetCellType(nRow, kColActive, CellCheck);
    // Only the tick can be changed; the other cells of a row are read-only.
    SetCellReadOnly(nRow, kColActive, FALSE);
    for (int c = kColDescription; c < kColCount; ++c)
        SetCellReadOnly(nRow, c, TRUE);
}

BOOL CVexaMatGrid::ExchangeItems(BOOL bSave)
{
    const int nItems = static_cast<int>(m_items.GetSize());
    if (bSave) {
        // Rows the grid does not have leave their items as they are.
        const int nRows = GetRowCount() - 1;
        for (int i = 0; i < nItems && i < nRows; ++i)
            m_items[i].active = GetCheck(i + 1, kColActive) != 0 ? TRUE : FALSE;
        return TRUE;
    }
    // One row for each item plus the header row; with no items only the header remains.
    SetRows(nItems + 1);
    for (int i = 0; i < nItems; ++i) {
        const CImportItem& item = m_items[i];
        SetCheck(i + 1, kColActive, item.active ? 1 : 0);
        SetText(i + 1, kColDescription, PlainText(item.description));
        SetText(i + 1, kColVariable, PlainText(item.variable));
        // The value is already plain text, as shown, and is not converted like the other texts.
        SetText(i + 1, kColValue, item.value);
        SetText(i + 1, kColUnit, PlainText(item.unit));
    }
    RecalcLayout();
    if (::IsWindow(m_hWnd))
        Invalidate();
    return TRUE;
}

BOOL CVexaMatGrid::IsMarked(unsigned int nMarks, int i)
{
    // Indexes outside 0 to 31 are never marked, and the guard also keeps the shift below the width
    // of the mask.
    return i >= 0 && i < kMarkBits && (nMarks & (1u << i)) != 0 ? TRUE : FALSE;
}

unsigned int CVexaMatGrid::MergeMarks(unsigned int nOld, const CArray<CImportItem, const CImportItem&>& items)
{
    unsigned int nMarks = nOld;
    // Items from 32 on have no bit and leave no mark.
    for (int i = 0; i < items.GetSize() && i < kMarkBits; ++i) {
        if (items[i].active)
            nMarks |= 1u << i;
        else
            nMarks &= ~(1u << i);
    }
    return nMarks;
}
