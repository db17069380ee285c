#pragma once

#include "CCommonTRXGridCtrl.h"
#include "CMateRecord.h"

// The concrete row of the material dialog: group and grade for the position's norm; another
// group offers its grades and takes the first.
class CCommonMate03Grid01 : public CCommonTRXGridCtrl
{
public:
    CCommonMate03Grid01();
    virtual ~CCommonMate03Grid01();

    virtual void OnComboSelChanged(int nRow, int nCol, int nIndex) override;
    virtual void SetupGrid() override;
    virtual void InitRow(int nRow) override;
    virtual void ExchangeData(BOOL bSave) override;

    // The same change of group on the given texts instead of the working copy's.
    void ApplyGroupChange(int nRow, int nCol, CString* pGroup, CString* pGrade);

    // Data
    int m_nNorm;                // the position's norm number
    CMateRecord* m_pCopy;       // the dialog's working copy; not owned
};
