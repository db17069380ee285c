#pragma once

#include <afxwin.h>

#include "DocWindowsResource.h"

class CVexaSubData;

// "Ersetzen": what to replace in the document by what and how. The dialog only collects the
// settings; the editor page replaces with them.
class CVexaDlgReplace : public CDialog
{
    DECLARE_DYNAMIC(CVexaDlgReplace)

public:
    explicit CVexaDlgReplace(CWnd* pParent = NULL);
    virtual ~CVexaDlgReplace();

    enum { IDD = IDD_VEXA_DLGREPLACE };

    // Takes the sub-document's last search and replace texts, case, whole-word and direction.
    void LoadSettings(const CVexaSubData& sub);
    // After OK: the settings into the sub-document (the whole text is searched downward).
    // TRUE when the replacement starts at the beginning of the document.
    BOOL StoreSettings(CVexaSubData& sub);

    // Data, in the order of the template's exchange.
    BOOL m_bReplaceAll;
    BOOL m_bWholeText;
    BOOL m_bMatchCase;
    BOOL m_bAsk;
    int m_nDirection;               // 0 upward ("Aufwärts"), 1 downward ("Abwärts")
    CString m_strSearch;
    CString m_strReplace;
    BOOL m_bWholeWord;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg void OnWholeText();
    DECLARE_MESSAGE_MAP()
};
