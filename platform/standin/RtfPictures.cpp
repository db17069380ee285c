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

// The markers of a JPEG that stand alone, without a length: restarts and "TEM".
bool IsJpegMarkerWithoutLength(unsigned nMarker)
{
    return nMarker == 0x01 || (nMarker >= 0xD0 && nMarker <= 0xD7);
}

// A frame's header: the start of frame markers (not the tables "C4" and "CC").
bool IsJpegFrameMarker(unsigned nMarker)
{
    return nMarker >= 0xC0 && nMarker <= 0xCF && nMarker != 0xC4 && nMarker != 0xC8 && nMarker != 0xCC;
}

// The segments before a JPEG's first scan that its decoder passes over or reads by their length:
// tables, restart interval, number of lines, application data and comments.
bool IsJpegSegmentWithLength(unsigned nMarker)
{
    return IsJpegFrameMarker(nMarker) || nMarker == 0xC4 || nMarker == 0xCC || nMarker == 0xDB || nMarker == 0xDC ||
           nMarker == 0xDD || (nMarker >= 0xE0 && nMarker <= 0xEF) || nMarker == 0xFE;
}

// The frame's size of a JPEG, read as its decoder reads it: the start of the image, then
// segment after segment, each right after the one before (fill bytes "FF" before a marker
// allowed), up to the start of the first scan, with one frame header among them. Anything else
// (other bytes between segments, "FF 00", an unknown marker, a second frame header, a scan
// before the frame) is no header read so: a decoder would pass over it or refuse, and might
// read another frame than this reading.
bool JpegFrameSize(const std::string& b, long long& nWidth, long long& nHeight)
{
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return false;
    bool bFrame = false;
    size_t i = 2;
    for (;;) {
        if (i >= b.size() || static_cast<unsigned char>(b[i]) != 0xFF)
            return false;
        while (i < b.size() && static_cast<unsigned char>(b[i]) == 0xFF)
            ++i;
        if (i >= b.size())
            return false;
        const unsigned nMarker = static_cast<unsigned char>(b[i++]);
        if (nMarker == 0xDA)
            return bFrame;
        if (IsJpegMarkerWithoutLength(nMarker))
            continue;
        if (!IsJpegSegmentWithLength(nMarker) || i + 2 > b.size())
            return false;
        const size_t nSegment = Big16(b, i);
        if (nSegment < 2 || nSegment > b.size() - i)
            return false;
        if (IsJpegFrameMarker(nMarker)) {
            if (bFrame || nSegment < 8)
                return false;
            nHeight = Big16(b, i + 3);
            nWidth = Big16(b, i + 5);
            bFrame = true;
        }
        i += nSegment;
    }
}
}

bool RtfPictureDataSize(ERtfPictureKind kind, const std::string& b, long long& nWidth, long long& nHeight)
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
        if (nHeaderSize < 16)
            return false;
        // Signed: a negative height is a bitmap stored top down.
        nWidth = std::abs(static_cast<long long>(static_cast<int>(Little32(b, 4))));
        nHeight = std::abs(static_cast<long long>(static_cast<int>(Little32(b, 8))));
        return true;
    }
    case ERtfPictureKind::Png:
        // The decoder takes the header only as the first chunk after the signature.
        if (b.size() < 33 || b.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) != 0 || Big32(b, 8) != 13 || b.compare(12, 4, "IHDR") != 0)
            return false;
        nWidth = Big32(b, 16);
        nHeight = Big32(b, 20);
        return true;
    case ERtfPictureKind::Jpeg:
        return JpegFrameSize(b, nWidth, nHeight);
    default:
        return false;
    }
}

namespace
{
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

// The kinds a picture's group names by a control word.
const ERtfPictureKind kKinds[] = {
    ERtfPictureKind::DeviceIndependentBitmap, ERtfPictureKind::DeviceDependentBitmap, ERtfPictureKind::Png,
    ERtfPictureKind::Jpeg, ERtfPictureKind::EnhancedMetafile, ERtfPictureKind::WindowsMetafile,
};

unsigned KindBit(ERtfPictureKind kind)
{
    return 1u << static_cast<unsigned>(kind);
}

// The kind the control word names; Other for any other word.
ERtfPictureKind KindNamed(const std::string& strWord)
{
    if (strWord == "dibitmap")
        return ERtfPictureKind::DeviceIndependentBitmap;
    if (strWord == "wbitmap")
        return ERtfPictureKind::DeviceDependentBitmap;
    if (strWord == "pngblip")
        return ERtfPictureKind::Png;
    if (strWord == "jpegblip")
        return ERtfPictureKind::Jpeg;
    if (strWord == "emfblip")
        return ERtfPictureKind::EnhancedMetafile;
    if (strWord == "wmetafile")
        return ERtfPictureKind::WindowsMetafile;
    return ERtfPictureKind::Other;
}
}

SRtfPicture ReadRtfPicture(const char* rtf, int nLength, int nPict, std::string* pData)
{
    SRtfPicture picture = { ERtfPictureKind::Other, 0, 0, 0, 0, 0, 0, nLength };
    long long nPicW = 0, nPicH = 0, nGoalW = 0, nGoalH = 0, nScaleX = 100, nScaleY = 100;
    std::string data;
    unsigned namedKinds = 0;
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
                const ERtfPictureKind named = KindNamed(strWord);
                if (named != ERtfPictureKind::Other)
                    namedKinds |= KindBit(named);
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
    // A group that names two kinds names none a reader takes alike: it counts as each of them.
    for (ERtfPictureKind kind : kKinds) {
        if (namedKinds == KindBit(kind))
            picture.kind = kind;
    }
    // The shown size: the goal, else the picture's own (pixels of a bitmap, 0.01 mm of a metafile).
    bool bBitmap = false;
    for (ERtfPictureKind kind : kKinds)
        bBitmap = bBitmap || ((namedKinds & KindBit(kind)) != 0 && IsBitmap(kind));
    const long long nOwnW = bBitmap ? Clamped(nPicW) * kTwipsPerPixel : Clamped(nPicW) * 1440 / 2540;
    const long long nOwnH = bBitmap ? Clamped(nPicH) * kTwipsPerPixel : Clamped(nPicH) * 1440 / 2540;
    picture.nGoalWidth = (nGoalW > 0 ? Clamped(nGoalW) : nOwnW) * Clamped(nScaleX) / 100;
    picture.nGoalHeight = (nGoalH > 0 ? Clamped(nGoalH) : nOwnH) * Clamped(nScaleY) / 100;
    if (bBitmap) {
        long long nHeaderW = 0, nHeaderH = 0;
        for (ERtfPictureKind kind : kKinds) {
            long long nKindW = 0, nKindH = 0;
            if ((namedKinds & KindBit(kind)) != 0 && RtfPictureDataSize(kind, data, nKindW, nKindH)) {
                nHeaderW = std::max(nHeaderW, nKindW);
                nHeaderH = std::max(nHeaderH, nKindH);
            }
        }
        picture.nWidthPixels = Clamped(std::max({ nHeaderW, nPicW, Clamped(picture.nGoalWidth) / kTwipsPerPixel }));
        picture.nHeightPixels = Clamped(std::max({ nHeaderH, nPicH, Clamped(picture.nGoalHeight) / kTwipsPerPixel }));
    }
    if ((namedKinds & KindBit(ERtfPictureKind::WindowsMetafile)) != 0)
        picture.nDrawnPixels += WmfDrawnPixels(data);
    if ((namedKinds & KindBit(ERtfPictureKind::EnhancedMetafile)) != 0)
        picture.nDrawnPixels += EmfDrawnPixels(data);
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
