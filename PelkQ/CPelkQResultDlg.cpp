/*
 * Registers the result dialog with its template and an empty message map. It holds no logic of its
 * own.
 */
#include "CPelkQResultDlg.h"

IMPLEMENT_DYNAMIC(CPelkQResultDlg, CDialog)

CPelkQResultDlg::CPelkQResultDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CPelkQResultDlg::~CPelkQResultDlg()
{
}

BEGIN_MESSAGE_MAP(CPelkQResultDlg, CDialog)
END_MESSAGE_MAP()
