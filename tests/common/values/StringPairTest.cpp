// Pairs of texts, as the host protocol's export list holds them.
#include "StringPair.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StringPairTest, MakesPairInOrder)
{
    std::vector<StringPair> exports;
    exports.push_back(MakeStringPair("PELKQ", "G1"));
    exports.push_back(MakeStringPair("", "Länge"));
    EXPECT_STREQ("PELKQ", (LPCSTR)exports[0].first);
    EXPECT_STREQ("G1", (LPCSTR)exports[0].second);
    EXPECT_STREQ("", (LPCSTR)exports[1].first);
    EXPECT_STREQ("Länge", (LPCSTR)exports[1].second);
}
