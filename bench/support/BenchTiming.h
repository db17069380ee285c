#pragma once

#include <algorithm>
#include <vector>

// Timing of the benchmarks: the fastest and the median of a number of runs, after
// a tenth of that number of runs to warm up.
struct BenchFigures
{
    double dMin;        // ms
    double dMedian;     // ms
};

// Seconds of the performance counter.
double BenchNow();

template <class F> BenchFigures BenchTime(int nRuns, F f)
{
    for (int i = 0; i < nRuns / 10; ++i)
        f();
    std::vector<double> times;
    for (int i = 0; i < nRuns; ++i) {
        const double t0 = BenchNow();
        f();
        times.push_back((BenchNow() - t0) * 1000.0);
    }
    std::sort(times.begin(), times.end());
    return { times.front(), times[times.size() / 2] };
}

// One line: what was timed, its figures and the goal (may be empty).
void BenchPrint(const char* pszWhat, const BenchFigures& figures, const char* pszGoal = "");
