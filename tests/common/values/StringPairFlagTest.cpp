// Two texts with a flag.
#include "StringPairFlag.h"

#include <gtest/gtest.h>

// MakeStringPairFlag keeps argument order, and a default-constructed record has its flag false.
TEST(StringPairFlagTest, MakesRecord)
{
    const StringPairFlag record = MakeStringPairFlag("a", "b", true);
    EXPECT_STREQ("a", (LPCSTR)record.first);
    EXPECT_STREQ("b", (LPCSTR)record.second);
    EXPECT_TRUE(record.flag);
    EXPECT_FALSE(StringPairFlag().flag);
}
