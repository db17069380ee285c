#include "CString.h"

#include <math.h>

#include <gtest/gtest.h>

#include "CInvalidArgException.h"

namespace {

TEST(CStringTest, FormatFollowsWindowsRunTime)
{
    CString s;
    s.Format("%ld|%ld", 2147483647L, -2147483647L - 1);
    EXPECT_STREQ("2147483647|-2147483648", s);
    s.Format("%lg|%lg|%lg", 1e-7, 123456789.0, 0.5);
    EXPECT_STREQ("1e-07|1.23457e+08|0.5", s);
    s.Format("%.2lf", 2.675);
    EXPECT_STREQ("2.67", s);
    s.Format("%16.16le", 0.1);
    EXPECT_STREQ("1.0000000000000001e-01", s);
    s.Format("%lg", INFINITY);
    EXPECT_STREQ("inf", s);
    const char* volatile pszNull = NULL;   // a literal NULL is refused at compile time
    s.Format("%s", pszNull);
    EXPECT_STREQ("(null)", s);
}

}
