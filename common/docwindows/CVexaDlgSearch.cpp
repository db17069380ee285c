/*
 * Search dialog built wholly on the search dialog base, adding only its template.
 */
#include "CVexaDlgSearch.h"

IMPLEMENT_DYNAMIC(CVexaDlgSearch, CVexaSearchDlgBase)

CVexaDlgSearch::CVexaDlgSearch(CWnd* pParent) : CVexaSearchDlgBase(IDD, pParent, 0, "DlgSearch")
{
}

CVexaDlgSearch::~CVexaDlgSearch()
{
}
