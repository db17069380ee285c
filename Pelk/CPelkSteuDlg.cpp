/*
 * Ties the axially loaded pile's control page to the shared control-page base. A table pairs each
 * of the eight proof check boxes with its member of the control switches. The output command opens
 * this module's output control on the page's pile.
 */
#include "CPelkSteuDlg.h"

#include "CPelkSteuAusgabesteuerungDlg.h"
#include "CPileData.h"

namespace
{
const CPileSteuDlg::CSwitchBox kBoxes[] = {
    { IDC_STEU_PFAHLLAENGE, &PileControlSwitches::pfahllaenge },
    { IDC_STEU_PFAHLDURCH, &PileControlSwitches::pfahldurch },
    { IDC_STEU_FUSSVERB, &PileControlSwitches::fussverb },
    { IDC_STEU_REDFUSS, &PileControlSwitches::redfuss },
    { IDC_STEU_REDPFAHL, &PileControlSwitches::redpfahl },
    { IDC_STEU_ECKWERTE, &PileControlSwitches::eckwerte },
    { IDC_STEU_NEIGUNG, &PileControlSwitches::neigung },
    { IDC_STEU_TRAEGER, &PileControlSwitches::traeger },
};
}

IMPLEMENT_DYNAMIC(CPelkSteuDlg, CPileSteuDlg)

CPelkSteuDlg::CPelkSteuDlg(CWnd* pParent)
    : CPileSteuDlg(IDD, "kalvon_i_pelk", "PelkSteu", kBoxes, sizeof kBoxes / sizeof kBoxes[0], pParent)
{
}

CPelkSteuDlg::~CPelkSteuDlg()
{
}

// The pile is handed over before DoModal, so the modal dialog works on the page's own data.
void CPelkSteuDlg::RunOutputDialog()
{
    CPelkSteuAusgabesteuerungDlg dlg;
    dlg.SetPileData(m_pPile);
    dlg.DoModal();
}
