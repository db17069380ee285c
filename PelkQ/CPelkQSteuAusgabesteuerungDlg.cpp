#include "CPelkQSteuAusgabesteuerungDlg.h"

#include "CPelkQData.h"

namespace
{
// Texts of section "PelkQSteuAusg", in the order of the preset indices.
const char* const kPresetNames[] = { "benutzerdef.", "minimal", "optimal", "maximal" };

// The switches in the order of the preset tables.
int PileOutputSwitches::* const kSwitches[] = {
    &PileOutputSwitches::pfahl, &PileOutputSwitches::trag, &PileOutputSwitches::gebrauch,
    &PileOutputSwitches::kontrollen, &PileOutputSwitches::einw, &PileOutputSwitches::alleberech,
    &PileOutputSwitches::rellk, &PileOutputSwitches::allelk, &PileOutputSwitches::linie,
    &PileOutputSwitches::system, &PileOutputSwitches::bws, &PileOutputSwitches::mqv,
    &PileOutputSwitches::vorgabe, &PileOutputSwitches::eingabe, &PileOutputSwitches::svur,
    &PileOutputSwitches::svred, &PileOutputSwitches::gebrauch_h, &PileOutputSwitches::espew,
    &PileOutputSwitches::widerlager, &PileOutputSwitches::bemessung,
};
const int kFixedPresets[3][20] = {
    { 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0 },     // minimal
    { 1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 1, 1, 0 },     // optimal
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 0, 0, 1, 1, 1, 0 },     // maximal
};
}

IMPLEMENT_DYNAMIC(CPelkQSteuAusgabesteuerungDlg, CDlgBasePelkQ)

CPelkQSteuAusgabesteuerungDlg::CPelkQSteuAusgabesteuerungDlg(CWnd* pParent)
    : CDlgBasePelkQ(IDD, pParent), m_pWork(new CPelkQData)
{
    SetTranslation("kalvon_i_pelkq", "PelkQSteuAusg");
}

CPelkQSteuAusgabesteuerungDlg::~CPelkQSteuAusgabesteuerungDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPelkQSteuAusgabesteuerungDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBasePelkQ::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AUSGABE_TEXTGRID, m_textGrid);
    DDX_Control(pDX, IDC_AUSGABE_GRAPHICSGRID, m_graphicsGrid);
    DDX_CBIndex(pDX, IDC_AUSGABE_PRESET, m_pWork->m_ausg.vorgabe);
}

BOOL CPelkQSteuAusgabesteuerungDlg::OnInitDialog()
{
    CDlgBasePelkQ::OnInitDialog();
    if (m_pData != NULL)
        *m_pWork = *m_pData;
    InitGrid(m_textGrid, m_pWork.get());
    InitGrid(m_graphicsGrid, m_pWork.get());
    LinkGrids(2, &m_textGrid, &m_graphicsGrid);
    CComboBox* pPresets = static_cast<CComboBox*>(GetDlgItem(IDC_AUSGABE_PRESET));
    pPresets->ResetContent();
    for (const char* pszName : kPresetNames)
        pPresets->AddString(Translate(pszName));
    // The loads page may have changed the serviceability output since the user's preset was kept.
    m_presets[PresetUser] = m_pWork->m_user;
    m_presets[PresetUser].gebrauch = m_pWork->m_ausg.gebrauch;
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < 20; ++i)
            m_presets[PresetMinimal + p].*kSwitches[i] = kFixedPresets[p][i];
    }
    ApplyPreset(m_pWork->m_ausg.vorgabe, false);
    m_textGrid.m_pOwner = this;
    m_graphicsGrid.m_pOwner = this;
    return FALSE;
}

void CPelkQSteuAusgabesteuerungDlg::ApplyPreset(int nIndex, bool bWithSketches)
{
    if (nIndex < PresetUser || nIndex >= PresetCount)
        nIndex = PresetUser;
    CPelkQData& work = *m_pWork;
    work.m_ausg = m_presets[PresetUser];
    if (nIndex != PresetUser)
        work.m_ausg = m_presets[nIndex];
    if (bWithSketches && nIndex != PresetUser) {
        work.m_view.skizze2d = nIndex == PresetMinimal ? 0 : 1;
        work.m_view.skizze3d = nIndex == PresetMinimal ? 0 : 1;
    }
    // The user's table keeps the index the combo shows.
    work.m_ausg.vorgabe = nIndex;
    static_cast<CComboBox*>(GetDlgItem(IDC_AUSGABE_PRESET))->SetCurSel(nIndex);
    m_textGrid.ExchangeData(FALSE);
    m_graphicsGrid.ExchangeData(FALSE);
}

void CPelkQSteuAusgabesteuerungDlg::OnSwitchTicked()
{
    m_pWork->m_ausg.vorgabe = PresetUser;
    CWnd::UpdateData(FALSE);
}

void CPelkQSteuAusgabesteuerungDlg::OnOK()
{
    CWnd::UpdateData(TRUE);
    m_textGrid.ExchangeData(TRUE);
    m_graphicsGrid.ExchangeData(TRUE);
    if (m_pWork->m_ausg.vorgabe == PresetUser)
        m_pWork->m_user = m_pWork->m_ausg;
    if (m_pData != NULL)
        *m_pData = *m_pWork;
    EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CPelkQSteuAusgabesteuerungDlg, CDlgBasePelkQ)
    ON_CBN_SELCHANGE(IDC_AUSGABE_PRESET, OnSelChangePreset)
END_MESSAGE_MAP()

void CPelkQSteuAusgabesteuerungDlg::OnSelChangePreset()
{
    const int nIndex = static_cast<CComboBox*>(GetDlgItem(IDC_AUSGABE_PRESET))->GetCurSel();
    if (nIndex >= 0)
        ApplyPreset(nIndex, true);
}
