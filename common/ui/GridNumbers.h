#pragma once

#include <afx.h>

class CDouble;

// Number texts of the program grid's cells. A cell's display text is read by its leading number
// (the unit behind it goes); what a user types is taken only as a whole: a number, or in a cell
// of a value (CDouble) a formula the parser can evaluate, never the number the text starts with.

// The number a display text starts with ("2.500 m", a decimal comma counts as a point); FALSE
// (value untouched) when it starts with none.
BOOL GridReadNumber(const char* pszText, double& dValue);
// A text typed into a value field, read by CDouble::SetFromString with the value's parser: a
// number as a whole, or a formula. A text that is neither ("0.9.5", "12abc", "5 m", "2*", "(3+",
// "1/0", "xyz*2" with no variable "xyz"), a number beyond the range of a double ("1e400",
// "1e-400") or a formula that gives no finite number gives FALSE, the value untouched and the
// messages why (a text that starts with a number quoted as typed).
BOOL GridReadTypedValue(const char* pszText, CDouble& value, CString& strMessage);
// Whether a stored value can be taken: a number, or a formula the value's parser evaluates to a
// finite number without an undefined variable; otherwise FALSE and the messages why.
BOOL GridCheckValue(const CDouble& value, CString& strMessage);
// A formula built from typed text ("2*(" and a chosen variable): as CDouble::SetFromString, but a
// text that only starts with a number stays a formula, never that number.
void GridTakeTypedText(CDouble& value, const char* pszText);
// What a number cell or field says of a text that is no number, quoting it as typed.
CString GridNumberMessage(const char* pszText);
// The unit a display format writes behind its number ("m" of "%.3lf m"); empty for none.
CString GridUnitOfFormat(const char* pszDisplayFormat);
// For a text refused in a cell of that format whose number is followed by a unit ("50 cm" in a
// cell of m): a sentence naming the cell's unit; empty otherwise.
CString GridUnitHint(const char* pszText, const char* pszDisplayFormat);
// The text without the unit the display format writes behind the number ("0.900 m" in a cell of
// "%.3lf m" is "0.900"), where what stands before the unit is a number as a whole: a value copied
// from such a cell goes back in. Any other text is returned trimmed, as it is.
CString GridTextWithoutUnit(const char* pszText, const char* pszDisplayFormat);
// The shortest text that reads back as exactly the same value, as a plain decimal ("120",
// "1150", "0.001"), in exponent form only beyond 1e15 or below 1e-6: what an editor shows, so
// that leaving a cell unchanged never changes the stored number.
CString GridRoundTripText(double dValue);
