/*
 * Writes RTF picture groups, and lists of them, for tests of how documents take in pictures. Each
 * group is "{\pict" with a kind, a pixel size, goal sizes and the picture's bytes in lowercase
 * hex, produced by Picture and Hex. The bytes come from the Windows Imaging Component (Encoded),
 * from GDI recording a metafile, or from bitmaps, WMF records and EMF records assembled here.
 * Several builders then patch or wrap those bytes so that a header claims far more pixels than the
 * data holds. The hostile lists pair each such group with a name for the test's messages.
 */
#include "RtfPictureTexts.h"

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <initializer_list>

namespace
{
// Puts a CR LF before every 64 bytes, the first included, so each line holds 128 digits; RTF
// readers pass over line breaks in picture data. An empty input gives an empty string.
std::string Hex(const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 64 == 0)
            hex += "\r\n";
        hex += kDigits[static_cast<unsigned char>(bytes[i]) >> 4];
        hex += kDigits[static_cast<unsigned char>(bytes[i]) & 15];
    }
    return hex;
}

// A raw copy of the object's bytes, padding included, used for the Windows header structures.
template <class T> std::string Bytes(const T& t)
{
    return std::string(reinterpret_cast<const char*>(&t), sizeof t);
}

std::string Picture(const char* pszKind, const std::string& data, int nPicW, int nPicH, const char* pszMore = "")
{
    char szHead[256];
    // The goal size is 960 twips in each direction, whatever the pixel size. pszMore is appended
    // as it stands, so it has to begin with a backslash. snprintf cuts the head at 255 characters.
    snprintf(szHead, sizeof szHead, "{\\pict\\%s\\picw%d\\pich%d\\picwgoal960\\pichgoal960%s", pszKind, nPicW, nPicH,
             pszMore);
    return szHead + Hex(data) + "}";
}

// Planes is 1; everything not passed in stays 0, including the resolution and the colour count.
BITMAPINFOHEADER Header(int nWidth, int nHeight, WORD nBits, DWORD nCompression, DWORD nImageSize)
{
    BITMAPINFOHEADER header;
    memset(&header, 0, sizeof header);
    header.biSize = sizeof header;
    header.biWidth = nWidth;
    header.biHeight = nHeight;
    header.biPlanes = 1;
    header.biBitCount = nBits;
    header.biCompression = nCompression;
    header.biSizeImage = nImageSize;
    return header;
}

std::string Pixels24(int nWidth, int nHeight)
{
    // Rows are padded to four bytes as bitmaps require: 5 pixels are 15 bytes, rounded up to 16.
    // The pattern i * 7 fills the padding bytes too.
    const int nStride = (nWidth * 3 + 3) & ~3;
    std::string pixels(static_cast<size_t>(nStride) * static_cast<size_t>(nHeight), '\0');
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<char>((i * 7) & 0xFF);
    return pixels;
}

