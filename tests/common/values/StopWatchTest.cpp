// Start of a time measurement.
#include "StopWatch.h"

#include <time.h>

#include <gtest/gtest.h>

namespace {

TEST(StopWatchTest, SecondsAndMillisecondsOfOneReading)
{
    const __time64_t tBefore = _time64(NULL);
    const StopWatch watch = StopWatch::Start();
    const __time64_t tAfter = _time64(NULL);
    EXPECT_GE(watch.m_tStart, tBefore);
    EXPECT_LE(watch.m_tStart, tAfter);
    EXPECT_GE(watch.m_nMilliseconds, 0);
    EXPECT_LE(watch.m_nMilliseconds, 999);
}

TEST(StopWatchTest, LaterStartIsNeverEarlier)
{
    StopWatch previous = StopWatch::Start();
    for (int i = 0; i < 20000; ++i) {
        const StopWatch next = StopWatch::Start();
        const long long nPrevious = previous.m_tStart * 1000 + previous.m_nMilliseconds;
        const long long nNext = next.m_tStart * 1000 + next.m_nMilliseconds;
        ASSERT_LE(nPrevious, nNext) << "at reading " << i;
        previous = next;
    }
}

}  // namespace
