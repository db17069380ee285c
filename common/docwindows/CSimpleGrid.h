#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CTRXGridCtrl.h"

// A small grid of labelled lines, each bound to a variable of the caller: a label cell and a
// value cell per line (one row per line, or one column per line when transposed). ExchangeData
// moves the values between the variables and the cells. Every line kind of the program grid is
// offered: text, integer, number, check box, editable choice, list choice, button, formula and
// heading.
class CSimpleGrid : public CTRXGridCtrl
{
public:
    CSimpleGrid();
    virtual ~CSimpleGrid();

    CSimpleGrid(const CSimpleGrid&) = delete;
    CSimpleGrid& operator=(const CSimpleGrid&) = delete;

    // Each add returns the index of the new line. The bound variables must outlive the grid's use.
    int AddText(LPCSTR pszLabel, CString* pValue);
    int AddInt(LPCSTR pszLabel, int* pValue);
    // The cell shows value x factor in the display format.
    int AddDouble(LPCSTR pszLabel, double* pValue, LPCSTR pszFormat, double dFactor);
    int AddCheck(LPCSTR pszLabel, BOOL* pValue);
    // A choice the user may also type into; the text is bound.
    int AddCombo(LPCSTR pszLabel, CString* pValue, const CStringArray& items);
    // A choice of the items only; the index of the chosen item is bound.
    int AddList(LPCSTR pszLabel, int* pIndex, const CStringArray& items);
    int AddButton(LPCSTR pszLabel, CString* pText);
    int AddFormula(LPCSTR pszLabel, CDouble* pValue, LPCSTR pszFormat);
    int AddHeading(LPCSTR pszLabel);

    // Replace label and binding (and format, and the choice list when items are given) of an
    // existing line; the kind stays. An index outside the lines changes nothing: FALSE.
    BOOL SetItem(int nIndex, LPCSTR pszLabel, void* pBinding);
    BOOL SetItemFormat(int nIndex, LPCSTR pszLabel, void* pBinding, LPCSTR pszFormat);
    BOOL SetItemList(int nIndex, LPCSTR pszLabel, void* pBinding, const CStringArray& items);
    void RemoveAllItems();

    int GetItemCount() const { return static_cast<int>(m_labels.GetSize()); }
    preDefCellType GetItemKind(int nIndex) const;
    void GetCellPositions(int nIndex, int& nLabelRow, int& nLabelCol, int& nValueRow, int& nValueCol) const;

    // One column per line instead of one row; takes effect in the next SetupGrid.
    void SetTransposed(BOOL bTransposed) { m_bTransposed = bTransposed; }
    // Caption of column 0 (shown when not empty); takes effect in the next SetupGrid.
    void SetCaption(LPCSTR pszCaption) { m_strCaption = pszCaption != NULL ? pszCaption : ""; }

    virtual void SetupGrid() override;
    // bSave: every cell into its bound variable; otherwise every bound variable into its cell.
    virtual void ExchangeData(BOOL bSave) override;

protected:
    int AddLine(LPCSTR pszLabel, void* pBinding, preDefCellType nKind, LPCSTR pszFormat, double dFactor,
                const CStringArray* pItems);
    BOOL IsLine(int nIndex) const { return nIndex >= 0 && nIndex < GetItemCount(); }
    void ApplyNumberFormat(int nIndex);

    CStringArray m_labels;
    CArray<void*, void*> m_bindings;
    CArray<preDefCellType, preDefCellType> m_kinds;
    CStringArray m_formats;
    CArray<double, double> m_factors;
    CArray<CStringArray*, CStringArray*> m_choiceLists;   // owned
    BOOL m_bTransposed;
    CString m_strCaption;
};