// A picture encoded by Windows' imaging component (PNG or JPEG), or empty: 24 bits a pixel of
// a pattern (or of the rows of BGR given, top down), or with bGrey 8 bits a pixel of grey, its
// left half black and its right half white.
std::string Encoded(const GUID& container, int nWidth, int nHeight, bool bGrey = false, const std::string* pPixels = nullptr)
{
    // COM is set up for this call only. CoUninitialize runs only when this call's CoInitializeEx
    // succeeded (S_FALSE included), which keeps the counts balanced.
    const HRESULT hrInit = ::CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
    std::string bytes;
    IWICImagingFactory* pFactory = NULL;
    IStream* pStream = NULL;
    IWICBitmapEncoder* pEncoder = NULL;
    IWICBitmapFrameEncode* pFrame = NULL;
    IPropertyBag2* pOptions = NULL;
    // Each step runs only if the one before it succeeded. Any failure leaves bytes empty, and the
    // releases below free whatever was obtained.
    if (SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, NULL, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                     reinterpret_cast<void**>(&pFactory)))
        && SUCCEEDED(::CreateStreamOnHGlobal(NULL, TRUE, &pStream))
        && SUCCEEDED(pFactory->CreateEncoder(container, NULL, &pEncoder))
        && SUCCEEDED(pEncoder->Initialize(pStream, WICBitmapEncoderNoCache))
        && SUCCEEDED(pEncoder->CreateNewFrame(&pFrame, &pOptions)) && SUCCEEDED(pFrame->Initialize(pOptions))
        && SUCCEEDED(pFrame->SetSize(static_cast<UINT>(nWidth), static_cast<UINT>(nHeight)))) {
        WICPixelFormatGUID format = bGrey ? GUID_WICPixelFormat8bppGray : GUID_WICPixelFormat24bppBGR;
        const int nBytes = bGrey ? 1 : 3;
        std::string pixels(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight) * nBytes, '\0');
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<char>(bGrey ? (static_cast<int>(i % nWidth) < nWidth / 2 ? 0 : 255) : (i * 13) & 0xFF);
        HGLOBAL hGlobal = NULL;
        STATSTG stat;
        memset(&stat, 0, sizeof stat);
        const WICPixelFormatGUID asked = format;
        // With rows supplied by the caller, the stride comes from their size. RtfColourPicture
        // pads 5 pixels to 16 bytes a row, so the stride is 16 * h / h = 16.
        const UINT nStride = pPixels != nullptr ? static_cast<UINT>(pPixels->size() / static_cast<size_t>(nHeight))
                                                : static_cast<UINT>(nWidth * nBytes);
        if (pPixels != nullptr)
            pixels = *pPixels;
        // SetPixelFormat may replace the format with the closest one the encoder supports. When it
        // differs from the one asked for, no pixels are written and the result stays empty.
        if (SUCCEEDED(pFrame->SetPixelFormat(&format)) && IsEqualGUID(format, asked)
            && SUCCEEDED(pFrame->WritePixels(static_cast<UINT>(nHeight), nStride,
                                             static_cast<UINT>(pixels.size()), reinterpret_cast<BYTE*>(&pixels[0])))
            && SUCCEEDED(pFrame->Commit()) && SUCCEEDED(pEncoder->Commit())
            && SUCCEEDED(::GetHGlobalFromStream(pStream, &hGlobal)) && SUCCEEDED(pStream->Stat(&stat, STATFLAG_NONAME))) {
            // The size comes from Stat rather than from the HGLOBAL, whose block can be larger
            // than what was written.
            const char* p = static_cast<const char*>(::GlobalLock(hGlobal));
            if (p != NULL)
                bytes.assign(p, static_cast<size_t>(stat.cbSize.QuadPart));
            ::GlobalUnlock(hGlobal);
        }
    }
    if (pOptions != NULL)
        pOptions->Release();
    if (pFrame != NULL)
        pFrame->Release();
    if (pEncoder != NULL)
        pEncoder->Release();
    if (pStream != NULL)
        pStream->Release();
    if (pFactory != NULL)
        pFactory->Release();
    if (SUCCEEDED(hrInit))
        ::CoUninitialize();
    return bytes;
}

// Overwrites four bytes at nAt, big-endian; the caller makes sure those bytes exist.
void SetBig32(std::string& s, size_t nAt, unsigned long n)
{
    for (int i = 0; i < 4; ++i)
        s[nAt + static_cast<size_t>(i)] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
}

// PNG's CRC-32, computed bit by bit without a table. 0UL - (c & 1) is all ones when the low bit is
// set, so the polynomial is XORed in only then.
unsigned long Crc32(const std::string& s, size_t nAt, size_t n)
{
    unsigned long c = 0xFFFFFFFFUL;
    for (size_t i = nAt; i < nAt + n; ++i) {
        c ^= static_cast<unsigned char>(s[i]);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320UL & (0UL - (c & 1)));
    }
    return c ^ 0xFFFFFFFFUL;
}

// A Windows metafile of the records given (each its size in words, its function, its words).
std::string Wmf(const std::vector<std::string>& records)
{
    std::string body;
    // Starts at 3 words, the size of the end record, because mtMaxRecord must cover every record,
    // the end record included.
    size_t nLargest = 3;
    for (const std::string& record : records) {
        body += record;
        nLargest = std::max(nLargest, record.size() / 2);
    }
    // The end record: a size of 3 words and function 0.
    body += std::string("\x03\x00\x00\x00\x00\x00", 6);   // META_EOF
    METAHEADER header;
    memset(&header, 0, sizeof header);
    header.mtType = 1;
    header.mtHeaderSize = 9;
    header.mtVersion = 0x300;
    // The header's 18 bytes are 9 words, and mtSize counts the whole file in words. One 10-byte
    // record plus the 6-byte end record gives (18 + 16) / 2 = 17.
    header.mtSize = static_cast<DWORD>((18 + body.size()) / 2);
    header.mtMaxRecord = static_cast<DWORD>(nLargest);
    return std::string(reinterpret_cast<const char*>(&header), 18) + body;
}

std::string WmfRecord(WORD nFunction, const std::string& params)
{
    // The size in words includes the record's 6-byte head; an odd number of parameter bytes is
    // rounded down by the division.
    const DWORD nWords = static_cast<DWORD>((6 + params.size()) / 2);
    // The size is 32 bits and the function 16 bits, both in the machine's little-endian order.
    return std::string(reinterpret_cast<const char*>(&nWords), 4) + std::string(reinterpret_cast<const char*>(&nFunction), 2) + params;
}

