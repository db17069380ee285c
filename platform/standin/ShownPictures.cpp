/*
 * Sizes pictures for a viewer and redraws device-independent bitmaps, PNGs and JPEGs as bitmaps
 * inside RTF "\pict" groups. ShownPictureSize picks the shown size in twips from the goal size or
 * the pixel count, capped with both sides kept in proportion. RtfShownPicture turns that size into
 * pixels, has the decoder draw the picture at it, and passes the pixels to RtfBitmapForViewer,
 * which writes a header, four zero bytes, an optional grey table and the pixels as a picture
 * group. ShownBitmapBytes counts the same pixel size, so a picture's cost matches what is drawn.
 */
#include "ShownPictures.h"

#include "ByteOrder.h"
#include "CPictureDecoder.h"

#include <windows.h>

#include <string.h>

#include <algorithm>
#include <string>

namespace
{
// 1440 twips an inch at 96 pixels an inch.
const long long kTwipsPerPixel = 15;
// The largest a viewer draws a picture, in twips: a line of the editor and a page's height.
const long long kMaxShownWidth = 9000;
const long long kMaxShownHeight = 12000;
// Greys of a 4-bit bitmap.
const int kGreys = 16;
// Zero bytes after the header, counted in its size. Wine's control reads a bitmap's colour table
// and pixels four bytes later than its header's size says (where its header and a table of one
// colour would end): with them every reader takes the same pixels.
const size_t kHeaderTail = 4;

// Whole pixels, rounded down and at least one: 3000 twips give 200, 14 twips give 1.
long long Pixels(long long nTwips)
{
    return std::max(nTwips / kTwipsPerPixel, 1LL);
}

// The device-independent bitmap drawn at nWidth x nHeight pixels (CPictureDecoder::DrawBitmap);
// false when its data does not hold what its header says.
bool DrawDib(const std::string& dib, CPictureDecoder& decoder, int nWidth, int nHeight, std::string& pixels)
{
    // Twelve bytes is the smallest header (BITMAPCOREHEADER); below it not even the header size
    // can be read.
    if (dib.size() < 12)
        return false;
    const unsigned long nHeaderSize = Little32(dib, 0);
    long long nSourceWidth = 0, nSourceHeight = 0;
    unsigned nBits = 0;
    unsigned long nCompression = BI_RGB, nImageBytes = 0, nColours = 0;
    size_t nColourBytes = 4;
    // A core header has no compression or colour count, and its table holds 3-byte RGBTRIPLEs.
    if (nHeaderSize == sizeof(BITMAPCOREHEADER)) {
        BITMAPCOREHEADER core;
        memcpy(&core, dib.data(), sizeof core);
        nSourceWidth = core.bcWidth;
        nSourceHeight = core.bcHeight;
        nBits = core.bcBitCount;
        nColourBytes = 3;
    } else if (nHeaderSize >= sizeof(BITMAPINFOHEADER) && nHeaderSize <= sizeof(BITMAPV5HEADER) && dib.size() >= nHeaderSize) {
        BITMAPINFOHEADER info;
        memcpy(&info, dib.data(), sizeof info);
        if (info.biPlanes != 1)
            return false;
        nSourceWidth = info.biWidth;
        nSourceHeight = std::abs(static_cast<long long>(info.biHeight));
        nBits = info.biBitCount;
        nCompression = info.biCompression;
        nImageBytes = info.biSizeImage;
        nColours = info.biClrUsed;
    } else {
        return false;
    }
    const bool bKnown = (nCompression == BI_RGB && (nBits == 1 || nBits == 4 || nBits == 8 || nBits == 16 || nBits == 24 || nBits == 32)) ||
                        (nCompression == BI_RLE8 && nBits == 8) || (nCompression == BI_RLE4 && nBits == 4) ||
                        (nCompression == BI_BITFIELDS && (nBits == 16 || nBits == 32));
    // The million-pixel cap keeps the stride and image size below overflow.
    if (!bKnown || nSourceWidth <= 0 || nSourceHeight <= 0 || nSourceWidth > 1000000 || nSourceHeight > 1000000)
        return false;
    // A count of 0 means a full table: 8 bits give 256 colours.
    if (nColours == 0 && nBits <= 8)
        nColours = 1UL << nBits;
    if (nColours > 256 && nBits <= 8)
        return false;
    // With a plain 40-byte header, three 4-byte colour masks follow it; longer headers hold the
    // masks inside.
    const size_t nMasks = nCompression == BI_BITFIELDS && nHeaderSize == sizeof(BITMAPINFOHEADER) ? 12 : 0;
    const size_t nTable = nHeaderSize + nMasks + static_cast<size_t>(nColours) * nColourBytes;
    if (nTable > dib.size())
        return false;
    // Rows are padded to four bytes: 10 pixels at 24 bits give (240 + 31) / 32 * 4 = 32 bytes.
    const unsigned long long nStride = (static_cast<unsigned long long>(nSourceWidth) * nBits + 31) / 32 * 4;
    // Compressed rows have no fixed length, so the header's image size is trusted and must not be
    // 0.
    const unsigned long long nNeeded = nCompression == BI_RLE8 || nCompression == BI_RLE4
                                           ? nImageBytes
                                           : nStride * static_cast<unsigned long long>(nSourceHeight);
    // nTable is at most the data's size here, so the subtraction cannot wrap.
    if (nNeeded == 0 || nNeeded > dib.size() - nTable)
        return false;
    // Header and table apart from the bits, each where GDI reads it.
    const std::string table = dib.substr(0, nTable);
    const std::string bits = dib.substr(nTable, static_cast<size_t>(nNeeded));
    return decoder.DrawBitmap(reinterpret_cast<const BITMAPINFO*>(table.data()), bits.data(), static_cast<int>(nSourceWidth),
                              static_cast<int>(nSourceHeight), nWidth, nHeight, pixels);
}

}

