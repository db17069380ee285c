/*
 * Tests the character helpers: the Windows-1252 table in both directions, a UTF-8 encoder and
 * decoder checked against each other and against malformed input, and the rule for valid names.
 * DecodeUtf8 takes the read pointer by reference and advances it. The round trip therefore also
 * checks that it stops exactly at the end of each sequence.
 */
#include "CNvCodepage.h"

#include <gtest/gtest.h>

#include <string>

TEST(CNvCodepageTest, MapsWindows1252BothWays)
{
    struct Case { unsigned char c; unsigned cp; };
    const Case kCases[] = {
        { 'A', 'A' }, { 0x80, 0x20AC }, { 0x84, 0x201E }, { 0x9F, 0x178 }, { 0x81, 0x81 },
        { 0xE4, 0xE4 }, { 0xDF, 0xDF }, { 0xB0, 0xB0 }, { 0xFF, 0xFF },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(c.cp, CNvCodepage::ToUnicode(c.c));
        EXPECT_EQ(c.c, CNvCodepage::FromUnicode(c.cp));
    }
    EXPECT_EQ(-1, CNvCodepage::FromUnicode(0x3B1)) << "Greek alpha is not in 1252";
    EXPECT_EQ(-1, CNvCodepage::FromUnicode(0x1F600));
}

TEST(CNvCodepageTest, Utf8RoundTrip)
{
    // Boundaries of the UTF-8 forms: 0x7FF and 0x800 sit on either side of the change from two to
    // three bytes, 0x10000 is the first four-byte value and 0x10FFFF is the highest allowed.
    const unsigned kPoints[] = { 0x41, 0xE4, 0x7FF, 0x800, 0x20AC, 0xFFFD, 0x10000, 0x10FFFF };
    for (unsigned cp : kPoints) {
        SCOPED_TRACE(cp);
        std::string s;
        CNvCodepage::AppendUtf8(s, cp);
        const char* p = s.data();
        unsigned back = 0;
        ASSERT_TRUE(CNvCodepage::DecodeUtf8(p, s.data() + s.size(), back));
        EXPECT_EQ(cp, back);
        EXPECT_EQ(s.data() + s.size(), p);
    }
}

TEST(CNvCodepageTest, RejectsMalformedUtf8)
{
    const char* const kBad[] = {
        "\xC3",             // truncated
        "\xE2\x82",         // truncated
        "\xC0\xAF",         // overlong
        "\xE0\x80\xAF",     // overlong
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\x80",             // continuation byte first
        "\xFF",
        "\xC3\x28",         // bad continuation
    };
    for (const char* psz : kBad) {
        SCOPED_TRACE(psz);
        const char* p = psz;
        unsigned cp = 0;
        // The end comes from the string length, so a truncated sequence runs into the end pointer
        // and not into the terminating NUL.
        EXPECT_FALSE(CNvCodepage::DecodeUtf8(p, psz + std::string(psz).size(), cp));
    }
}

TEST(CNvCodepageTest, KnowsValidNames)
{
    struct Case { const char* name; bool ok; };
    const Case kCases[] = {
        { "root", true }, { "_x", true }, { "a-b.c9", true }, { "Größe", true }, { "ns:x", true },
        { "", false }, { "9a", false }, { "-a", false }, { "a b", false }, { "a<b", false },
        { "a\"b", false }, { "°C", false }, { "a&b", false },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ok, CNvCodepage::IsValidName(c.name));
    }
    EXPECT_FALSE(CNvCodepage::IsValidName(nullptr));
}
