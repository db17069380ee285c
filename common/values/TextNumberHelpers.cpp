/*
 * Pulls digits and decimal numbers out of text, compares doubles by rounding them to four
 * decimals, searches lists and mirrors 2D points; no state is shared between calls.
 * ParseNumberList gathers runs of number characters and hands each finished run to AppendNumber.
 * FindRoundedValue and RemoveRoundedValue use FourDecimals as their common key. MirrorPointArray
 * copies a raw array into an XYVector, reuses MirrorPoints and copies the result back.
 */
#include "TextNumberHelpers.h"

#include <math.h>
#include <stdlib.h>

#include <algorithm>

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

int FourDecimals(double v)
{
    // Adding 0.5 before floor rounds to the nearest integer, halves upward: 0.12346 gives 1234.6 +
    // 0.5, so 1235, and 0.12344 gives 1234.
    return static_cast<int>(floor(v * 10000.0 + 0.5));
}

void AppendNumber(CString& strNumber, std::vector<double>& values)
{
    if (strNumber.IsEmpty())
        return;
    // The comma becomes a point so that atof reads "3,5" as 3.5; atof stops at a second point, so
    // "1,5.2" gives 1.5.
    strNumber.Replace(',', '.');
    values.push_back(atof(strNumber));
    // Emptying starts the next run fresh; two separators in a row then leave an empty run, which
    // adds nothing.
    strNumber.Empty();
}

}  // namespace

CString TrimLeadingBlanks(CString strText)
{
    strText.TrimLeft(' ');
    return strText;
}

void SplitLettersDigits(CString strText, CString* pLetters, int* pNumber)
{
    CString strLetters, strDigits;
    for (int i = 0; i < strText.GetLength(); ++i) {
        // "HEB300" gives letters "HEB" and number 300; "A1B2" gives "AB" and 12.
        if (IsDigit(strText[i]))
            strDigits += strText[i];
        else
            strLetters += strText[i];
    }
    if (pLetters != NULL)
        *pLetters = strLetters;
    if (pNumber != NULL)
        *pNumber = atoi(strDigits);
}

void DigitsToInt(CString strText, int* pNumber)
{
    // The leading "0" gives atoi a digit when the text has none and leaves the value unchanged:
    // "x12" becomes "012", so 12.
    CString strDigits = "0";
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (IsDigit(strText[i]))
            strDigits += strText[i];
    }
    if (pNumber != NULL)
        *pNumber = atoi(strDigits);
}

void ParseNumberList(CString strText, std::vector<double>* pValues)
{
    if (pValues == NULL)
        return;
    pValues->clear();
    CString strNumber;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char ch = strText[i];
        // "1,5; 2.25-3" gives runs "1,5", "2.25" and "3", so 1.5, 2.25 and 3; the minus only
        // separates, so a negative number comes out positive.
        if (IsDigit(ch) || ch == ',' || ch == '.')
            strNumber += ch;
        else
            AppendNumber(strNumber, *pValues);
    }
    // The text may end inside a number, so the last run is flushed here.
    AppendNumber(strNumber, *pValues);
}

double PowInt(double x, int n)
{
    double dResult = 1.0;
    for (int i = 0; i < n; ++i)
        dResult *= x;
    return dResult;
}

int FindRoundedValue(std::vector<double> values, double x)
{
    const int nKey = FourDecimals(x);
    for (size_t i = 0; i < values.size(); ++i) {
        // Compares keys, not doubles: with values {1.00004, 2.5} and x 1.0, both first keys are
        // 10000, so the answer is 0.
        if (FourDecimals(values[i]) == nKey)
            return static_cast<int>(i);
    }
    return -1;
}

void RemoveRoundedValue(std::vector<double>& values, double x)
{
    const int nKey = FourDecimals(x);
    // erase-remove drops every match in one pass and keeps the rest in order.
    values.erase(std::remove_if(values.begin(), values.end(), [nKey](double v) { return FourDecimals(v) == nKey; }),
                 values.end());
}

int FindStringNoCase(CStringArray* pTexts, CString strText)
{
    for (int i = 0; pTexts != NULL && i < pTexts->GetSize(); ++i) {
        if (pTexts->GetAt(i).CompareNoCase(strText) == 0)
            return i;
    }
    return -1;
}

int FindInt(std::vector<int>* pValues, int nKey)
{
    for (size_t i = 0; pValues != NULL && i < pValues->size(); ++i) {
        if ((*pValues)[i] == nKey)
            return static_cast<int>(i);
    }
    return -1;
}

int FindString(std::vector<CString>* pTexts, CString strText, bool bCaseSensitive)
{
    for (size_t i = 0; pTexts != NULL && i < pTexts->size(); ++i) {
        const CString& strEntry = (*pTexts)[i];
        if (bCaseSensitive ? strEntry == strText : strEntry.CompareNoCase(strText) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

XY Delta2D(double x1, double y1, double x2, double y2)
{
    XY delta;
    delta.x = x2 - x1;
    delta.y = y2 - y1;
    return delta;
}

WORD MakeRampBytes(unsigned char x)
{
    // x 10 gives low byte 70 and high byte 230, so the WORD is 70 + 230 * 256 = 58950.
    const BYTE nLow = static_cast<BYTE>(50 + 2 * x);
    const BYTE nHigh = static_cast<BYTE>(250 - 2 * x);
    return static_cast<WORD>(nLow | (nHigh << 8));
}

void MirrorPoints(XYVector& points, double a, double b, bool bMirrorY, bool bMirrorX)
{
    // With a 10, a point at x 3 moves to 7. Note that bMirrorY comes before bMirrorX in the
    // parameters.
    for (XY& pt : points) {
        if (bMirrorX)
            pt.x = a - pt.x;
        if (bMirrorY)
            pt.y = b - pt.y;
    }
}

void MirrorPointArray(XY* pPoints, int nCount, double a, double b, bool bMirrorY, bool bMirrorX)
{
    if (pPoints == NULL || nCount <= 0)
        return;
    // The array is copied into a vector so that MirrorPoints can be reused; the copy-back writes
    // exactly nCount entries.
    XYVector points(pPoints, pPoints + nCount);
    MirrorPoints(points, a, b, bMirrorY, bMirrorX);
    std::copy(points.begin(), points.end(), pPoints);
}
