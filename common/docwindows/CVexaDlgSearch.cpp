#include "CVexaDlgSearch.h"

#include <tervan.h>

#include "CVexaSubData.h"
#include "FormulaDialogTexts.h"
#include "SearchDialogRules.h"

namespace
{
const char* const kTrSection = "DlgSearch";
}  // namespace

IMPLEMENT_DYNAMIC(CVexaDlgSearch, CDialog)

CVexaDlgSearch::CVexaDlgSearch(CWnd* pParent)
    : CDialog(IDD, pParent), m_bMatchCase(FALSE), m_nDirection(0), m_bWholeWord(FALSE), m_bWholeText(TRUE)
{
}

CVexaDlgSearch::~CVexaDlgSearch()
{
}

void CVexaDlgSearch::LoadSettings(const CVexaSubData& sub)
{
    m_strSearch = sub.m_strSearch;
    m_bMatchCase = sub.m_bCase != 0;
    m_bWholeWord = sub.m_bWord != 0;
    m_nDirection = ValidSearchDirection(sub.m_nDirection);
}

BOOL CVexaDlgSearch::StoreSettings(CVexaSubData& sub)
{
    return StoreSearchSettings(sub, m_strSearch, m_bMatchCase, m_bWholeWord, m_nDirection, m_bWholeText);
}

void CVexaDlgSearch::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_VEXA_SEARCH_CASE, m_bMatchCase);
    DDX_Radio(pDX, IDC_VEXA_SEARCH_UP, m_nDirection);
    DDX_Text(pDX, IDC_VEXA_SEARCH_TEXT, m_strSearch);
    DDX_Check(pDX, IDC_VEXA_SEARCH_WORD, m_bWholeWord);
    DDX_Check(pDX, IDC_VEXA_SEARCH_WHOLETEXT, m_bWholeText);
}

BEGIN_MESSAGE_MAP(CVexaDlgSearch, CDialog)
    ON_BN_CLICKED(IDC_VEXA_SEARCH_WHOLETEXT, OnWholeText)
END_MESSAGE_MAP()

BOOL CVexaDlgSearch::OnInitDialog()
{
    m_nDirection = ValidSearchDirection(m_nDirection);
    CDialog::OnInitDialog();
    TERVAN_HWNDTranslate(kVexaTrApp, kVexaTrFile, kTrSection, m_hWnd);
    UpdateData(TRUE);
    EnableSearchDirection(*this, m_bWholeText);
    return TRUE;
}

void CVexaDlgSearch::OnWholeText()
{
    UpdateData(TRUE);
    EnableSearchDirection(*this, m_bWholeText);
}
