#include "ScalingRatio.h"

#include <windows.h>

#include <algorithm>

namespace
{
// The processor time this thread has had, in seconds. A busy machine takes the processor away
// from a long run more often than from a short one, which would make any ratio of wall-clock
// times grow with the load; the thread's own time does not.
double ThreadSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user))
        return 0.0;
    auto seconds = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime) * 1e-7;
    };
    return seconds(kernel) + seconds(user);
}

// The thread's time of one run of the work, taken over as many runs as make a fifth of a second:
// the system counts a thread's time in steps of up to 10 ms.
double Seconds(const std::function<void(int)>& work, int nSize)
{
    const double dStart = ThreadSeconds();
    double dElapsed = 0.0;
    int nRuns = 0;
    do {
        work(nSize);
        ++nRuns;
        dElapsed = ThreadSeconds() - dStart;
    } while (dElapsed < 0.2);
    return dElapsed / nRuns;
}
}

double ScalingRatio(const std::function<void(int)>& work, int nSize, int nLarge)
{
    if (nLarge == 0)
        nLarge = 4 * nSize;
    return CostRatio([&] { work(nLarge); }, [&] { work(nSize); });
}

double CostRatio(const std::function<void()>& first, const std::function<void()>& second)
{
    second();   // warms caches and allocators
    // The best of three of each, taken in turns, so that both meet the same state of the
    // machine's caches.
    double dFirst = 1e30;
    double dSecond = 1e30;
    auto work = [](const std::function<void()>& f) { return [&f](int) { f(); }; };
    for (int i = 0; i < 3; ++i) {
        dSecond = std::min(dSecond, Seconds(work(second), 0));
        dFirst = std::min(dFirst, Seconds(work(first), 0));
    }
    return dFirst / std::max(dSecond, 1e-9);
}
