/*
 * Turns a PNG, a JPEG or a device-independent bitmap into 24-bit rows, bottom up, padded to four
 * bytes, at a requested size and laid over white, using the Windows Imaging Component. Start sets
 * up COM and the imaging factory on first use and keeps the result. Decoders keeps one class
 * factory per kind. DrawEncoded decodes data whose frame size matches its header. DrawBitmap has
 * GDI draw a bitmap onto a reusable white canvas. Both end in Scale, which converts, resizes and
 * blends the pixels.
 */
#include "CPictureDecoder.h"

#include <objbase.h>
#include <wincodec.h>

#include <string.h>

#include <string>


namespace
{
// A COM pointer released when it goes.
template <class T> class CReleased
{
public:
    CReleased() = default;
    ~CReleased()
    {
        if (m_p != nullptr)
            m_p->Release();
    }
    CReleased(const CReleased&) = delete;
    CReleased& operator=(const CReleased&) = delete;
    // Hands out the address of the held pointer, so a creating call can fill it in directly.
    T** operator&() { return &m_p; }
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }

private:
    T* m_p = nullptr;
};

// The container each kind's decoder is made for.
const GUID* Container(ERtfPictureKind kind)
{
    if (kind == ERtfPictureKind::Png)
        return &GUID_ContainerFormatPng;
    if (kind == ERtfPictureKind::Jpeg)
        return &GUID_ContainerFormatJpeg;
    // Other kinds have no container, so Decoders returns null for them.
    return nullptr;
}
}

CPictureDecoder::CPictureDecoder() = default;

CPictureDecoder::~CPictureDecoder()
{
    // The decoder factories and the imaging factory, then the canvas and the DC, are all released
    // before COM is uninitialised.
    for (IUnknown* p : { static_cast<IUnknown*>(m_pJpegDecoders), static_cast<IUnknown*>(m_pPngDecoders),
                         static_cast<IUnknown*>(m_pFactory) }) {
        if (p != nullptr)
            p->Release();
    }
    m_pCanvas.reset();
    if (m_hDC != nullptr)
        ::DeleteDC(m_hDC);
    // SUCCEEDED also covers S_FALSE, returned when COM was already set up on the thread, and that
    // result still needs its matching CoUninitialize.
    if (SUCCEEDED(m_hrCom))
        ::CoUninitialize();
}

bool CPictureDecoder::Start()
{
    if (!m_bStarted) {
        // The flag is set first, so a failed start is not retried and every later call gives the
        // same answer.
        m_bStarted = true;
        // A thread of another apartment may use the component as it is.
        m_hrCom = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(&m_pFactory))))
            m_pFactory = nullptr;
    }
    return m_pFactory != nullptr;
}

IClassFactory* CPictureDecoder::Decoders(ERtfPictureKind kind)
{
    const GUID* pContainer = Container(kind);
    if (pContainer == nullptr)
        return nullptr;
    // A reference to the member, so assigning to it also keeps the factory for later calls.
    IClassFactory*& pDecoders = kind == ERtfPictureKind::Png ? m_pPngDecoders : m_pJpegDecoders;
    // Returns the kept factory, or null when the imaging component cannot start.
    if (pDecoders != nullptr || !Start())
        return pDecoders;
    // The decoder the component has for the container, asked for once: finding it among all its
    // decoders takes about a millisecond, making another of the same class next to nothing.
    CReleased<IWICBitmapDecoder> decoder;
    CReleased<IWICBitmapDecoderInfo> info;
    CLSID clsid;
    // If an earlier step fails, the member stays null and a later call asks again. Only a failed
    // CoGetClassObject clears it explicitly.
    if (SUCCEEDED(m_pFactory->CreateDecoder(*pContainer, nullptr, &decoder)) && SUCCEEDED(decoder->GetDecoderInfo(&info)) &&
        SUCCEEDED(info->GetCLSID(&clsid)) &&
        FAILED(::CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&pDecoders))))
        pDecoders = nullptr;
    return pDecoders;
}

bool CPictureDecoder::DrawEncoded(ERtfPictureKind kind, const std::string& data, int nWidth, int nHeight, std::string& pixels)
{
    long long nDataWidth = 0, nDataHeight = 0;
    // The size comes from the header as the data is read elsewhere, and it must be positive. The
    // decoder's first frame must then report the same size, or the picture is refused.
    if (!RtfPictureDataSize(kind, data, nDataWidth, nDataHeight) || nDataWidth <= 0 || nDataHeight <= 0)
        return false;
    IClassFactory* pDecoders = Decoders(kind);
    if (pDecoders == nullptr)
        return false;
    CReleased<IWICStream> stream;
    CReleased<IWICBitmapDecoder> decoder;
    CReleased<IWICBitmapFrameDecode> frame;
    GUID container;
    UINT nFrames = 0, nFrameWidth = 0, nFrameHeight = 0;
    // The chain stops at the first failure and gives false. The stream reads the data in place,
    // and the data lives for the whole call.
    return SUCCEEDED(m_pFactory->CreateStream(&stream)) &&
           SUCCEEDED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(data.data())), static_cast<DWORD>(data.size()))) &&
           SUCCEEDED(pDecoders->CreateInstance(nullptr, IID_IWICBitmapDecoder, reinterpret_cast<void**>(&decoder))) &&
           SUCCEEDED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
           SUCCEEDED(decoder->GetContainerFormat(&container)) && IsEqualGUID(container, *Container(kind)) &&
           SUCCEEDED(decoder->GetFrameCount(&nFrames)) && nFrames >= 1 && SUCCEEDED(decoder->GetFrame(0, &frame)) &&
           SUCCEEDED(frame->GetSize(&nFrameWidth, &nFrameHeight)) && nFrameWidth == nDataWidth && nFrameHeight == nDataHeight &&
           Scale(frame.Get(), nFrameWidth, nFrameHeight, nWidth, nHeight, pixels);
}

