#include "CPelkQSteuDlg.h"

#include "CPelkQData.h"
#include "CPelkQSteuAusgabesteuerungDlg.h"
#include "CPileData.h"
#include "MaterialChecks.h"
#include "NormNames.h"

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

BOOL CPelkQSteuDlg::UpdateData(BOOL bSave)
{
    const BOOL bResult = CPileSteuDlg::UpdateData(bSave);
    CPelkQData* pData = dynamic_cast<CPelkQData*>(m_pPile);
    if (bSave && pData != NULL && ::IsWindow(m_hWnd)) {
        // A grade without values for the chosen standard (empty, or one its databases do not
        // hold) becomes the first grade they offer; a named one replaced is named with its
        // replacement.
        const CString strNorm = GetNormName(pData->m_nNorm, FALSE);
        CheckMaterialObjectAndReport(strNorm, "Beton", pData->betonGruppe, pData->beton);
        CheckMaterialObjectAndReport(strNorm, "Stahl", "Betonstahl", pData->betonstahl);
    }
    return bResult;
}

void CPelkQSteuDlg::RunOutputDialog()
{
    CPelkQSteuAusgabesteuerungDlg dlg;
    dlg.SetPileData(m_pPile);
    dlg.DoModal();
}
