/*
 * Tests the time classes: converting between FILETIME and seconds since 1970, span arithmetic and
 * its day, hour, minute and second parts, local-time formatting and the span format directives.
 * The local-time test builds its time from local fields and expects the same fields back, so its
 * result does not depend on the time zone.
 */
#include "CTime.h"

#include <gtest/gtest.h>

namespace {

TEST(CTimeTest, FileTimesAndDifferences)
{
    FILETIME ftZero = {};
    EXPECT_EQ(0, CTime(ftZero).GetTime()) << "a zero file time is no time";
    // 2001-09-09 01:46:40 UTC is 1000000000 seconds after 1970.
    ULONGLONG n = (1000000000ULL + 11644473600ULL) * 10000000ULL + 9999999ULL;
    // FILETIME counts 100-ns ticks from 1601, which is 11644473600 s before 1970; the 9999999
    // extra ticks, just under a second, must be truncated, giving exactly 1000000000 here and a
    // round trip without them in the low word.
    FILETIME ft = { static_cast<DWORD>(n), static_cast<DWORD>(n >> 32) };
    const CTime t(ft);
    EXPECT_EQ(1000000000, t.GetTime());
    FILETIME back;
    ASSERT_TRUE(t.GetAsFileTime(back));
    EXPECT_EQ(ft.dwHighDateTime, back.dwHighDateTime);
    EXPECT_EQ(ft.dwLowDateTime - 9999999u, back.dwLowDateTime);

    // 93784 s = 1 day (86400) + 2 hours (7200) + 3 minutes (180) + 4 seconds, which the part
    // getters must split back out.
    const CTimeSpan span = t - CTime(1000000000 - 93784);
    EXPECT_EQ(1, span.GetDays());
    EXPECT_EQ(2, span.GetHours());
    EXPECT_EQ(3, span.GetMinutes());
    EXPECT_EQ(4, span.GetSeconds());
    EXPECT_TRUE(CTime(5) < t);
    EXPECT_EQ(t, CTime(1000000000 - 93784) + span);
}

TEST(CTimeTest, FormatUsesLocalTime)
{
    const CTime t(2024, 2, 29, 13, 5, 9);
    EXPECT_STREQ("29/02/24 13:05:09", t.Format("%d/%m/%y %H:%M:%S"));
    EXPECT_EQ(2024, t.GetYear());
    // Days are counted from 1 for Sunday, so Thursday is 5.
    EXPECT_EQ(5, t.GetDayOfWeek()) << "a Thursday";
    EXPECT_STREQ("", t.Format(""));
}

TEST(CTimeTest, SpanFormat)
{
    struct Case { CTimeSpan span; const char* format; const char* expected; };
    const Case kCases[] = {
        { CTimeSpan(0, 1, 2, 3), "%D:%H:%M:%S", "0:01:02:03" },
        { CTimeSpan(123, 23, 59, 59), "%D Tage %H h", "123 Tage 23 h" },
        { CTimeSpan(2, 0, 0, 5), "100%% %S s", "100% 05 s" },
        { CTimeSpan(0, 0, 0, 7), "%x%", "%x%" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.format);
        EXPECT_STREQ(c.expected, c.span.Format(c.format));
    }
}

}
