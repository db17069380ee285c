#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <vector>

// Free functions for texts, text arrays and small arrays: sorting, duplicate removal, padding
// and builders. The three qsort-based sorts share one direction flag: use them on the
// user-interface thread only.

// Byte order (upper case before lower case); flag != 0 ascending, 0 descending.
void SortStringArray(CStringArray& texts, int flag);
// flag != 0 descending, 0 ascending. NaN sorts after every number.
void SortDoubleArray(CArray<double, double>& values, int flag);
// flag != 0 descending, 0 ascending.
void SortIntArray(CArray<int, int>& values, int flag);
// Case-sensitive CString order.
void SortStrings(CStringArray& texts, bool ascending);
// Removes every later copy of each entry (case-sensitive); returns the new count.
int RemoveDuplicates(CStringArray& texts);

// Pads text to width with fill: mode 1 in front, mode 2 on both sides (the odd one in front),
// else behind. A longer text is cut to width when cut is set, its last kept character replaced
// by "~" when tilde is set; otherwise it comes back unchanged.
CString PadString(CString text, int width, int mode, char fill, bool cut, bool tilde);
// Copy of text with every occurrence of oldText replaced by newText.
CString ReplaceCopy(CString text, CString oldText, CString newText);

void AddStrings1(CStringArray& texts, CString a);
void AddStrings2(CStringArray& texts, CString a, CString b);
void AddStrings3(CStringArray& texts, CString a, CString b, CString c);
void AddStrings4(CStringArray& texts, CString a, CString b, CString c, CString d);

std::vector<CString> MakeStringVector1(CString a);
std::vector<CString> MakeStringVector(CString a, CString b);
std::vector<CString> MakeStringVector3(CString a, CString b, CString c);
std::vector<CString> MakeStringVector4(CString a, CString b, CString c, CString d);

void AddDoubles1(CArray<double, double>& values, double a);
void AddDoubles2(CArray<double, double>& values, double a, double b);
void AddDoubles3(CArray<double, double>& values, double a, double b, double c);
void AddDoubles4(CArray<double, double>& values, double a, double b, double c, double d);

// The target is emptied and receives the source's elements in order; return 1.
int CopyDoubleVector(std::vector<double> source, std::vector<double>* pTarget);
int CopyIntVector(std::vector<int> source, std::vector<int>* pTarget);
int CopyStringVector(std::vector<CString> source, std::vector<CString>* pTarget);

bool ContainsInt(int x, std::vector<int> values);
