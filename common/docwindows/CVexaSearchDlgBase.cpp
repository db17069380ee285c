/*
 * Implements the search settings shared by the search and replace dialogs. LoadSettings copies a
 * sub-document's settings into the members, DoDataExchange moves them to and from the controls,
 * and StoreSettings writes them back after OK. The whole-text check box enables or disables the
 * two direction buttons, both when the dialog opens and on each click. The direction is clamped to
 * 0 or 1 wherever it enters or leaves.
 */
#include "CVexaSearchDlgBase.h"

#include <tervan.h>

#include "CVexaSubData.h"
#include "DocWindowsResource.h"
#include "FormulaDialogTexts.h"

IMPLEMENT_DYNAMIC(CVexaSearchDlgBase, CDialog)

CVexaSearchDlgBase::CVexaSearchDlgBase(UINT nIDTemplate, CWnd* pParent, int nDirection, const char* pszTrSection)
    : CDialog(nIDTemplate, pParent), m_bMatchCase(FALSE), m_nDirection(nDirection), m_bWholeWord(FALSE),
      m_bWholeText(TRUE), m_pszTrSection(pszTrSection)
{
}

CVexaSearchDlgBase::~CVexaSearchDlgBase()
{
}

void CVexaSearchDlgBase::LoadSettings(const CVexaSubData& sub)
{
    m_strSearch = sub.m_strSearch;
    m_bMatchCase = sub.m_bCase != 0;
    m_bWholeWord = sub.m_bWord != 0;
    m_nDirection = ValidDirection(sub.m_nDirection);
}

BOOL CVexaSearchDlgBase::StoreSettings(CVexaSubData& sub)
{
    // Searching the whole text forces the downward direction: a stored 0 becomes 1.
    if (m_bWholeText)
        m_nDirection = 1;
    m_nDirection = ValidDirection(m_nDirection);
    sub.m_strSearch = m_strSearch;
    sub.m_bCase = m_bMatchCase ? 1 : 0;
    sub.m_bWord = m_bWholeWord ? 1 : 0;
    sub.m_nDirection = m_nDirection;
    return m_bWholeText;
}

void CVexaSearchDlgBase::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_VEXA_SEARCH_CASE, m_bMatchCase);
    DDX_Radio(pDX, IDC_VEXA_SEARCH_UP, m_nDirection);
    DDX_Text(pDX, IDC_VEXA_SEARCH_TEXT, m_strSearch);
    DDX_Check(pDX, IDC_VEXA_SEARCH_WORD, m_bWholeWord);
    DDX_Check(pDX, IDC_VEXA_SEARCH_WHOLETEXT, m_bWholeText);
}

BEGIN_MESSAGE_MAP(CVexaSearchDlgBase, CDialog)
    ON_BN_CLICKED(IDC_VEXA_SEARCH_WHOLETEXT, OnWholeText)
END_MESSAGE_MAP()

BOOL CVexaSearchDlgBase::OnInitDialog()
{
    // Clamped before the base OnInitDialog exchanges data, so the radio group gets 0 or 1.
    m_nDirection = ValidDirection(m_nDirection);
    CDialog::OnInitDialog();
    TERVAN_HWNDTranslate(kVexaTrApp, kVexaTrFile, m_pszTrSection, m_hWnd);
    // Reads the controls back so that EnableDirection works from what the dialog shows.
    UpdateData(TRUE);
    EnableDirection();
    return TRUE;
}

void CVexaSearchDlgBase::OnWholeText()
{
    // Only the check box changed, so the member is refreshed from it before the buttons follow.
    UpdateData(TRUE);
    EnableDirection();
}

void CVexaSearchDlgBase::EnableDirection()
{
    for (int nId : { IDC_VEXA_SEARCH_UP, IDC_VEXA_SEARCH_DOWN }) {
        CWnd* pButton = GetDlgItem(nId);
        if (pButton != NULL)
            pButton->EnableWindow(!m_bWholeText);
    }
}
