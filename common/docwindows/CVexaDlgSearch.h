#pragma once

#include "CVexaSearchDlgBase.h"
#include "DocWindowsResource.h"

// "Suchen": what to look for in the document and how.
class CVexaDlgSearch : public CVexaSearchDlgBase
{
    DECLARE_DYNAMIC(CVexaDlgSearch)

public:
    explicit CVexaDlgSearch(CWnd* pParent = NULL);
    virtual ~CVexaDlgSearch();

    enum { IDD = IDD_VEXA_DLGSEARCH };
};
