/*
 * Holds the rules that the search and replace dialogs share. The direction radio buttons follow
 * the whole-text check box, and on OK the settings are normalized and stored into the
 * sub-document.
 */
#include "SearchDialogRules.h"

#include "CVexaSubData.h"
#include "DocWindowsResource.h"

void EnableSearchDirection(CWnd& dlg, BOOL bWholeText)
{
    for (int nId : { IDC_VEXA_SEARCH_UP, IDC_VEXA_SEARCH_DOWN }) {
        CWnd* pButton = dlg.GetDlgItem(nId);
        if (pButton != NULL)
            pButton->EnableWindow(!bWholeText);
    }
}

int ValidSearchDirection(int nDirection)
{
    // Any nonzero value, negative ones included, becomes 1, so the stored direction is always 0 or
    // 1.
    return nDirection == 0 ? 0 : 1;
}

BOOL StoreSearchSettings(CVexaSubData& sub, const CString& strSearch, BOOL bCase, BOOL bWord, int& nDirection,
                         BOOL bWholeText)
{
    // Whole text forces downward before normalizing, and the caller's nDirection is updated
    // through the reference too.
    if (bWholeText)
        nDirection = 1;
    nDirection = ValidSearchDirection(nDirection);
    sub.m_strSearch = strSearch;
    sub.m_bCase = bCase ? 1 : 0;
    sub.m_bWord = bWord ? 1 : 0;
    sub.m_nDirection = nDirection;
    return bWholeText;
}
