/*
 * Bundles two dialogs of the variable sheet, value import and take-over of one value, into a
 * function table that CVexaSubDlg calls through. Install hands the table over, and removal clears
 * it with NULL.
 */
#include "VexaPageFunctions.h"

#include "CBaseData.h"
#include "CDlgImportVal.h"
#include "CDlgSimpleImportVal.h"
#include "CVexaSubDlg.h"

namespace
{
BOOL ImportValues(CBaseData* pPosition, CWnd* pParent)
{
    CDlgImportVal dlg(pParent);
    dlg.m_pData = pPosition;
    return dlg.DoModal() == IDOK;
}

BOOL TakeOverSingleValue(CBaseData* pPosition, CWnd* pParent, CString& strVarName)
{
    CDlgSimpleImportVal dlg(pParent);
    dlg.m_strFolder = pPosition->m_varDef.m_strProjectFolder;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // The chosen value is applied to the position before its variable name is handed back. On
    // cancel, strVarName is left as it was.
    dlg.ApplyToData(pPosition);
    strVarName = dlg.m_chosenValue.varName;
    return TRUE;
}

const CVexaSubDlg::PageFunctions kFunctions = { &ImportValues, &TakeOverSingleValue };
}  // namespace

void InstallVexaPageFunctions()
{
    CVexaSubDlg::SetPageFunctions(&kFunctions);
}

void RemoveVexaPageFunctions()
{
    CVexaSubDlg::SetPageFunctions(NULL);
}
