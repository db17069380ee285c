/*
 * Converts between a 64-bit count of seconds since 1970 UTC and calendar dates, file times and
 * strftime text. Local-time conversions go through _mktime64 and _localtime64, so their results
 * depend on the process's time zone. File times are converted arithmetically from 100 ns ticks
 * counted from 1601.
 */
#include "CTime.h"

#include <string.h>

namespace {

// 100-ns intervals between 1601-01-01 and 1970-01-01.
const ULONGLONG kEpochDifference = 116444736000000000ULL;
const ULONGLONG kTicksPerSecond = 10000000ULL;

}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm t = {};
    t.tm_year = nYear - 1900;
    t.tm_mon = nMonth - 1;
    t.tm_mday = nDay;
    t.tm_hour = nHour;
    t.tm_min = nMin;
    t.tm_sec = nSec;
    t.tm_isdst = nDST;
    // _mktime64 normalizes fields that are out of range, so month 13 of 2023 becomes January 2024.
    // Its failure value -1 is stored as 0.
    m_time = _mktime64(&t);
    if (m_time == -1)
        m_time = 0;
}

CTime::CTime(const FILETIME& fileTime)
{
    ULONGLONG n = (static_cast<ULONGLONG>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
    if (n == 0)
        m_time = 0;
    else
        m_time = static_cast<__time64_t>(n / kTicksPerSecond) - static_cast<__time64_t>(kEpochDifference / kTicksPerSecond);
}

CTime::CTime(const SYSTEMTIME& sysTime, int nDST)
    : CTime(sysTime.wYear, sysTime.wMonth, sysTime.wDay, sysTime.wHour, sysTime.wMinute, sysTime.wSecond, nDST)
{
}

CTime CTime::GetCurrentTime()
{
    return CTime(_time64(NULL));
}

bool CTime::GetLocal(struct tm& tmLocal) const
{
    // _localtime64 returns a pointer to a shared buffer, so the result is copied at once.
    const struct tm* p = _localtime64(&m_time);
    if (p == NULL)
        return false;
    tmLocal = *p;
    return true;
}

int CTime::GetYear() const
{
    struct tm t;
    return GetLocal(t) ? t.tm_year + 1900 : 0;
}

int CTime::GetMonth() const
{
    struct tm t;
    return GetLocal(t) ? t.tm_mon + 1 : 0;
}

int CTime::GetDay() const
{
    struct tm t;
    return GetLocal(t) ? t.tm_mday : 0;
}

int CTime::GetHour() const
{
    struct tm t;
    return GetLocal(t) ? t.tm_hour : 0;
}

int CTime::GetMinute() const
{
    struct tm t;
    return GetLocal(t) ? t.tm_min : 0;
}

int CTime::GetSecond() const
{
    struct tm t;
    return GetLocal(t) ? t.tm_sec : 0;
}

int CTime::GetDayOfWeek() const
{
    struct tm t;
    // tm_wday counts Sunday as 0, so Sunday becomes 1.
    return GetLocal(t) ? t.tm_wday + 1 : 0;
}

BOOL CTime::GetAsFileTime(FILETIME& fileTime) const
{
    // nMin is -11644473600, which is 1601-01-01, the earliest moment a file time can hold.
    const __time64_t nMin = -static_cast<__time64_t>(kEpochDifference / kTicksPerSecond);
    if (m_time < nMin)
        return FALSE;
    // For example, m_time 0 gives n = 11644473600 * 10000000 = 116444736000000000.
    ULONGLONG n = static_cast<ULONGLONG>(m_time - nMin) * kTicksPerSecond;
    fileTime.dwLowDateTime = static_cast<DWORD>(n);
    fileTime.dwHighDateTime = static_cast<DWORD>(n >> 32);
    return TRUE;
}

namespace {

CString FormatTm(LPCSTR pszFormat, const struct tm* pTm)
{
    CString strResult;
    if (pszFormat == NULL || *pszFormat == '\0' || pTm == NULL)
        return strResult;
    // strftime answers 0 both for "too small" and for an empty result: grow a few times.
    for (int nSize = 128; nSize <= 64 * 1024; nSize *= 4) {
        char* pBuf = strResult.GetBuffer(nSize);
        size_t n = strftime(pBuf, static_cast<size_t>(nSize), pszFormat, pTm);
        if (n > 0) {
            strResult.ReleaseBuffer(static_cast<int>(n));
            return strResult;
        }
    }
    // Every GetBuffer needs a matching ReleaseBuffer before the string is used again.
    strResult.ReleaseBuffer(0);
    return strResult;
}

}

CString CTime::Format(LPCSTR pszFormat) const
{
    // _localtime64 returns NULL for a time it cannot convert, and FormatTm then returns an empty
    // string.
    return FormatTm(pszFormat, _localtime64(&m_time));
}

CString CTime::FormatGmt(LPCSTR pszFormat) const
{
    return FormatTm(pszFormat, _gmtime64(&m_time));
}
