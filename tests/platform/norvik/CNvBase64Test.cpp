/*
 * Checks the Base64 helper against a table of known pairs, checks every byte value, and checks
 * that malformed text is refused. DecodedLength gives the exact byte count that Decode writes, so
 * each test sizes its buffer from it before decoding.
 */
#include "CNvBase64.h"

#include <gtest/gtest.h>

#include <string>

TEST(CNvBase64Test, EncodesAndDecodesTable)
{
    struct Case { const char* plain; const char* coded; };
    const Case kCases[] = {
        { "", "" }, { "f", "Zg==" }, { "fo", "Zm8=" }, { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" }, { "fooba", "Zm9vYmE=" }, { "foobar", "Zm9vYmFy" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.plain);
        const std::string plain(c.plain);
        EXPECT_EQ(c.coded, CNvBase64::Encode(reinterpret_cast<const unsigned char*>(plain.data()), plain.size()));
        // ASSERT rather than EXPECT, because the buffer below is sized from plain and a wrong
        // length must stop the case before Decode writes into it.
        ASSERT_EQ(static_cast<long long>(plain.size()), CNvBase64::DecodedLength(c.coded));
        std::string out(plain.size(), '\0');
        CNvBase64::Decode(c.coded, reinterpret_cast<unsigned char*>(&out[0]));
        EXPECT_EQ(plain, out);
    }
}

TEST(CNvBase64Test, EveryByteValueSurvives)
{
    unsigned char bytes[256];
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<unsigned char>(255 - i);
    const std::string coded = CNvBase64::Encode(bytes, sizeof(bytes));
    ASSERT_EQ(256, CNvBase64::DecodedLength(coded));
    unsigned char out[256 + 1];
    // A sentinel one past the end catches any write beyond the decoded length.
    out[256] = 0xA5;
    CNvBase64::Decode(coded, out);
    EXPECT_EQ(0, memcmp(bytes, out, 256));
    EXPECT_EQ(0xA5, out[256]) << "wrote past the decoded length";
}

TEST(CNvBase64Test, RejectsTextThatIsNotBase64)
{
    const char* const kBad[] = {
        "Zg=",          // length not a multiple of 4
        "Zm9",
        "Zg===",
        "Z===",         // three padding characters
        "Zg=a",         // data after padding
        "=Zg=",
        "Zm9v!A==",     // foreign character
        "Zm9vYmFyä=",
    };
    for (const char* psz : kBad) {
        SCOPED_TRACE(psz);
        EXPECT_EQ(-1, CNvBase64::DecodedLength(psz));
    }
    // With the blank skipped, four characters remain, and four Base64 characters decode to three
    // bytes.
    EXPECT_EQ(3, CNvBase64::DecodedLength("Zm 9v")) << "blanks are skipped";
}
