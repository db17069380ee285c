#pragma once

#include <afx.h>
#include <afxtempl.h>

// Small number and text helpers of the cross-section code.

// 0 for negative values, else x.
double NonNegative(double x);
// x is plus or minus infinity.
bool IsInfinite(double x);
// Every character is a decimal digit; true for an empty text.
bool IsAllDigits(const char* text);
// SplitString with a reference: splits at every separator; the rest is trimmed after each
// step, the parts are not. An empty part between two separators is kept; a trailing separator
// adds nothing.
void SplitAtChar(const char* text, char separator, CStringArray& parts);
// Number of pieces SplitString makes of the text.
int CountParts(const char* text, char separator);
// The string table entry of that id; empty when there is none.
CString LoadResString(UINT id);
// Always 42.
int ConstantFortyTwo();
