/*
 * Converts bytes to standard padded base64 and back. Encode works on whole three-byte groups and
 * then pads the tail. Decoding takes two steps in this order: DecodedLength checks the text and
 * gives the exact byte count, so the caller can size the buffer, and only then does Decode write
 * into it. Decode skips blanks and padding and checks nothing itself.
 */
#include "CNvBase64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each character in the alphabet, -1 for every other character.
struct DecodeTable
{
    signed char v[256];
    // Filled at compile time: every byte starts as -1 and each of the 64 alphabet characters then
    // gets its index, so '=' and blanks stay -1.
    constexpr DecodeTable() : v()
    {
        for (int i = 0; i < 256; ++i)
            v[i] = -1;
        for (int i = 0; i < 64; ++i)
            v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    }
};
constexpr DecodeTable kDecode;

int Value(unsigned char c)
{
    return kDecode.v[c];
}

bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string CNvBase64::Encode(const unsigned char* pData, size_t nBytes)
{
    std::string out;
    out.reserve((nBytes + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= nBytes; i += 3) {
        const unsigned v = (pData[i] << 16) | (pData[i + 1] << 8) | pData[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // With one byte left, e.g. 0x41, v = 0x410000 gives indexes 16 and 16, so the output is
    // "QQ==".
    if (nBytes - i == 1) {
        const unsigned v = pData[i] << 16;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (nBytes - i == 2) {
        const unsigned v = (pData[i] << 16) | (pData[i + 1] << 8);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

long long CNvBase64::DecodedLength(const std::string& str)
{
    long long nChars = 0;
    int nPad = 0;
    for (unsigned char c : str) {
        if (IsBlank(c))
            continue;
        if (c == '=') {
            ++nPad;
        } else if (nPad > 0 || Value(c) < 0) {
            return -1;                                  // data after padding, or a foreign character
        }
        ++nChars;
    }
    if (nChars % 4 != 0 || nPad > 2)
        return -1;
    // Padding is counted in nChars, so "QQ==" gives 4 / 4 * 3 - 2 = 1 byte.
    return nChars / 4 * 3 - nPad;
}

void CNvBase64::Decode(const std::string& str, unsigned char* pOut)
{
    unsigned v = 0;
    int nBits = 0;
    for (unsigned char c : str) {
        const int d = Value(c);
        if (d < 0)
            continue;                                   // blanks and padding
        // Each character shifts in six bits; once eight bits are waiting, the top eight leave as a
        // byte, and bits shifted past them are never read again.
        v = (v << 6) | static_cast<unsigned>(d);
        nBits += 6;
        if (nBits >= 8) {
            nBits -= 8;
            *pOut++ = static_cast<unsigned char>(v >> nBits);
        }
    }
}