std::string Words(std::initializer_list<int> words)
{
    std::string s;
    for (int n : words) {
        // Each value is cut to 16 bits: 20000 fits, and 32768 becomes 0x8000.
        const WORD w = static_cast<WORD>(n);
        s.append(reinterpret_cast<const char*>(&w), 2);
    }
    return s;
}

// A 2-colour bitmap of w x h pixels, 8 bits a pixel run-length coded: its header claims
// nImageBytes, the bytes given follow.
std::string RleBitmap(int nWidth, int nHeight, const std::string& bits)
{
    // biSizeImage states the number of run-length bytes actually given, not w * h.
    BITMAPINFOHEADER header = Header(nWidth, nHeight, 8, BI_RLE8, static_cast<DWORD>(bits.size()));
    header.biClrUsed = 2;
    const RGBQUAD palette[2] = { { 0, 0, 0, 0 }, { 255, 255, 255, 0 } };
    return Bytes(header) + std::string(reinterpret_cast<const char*>(palette), sizeof palette) + bits;
}

// The record that draws the bitmap with the function given, at 0,0 40 x 40.
std::string WmfBitmapRecord(WORD nFunction, int nWidth, int nHeight, const std::string& bitmap)
{
    // SRCCOPY written as two words, the low word first.
    const std::string rop = Words({ 0x0020, 0x00CC });   // SRCCOPY
    // Each record type lays out its parameter words differently. Where a destination appears, it
    // is 0,0 and 40 x 40, and the source size always comes from nWidth and nHeight.
    switch (nFunction) {
    case META_STRETCHDIB:
        return WmfRecord(nFunction, rop + Words({ DIB_RGB_COLORS, nHeight, nWidth, 0, 0, 40, 40, 0, 0 }) + bitmap);
    case META_DIBSTRETCHBLT:
        return WmfRecord(nFunction, rop + Words({ nHeight, nWidth, 0, 0, 40, 40, 0, 0 }) + bitmap);
    case META_DIBBITBLT:
        return WmfRecord(nFunction, rop + Words({ 0, 0, nHeight, nWidth, 0, 0 }) + bitmap);
    default:   // META_SETDIBTODEV
        return WmfRecord(nFunction, Words({ DIB_RGB_COLORS, nHeight, 0, 0, 0, nHeight, nWidth, 0, 0 }) + bitmap);
    }
}

// An enhanced metafile of the records given (each its type, its size and its data).
std::string Emf(const std::vector<std::string>& records)
{
    std::string body;
    for (const std::string& record : records)
        body += record;
    // The end record: its type, a size of 20 bytes, no palette entries, an offset of 16, and the
    // size repeated.
    const DWORD eof[5] = { EMR_EOF, 20, 0, 16, 20 };
    body.append(reinterpret_cast<const char*>(eof), sizeof eof);
    ENHMETAHEADER header;
    memset(&header, 0, sizeof header);
    header.iType = EMR_HEADER;
    header.nSize = sizeof header;
    header.rclBounds = { 0, 0, 100, 100 };
    header.rclFrame = { 0, 0, 1693, 1693 };
    header.dSignature = ENHMETA_SIGNATURE;
    header.nVersion = 0x10000;
    header.nBytes = static_cast<DWORD>(sizeof header + body.size());
    // The count includes the header and the end record as well as the records given.
    header.nRecords = static_cast<DWORD>(records.size() + 2);
    header.nHandles = 1;
    header.szlDevice = { 1280, 1024 };
    header.szlMillimeters = { 320, 240 };
    header.szlMicrometers = { 320000, 240000 };
    return Bytes(header) + body;
}

std::string EmfRecord(DWORD nType, const std::string& data, DWORD nSize = 0)
{
    // nSize lets a caller state a size other than the computed one. The hostile list gives 25,
    // which equals 8 + 17 bytes but is not a multiple of four.
    const DWORD head[2] = { nType, nSize != 0 ? nSize : static_cast<DWORD>(8 + data.size()) };
    return std::string(reinterpret_cast<const char*>(head), sizeof head) + data;
}

