#pragma once

#include "CCommonTRXGridCtrl.h"
#include "CMateRecord.h"

// The reinforcing-steel row of the material dialog: the grade for the position's norm.
class CCommonMate03Grid02 : public CCommonTRXGridCtrl
{
public:
    CCommonMate03Grid02();
    virtual ~CCommonMate03Grid02();

    virtual void SetupGrid() override;
    virtual void InitRow(int nRow) override;
    virtual void ExchangeData(BOOL bSave) override;

    // Data
    int m_nNorm;                // the position's norm number
    CMateRecord* m_pCopy;       // the dialog's working copy; not owned
};