void ShownPictureSize(const SRtfPicture& picture, long long& nWidth, long long& nHeight)
{
    // The goal size wins; without one each pixel is 15 twips.
    nWidth = picture.nGoalWidth > 0 ? picture.nGoalWidth : picture.nWidthPixels * kTwipsPerPixel;
    nHeight = picture.nGoalHeight > 0 ? picture.nGoalHeight : picture.nHeightPixels * kTwipsPerPixel;
    nWidth = std::max(nWidth, kTwipsPerPixel);
    nHeight = std::max(nHeight, kTwipsPerPixel);
    // Both sides by the same factor.
    if (nWidth > kMaxShownWidth || nHeight > kMaxShownHeight) {
        // Comparing the ratios by cross-products: the side beyond its limit by the larger factor
        // is set to its limit. 18000 x 6000 gives 9000 x 3000.
        if (nWidth * kMaxShownHeight > nHeight * kMaxShownWidth) {
            nHeight = std::max(nHeight * kMaxShownWidth / nWidth, kTwipsPerPixel);
            nWidth = kMaxShownWidth;
        } else {
            nWidth = std::max(nWidth * kMaxShownHeight / nHeight, kTwipsPerPixel);
            nHeight = kMaxShownHeight;
        }
    }
}

// Any other kind, or a failed drawing, gives an empty string and no picture.
std::string RtfShownPicture(const SRtfPicture& picture, const std::string& data, long long nWidth, long long nHeight,
                            CPictureDecoder& decoder)
{
    const bool bDib = picture.kind == ERtfPictureKind::DeviceIndependentBitmap;
    if (!bDib && picture.kind != ERtfPictureKind::Png && picture.kind != ERtfPictureKind::Jpeg)
        return std::string();
    const int nW = static_cast<int>(Pixels(nWidth));
    const int nH = static_cast<int>(Pixels(nHeight));
    std::string pixels;
    if (!(bDib ? DrawDib(data, decoder, nW, nH, pixels) : decoder.DrawEncoded(picture.kind, data, nW, nH, pixels)))
        return std::string();
    return RtfBitmapForViewer(pixels, nW, nH, 24, nWidth, nHeight);
}

// The pixels are written as given, so they must already be bottom-up rows of nBits bits padded to
// four bytes; only 4 bits get a table, of 16 greys.
std::string RtfBitmapForViewer(const std::string& pixels, int nWidthPixels, int nHeightPixels, int nBits,
                               long long nWidth, long long nHeight)
{
    BITMAPINFOHEADER header;
    memset(&header, 0, sizeof header);
    // The header's size counts the four zero bytes, so a reader going by it finds the table and
    // pixels where Wine's control looks too.
    header.biSize = sizeof header + kHeaderTail;
    header.biWidth = nWidthPixels;
    header.biHeight = nHeightPixels;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(nBits);
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(pixels.size());
    header.biClrUsed = nBits == 4 ? kGreys : 0;
    std::string dib(reinterpret_cast<const char*>(&header), sizeof header);
    dib.append(kHeaderTail, '\0');
    for (DWORD i = 0; i < header.biClrUsed; ++i) {
        // Equal blue, green and red in steps of 17, from 0 to 255.
        const BYTE n = static_cast<BYTE>(i * 255 / (kGreys - 1));
        const RGBQUAD grey = { n, n, n, 0 };
        dib.append(reinterpret_cast<const char*>(&grey), sizeof grey);
    }
    dib += pixels;
    // "\dibitmap0" marks a device-independent bitmap; "\picw" and "\pich" give its pixels, the
    // goal words its shown size in twips.
    return "{\\pict\\dibitmap0\\picw" + std::to_string(nWidthPixels) + "\\pich" + std::to_string(nHeightPixels) +
           "\\picwgoal" + std::to_string(nWidth) + "\\pichgoal" + std::to_string(nHeight) + RtfPictureHex(dib) + "\r\n}";
}

long long ShownBitmapBytes(long long nWidth, long long nHeight)
{
    // The pixels RtfShownPicture draws: 3000 x 1500 twips are 200 x 100 pixels, 20000 times the
    // bytes per pixel.
    return Pixels(nWidth) * Pixels(nHeight) * kRtfPictureBytesPerPixel;
}
