/*
 * Keeps the grid's lines in six parallel arrays indexed by line number, which AddLine and
 * RemoveAllItems always grow and clear together. SetupGrid turns them into cells: it sizes the
 * grid, writes each label read-only and gives each value cell its kind, number format or choice
 * list. ExchangeData copies values in either direction between the caller's bound variables and
 * the value cells. Both find a line's cells through GetCellPositions, so the normal and transposed
 * layouts share one code path. A change to the lines or to the transposed flag needs a new
 * SetupGrid before ExchangeData.
 */
#include "CSimpleGrid.h"

namespace
{
// Passed as the scan format of every number cell, so typed text is read as a double; the display
// format is each line's own.
const char* const kScanFormat = "%lf";
// Font weight of heading labels; in the usual Windows weights 700 is bold.
const int kHeadingWeight = 700;
}  // namespace

CSimpleGrid::CSimpleGrid() : m_bTransposed(FALSE)
{
}

CSimpleGrid::~CSimpleGrid()
{
    // Also frees the owned copies of the choice lists.
    RemoveAllItems();
}

// Appends one entry to each of the six parallel arrays, so one index addresses all data of a line;
// the returned index is the count minus one, e.g. 0 for the first line. A null label or format
// becomes an empty string, and the items are copied, so the caller's array may go away after the
// call.
int CSimpleGrid::AddLine(LPCSTR pszLabel, void* pBinding, preDefCellType nKind, LPCSTR pszFormat, double dFactor,
                         const CStringArray* pItems)
{
    m_labels.Add(pszLabel != NULL ? pszLabel : "");
    m_bindings.Add(pBinding);
    m_kinds.Add(nKind);
    m_formats.Add(pszFormat != NULL ? pszFormat : "");
    m_factors.Add(dFactor);
    CStringArray* pCopy = NULL;
    if (pItems != NULL) {
        pCopy = new CStringArray;
        pCopy->Copy(*pItems);
    }
    m_choiceLists.Add(pCopy);
    return GetItemCount() - 1;
}

int CSimpleGrid::AddText(LPCSTR pszLabel, CString* pValue)
{
    return AddLine(pszLabel, pValue, CellText, NULL, 0.0, NULL);
}

int CSimpleGrid::AddInt(LPCSTR pszLabel, int* pValue)
{
    return AddLine(pszLabel, pValue, CellInt, NULL, 0.0, NULL);
}

int CSimpleGrid::AddDouble(LPCSTR pszLabel, double* pValue, LPCSTR pszFormat, double dFactor)
{
    return AddLine(pszLabel, pValue, CellDouble, pszFormat, dFactor, NULL);
}

int CSimpleGrid::AddCheck(LPCSTR pszLabel, BOOL* pValue)
{
    return AddLine(pszLabel, pValue, CellCheck, NULL, 0.0, NULL);
}

int CSimpleGrid::AddCombo(LPCSTR pszLabel, CString* pValue, const CStringArray& items)
{
    return AddLine(pszLabel, pValue, CellCombo, NULL, 0.0, &items);
}

int CSimpleGrid::AddList(LPCSTR pszLabel, int* pIndex, const CStringArray& items)
{
    return AddLine(pszLabel, pIndex, CellComboList, NULL, 0.0, &items);
}

int CSimpleGrid::AddButton(LPCSTR pszLabel, CString* pText)
{
    return AddLine(pszLabel, pText, CellButton, NULL, 0.0, NULL);
}

int CSimpleGrid::AddFormula(LPCSTR pszLabel, CDouble* pValue, LPCSTR pszFormat)
{
    return AddLine(pszLabel, pValue, CellFormula, pszFormat, 0.0, NULL);
}

// A heading has no binding and kind CellUnused, which SetupGrid shows as a bold label and
// ExchangeData skips.
int CSimpleGrid::AddHeading(LPCSTR pszLabel)
{
    return AddLine(pszLabel, NULL, CellUnused, NULL, 0.0, NULL);
}

