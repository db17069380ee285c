/*
 * Dialog for the document's script sources. It shows the two macro file names and holds the script
 * text. Each edit button hands a file or the script to the script engine's editor for the session
 * in m_hScript, but only after CheckSession finds one. Texts are looked up in the translation
 * section on each call. The user file name can be typed, or picked with a file dialog that opens
 * in the folder of the current name.
 */
#include "CVexaDlgVBS.h"

#include <afxdlgs.h>

#include <makrel.h>

#include "CCurrentDirGuard.h"
#include "CTranslationSection.h"
#include "EditMacroFile.h"
#include "HelpFiles.h"

namespace
{
const char* const kTrFile = "kalvon_i_Vexa";
const char* const kTrSection = "DlgVBS";
}

CVexaDlgVBS::CVexaDlgVBS(CWnd* pParent) : CDialog(IDD, pParent), m_hScript(0)
{
}

CVexaDlgVBS::~CVexaDlgVBS()
{
    // Switches to this module's MFC state, so the window, if still open, is destroyed under it.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

CString CVexaDlgVBS::Translate(const char* pszText) const
{
    CTranslationSection texts;
    texts.Set(kTrFile, kTrSection);
    return texts.Translate(pszText);
}

void CVexaDlgVBS::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VBS_TRX_FILE, m_strTrxMacroFile);
    DDX_Text(pDX, IDC_VBS_USER_FILE, m_strUserMacroFile);
}

BEGIN_MESSAGE_MAP(CVexaDlgVBS, CDialog)
    ON_BN_CLICKED(IDC_VBS_EDIT_TRX, OnEditTrxFile)
    ON_BN_CLICKED(IDC_VBS_EDIT_USER, OnEditUserFile)
    ON_BN_CLICKED(IDC_VBS_EDIT_SCRIPT, OnEditScript)
    ON_BN_CLICKED(IDC_VBS_CHOOSE_USER, OnChooseUserFile)
    ON_BN_CLICKED(IDC_VBS_HELP, OnHelp)
    ON_BN_CLICKED(IDC_VBS_SCRIPT_HELP, OnScriptHelp)
END_MESSAGE_MAP()

BOOL CVexaDlgVBS::OnInitDialog()
{
    CDialog::OnInitDialog();
    CTranslationSection texts;
    texts.Set(kTrFile, kTrSection);
    texts.TranslateWindow(m_hWnd);
    return TRUE;
}

BOOL CVexaDlgVBS::CheckSession()
{
    // Without a session the editor answers an empty text, which would empty the file.
    if (m_hScript != 0)
        return TRUE;
    MessageBox(Translate("Der Skripteditor steht nicht zur Verfügung: für dieses Dokument ist keine Skriptumgebung gestartet."),
               Translate("Visual Basic Scripting"), MB_OK | MB_ICONWARNING);
    return FALSE;
}

void CVexaDlgVBS::EditFile(const CString& strPath)
{
    if (strPath.IsEmpty()) {
        MessageBox(Translate("Bitte geben Sie zuerst den Namen der Makrodatei an."), Translate("Visual Basic Scripting"),
                   MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (CheckSession())
        EditMacroFile(m_hScript, strPath, NULL, -1, -1);
}

void CVexaDlgVBS::OnEditTrxFile()
{
    // The maker's file is read-only in the dialog, so its member needs no UpdateData first.
    EditFile(m_strTrxMacroFile);
}

void CVexaDlgVBS::OnEditUserFile()
{
    // The name the user has just typed is the file to edit.
    if (UpdateData(TRUE))
        EditFile(m_strUserMacroFile);
}

void CVexaDlgVBS::OnEditScript()
{
    // The script goes to the editor, and the text it returns replaces the member.
    if (CheckSession())
        m_strScript = MAKREL_EditMacro(m_hScript, m_strScript, "", -1, -1);
}

void CVexaDlgVBS::OnChooseUserFile()
{
    CCurrentDirGuard dirGuard;
    if (!UpdateData(TRUE))
        return;
    CString strFolder;
    const int nSlash = m_strUserMacroFile.ReverseFind('\\');
    if (nSlash >= 0)
        strFolder = m_strUserMacroFile.Left(nSlash);
    CFileDialog dlg(TRUE, "*.bas", NULL, OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                    Translate("Visual BasicScript Dateien|*.bas;*.vbs||"), this);
    if (!strFolder.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = strFolder;
    if (dlg.DoModal() != IDOK)
        return;
    m_strUserMacroFile = dlg.GetPathName();
    UpdateData(FALSE);
}

void CVexaDlgVBS::OnHelp()
{
    OpenInProgDir("tr-vexa.chm", "/Visual_Basic_Script.htm");
}

void CVexaDlgVBS::OnScriptHelp()
{
    OpenInProgDir("script56.chm", "/html/vsgrpfeatures.htm");
}
