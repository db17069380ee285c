#include "ScalingRatio.h"

#include <algorithm>
#include <chrono>

namespace
{
// The best of three: a busy machine only ever makes a run slower.
double BestSeconds(const std::function<void(int)>& work, int nSize)
{
    double dBest = 1e30;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work(nSize);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        dBest = std::min(dBest, elapsed.count());
    }
    return dBest;
}
}

double ScalingRatio(const std::function<void(int)>& work, int nSize)
{
    work(nSize);   // warms caches and allocators
    const double dSmall = BestSeconds(work, nSize);
    const double dLarge = BestSeconds(work, 4 * nSize);
    return dLarge / std::max(dSmall, 1e-6);
}
