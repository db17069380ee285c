#pragma once

#include "CTRXGridCtrlPelk.h"

// The serviceability proof: whether it is made, the allowed settlement and whether it is printed;
// the last two take input only while the proof is made.
class CPelkLastGrid02 : public CTRXGridCtrlPelk
{
public:
    enum { RowProof = 1, RowSettlement, RowPrint, RowCount };
    static const int ValueColumn = 2;

    CPelkLastGrid02();
    virtual ~CPelkLastGrid02();

    // Switching the proof on also prints it.
    virtual void OnCheckChanged(int nRow, int nCol) override;
    virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
    virtual void SetupGrid() override;
    virtual void InitRow(int nRow) override;
    virtual void ExchangeData(BOOL bSave) override;

    // Settlement and print take input exactly while the proof is made.
    void EnableByProof();
};
