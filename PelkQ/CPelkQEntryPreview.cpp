// CPelkQEntry: "CreatePreviewDlg".
#include "CPelkQEntry.h"

#include "CPelkQData.h"
#include "CPelkQPreviewDlg.h"

// Creates the pile preview for the given input dialog, typed to this module's data.
INT_PTR CPelkQEntry::CreatePreviewDlg(CWnd* pParent, CPlugInInputDlg* pInputDlg)
{
    return CPilePreviewDlg::CreateFor<CPelkQPreviewDlg, CPelkQData>(pParent, pInputDlg);
}