std::string EmfStretchDibits(int nWidth, int nHeight, const std::string& bitmap)
{
    EMRSTRETCHDIBITS record;
    memset(&record, 0, sizeof record);
    record.emr.iType = EMR_STRETCHDIBITS;
    record.rclBounds = { 0, 0, 100, 100 };
    record.cxSrc = nWidth;
    record.cySrc = nHeight;
    // The bitmap's header and two palette entries sit right after the record, with the pixel bits
    // after them; the bitmap passed in must have exactly that layout, as RleBitmap's output does.
    record.offBmiSrc = sizeof record;
    record.cbBmiSrc = sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD);
    record.offBitsSrc = record.offBmiSrc + record.cbBmiSrc;
    // Everything after the header and palette counts as bits. RleBitmap with 4 data bytes is 40 +
    // 8 + 4 = 52 bytes, which leaves 4.
    record.cbBitsSrc = static_cast<DWORD>(bitmap.size() - record.cbBmiSrc);
    record.iUsageSrc = DIB_RGB_COLORS;
    record.dwRop = SRCCOPY;
    record.cxDest = 100;
    record.cyDest = 100;
    std::string data = bitmap;
    // Padded with zeros to a four-byte boundary; nSize counts the padding.
    while ((sizeof record + data.size()) % 4 != 0)
        data += '\0';
    record.emr.nSize = static_cast<DWORD>(sizeof record + data.size());
    return Bytes(record) + data;
}
}

std::string RtfDibPicture(int nWidth, int nHeight)
{
    const std::string pixels = Pixels24(nWidth, nHeight);
    // The header, then the 24-bit pixels, with biSizeImage equal to their exact byte count.
    return Picture("dibitmap0", Bytes(Header(nWidth, nHeight, 24, BI_RGB, static_cast<DWORD>(pixels.size()))) + pixels,
                   nWidth, nHeight);
}

std::string RtfClaimingDibPicture(int nWidth, int nHeight)
{
    const RGBQUAD palette[2] = { { 0, 0, 0, 0 }, { 255, 255, 255, 0 } };
    // Claims w x h pixels at 8 bits, run-length coded, in 4 bytes of data, followed by a
    // two-colour palette; per PictureFiles.h, those bytes hold only the end mark.
    BITMAPINFOHEADER header = Header(nWidth, nHeight, 8, BI_RLE8, 4);
    header.biClrUsed = 2;
    return Picture("dibitmap0",
                   Bytes(header) + std::string(reinterpret_cast<const char*>(palette), sizeof palette) +
                       std::string("\x00\x01\x00\x00", 4),
                   nWidth, nHeight);
}

std::string RtfDeviceBitmapPicture(int nWidth, int nHeight)
{
    const std::string pixels = Pixels24(nWidth, nHeight);
    // The row width in bytes, padded to four: 16 pixels give 48.
    const std::string strMore = "\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes" + std::to_string((nWidth * 3 + 3) & ~3);
    return Picture("wbitmap0", pixels, nWidth, nHeight, strMore.c_str());
}

std::string RtfPngPicture(int nWidth, int nHeight)
{
    return Picture("pngblip", Encoded(GUID_ContainerFormatPng, nWidth, nHeight), nWidth, nHeight);
}

std::string RtfJpegPicture(int nWidth, int nHeight)
{
    return Picture("jpegblip", Encoded(GUID_ContainerFormatJpeg, nWidth, nHeight), nWidth, nHeight);
}

std::string RtfClaimingPngPicture(int nWidth, int nHeight)
{
    // The width and height in the header chunk sit at 16 and 20, after the 8-byte signature, the
    // length and the type. The CRC over the type and the 13 data bytes (17 bytes from offset 12)
    // is recomputed at 29, so the chunk still passes its check. The size test skips all of this
    // when encoding failed, and picw/pich stay 8.
    std::string png = Encoded(GUID_ContainerFormatPng, 8, 8);
    if (png.size() > 33) {
        SetBig32(png, 16, static_cast<unsigned long>(nWidth));
        SetBig32(png, 20, static_cast<unsigned long>(nHeight));
        SetBig32(png, 29, Crc32(png, 12, 17));
    }
    return Picture("pngblip", png, 8, 8);
}

namespace
{
// A grey JPEG of 8 x 8 pixels whose frame header says w x h pixels: its decoder reads that many.
std::string JpegSaying(int nWidth, int nHeight)
{
    std::string jpeg = Encoded(GUID_ContainerFormatJpeg, 8, 8, true);
    // Starts after the start marker and stops at the first SOF0 or SOF2 marker. After the marker
    // (2 bytes), the length (2) and the precision (1), bytes i + 5 to i + 8 hold the height and
    // the width, both big-endian. The i + 9 bound keeps them inside the data.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        const unsigned char nMarker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (nMarker == 0xC0 || nMarker == 0xC2)) {
            jpeg[i + 5] = static_cast<char>((nHeight >> 8) & 0xFF);
            jpeg[i + 6] = static_cast<char>(nHeight & 0xFF);
            jpeg[i + 7] = static_cast<char>((nWidth >> 8) & 0xFF);
            jpeg[i + 8] = static_cast<char>(nWidth & 0xFF);
            break;
        }
    }
    return jpeg;
}
}

std::string RtfClaimingJpegPicture(int nWidth, int nHeight)
{
    return Picture("jpegblip", JpegSaying(nWidth, nHeight), 8, 8);
}

