#include "RtfPictures.h"

#include <stddef.h>
#include <string.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ByteOrder.h"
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

// A JPEG's frame as its decoder reads it up to its first scan.
struct SJpegFrame
{
    long long nWidth = 0;
    long long nHeight = 0;
    int nComponents = 0;
    int nMostH = 1;             // the largest sampling factors: a unit of the interleaved scans
    int nMostV = 1;             // is 8 times them pixels wide and high
    bool bProgressive = false;
    bool bArithmetic = false;
    size_t nFirstScan = 0;      // where the marker of its first scan begins
};

// The frame of a JPEG, read as its decoder reads it: the start of the image, then segment after
// segment, each right after the one before (fill bytes "FF" before a marker allowed), up to the
// start of the first scan, with one frame header among them, as long as its components make
// it. Anything else (other bytes between segments, "FF 00", an unknown marker, a second frame
// header, a scan before the frame) is no header read so: a decoder would pass over it or refuse,
// and might read another frame than this reading.
bool ReadJpegFrame(const std::string& b, SJpegFrame& frame)
{
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return false;
    bool bFrame = false;
    size_t i = 2;
    for (;;) {
        if (i >= b.size() || static_cast<unsigned char>(b[i]) != 0xFF)
            return false;
        const size_t nMarkerAt = i;
        while (i < b.size() && static_cast<unsigned char>(b[i]) == 0xFF)
            ++i;
        if (i >= b.size())
            return false;
        const unsigned nMarker = static_cast<unsigned char>(b[i++]);
        if (nMarker == 0xDA) {
            frame.nFirstScan = nMarkerAt;
            return bFrame;
        }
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
            frame.nHeight = Big16(b, i + 3);
            frame.nWidth = Big16(b, i + 5);
            frame.nComponents = static_cast<unsigned char>(b[i + 7]);
            // The decoder takes a frame header only as long as its components make it.
            if (nSegment != 8 + 3 * static_cast<size_t>(frame.nComponents))
                return false;
            for (int c = 0; c < frame.nComponents; ++c) {
                const unsigned nSampling = static_cast<unsigned char>(b[i + 9 + 3 * static_cast<size_t>(c)]);
                frame.nMostH = std::max(frame.nMostH, static_cast<int>(nSampling >> 4));
                frame.nMostV = std::max(frame.nMostV, static_cast<int>(nSampling & 15));
            }
            frame.bProgressive = nMarker == 0xC2 || nMarker == 0xC6 || nMarker == 0xCA || nMarker == 0xCE;
            frame.bArithmetic = nMarker >= 0xC9;
            bFrame = true;
        }
        i += nSegment;
    }
}

// Where the decoder meets the next marker from nAt on, past entropy-coded data and what it
// passes over between segments: "FF 00" is a data byte "FF", fill bytes "FF" stand before a
// marker, a restart marker ("D0" to "D7") or "TEM" ("01") leaves it in the scan. A marker below
// "C0" the decoder either passes over (at a restart) or stops at: passed over here too, so that
// no scan after it goes uncounted. The position of the marker's byte, or the data's end.
size_t NextJpegMarker(const std::string& b, size_t nAt)
{
    const char* p = b.data();
    const size_t nSize = b.size();
    while (nAt < nSize) {
        const void* pFF = memchr(p + nAt, 0xFF, nSize - nAt);
        if (pFF == nullptr)
            return nSize;
        nAt = static_cast<size_t>(static_cast<const char*>(pFF) - p);
        while (nAt < nSize && static_cast<unsigned char>(p[nAt]) == 0xFF)
            ++nAt;
        if (nAt >= nSize)
            return nSize;
        const unsigned nMarker = static_cast<unsigned char>(p[nAt]);
        if (nMarker >= 0xC0 && !(nMarker >= 0xD0 && nMarker <= 0xD7))
            return nAt;
        ++nAt;
    }
    return nSize;
}

