#pragma once

#include <afx.h>
#include <afxtempl.h>

// Splits the text at each separator into pieces, in order, into the array (emptied first).
// After each separator the rest is trimmed at both ends: the first piece keeps its leading
// blanks, every piece but the last keeps its trailing ones, and no empty piece is added for a
// separator at the end.
void SplitString(CString strText, char chSeparator, CStringArray* pPieces);
