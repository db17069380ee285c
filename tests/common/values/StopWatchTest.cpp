// Start of a time measurement, elapsed time and its report.
#include "StopWatch.h"

#include <time.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StopWatchTest, SecondsAndMillisecondsOfOneReading)
{
    // Start is read between two clock readings, so its seconds must lie between them and its
    // milliseconds from 0 to 999.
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
        // Seconds and milliseconds are joined into one count; 20000 readings in a row must never
        // go backwards, which catches a seconds value and a milliseconds value that do not fit
        // together.
        const long long nPrevious = previous.m_tStart * 1000 + previous.m_nMilliseconds;
        const long long nNext = next.m_tStart * 1000 + next.m_nMilliseconds;
        ASSERT_LE(nPrevious, nNext) << "at reading " << i;
        previous = next;
    }
}

TEST(StopWatchTest, ElapsedTimeAcrossASecondAndItsReport)
{
    const StopWatch start = { 10, 900 };
    const StopWatch now = { 11, 100 };
    // From 10 s 900 ms to 11 s 100 ms: 1000 * (11 - 10) + 100 - 900 = 200 ms.
    EXPECT_EQ(200, StopWatch::GetElapsedMs(start, now));
    EXPECT_EQ("## ::StopWatch::   Total days: 0, hours: 00, mins: 00, secs: 00, milli: 200",
              std::string(StopWatch::FormatReport(200)));
    // 90061005 ms is 86400000 + 3600000 + 60000 + 1000 + 5, i.e. 1 day, 1 hour, 1 minute, 1 second
    // and 5 ms; hours, minutes and seconds have two digits, days and milliseconds do not.
    EXPECT_EQ("## ::StopWatch::   Total days: 1, hours: 01, mins: 01, secs: 01, milli: 5",
              std::string(StopWatch::FormatReport(90061005)));
    // 3723 s and 4 ms give 3723 * 1000 + 4 = 3723004 ms.
    EXPECT_EQ(3723004, StopWatch::GetElapsedMs({ 0, 0 }, { 3723, 4 }));
}

TEST(StopWatchTest, ReportWithoutShowingBuildsTheTextOnly)
{
    const StopWatch start = StopWatch::Start();
    const std::string strReport = static_cast<LPCSTR>(StopWatch::Report(start, FALSE));
    // Only the start of the report is checked, because the elapsed milliseconds differ from run to
    // run.
    EXPECT_EQ(0u, strReport.find("## ::StopWatch::   Total days: 0, hours: 00")) << strReport;
    EXPECT_GE(StopWatch::GetElapsedMs(start), 0);
}

}  // namespace
