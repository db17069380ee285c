#pragma once

// Object ids of the 2D side view that lead to input cells: the pile's dimensions, and the soil
// layers from 256 on (layer k, from 0, is 256 + k).
enum PelkSketchId
{
    SketchNone = 0,
    SketchLength = 1,
    SketchFootHeight = 2,
    SketchFoot = 3,
    SketchDiameter = 4,
    SketchWidth = 5,
    SketchThickness = 6,
    SketchArea = 7,
    SketchPerimeter = 8,
    SketchFirstLayer = 0x100,
};

// Colour value handed with a highlight: the colour the object gets back.
const unsigned long kSketchHighlightColour = 0xC04040;
