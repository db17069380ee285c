#pragma once

#include "CTRXGridCtrlPelkQ.h"

// The permanent surcharge on the ground (kN/m²); an edit is stored by the page's next save.
class CPelkQLastGrid04 : public CTRXGridCtrlPelkQ
{
public:
    CPelkQLastGrid04();
    virtual ~CPelkQLastGrid04();

    virtual void SetupGrid() override;
    virtual void InitRow(int nRow) override;
    virtual void ExchangeData(BOOL bSave) override;
};
