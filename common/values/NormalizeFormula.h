#pragma once

#include <afx.h>

#include <string>

// Rewrites a formula as typed into the form the expression engine reads: Fortran-style
// operators (".GT.", ".AND.", ...) become symbols, the decimal comma a point, signs get blanks
// around them (except the sign of an exponent, "1e-3"), and a point not preceded by a digit
// gets a leading zero (".5" -> "0.5").
void NormalizeFormula(CString& text);

// The same rewrite of a byte string.
std::string NormalizeFormulaText(const char* text);
