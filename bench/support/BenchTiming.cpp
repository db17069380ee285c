/*
 * Prints one benchmark line: the label left-aligned in 62 columns, the minimum and median in
 * milliseconds, then the goal text.
 */
#include "BenchTiming.h"

#include <cstdio>

void BenchPrint(const char* pszWhat, const BenchFigures& figures, const char* pszGoal)
{
    printf("%-62s min %7.3f ms   median %7.3f ms%s\n", pszWhat, figures.dMin, figures.dMedian, pszGoal);
}
