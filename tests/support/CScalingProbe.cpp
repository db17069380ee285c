/*
 * Times work with the performance counter and keeps the shortest of several runs. Ratio divides
 * the best time at the large size by the best time at the small one.
 */
#include "CScalingProbe.h"

#include <windows.h>

#include <algorithm>
#include <limits>

double CScalingProbe::BestMs(const std::function<void(int)>& work, int n, int nRuns)
{
    LARGE_INTEGER freq;
    ::QueryPerformanceFrequency(&freq);
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < nRuns; ++i) {
        LARGE_INTEGER t0;
        LARGE_INTEGER t1;
        ::QueryPerformanceCounter(&t0);
        work(n);
        ::QueryPerformanceCounter(&t1);
        best = std::min(best, 1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) /
                                  static_cast<double>(freq.QuadPart));
    }
    return best;
}

double CScalingProbe::Ratio(const std::function<void(int)>& work, int nSmall, int nLarge, int nRuns)
{
    // The floor of a microsecond keeps a small time of zero from dividing by zero.
    const double small = std::max(BestMs(work, nSmall, nRuns), 1e-3);
    return BestMs(work, nLarge, nRuns) / small;
}
