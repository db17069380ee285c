#include "RtfPictures.h"

#include <stddef.h>
#include <string.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "RtfScanning.h"

namespace
{
// Sizes beyond this are taken as this: no product of two of them overflows.
const long long kMaxDimension = 1000000000LL;
// Twips per pixel at 96 pixels an inch, and per 0.01 mm.
const long long kTwipsPerPixel = 15;

long long Clamped(long long n)
{
    return std::min(std::max(n, 0LL), kMaxDimension);
}

unsigned long Little32(const std::string& b, size_t at)
{
    return static_cast<unsigned long>(static_cast<unsigned char>(b[at])) |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 3])) << 24;
}

unsigned Little16(const std::string& b, size_t at)
{
    return static_cast<unsigned>(static_cast<unsigned char>(b[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
}

unsigned long Big32(const std::string& b, size_t at)
{
    return static_cast<unsigned long>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 3]));
}

unsigned Big16(const std::string& b, size_t at)
{
    return static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]));
}

// The size a picture's data says it has, in pixels; false when it says none.
bool HeaderSize(ERtfPictureKind kind, const std::string& b, long long& nWidth, long long& nHeight)
{
    switch (kind) {
    case ERtfPictureKind::DeviceIndependentBitmap: {
        if (b.size() < 12)
            return false;
        const unsigned long nHeaderSize = Little32(b, 0);
        if (nHeaderSize == 12) {
            nWidth = Little16(b, 4);
            nHeight = Little16(b, 6);
            return true;
        }
        if (nHeaderSize < 16 || b.size() < 12)
            return false;
        // Signed: a negative height is a bitmap stored top down.
        nWidth = std::abs(static_cast<long long>(static_cast<int>(Little32(b, 4))));
        nHeight = std::abs(static_cast<long long>(static_cast<int>(Little32(b, 8))));
        return true;
    }
    case ERtfPictureKind::Png:
        if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) != 0 || b.compare(12, 4, "IHDR") != 0)
            return false;
        nWidth = Big32(b, 16);
        nHeight = Big32(b, 20);
        return true;
    case ERtfPictureKind::Jpeg: {
        if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
            return false;
        // Segment after segment up to the frame's header.
        size_t i = 2;
        while (i + 3 < b.size()) {
            const unsigned char c = static_cast<unsigned char>(b[i]);
            const unsigned char nMarker = static_cast<unsigned char>(b[i + 1]);
            if (c != 0xFF || nMarker == 0xFF) {
                ++i;
                continue;
            }
            if (nMarker == 0x01 || (nMarker >= 0xD0 && nMarker <= 0xD9)) {
                i += 2;
                continue;
            }
            const bool bFrame = nMarker >= 0xC0 && nMarker <= 0xCF && nMarker != 0xC4 && nMarker != 0xC8 && nMarker != 0xCC;
            if (bFrame) {
                if (i + 8 >= b.size())
                    return false;
                nHeight = Big16(b, i + 5);
                nWidth = Big16(b, i + 7);
                return true;
            }
            i += 2 + Big16(b, i + 2);
        }
        return false;
    }
    default:
        return false;
    }
}

// The pixels of the bitmap whose header begins at nAt of the data (a core or an info header):
// its width times its height, 0 when there is none.
long long BitmapPixels(const std::string& b, size_t nAt)
{
    if (nAt + 12 > b.size())
        return 0;
    const unsigned long nHeaderSize = Little32(b, nAt);
    if (nHeaderSize == 12)
        return static_cast<long long>(Little16(b, nAt + 4)) * Little16(b, nAt + 6);
    const long long nWidth = std::abs(static_cast<long long>(static_cast<int>(Little32(b, nAt + 4))));
    const long long nHeight = std::abs(static_cast<long long>(static_cast<int>(Little32(b, nAt + 8))));
    return Clamped(nWidth) * Clamped(nHeight);
}

// Windows metafile records that draw a bitmap, and where its header stands after the record's
// function.
struct SWmfBitmapRecord
{
    unsigned nFunction;
    size_t nHeaderAt;
};
const SWmfBitmapRecord kWmfBitmapRecords[] = {
    { 0x0F43, 22 },   // META_STRETCHDIB
    { 0x0B41, 20 },   // META_DIBSTRETCHBLT
    { 0x0940, 16 },   // META_DIBBITBLT
    { 0x0D33, 18 },   // META_SETDIBTODEV
    { 0x0142, 4 },    // META_DIBCREATEPATTERNBRUSH
};

// The pixels of the bitmaps a Windows metafile's records draw.
long long WmfDrawnPixels(const std::string& b)
{
    size_t nAt = 0;
    // A placeable metafile's header first.
    if (b.size() >= 22 && Little32(b, 0) == 0x9AC6CDD7UL)
        nAt = 22;
    if (nAt + 18 > b.size())
        return 0;
    nAt += static_cast<size_t>(Little16(b, nAt + 2)) * 2;   // the header's words
    long long nPixels = 0;
    while (nAt + 6 <= b.size()) {
        const unsigned long nWords = Little32(b, nAt);
        const unsigned nFunction = Little16(b, nAt + 4);
        if (nWords < 3 || nFunction == 0)
            break;
        for (const SWmfBitmapRecord& record : kWmfBitmapRecords) {
            if (record.nFunction == nFunction)
                nPixels = std::min(nPixels + BitmapPixels(b, nAt + 6 + record.nHeaderAt), kMaxDimension * kMaxDimension);
        }
        if (nWords > (b.size() - nAt) / 2)
            break;
        nAt += static_cast<size_t>(nWords) * 2;
    }
    return nPixels;
}

