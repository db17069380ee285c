/*
 * Gives the program's dialogs their shared behaviour: grid data exchange before the dialog data
 * exchange, translated window texts, tool tips kept as a list of control ids and texts, linked
 * grids and the view commands of the graph menus. Two helpers in the anonymous namespace change a
 * ViewOptions object by command id, one for a text scale and one for the sketch switches.
 * HandleViewCommand applies them to the 3D members, and HandleViewOptionCommand applies them to
 * the 2D members and the result switches.
 */
#include "CDlgBase.h"

#include <commctrl.h>
#include <cstdarg>
#include <vector>

#include "CTRXGridCtrl.h"
#include "EditShortcuts.h"
#include "ViewOptions.h"

namespace
{
// The 2D menu's commands reach the result-graphics switches up to this id; the last two have none.
const UINT kLastToggledResultId = 1046;

// Text-scale commands: larger, reset, smaller; a scale that would fall below 0 starts again at 1.
BOOL ApplyTextScale(UINT nID, double& dScale)
{
    // Example: a scale of 1.0 becomes 1.1 with larger; from 0.05, smaller gives -0.05, so the
    // scale is set back to 1.0.
    switch (nID) {
    case ViewOptions::ID_TEXT_LARGER:
        dScale += 0.1;
        return TRUE;
    case ViewOptions::ID_TEXT_RESET:
        dScale = 1.0;
        return TRUE;
    case ViewOptions::ID_TEXT_SMALLER:
        dScale -= 0.1;
        if (dScale < 0.0)
            dScale = 1.0;
        return TRUE;
    default:
        return FALSE;
    }
}

// Toggles the 2D or 3D switch of the sketch option with the menu id.
BOOL ToggleSketchSwitch(UINT nID, ViewOptions& options, int ViewOptions::*ViewOptions::SketchSwitch::*pSide)
{
    // pSide picks which member pointer of the table row is used, the 2D or the 3D one; that
    // pointer then names the int inside options. Only the first row with the id changes. A
    // non-zero switch becomes 0, and 0 becomes 1.
    for (const ViewOptions::SketchSwitch& row : ViewOptions::kSketchSwitches) {
        if (static_cast<UINT>(row.nId) == nID) {
            int& nSwitch = options.*(row.*pSide);
            nSwitch = !nSwitch;
            return TRUE;
        }
    }
    return FALSE;
}
}

IMPLEMENT_DYNAMIC(CDlgBase, CDialog)

CDlgBase::CDlgBase(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
}

CDlgBase::~CDlgBase()
{
    // DestroyWindow runs under this module's MFC state.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CDlgBase::OnRememberPerspective()
{
}

void CDlgBase::OnRestorePerspective()
{
}

BOOL CDlgBase::UpdateData(BOOL bSaveAndValidate)
{
    // The grids are gathered first: a grid's exchange may rebuild windows of its own.
    std::vector<CTRXGridCtrl*> grids;
    // Children are walked in z-order. Only windows with a permanent MFC object of the grid class
    // count.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CWnd* pChild = CWnd::FromHandlePermanent(hChild);
        if (pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CTRXGridCtrl)))
            grids.push_back(static_cast<CTRXGridCtrl*>(pChild));
    }
    for (CTRXGridCtrl* pGrid : grids)
        pGrid->ExchangeData(bSaveAndValidate);
    // Called as CWnd::UpdateData so that this override does not call itself; it runs
    // DoDataExchange.
    return CWnd::UpdateData(bSaveAndValidate);
}

void CDlgBase::SetTranslation(const char* pszTrFile, const char* pszSection)
{
    m_texts.Set(pszTrFile, pszSection);
}

CString CDlgBase::Translate(const char* pszText) const
{
    return m_texts.Translate(pszText);
}

void CDlgBase::AddToolTip(UINT nCtrlId, const char* pszText)
{
    EnableToolTips(TRUE);
    // The text is copied into the entry, and NULL becomes an empty text. Adding twice for one
    // control keeps both entries, and the first one answers.
    m_toolTips.push_back(ToolTipEntry{ nCtrlId, CString(pszText != NULL ? pszText : "") });
}

void CDlgBase::SetToolTip(UINT nCtrlId, const char* pszText)
{
    RemoveToolTip(nCtrlId);
    AddToolTip(nCtrlId, pszText);
}

