#include "ScalingRatio.h"

#include <algorithm>
#include <chrono>

namespace
{
double Seconds(const std::function<void(int)>& work, int nSize)
{
    const auto start = std::chrono::steady_clock::now();
    work(nSize);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}
}

double ScalingRatio(const std::function<void(int)>& work, int nSize, int nLarge)
{
    if (nLarge == 0)
        nLarge = 4 * nSize;
    work(nSize);   // warms caches and allocators
    // The best of five of each, taken in turns: a busy machine only ever makes a run slower, and
    // turns let both sizes meet the same load.
    double dSmall = 1e30;
    double dLarge = 1e30;
    for (int i = 0; i < 5; ++i) {
        dSmall = std::min(dSmall, Seconds(work, nSize));
        dLarge = std::min(dLarge, Seconds(work, nLarge));
    }
    return dLarge / std::max(dSmall, 1e-6);
}