std::string RtfEmfPicture()
{
    const RECT frame = { 0, 0, 1693, 1693 };
    // GDI records into memory (no file name) with a frame of 0 to 1693 on each side. The first
    // GetEnhMetaFileBits call, with no buffer, returns the size needed; the second copies the
    // bytes.
    HDC hDC = ::CreateEnhMetaFileA(NULL, NULL, &frame, NULL);
    ::Rectangle(hDC, 0, 0, 60, 60);
    ::TextOutA(hDC, 5, 5, "EMF", 3);
    HENHMETAFILE hMeta = ::CloseEnhMetaFile(hDC);
    std::string bits(::GetEnhMetaFileBits(hMeta, 0, NULL), '\0');
    ::GetEnhMetaFileBits(hMeta, static_cast<UINT>(bits.size()), reinterpret_cast<BYTE*>(&bits[0]));
    ::DeleteEnhMetaFile(hMeta);
    return Picture("emfblip", bits, 1693, 1693);
}

std::string RtfEmfPictureWithComment(const std::string& comment)
{
    const RECT frame = { 0, 0, 1693, 1693 };
    HDC hDC = ::CreateEnhMetaFileA(NULL, NULL, &frame, NULL);
    ::Rectangle(hDC, 0, 0, 60, 60);
    ::GdiComment(hDC, static_cast<UINT>(comment.size()), reinterpret_cast<const BYTE*>(comment.data()));
    HENHMETAFILE hMeta = ::CloseEnhMetaFile(hDC);
    std::string bits(::GetEnhMetaFileBits(hMeta, 0, NULL), '\0');
    ::GetEnhMetaFileBits(hMeta, static_cast<UINT>(bits.size()), reinterpret_cast<BYTE*>(&bits[0]));
    ::DeleteEnhMetaFile(hMeta);
    return Picture("emfblip", bits, 1693, 1693);
}

std::string RtfWmfPicture()
{
    HDC hDC = ::CreateMetaFileA(NULL);
    ::Rectangle(hDC, 0, 0, 60, 60);
    ::TextOutA(hDC, 5, 5, "WMF", 3);
    HMETAFILE hMeta = ::CloseMetaFile(hDC);
    // The same two-call pattern for a Windows metafile: first the size, then the bytes.
    std::string bits(::GetMetaFileBitsEx(hMeta, 0, NULL), '\0');
    ::GetMetaFileBitsEx(hMeta, static_cast<UINT>(bits.size()), &bits[0]);
    ::DeleteMetaFile(hMeta);
    return Picture("wmetafile8", bits, 1693, 1693);
}

std::vector<SRtfLostGroupText> RtfLostGroupTexts()
{
    const std::string wmf = RtfWmfPicture();
    const std::string png = RtfPngPicture(16, 16);
    std::string withProperties = png;
    // Offset 6 falls just after "{\pict", so the properties group comes before "\pngblip".
    withProperties.insert(6, "{\\*\\picprop{\\sp{\\sn shapeType}{\\sv 75}}}");
    // Each entry pairs a name with a group. Besides pictures, the list covers objects, fields,
    // footnotes, annotations, headers, shapes and index entries. One entry takes element 6 of
    // RtfHostileMetafileTexts, so reordering that list changes this one.
    return {
        { "device-independent bitmap", RtfDibPicture(64, 64) },
        { "device-dependent bitmap", RtfDeviceBitmapPicture(16, 16) },
        { "PNG", png },
        { "JPEG", RtfJpegPicture(16, 16) },
        { "enhanced metafile", RtfEmfPicture() },
        { "Windows metafile", wmf },
        { "picture and its copy for older readers", "{\\*\\shppict" + png + "}\r\n{\\nonshppict" + wmf + "}" },
        { "picture properties before its kind", withProperties },
        { "object", "{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw960\\objh960{\\*\\objdata 0102030405}{\\result " +
                        wmf + "}}" },
        { "field", "{\\field{\\*\\fldinst HYPERLINK \"http://example.invalid\"}{\\fldrslt Verweis}}" },
        { "footnote", "{\\footnote\\pard\\plain Fu\\'dfnote}" },
        { "comment", "{\\*\\atnid TR}{\\*\\atnauthor TR}\\chatn{\\*\\annotation\\pard Anmerkung}" },
        { "header", "{\\header\\pard Kopfzeile\\par}" },
        { "drawing object", "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright500\\shpbottom500{\\shptxt Formtext}}}" },
        { "index entry", "{\\xe Stichwort}" },
        { "Windows metafile with a bitmap record of odd length", RtfOddBitmapRecordWmfPicture() },
        { "enhanced metafile with a record of odd length", RtfHostileMetafileTexts()[6].strGroup },
        { "metafile with a bitmap record claiming 2000 x 2000 pixels", RtfWmfClaimingBitmapPicture(2000, 2000) },
    };
}

