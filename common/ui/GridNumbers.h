#pragma once

#include <afx.h>

class CDouble;

// Number texts of the program grid's cells. Numbers are read the way a value field reads them
// (CDouble's reading: the leading number, a decimal comma counts as a point), so cells, editors
// and data agree on what a text means.

// The number the text starts with; FALSE (value untouched) when it starts with none.
BOOL GridReadNumber(const char* pszText, double& dValue);
// A text typed into a value field, read by CDouble::SetFromString with the value's parser: a
// number, which words or signs may follow ("5 m", "2 %"), or a formula. A text that is neither
// a number nor a formula the parser can evaluate ("2*", "(3+", "1/0", "xyz*2" with no variable
// "xyz") gives FALSE, the value untouched and the parser's messages.
BOOL GridReadTypedValue(const char* pszText, CDouble& value, CString& strMessage);
// The shortest text that reads back as exactly the same value, as a plain decimal ("120",
// "1150", "0.001"), in exponent form only beyond 1e15 or below 1e-6: what an editor shows, so
// that leaving a cell unchanged never changes the stored number.
CString GridRoundTripText(double dValue);
