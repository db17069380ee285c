#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "DocWindowsResource.h"

// A small modeless progress window (bar, "n%", status text, "Abbrechen") for a long operation
// on the user-interface thread. Its owner is disabled from Create until the window is destroyed
// (unless it was disabled already); every progress call lets the thread's pending messages
// through, so that windows repaint. "Abbrechen" only records the wish; the operation asks for
// it with CheckCancelButton.
//
// Messages dispatched meanwhile reach every window of the thread, and nothing but the owner's
// disabled state keeps the user from starting a second operation: the operation's own
// re-entry guard must be set before the window is made.
class CProgressDlg : public CDialog
{
public:
    enum { IDD = IDD_PROGRESS };

    // The caption is the string of the id (0: IDS_PROGRESS_CAPTION, which has no text).
    explicit CProgressDlg(UINT nCaptionId = 0);
    virtual ~CProgressDlg();

    using CDialog::Create;
    // Disables the safe owner of the parent and makes the window; FALSE (the owner enabled
    // again) when it cannot be made.
    BOOL Create(CWnd* pParent = NULL);

    // A lower end above the upper one is refused (the range stays); equal ends show 100%.
    void SetRange(int nLower, int nUpper);
    void SetStep(int nStep);
    // Each lets pending messages through, moves the bar and answers its previous position.
    int SetPos(int nPos);
    int OffsetPos(int nDelta);
    int StepIt();
    void SetStatus(LPCSTR pszText);
    // Lets pending messages through; TRUE once after "Abbrechen" was pressed.
    BOOL CheckCancelButton();
    // Enables the owner again (when this window disabled it) before the window goes.
    virtual BOOL DestroyWindow();
    void ReEnableOwner();

    // The text shown for the position: "n%" from the position's share of the range, the
    // share modulo 100 beyond the upper end; 100% for a range without width.
    static CString PercentText(int nPos, int nLower, int nUpper);

    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }
    int GetStep() const { return m_nStep; }
    BOOL IsOwnerDisabled() const { return m_bOwnerDisabled; }

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    void PumpMessages();
    void UpdatePercent(int nPos);

    CProgressCtrl m_progress;
    UINT m_nCaptionId;
    int m_nLower;
    int m_nUpper;
    int m_nStep;
    BOOL m_bCancel;
    BOOL m_bOwnerDisabled;
    HWND m_hOwner;
    bool m_bPumping;
};
