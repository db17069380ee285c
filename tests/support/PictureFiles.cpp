/*
 * Builds whole picture files as byte strings for tests that feed a sheet's pictures into a
 * document. Most are taken from the RTF picture groups that RtfPictureTexts writes, by turning
 * each group's hexadecimal digits back into bytes; PictureGroupData is that shared step, and
 * BmpOfDib adds the file header a bare bitmap lacks. The grey PNGs are compressed here with zlib's
 * deflate, and the GIF is put together byte by byte.
 */
#include "PictureFiles.h"

#include <windows.h>

#include <ctype.h>
#include <string.h>
#include <zlib.h>

#include <string>

#include "RtfPictureTexts.h"

namespace
{
// Big-endian, the order PNG uses for lengths, sizes and check sums; only the low 32 bits of n are
// kept.
std::string Big32(unsigned long n)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<size_t>(i)] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
    return s;
}

// Low byte first, the order of a GIF's sizes; only the low 16 bits of n are kept.
std::string Little16(unsigned n)
{
    return std::string(1, static_cast<char>(n & 0xFF)) + static_cast<char>((n >> 8) & 0xFF);
}

// A chunk of a PNG: its length, type, data and check sum.
std::string PngChunk(const char* pszType, const std::string& data)
{
    const std::string typed = pszType + data;
    // The check sum covers the type and the data but not the length; crc32(0, Z_NULL, 0) yields
    // zlib's starting value for a new CRC.
    const uLong nCrc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return Big32(static_cast<unsigned long>(data.size())) + typed + Big32(nCrc);
}

// The device-independent bitmap as a BMP file: its file header before it, the pixels after the
// header and nColours colours.
std::string BmpOfDib(const std::string& dib, int nColours)
{
    BITMAPFILEHEADER file;
    memset(&file, 0, sizeof file);
    file.bfType = 0x4D42;
    file.bfSize = static_cast<DWORD>(sizeof file + dib.size());
    // The pixels are taken to follow a BITMAPINFOHEADER and nColours palette entries directly:
    // with 0 colours the offset is 14 + 40 = 54 bytes, and with 2 colours it is 62.
    file.bfOffBits = static_cast<DWORD>(sizeof file + sizeof(BITMAPINFOHEADER) + nColours * sizeof(RGBQUAD));
    return std::string(reinterpret_cast<const char*>(&file), sizeof file) + dib;
}
}

std::string PictureGroupData(const std::string& strGroup)
{
    std::string data;
    int nHigh = -1;
    for (size_t i = 0; i < strGroup.size(); ++i) {
        const char c = strGroup[i];
        // Skips the backslash, then every letter, digit and minus sign after it. The --i undoes
        // the overshoot, so the loop's ++i lands on the first character after the word. This keeps
        // the "8" of "\picw8" and the letters a to f of "\pict" from being read as data.
        if (c == '\\') {
            // A control word and its number.
            ++i;
            while (i < strGroup.size() && (isalpha(static_cast<unsigned char>(strGroup[i])) || isdigit(static_cast<unsigned char>(strGroup[i])) || strGroup[i] == '-'))
                ++i;
            --i;
            continue;
        }
        // Any other character, such as braces, spaces or line breaks, gives -1 and is passed over.
        // "{0a 1F}" therefore yields the bytes 0x0A and 0x1F.
        const int nDigit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (nDigit < 0)
            continue;
        // Two digits make one byte, the high one first: "4d" gives 4 * 16 + 13 = 77. A last digit
        // without a partner is dropped.
        if (nHigh < 0) {
            nHigh = nDigit;
        } else {
            data += static_cast<char>(nHigh * 16 + nDigit);
            nHigh = -1;
        }
    }
    return data;
}

std::string PngFile(int nWidth, int nHeight)
{
    return PictureGroupData(RtfPngPicture(nWidth, nHeight));
}

std::string JpegFile(int nWidth, int nHeight)
{
    return PictureGroupData(RtfJpegPicture(nWidth, nHeight));
}

std::string BmpFile(int nWidth, int nHeight)
{
    // 0 colours, because the bitmap has 24 bits a pixel and no palette.
    return BmpOfDib(PictureGroupData(RtfDibPicture(nWidth, nHeight)), 0);
}

std::string ZeroPngFile(int nWidth, int nHeight, int nBits)
{
    // One row is a filter byte of 0 followed by the row's bytes rounded up to a whole byte. For
    // example, 10 pixels of 1 bit give 1 + 2 = 3 bytes.
    const std::string row(1 + (static_cast<size_t>(nWidth) * static_cast<size_t>(nBits) + 7) / 8, '\0');
    z_stream stream;
    memset(&stream, 0, sizeof stream);
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string compressed;
    char buffer[65536];
    // The same zero row is fed in once for each row. Only the last row asks for Z_FINISH, so the
    // stream is closed exactly once.
    for (int y = 0; y < nHeight; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = static_cast<uInt>(row.size());
        const int nFlush = y + 1 == nHeight ? Z_FINISH : Z_NO_FLUSH;
        // Output is drained in 64 KB pieces for as long as a piece comes back full, and on the
        // last row until deflate has taken all the input.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, nFlush);
            compressed.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0 || (nFlush == Z_FINISH && stream.avail_in > 0));
    }
    deflateEnd(&stream);
    // Thirteen bytes: width, height and bit depth, then four zeros for colour type (grey),
    // compression, filter and interlace.
    const std::string header = Big32(static_cast<unsigned long>(nWidth)) + Big32(static_cast<unsigned long>(nHeight)) +
                               static_cast<char>(nBits) + std::string(4, '\0');   // grey, no interlace
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", compressed) +
           PngChunk("IEND", std::string());
}

std::string PngFileWithText(int nWidth, int nHeight, size_t nTextBytes)
{
    const std::string png = ZeroPngFile(nWidth, nHeight, 8);
    // After the signature and the header chunk (8 + 25 bytes).
    const std::string text = PngChunk("tEXt", "Comment" + std::string(1, '\0') + std::string(nTextBytes, 'x'));
    // 33 = the 8 bytes of the signature plus the header chunk's 4 + 4 + 13 + 4 bytes, so the text
    // chunk comes right before the data chunk.
    return png.substr(0, 33) + text + png.substr(33);
}

std::string ClaimingJpegFile(int nWidth, int nHeight)
{
    return PictureGroupData(RtfClaimingJpegPicture(nWidth, nHeight));
}

std::string ClaimingRleBmpFile(int nWidth, int nHeight)
{
    // 2 colours, matching the two-entry palette that RtfClaimingDibPicture writes, so that
    // bfOffBits points past it.
    return BmpOfDib(PictureGroupData(RtfClaimingDibPicture(nWidth, nHeight)), 2);
}

std::string GifFile(int nWidth, int nHeight)
{
    const std::string size = Little16(static_cast<unsigned>(nWidth)) + Little16(static_cast<unsigned>(nHeight));
    // Written here rather than taken from an RTF group. The same width and height bytes appear in
    // both the screen descriptor and the image descriptor.
    return std::string("GIF89a", 6) + size + std::string("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9) +
           std::string("\x2C\x00\x00\x00\x00", 5) + size + std::string("\x00\x02\x02\x4C\x01\x00\x3B", 7);
}

std::string EmfFile()
{
    return PictureGroupData(RtfEmfPicture());
}
