#pragma once

#include "CTRXGridCtrlPelk.h"

// Length and inclination of the pile; stored at once, the length highlighted in the 2D sketch
// when selected.
class CPelkGeomGridNum02 : public CTRXGridCtrlPelk
{
public:
    enum { RowLength = 1, RowInclination, RowCount };
    static const int ValueColumn = 3;

    CPelkGeomGridNum02();
    virtual ~CPelkGeomGridNum02();

    virtual void OnCheckChanged(int nRow, int nCol) override;
    virtual void OnSelectingCell(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
    virtual void InitRow(int nRow) override;
    virtual void ExchangeData(BOOL bSave) override;
};
