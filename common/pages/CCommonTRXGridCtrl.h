#pragma once

#include "CTRXGridCtrl.h"

// Base of the grids of the shared catalogue dialogs: each moves its values with the dialog's
// record (ExchangeData); a selected cell is handled as by every program grid.
class CCommonTRXGridCtrl : public CTRXGridCtrl
{
public:
    CCommonTRXGridCtrl();
    virtual ~CCommonTRXGridCtrl();

    virtual void ExchangeData(BOOL bSave) override = 0;
    virtual void OnCellSelected(int nRow, int nCol);
    virtual void OnSelectingCell(int nRow, int nCol) override;

protected:
    DECLARE_MESSAGE_MAP()
};
