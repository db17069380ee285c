/*
 * Declares the progress-bar wrapper: a 16-bit range, absolute and relative positioning, and
 * stepping by a stored increment that StepIt applies.
 */
#pragma once

#include "CWnd.h"

#include <commctrl.h>

// A progress bar.
class TRXAFX_API CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    CProgressCtrl();
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(short nLower, short nUpper);
    int SetPos(int nPos);      // answers the previous position
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
    int GetPos() const;
};
