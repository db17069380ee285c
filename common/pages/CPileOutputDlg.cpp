/*
 * Edits a pile position's output switches on a working copy. OnInitDialog copies the position's
 * switches, user preset and sketch flags into the copy, builds the four preset tables and shows
 * the stored preset. A combo choice goes through OnCommand to ApplyPreset, which overwrites the
 * working switches and refills both grids. A ticked box calls OnSwitchTicked, which marks the
 * choice as the user's. OnOK reads the combo and grids back and writes the copy into the position.
 */
#include "CPileOutputDlg.h"

#include "CPileData.h"

namespace
{
// Texts of the module's section, in the order of the preset indices.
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
// There are 20 member pointers, and every row of kFixedPresets must have as many entries in the
// same order; the vorgabe column holds each row's own preset index: 1, 2, 3.
const int kSwitchCount = sizeof kSwitches / sizeof kSwitches[0];
// Both modules' presets; each shows the switches of its own rows.
const int kFixedPresets[3][kSwitchCount] = {
    { 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0 },     // minimal
    { 1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 1, 0, 0, 1, 1, 1, 0 },     // optimal
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 0, 0, 1, 1, 1, 0 },     // maximal
};
}

CPileOutputDlg::CPileOutputDlg(UINT nIDTemplate, const PileOutputTable& table, UINT nTextGrid, UINT nGraphicGrid,
                               UINT nPreset, CWnd* pParent)
    : CDlgBase(nIDTemplate, pParent), m_table(table), m_nTextGrid(nTextGrid), m_nGraphicGrid(nGraphicGrid),
      m_nPreset(nPreset), m_pPile(NULL)
{
    SetTranslation(table.pszTrFile, table.pszSection);
    m_textGrid.SetOutputRows(table, "Textausgabe", table.pTextRows, table.nTextRows);
    m_graphicsGrid.SetOutputRows(table, "Grafische Ausgabe", table.pGraphicRows, table.nGraphicRows);
}

CPileOutputDlg::~CPileOutputDlg()
{
    // DestroyWindow runs with this module's MFC state set for the rest of the destructor.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPileOutputDlg::SetData(void* pData)
{
    m_pPile = static_cast<CPileData*>(pData);
}

void CPileOutputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, m_nTextGrid, m_textGrid);
    DDX_Control(pDX, m_nGraphicGrid, m_graphicsGrid);
    // The combo's selected index and vorgabe move both ways here, so a data exchange either shows
    // or reads the preset.
    DDX_CBIndex(pDX, m_nPreset, m_work.ausg.vorgabe);
}

BOOL CPileOutputDlg::OnInitDialog()
{
    if (m_pPile != NULL) {
        m_work.ausg = m_pPile->m_ausg;
        m_work.user = m_pPile->m_user;
        m_work.skizze2d = m_pPile->m_view.skizze2d;
        m_work.skizze3d = m_pPile->m_view.skizze3d;
    }
    CComboBox* pPresets = static_cast<CComboBox*>(GetDlgItem(m_nPreset));
    // Names are added only to an empty combo, so the four entries appear once, in preset-index
    // order.
    if (pPresets != NULL && pPresets->GetCount() == 0) {
        for (const char* pszName : kPresetNames)
            pPresets->AddString(Translate(pszName));
    }
    CDlgBase::OnInitDialog();
    for (CPileOutputGrid* pGrid : { &m_textGrid, &m_graphicsGrid }) {
        pGrid->m_pChoice = &m_work;
        pGrid->SetupGrid();
        pGrid->ExchangeData(FALSE);
    }
    LinkGrids(2, &m_textGrid, &m_graphicsGrid);
    // The loads page may have changed the serviceability output since the user's preset was kept.
    m_presets[PresetUser] = m_work.user;
    m_presets[PresetUser].gebrauch = m_work.ausg.gebrauch;
    // Fixed-table row p fills preset PresetMinimal + p through the member pointers; for example,
    // row 1 sets trag to 1 and vorgabe to 2 in m_presets[PresetOptimal].
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < kSwitchCount; ++i)
            m_presets[PresetMinimal + p].*kSwitches[i] = kFixedPresets[p][i];
    }
    // With false, the sketch switches stay as the position has them when the dialog opens.
    ApplyPreset(m_work.ausg.vorgabe, false);
    m_textGrid.m_pOwner = this;
    m_graphicsGrid.m_pOwner = this;
    return FALSE;
}

void CPileOutputDlg::ApplyPreset(int nIndex, bool bWithSketches)
{
    // Any index outside 0 to 3, such as -1, falls back to the user's preset.
    if (nIndex < PresetUser || nIndex >= PresetCount)
        nIndex = PresetUser;
    m_work.ausg = m_presets[PresetUser];
    if (nIndex != PresetUser)
        m_work.ausg = m_presets[nIndex];
    // Only a choice in the combo (OnCommand passes true) sets the sketches; picking "benutzerdef."
    // leaves them as they are.
    if (bWithSketches && nIndex != PresetUser) {
        m_work.skizze2d = nIndex == PresetMinimal ? 0 : 1;
        m_work.skizze3d = nIndex == PresetMinimal ? 0 : 1;
    }
    // The user's table keeps the index the combo shows.
    m_work.ausg.vorgabe = nIndex;
    if (CComboBox* pPresets = static_cast<CComboBox*>(GetDlgItem(m_nPreset)))
        pPresets->SetCurSel(nIndex);
    m_textGrid.ExchangeData(FALSE);
    m_graphicsGrid.ExchangeData(FALSE);
}

void CPileOutputDlg::OnSwitchTicked()
{
    // Re-running the data exchange moves the combo to index 0 through DDX_CBIndex.
    m_work.ausg.vorgabe = PresetUser;
    CWnd::UpdateData(FALSE);
}

void CPileOutputDlg::OnOK()
{
    // Reads the combo's index into vorgabe first, so the check below sees the preset that is
    // shown.
    CWnd::UpdateData(TRUE);
    m_textGrid.ExchangeData(TRUE);
    m_graphicsGrid.ExchangeData(TRUE);
    // Only switches set under "benutzerdef." become the user's preset; choosing "maximal" keeps
    // the earlier user set for later.
    if (m_work.ausg.vorgabe == PresetUser)
        m_work.user = m_work.ausg;
    if (m_pPile != NULL) {
        m_pPile->m_ausg = m_work.ausg;
        m_pPile->m_user = m_work.user;
        m_pPile->m_view.skizze2d = m_work.skizze2d;
        m_pPile->m_view.skizze3d = m_work.skizze3d;
    }
    EndDialog(IDOK);
}

BOOL CPileOutputDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == m_nPreset && HIWORD(wParam) == CBN_SELCHANGE) {
        const int nIndex = static_cast<CComboBox*>(GetDlgItem(m_nPreset))->GetCurSel();
        // GetCurSel gives -1 when nothing is chosen; that case is ignored, but the notification
        // still counts as handled.
        if (nIndex >= 0)
            ApplyPreset(nIndex, true);
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}
