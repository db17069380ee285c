#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "DocWindowsResource.h"

// A small modeless progress window (bar, "n%", status text, "Abbrechen") for a long operation
// on the user-interface thread. Its owner is disabled from Create until the window is destroyed
// (unless it was disabled already); the window itself appears at the first progress call
// 300 ms after Create, so that a short operation makes no window flash. The progress calls
// let the thread's pending messages through, so that windows repaint, and draw the bar and
// the percentage: at the first call, whenever the percentage moved by ten or reached the end,
// and otherwise when this was last done 40 ms ago (a thousand small steps cost no more than
// the calculation they show). "Abbrechen" only records the wish; the operation asks for it
// with CheckCancelButton, which sees a click within those 40 ms.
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
    // again) when it cannot be made, and when the window exists already.
    BOOL Create(CWnd* pParent = NULL);

    // A lower end above the upper one is refused (the range stays); equal ends show 100%.
    void SetRange(int nLower, int nUpper);
    void SetStep(int nStep);
    // Each moves the bar (within its range; a step beyond the end starts it over) and answers
    // its previous position; the percentage is that of the position asked for.
    int SetPos(int nPos);
    int OffsetPos(int nDelta);
    int StepIt();
    void SetStatus(LPCSTR pszText);
    // TRUE once after "Abbrechen" was pressed.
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
    int GetPos() const { return m_nPos; }
    BOOL IsOwnerDisabled() const { return m_bOwnerDisabled; }

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    void PumpMessages();
    // Records the bar's new position and shows the percentage of nShownPos when it is time.
    void Move(int nNewPos, int nShownPos);
    // Lets pending messages through, then draws the bar and the percentage.
    void Show(int nShownPos, long long nPercent);

    CProgressCtrl m_progress;
    UINT m_nCaptionId;
    int m_nLower;
    int m_nUpper;
    int m_nStep;
    BOOL m_bCancel;
    BOOL m_bOwnerDisabled;
    HWND m_hOwner;
    bool m_bPumping;
    int m_nPos;                  // the bar's position, drawn or not yet
    long long m_nShownPercent;   // percentage last shown
    DWORD m_nLastShown;          // tick count of the last showing
    bool m_bShown;
    DWORD m_nCreated;            // tick count of Create
};
