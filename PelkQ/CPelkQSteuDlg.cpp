#include "CPelkQSteuDlg.h"

#include "CPelkQSteuAusgabesteuerungDlg.h"
#include "CPileData.h"

namespace
{
const CPileSteuDlg::CSwitchBox kBoxes[] = {
    { IDC_STEU_RAUM, &PileControlSwitches::raum },
};
}

IMPLEMENT_DYNAMIC(CPelkQSteuDlg, CPileSteuDlg)

CPelkQSteuDlg::CPelkQSteuDlg(CWnd* pParent) : CPileSteuDlg(IDD, "kalvon_i_pelkq", "PelkQSteu", kBoxes, 1, pParent)
{
}

CPelkQSteuDlg::~CPelkQSteuDlg()
{
}

void CPelkQSteuDlg::RunOutputDialog()
{
    CPelkQSteuAusgabesteuerungDlg dlg;
    dlg.SetPileData(m_pPile);
    dlg.DoModal();
}
