#pragma once

#include <afxwin.h>

#include "CImportValDlgBase.h"

class CBaseData;

// The simple value import dialog "Wertübernahme": picks exactly one value that another
// position exports, for a grid cell that is to hold a formula naming it. Opened again, it shows
// the position and the value chosen last.
class CDlgSimpleImportVal : public CImportValDlgBase
{
    DECLARE_DYNAMIC(CDlgSimpleImportVal)

public:
    explicit CDlgSimpleImportVal(CWnd* pParent = NULL);
    virtual ~CDlgSimpleImportVal();

    enum { IDD = IDD_DLGSIMPLEIMPORTVAL };

    // After IDOK: puts the chosen value into the position's variable sheet and has the position
    // define its variables again, so that formulas know the new name at once.
    void ApplyToData(CBaseData* pData);

    // Data: after IDOK the value chosen; its varName is the name to use in a formula.
    CImportData::ImpVal m_chosenValue;
    CString m_strChosenPath;        // its varPath

protected:
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    // Called when another position is selected in the list.
    afx_msg void OnPositionChanged(NMHDR* pNMHDR, LRESULT* pResult);
    // Called when a value is double-clicked: it is chosen.
    afx_msg void OnTreeDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()
};
