#pragma once

#include <afx.h>

// Translation of the formula overview, search, replace and input-value dialogs.
const char* const kVexaTrApp = "TRX Eingabe";
const char* const kVexaTrFile = "kalvon_i_Vexa";

// A text of the document as a grid shows it on one line: control characters (tabs, line
// breaks) become blanks. Braces and backslashes are plain text here and stay.
CString ShownText(const CString& strText);
