#pragma once

#include "CPileOutputDlg.h"
#include "PelkResource.h"

// The output control ("Ausgabe") of the axially loaded pile: its chapters of the result document
// and its graphics.
class CPelkSteuAusgabesteuerungDlg : public CPileOutputDlg
{
public:
    enum { IDD = IDD_PELK_AUSGABE };

    explicit CPelkSteuAusgabesteuerungDlg(CWnd* pParent = NULL);

protected:
    // The hidden "Allgemeines" button.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
