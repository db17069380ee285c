/*
 * The control page of a pile module: the code radios, an annex combo, the check boxes named by the
 * module's CSwitchBox table, and the design-situation radios. UpdateRadioData translates between
 * the position's code (0, 1, 12 or 30) and the radio index. Saving a chosen code sets the code of
 * the load combinations, renames the situation group and radios, and reconfigures the load
 * combinations. Choosing a code shows its picture and clears the input fingerprint. Buttons open
 * the general dialog and the output dialog.
 */
#include "CPileSteuDlg.h"

#include "CDlgAllg.h"
#include "CPileData.h"
#include "PileLoadCombinations.h"

namespace
{
// Texts of the module's section.
const char* const kAnnexGermany = "Deutschland";
// The group and radio captions are chosen by NormChoice::bSituations.
const char* const kGroupSituation = "Bemessungssituation";
const char* const kGroupLoadCase = "Einwirkungsart";
const char* const kSituation1 = "(BS-P) Ständig/vorübergeh.";
const char* const kSituation2 = "(BS-T) Zeitlich befristet";
const char* const kLoadCase1 = "(LF1) Ständig/vorübergeh.";
const char* const kLoadCase2 = "(LF2) Zeitlich befristet";

// Per radio index: the code, whether it speaks of design situations, and its picture; the code
// of its load combinations is the position's (PileLkNormOfNorm).
struct NormChoice
{
    int nNorm;
    bool bSituations;
    UINT nPicture;
};
// The index is the radio index, in the order of the radios from IdcNormEc and of the codes passed
// to UpdateRadioData.
const NormChoice kNorms[] = {
    { 0, true, CPileSteuDlg::IdcPictureEc },
    { 1, false, CPileSteuDlg::IdcPictureDin },
    { 12, false, CPileSteuDlg::IdcPictureSia },
    { 30, true, CPileSteuDlg::IdcPictureEcNa },
};
// The annex combo is enabled only for this code.
const int kNormWithAnnex = 30;

bool IsNormIndex(int nIndex)
{
    // Valid indexes are the four entries of kNorms. An unchecked radio gives -1.
    return nIndex >= 0 && nIndex < 4;
}
}

CPileSteuDlg::CPileSteuDlg(UINT nIDTemplate, const char* pszTrFile, const char* pszSection, const CSwitchBox* pBoxes,
                           int nBoxes, CWnd* pParent)
    : CDlgBase(nIDTemplate, pParent), m_nNormIndex(0), m_nAnnexIndex(0), m_pPile(NULL), m_pBoxes(pBoxes),
      m_nBoxes(nBoxes)
{
    SetTranslation(pszTrFile, pszSection);
}

CPileSteuDlg::~CPileSteuDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPileSteuDlg::SetData(void* pData)
{
    m_pPile = static_cast<CPileData*>(pData);
}

void CPileSteuDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBase::DoDataExchange(pDX);
    DDX_Radio(pDX, IdcNormEc, m_nNormIndex);
    DDX_CBIndex(pDX, IdcAnnex, m_nAnnexIndex);
    // The radios and combo are always exchanged. The position's fields are exchanged only when
    // data is set.
    if (m_pPile == NULL)
        return;
    DDX_Check(pDX, IdcLkManuell, m_pPile->m_steu.lkmanuell);
    for (int i = 0; i < m_nBoxes; ++i)
        DDX_Check(pDX, m_pBoxes[i].nId, m_pPile->m_steu.*m_pBoxes[i].pSwitch);
    DDX_Radio(pDX, IdcSituation1, m_pPile->m_view.lastfall);
}

BOOL CPileSteuDlg::OnInitDialog()
{
    CComboBox* pAnnex = static_cast<CComboBox*>(GetDlgItem(IdcAnnex));
    // The combo is filled before the base init, so that index 0, exchanged by DoDataExchange, has
    // an entry. The count check avoids a duplicate.
    if (pAnnex->GetCount() == 0)
        pAnnex->AddString(Translate(kAnnexGermany));
    CDlgBase::OnInitDialog();
    RefreshState();
    return FALSE;
}