// Enhanced metafile records that draw a bitmap, and where their offsets of the bitmap's header
// stand (a masked one has two).
struct SEmfBitmapRecord
{
    unsigned long nType;
    size_t nOffsetAt;
    size_t nMaskOffsetAt;   // 0: none
};
const SEmfBitmapRecord kEmfBitmapRecords[] = {
    { EMR_BITBLT, offsetof(EMRBITBLT, offBmiSrc), 0 },
    { EMR_STRETCHBLT, offsetof(EMRSTRETCHBLT, offBmiSrc), 0 },
    { EMR_MASKBLT, offsetof(EMRMASKBLT, offBmiSrc), offsetof(EMRMASKBLT, offBmiMask) },
    { EMR_PLGBLT, offsetof(EMRPLGBLT, offBmiSrc), offsetof(EMRPLGBLT, offBmiMask) },
    { EMR_SETDIBITSTODEVICE, offsetof(EMRSETDIBITSTODEVICE, offBmiSrc), 0 },
    { EMR_STRETCHDIBITS, offsetof(EMRSTRETCHDIBITS, offBmiSrc), 0 },
    { EMR_CREATEMONOBRUSH, offsetof(EMRCREATEMONOBRUSH, offBmi), 0 },
    { EMR_CREATEDIBPATTERNBRUSHPT, offsetof(EMRCREATEDIBPATTERNBRUSHPT, offBmi), 0 },
    { EMR_ALPHABLEND, offsetof(EMRALPHABLEND, offBmiSrc), 0 },
    { EMR_TRANSPARENTBLT, offsetof(EMRTRANSPARENTBLT, offBmiSrc), 0 },
};

// The pixels of the bitmaps an enhanced metafile's records draw.
long long EmfDrawnPixels(const std::string& b)
{
    long long nPixels = 0;
    size_t nAt = 0;
    while (nAt + 8 <= b.size()) {
        const unsigned long nType = Little32(b, nAt);
        const unsigned long nSize = Little32(b, nAt + 4);
        for (const SEmfBitmapRecord& record : kEmfBitmapRecords) {
            if (record.nType != nType)
                continue;
            for (size_t nOffsetAt : { record.nOffsetAt, record.nMaskOffsetAt }) {
                if (nOffsetAt != 0 && nAt + nOffsetAt + 4 <= b.size()) {
                    const unsigned long nOffset = Little32(b, nAt + nOffsetAt);
                    if (nOffset != 0 && nOffset < b.size() - nAt)
                        nPixels = std::min(nPixels + BitmapPixels(b, nAt + nOffset), kMaxDimension * kMaxDimension);
                }
            }
        }
        if (nType == EMR_EOF || nSize < 8 || nSize > b.size() - nAt)
            break;
        nAt += nSize;
    }
    return nPixels;
}

bool IsBitmap(ERtfPictureKind kind)
{
    return kind == ERtfPictureKind::DeviceIndependentBitmap || kind == ERtfPictureKind::DeviceDependentBitmap ||
           kind == ERtfPictureKind::Png || kind == ERtfPictureKind::Jpeg;
}
}

