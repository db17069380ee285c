#include "HeldGroupBoxes.h"

#include <string.h>

#include <algorithm>
#include <string>

#include "RtfPictures.h"

namespace
{
const char* const kPictureNote = "erhalten, wird gedruckt";

// Twips: the box of a picture within the editor's line and a page's height; of a group without
// picture a line of text.
const long long kMinWidth = 900;
const long long kMaxWidth = 9000;
const long long kMinHeight = 300;
const long long kMaxHeight = 12000;
const long long kTextBoxWidth = 2400;
const long long kTextBoxHeight = 300;
const long long kTwipsPerPixel = 15;

const COLORREF kBoxColour = RGB(236, 236, 236);
const COLORREF kFrameColour = RGB(128, 128, 128);
const COLORREF kTextColour = RGB(80, 80, 80);
// The caption of the bitmap box, in pixels.
const int kBitmapFontPixels = 11;
// Greys of the bitmap box: 16, four bits a pixel.
const int kGreys = 16;

long long Pixels(long long nTwips)
{
    return std::max(nTwips / kTwipsPerPixel, 1LL);
}
}

std::string HeldGroupCaption(const char* pszWhat)
{
    const std::string strWhat = pszWhat != nullptr ? pszWhat : "";
    if (strWhat.compare(0, 4, "Bild") != 0)
        return strWhat;
    return strWhat + ": " + kPictureNote;
}

void HeldGroupBoxSize(long long nGoalWidth, long long nGoalHeight, long long& nWidth, long long& nHeight)
{
    const bool bPicture = nGoalWidth > 0 || nGoalHeight > 0;
    nWidth = bPicture ? std::min(std::max(nGoalWidth, kMinWidth), kMaxWidth) : kTextBoxWidth;
    nHeight = bPicture ? std::min(std::max(nGoalHeight, kMinHeight), kMaxHeight) : kTextBoxHeight;
}

void DrawHeldGroupBox(HDC hDC, const RECT& rc, const char* pszCaption, int nFontPixels)
{
    HBRUSH hBrush = ::CreateSolidBrush(kBoxColour);
    HPEN hPen = ::CreatePen(PS_SOLID, 1, kFrameColour);
    HFONT hFont = ::CreateFontA(-nFontPixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    const HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
    const HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
    const HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
    ::Rectangle(hDC, rc.left, rc.top, rc.right, rc.bottom);
    const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF crOld = ::SetTextColor(hDC, kTextColour);
    RECT text = rc;
    ::InflateRect(&text, -3, -2);
    if (pszCaption != nullptr)
        ::DrawTextA(hDC, pszCaption, -1, &text, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    ::SetTextColor(hDC, crOld);
    ::SetBkMode(hDC, nOldMode);
    ::SelectObject(hDC, hOldFont);
    ::SelectObject(hDC, hOldPen);
    ::SelectObject(hDC, hOldBrush);
    ::DeleteObject(hFont);
    ::DeleteObject(hPen);
    ::DeleteObject(hBrush);
}

std::string RtfHeldGroupBoxPicture(const char* pszCaption, long long nWidth, long long nHeight)
{
    const int nW = static_cast<int>(Pixels(nWidth));
    const int nH = static_cast<int>(Pixels(nHeight));
    // Drawn in 24 bits, kept in four: the box has nothing but greys.
    BITMAPINFOHEADER drawn;
    memset(&drawn, 0, sizeof drawn);
    drawn.biSize = sizeof drawn;
    drawn.biWidth = nW;
    drawn.biHeight = nH;
    drawn.biPlanes = 1;
    drawn.biBitCount = 24;
    drawn.biCompression = BI_RGB;
    void* pBits = nullptr;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HBITMAP hBitmap = hDC != nullptr ? ::CreateDIBSection(hDC, reinterpret_cast<BITMAPINFO*>(&drawn), DIB_RGB_COLORS, &pBits, nullptr, 0)
                                     : nullptr;
    if (hBitmap == nullptr || pBits == nullptr) {
        if (hBitmap != nullptr)
            ::DeleteObject(hBitmap);
        if (hDC != nullptr)
            ::DeleteDC(hDC);
        return std::string();
    }
    const HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    const RECT rc = { 0, 0, nW, nH };
    DrawHeldGroupBox(hDC, rc, pszCaption, kBitmapFontPixels);
    ::GdiFlush();
    const size_t nDrawnStride = (static_cast<size_t>(nW) * 3 + 3) & ~static_cast<size_t>(3);
    const size_t nStride = ((static_cast<size_t>(nW) * 4 + 31) / 32) * 4;
    std::string pixels(nStride * static_cast<size_t>(nH), '\0');
    const unsigned char* pDrawn = static_cast<const unsigned char*>(pBits);
    for (int y = 0; y < nH; ++y) {
        const unsigned char* pRow = pDrawn + nDrawnStride * static_cast<size_t>(y);
        for (int x = 0; x < nW; ++x) {
            const int nGrey = (pRow[3 * x] + pRow[3 * x + 1] + pRow[3 * x + 2]) / 3;
            const int nIndex = (nGrey * (kGreys - 1) + 127) / 255;
            char& c = pixels[nStride * static_cast<size_t>(y) + static_cast<size_t>(x / 2)];
            c = static_cast<char>(c | (x % 2 == 0 ? nIndex << 4 : nIndex));
        }
    }
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);

    BITMAPINFOHEADER header = drawn;
    header.biBitCount = 4;
    header.biSizeImage = static_cast<DWORD>(pixels.size());
    header.biClrUsed = kGreys;
    std::string dib(reinterpret_cast<const char*>(&header), sizeof header);
    for (int i = 0; i < kGreys; ++i) {
        const unsigned char n = static_cast<unsigned char>(i * 255 / (kGreys - 1));
        const RGBQUAD grey = { n, n, n, 0 };
        dib.append(reinterpret_cast<const char*>(&grey), sizeof grey);
    }
    // Wine's control reads a bitmap's pixels four bytes after its colour table.
    dib.append(4, '\0');
    dib += pixels;
    return "{\\pict\\dibitmap0\\picw" + std::to_string(nW) + "\\pich" + std::to_string(nH) + "\\picwgoal" +
           std::to_string(nWidth) + "\\pichgoal" + std::to_string(nHeight) + RtfPictureHex(dib) + "\r\n}";
}

long long HeldGroupBoxPictureBytes(long long nWidth, long long nHeight)
{
    return Pixels(nWidth) * Pixels(nHeight) * kRtfPictureBytesPerPixel;
}
