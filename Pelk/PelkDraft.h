#pragma once

#include <afx.h>

#include <vector>

#include "XY.h"

// The drawing measures of the axially loaded pile, shared by its side view and its 3D view:
// sizes with substitutes for measures not given, their texts, the symbol sizes and the soil
// lists. Built afresh for every drawing.
struct PelkDraftData
{
    enum { KIND_COLOURS = 5 };

    COLORREF pileFill = 0;
    COLORREF pileColour3D = 0;
    COLORREF soilColour = 0;
    COLORREF soilColour3D = 0;
    std::vector<COLORREF> kindColours;

    double sd = 0.0, b = 0.0, d = 0.0, A = 0.0, U = 0.0;
    double fd = 0.0;    // foot diameter, or for the free shape its area
    double hf = 0.0;    // foot height; 0 without a foot enlargement
    double l = 0.0;     // shaft length
    double a = 0.0;     // inclination, radians

    CString sdText, bText, dText, areaText, perimeterText, footLabel, footText, fdText, hfText, lText, aText;
    bool isCircular = false, isRectangular = false, isFree = false, hasFoot = false;

    // The size unit and its fixed multiples.
    double unit = 0.0;
    double margin = 0.0;        // u: soil block around the pile
    double dimSpacing = 0.0;    // 1.3u: dimension lines
    double half = 0.0;          // 0.5u: soil-kind column, gaps, label offset
    double diagramAxis = 0.0;   // 3u
    double barMax = 0.0;        // 2.1u: the longest soil-value bar
    double sectionGap = 0.0;    // 5u
    double titleOffset = 0.0;   // 0.2u
    double viewMargin = 0.0;    // 1.4u
    double loadGap = 0.0;       // 0.3u: pile head to load arrow
    double loadLength = 0.0;    // 1.5u
    double lineSpacing = 0.0;   // 0.65u
    double sectionScale = 2.0;

    std::vector<double> layerBottoms;   // depths of the layer bottoms within the drawn pile
    double soilValueMax = 1e-9;
    std::vector<double> soilValues;     // one per layer

    // The colour of a soil kind; a kind outside 0-3 (also -1 of an unset cell) wraps round.
    COLORREF KindColour(int nKind) const;
};

// The named points of the side view and the cross-section; y points up, ground at 0.
struct PelkDraftGeometry
{
    enum { FOOT_POINTS = 10 };

    XY head, shaftEnd, footEnd, headLeft, headRight, shaftRight, shaftLeft;
    XY soilTopLeft, soilTopRight, soilBottomRight, soilBottomLeft;
    XY stripTopLeft, stripTopRight, stripBottomRight, stripBottomLeft;
    XY diagramOrigin, diagramAxisEnd, diagramBottom, diagramLabel;
    XY foot[FOOT_POINTS];   // foot[0] is foot 1
    XY footWidthLeft, footWidthRight;
    XY lengthDimTop, lengthDimBottom, footDimTop, footDimBottom;
    XY footLabelFirst, footLabelSecond;
    XY loadTip, loadTail;
    XY sectionBoxTopLeft, sectionBoxTopRight, sectionBoxBottomRight, sectionBoxBottomLeft, sectionCentre;
    XY sectionTopLeft, sectionTopRight, sectionBottomRight, sectionBottomLeft;
    XY sectionDimLeft, sectionDimRight, sectionSideDimTop, sectionSideDimBottom;
    XY sectionTextFirst, sectionTextSecond;
    XY sideViewTitle, sectionTitle, viewMin, viewMax;

    // The pile's outline: head, right side, the foot when there is one, left side.
    XYVector ShaftOutline(bool bFoot) const;
};

// The four colours and the soil-kind colours of the sketches.
void InitDraftColours(PelkDraftData* pData);
