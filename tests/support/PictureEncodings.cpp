#include "PictureEncodings.h"

#include <stdint.h>

#include <string>
#include <vector>

namespace
{
void Big16(std::string& out, unsigned n)
{
    out += static_cast<char>(n >> 8 & 0xFF);
    out += static_cast<char>(n & 0xFF);
}

void Big32(std::string& out, uint32_t n)
{
    Big16(out, n >> 16);
    Big16(out, n & 0xFFFF);
}

// A JPEG's segment: its marker, its length and its body.
std::string Segment(unsigned char nMarker, const std::string& body)
{
    std::string segment("\xFF", 1);
    segment += static_cast<char>(nMarker);
    Big16(segment, static_cast<unsigned>(body.size() + 2));
    return segment + body;
}

// Bits of Huffman codes of nothing but zeros, the last byte filled with ones.
std::string ZeroBits(long long nBits)
{
    std::string data(static_cast<size_t>(nBits / 8), '\0');
    if (nBits % 8 != 0)
        data += static_cast<char>(0xFF >> (nBits % 8));
    return data;
}

unsigned char FrameMarker(EJpegCoding coding)
{
    switch (coding) {
    case EJpegCoding::Baseline: return 0xC0;
    case EJpegCoding::Progressive: return 0xC2;
    case EJpegCoding::ArithmeticSequential: return 0xC9;
    default: return 0xCA;
    }
}

// A scan header of the components from nFirst on, nCount of them.
std::string ScanHeader(int nFirst, int nCount, bool bProgressive)
{
    std::string body(1, static_cast<char>(nCount));
    for (int c = nFirst; c < nFirst + nCount; ++c) {
        body += static_cast<char>(c + 1);
        body += '\0';   // tables 0
    }
    body += '\0';                                    // from coefficient 0
    body += static_cast<char>(bProgressive ? 0 : 63);   // to 0 (DC) or 63
    body += '\0';                                    // no approximation
    return Segment(0xDA, body);
}
}

std::string JpegOfShape(const SJpegShape& shape)
{
    const bool bProgressive = shape.coding == EJpegCoding::Progressive || shape.coding == EJpegCoding::ArithmeticProgressive;
    const bool bHuffman = shape.coding == EJpegCoding::Baseline || shape.coding == EJpegCoding::Progressive;
    std::string jpeg("\xFF\xD8", 2);
    // One quantisation table of ones.
    jpeg += Segment(0xDB, std::string(1, '\0') + std::string(64, '\x01'));
    std::string frame(1, '\x08');
    Big16(frame, static_cast<unsigned>(shape.nHeight));
    Big16(frame, static_cast<unsigned>(shape.nWidth));
    frame += static_cast<char>(shape.nComponents);
    for (int c = 0; c < shape.nComponents; ++c) {
        frame += static_cast<char>(c + 1);
        frame += '\x11';   // full size
        frame += '\0';     // table 0
    }
    jpeg += Segment(FrameMarker(shape.coding), frame);
    if (bHuffman) {
        // A DC and an AC table, each of one code of one bit: "no difference" and "end of block".
        std::string tables;
        for (char cClass : { '\x00', '\x10' }) {
            tables += cClass;
            tables += '\x01';
            tables += std::string(15, '\0');
            tables += '\0';
        }
        jpeg += Segment(0xC4, tables);
    }
    const long long nBlocks = static_cast<long long>((shape.nWidth + 7) / 8) * ((shape.nHeight + 7) / 8);
    if (shape.bHardScans) {
        // 16384 blocks of the first component, each holding the coefficient 63 alone, coded
        // with the default conditioning (68 bytes, the header's 10 included).
        static const unsigned char kHardScan[] = {
            0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3F, 0x00, 0x4B, 0xC6, 0x00, 0x00, 0x00, 0x00, 0x00,
            0x01, 0x68, 0x74, 0x00, 0x4E, 0xEA, 0x00, 0x00, 0x00, 0x00, 0xB5, 0x6A, 0x5D, 0x80, 0x00, 0x00, 0x00,
            0x0D, 0xFD, 0xA1, 0x00, 0x00, 0x00, 0x00, 0x02, 0xB9, 0x6F, 0x30, 0x92, 0x9D, 0xE6, 0x09, 0x9A, 0x37,
            0xE7, 0x3A, 0x6E, 0xB7, 0xBA, 0x79, 0xE8, 0x7D, 0xCD, 0x31, 0x4D, 0x97, 0x38, 0x32, 0xE8, 0xBE, 0xA0,
        };
        jpeg += ScanHeader(0, shape.nComponents, true);
        for (int nScan = 1; nScan < shape.nScans; ++nScan)
            jpeg.append(reinterpret_cast<const char*>(kHardScan), sizeof kHardScan);
        return jpeg + std::string("\xFF\xD9", 2);
    }
    for (int nScan = 0; nScan < shape.nScans; ++nScan) {
        const bool bOne = !bProgressive && shape.bFirstScanOneComponent;
        // Sequential: the first scan of one component, the others of the rest; then over again.
        int nFirst = 0, nCount = shape.nComponents;
        if (bOne) {
            nFirst = nScan % shape.nComponents == 0 ? 0 : 1;
            nCount = nFirst == 0 ? 1 : shape.nComponents - 1;
            if (nCount == 0)
                nFirst = 0, nCount = 1;
        }
        jpeg += ScanHeader(nFirst, nCount, bProgressive);
        if (shape.bScanData && bHuffman)
            jpeg += ZeroBits(nBlocks * nCount * (bProgressive ? 1 : 2));
    }
    return jpeg + std::string("\xFF\xD9", 2);
}