// The scans of a JPEG its decoder reads, from its first on, and the components they hold
// together. A progressive frame, and a sequential one whose first scan lacks one of its
// components, make the decoder read scan after scan up to the end of the image before it draws
// a line, each over the whole picture; any other frame it draws from its first scan alone. The
// decoder stops at a segment it does not know, a second frame or image, and the data's end.
// Counted up to one scan beyond kMaxJpegScans.
void ReadJpegScans(const std::string& b, const SJpegFrame& frame, int& nScans, long long& nComponentScans)
{
    nScans = 0;
    nComponentScans = 0;
    size_t i = frame.nFirstScan;
    while (i < b.size() && nScans <= kMaxJpegScans) {
        while (i < b.size() && static_cast<unsigned char>(b[i]) == 0xFF)
            ++i;
        if (i >= b.size())
            return;
        const unsigned nMarker = static_cast<unsigned char>(b[i++]);
        if (nMarker == 0xD9)
            return;
        if (IsJpegMarkerWithoutLength(nMarker)) {
            i = NextJpegMarker(b, i);
            continue;
        }
        if (nMarker != 0xDA && (!IsJpegSegmentWithLength(nMarker) || IsJpegFrameMarker(nMarker)))
            return;
        if (i + 2 > b.size())
            return;
        const size_t nSegment = Big16(b, i);
        if (nSegment < 2 || nSegment > b.size() - i)
            return;
        if (nMarker == 0xDA) {
            // The decoder takes a scan's header only as long as its one to four components make it.
            const int nInScan = nSegment > 2 ? static_cast<unsigned char>(b[i + 2]) : 0;
            if (nInScan < 1 || nInScan > 4 || nSegment != 6 + 2 * static_cast<size_t>(nInScan))
                return;
            ++nScans;
            nComponentScans += nInScan;
            if (nScans == 1 && !frame.bProgressive && nInScan >= frame.nComponents)
                return;
        }
        i = NextJpegMarker(b, i + nSegment);
    }
}

// What each pixel of a picture counts by its pixel format: about a fifth more than the viewer
// took for a picture of that kind and format, at least kRtfPictureBytesPerPixel. The viewer keeps
// the decoded picture, a copy its converter to 32 bits a pixel reads from and the 4 bytes a pixel
// its scaler reads (a bitmap is drawn by GDI into 24 bits and copied once more first). Peak
// memory for a picture of 4000 x 4000 pixels (a bitmap of more than 8 bits 2000 x 2000) shown
// 960 twips wide, less that for one of 1 x 1 pixel and less the text, the most of several runs:
// a PNG of 16 bits a sample with alpha took 20.1 bytes a pixel (as much grey with alpha, and
// grey or colour with a transparent colour, which the decoder makes into 16 bits of red, green,
// blue and alpha), without 16.1; every other PNG and every JPEG (progressive, arithmetic, CMYK)
// 10.2 bytes at most; a bitmap of 32 bits 29.6, of 24 bits 25.6, of 16 bits 21.6 with the copies
// of its data (which counts apart, a byte a byte), of 1 bit 13.4, of 8 bits 12.2.
long long BytesPerPixel(ERtfPictureKind kind, const std::string& b)
{
    if (kind == ERtfPictureKind::Png && b.size() >= 25 && static_cast<unsigned char>(b[24]) > 8)
        return 24;
    if (kind == ERtfPictureKind::DeviceIndependentBitmap && b.size() >= 16) {
        const unsigned nBits = Little32(b, 0) == 12 ? Little16(b, 10) : Little16(b, 14);
        if (nBits > 16)
            return 30;
        if (nBits > 8)
            return 24;
    }
    return kRtfPictureBytesPerPixel;
}

// What a JPEG's scans count: the pixels the decoder goes over, scan by scan, each component at
// the frame's size in whole units of its interleaved scans, beyond one pass over each of its
// components (which its pixels' count stands for: a picture of one scan counts its pixels alone).
// Measured in this process (the decoder's processor time on a picture of 4000 x 4000 pixels,
// each scan once more against the picture of one scan): Huffman-coded scans took at most 1.0 ns a
// pixel and component (the empty scans of a progressive JPEG 0.3 to 0.4 ns, with data 0.4 to
// 0.45 ns, the scans of one component of a sequential one 0.6 to 0.7 ns, in a picture of coded
// coefficients 0.9 ns); arithmetic-coded ones up to 5 ns (scans of 58 bytes whose every block
// holds one coefficient at its end), which no amount of data bounds. Counted a quarter of a byte
// and 2 bytes a pixel: the scans of a text within the viewers' bound take its decoder some 2 s,
// a few times what the largest picture of one scan takes it.
const long long kHuffmanScanBytesPer8Pixels = 2;
const long long kArithmeticScanBytesPer8Pixels = 16;

