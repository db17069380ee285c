// CPelkQEntry: "CreateInputDlg".
#include "CPelkQDlg.h"
#include "CPelkQEntry.h"

// Creates the pile input dialog as a child of the host window.
INT_PTR CPelkQEntry::CreateInputDlg(CWnd* pParent)
{
    return MakeInputDlg<CPelkQDlg>(pParent);
}
