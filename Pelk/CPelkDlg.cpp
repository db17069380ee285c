/*
 * Builds the main dialog of this pile module. The base class receives the dialog, tab and
 * placeholder IDs, the module's text and help table, and the module data. The constructor then
 * registers the four input pages with their templates, plus the result entries. After data has
 * been reloaded, RefillPages pushes it into every page and into the preview. FindGrid lets the
 * base class reach a page's grid by its control ID.
 */
#include "CPelkDlg.h"

#include "CPlugInEntry.h"

namespace
{
// Texts of section "PelkDlg".
const CPileMainDlg::CModuleTexts kTexts = {
    "kalvon_i_pelk", "PelkDlg", "PelkResuDlg.rtf", "pelk_g1.chm",
    { { "", "common_stdValDlg.rtf", "Berechnungsgrundlagen.htm" },
      { "Steuerwerte", "PelkSteuDlg.rtf", "Steuerwerte.htm" },
      { "Geometrie", "PelkGeomDlg.rtf", "Geometrie.htm" },
      { "Bodenmechanik", "PelkBomeDlg.rtf", "Bodenmechanik.htm" },
      { "Belastung", "PelkLastDlg.rtf", "Belastung.htm" },
      { "Ergebnisse", "PelkResuDlg.rtf", "Ergebnisse.htm" } },
};
}

IMPLEMENT_DYNCREATE(CPelkDlg, CPileMainDlg)

CPelkDlg::CPelkDlg() : CPileMainDlg(IDD, IDC_PELK_TAB, IDC_PELK_PLACEHOLDER, kTexts, m_data)
{
    // The pages are registered in the order steu, geom, bome, last, which matches the tab entries
    // of kTexts after the first one.
    RegisterPages(&m_data, &m_steu, CPelkSteuDlg::IDD, &m_geom, CPelkGeomDlg::IDD, &m_bome, CPelkBomeDlg::IDD,
                  &m_last, CPelkLastDlg::IDD, &m_data.m_resu.entries);
}

CPelkDlg::~CPelkDlg()
{
    // Switches to the module's resource state so the window teardown runs with it. The preview is
    // detached before the window is destroyed, and the host registration is dropped last.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DetachPreview();
    DestroyWindow();
    CPlugInEntry::UnregisterWindow(this);
}

void CPelkDlg::RefillPages()
{
    m_varDef.ExchangeData(FALSE);
    m_steu.RefreshState();
    m_geom.UpdateData(FALSE);
    m_bome.UpdateData(FALSE);
    m_last.UpdateData(FALSE);
    // The loads page also re-enables its serviceability rows from the proof flag.
    m_last.RefreshState();
    m_results.UpdateData(FALSE);
    UpdatePreview(FALSE);
}

CTRXGridCtrl* CPelkDlg::FindGrid(int nGridId)
{
    switch (nGridId) {
    case IDC_GEOM_GRID01:
        return &m_geom.m_grid01;
    case IDC_GEOM_GRID02:
        return &m_geom.m_grid02;
    case IDC_BOME_GRID:
        return &m_bome.m_grid;
    case IDC_LAST_LOADS:
        return &m_last.m_gridLoads;
    case IDC_LAST_LOADCASES:
        return &m_last.m_gridLoadCases;
    default:
        // Any other ID gets NULL.
        return NULL;
    }
}
