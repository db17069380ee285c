#pragma once

#include <afxwin.h>

#include "PelkQResource.h"

// A dialog of the laterally loaded pile's results: a tree, a text pane and the button
// "Ausgabe erzeugen". It keeps no data and moves none; the caller fills its controls.
class CPelkQResultDlg : public CDialog
{
    DECLARE_DYNAMIC(CPelkQResultDlg)

public:
    explicit CPelkQResultDlg(CWnd* pParent = NULL);
    virtual ~CPelkQResultDlg();

    enum { IDD = IDD_PELKQ_RESULT };

protected:
    DECLARE_MESSAGE_MAP()
};
