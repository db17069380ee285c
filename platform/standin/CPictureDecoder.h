#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "CDrawnBitmap.h"
#include "RtfPictures.h"

struct IClassFactory;
struct IWICBitmapSource;
struct IWICImagingFactory;

// Windows' imaging component, set up once for all pictures of a text (a text may hold thousands):
// the decoder of the kind a picture's group names reads a PNG or a JPEG, GDI a device-independent
// bitmap, and the component's scaler draws each at the size shown.
// Wine's decoders read all of a picture's pixels, at the size its header gives, before they tell
// that size; its PNG decoder overruns its memory on a picture claiming 60000 x 60000 pixels, and
// its JPEG decoder goes over the whole picture once for each scan. No data reaches a decoder but
// that of its kind whose header gives a size the caller has counted, of a JPEG with no more
// scans than kMaxJpegScans (RtfPictureDataSize; what they cost: RtfPictureBytes), and a picture
// the decoder reads at another size is not drawn.
class CPictureDecoder
{
public:
    CPictureDecoder();
    ~CPictureDecoder();
    CPictureDecoder(const CPictureDecoder&) = delete;
    CPictureDecoder& operator=(const CPictureDecoder&) = delete;

    // The PNG or JPEG drawn at nWidth x nHeight pixels, as 24-bit rows bottom up, each padded to
    // four bytes. False when its data does not hold the header of that kind or is a JPEG of more
    // than kMaxJpegScans scans (no decoder reads it then), and when the decoder of that kind reads
    // another kind of data, a frame of another size than that header's, or nothing it can draw.
    bool DrawEncoded(ERtfPictureKind kind, const std::string& data, int nWidth, int nHeight, std::string& pixels);
    // The same of a device-independent bitmap whose header and data hold what it needs: drawn at
    // its own size by GDI, then scaled as a PNG is.
    bool DrawBitmap(const BITMAPINFO* pInfo, const void* pBits, int nSourceWidth, int nSourceHeight, int nWidth,
                    int nHeight, std::string& pixels);

private:
    bool Start();
    IClassFactory* Decoders(ERtfPictureKind kind);
    bool Scale(IWICBitmapSource* pSource, UINT nSourceWidth, UINT nSourceHeight, int nWidth, int nHeight,
               std::string& pixels);

    HRESULT m_hrCom = E_FAIL;
    bool m_bStarted = false;
    IWICImagingFactory* m_pFactory = nullptr;
    IClassFactory* m_pPngDecoders = nullptr;
    IClassFactory* m_pJpegDecoders = nullptr;
    HDC m_hDC = nullptr;   // what GDI draws bitmaps with
    std::unique_ptr<CDrawnBitmap> m_pCanvas;   // into, at their own size
};
