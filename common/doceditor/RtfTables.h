#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <windows.h>

class CRtfStreamBuffer;

// The colours of the text's "\colortbl", in table order (the first, empty entry gives 0).
void ReadColourTable(const char* pszText, int nLength, CArray<COLORREF, COLORREF>& colours);
void ReadColourTable(const CRtfStreamBuffer& buffer, CArray<COLORREF, COLORREF>& colours);
// Index of the last colour-table entry equal to the colour; 1 when none is.
int FindColourIndex(const CRtfStreamBuffer& buffer, COLORREF crColour);

// Gives every number after the control word that is among the old numbers the new number at
// the same index (the last match counts); numbers it does not know stay. Occurrences inside
// [nProtectedStart, nProtectedEnd] (when neither is -1) are left alone. The buffer becomes one chunk.
void RenumberControlWords(const CArray<int, int>& oldNumbers, const CArray<int, int>& newNumbers,
                          const char* pszControlWord, CRtfStreamBuffer& buffer, int nProtectedStart,
                          int nProtectedEnd);

// Makes the document the body of an output document built on the template: its colour, font
// and style references renumbered to the template's tables, its header cut off, the page-break
// placeholders, sum marks and warning underlines turned into what the output shows. FALSE (the
// document unchanged) when the template cannot be read; the caller reports it.
BOOL MergeRtfTables(const char* pszTemplatePath, CRtfStreamBuffer& buffer);

// Every font of the text but the Symbol font becomes "gill sans MT".
void ReplaceTextFonts(CRtfStreamBuffer& buffer);

// Text of chunk 0 up to its first zero byte; "" without a chunk.
CString GetRtfText(const CRtfStreamBuffer& buffer);
// Whether that text is strText, without a copy of it.
bool RtfTextEquals(const CRtfStreamBuffer& buffer, const CString& strText);
// The buffer becomes one chunk holding the text and its terminating zero.
void SetRtfText(CRtfStreamBuffer& buffer, const char* pszText, int nLength);
