#pragma once

#include "CTRXGridCtrlPelkQ.h"

// The serviceability proof: whether it is made, the allowed head displacement (cm) and whether
// it goes into the result document. The two rows below the first take input only while the
// proof is made.
class CPelkQLastGrid02 : public CTRXGridCtrlPelkQ
{
public:
    CPelkQLastGrid02();
    virtual ~CPelkQLastGrid02();

    // Switching the proof on puts it into the result document too; the combination rules follow.
    virtual void OnCheckChanged(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void InitRow(int nRow) override;
    virtual void ExchangeData(BOOL bSave) override;

    // The rows below the first enabled exactly while the proof is made.
    void EnableByProof();

    enum { RowProof = 1, RowDisplacement, RowOutput, ValueColumn = 2 };
};
