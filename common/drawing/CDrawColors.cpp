/*
 * Holds the default colour scheme, the shared colour table the sketches read from and three fixed
 * palette colours, and maps values to band colours. A CDrawColors starts as a copy of the default
 * scheme. Load overwrites slots 1 to 12 from six user settings read through g_RegSettings, so
 * several slots share one setting, and it resets the palette globals. ValueBandColor first picks a
 * band index and then turns it into either a grey or a point on a blue-to-red ramp.
 */
#include "CDrawColors.h"

#include <algorithm>

#include "CRegSettings.h"

namespace
{
// The default scheme; slot 12 is slot 11's colour with 0x01 in the high byte, kept as it is.
constexpr COLORREF kDefaultColors[CDrawColors::SLOT_COUNT] = {
    RGB(50, 94, 111),  RGB(58, 110, 135), RGB(75, 131, 162), RGB(160, 90, 90),
    RGB(76, 76, 76),   RGB(128, 128, 128), RGB(192, 192, 192), RGB(138, 102, 53),
    RGB(180, 133, 69), RGB(196, 155, 101), RGB(90, 90, 255),  RGB(132, 85, 30),
    0x011E5584,
};

// User colour settings (section "" of the settings key) and their defaults.
struct UserColour
{
    const char* pszName;
    COLORREF crDefault;
};
const UserColour kRgb4 = { "rgb4", RGB(90, 90, 255) };
const UserColour kRgb5 = { "rgb5", RGB(180, 33, 69) };
const UserColour kRgb6 = { "rgb6", RGB(58, 110, 135) };
const UserColour kRgb7 = { "rgb7", RGB(128, 128, 128) };
const UserColour kRgb8 = { "rgb8", RGB(132, 85, 30) };
const UserColour kRgb9 = { "rgb9", RGB(180, 33, 69) };

COLORREF ReadUserColour(const UserColour& colour)
{
    int nValue = 0;
    // nValue is filled by GetInt, which is handed the colour's default as an int; the int is then
    // reinterpreted as a COLORREF.
    g_RegSettings.GetInt("", colour.pszName, &nValue, static_cast<int>(colour.crDefault));
    return static_cast<COLORREF>(nValue);
}

BYTE ClampComponent(int n)
{
    return static_cast<BYTE>(std::min(255, std::max(0, n)));
}
}

COLORREF DrawColorTable[CDrawColors::SLOT_COUNT] = {
    kDefaultColors[0], kDefaultColors[1], kDefaultColors[2],  kDefaultColors[3],  kDefaultColors[4],
    kDefaultColors[5], kDefaultColors[6], kDefaultColors[7],  kDefaultColors[8],  kDefaultColors[9],
    kDefaultColors[10], kDefaultColors[11], kDefaultColors[12],
};
// A reference, not a copy: writes through either name change the same 13 entries.
COLORREF (&g_DrawColourTable)[CDrawColors::SLOT_COUNT] = DrawColorTable;

COLORREF PaletteLightGrey = RGB(192, 192, 192);
COLORREF PaletteMidGrey = RGB(128, 128, 128);
COLORREF PaletteBackground3D = RGB(255, 255, 255);

CDrawColors::CDrawColors()
{
    std::copy(kDefaultColors, kDefaultColors + SLOT_COUNT, m_colors);
}

void CDrawColors::Load()
{
    // Read in this order; each value is a COLORREF stored as decimal text.
    const COLORREF rgb4 = ReadUserColour(kRgb4);
    const COLORREF rgb5 = ReadUserColour(kRgb5);
    const COLORREF rgb6 = ReadUserColour(kRgb6);
    const COLORREF rgb7 = ReadUserColour(kRgb7);
    const COLORREF rgb8 = ReadUserColour(kRgb8);
    const COLORREF rgb9 = ReadUserColour(kRgb9);

    // Slot 0 is never touched here, and slot 12 goes back to its default whatever the settings
    // hold.
    m_colors[1] = m_colors[2] = m_colors[3] = rgb6;
    m_colors[4] = m_colors[5] = m_colors[6] = rgb7;
    m_colors[7] = rgb9;
    m_colors[8] = m_colors[9] = rgb5;
    m_colors[10] = rgb4;
    m_colors[11] = rgb8;
    m_colors[12] = kDefaultColors[12];

    // These are reset to their initial values, undoing any change made to the globals since.
    PaletteLightGrey = RGB(192, 192, 192);
    PaletteMidGrey = RGB(128, 128, 128);
    PaletteBackground3D = RGB(255, 255, 255);
}

COLORREF ValueBandColor(double minValue, double maxValue, int bandCount, double value, BOOL bGrey)
{
    // The value is clamped first, so values outside the range fall into the first or last band.
    // With bandCount 0 the width division still runs, but its result is only used when bandCount
    // is at least 2.
    const double v = std::min(maxValue, std::max(minValue, value));
    const double width = (maxValue - minValue) / bandCount;
    int k = 0;
    if (bandCount >= 2 && width > 0.0) {
        // This rounds rather than truncates: min 0, max 10, 5 bands (width 2) and value 7 give 3.5
        // + 0.5, so k is 4; value 10 gives 5 and is cut back to 4.
        k = static_cast<int>((v - minValue) / width + 0.5);
        if (k >= bandCount)
            k = bandCount - 1;
    }
    const int nSteps = bandCount >= 2 ? bandCount - 1 : 1;

    if (bGrey) {
        // This equals 64 + 170 k / nSteps, so the first band is grey 64 and the last is grey 234.
        const BYTE g = ClampComponent(64 - static_cast<int>(-170.0 / nSteps * k));
        return RGB(g, g, g);
    }
    // t runs from 0 to 255 across the bands, in quarters of 64: blue to cyan, cyan to green, green
    // to yellow, then yellow to red. With 5 bands, k 2 gives t 127, which is RGB(0, 255, 4).
    const int t = static_cast<int>(255.0 / nSteps * k);
    if (t < 64)
        return RGB(0, ClampComponent(4 * t), 255);
    if (t < 128)
        return RGB(0, 255, ClampComponent(4 * (128 - t)));
    if (t < 192)
        return RGB(ClampComponent(4 * (t - 128)), 255, 0);
    return RGB(255, ClampComponent(4 * (255 - t)), 0);
}