bool CPictureDecoder::DrawBitmap(const BITMAPINFO* pInfo, const void* pBits, int nSourceWidth, int nSourceHeight, int nWidth,
                                 int nHeight, std::string& pixels)
{
    if (!Start())
        return false;
    if (m_hDC == nullptr)
        m_hDC = ::CreateCompatibleDC(nullptr);
    // The bitmap drawn on before, when it is as large: many small pictures are.
    if (m_pCanvas == nullptr || m_pCanvas->Width() != nSourceWidth || m_pCanvas->Height() != nSourceHeight) {
        m_pCanvas.reset();
        m_pCanvas.reset(new CDrawnBitmap(nSourceWidth, nSourceHeight, true, m_hDC));
    } else {
        memset(m_pCanvas->Bits(), 0xFF, m_pCanvas->Stride() * static_cast<size_t>(nSourceHeight));
    }
    const CDrawnBitmap& own = *m_pCanvas;
    CReleased<IWICBitmap> bitmap;
    // GDI draws the bitmap one to one onto the top-down canvas, so any DIB format GDI reads ends
    // up as 24-bit BGR. A result of 0 means it failed.
    if (!own.IsMade() || ::StretchDIBits(m_hDC, 0, 0, nSourceWidth, nSourceHeight, 0, 0, nSourceWidth, nSourceHeight, pBits, pInfo,
                                         DIB_RGB_COLORS, SRCCOPY) == 0)
        return false;
    ::GdiFlush();
    return SUCCEEDED(m_pFactory->CreateBitmapFromMemory(static_cast<UINT>(nSourceWidth), static_cast<UINT>(nSourceHeight),
                                                        GUID_WICPixelFormat24bppBGR, static_cast<UINT>(own.Stride()),
                                                        static_cast<UINT>(own.Stride() * static_cast<size_t>(nSourceHeight)),
                                                        own.Bits(), &bitmap)) &&
           Scale(bitmap.Get(), static_cast<UINT>(nSourceWidth), static_cast<UINT>(nSourceHeight), nWidth, nHeight, pixels);
}

bool CPictureDecoder::Scale(IWICBitmapSource* pSource, UINT nSourceWidth, UINT nSourceHeight, int nWidth, int nHeight,
                            std::string& pixels)
{
    // Every kind of pixel through 32 bits with alpha, which Wine converts from all (not from
    // 8-bit grey to 24 bits), laid over white. Enlarged, each pixel becomes a block of its own.
    const UINT nW = static_cast<UINT>(nWidth);
    const UINT nH = static_cast<UINT>(nHeight);
    // When neither side shrinks, nearest-neighbour scaling makes each source pixel a sharp block;
    // otherwise Fant interpolation averages.
    const bool bEnlarged = nW >= nSourceWidth && nH >= nSourceHeight;
    CReleased<IWICFormatConverter> converter;
    CReleased<IWICBitmapScaler> scaler;
    // Four bytes a pixel for the BGRA rows the scaler copies out.
    std::string rows(static_cast<size_t>(nW) * 4 * nH, '\0');
    if (FAILED(m_pFactory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(pSource, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(m_pFactory->CreateBitmapScaler(&scaler)) ||
        FAILED(scaler->Initialize(converter.Get(), nW, nH,
                                  bEnlarged ? WICBitmapInterpolationModeNearestNeighbor : WICBitmapInterpolationModeFant)) ||
        FAILED(scaler->CopyPixels(nullptr, nW * 4, static_cast<UINT>(rows.size()), reinterpret_cast<BYTE*>(&rows[0]))))
        return false;
    // The rows come top down; a bitmap's go bottom up.
    const size_t nStride = (static_cast<size_t>(nW) * 3 + 3) & ~static_cast<size_t>(3);
    pixels.assign(nStride * nH, '\0');
    for (UINT y = 0; y < nH; ++y) {
        const unsigned char* pFrom = reinterpret_cast<const unsigned char*>(rows.data()) + static_cast<size_t>(y) * nW * 4;
        // Source row y is written to row nH - 1 - y.
        unsigned char* pTo = reinterpret_cast<unsigned char*>(&pixels[0]) + nStride * (nH - 1 - y);
        for (UINT x = 0; x < nW; ++x, pFrom += 4, pTo += 3) {
            const unsigned nAlpha = pFrom[3];
            for (int c = 0; c < 3; ++c)
                pTo[c] = static_cast<unsigned char>((pFrom[c] * nAlpha + 255 * (255 - nAlpha) + 127) / 255);
        }
    }
    return true;
}
