#pragma once

#include <afx.h>

// A message box whose buttons read the given words instead of the system's ("Yes", "No" or
// their translations): ppszNames in the order of the type's buttons (MB_YESNO: IDYES, IDNO;
// MB_YESNOCANCEL: IDYES, IDNO, IDCANCEL; MB_OKCANCEL: IDOK, IDCANCEL), every button as wide
// as the widest word needs, the box wider where they would not fit. Answers as
// AfxMessageBoxChosen; a box function that a test installed gets the text and type only.
int NamedButtonBox(LPCSTR lpszText, UINT nType, const char* const* ppszNames, int nNames, BOOL* pbChosen = NULL);
