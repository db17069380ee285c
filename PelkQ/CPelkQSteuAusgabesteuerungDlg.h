#pragma once

#include "CPileOutputDlg.h"
#include "PelkQResource.h"

// The output control ("Ausgabe") of the laterally loaded pile: its chapters of the result
// document and its graphics.
class CPelkQSteuAusgabesteuerungDlg : public CPileOutputDlg
{
public:
    enum { IDD = IDD_PELKQ_AUSGABE };

    explicit CPelkQSteuAusgabesteuerungDlg(CWnd* pParent = NULL);
};