BOOL CSimpleGrid::SetItem(int nIndex, LPCSTR pszLabel, void* pBinding)
{
    // SetItemFormat and SetItemList rely on this check too: they change their own arrays only
    // after it passed.
    if (!IsLine(nIndex))
        return FALSE;
    m_labels[nIndex] = pszLabel != NULL ? pszLabel : "";
    m_bindings[nIndex] = pBinding;
    return TRUE;
}

BOOL CSimpleGrid::SetItemFormat(int nIndex, LPCSTR pszLabel, void* pBinding, LPCSTR pszFormat)
{
    if (!SetItem(nIndex, pszLabel, pBinding))
        return FALSE;
    m_formats[nIndex] = pszFormat != NULL ? pszFormat : "";
    return TRUE;
}

BOOL CSimpleGrid::SetItemList(int nIndex, LPCSTR pszLabel, void* pBinding, const CStringArray& items)
{
    // Refused before anything changes, so that no error leaves a half-changed line.
    if (!SetItem(nIndex, pszLabel, pBinding))
        return FALSE;
    // An empty items array keeps the line's current list; the new copy is made before the old one
    // is freed.
    if (items.GetSize() > 0) {
        CStringArray* pCopy = new CStringArray;
        pCopy->Copy(items);
        delete m_choiceLists[nIndex];
        m_choiceLists[nIndex] = pCopy;
    }
    return TRUE;
}

void CSimpleGrid::RemoveAllItems()
{
    for (INT_PTR i = 0; i < m_choiceLists.GetSize(); ++i)
        delete m_choiceLists[i];
    m_choiceLists.RemoveAll();
    m_labels.RemoveAll();
    m_bindings.RemoveAll();
    m_kinds.RemoveAll();
    m_formats.RemoveAll();
    m_factors.RemoveAll();
}

CTRXGridCtrl::preDefCellType CSimpleGrid::GetItemKind(int nIndex) const
{
    // An index outside the lines answers CellUnused, the same kind a heading has.
    return IsLine(nIndex) ? m_kinds[nIndex] : CellUnused;
}

void CSimpleGrid::GetCellPositions(int nIndex, int& nLabelRow, int& nLabelCol, int& nValueRow, int& nValueCol) const
{
    // Example for index 3: transposed gives label (0,3) and value (1,3), otherwise label (3,0) and
    // value (3,1). The index is not checked here.
    if (m_bTransposed) {
        nLabelRow = 0;
        nLabelCol = nIndex;
        nValueRow = 1;
        nValueCol = nIndex;
    } else {
        nLabelRow = nIndex;
        nLabelCol = 0;
        nValueRow = nIndex;
        nValueCol = 1;
    }
}

void CSimpleGrid::ApplyNumberFormat(int nIndex)
{
    int nLabelRow, nLabelCol, nValueRow, nValueCol;
    GetCellPositions(nIndex, nLabelRow, nLabelCol, nValueRow, nValueCol);
    // Formula lines use 1.0, not the stored factor (AddFormula stores 0.0), so their result is
    // shown unscaled; a number line with factor 100 shows 0.25 as 25.
    const double dFactor = m_kinds[nIndex] == CellFormula ? 1.0 : m_factors[nIndex];
    SetNumberFormat(nValueRow, nValueCol, kScanFormat, m_formats[nIndex], dFactor);
}

