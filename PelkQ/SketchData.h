#pragma once

#include <windows.h>

#include <afx.h>

#include <vector>

// The drawing data of one sketch of the laterally loaded pile: its colours, the drawn sizes of
// the pile (a measure of 0 is drawn in proportion to the pile length), their texts, the shape
// switches, helper sizes derived from the drawn length, and the soil layers' boundaries and
// stiffnesses. Built by CPelkQData::FillSketchData; sizes in metres of the drawing.
struct SketchData
{
    // The helper sizes in aux, as multiples of u, a tenth of the drawn shaft length.
    enum Aux
    {
        AUX_MARGIN = 0,             // u: the ground block beyond the pile
        AUX_DIMENSION_GAP = 3,      // 1.3 u: dimension lines and texts from the blocks
        AUX_BAND_WIDTH = 4,         // 0.5 u: the soil band, the stiffness axis beside it
        AUX_ARROW_LENGTH = 6,       // 3 u: the stiffness axis' arrow
        AUX_ES_WIDTH = 7,           // 2.1 u: the stiffness of the stiffest layer
        AUX_SECTION_GAP = 8,        // 5 u: the cross section right of the arrow
        AUX_TITLE_LIFT = 9,         // 0.2 u: the titles above the pile axis
        AUX_WORLD_MARGIN = 10,      // 1.4 u: the world box around it all
        AUX_HEAD_LOAD = 12,         // 0.3 u: the head loads up the axis
        AUX_TEXT_LINE = 14,         // 0.65 u: the second line of a label
        AUX_SECTION_SCALE = 15,     // 2.0: the scale of the cross section
        AUX_COUNT = 16,
    };
    // Colours in layerColours; a layer takes entry (kind modulo 4), so the last is not chosen.
    enum { LAYER_COLOURS = 5 };

    // Empty vectors and texts, every value 0.
    SketchData();

    // The fill of a soil layer of the kind: entry kind modulo 4 of layerColours.
    COLORREF GetLayerColour(int nKind) const;

    // Data, in declaration order.
    COLORREF pileColour;        // the pile and the section's shape in 2D
    COLORREF pileColour3D;
    COLORREF groundColour;      // the ground block and the section's frame in 2D
    COLORREF groundColour3D;
    std::vector<COLORREF> layerColours;
    // Drawn sizes: the input values, or their default proportions when 0.
    double diameter;
    double width;
    double depth;
    double area;
    double perimeter;
    double footDiameter;
    double footHeight;
    double length;              // of the shaft, without the foot
    double angle;               // inclination, radians
    // Texts: a value with two decimals and its unit, or the symbol when the value is 0.
    CString diameterText;
    CString widthText;
    CString depthText;
    CString areaText;           // "Fläche = " and the area
    CString perimeterText;      // "Umfang = " and the perimeter
    CString footTitle;          // "Durchmesser der" or "Fläche der"
    CString footText;           // "Fussverb. = " and the foot
    CString footDiameterText;
    CString footHeightText;
    CString lengthText;
    CString angleText;
    // Shape switches.
    BYTE bRound;
    BYTE bRectangular;
    BYTE bByArea;
    BYTE bFoot;
    double aux[AUX_COUNT];
    std::vector<double> layerDepths;    // boundaries below the ground within the drawn pile
    double maxEs;                       // the largest stiffness of all layers, at least 1e-9
    std::vector<double> esTop;          // per layer
    std::vector<double> esBottom;
};
