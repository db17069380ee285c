#pragma once

#include <afxwin.h>

#include "DocWindowsResource.h"

class CVexaSubData;

// "Suchen": what to look for in the document and how. The dialog only collects the settings;
// the editor page searches with them.
class CVexaDlgSearch : public CDialog
{
    DECLARE_DYNAMIC(CVexaDlgSearch)

public:
    explicit CVexaDlgSearch(CWnd* pParent = NULL);
    virtual ~CVexaDlgSearch();

    enum { IDD = IDD_VEXA_DLGSEARCH };

    // Takes the sub-document's last search text, case, whole-word and direction settings.
    void LoadSettings(const CVexaSubData& sub);
    // After OK: the settings into the sub-document (the whole text is searched downward).
    // TRUE when the search starts at the beginning of the document.
    BOOL StoreSettings(CVexaSubData& sub);

    // Data, in the order of the template's exchange.
    BOOL m_bMatchCase;
    int m_nDirection;               // 0 upward ("Aufwärts"), 1 downward ("Abwärts")
    CString m_strSearch;
    BOOL m_bWholeWord;
    BOOL m_bWholeText;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg void OnWholeText();
    DECLARE_MESSAGE_MAP()
};
