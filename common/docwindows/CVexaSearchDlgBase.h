#pragma once

#include <afxwin.h>

class CVexaSubData;

// What the search and the replace dialog share: the search text, case, whole words, direction
// and "Gesamter Text", which disables the direction buttons while it is ticked. The dialogs
// only collect the settings; the editor page searches or replaces with them.
class CVexaSearchDlgBase : public CDialog
{
    DECLARE_DYNAMIC(CVexaSearchDlgBase)

public:
    virtual ~CVexaSearchDlgBase();

    // Takes the sub-document's last search settings.
    virtual void LoadSettings(const CVexaSubData& sub);
    // After OK: the settings into the sub-document; searching the whole text runs downward from
    // the start. TRUE when the search starts at the beginning of the document.
    virtual BOOL StoreSettings(CVexaSubData& sub);

    BOOL m_bMatchCase;
    int m_nDirection;               // 0 upward ("Aufwärts"), 1 downward ("Abwärts")
    CString m_strSearch;
    BOOL m_bWholeWord;
    BOOL m_bWholeText;

protected:
    CVexaSearchDlgBase(UINT nIDTemplate, CWnd* pParent, int nDirection, const char* pszTrSection);

    // The search settings with their controls.
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg void OnWholeText();
    DECLARE_MESSAGE_MAP()

    // A direction the radio group can show: 0 upward, anything else downward.
    static int ValidDirection(int nDirection) { return nDirection == 0 ? 0 : 1; }
    void EnableDirection();

    const char* m_pszTrSection;
};
