#pragma once

#include <afx.h>

#include <time.h>

// Start of a time measurement: seconds since 1970 and the milliseconds within that second.
struct StopWatch
{
    __time64_t m_tStart;
    int m_nMilliseconds;

    // A stop watch of the current moment; both fields come from one clock reading.
    static StopWatch Start();

    // Milliseconds from start to now (or to a later reading).
    static int GetElapsedMs(const StopWatch& start);
    static int GetElapsedMs(const StopWatch& start, const StopWatch& now);
    // "## ::StopWatch::   Total days: 0, hours: 00, mins: 00, secs: 01, milli: 250" for the time
    // since start; shown in a message box when bShow.
    static CString Report(const StopWatch& start, BOOL bShow);
    static CString FormatReport(int nElapsedMs);
};