SRtfPicture ReadRtfPicture(const char* rtf, int nLength, int nPict, std::string* pData)
{
    SRtfPicture picture = { ERtfPictureKind::Other, 0, 0, 0, 0, 0, 0, nLength };
    long long nPicW = 0, nPicH = 0, nGoalW = 0, nGoalH = 0, nScaleX = 100, nScaleY = 100;
    std::string data;
    int nHigh = -1;
    int nDepth = 0;   // of groups inside the picture's ("\*\picprop", "\*\blipuid"), whose text is no data
    int i = nPict + 5;   // after "\pict"
    while (i < nLength) {
        const char c = rtf[i];
        if (c == '{') {
            ++nDepth;
            ++i;
            continue;
        }
        if (c == '}') {
            if (nDepth == 0) {
                picture.nEnd = i + 1;
                break;
            }
            --nDepth;
            ++i;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < nLength && !IsRtfLetter(rtf[i + 1])) {
                i += 2;
                continue;
            }
            int j = i + 1;
            while (j < nLength && IsRtfLetter(rtf[j]))
                ++j;
            const std::string strWord(rtf + i + 1, static_cast<size_t>(j - i - 1));
            const bool bNegative = j + 1 < nLength && rtf[j] == '-' && IsRtfDigit(rtf[j + 1]);
            if (bNegative)
                ++j;
            long long nValue = 0;
            bool bParam = false;
            while (j < nLength && IsRtfDigit(rtf[j])) {
                nValue = std::min(nValue * 10 + (rtf[j] - '0'), kMaxDimension * 100);
                bParam = true;
                ++j;
            }
            if (bNegative)
                nValue = -nValue;
            if (j < nLength && rtf[j] == ' ')
                ++j;
            if (strWord == "bin" && bParam) {
                // Raw bytes, read as data wherever they stand.
                const long long nBytes = std::min<long long>(std::max(nValue, 0LL), nLength - j);
                if (nDepth == 0) {
                    data.append(rtf + j, static_cast<size_t>(nBytes));
                    picture.nDataBytes += nBytes;
                }
                i = j + static_cast<int>(nBytes);
                continue;
            }
            if (nDepth == 0) {
                if (strWord == "dibitmap")
                    picture.kind = ERtfPictureKind::DeviceIndependentBitmap;
                else if (strWord == "wbitmap")
                    picture.kind = ERtfPictureKind::DeviceDependentBitmap;
                else if (strWord == "pngblip")
                    picture.kind = ERtfPictureKind::Png;
                else if (strWord == "jpegblip")
                    picture.kind = ERtfPictureKind::Jpeg;
                else if (strWord == "emfblip")
                    picture.kind = ERtfPictureKind::EnhancedMetafile;
                else if (strWord == "wmetafile")
                    picture.kind = ERtfPictureKind::WindowsMetafile;
                else if (strWord == "picw")
                    nPicW = nValue;
                else if (strWord == "pich")
                    nPicH = nValue;
                else if (strWord == "picwgoal")
                    nGoalW = nValue;
                else if (strWord == "pichgoal")
                    nGoalH = nValue;
                else if (strWord == "picscalex" && bParam)
                    nScaleX = nValue;
                else if (strWord == "picscaley" && bParam)
                    nScaleY = nValue;
            }
            i = j;
            continue;
        }
        if (nDepth == 0) {
            const int nDigit = RtfHexValue(c);
            if (nDigit >= 0) {
                if (nHigh < 0) {
                    nHigh = nDigit;
                } else {
                    data += static_cast<char>(nHigh * 16 + nDigit);
                    ++picture.nDataBytes;
                    nHigh = -1;
                }
            }
        }
        ++i;
    }
    // The shown size: the goal, else the picture's own (pixels of a bitmap, 0.01 mm of a metafile).
    const bool bBitmap = IsBitmap(picture.kind);
    const long long nOwnW = bBitmap ? Clamped(nPicW) * kTwipsPerPixel : Clamped(nPicW) * 1440 / 2540;
    const long long nOwnH = bBitmap ? Clamped(nPicH) * kTwipsPerPixel : Clamped(nPicH) * 1440 / 2540;
    picture.nGoalWidth = (nGoalW > 0 ? Clamped(nGoalW) : nOwnW) * Clamped(nScaleX) / 100;
    picture.nGoalHeight = (nGoalH > 0 ? Clamped(nGoalH) : nOwnH) * Clamped(nScaleY) / 100;
    if (bBitmap) {
        long long nHeaderW = 0, nHeaderH = 0;
        HeaderSize(picture.kind, data, nHeaderW, nHeaderH);
        picture.nWidthPixels = Clamped(std::max({ nHeaderW, nPicW, Clamped(picture.nGoalWidth) / kTwipsPerPixel }));
        picture.nHeightPixels = Clamped(std::max({ nHeaderH, nPicH, Clamped(picture.nGoalHeight) / kTwipsPerPixel }));
    }
    if (picture.kind == ERtfPictureKind::WindowsMetafile)
        picture.nDrawnPixels = WmfDrawnPixels(data);
    else if (picture.kind == ERtfPictureKind::EnhancedMetafile)
        picture.nDrawnPixels = EmfDrawnPixels(data);
    if (pData != nullptr)
        pData->swap(data);
    return picture;
}

long long RtfPictureBytes(const SRtfPicture& picture)
{
    // Each side at most 10^9 pixels: their product fits, and beyond a bound far above any text's
    // the count stays there instead of overflowing.
    const long long nPixels = std::min(picture.nWidthPixels * picture.nHeightPixels, kMaxDimension * kMaxDimension) +
                              picture.nDrawnPixels;
    const long long nMost = 1000000000000000000LL / kRtfPictureBytesPerPixel;
    return std::min(nPixels, nMost) * kRtfPictureBytesPerPixel + picture.nDataBytes;
}

const char* RtfPictureKindName(ERtfPictureKind kind)
{
    switch (kind) {
    case ERtfPictureKind::DeviceIndependentBitmap: return "Bild (DIB)";
    case ERtfPictureKind::DeviceDependentBitmap: return "Bild (Bitmap)";
    case ERtfPictureKind::Png: return "Bild (PNG)";
    case ERtfPictureKind::Jpeg: return "Bild (JPEG)";
    case ERtfPictureKind::EnhancedMetafile: return "Bild (EMF)";
    case ERtfPictureKind::WindowsMetafile: return "Bild (WMF)";
    default: return "Bild";
    }
}

std::string RtfPictureHex(const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2 + bytes.size() / 64 * 2 + 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 64 == 0)
            hex += "\r\n";
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}
