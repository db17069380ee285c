#include "BenchTiming.h"

#include <windows.h>

#include <cstdio>

double BenchNow()
{
    static const LARGE_INTEGER s_freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(s_freq.QuadPart);
}

void BenchPrint(const char* pszWhat, const BenchFigures& figures, const char* pszGoal)
{
    printf("%-62s min %7.3f ms   median %7.3f ms%s\n", pszWhat, figures.dMin, figures.dMedian, pszGoal);
}
