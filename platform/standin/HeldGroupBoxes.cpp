/*
 * Draws the grey placeholder box shown for a held group. HeldGroupCaption makes its text and
 * HeldGroupBoxSize clamps its twip size. DrawHeldGroupBox paints the frame and caption on any DC.
 * RtfHeldGroupBoxPicture draws the box at 24 bits in a CDrawnBitmap, turns it into 4-bit greys and
 * hands the pixels, with the twip size, to RtfBitmapForViewer.
 */
#include "HeldGroupBoxes.h"

#include <string.h>

#include <algorithm>
#include <string>

#include "CDrawnBitmap.h"
#include "RtfPictures.h"
#include "ShownPictures.h"

namespace
{
const char* const kPictureNote = "erhalten, wird gedruckt";

// Twips: the box of a picture within the editor's line and a page's height; of a group without
// picture a line of text.
const long long kMinWidth = 900;
// The bounds are applied separately to width and height, so the aspect ratio of a picture is not
// kept.
const long long kMaxWidth = 9000;
const long long kMinHeight = 300;
const long long kMaxHeight = 12000;
const long long kTextBoxWidth = 2400;
const long long kTextBoxHeight = 300;
// 1440 twips per inch divided by 96 pixels per inch.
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
    // For example, 900 twips gives 60 pixels, and anything under 15 twips still gives 1.
    return std::max(nTwips / kTwipsPerPixel, 1LL);
}
}

std::string HeldGroupCaption(const char* pszWhat)
{
    const std::string strWhat = pszWhat != nullptr ? pszWhat : "";
    // Only captions starting with "Bild" get kPictureNote appended; a null caption comes back as
    // an empty string.
    if (strWhat.compare(0, 4, "Bild") != 0)
        return strWhat;
    return strWhat + ": " + kPictureNote;
}

void HeldGroupBoxSize(long long nGoalWidth, long long nGoalHeight, long long& nWidth, long long& nHeight)
{
    // A group counts as a picture when either goal is positive. For example, a goal of 20000 x 100
    // gives 9000 x 300, while 0 x 0 gives the text box 2400 x 300.
    const bool bPicture = nGoalWidth > 0 || nGoalHeight > 0;
    nWidth = bPicture ? std::min(std::max(nGoalWidth, kMinWidth), kMaxWidth) : kTextBoxWidth;
    nHeight = bPicture ? std::min(std::max(nGoalHeight, kMinHeight), kMaxHeight) : kTextBoxHeight;
}

void DrawHeldGroupBox(HDC hDC, const RECT& rc, const char* pszCaption, int nFontPixels)
{
    HBRUSH hBrush = ::CreateSolidBrush(kBoxColour);
    HPEN hPen = ::CreatePen(PS_SOLID, 1, kFrameColour);
    // A negative height asks for the character height in pixels rather than the cell height.
    HFONT hFont = ::CreateFontA(-nFontPixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    const HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
    const HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
    const HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
    ::Rectangle(hDC, rc.left, rc.top, rc.right, rc.bottom);
    // Transparent mode lets the box fill show through behind the letters.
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
    CDrawnBitmap drawn(nW, nH);
    // When the bitmap cannot be made, the caller gets an empty string instead of a picture.
    if (!drawn.IsMade())
        return std::string();
    const RECT rc = { 0, 0, nW, nH };
    DrawHeldGroupBox(drawn.DC(), rc, pszCaption, kBitmapFontPixels);
    const std::string drawnPixels = drawn.Pixels();
    // Rows of 4-bit pixels are padded to whole 32-bit words: a width of 60 gives 240 bits, which
    // is 8 words, or 32 bytes.
    const size_t nStride = ((static_cast<size_t>(nW) * 4 + 31) / 32) * 4;
    std::string pixels(nStride * static_cast<size_t>(nH), '\0');
    for (int y = 0; y < nH; ++y) {
        const unsigned char* pRow = reinterpret_cast<const unsigned char*>(drawnPixels.data()) + drawn.Stride() * static_cast<size_t>(y);
        for (int x = 0; x < nW; ++x) {
            // The plain average of the three colour bytes; this is exact here because every colour
            // drawn is a grey.
            const int nGrey = (pRow[3 * x] + pRow[3 * x + 1] + pRow[3 * x + 2]) / 3;
            // Rounds to the nearest of the 16 levels: the fill grey 236 gives (3540 + 127) / 255 =
            // 14.
            const int nIndex = (nGrey * (kGreys - 1) + 127) / 255;
            // Two pixels share a byte, with even x in the high nibble. The buffer starts at zero,
            // so OR can set each nibble once.
            char& c = pixels[nStride * static_cast<size_t>(y) + static_cast<size_t>(x / 2)];
            c = static_cast<char>(c | (x % 2 == 0 ? nIndex << 4 : nIndex));
        }
    }
    // The bitmap is its pixel size, while the twip size is passed along as the size to show.
    return RtfBitmapForViewer(pixels, nW, nH, 4, nWidth, nHeight);
}
