#include "StopWatch.h"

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
