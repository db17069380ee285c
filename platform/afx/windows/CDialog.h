#pragma once

#include "CWnd.h"

// A dialog from a template of the current resource module: modeless (Create) or modal with
// the library's own loop (DoModal).
// Deleting a dialog whose window exists runs only CDialog's destroy handling: every derived
// dialog begins its destructor with AFX_MANAGE_STATE(AfxGetStaticModuleState()); DestroyWindow();
class TRXAFX_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual ~CDialog();

    // Modeless; OnInitDialog runs inside. A null parent makes a top-level window.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL);
    // The EndDialog value; -1 when the dialog cannot be made or WM_QUIT arrived.
    virtual INT_PTR DoModal();
    // Modal: ends the loop with nResult. Modeless: hides the window (it is not destroyed).
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT nID);
    DWORD GetDefID() const;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    LPCSTR m_lpszTemplateName;   // MAKEINTRESOURCE(id) or a name
    CWnd* m_pParentWnd;
    UINT m_nIDHelp;

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(LPCSTR lpszTemplateName, CWnd* pParentWnd, bool bModal);
    void RunModalLoop();

    BOOL m_bModal;
    BOOL m_bEndModal;
    INT_PTR m_nModalResult;
    CString m_strTemplateName;
};
