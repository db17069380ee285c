#pragma once

#include "CPlugInEntry.h"

// The host entry of the axially loaded pile: dialog class "CPelkDlg", program codes PELK/G1 and
// PELK/G2 (an export to G2 makes the target a G2 position); an export to another code writes
// nothing.
class CPelkEntry : public CPlugInEntry
{
public:
    CPelkEntry();

protected:
    virtual CBaseData* NewData() override;
    // The input dialog with its pages, a child of the host's window.
    virtual INT_PTR CreateInputDlg(CWnd* pParent) override;
    // The preview beside the input dialog, bound to its module data.
    virtual INT_PTR CreatePreviewDlg(CWnd* pParent, CPlugInInputDlg* pInputDlg) override;
};
