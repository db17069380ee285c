#pragma once

#include <time.h>

// Start of a time measurement: seconds since 1970 and the milliseconds within that second.
struct StopWatch
{
    __time64_t m_tStart;
    int m_nMilliseconds;

    // A stop watch of the current moment; both fields come from one clock reading.
    static StopWatch Start();
};
