#pragma once

#include <afxwin.h>

class CVexaSubData;

// What the search and the replace dialog do alike.

// The direction buttons are enabled only while the whole text is not searched.
void EnableSearchDirection(CWnd& dlg, BOOL bWholeText);
// A direction the radio group can show: 0 upward, anything else downward (1).
int ValidSearchDirection(int nDirection);
// After OK: searching the whole text runs downward from the start. Stores the settings into the
// sub-document and answers whether the search starts at the beginning of the document.
BOOL StoreSearchSettings(CVexaSubData& sub, const CString& strSearch, BOOL bCase, BOOL bWord, int& nDirection,
                         BOOL bWholeText);
