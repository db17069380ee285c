/*
 * Builds the pile module's main dialog from its tab texts and page dialogs, refills every page
 * from the module data, and maps grid IDs to the grids of the geometry, soil and load pages. The
 * results page is bound to the summary entries, which the reading of results fills.
 */
#include "CPelkQDlg.h"

#include "CPlugInEntry.h"

namespace
{
// Texts of section "PelkQDlg".
const CPileMainDlg::CModuleTexts kTexts = {
    "kalvon_i_pelkq", "PelkQDlg", "PelkQResuDlg.rtf", "pelk_g2.chm",
    { { "", "", "Berechnungsgrundlagen.htm" },
      { "Steuerwerte", "PelkQSteuDlg.rtf", "Steuerwerte.htm" },
      { "Geometrie", "PelkQGeomDlg.rtf", "Geometrie.htm" },
      { "Bodenmechanik", "PelkQBomeDlg.rtf", "Bodenmechanik.htm" },
      { "Belastung", "PelkQLastDlg.rtf", "Belastung.htm" },
      { "Ergebnisse", "", "Ergebnisse.htm" } },
};
}

IMPLEMENT_DYNCREATE(CPelkQDlg, CPileMainDlg)

CPelkQDlg::CPelkQDlg() : CPileMainDlg(IDD, IDC_PELKQ_TAB, IDC_PELKQ_PLACEHOLDER, kTexts, m_data)
{
    // The pages are registered with their dialog resource IDs in the same order as the tabs of
    // kTexts after the first; the last argument hands the results page its list of summary
    // entries.
    RegisterPages(&m_data, &m_steu, CPelkQSteuDlg::IDD, &m_geom, CPelkQGeomDlg::IDD, &m_bome, CPelkQBomeDlg::IDD,
                  &m_last, CPelkQLastDlg::IDD, &m_data.m_summary.entries);
}

CPelkQDlg::~CPelkQDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DetachPreview();
    DestroyWindow();
    CPlugInEntry::UnregisterWindow(this);
}

void CPelkQDlg::RefillPages()
{
    // The variable sheet is filled first, then each page from the data. Control values and loads
    // refresh their state after being filled, and the preview is redrawn last.
    m_varDef.ExchangeData(FALSE);
    m_steu.UpdateData(FALSE);
    m_steu.RefreshState();
    m_geom.UpdateData(FALSE);
    m_bome.UpdateData(FALSE);
    m_last.UpdateData(FALSE);
    m_last.RefreshState();
    m_results.UpdateData(FALSE);
    UpdatePreview(FALSE);
}

CTRXGridCtrl* CPelkQDlg::FindGrid(int nGridId)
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
        return NULL;
    }
}
