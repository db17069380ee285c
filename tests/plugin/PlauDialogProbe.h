#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

// What the input check's dialog shows, read from its window in the modal hook, and the user's
// answers to it.
struct PlauDialogShown
{
    std::vector<std::string> messages;  // the tree's texts, in order
    bool bStartShown = false;           // "Berechnung starten" offered (no error)
};

PlauDialogShown ReadPlauDialog(CDialog* pDlg);
// Selects the message at the index and presses "Zum Eingabefeld springen".
void JumpFromPlauDialog(CDialog* pDlg, int nIndex);
// Presses the button with this id as the user would (IDCANCEL, "Berechnung starten").
void PressPlauButton(CDialog* pDlg, int nId);
