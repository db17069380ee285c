/*
 * Sets the style's fixed defaults and copies another style while keeping this style's font
 * pointer.
 */
#include "DrawStyle.h"

DrawStyle::DrawStyle()
{
    SetDefaults();
}

void DrawStyle::SetDefaults()
{
    flag = 1;
    flag3D = 1;
    fullSegments = 1;
    lineColour = RGB(0, 0, 0);
    lineStyle = 0;
    fillColour = RGB(0, 0, 0);
    fillStyle = 3;
    fontName = "Arial";
    textHeight = 1.0f;
    fontSize = 16;
    value = 0.0;
    activeColour = RGB(64, 64, 192);
    code = 0;
    markColour = RGB(192, 64, 64);
    leaderColour = RGB(64, 64, 192);
}

DrawStyle DrawStyle::Copy(const DrawStyle& from)
{
    // The pointer is saved first because the whole-struct assignment overwrites it.
    const char* const keptFont = fontName;
    *this = from;
    fontName = keptFont;
    return *this;
}
