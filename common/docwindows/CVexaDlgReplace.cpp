#include "CVexaDlgReplace.h"

#include <tervan.h>

#include "CVexaSubData.h"
#include "FormulaDialogTexts.h"
#include "SearchDialogRules.h"

namespace
{
const char* const kTrSection = "DlgReplace";
}  // namespace

IMPLEMENT_DYNAMIC(CVexaDlgReplace, CDialog)

CVexaDlgReplace::CVexaDlgReplace(CWnd* pParent)
    : CDialog(IDD, pParent), m_bReplaceAll(FALSE), m_bWholeText(TRUE), m_bMatchCase(FALSE), m_bAsk(FALSE),
      m_nDirection(1), m_bWholeWord(FALSE)
{
}

CVexaDlgReplace::~CVexaDlgReplace()
{
}

void CVexaDlgReplace::LoadSettings(const CVexaSubData& sub)
{
    m_strSearch = sub.m_strSearch;
    m_strReplace = sub.m_strReplace;
    m_bMatchCase = sub.m_bCase != 0;
    m_bWholeWord = sub.m_bWord != 0;
    m_nDirection = ValidSearchDirection(sub.m_nDirection);
}

BOOL CVexaDlgReplace::StoreSettings(CVexaSubData& sub)
{
    sub.m_strReplace = m_strReplace;
    return StoreSearchSettings(sub, m_strSearch, m_bMatchCase, m_bWholeWord, m_nDirection, m_bWholeText);
}

void CVexaDlgReplace::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_VEXA_REPLACE_ALL, m_bReplaceAll);
    DDX_Check(pDX, IDC_VEXA_SEARCH_WHOLETEXT, m_bWholeText);
    DDX_Check(pDX, IDC_VEXA_SEARCH_CASE, m_bMatchCase);
    DDX_Check(pDX, IDC_VEXA_REPLACE_ASK, m_bAsk);
    DDX_Radio(pDX, IDC_VEXA_SEARCH_UP, m_nDirection);
    DDX_Text(pDX, IDC_VEXA_SEARCH_TEXT, m_strSearch);
    DDX_Text(pDX, IDC_VEXA_REPLACE_TEXT, m_strReplace);
    DDX_Check(pDX, IDC_VEXA_SEARCH_WORD, m_bWholeWord);
}

BEGIN_MESSAGE_MAP(CVexaDlgReplace, CDialog)
    ON_BN_CLICKED(IDC_VEXA_SEARCH_WHOLETEXT, OnWholeText)
END_MESSAGE_MAP()

BOOL CVexaDlgReplace::OnInitDialog()
{
    m_nDirection = ValidSearchDirection(m_nDirection);
    CDialog::OnInitDialog();
    TERVAN_HWNDTranslate(kVexaTrApp, kVexaTrFile, kTrSection, m_hWnd);
    UpdateData(TRUE);
    EnableSearchDirection(*this, m_bWholeText);
    return TRUE;
}

void CVexaDlgReplace::OnWholeText()
{
    UpdateData(TRUE);
    EnableSearchDirection(*this, m_bWholeText);
}
