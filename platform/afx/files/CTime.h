#pragma once

#include <time.h>

#include "AfxDefs.h"
#include "CString.h"
#include "CTimeSpan.h"

// windows.h maps GetCurrentTime to GetTickCount; here it is CTime's member.
#undef GetCurrentTime

// Point in time as seconds since 1970-01-01 UTC; 0 means "no time".
class TRXAFX_API CTime
{
public:
    CTime() : m_time(0) {}
    CTime(__time64_t time) : m_time(time) {}
    // Local date and time; nDST -1 lets the run time decide about daylight saving.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    // A zero file time gives 0.
    CTime(const FILETIME& fileTime);
    CTime(const SYSTEMTIME& sysTime, int nDST = -1);

    static CTime GetCurrentTime();

    __time64_t GetTime() const { return m_time; }
    // Parts in local time; 0 when the time cannot be converted.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;   // 1 = Sunday

    // UTC file time of this time; FALSE for a time before 1601.
    BOOL GetAsFileTime(FILETIME& fileTime) const;

    // strftime codes in local time; empty when the time cannot be converted.
    CString Format(LPCSTR pszFormat) const;
    CString FormatGmt(LPCSTR pszFormat) const;

    CTimeSpan operator-(CTime time) const { return CTimeSpan(m_time - time.m_time); }
    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTimeSpan()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTimeSpan()); }
    CTime& operator+=(CTimeSpan span) { m_time += span.GetTimeSpan(); return *this; }
    CTime& operator-=(CTimeSpan span) { m_time -= span.GetTimeSpan(); return *this; }
    bool operator==(CTime time) const { return m_time == time.m_time; }
    bool operator!=(CTime time) const { return m_time != time.m_time; }
    bool operator<(CTime time) const { return m_time < time.m_time; }
    bool operator>(CTime time) const { return m_time > time.m_time; }
    bool operator<=(CTime time) const { return m_time <= time.m_time; }
    bool operator>=(CTime time) const { return m_time >= time.m_time; }

private:
    bool GetLocal(struct tm& tmLocal) const;

    __time64_t m_time;
};
