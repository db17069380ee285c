#pragma once

#include "CDialog.h"

#include <commdlg.h>

// The system's print dialog. The common-dialog test hook ("print") answers first when installed.
class TRXAFX_API CPrintDialog : public CDialog
{
    DECLARE_DYNAMIC(CPrintDialog)

public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);
    virtual ~CPrintDialog();

    PRINTDLGA m_pd;

    // IDOK or IDCANCEL.
    virtual INT_PTR DoModal() override;
    // The printer context (PD_RETURNDC); the caller deletes it. NULL when none was made.
    HDC GetPrinterDC() const;
    CString GetDeviceName() const;
};
