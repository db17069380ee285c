/*
 * Measures elapsed wall-clock time. Start splits one system-time reading into whole seconds since
 * 1970 and the milliseconds within that second. GetElapsedMs subtracts two such readings, and
 * Report formats the difference and optionally shows it.
 */
#include "StopWatch.h"

#include <afxwin.h>
#include <windows.h>

StopWatch StopWatch::Start()
{
    StopWatch watch = { 0, 0 };
    // One reading of the system clock: seconds and milliseconds read separately could straddle
    // a second boundary.
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    ULARGE_INTEGER ticks;
    ticks.LowPart = ft.dwLowDateTime;
    ticks.HighPart = ft.dwHighDateTime;
    // 100-ns ticks since 1601; 11644473600 seconds lie between 1601 and 1970.
    const ULONGLONG nMilliseconds = ticks.QuadPart / 10000u;
    watch.m_tStart = static_cast<__time64_t>(nMilliseconds / 1000u) - 11644473600LL;
    watch.m_nMilliseconds = static_cast<int>(nMilliseconds % 1000u);
    return watch;
}

int StopWatch::GetElapsedMs(const StopWatch& start)
{
    return GetElapsedMs(start, Start());
}

int StopWatch::GetElapsedMs(const StopWatch& start, const StopWatch& now)
{
    // Start at 100 s + 900 ms and now at 102 s + 150 ms gives 2*1000 + (150-900) = 1250; a span
    // above 2147483647 ms does not fit the int.
    return static_cast<int>((now.m_tStart - start.m_tStart) * 1000 + (now.m_nMilliseconds - start.m_nMilliseconds));
}

CString StopWatch::Report(const StopWatch& start, BOOL bShow)
{
    const CString strReport = FormatReport(GetElapsedMs(start));
    if (bShow)
        AfxMessageBox(strReport, MB_OK);
    return strReport;
}

CString StopWatch::FormatReport(int nElapsedMs)
{
    // CTimeSpan takes whole seconds and the remainder goes to the milli part, so 1250 gives secs
    // 01 and milli 250.
    const CTimeSpan span(static_cast<__time64_t>(nElapsedMs / 1000));
    CString strReport = span.Format("## ::StopWatch::   Total days: %D, hours: %H, mins: %M, secs: %S");
    CString strMilli;
    strMilli.Format(", milli: %d", nElapsedMs % 1000);
    return strReport + strMilli;
}
