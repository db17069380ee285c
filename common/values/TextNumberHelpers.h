#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <vector>

#include "XY.h"

// Small stateless text, number and list functions of the shared framework.

// Texts and numbers.
CString TrimLeadingBlanks(CString strText);              // blanks only, not tabs
// letters := every character that is not a digit 0-9, in order; number := the digits taken
// together as one decimal number.
void SplitLettersDigits(CString strText, CString* pLetters, int* pNumber);
// number := the digits of the text taken together as one decimal number; 0 without digits.
void DigitsToInt(CString strText, int* pNumber);
// values := the numbers of the text: runs of digits, "," and "." ("," read as the decimal
// point); every other character, "-" included, separates them.
void ParseNumberList(CString strText, std::vector<double>* pValues);
// x to the power n by repeated multiplication; 1 when n <= 0.
double PowInt(double x, int n);

// Values equal at four decimals: floor(v * 10000 + 0.5) taken as a 32-bit integer.
int FindRoundedValue(std::vector<double> values, double x);       // -1 when none
void RemoveRoundedValue(std::vector<double>& values, double x);    // every equal one; order kept

// Searches; each answers the first matching index, -1 when none.
int FindStringNoCase(CStringArray* pTexts, CString strText);
int FindInt(std::vector<int>* pValues, int nKey);
int FindString(std::vector<CString>* pTexts, CString strText, bool bCaseSensitive);

// (x2 - x1, y2 - y1).
XY Delta2D(double x1, double y1, double x2, double y2);
// Low byte 50 + 2x, high byte 250 - 2x, each modulo 256.
WORD MakeRampBytes(unsigned char x);

// Mirrors points: with bMirrorX, x := a - x; with bMirrorY, y := b - y.
void MirrorPoints(XYVector& points, double a, double b, bool bMirrorY, bool bMirrorX);
void MirrorPointArray(XY* pPoints, int nCount, double a, double b, bool bMirrorY, bool bMirrorX);
