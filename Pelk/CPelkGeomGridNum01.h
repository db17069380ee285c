#pragma once

#include "CTRXGridCtrlPelk.h"

// The cross-section of the shaft and the foot enlargement: the form (circle, rectangle, free
// form by area and perimeter) shows only its own dimensions; the foot cells take input only with
// a foot enlargement. Every change is stored at once and redraws the preview; selecting a value
// highlights its dimension in the 2D sketch.
class CPelkGeomGridNum01 : public CTRXGridCtrlPelk
{
public:
    enum { RowForm = 1, RowDiameter, RowWidth, RowThickness, RowArea, RowPerimeter, RowWithFoot, RowFoot,
           RowFootHeight, RowCount };
    static const int ValueColumn = 3;

    CPelkGeomGridNum01();
    virtual ~CPelkGeomGridNum01();

    virtual void OnCheckChanged(int nRow, int nCol) override;
    virtual void OnComboSelChanged(int nRow, int nCol, int nIndex) override;
    virtual void OnSelectingCell(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
    virtual void InitRow(int nRow) override;
    // Saving takes the cells only when one differs from the data, and then redraws the preview.
    virtual void ExchangeData(BOOL bSave) override;

    // Rows by the form, foot cells by the foot switch, the foot's label and unit by the form.
    void UpdateCellStates();

private:
    BOOL m_bInExchange;
};
