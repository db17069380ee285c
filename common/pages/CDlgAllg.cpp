/*
 * Edits a position's general output settings in a modal dialog. OnInitDialog translates the
 * dialog's texts, copies free text, first page, page break and thick lines from the position into
 * the fields, bounds the page spin and hides the thick-lines box unless m_bThickLinesAllowed is
 * set. OnOK validates the fields and writes them back only when that succeeds. The help button
 * opens the PDF help for any language setting except the French one, which gets the compiled help
 * topic.
 */
#include "CDlgAllg.h"

#include "CBaseData.h"
#include "CRegSettings.h"
#include "EditShortcuts.h"
#include "HelpFiles.h"
#include "tervan.h"

namespace {

// Translation section "dlgAllg".
const char* const kApp = "TRX Eingabe";
const char* const kFile = "kalvon_i_common";
const char* const kSection = "dlgAllg";
const char* const kHelpPdf = "help\\Ausgabesteuerung Allgemeines.pdf";
const char* const kHelpChm = "SV_Hebezeug.chm";
const char* const kHelpTopic = "editgen.htm";

// The user's language, as the translation library reads it.
const char* const kLanguageKey = "software\\TRX";
const char* const kLanguageSection = "TERVAN";
const char* const kLanguageValue = "TRX Eingabe";
const char* const kGerman = "deutsch";
const char* const kFrench = "französisch";

const int kLastPage = 16960;

}  // namespace

IMPLEMENT_DYNAMIC(CDlgAllg, CDialog)

CDlgAllg::CDlgAllg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_nFirstPage(0),
      m_bPageBreak(FALSE),
      m_bThickLines(FALSE),
      m_pData(NULL),
      m_bThickLinesAllowed(FALSE)
{
}

CDlgAllg::~CDlgAllg()
{
}

void CDlgAllg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DLGALLG_SPIN,       m_spinFirstPage);
    DDX_Text   (pDX, IDC_DLGALLG_FIRSTPAGE,  m_nFirstPage);
    DDX_Text   (pDX, IDC_DLGALLG_FREETEXT,   m_strFreeText);
    DDX_Check  (pDX, IDC_DLGALLG_PAGEBREAK,  m_bPageBreak);
    DDX_Check  (pDX, IDC_DLGALLG_THICKLINES, m_bThickLines);
}

BEGIN_MESSAGE_MAP(CDlgAllg, CDialog)
    ON_BN_CLICKED(IDHELP, OnBnClickedHelp)
END_MESSAGE_MAP()

BOOL CDlgAllg::OnInitDialog()
{
    CDialog::OnInitDialog();
    TERVAN_HWNDTranslate(kApp, kFile, kSection, m_hWnd);
    // Without a position the fields keep their constructor values and nothing is shown from data.
    if (m_pData != NULL) {
        m_strFreeText = m_pData->m_freeText;
        m_nFirstPage = m_pData->m_nPage;
        m_bPageBreak = m_pData->m_varDef.bPageBreak;
        // The stored flag is turned into TRUE or FALSE for the check box.
        m_bThickLines = m_pData->m_bDickeLinie ? TRUE : FALSE;
        UpdateData(FALSE);
    }
    m_spinFirstPage.SetRange(0, kLastPage);
    if (CWnd* pThickLines = GetDlgItem(IDC_DLGALLG_THICKLINES))
        pThickLines->ShowWindow(m_bThickLinesAllowed ? SW_SHOW : SW_HIDE);
    return TRUE;
}

BOOL CDlgAllg::PreTranslateMessage(MSG* pMsg)
{
    // A message the edit shortcut handler takes is not passed to the dialog's own translation.
    return HandleEditShortcut(pMsg) || CDialog::PreTranslateMessage(pMsg);
}

void CDlgAllg::OnOK()
{
    if (m_pData != NULL) {
        // A field the validation refuses keeps the dialog open and the data as it was.
        if (!UpdateData(TRUE))
            return;
        m_pData->m_freeText = m_strFreeText;
        m_pData->m_nPage = m_nFirstPage;
        m_pData->m_varDef.bPageBreak = m_bPageBreak;
        // Thick lines are stored only where allowed, so a hidden box never sets them, even if it
        // was checked.
        m_pData->m_bDickeLinie = m_bThickLinesAllowed && m_bThickLines;
    }
    CDialog::OnOK();
}

void CDlgAllg::OnBnClickedHelp()
{
    CString strLanguage;
    g_RegSettings.GetString(kLanguageSection, kLanguageValue, &strLanguage, kGerman, kLanguageKey);
    // Any value but the French one, including the German default used when none is stored, gets
    // the PDF.
    if (strLanguage != kFrench) {
        const char* pszHelp = TERVAN_Translate(kApp, kFile, kSection, kHelpPdf);
        // Falls back to the untranslated PDF path when the translation returns NULL.
        OpenInInstallDir(pszHelp != NULL ? pszHelp : kHelpPdf);
    } else {
        OpenInProgDir(kHelpChm, kHelpTopic);
    }
}
