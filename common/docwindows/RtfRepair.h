#pragma once

#include <afx.h>
#include <afxtempl.h>

#include "RtfForControl.h"

// The control takes at most this many cells in a table row; more end the program.
const int kMaxTableCells = 63;

// Rows of more than kMaxTableCells cells as the control can take them: the borders after the
// last allowed one are dropped and the cells after it join the last cell, separated by tabs.
CString LimitTableCells(const char* rtf, int nLength);

// The control writes table rows without "\intbl" and, reading them back, loses the table: a
// "\pard\intbl" after the last "\cellx" of every such row. It also writes a first cell that
// begins with digits right after the last border's number ("\cellx45003" for 4500 and "3"):
// pLeadingDigits, when given, holds per row (in text order) the number of digits its first
// cell begins with, which are split off the border again.
CString AddTableRowMarks(const char* rtf, int nLength, const CArray<int, int>* pLeadingDigits = NULL);

// TRUE when the text is RTF, i.e. starts with "{\rtf" (blanks and line breaks before it allowed).
BOOL IsRtfText(const char* text, int nLength);

// Position of the first occurrence of pszWhat at or after nFrom in the text, or -1.
int FindRtfText(const char* rtf, int nLength, const char* pszWhat, int nFrom);
// The next "\cell" that ends a cell (not the start of "\cellx"), or -1.
int FindRtfCellEnd(const char* rtf, int nLength, int nFrom);