std::string RtfOddBitmapRecordWmfPicture()
{
    // A 2 x 2 run-length bitmap with two data bytes, drawn by a META_STRETCHDIB record.
    return Picture("wmetafile8", Wmf({ WmfBitmapRecord(META_STRETCHDIB, 2, 2, RleBitmap(2, 2, std::string("\x00\x01", 2))) }), 1693, 1693);
}

std::string RtfWmfClaimingBitmapPicture(int nWidth, int nHeight)
{
    // The header claims w x h pixels with only four bytes of run-length data behind it.
    return Picture("wmetafile8",
                   Wmf({ WmfBitmapRecord(META_STRETCHDIB, nWidth, nHeight, RleBitmap(nWidth, nHeight, std::string("\x00\x00\x00\x01", 4))) }),
                   1693, 1693);
}

std::string RtfEmfClaimingBitmapPicture(int nWidth, int nHeight)
{
    return Picture("emfblip", Emf({ EmfStretchDibits(nWidth, nHeight, RleBitmap(nWidth, nHeight, std::string("\x00\x00\x00\x01", 4))) }),
                   1693, 1693);
}

std::vector<SRtfLostGroupText> RtfHostileMetafileTexts()
{
    const std::string odd("\x00\x01", 2);
    const RECTL rect = { 0, 0, 50, 50 };
    // A 24-bit header of 20000 x 20000 pixels implies rows of 60000 bytes and 1,200,000,000 bytes
    // in all, yet only 12 zero bytes follow it.
    BITMAPINFOHEADER huge = Header(20000, 20000, 24, BI_RGB, 0);
    const std::string strHugeBitmap = Bytes(huge) + std::string(12, '\0');
    return {
        { "bitmap record of odd length", RtfOddBitmapRecordWmfPicture() },
        { "stretched bitmap record of odd length", Picture("wmetafile8", Wmf({ WmfBitmapRecord(META_DIBSTRETCHBLT, 2, 2, RleBitmap(2, 2, odd)) }), 1693, 1693) },
        { "bitmap block record of odd length", Picture("wmetafile8", Wmf({ WmfBitmapRecord(META_DIBBITBLT, 2, 2, RleBitmap(2, 2, odd)) }), 1693, 1693) },
        { "bitmap to device record of odd length", Picture("wmetafile8", Wmf({ WmfBitmapRecord(META_SETDIBTODEV, 2, 2, RleBitmap(2, 2, odd)) }), 1693, 1693) },
        { "bitmap record claiming 20000 x 20000 pixels in 12 bytes", Picture("wmetafile8", Wmf({ WmfBitmapRecord(META_STRETCHDIB, 20000, 20000, strHugeBitmap) }), 1693, 1693) },
        { "run-length bitmap record claiming 20000 x 20000 pixels", RtfWmfClaimingBitmapPicture(20000, 20000) },
        { "enhanced metafile with a record of odd length", Picture("emfblip", Emf({ EmfRecord(EMR_RECTANGLE, Bytes(rect) + std::string(1, '\0'), 25) }), 1693, 1693) },
        { "enhanced metafile's bitmap record claiming 20000 x 20000 pixels", RtfEmfClaimingBitmapPicture(20000, 20000) },
    };
}

std::string RtfGreyJpegPicture(int nWidth, int nHeight)
{
    return Picture("jpegblip", Encoded(GUID_ContainerFormatJpeg, nWidth, nHeight, true), nWidth, nHeight);
}

std::string RtfColourPicture(bool bPng, int nWidth, int nHeight, const std::vector<COLORREF>& colours, int nGoalTwips)
{
    // Rows of BGR, each padded to four bytes: bottom up in a bitmap, top down for the encoder.
    const size_t nStride = (static_cast<size_t>(nWidth) * 3 + 3) & ~static_cast<size_t>(3);
    std::string pixels(nStride * static_cast<size_t>(nHeight), '\0');
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            // The colours repeat over the pixels in row order. With 2 colours and a width of 3,
            // row 0 is c0 c1 c0 and row 1 is c1 c0 c1.
            const COLORREF c = colours[static_cast<size_t>(y * nWidth + x) % colours.size()];
            // PNG rows go top down and bitmap rows bottom up, so in both formats row 0 of the
            // colours shows at the top.
            char* p = &pixels[nStride * static_cast<size_t>(bPng ? y : nHeight - 1 - y) + static_cast<size_t>(x) * 3];
            p[0] = static_cast<char>(GetBValue(c));
            p[1] = static_cast<char>(GetGValue(c));
            p[2] = static_cast<char>(GetRValue(c));
        }
    }
    char szHead[160];
    snprintf(szHead, sizeof szHead, "{\\pict\\%s\\picw%d\\pich%d\\picwgoal%d\\pichgoal%d", bPng ? "pngblip" : "dibitmap0",
             nWidth, nHeight, nGoalTwips, nGoalTwips * nHeight / nWidth);
    // The PNG gets the padded rows, so Encoded derives nStride from them. The bitmap is its header
    // followed by those same bytes.
    const std::string data = bPng ? Encoded(GUID_ContainerFormatPng, nWidth, nHeight, false, &pixels)
                                  : Bytes(Header(nWidth, nHeight, 24, BI_RGB, static_cast<DWORD>(pixels.size()))) + pixels;
    return szHead + Hex(data) + "}";
}

