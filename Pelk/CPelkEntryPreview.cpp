// CPelkEntry: "CreatePreviewDlg".
#include "CPelkEntry.h"

#include "CPelkData.h"
#include "CPelkPreviewDlg.h"

INT_PTR CPelkEntry::CreatePreviewDlg(CWnd* pParent, CPlugInInputDlg* pInputDlg)
{
    // Creates a CPelkPreviewDlg under the host window for the given input dialog, with CPelkData
    // as the data type.
    return CPilePreviewDlg::CreateFor<CPelkPreviewDlg, CPelkData>(pParent, pInputDlg);
}
