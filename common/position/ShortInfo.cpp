/*
 * Runs the info dialog modally; the call returns only after it closes.
 */
#include "ShortInfo.h"

#include "CShortInfoDlg.h"

void ShowShortInfo(CString strText, int nMilliseconds)
{
    CShortInfoDlg dlg(NULL);
    dlg.SetText(strText, nMilliseconds);
    dlg.DoModal();
}
