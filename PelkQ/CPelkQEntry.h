#pragma once

#include "CPlugInEntry.h"

// The host entry of the laterally loaded pile: dialog class "CPelkQDlg", program code
// PELKQ/G1; an export to another code still writes its target.
class CPelkQEntry : public CPlugInEntry
{
public:
    CPelkQEntry();

protected:
    virtual CBaseData* NewData() override;
    // The input dialog with its pages, a child of the host's window.
    virtual INT_PTR CreateInputDlg(CWnd* pParent) override;
    // The preview beside the input dialog, bound to its module data.
    virtual INT_PTR CreatePreviewDlg(CWnd* pParent, CPlugInInputDlg* pInputDlg) override;
};
