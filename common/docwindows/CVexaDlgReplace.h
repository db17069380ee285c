#pragma once

#include "CVexaSearchDlgBase.h"
#include "DocWindowsResource.h"

// "Ersetzen": what to replace in the document by what and how; besides the search settings the
// replacement text, "Nachfragen" and "Alle ersetzen".
class CVexaDlgReplace : public CVexaSearchDlgBase
{
    DECLARE_DYNAMIC(CVexaDlgReplace)

public:
    explicit CVexaDlgReplace(CWnd* pParent = NULL);
    virtual ~CVexaDlgReplace();

    enum { IDD = IDD_VEXA_DLGREPLACE };

    // The search settings and the last replacement text.
    virtual void LoadSettings(const CVexaSubData& sub) override;
    virtual BOOL StoreSettings(CVexaSubData& sub) override;

    BOOL m_bReplaceAll;
    BOOL m_bAsk;
    CString m_strReplace;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
};
