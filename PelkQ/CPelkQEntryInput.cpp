#include <memory>

#include "CPelkQDlg.h"
#include "CPelkQEntry.h"

INT_PTR CPelkQEntry::CreateInputDlg(CWnd* pParent)
{
    // The host owns the dialog from here and deletes it through its virtual destructor.
    std::unique_ptr<CPelkQDlg> pDlg(new CPelkQDlg);
    if (!pDlg->Create(CPelkQDlg::IDD, pParent))
        return 0;
    return reinterpret_cast<INT_PTR>(static_cast<CWnd*>(pDlg.release()));
}
