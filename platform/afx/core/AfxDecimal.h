#pragma once

// The one reader of numbers typed by users or stored as text (values, settings, dialog
// fields, formulas): plain decimal numbers only. A number is an optional sign, digits with
// at most one "." (digits on at least one side) and an optional exponent ("e" or "E", an
// optional sign, digits); "." is the decimal point whatever the process locale. "nan",
// "inf" and hexadecimal forms are no numbers. The conversion is correctly rounded.
#include "AfxDefs.h"

// Reads the number at the start of psz after white space (blank, tab, line end, vertical
// tab, form feed). Returns the first character after the number; NULL, with *pValue
// untouched, when no number starts there. A number beyond the range of a double reads as
// infinity or zero with its sign, and *pbOutOfRange (when given) is set TRUE; else FALSE.
TRXAFX_API LPCSTR AfxScanDecimal(LPCSTR psz, double* pValue, BOOL* pbOutOfRange = NULL);
