#pragma once

#include "afx.h"

#include <windows.h>

#include "TrxAfxApi.h"

class CWnd;

// Context of one UpdateData: direction, dialog and the control last prepared (for Fail).
class TRXAFX_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;   // TRUE: controls to members
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;

    // The dialog item nIDC, NULL when it is missing (reported once as a programming error).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focus to the last prepared control (its whole text selected when it is an edit), then
    // raises CUserException; the user has been told already.
    [[noreturn]] void Fail();
};

// Data exchange routines. Loading sets a text only when it differs; saving a number that is
// not the whole text (apart from surrounding blanks) tells the user and fails.
TRXAFX_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
TRXAFX_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
TRXAFX_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
TRXAFX_API void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
TRXAFX_API void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
TRXAFX_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// Button check state 0, 1 or 2.
TRXAFX_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first radio of a group: index of the checked one, -1 when none.
TRXAFX_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Selection index of a combo box, -1 none.
TRXAFX_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Text of a combo box (loading selects the first item that starts with it, else sets the text).
TRXAFX_API void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Selection index of a list box, -1 none.
TRXAFX_API void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
