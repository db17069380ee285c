#pragma once

#include <afx.h>

// The text a sketch writes beside a measure: the value with two decimals and its unit, or the
// measure's symbol when it was not given (0).
CString SketchMeasureText(double dValue, const char* pszSymbol, const char* pszUnit);