void CPileSteuDlg::RefreshState()
{
    if (m_pPile == NULL || !::IsWindow(m_hWnd))
        return;
    // Turns the position's code into the radio index before the controls load.
    UpdateRadioData(FALSE, &m_pPile->m_nNorm, &m_nNormIndex, 0, 1, 12, 30);
    EnableNormControls();
    CWnd::UpdateData(FALSE);
    ShowNorm();
}

void CPileSteuDlg::EnableNormControls()
{
    GetDlgItem(IdcAnnex)->EnableWindow(m_pPile->m_nNorm == kNormWithAnnex);
    // The SIA radio is always disabled.
    GetDlgItem(IdcNormSia)->EnableWindow(FALSE);
}

BOOL CPileSteuDlg::UpdateData(BOOL bSave)
{
    // Reports success without data or window, so the caller goes on.
    if (m_pPile == NULL || !::IsWindow(m_hWnd))
        return TRUE;
    // On save the controls are read first, so the radio index can become the code.
    if (bSave)
        CWnd::UpdateData(TRUE);
    UpdateRadioData(bSave, &m_pPile->m_nNorm, &m_nNormIndex, 0, 1, 12, 30);
    EnableNormControls();
    if (!bSave) {
        CWnd::UpdateData(FALSE);
        ShowNorm();
        return TRUE;
    }
    // With no radio checked the code, its load combinations and the captions stay.
    if (IsNormIndex(m_nNormIndex)) {
        const NormChoice& choice = kNorms[m_nNormIndex];
        m_pPile->m_nLkNorm = PileLkNormOfNorm(choice.nNorm);
        SetDlgItemText(IdcSituationGroup, Translate(choice.bSituations ? kGroupSituation : kGroupLoadCase));
        SetDlgItemText(IdcSituation1, Translate(choice.bSituations ? kSituation1 : kLoadCase1));
        SetDlgItemText(IdcSituation2, Translate(choice.bSituations ? kSituation2 : kLoadCase2));
        m_pPile->ConfigureLoadCombinations();
    }
    return TRUE;
}

void CPileSteuDlg::OnOK()
{
}

void CPileSteuDlg::OnCancel()
{
}

BEGIN_MESSAGE_MAP(CPileSteuDlg, CDlgBase)
    ON_BN_CLICKED(IdcGeneral, OnGeneral)
    ON_BN_CLICKED(IdcOutput, OnOutput)
    ON_BN_CLICKED(IdcSituation1, OnSituation)
    ON_BN_CLICKED(IdcSituation2, OnSituation)
    ON_BN_CLICKED(IdcNormEc, OnNorm)
    ON_BN_CLICKED(IdcNormDin, OnNorm)
    ON_BN_CLICKED(IdcNormSia, OnNorm)
    ON_BN_CLICKED(IdcNormEcNa, OnNorm)
END_MESSAGE_MAP()

void CPileSteuDlg::OnGeneral()
{
    CDlgAllg dlg;
    dlg.m_pData = m_pPile;
    // A modal dialog on the same position data.
    dlg.DoModal();
}

void CPileSteuDlg::OnOutput()
{
    if (m_pPile == NULL)
        return;
    RunOutputDialog();
    // Redraws the preview after the output dialog closes.
    m_pPile->RefreshPreview(0);
}

void CPileSteuDlg::OnSituation()
{
    // A click on a situation radio stores lastfall at once.
    UpdateData(TRUE);
}

void CPileSteuDlg::OnNorm()
{
    if (m_pPile == NULL)
        return;
    // ShowNorm saves through UpdateData(TRUE), so a click on a code stores it before the
    // fingerprint is cleared.
    ShowNorm();
    m_pPile->ClearInputFingerprint();
}

void CPileSteuDlg::ShowNorm()
{
    if (m_pPile == NULL)
        return;
    UpdateData(TRUE);
    // With no radio checked, the first picture is shown.
    const int nShown = IsNormIndex(m_nNormIndex) ? m_nNormIndex : 0;
    for (int i = 0; i < 4; ++i)
        GetDlgItem(kNorms[i].nPicture)->ShowWindow(i == nShown ? SW_SHOW : SW_HIDE);
}
