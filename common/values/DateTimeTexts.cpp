/*
 * Turns the date and time fields of a SYSTEMTIME into dotted or colon-separated texts. The Get
 * functions read the current UTC time once per call and pass it to the matching Format function,
 * so every part of one text comes from the same reading.
 */
#include "DateTimeTexts.h"

#include "StringHelpers.h"

namespace {

CString Part(int nValue, int nWidth, bool bPadded)
{
    CString strValue;
    strValue.Format("%d", nValue);
    // An unpadded part is the plain number; a padded one is filled with leading zeros, e.g. minute
    // 5 at width 2 gives "05".
    return bPadded ? PadString(strValue, nWidth, 1, '0', false, false) : strValue;
}

SYSTEMTIME Now()
{
    SYSTEMTIME time;
    ::GetSystemTime(&time);
    return time;
}

}  // namespace

CString FormatDateText(const SYSTEMTIME& time, bool bPadded)
{
    return Part(time.wDay, 2, bPadded) + "." + Part(time.wMonth, 2, bPadded) + "." + Part(time.wYear, 4, bPadded);
}

CString FormatDateTextYMD(const SYSTEMTIME& time, bool bPadded)
{
    return Part(time.wYear, 4, bPadded) + "." + Part(time.wMonth, 2, bPadded) + "." + Part(time.wDay, 2, bPadded);
}

CString FormatTimeText(const SYSTEMTIME& time, bool bPadded, bool bDots)
{
    const char* pszSeparator = bDots ? "." : ":";
    return Part(time.wHour, 2, bPadded) + pszSeparator + Part(time.wMinute, 2, bPadded) + pszSeparator +
           Part(time.wSecond, 2, bPadded);
}

CString GetDateText(bool bPadded)
{
    return FormatDateText(Now(), bPadded);
}

CString GetDateTextYMD(bool bPadded)
{
    return FormatDateTextYMD(Now(), bPadded);
}

CString GetTimeText(bool bPadded, bool bDots)
{
    return FormatTimeText(Now(), bPadded, bDots);
}
