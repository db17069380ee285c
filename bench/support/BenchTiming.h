#pragma once

#include <algorithm>
#include <functional>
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

// Timing of things compared with each other: one run of each in turn, so that a machine busy
// for a while weighs on all of them alike. Their figures in the same order.
inline std::vector<BenchFigures> BenchTimeInTurn(int nRuns, const std::vector<std::function<void()>>& things)
{
    for (const std::function<void()>& f : things)
        f();
    std::vector<std::vector<double>> times(things.size());
    for (int i = 0; i < nRuns; ++i) {
        for (size_t k = 0; k < things.size(); ++k) {
            const double t0 = BenchSeconds();
            things[k]();
            times[k].push_back((BenchSeconds() - t0) * 1000.0);
        }
    }
    std::vector<BenchFigures> figures;
    for (std::vector<double>& t : times) {
        std::sort(t.begin(), t.end());
        figures.push_back({ t.front(), t[t.size() / 2] });
    }
    return figures;
}

