/*
 * Shows the system print or print-setup dialog through PrintDlgA, or asks the common-dialog test
 * hook with "print", and keeps the results in m_pd.
 */
#include "CPrintDialog.h"

#include "AfxTestHooks.h"

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CDialog(static_cast<UINT>(0), pParentWnd), m_pd()
{
    m_pd.lStructSize = sizeof m_pd;
    // Unless the dialog is setup-only, PD_RETURNDC asks the system to create a printer DC in
    // m_pd.hDC.
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
}

CPrintDialog::~CPrintDialog()
{
    // The device blocks that PrintDlgA allocates belong to the object and are freed here.
    if (m_pd.hDevMode != nullptr)
        ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames != nullptr)
        ::GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal()
{
    if (const AFX_COMMONDLG_HOOK& hook = AfxGetCommonDialogHook()) {
        CString strPrinter;
        // The hook's answer is returned without filling m_pd.
        return hook("print", strPrinter);
    }
    m_pd.hwndOwner = GetSafeOwner(m_pParentWnd)->GetSafeHwnd();
    return ::PrintDlgA(&m_pd) ? IDOK : IDCANCEL;
}

HDC CPrintDialog::GetPrinterDC() const
{
    return m_pd.hDC;
}

CString CPrintDialog::GetDeviceName() const
{
    CString strName;
    if (m_pd.hDevNames == nullptr)
        return strName;
    const DEVNAMES* pNames = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    if (pNames != nullptr) {
        // wDeviceOffset counts characters from the start of the block, which are bytes for this
        // ANSI structure.
        strName = reinterpret_cast<const char*>(pNames) + pNames->wDeviceOffset;
        ::GlobalUnlock(m_pd.hDevNames);
    }
    return strName;
}