namespace
{
uint32_t Crc32(const std::string& bytes, size_t nFrom)
{
    static uint32_t s_table[256];
    static bool s_bMade = false;
    if (!s_bMade) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            s_table[n] = c;
        }
        s_bMade = true;
    }
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = nFrom; i < bytes.size(); ++i)
        c = s_table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Chunk(std::string& png, const char* pszType, const std::string& body)
{
    Big32(png, static_cast<uint32_t>(body.size()));
    const size_t nTypeAt = png.size();
    png += pszType;
    png += body;
    Big32(png, Crc32(png, nTypeAt));
}

// Bits written as deflate writes them: the first into the lowest bit of a byte.
class CBitWriter
{
public:
    // A value's nBits, its lowest first (the extra bits and headers of deflate).
    void Value(unsigned n, int nBits)
    {
        for (int i = 0; i < nBits; ++i)
            Bit((n >> i) & 1);
    }
    // A Huffman code of nBits, its highest first.
    void Code(unsigned n, int nBits)
    {
        for (int i = nBits - 1; i >= 0; --i)
            Bit((n >> i) & 1);
    }
    std::string Bytes()
    {
        if (m_nUsed > 0)
            m_bytes += static_cast<char>(m_nByte);
        m_nUsed = 0;
        m_nByte = 0;
        return m_bytes;
    }

private:
    void Bit(unsigned n)
    {
        m_nByte |= n << m_nUsed;
        if (++m_nUsed == 8) {
            m_bytes += static_cast<char>(m_nByte);
            m_nUsed = 0;
            m_nByte = 0;
        }
    }
    std::string m_bytes;
    unsigned m_nByte = 0;
    int m_nUsed = 0;
};

// A zlib stream of n zero bytes: a literal 0, then copies of 258 bytes from one byte back, in
// one block of deflate's fixed codes.
std::string ZlibOfZeros(unsigned long long n)
{
    CBitWriter bits;
    bits.Value(1, 1);   // the last block
    bits.Value(1, 2);   // of fixed codes
    const unsigned kLiteralZero = 0x30;   // 8 bits
    unsigned long long nLeft = n;
    if (nLeft > 0) {
        bits.Code(kLiteralZero, 8);
        --nLeft;
    }
    for (; nLeft >= 258; nLeft -= 258) {
        bits.Code(0xC5, 8);   // length 258
        bits.Code(0, 5);      // distance 1
    }
    for (; nLeft > 0; --nLeft)
        bits.Code(kLiteralZero, 8);
    bits.Code(0, 7);   // end of block
    std::string zlib("\x78\x01", 2);
    zlib += bits.Bytes();
    // Adler-32 of zeros: its sum stays 1, the sum of sums counts them.
    Big32(zlib, static_cast<uint32_t>((n % 65521) << 16 | 1));
    return zlib;
}

int Channels(int nColourType)
{
    switch (nColourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

// The bytes of a picture's rows as the decoder inflates them: a filter byte before each row.
unsigned long long RowBytes(long long nWidth, long long nHeight, int nBitsPerPixel)
{
    if (nWidth <= 0 || nHeight <= 0)
        return 0;
    return static_cast<unsigned long long>(nHeight) * (1 + (static_cast<unsigned long long>(nWidth) * nBitsPerPixel + 7) / 8);
}
}

std::string PngOfZeros(int nWidth, int nHeight, int nBitDepth, int nColourType, bool bInterlaced, bool bTransparent)
{
    const int nBitsPerPixel = Channels(nColourType) * nBitDepth;
    unsigned long long nRaw = 0;
    if (bInterlaced) {
        // Adam7: seven pictures of every so many pixels.
        const int kPasses[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 },
                                    { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
        for (const auto& pass : kPasses)
            nRaw += RowBytes((nWidth - pass[0] + pass[2] - 1) / pass[2], (nHeight - pass[1] + pass[3] - 1) / pass[3], nBitsPerPixel);
    } else {
        nRaw = RowBytes(nWidth, nHeight, nBitsPerPixel);
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    Big32(header, static_cast<uint32_t>(nWidth));
    Big32(header, static_cast<uint32_t>(nHeight));
    header += static_cast<char>(nBitDepth);
    header += static_cast<char>(nColourType);
    header += '\0';
    header += '\0';
    header += static_cast<char>(bInterlaced ? 1 : 0);
    Chunk(png, "IHDR", header);
    if (nColourType == 3)
        Chunk(png, "PLTE", std::string("\x00\x00\x00\xFF\xFF\xFF", 6));
    // The first palette entry, or black, transparent.
    if (bTransparent && (nColourType == 0 || nColourType == 2 || nColourType == 3))
        Chunk(png, "tRNS", std::string(nColourType == 0 ? 2 : nColourType == 2 ? 6 : 1, '\0'));
    Chunk(png, "IDAT", ZlibOfZeros(nRaw));
    Chunk(png, "IEND", std::string());
    return png;
}
