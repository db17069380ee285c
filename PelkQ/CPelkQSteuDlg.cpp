#include "CPelkQSteuDlg.h"

#include "CPelkQData.h"
#include "CPelkQSteuAusgabesteuerungDlg.h"
#include "CPileData.h"
#include "AfxMessageBox.h"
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
        // An empty grade becomes the first one the chosen standard offers; a grade it does not
        // know stays and is named once after the standard or the grade changed (opening the
        // position has named it already).
        CheckMaterialObject(pData->m_nNorm, "Beton", pData->betonGruppe, pData->beton);
        CheckMaterialObject(pData->m_nNorm, "Stahl", "Betonstahl", pData->betonstahl);
        const CString strNorm = GetNormName(pData->m_nNorm, FALSE);
        const struct { const char* pszCategory; CString strGroup; CString strGrade; } grades[] = {
            { "Beton", pData->betonGruppe, pData->beton },
            { "Stahl", "Betonstahl", pData->betonstahl },
        };
        CString strKey = strNorm;
        for (const auto& grade : grades)
            strKey += "\n" + grade.strGroup + "\n" + grade.strGrade;
        const bool bChanged = !m_strCheckedMaterials.IsEmpty() && strKey != m_strCheckedMaterials;
        m_strCheckedMaterials = strKey;
        for (const auto& grade : grades) {
            if (bChanged && !grade.strGrade.IsEmpty() &&
                !IsMaterialKnown(strNorm, grade.pszCategory, grade.strGroup, grade.strGrade))
                AfxMessageBox(UnknownMaterialMessage(grade.pszCategory, grade.strGroup, strNorm, grade.strGrade),
                              MB_OK | MB_ICONWARNING);
        }
    }
    return bResult;
}

void CPelkQSteuDlg::RunOutputDialog()
{
    CPelkQSteuAusgabesteuerungDlg dlg;
    dlg.SetPileData(m_pPile);
    dlg.DoModal();
}
