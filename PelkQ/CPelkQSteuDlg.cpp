#include "CPelkQSteuDlg.h"

#include "CDlgAllg.h"
#include "CPelkQData.h"
#include "CPelkQSteuAusgabesteuerungDlg.h"
#include "MaterialChecks.h"

namespace
{
// Texts of section "PelkQSteu".
const char* const kAnnexGermany = "Deutschland";
const char* const kGroupSituation = "Bemessungssituation";
const char* const kGroupLoadCase = "Einwirkungsart";
const char* const kSituation1 = "(BS-P) Ständig/vorübergeh.";
const char* const kSituation2 = "(BS-T) Zeitlich befristet";
const char* const kLoadCase1 = "(LF1) Ständig/vorübergeh.";
const char* const kLoadCase2 = "(LF2) Zeitlich befristet";

// Per radio index: the standard's code, its load-combination code, whether it speaks of design
// situations, and its picture.
struct NormChoice
{
    int nNorm;
    int nLkNorm;
    bool bSituations;
    UINT nPicture;
};
const NormChoice kNorms[] = {
    { 0, 3, true, IDC_STEU_PICTURE_EC },
    { 1, 0, false, IDC_STEU_PICTURE_DIN },
    { 12, 2, false, IDC_STEU_PICTURE_SIA },
    { 30, 3, true, IDC_STEU_PICTURE_ECNA },
};
const int kNormWithAnnex = 30;
}

IMPLEMENT_DYNAMIC(CPelkQSteuDlg, CDlgBasePelkQ)

CPelkQSteuDlg::CPelkQSteuDlg(CWnd* pParent) : CDlgBasePelkQ(IDD, pParent), m_nNormIndex(0), m_nAnnexIndex(0)
{
    SetTranslation("kalvon_i_pelkq", "PelkQSteu");
}

CPelkQSteuDlg::~CPelkQSteuDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPelkQSteuDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBasePelkQ::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_STEU_NORM_EC, m_nNormIndex);
    DDX_CBIndex(pDX, IDC_STEU_ANNEX, m_nAnnexIndex);
    if (m_pData == NULL)
        return;
    DDX_Check(pDX, IDC_STEU_LKMANUELL, m_pData->m_steu.lkmanuell);
    DDX_Check(pDX, IDC_STEU_RAUM, m_pData->m_steu.raum);
    DDX_Radio(pDX, IDC_STEU_SITUATION_1, m_pData->m_view.lastfall);
}

BOOL CPelkQSteuDlg::OnInitDialog()
{
    CComboBox* pAnnex = static_cast<CComboBox*>(GetDlgItem(IDC_STEU_ANNEX));
    if (pAnnex->GetCount() == 0)
        pAnnex->AddString(kAnnexGermany);
    CDlgBasePelkQ::OnInitDialog();
    RefreshState();
    return FALSE;
}

void CPelkQSteuDlg::RefreshState()
{
    if (m_pData == NULL)
        return;
    UpdateRadioData(FALSE, &m_pData->m_nNorm, &m_nNormIndex, 0, 1, 12, 30);
    EnableNormControls();
    CWnd::UpdateData(FALSE);
    OnNorm();
}

void CPelkQSteuDlg::EnableNormControls()
{
    GetDlgItem(IDC_STEU_ANNEX)->EnableWindow(m_pData->m_nNorm == kNormWithAnnex);
    GetDlgItem(IDC_STEU_NORM_SIA)->EnableWindow(FALSE);
}

BOOL CPelkQSteuDlg::UpdateData(BOOL bSave)
{
    if (m_pData == NULL || !::IsWindow(m_hWnd))
        return TRUE;
    if (bSave)
        CWnd::UpdateData(TRUE);
    UpdateRadioData(bSave, &m_pData->m_nNorm, &m_nNormIndex, 0, 1, 12, 30);
    EnableNormControls();
    if (bSave) {
        // UpdateRadioData leaves the standard as it was when no radio is checked.
        const NormChoice& choice = kNorms[m_nNormIndex >= 0 && m_nNormIndex < 4 ? m_nNormIndex : 0];
        m_pData->m_nLkNorm = choice.nLkNorm;
        SetDlgItemText(IDC_STEU_SITUATION_GROUP, Translate(choice.bSituations ? kGroupSituation : kGroupLoadCase));
        SetDlgItemText(IDC_STEU_SITUATION_1, Translate(choice.bSituations ? kSituation1 : kLoadCase1));
        SetDlgItemText(IDC_STEU_SITUATION_2, Translate(choice.bSituations ? kSituation2 : kLoadCase2));
        m_pData->ConfigureLoadCombinations();
        // A grade the chosen standard does not know becomes the first one it offers.
        CheckMaterialObject(m_pData->m_nNorm, "Beton", m_pData->betonGruppe, m_pData->beton);
        CheckMaterialObject(m_pData->m_nNorm, "Stahl", "Betonstahl", m_pData->betonstahl);
    } else {
        CWnd::UpdateData(FALSE);
        OnNorm();
    }
    return TRUE;
}

void CPelkQSteuDlg::OnOK()
{
}

void CPelkQSteuDlg::OnCancel()
{
}

BEGIN_MESSAGE_MAP(CPelkQSteuDlg, CDlgBasePelkQ)
    ON_BN_CLICKED(IDC_STEU_GENERAL, OnGeneral)
    ON_BN_CLICKED(IDC_STEU_OUTPUT, OnOutput)
    ON_BN_CLICKED(IDC_STEU_SITUATION_1, OnSituation)
    ON_BN_CLICKED(IDC_STEU_SITUATION_2, OnSituation)
    ON_BN_CLICKED(IDC_STEU_NORM_EC, OnNorm)
    ON_BN_CLICKED(IDC_STEU_NORM_DIN, OnNorm)
    ON_BN_CLICKED(IDC_STEU_NORM_SIA, OnNorm)
    ON_BN_CLICKED(IDC_STEU_NORM_ECNA, OnNorm)
END_MESSAGE_MAP()

void CPelkQSteuDlg::OnGeneral()
{
    CDlgAllg dlg;
    dlg.m_pData = m_pData;
    dlg.DoModal();
}

void CPelkQSteuDlg::OnOutput()
{
    CPelkQSteuAusgabesteuerungDlg dlg;
    dlg.SetData(m_pData);
    dlg.DoModal();
    m_pData->RefreshPreview(0);
}

void CPelkQSteuDlg::OnSituation()
{
    UpdateData(TRUE);
}

void CPelkQSteuDlg::OnNorm()
{
    UpdateData(TRUE);
    const int nShown = m_nNormIndex >= 0 && m_nNormIndex < 4 ? m_nNormIndex : 0;
    for (int i = 0; i < 4; ++i)
        GetDlgItem(kNorms[i].nPicture)->ShowWindow(i == nShown ? SW_SHOW : SW_HIDE);
    m_pData->ClearInputFingerprint();
}
