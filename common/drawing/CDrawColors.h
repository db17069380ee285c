#pragma once

#include <windows.h>

// The drawing colour scheme of one position: 13 colours (0x00BBGGRR) in fixed slots, six of them
// taken from the user's colour settings. The position data copies the scheme into DrawColorTable,
// from which every sketch reads its colours.
class CDrawColors
{
public:
    enum { SLOT_COUNT = 13 };

    // The default scheme of the table below.
    CDrawColors();

    // Reads the user colours "rgb4" to "rgb9" from the settings and fills slots 1 to 12 from them;
    // slot 0 keeps its colour. Needs the module's settings object.
    void Load();

    COLORREF m_colors[SLOT_COUNT];
};

// The colours the sketches draw with, in the slots of CDrawColors; the defaults until a position
// data object copies its scheme in, and six slots may come from a position document.
extern COLORREF DrawColorTable[CDrawColors::SLOT_COUNT];
// The same table under the name the module sketches use.
extern COLORREF (&g_DrawColourTable)[CDrawColors::SLOT_COUNT];

// Fixed colours of the sketches.
extern COLORREF PaletteLightGrey;       // RGB(192,192,192)
extern COLORREF PaletteMidGrey;         // RGB(128,128,128)
extern COLORREF PaletteBackground3D;    // RGB(255,255,255)

// Colour of the band into which the value falls when [minValue, maxValue] is split into bandCount
// bands: blue, cyan, green, yellow to red, or with bGrey a grey from 64 to 234. Values outside the
// range get the first or last band; with fewer than two bands or an empty range every value gets
// the first band's colour.
COLORREF ValueBandColor(double minValue, double maxValue, int bandCount, double value, BOOL bGrey);
