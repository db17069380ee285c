#pragma once

// The library's one message-box function. Every box of the system goes through it, so a
// test can install a function that records (owner, text, caption, type) and gives the answer.
#include "AfxDefs.h"

// Shows a box; answers IDOK, IDCANCEL, IDYES, IDNO, ... like MessageBox, or 0 when nobody
// chose an answer (a run without a user): the box's default button then stands for it.
typedef int (*AFX_MSGBOX_FUNC)(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);

// Installs pfn (NULL: the default, which shows the real box); answers the function that was
// installed before, never NULL, so a test can put it back.
TRXAFX_API AFX_MSGBOX_FUNC AfxSetMessageBoxFunc(AFX_MSGBOX_FUNC pfn);

// The default function: the system's message box.
TRXAFX_API int AfxDefaultMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);

// Calls the installed function. A NULL caption becomes the application title. *pbChosen, when
// given, tells whether someone chose the answer (FALSE for the default button standing in).
TRXAFX_API int AfxShowMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType,
                                 BOOL* pbChosen = NULL);
// The answer of the box's default button (MB_DEFBUTTON1..4 of its buttons; the first when the
// box has fewer).
TRXAFX_API int AfxDefaultButtonAnswer(UINT nType);

// Box owned by the safe owner (the last active popup of the active top-level window) with
// the application title as caption.
TRXAFX_API int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The same with the text of string resource nIDPrompt of the current resource module.
TRXAFX_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
// AfxMessageBox for an answer that is kept: *pbChosen tells whether someone chose it.
TRXAFX_API int AfxMessageBoxChosen(LPCSTR lpszText, UINT nType, BOOL* pbChosen);

// A run without a user (the host's unattended mode, whose message-box function answers every
// box): code that would wait in a dialog of its own tells its text in a message box instead.
TRXAFX_API void AfxSetUnattended(BOOL bUnattended);
TRXAFX_API BOOL AfxIsUnattended();
