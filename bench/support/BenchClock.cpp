/*
 * Converts the performance counter into seconds; the counter frequency is queried only once, on
 * the first call, and then kept.
 */
#include "BenchClock.h"

#include <windows.h>

double BenchSeconds()
{
    static const LARGE_INTEGER s_frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(s_frequency.QuadPart);
}
