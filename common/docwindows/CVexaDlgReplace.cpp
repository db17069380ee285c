/*
 * Replace dialog: the search dialog base plus the replacement text, which is kept in the
 * sub-document's data between uses. The "Alle ersetzen" and "Nachfragen" boxes start unchecked
 * each time, since neither LoadSettings nor StoreSettings touches them.
 */
#include "CVexaDlgReplace.h"

#include "CVexaSubData.h"

IMPLEMENT_DYNAMIC(CVexaDlgReplace, CVexaSearchDlgBase)

CVexaDlgReplace::CVexaDlgReplace(CWnd* pParent)
    : CVexaSearchDlgBase(IDD, pParent, 1, "DlgReplace"), m_bReplaceAll(FALSE), m_bAsk(FALSE)
{
}

CVexaDlgReplace::~CVexaDlgReplace()
{
}

void CVexaDlgReplace::LoadSettings(const CVexaSubData& sub)
{
    CVexaSearchDlgBase::LoadSettings(sub);
    m_strReplace = sub.m_strReplace;
}

BOOL CVexaDlgReplace::StoreSettings(CVexaSubData& sub)
{
    sub.m_strReplace = m_strReplace;
    return CVexaSearchDlgBase::StoreSettings(sub);
}

void CVexaDlgReplace::DoDataExchange(CDataExchange* pDX)
{
    CVexaSearchDlgBase::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_VEXA_REPLACE_ALL, m_bReplaceAll);
    DDX_Check(pDX, IDC_VEXA_REPLACE_ASK, m_bAsk);
    DDX_Text(pDX, IDC_VEXA_REPLACE_TEXT, m_strReplace);
}
