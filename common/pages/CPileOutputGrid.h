#pragma once

#include "CTRXGridCtrl.h"
#include "PileOutputTable.h"

class CPileOutputDlg;

// One grid of the output-control dialog: the switches of a table of rows as check boxes on the
// dialog's working copy, under a caption.
class CPileOutputGrid : public CTRXGridCtrl
{
public:
    CPileOutputGrid();
    virtual ~CPileOutputGrid();

    // The rows, their caption and texts; before SetupGrid.
    void SetOutputRows(const PileOutputTable& table, const char* pszCaption, const PileOutputRow* pRows, int nRows);

    // A ticked box makes the preset "benutzerdef.".
    virtual void OnCheckChanged(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void InitRow(int nRow) override;
    virtual void ExchangeData(BOOL bSave) override;

    // Data, not owned: the working copy and the dialog; set by the dialog's OnInitDialog.
    PileOutputChoice* m_pChoice;
    CPileOutputDlg* m_pOwner;

private:
    const PileOutputTable* m_pTable;
    const char* m_pszCaption;
    const PileOutputRow* m_pRows;
    int m_nRows;
};