namespace
{
// That JPEG with "FF 00" and two bytes after its start: a reader that jumps from segment to
// segment by their lengths takes them for a segment, jumps into the application segment after
// them and reads the frame header of 8 x 8 pixels it holds; the decoder passes over them and
// over that segment to the frame header of w x h pixels.
std::string JpegHidingItsFrame(int nWidth, int nHeight)
{
    const std::string jpeg = JpegSaying(nWidth, nHeight);
    const std::string strFake("\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00", 13);
    // Inserted right after the two-byte start marker; the rest of the real JPEG follows unchanged.
    return jpeg.substr(0, 2) + std::string("\xFF\x00\x00\x06\xFF\xE1\x00\x0F", 8) + strFake + jpeg.substr(2);
}

// A BMP file (its file header first) of 8 bits a pixel, run-length coded, whose header claims
// w x h pixels; its data is the end mark alone.
std::string RleBmpFile(int nWidth, int nHeight)
{
    // The two data bytes are the end mark alone. bfOffBits is 14 + 40 + 8 = 62.
    const std::string bitmap = RleBitmap(nWidth, nHeight, std::string("\x00\x01", 2));
    BITMAPFILEHEADER file;
    memset(&file, 0, sizeof file);
    file.bfType = 0x4D42;
    file.bfSize = static_cast<DWORD>(sizeof file + bitmap.size());
    file.bfOffBits = static_cast<DWORD>(sizeof file + sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD));
    return std::string(reinterpret_cast<const char*>(&file), sizeof file) + bitmap;
}

// A GIF whose screen and one image claim w x h pixels, with a few bytes of image data.
std::string GifClaiming(int nWidth, int nHeight)
{
    // Words writes 16-bit values low byte first, the order GIF uses; 20000 fits in 16 bits.
    const std::string size = Words({ nWidth, nHeight });
    return std::string("GIF89a", 6) + size + std::string("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9) +
           std::string("\x2C\x00\x00\x00\x00", 5) + size + std::string("\x00\x02\x02\x4C\x01\x00\x3B", 7);
}

// The group with one hexadecimal digit more after its data.
std::string WithDigitMore(std::string strGroup)
{
    // Inserts "0" before the closing brace, which makes the count of hex digits odd;
    // PictureGroupData would drop that last digit.
    strGroup.insert(strGroup.size() - 1, "0");
    return strGroup;
}

std::string WithoutBraces(const std::string& strGroup)
{
    // Drops the first and last characters, taken to be the group's braces, so the picture's
    // control words join the group around them.
    return strGroup.substr(1, strGroup.size() - 2);
}
}

