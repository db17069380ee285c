#pragma once

#include <afxtempl.h>

#include "CTRXGridCtrl.h"
#include "CVexaRichEditText.h"
#include "CVexaSubData.h"

// The grid of the formula overview: one row per formula of the document with its variable,
// expression and result, and check boxes that make the variable an export value or an input
// value with a description and a unit.
class CFormulaGrid : public CTRXGridCtrl
{
public:
    typedef CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&> CValueList;

    // Columns.
    enum
    {
        ColDesc = 0,
        ColName = 1,
        ColExpression = 2,
        ColResult = 3,
        ColUnit = 4,
        ColExport = 5,
        ColInput = 6,
        ColCount = 7
    };

    CFormulaGrid();
    virtual ~CFormulaGrid();

    CFormulaGrid(const CFormulaGrid&) = delete;
    CFormulaGrid& operator=(const CFormulaGrid&) = delete;

    virtual void OnCheckChanged(int nRow, int nCol) override;
    virtual void SetupGrid() override;

    // FALSE: fills the grid from the formulas and the two value lists; TRUE: rewrites both
    // lists from the ticked rows, in the order of the formulas. FALSE when a list is missing
    // (nothing is touched).
    BOOL ExchangeFormulas(BOOL bSave);

    // Set by the caller before the grid is filled; none owned.
    CFormulaList* m_pFormulas;
    CValueList* m_pExportValues;
    CValueList* m_pInputValues;

protected:
    // Description and unit of the row are editable exactly while one of its boxes is ticked.
    void UpdateRowEditing(int nRow);
    // The row's formula has a variable that can be exported.
    BOOL HasVariable(int nRow) const;
};
