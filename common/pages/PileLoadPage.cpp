#include "PileLoadPage.h"

#include "CDlgImportVal.h"
#include "CDlgSimpleImportVal.h"
#include "CPileData.h"
#include "CPlugInInputDlg.h"

void DefinePileActions(CPileData& data, CLKDlg::CLKLastfallGrid& loadCases)
{
    // The load cases as the grid assigns them; a load case of the loads without an action gets
    // one, said, and shown before the actions are defined.
    loadCases.ExchangeData(TRUE);
    CStringArray given;
    data.CompleteInputAndSay(given);
    loadCases.ExchangeData(FALSE);
    CLKDlg dlg;
    *dlg.m_pLKDataCopy = data.m_lkData;
    dlg.m_pLKData = &data.m_lkData;
    // A proof typed into the combinations is checked at the setting the calculation reads.
    dlg.m_nLastfall = data.m_view.lastfall == 1 ? 1 : 0;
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

void SetupLoadCaseGrid(CLKDlg::CLKLastfallGrid& loadCases, CPileData* pData)
{
    if (pData == NULL)
        return;
    loadCases.m_pLKData = &pData->m_lkData;
    loadCases.SetupGrid();
    loadCases.ExchangeData(FALSE);
    loadCases.FollowLoadCases(1);
}

BOOL ImportValueIntoCell(CTRXGridCtrl& grid, CPileData& data, int nRow, int nCol)
{
    CDlgSimpleImportVal dlg;
    dlg.m_strFolder = data.m_varDef.m_strProjectFolder;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    grid.ExchangeData(TRUE);
    dlg.ApplyToData(&data);
    CDouble value = grid.GetFormula(nRow, nCol);
    value.SetFromString(dlg.m_chosenValue.varName);
    grid.SetFormula(nRow, nCol, value);
    grid.ExchangeData(TRUE);
    grid.GoToCell(nRow, nCol);
    if (data.m_pMainDlg != NULL)
        data.m_pMainDlg->RefillFirstPage();
    data.RefreshPreview(0);
    return TRUE;
}
