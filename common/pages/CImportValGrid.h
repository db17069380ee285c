#pragma once

#include <afxtempl.h>

#include "CImportData.h"
#include "CTRXGridCtrl.h"

class CDlgImportVal;

// The values chosen in the value import dialog: where each comes from, the variable name it is
// to have (the one column the user may edit) and its value with unit.
class CImportValGrid : public CTRXGridCtrl
{
public:
    enum { ColPath = 0, ColName, ColValue, ColCount };
    enum : UINT { MenuDelete = 1 };

    CImportValGrid();

    virtual void SetupGrid() override;
    virtual void InitRow(int nRow) override;
    virtual void ExchangeData(BOOL bSave) override;
    virtual void OnMenuCommand(int nRow, int nCol, UINT nID) override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;

    // A value of a path already listed (exact comparison) replaces it without a redraw;
    // another one is appended and shown.
    void AddValue(const CImportData::ImpVal& value);
    // Removes every value of the value's path and shows the rest.
    void RemoveValue(const CImportData::ImpVal& value);
    // The values with the names as edited.
    void GetValues(CArray<CImportData::ImpVal, const CImportData::ImpVal&>& values);
    // Forgets every value and shows the empty grid.
    void RemoveAllValues();

    // Data
    CDlgImportVal* m_pOwner;        // the dialog; not owned
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> m_values;
};
