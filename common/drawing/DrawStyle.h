#pragma once

#include <windows.h>

// The pen, fill, text and marking colours of a drawing context. Colours are 0x00BBGGRR; sizes
// are world units of the drawing.
struct DrawStyle
{
    // The defaults below.
    DrawStyle();

    void SetDefaults();
    // Takes every field of from except fontName, which keeps this style's value; returns the
    // result.
    DrawStyle Copy(const DrawStyle& from);

    int flag;               // 1: fourth argument of every 2D SetPen
    BYTE flag3D;            // 1: shading switch of every 3D SetStyle
    BYTE fullSegments;      // 1: round solids use the full segment count; 0: half, ids negated
    COLORREF lineColour;    // black: lines, outlines, texts
    int lineStyle;          // 0 solid; 3 dotted; 4 invisible helper lines
    COLORREF fillColour;    // black
    int fillStyle;          // 3: no fill; 0: solid
    const char* fontName;   // "Arial"; a constant string, kept by pointer
    float textHeight;       // 1.0
    int fontSize;           // 16
    double value;           // 0
    COLORREF activeColour;  // RGB(64,64,192): dimensions, tagged texts and arrows
    int code;               // 0
    COLORREF markColour;    // RGB(192,64,64)
    COLORREF leaderColour;  // RGB(64,64,192): leader labels
};