long long JpegScanBytes(const SJpegFrame& frame, long long nComponentScans)
{
    const long long nUnitW = 8LL * frame.nMostH;
    const long long nUnitH = 8LL * frame.nMostV;
    const long long nPixels = (frame.nWidth + nUnitW - 1) / nUnitW * nUnitW * ((frame.nHeight + nUnitH - 1) / nUnitH * nUnitH);
    const long long nBeyond = std::max(nComponentScans - frame.nComponents, 0LL);
    return nPixels / 8 * nBeyond * (frame.bArithmetic ? kArithmeticScanBytesPer8Pixels : kHuffmanScanBytesPer8Pixels);
}
}

bool ReadRtfPictureData(ERtfPictureKind kind, const std::string& b, SRtfPictureData& read)
{
    read = SRtfPictureData();
    switch (kind) {
    case ERtfPictureKind::DeviceIndependentBitmap: {
        if (b.size() < 12)
            return false;
        const unsigned long nHeaderSize = Little32(b, 0);
        read.nBytesPerPixel = BytesPerPixel(kind, b);
        if (nHeaderSize == 12) {
            read.nWidth = Little16(b, 4);
            read.nHeight = Little16(b, 6);
            return true;
        }
        if (nHeaderSize < 16)
            return false;
        // Signed: a negative height is a bitmap stored top down.
        read.nWidth = std::abs(static_cast<long long>(static_cast<int>(Little32(b, 4))));
        read.nHeight = std::abs(static_cast<long long>(static_cast<int>(Little32(b, 8))));
        return true;
    }
    case ERtfPictureKind::Png:
        // The decoder takes the header only as the first chunk after the signature.
        if (b.size() < 33 || b.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) != 0 || Big32(b, 8) != 13 || b.compare(12, 4, "IHDR") != 0)
            return false;
        read.nWidth = Big32(b, 16);
        read.nHeight = Big32(b, 20);
        read.nBytesPerPixel = BytesPerPixel(kind, b);
        return true;
    case ERtfPictureKind::Jpeg: {
        SJpegFrame frame;
        if (!ReadJpegFrame(b, frame))
            return false;
        read.nWidth = frame.nWidth;
        read.nHeight = frame.nHeight;
        long long nComponentScans = 0;
        ReadJpegScans(b, frame, read.nScans, nComponentScans);
        read.nScanBytes = JpegScanBytes(frame, nComponentScans);
        return true;
    }
    default:
        return false;
    }
}

bool RtfPictureDataSize(ERtfPictureKind kind, const std::string& b, long long& nWidth, long long& nHeight)
{
    SRtfPictureData read;
    if (!ReadRtfPictureData(kind, b, read) || read.nScans > kMaxJpegScans)
        return false;
    nWidth = read.nWidth;
    nHeight = read.nHeight;
    return true;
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
            SRtfPictureData read;
            if ((namedKinds & KindBit(kind)) != 0 && ReadRtfPictureData(kind, data, read)) {
                nHeaderW = std::max(nHeaderW, read.nWidth);
                nHeaderH = std::max(nHeaderH, read.nHeight);
                picture.nBytesPerPixel = std::max(picture.nBytesPerPixel, read.nBytesPerPixel);
                // A JPEG of more scans is never decoded: the viewers show its box.
                if (read.nScans <= kMaxJpegScans)
                    picture.nScanBytes = std::max(picture.nScanBytes, read.nScanBytes);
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
    // each count stays there instead of overflowing (BytesPerPixel: at most 30 bytes a pixel).
    const long long nMost = 1000000000000000000LL / 64;
    const long long nPixels = std::min(picture.nWidthPixels * picture.nHeightPixels, kMaxDimension * kMaxDimension);
    return std::min(nPixels, nMost) * picture.nBytesPerPixel + std::min(picture.nDrawnPixels, nMost) * kRtfPictureBytesPerPixel +
           std::min(picture.nScanBytes, nMost) + picture.nDataBytes;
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
