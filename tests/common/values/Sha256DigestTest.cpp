/*
 * Checks Sha256Digest on four byte runs against lowercase hex digests: an empty input, a short
 * text, four bytes with an embedded zero and a byte above 127, and a million equal characters.
 */
#include "Sha256Digest.h"

#include <gtest/gtest.h>

#include <string>

TEST(Sha256DigestTest, DigestsOfKnownBytes)
{
    const std::string strMillion(1000000, 'x');
    const struct
    {
        std::string bytes;
        const char* pszDigest;
    } cases[] = {
        { "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
        { "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
        // Every byte counts: a zero inside, a byte above 127.
        { std::string("a\0b\xfc", 4), "519692022e1dbd3c26acdde0ee743de53a5611f5e4cff8c118a54b8e0644951a" },
        { strMillion, "1b977e9f84f1b26b6ed7f68b0498faee2385ea4125bd29adce4a7d9106ba3134" },
    };
    for (const auto& c : cases) {
        // The trace shows the input's size, since the bytes themselves may not be printable.
        SCOPED_TRACE(c.bytes.size());
        EXPECT_STREQ(c.pszDigest, Sha256Digest(c.bytes.data(), c.bytes.size()));
    }
}