void CSimpleGrid::SetupGrid()
{
    const int nLines = GetItemCount();
    // Transposed: two rows and one column per line, all of the same weight; otherwise one row per
    // line and two columns of the same weight.
    if (m_bTransposed) {
        Init(2, nLines, 0, 0);
        for (int c = 0; c < nLines; ++c)
            SetColumnWeight(c, 100);
    } else {
        Init(nLines, 2, 0, 0);
        SetColumnWeight(0, 100);
        SetColumnWeight(1, 100);
    }

    for (int i = 0; i < nLines; ++i) {
        int nLabelRow, nLabelCol, nValueRow, nValueCol;
        GetCellPositions(i, nLabelRow, nLabelCol, nValueRow, nValueCol);
        SetText(nLabelRow, nLabelCol, m_labels[i]);
        SetCellReadOnly(nLabelRow, nLabelCol, TRUE);
        const preDefCellType nKind = m_kinds[i];
        // A heading gets a bold Arial label and an empty read-only text cell beside it, so nothing
        // can be typed there.
        if (nKind == CellUnused) {
            SetCellFont(nLabelRow, nLabelCol, "Arial", FALSE, FALSE, -1, kHeadingWeight);
            SetCellType(nValueRow, nValueCol, CellText);
            SetText(nValueRow, nValueCol, "");
            SetCellReadOnly(nValueRow, nValueCol, TRUE);
            continue;
        }
        SetCellType(nValueRow, nValueCol, nKind);
        // Only number cells get their format here; formula cells get theirs from ApplyNumberFormat
        // each time ExchangeData writes them. A choice line without a list gets no SetComboItems
        // call.
        if (nKind == CellDouble)
            SetNumberFormat(nValueRow, nValueCol, kScanFormat, m_formats[i], m_factors[i]);
        else if ((nKind == CellCombo || nKind == CellComboList) && m_choiceLists[i] != NULL)
            SetComboItems(nValueRow, nValueCol, m_choiceLists[i]);
    }

    // The caption goes on column 0 only, which in the transposed layout is the first line's
    // column.
    if (!m_strCaption.IsEmpty())
        SetColumnCaption(0, m_strCaption);
    RecalcLayout();
}

void CSimpleGrid::ExchangeData(BOOL bSave)
{
    // Lines without a binding, such as headings, are skipped.
    for (int i = 0; i < GetItemCount(); ++i) {
        void* pBinding = m_bindings[i];
        if (pBinding == NULL)
            continue;
        int nLabelRow, nLabelCol, r, c;
        GetCellPositions(i, nLabelRow, nLabelCol, r, c);
        switch (m_kinds[i]) {
        case CellText:
            if (bSave)
                ReadText(r, c, *static_cast<CString*>(pBinding));
            else
                WriteText(r, c, *static_cast<CString*>(pBinding));
            break;
        case CellInt:
            if (bSave)
                ReadInt(r, c, *static_cast<int*>(pBinding));
            else
                WriteInt(r, c, *static_cast<int*>(pBinding));
            break;
        case CellDouble:
            if (bSave) {
                ReadDouble(r, c, *static_cast<double*>(pBinding));
            } else {
                // The format is applied again before each write, so a format that SetItemFormat
                // changed after SetupGrid is used.
                ApplyNumberFormat(i);
                WriteDouble(r, c, *static_cast<double*>(pBinding));
            }
            break;
        case CellCheck:
            if (bSave)
                ReadCheck(r, c, *static_cast<BOOL*>(pBinding));
            else
                WriteCheck(r, c, *static_cast<BOOL*>(pBinding));
            break;
        case CellCombo:
            if (bSave)
                ReadComboText(r, c, *static_cast<CString*>(pBinding));
            else
                WriteComboText(r, c, *static_cast<CString*>(pBinding));
            break;
        case CellComboList:
            if (bSave)
                ReadComboIndex(r, c, *static_cast<int*>(pBinding));
            else
                WriteComboIndex(r, c, *static_cast<int*>(pBinding));
            break;
        case CellButton:
            // Button lines are only written: the bound text is the button's caption and is never
            // read back.
            if (!bSave)
                SetButtonText(r, c, *static_cast<CString*>(pBinding));
            break;
        case CellFormula:
            if (bSave) {
                ReadFormula(r, c, *static_cast<CDouble*>(pBinding));
            } else {
                ApplyNumberFormat(i);
                WriteFormula(r, c, *static_cast<CDouble*>(pBinding));
            }
            break;
        default:
            break;
        }
    }
}