void CDlgBase::RemoveToolTip(UINT nCtrlId)
{
    // Counts down so that erasing an entry does not skip the one after it.
    for (size_t i = m_toolTips.size(); i-- > 0;) {
        if (m_toolTips[i].nCtrlId == nCtrlId)
            m_toolTips.erase(m_toolTips.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CDlgBase::HideToolTips()
{
    EnableToolTips(FALSE);
}

void CDlgBase::ShowToolTips()
{
    EnableToolTips(TRUE);
}

void CDlgBase::LinkGrids(int nCount, ...)
{
    std::vector<CTRXGridCtrl*> grids;
    va_list args;
    va_start(args, nCount);
    for (int i = 0; i < nCount; ++i) {
        CTRXGridCtrl* pGrid = va_arg(args, CTRXGridCtrl*);
        // NULL arguments are skipped. Example: for A, B and C, A gets B and C, B gets A and C, and
        // C gets A and B; each further call appends them again.
        if (pGrid != NULL)
            grids.push_back(pGrid);
    }
    va_end(args);
    for (CTRXGridCtrl* pGrid : grids) {
        for (CTRXGridCtrl* pOther : grids) {
            if (pOther != pGrid)
                pGrid->m_linkedGrids.Add(pOther);
        }
    }
}

BOOL CDlgBase::UpdateRadioData(BOOL bSave, int* pValue, int* pRadioIndex, int nFirst, int nSecond, int nThird,
                               int nFourth)
{
    // The dialog data exchange alone: a page's own UpdateData calls this.
    const int values[] = { nFirst, nSecond, nThird, nFourth };
    if (bSave) {
        const BOOL bResult = CWnd::UpdateData(TRUE);
        // Example: with the values 5, 7, 9 and 11, index 3 stores 11; index -1 leaves *pValue as
        // it was.
        if (*pRadioIndex >= 0 && *pRadioIndex < 4)
            *pValue = values[*pRadioIndex];
        return bResult;
    }
    *pRadioIndex = 0;
    // With index 0 preset and the loop starting at 1, 0 is the answer when nothing matches;
    // *pValue 9 gives index 2.
    for (int i = 1; i < 4; ++i) {
        if (*pValue == values[i])
            *pRadioIndex = i;
    }
    return CWnd::UpdateData(FALSE);
}

BOOL CDlgBase::HandleViewCommand(UINT nID, ViewOptions* pOptions)
{
    // The perspective commands are answered before the null check, so they work without options.
    if (nID == ViewOptions::ID_REMEMBER_PERSPECTIVE) {
        OnRememberPerspective();
        return TRUE;
    }
    if (nID == ViewOptions::ID_RESTORE_PERSPECTIVE) {
        OnRestorePerspective();
        return TRUE;
    }
    if (pOptions == NULL)
        return FALSE;
    // The text scale is tried first; the switches are tried only when the id is no scale command.
    // Both act on the 3D members.
    return ApplyTextScale(nID, pOptions->schriftgrad3d) ||
           ToggleSketchSwitch(nID, *pOptions, &ViewOptions::SketchSwitch::p3D);
}

void CDlgBase::DoDataExchange(CDataExchange* pDX)
{
}

BOOL CDlgBase::PreTranslateMessage(MSG* pMsg)
{
    // A shortcut taken by HandleEditShortcut never reaches CDialog.
    return HandleEditShortcut(pMsg) || CDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgBase::OnInitDialog()
{
    // The template's texts are translated before the data exchange fills the controls, so that
    // no value of the position is ever taken for a text to translate.
    m_texts.TranslateWindow(m_hWnd);
    return CDialog::OnInitDialog();
}

BEGIN_MESSAGE_MAP(CDlgBase, CDialog)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, OnToolTipNeedText)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDlgBase::OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    // Only tools registered by window handle are answered; FALSE leaves the request to other
    // handlers.
    if ((pInfo->uFlags & TTF_IDISHWND) == 0)
        return FALSE;
    const UINT nCtrlId = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom)));
    pInfo->lpszText = NULL;
    for (const ToolTipEntry& entry : m_toolTips) {
        if (entry.nCtrlId == nCtrlId) {
            // The pointer goes into the stored CString and stays valid while the entry stays in
            // the list.
            pInfo->lpszText = const_cast<char*>(static_cast<LPCSTR>(entry.strText));
            *pResult = 0;
            return TRUE;
        }
    }
    return FALSE;
}

void CDlgBase::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    CRect rcClient;
    GetClientRect(&rcClient);
    // On each size change the registered windows are laid out for the new client area.
    m_resizeCtrl.Resize(rcClient);
}

BOOL HandleViewOptionCommand(UINT nID, ViewOptions* pOptions)
{
    if (pOptions == NULL)
        return FALSE;
    if (ApplyTextScale(nID, pOptions->schriftgrad2d) ||
        ToggleSketchSwitch(nID, *pOptions, &ViewOptions::SketchSwitch::p2D))
        return TRUE;
    // The id minus FIRST_RESULT_ID indexes kResultSwitches, so the first result id toggles row 0.
    if (nID >= ViewOptions::FIRST_RESULT_ID && nID <= kLastToggledResultId) {
        int& nSwitch = pOptions->*(ViewOptions::kResultSwitches[nID - ViewOptions::FIRST_RESULT_ID].pSwitch);
        nSwitch = !nSwitch;
        return TRUE;
    }
    return FALSE;
}
