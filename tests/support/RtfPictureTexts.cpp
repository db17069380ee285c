#include "RtfPictureTexts.h"

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <stdio.h>
#include <string.h>

namespace
{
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

template <class T> std::string Bytes(const T& t)
{
    return std::string(reinterpret_cast<const char*>(&t), sizeof t);
}

std::string Picture(const char* pszKind, const std::string& data, int nPicW, int nPicH, const char* pszMore = "")
{
    char szHead[256];
    snprintf(szHead, sizeof szHead, "{\\pict\\%s\\picw%d\\pich%d\\picwgoal960\\pichgoal960%s", pszKind, nPicW, nPicH,
             pszMore);
    return szHead + Hex(data) + "}";
}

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
    const int nStride = (nWidth * 3 + 3) & ~3;
    std::string pixels(static_cast<size_t>(nStride) * static_cast<size_t>(nHeight), '\0');
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<char>((i * 7) & 0xFF);
    return pixels;
}

// A picture encoded by Windows' imaging component (PNG or JPEG), or empty.
std::string Encoded(const GUID& container, int nWidth, int nHeight)
{
    const HRESULT hrInit = ::CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
    std::string bytes;
    IWICImagingFactory* pFactory = NULL;
    IStream* pStream = NULL;
    IWICBitmapEncoder* pEncoder = NULL;
    IWICBitmapFrameEncode* pFrame = NULL;
    IPropertyBag2* pOptions = NULL;
    if (SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, NULL, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                     reinterpret_cast<void**>(&pFactory)))
        && SUCCEEDED(::CreateStreamOnHGlobal(NULL, TRUE, &pStream))
        && SUCCEEDED(pFactory->CreateEncoder(container, NULL, &pEncoder))
        && SUCCEEDED(pEncoder->Initialize(pStream, WICBitmapEncoderNoCache))
        && SUCCEEDED(pEncoder->CreateNewFrame(&pFrame, &pOptions)) && SUCCEEDED(pFrame->Initialize(pOptions))
        && SUCCEEDED(pFrame->SetSize(static_cast<UINT>(nWidth), static_cast<UINT>(nHeight)))) {
        WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
        std::string pixels(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight) * 3, '\0');
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<char>((i * 13) & 0xFF);
        HGLOBAL hGlobal = NULL;
        STATSTG stat;
        memset(&stat, 0, sizeof stat);
        if (SUCCEEDED(pFrame->SetPixelFormat(&format))
            && SUCCEEDED(pFrame->WritePixels(static_cast<UINT>(nHeight), static_cast<UINT>(nWidth * 3),
                                             static_cast<UINT>(pixels.size()), reinterpret_cast<BYTE*>(&pixels[0])))
            && SUCCEEDED(pFrame->Commit()) && SUCCEEDED(pEncoder->Commit())
            && SUCCEEDED(::GetHGlobalFromStream(pStream, &hGlobal)) && SUCCEEDED(pStream->Stat(&stat, STATFLAG_NONAME))) {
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

void SetBig32(std::string& s, size_t nAt, unsigned long n)
{
    for (int i = 0; i < 4; ++i)
        s[nAt + static_cast<size_t>(i)] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
}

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
}

std::string RtfDibPicture(int nWidth, int nHeight)
{
    const std::string pixels = Pixels24(nWidth, nHeight);
    return Picture("dibitmap0", Bytes(Header(nWidth, nHeight, 24, BI_RGB, static_cast<DWORD>(pixels.size()))) + pixels,
                   nWidth, nHeight);
}

std::string RtfClaimingDibPicture(int nWidth, int nHeight)
{
    const RGBQUAD palette[2] = { { 0, 0, 0, 0 }, { 255, 255, 255, 0 } };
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
    std::string png = Encoded(GUID_ContainerFormatPng, 8, 8);
    if (png.size() > 33) {
        SetBig32(png, 16, static_cast<unsigned long>(nWidth));
        SetBig32(png, 20, static_cast<unsigned long>(nHeight));
        SetBig32(png, 29, Crc32(png, 12, 17));
    }
    return Picture("pngblip", png, 8, 8);
}

std::string RtfClaimingJpegPicture(int nWidth, int nHeight)
{
    std::string jpeg = Encoded(GUID_ContainerFormatJpeg, 8, 8);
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
    return Picture("jpegblip", jpeg, 8, 8);
}

std::string RtfEmfPicture()
{
    const RECT frame = { 0, 0, 1693, 1693 };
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
    withProperties.insert(6, "{\\*\\picprop{\\sp{\\sn shapeType}{\\sv 75}}}");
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
    };
}
