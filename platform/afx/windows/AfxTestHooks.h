#pragma once

// Test hooks of the class library: each defaults to the real behaviour; a test installs one
// for its duration and puts the previous one back. Message boxes: AfxSetMessageBoxFunc.

#include <windows.h>

#include <functional>

#include "CString.h"

#include "TrxAfxApi.h"

class CDialog;

// Called once with the dialog when a library modal loop first becomes idle (the dialog is
// shown and initialised). It may set controls, send commands and call EndDialog.
typedef std::function<void(CDialog* pDlg)> AFX_MODAL_HOOK;
// Answers the command id a popup menu would give (0: none).
typedef std::function<UINT(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner)> AFX_MENU_HOOK;
// Answers a common dialog (file, print, folder): IDOK or IDCANCEL, and the chosen path.
typedef std::function<INT_PTR(const char* pszKind, CString& strPath)> AFX_COMMONDLG_HOOK;

// Each setter answers the hook installed before (empty: the real behaviour).
TRXAFX_API AFX_MODAL_HOOK AfxSetModalHook(AFX_MODAL_HOOK hook);
TRXAFX_API const AFX_MODAL_HOOK& AfxGetModalHook();
TRXAFX_API AFX_MENU_HOOK AfxSetMenuHook(AFX_MENU_HOOK hook);
TRXAFX_API const AFX_MENU_HOOK& AfxGetMenuHook();
TRXAFX_API AFX_COMMONDLG_HOOK AfxSetCommonDialogHook(AFX_COMMONDLG_HOOK hook);
TRXAFX_API const AFX_COMMONDLG_HOOK& AfxGetCommonDialogHook();
