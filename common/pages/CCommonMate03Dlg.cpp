/*
 * Runs the material dialog with two grids, one for concrete and one for reinforcing steel, which
 * share the norm and the working record. Both grids load from the record in OnInitDialog, write
 * back in OnOK and are then linked to each other. OnOK copies the working record into the target
 * only when the two are distinct records. The editor button saves the steel grid, runs the global
 * material editor on the record's steel field and reloads that grid.
 */
#include "CCommonMate03Dlg.h"

#include "CMateHandler.h"
#include "NormNames.h"

IMPLEMENT_DYNAMIC(CCommonMate03Dlg, CDlgBase)

CCommonMate03Dlg::CCommonMate03Dlg(CWnd* pParent)
    : CDlgBase(IDD, pParent), m_nNorm(0), m_pTarget(NULL), m_pCopy(NULL)
{
    SetTranslation("kalvon_i_common", "CommonMate03Dlg");
}

CCommonMate03Dlg::~CCommonMate03Dlg()
{
}

void CCommonMate03Dlg::SetData(void*)
{
}

BOOL CCommonMate03Dlg::UpdateData(BOOL bSaveAndValidate)
{
    return CWnd::UpdateData(bSaveAndValidate);
}

void CCommonMate03Dlg::DoDataExchange(CDataExchange* pDX)
{
    CDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MATE03_BETON_GRID, m_grid01);
    DDX_Control(pDX, IDC_MATE03_STAHL_GRID, m_grid02);
}

BOOL CCommonMate03Dlg::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    // Without a working copy of its own the dialog edits the record itself.
    if (m_pCopy == NULL)
        m_pCopy = m_pTarget;
    m_grid01.m_nNorm = m_nNorm;
    m_grid01.m_pCopy = m_pCopy;
    m_grid01.SetupGrid();
    m_grid01.ExchangeData(FALSE);
    m_grid02.m_nNorm = m_nNorm;
    m_grid02.m_pCopy = m_pCopy;
    m_grid02.SetupGrid();
    m_grid02.ExchangeData(FALSE);
    // Each grid holds the other in its linked list; linking happens only after both grids are set
    // up and loaded.
    m_grid01.m_linkedGrids.Add(&m_grid02);
    m_grid02.m_linkedGrids.Add(&m_grid01);
    // Returning FALSE tells the framework not to move the focus to the first control.
    return FALSE;
}

void CCommonMate03Dlg::OnOK()
{
    UpdateData(TRUE);
    m_grid01.ExchangeData(TRUE);
    m_grid02.ExchangeData(TRUE);
    if (m_pTarget != NULL && m_pCopy != NULL && m_pCopy != m_pTarget)
        *m_pTarget = *m_pCopy;
    EndDialog(IDOK);
}

void CCommonMate03Dlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

BEGIN_MESSAGE_MAP(CCommonMate03Dlg, CDlgBase)
    ON_BN_CLICKED(IDC_MATE03_EDITOR, OnMaterialEditor)
END_MESSAGE_MAP()

void CCommonMate03Dlg::OnMaterialEditor()
{
    if (m_pCopy == NULL)
        return;
    // The norm name is taken before the grid is saved and is passed on to the editor.
    const CString strNorm = GetNormName(m_nNorm, FALSE);
    UpdateData(TRUE);
    // Only the steel grid is saved and reloaded around the editor; the concrete grid stays as
    // shown.
    m_grid02.ExchangeData(TRUE);
    CMateHandler& handler = CMateHandler::Global();
    handler.SetStandardOpen(TRUE);
    handler.SetUserOpen(TRUE);
    handler.StartMaterialEditor("Stahl", "Betonstahl", strNorm, m_pCopy->betonstahl, FALSE);
    UpdateData(FALSE);
    m_grid02.ExchangeData(FALSE);
    Invalidate();
}
