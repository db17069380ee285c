// Date and time as texts, padded and unpadded.
#include "DateTimeTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DateTimeTextsTest, PaddedAndUnpadded)
{
    SYSTEMTIME time = {};
    time.wYear = 2026;
    time.wMonth = 5;
    time.wDay = 3;
    time.wHour = 8;
    time.wMinute = 5;
    time.wSecond = 9;
    // The fields are single digits below ten, so each one in the padded output shows its added
    // leading zero. The third argument of FormatTimeText switches the separators from colons to
    // dots.
    EXPECT_EQ("03.05.2026", std::string(FormatDateText(time, true)));
    EXPECT_EQ("3.5.2026", std::string(FormatDateText(time, false)));
    EXPECT_EQ("2026.05.03", std::string(FormatDateTextYMD(time, true)));
    EXPECT_EQ("2026.5.3", std::string(FormatDateTextYMD(time, false)));
    EXPECT_EQ("08:05:09", std::string(FormatTimeText(time, true, false)));
    EXPECT_EQ("8:5:9", std::string(FormatTimeText(time, false, false)));
    EXPECT_EQ("08.05.09", std::string(FormatTimeText(time, true, true)));
    // A three-digit year is filled to four digits in the padded date, as the 0987 result shows.
    time.wYear = 987;
    EXPECT_EQ("03.05.0987", std::string(FormatDateText(time, true)));
}

TEST(DateTimeTextsTest, TodayFromTheSystemClock)
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    const std::string strDate = static_cast<LPCSTR>(GetDateText(true));
    // The padded date has ten characters (DD.MM.YYYY), so the year starts at index 6. That is what
    // substr(6) compares with the clock's year.
    ASSERT_EQ(10u, strDate.size());
    EXPECT_EQ(std::to_string(now.wYear), strDate.substr(6)) << strDate;
    // The padded YMD date has ten characters, and a padded time with dots has eight (HH.MM.SS).
    EXPECT_EQ(10u, std::string(GetDateTextYMD(true)).size());
    EXPECT_EQ(8u, std::string(GetTimeText(true, true)).size());
}

}  // namespace
