#include "PileLoadPage.h"

#include "CDlgImportVal.h"
#include "CPileData.h"
#include "CPlugInInputDlg.h"

void DefinePileActions(CPileData& data, CLKDlg::CLKLastfallGrid& loadCases)
{
    BuildLoadCasesFromLoads(data.m_lkData, data.m_last.loads);
    loadCases.ExchangeData(TRUE);
    CLKDlg dlg;
    *dlg.m_pLKDataCopy = data.m_lkData;
    dlg.m_pLKData = &data.m_lkData;
    const bool bManual = data.m_steu.lkmanuell != 0;
    data.m_lkData.bEditResults = bManual;
    dlg.bShowGenerate = bManual;
    if (!bManual)
        data.m_lkData.CreateSimplifiedEinwirkungen();
    dlg.DoModal();
}

void ImportPileValues(CPileData& data)
{
    CDlgImportVal dlg;
    dlg.m_pData = &data;
    if (dlg.DoModal() != IDOK)
        return;
    if (data.m_pMainDlg != NULL)
        data.m_pMainDlg->RefillPages();
    data.RefreshPreview(0);
}
