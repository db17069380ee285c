/*
 * Options dialog: OnInitDialog reads five check boxes from the registry section through
 * g_RegSettings, and OnOK writes them back. The first page number only passes through its member,
 * which the caller fills and stores. The kOptions table drives both loops, so its order must match
 * the value arrays built in OnInitDialog and OnOK.
 */
#include "CVexaDlgSettings.h"

#include "CRegSettings.h"
#include "CTranslationSection.h"

namespace
{
const char* const kSection = "Vexa";

struct SOption
{
    const char* pszName;
    int nDefault;
};
// The first three default to on and the last two to off when the registry holds no value.
const SOption kOptions[] = { { "bGenErrors", 1 }, { "bVariableOverwritten", 1 }, { "bUnknownVar", 1 },
                             { "ltCmd", 0 }, { "ltHide", 0 } };
}

CVexaDlgSettings::CVexaDlgSettings(CWnd* pParent)
    : CDialog(IDD, pParent), m_bGenErrors(0), m_bVariableOverwritten(0), m_bUnknownVar(0), m_bLtCmd(0),
      m_bLtHide(0), m_nFirstPage(0)
{
}

CVexaDlgSettings::~CVexaDlgSettings()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CVexaDlgSettings::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SETTINGS_ERRORS, m_bGenErrors);
    DDX_Check(pDX, IDC_SETTINGS_OVERWRITTEN, m_bVariableOverwritten);
    DDX_Check(pDX, IDC_SETTINGS_UNKNOWN, m_bUnknownVar);
    DDX_Check(pDX, IDC_SETTINGS_LT_COMMAND, m_bLtCmd);
    DDX_Check(pDX, IDC_SETTINGS_LT_HIDE, m_bLtHide);
    DDX_Text(pDX, IDC_SETTINGS_FIRST_PAGE, m_nFirstPage);
}

BEGIN_MESSAGE_MAP(CVexaDlgSettings, CDialog)
    ON_BN_CLICKED(IDC_SETTINGS_ERRORS, OnGenErrors)
END_MESSAGE_MAP()

BOOL CVexaDlgSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    CTranslationSection texts;
    texts.Set("kalvon_i_Vexa", "DlgSettings");
    texts.TranslateWindow(m_hWnd);
    BOOL* const values[] = { &m_bGenErrors, &m_bVariableOverwritten, &m_bUnknownVar, &m_bLtCmd, &m_bLtHide };
    for (size_t i = 0; i < sizeof kOptions / sizeof kOptions[0]; ++i)
    {
        g_RegSettings.GetInt(kSection, kOptions[i].pszName, values[i], kOptions[i].nDefault);
        *values[i] = *values[i] != 0;   // a check box knows no other states
    }
    UpdateData(FALSE);
    // Reading the controls back leaves the members exactly as the boxes show them before
    // EnableDependent reads m_bGenErrors.
    UpdateData(TRUE);
    EnableDependent();
    return TRUE;
}

void CVexaDlgSettings::EnableDependent()
{
    GetDlgItem(IDC_SETTINGS_OVERWRITTEN)->EnableWindow(m_bGenErrors);
    GetDlgItem(IDC_SETTINGS_UNKNOWN)->EnableWindow(m_bGenErrors);
}

void CVexaDlgSettings::OnGenErrors()
{
    UpdateData(TRUE);
    EnableDependent();
}

void CVexaDlgSettings::OnOK()
{
    // A first page that is not a valid number keeps the dialog open and writes nothing to the
    // registry.
    if (!UpdateData(TRUE))
        return;
    const BOOL values[] = { m_bGenErrors, m_bVariableOverwritten, m_bUnknownVar, m_bLtCmd, m_bLtHide };
    for (size_t i = 0; i < sizeof kOptions / sizeof kOptions[0]; ++i)
        g_RegSettings.SetInt(kSection, kOptions[i].pszName, values[i]);
    // EndDialog is used instead of CDialog::OnOK, which would exchange the data a second time.
    EndDialog(IDOK);
}
