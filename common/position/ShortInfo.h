#pragma once

#include <afx.h>

// Shows the text in the self-closing information box for the given time, modally and without
// a parent window.
void ShowShortInfo(CString strText, int nMilliseconds);