std::vector<SRtfHostilePicture> RtfHostilePictureTexts()
{
    const std::string wmf = RtfOddBitmapRecordWmfPicture();
    // Its hex is written after the inner group, so the outer group holds both a whole picture and
    // data of its own.
    const std::string jpeg = Encoded(GUID_ContainerFormatJpeg, 8, 8, true);
    // Each entry holds a name, a group, and a third string that shows "Bild", with the kind in
    // brackets in most entries. RtfHostilePictureParagraphs uses only the groups.
    return {
        { "JPEG with \"FF 00\" before its frame header of 20000 x 20000 pixels",
          Picture("jpegblip", JpegHidingItsFrame(20000, 20000), 8, 8), "Bild (JPEG)" },
        { "BMP of 20000 x 20000 pixels in a PNG's group", Picture("pngblip", RleBmpFile(20000, 20000), 8, 8), "Bild (PNG)" },
        { "JPEG of 20000 x 20000 pixels in a PNG's group", Picture("pngblip", JpegSaying(20000, 20000), 8, 8), "Bild (PNG)" },
        { "GIF of 20000 x 20000 pixels in a PNG's group", Picture("pngblip", GifClaiming(20000, 20000), 8, 8), "Bild (PNG)" },
        { "PNG in a JPEG's group", Picture("jpegblip", Encoded(GUID_ContainerFormatPng, 8, 8), 8, 8), "Bild (JPEG)" },
        { "BMP of 32768 x 32768 pixels, run-length coded, in a PNG's group", Picture("pngblip", RleBmpFile(32768, 32768), 8, 8),
          "Bild (PNG)" },
        { "the same in a JPEG's group", Picture("jpegblip", RleBmpFile(32768, 32768), 8, 8), "Bild (JPEG)" },
        { "PNG claiming 60000 x 60000 pixels", RtfClaimingPngPicture(60000, 60000), "Bild (PNG)" },
        { "JPEG of 20000 x 20000 pixels in a group naming a PNG and a JPEG",
          Picture("pngblip\\jpegblip", JpegSaying(20000, 20000), 8, 8), "Bild" },
        { "picture inside a picture", "{\\pict\\pngblip\\picw8\\pich8\\picwgoal960\\pichgoal960 " +
                                          Picture("pngblip", RleBmpFile(32768, 32768), 8, 8) + Hex(jpeg) + "}", "Bild (PNG)" },
        { "the same BMP file in a group of each other kind: a bitmap's", Picture("dibitmap0", RleBmpFile(32768, 32768), 8, 8),
          "Bild (DIB)" },
        { "a device-dependent bitmap's", Picture("wbitmap0", RleBmpFile(32768, 32768), 8, 8), "Bild (Bitmap)" },
        { "an enhanced metafile's", Picture("emfblip", RleBmpFile(32768, 32768), 8, 8), "Bild (EMF)" },
        { "a Windows metafile's", Picture("wmetafile8", RleBmpFile(32768, 32768), 8, 8), "Bild (WMF)" },
        { "a Macintosh picture's", Picture("macpict", RleBmpFile(32768, 32768), 8, 8), "Bild" },
        { "an OS/2 metafile's", Picture("pmmetafile0", RleBmpFile(32768, 32768), 8, 8), "Bild" },
        { "a group naming no kind", Picture("picscalex100", RleBmpFile(32768, 32768), 8, 8), "Bild" },
        { "its bitmap run-length coded of 32768 x 32768 pixels in a bitmap's group",
          Picture("dibitmap0", RleBitmap(32768, 32768, std::string("\x00\x01", 2)), 8, 8), "Bild (DIB)" },
        { "the BMP file in a PNG's group with a digit more (hex of odd length)",
          WithDigitMore(Picture("pngblip", RleBmpFile(32768, 32768), 8, 8)), "Bild (PNG)" },
        { "the BMP file in a PNG's group as a shape's picture, for older readers a Windows metafile that Wine cannot convert",
          "{\\*\\shppict" + Picture("pngblip", RleBmpFile(32768, 32768), 8, 8) + "}{\\nonshppict" + wmf + "}", "Bild (PNG)" },
        { "the BMP file as an object's data and in a PNG's group as its result",
          "{\\object\\objemb\\objw160\\objh160{\\*\\objclass Paint.Picture}{\\*\\objdata " + Hex(RleBmpFile(32768, 32768)) +
              "}{\\result" + Picture("pngblip", RleBmpFile(32768, 32768), 8, 8) + "}}", "Bild (PNG)" },
        { "Windows metafile that Wine cannot convert after text of its group", "{\\b fett" + WithoutBraces(wmf) + "}", "Bild (WMF)" },
        { "the same after \"\\bin\", whose bytes Wine reads as RTF", "\\bin" + std::to_string(wmf.size()) + " " + wmf, "Bild (WMF)" },
        { "the same after a picture whose \"\\bin\" data reaches past its group's end",
          "{{\\pict\\pngblip\\bin1 }{\\pict\\pngblip 00}} " + wmf, "Bild (WMF)" },
        { "the same after a picture outside every group but the document's, which Wine ends at the paragraph's end",
          "\\pict\\pngblip 0102\\par " + wmf, "Bild (WMF)" },
    };
}

std::string RtfHostilePictureParagraphs()
{
    std::string strParagraphs;
    // Each group is followed by "\par ", so the pictures stand one per paragraph, in the list's
    // order.
    for (const SRtfHostilePicture& hostile : RtfHostilePictureTexts())
        strParagraphs += hostile.strGroup + "\\par ";
    return strParagraphs;
}

std::string RtfOnePixelPictureParagraphs()
{
    std::string strParagraphs;
    // One 1 x 1 PNG paragraph for each hostile entry, so this text has as many paragraphs as
    // RtfHostilePictureParagraphs.
    for (size_t i = 0; i < RtfHostilePictureTexts().size(); ++i)
        strParagraphs += RtfPngPicture(1, 1) + "\\par ";
    return strParagraphs;
}
