#pragma once

#include <afx.h>
#include <afxtempl.h>

#include "RtfForControl.h"

// The control writes table rows without "\intbl" and, reading them back, loses the table: a
// "\pard\intbl" after the last "\cellx" of every such row. It also writes a first cell that
// begins with digits right after the last border's number ("\cellx45003" for 4500 and "3"):
// pLeadingDigits, when given, holds per row (in text order) the number of digits its first
// cell begins with, which are split off the border again.
CString AddTableRowMarks(const char* rtf, int nLength, const CArray<int, int>* pLeadingDigits = NULL);

// TRUE when the text is RTF, i.e. starts with "{\rtf" (blanks and line breaks before it allowed).
BOOL IsRtfText(const char* text, int nLength);
