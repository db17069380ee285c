/*
 * Holds a signed count of whole seconds in m_timeSpan. Days, hours and minutes are derived from it
 * by integer division, which rounds toward zero, so every part of a negative span comes out
 * negative or zero. Arithmetic and comparisons work on the raw count with no range checks.
 */
#pragma once

#include "AfxDefs.h"
#include "CString.h"

// Length of time in whole seconds.
class TRXAFX_API CTimeSpan
{
public:
    CTimeSpan() : m_timeSpan(0) {}
    CTimeSpan(__time64_t time) : m_timeSpan(time) {}
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs);

    // 24 * 3600 = 86400 seconds in a day; 90000 seconds gives 1 day.
    LONGLONG GetDays() const { return m_timeSpan / (24 * 3600); }
    LONGLONG GetTotalHours() const { return m_timeSpan / 3600; }
    LONGLONG GetTotalMinutes() const { return m_timeSpan / 60; }
    LONGLONG GetTotalSeconds() const { return m_timeSpan; }
    // Parts of the span: hours 0-23, minutes and seconds 0-59 (negative for a negative span).
    LONG GetHours() const { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
    LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
    // For -90 seconds, GetTotalMinutes is -1 (rounded toward zero) and GetTotalHours is 0, so
    // GetMinutes gives -1 and GetSeconds gives -90 - (-60) = -30.
    LONG GetSeconds() const { return static_cast<LONG>(GetTotalSeconds() - GetTotalMinutes() * 60); }
    __time64_t GetTimeSpan() const { return m_timeSpan; }

    // %D total days (not padded), %H, %M, %S two digits, %% a percent sign; everything else
    // is copied.
    CString Format(LPCSTR pszFormat) const;

    // Sums and differences can be any number of seconds; nothing keeps the result within a day or
    // above zero.
    CTimeSpan operator+(CTimeSpan span) const { return CTimeSpan(m_timeSpan + span.m_timeSpan); }
    CTimeSpan operator-(CTimeSpan span) const { return CTimeSpan(m_timeSpan - span.m_timeSpan); }
    CTimeSpan& operator+=(CTimeSpan span) { m_timeSpan += span.m_timeSpan; return *this; }
    CTimeSpan& operator-=(CTimeSpan span) { m_timeSpan -= span.m_timeSpan; return *this; }
    bool operator==(CTimeSpan span) const { return m_timeSpan == span.m_timeSpan; }
    bool operator!=(CTimeSpan span) const { return m_timeSpan != span.m_timeSpan; }
    bool operator<(CTimeSpan span) const { return m_timeSpan < span.m_timeSpan; }
    bool operator>(CTimeSpan span) const { return m_timeSpan > span.m_timeSpan; }
    bool operator<=(CTimeSpan span) const { return m_timeSpan <= span.m_timeSpan; }
    bool operator>=(CTimeSpan span) const { return m_timeSpan >= span.m_timeSpan; }

private:
    __time64_t m_timeSpan;
};
