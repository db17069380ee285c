#pragma once

#include <afxwin.h>
#include <afxtempl.h>

#include <vector>

#include "CResizeCtrl.h"
#include "CTranslationSection.h"

class CTRXGridCtrl;
struct ViewOptions;

// Base of every page of a main dialog, of the preview dialog and its pages, of the results page
// and of the material dialog: a dialog that gets its data object before its window exists,
// translates its window texts, lays out its children with a resize controller, serves tool tips
// on demand, links its grids, moves its data in both directions and executes the view commands
// of the graph context menus.
//
// A page passes its translation file and section to SetTranslation in its constructor; its
// OnInitDialog calls CDlgBase::OnInitDialog first, then hands each grid its data, calls its
// SetupGrid and ExchangeData(FALSE) and links the grids that belong together with LinkGrids.
class CDlgBase : public CDialog
{
    DECLARE_DYNAMIC(CDlgBase)

public:
    CDlgBase(UINT nIDTemplate, CWnd* pParent = NULL);
    virtual ~CDlgBase();

    CDlgBase(const CDlgBase&) = delete;
    CDlgBase& operator=(const CDlgBase&) = delete;

    // Overridables, after CDialog's.
    // Hands the page its data object; called by the owner right after constructing the page.
    virtual void SetData(void* pData) = 0;
    // The 3D preview page stores and applies again the view of its 3D graph.
    virtual void OnRememberPerspective();
    virtual void OnRestorePerspective();
    // TRUE moves the page's contents into the data object, FALSE fills the page from it. The
    // base exchanges the data of every program grid among the page's children, in template
    // order, then runs the dialog data exchange, whose result it returns. A page with another
    // order overrides it; the main dialog calls it on every tab change.
    virtual BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // File and section with which the page translates its window texts in OnInitDialog, before
    // the data exchange fills its controls (application "TRX Eingabe"); none: the texts stay as
    // the template has them.
    void SetTranslation(const char* pszTrFile, const char* pszSection);
    // A text of the page in the user's language.
    CString Translate(const char* pszText) const;

    // Tool tips. The texts are not copied: they must live as long as the dialog.
    // Switches tool tips on and appends the entry.
    void AddToolTip(UINT nCtrlId, const char* pszText);
    // Replaces every entry of the control by this one and switches tool tips on.
    void SetToolTip(UINT nCtrlId, const char* pszText);
    // Removes every entry of the control; the others keep their order.
    void RemoveToolTip(UINT nCtrlId);
    void HideToolTips();
    void ShowToolTips();

    // Every listed grid gets each of the others appended to its linked grids; a page links its
    // grids once, in its dialog initialisation.
    void LinkGrids(int nCount, ...);
    // Exchanges a group of up to four radio buttons, bound by the dialog data exchange to
    // *pRadioIndex, with a value that takes one of four values. Saving runs the dialog data
    // exchange (not UpdateData, so a page's UpdateData may call this) first, then the index 0 to
    // 3 picks the value (another index leaves it); loading sets the index of the last matching
    // value (0 when none matches), then runs the dialog data exchange, whose result it returns.
    BOOL UpdateRadioData(BOOL bSave, int* pValue, int* pRadioIndex, int nFirst, int nSecond, int nThird,
                         int nFourth);
    // Executes a command of the 3D graph's context menu: 10 OnRememberPerspective, 20
    // OnRestorePerspective, 30 to 180 on the 3D switches and the 3D text scale. TRUE when the id
    // was one of these; the caller then has the data object redraw the preview.
    BOOL HandleViewCommand(UINT nID, ViewOptions* pOptions);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    // Ctrl+A in an edit box of the page selects its text; then the dialog's keys.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    // Answers the tip window's request for the text of a control.
    afx_msg BOOL OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    // Places the windows registered with the resize controller.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    // Data, in declaration order.
    CResizeCtrl m_resizeCtrl;

private:
    struct ToolTipEntry
    {
        UINT nCtrlId;
        CString strText;    // a copy: callers pass translations that do not outlive the call
    };
    std::vector<ToolTipEntry> m_toolTips;
    CTranslationSection m_texts;
};

// Executes a command of the 2D graph's context menu on the 2D switches and the 2D text scale
// (30 to 180) and on the result-graphics switches (1030 to 1046). TRUE when the id was one of
// these; nothing changes otherwise.
BOOL HandleViewOptionCommand(UINT nID, ViewOptions* pOptions);
