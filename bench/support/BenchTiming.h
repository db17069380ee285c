#pragma once

#include <algorithm>
#include <vector>

#include "BenchClock.h"

// Timing of the benchmarks: the fastest and the median of a number of runs, after
// a tenth of that number of runs to warm up.
struct BenchFigures
{
    double dMin;        // ms
    double dMedian;     // ms
};

template <class F> BenchFigures BenchTime(int nRuns, F f)
{
    for (int i = 0; i < nRuns / 10; ++i)
        f();
    std::vector<double> times;
    for (int i = 0; i < nRuns; ++i) {
        const double t0 = BenchSeconds();
        f();
        times.push_back((BenchSeconds() - t0) * 1000.0);
    }
    std::sort(times.begin(), times.end());
    return { times.front(), times[times.size() / 2] };
}

// One line: what was timed, its figures and the goal (may be empty).
void BenchPrint(const char* pszWhat, const BenchFigures& figures, const char* pszGoal = "");
