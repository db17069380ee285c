#pragma once

#include <afxwin.h>

class CHostSession;

// The host's main window: the position's description in a field above, a plug-in's input and
// preview dialogs side by side below it and a pane for the tip texts below them; closing it
// ends the session.
class CHostFrame : public CWnd
{
public:
    CHostFrame();
    virtual ~CHostFrame();

    // Creates the window, hidden unless bVisible. The session is told when the user closes it.
    BOOL CreateFrame(CHostSession* pSession, const char* pszTitle, BOOL bVisible);

    // Lays out the dialogs (either may be NULL) and keeps them laid out on resizing.
    void SetDialogs(CWnd* pInputDlg, CWnd* pPreviewDlg);
    // Shows an RTF or plain text in the tip pane; empty text clears it.
    void ShowTipText(const CString& strText);
    CString GetTipText() const;
    // Fills the description field; only what the user types there goes to the session.
    void ShowDescription(const CString& strText);
    CString GetDescription() const;
    HWND GetDescriptionField() const { return m_wndDescription.GetSafeHwnd(); }
    // Enter or Tab in the description field: the focus goes on into the input dialog; Ctrl+A
    // selects its whole text. TRUE when the message was such a key and is used up.
    BOOL TakeDescriptionKey(const MSG& msg);
    // Hides and destroys the window: the dialogs go with it.
    void CloseFrame();

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    // Closing by the system menu or Alt+F4 goes to the session also when the window is disabled,
    // where the system would ignore it.
    afx_msg LRESULT OnSysCommandMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDescriptionChanged();
    DECLARE_MESSAGE_MAP()

private:
    void Layout();

    CHostSession* m_pSession;
    CWnd* m_pInputDlg;
    CWnd* m_pPreviewDlg;
    int m_nInputWidth;          // the input dialog's own width, kept while space allows
    CWnd m_wndTip;
    CStatic m_wndDescriptionLabel;
    CEdit m_wndDescription;
    BOOL m_bFillingDescription;  // the host fills the field: no change of the user's
};
