// CPelkEntry: "CreateInputDlg".
#include "CPelkDlg.h"
#include "CPelkEntry.h"

INT_PTR CPelkEntry::CreateInputDlg(CWnd* pParent)
{
    // Creates a CPelkDlg as the input dialog under the host's parent window.
    return MakeInputDlg<CPelkDlg>(pParent);
}
