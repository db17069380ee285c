#pragma once

#include "XY.h"

// The points of the laterally loaded pile's sketches, derived from a SketchData by
// CPelkQData::ComputeSketchLayout: the side view (pile in the ground, soil band, stiffness
// diagram, dimensions) left, the cross section right. y grows upwards; the pile head is at the
// origin and the ground surface just below it.
struct SketchLayout
{
    struct Box
    {
        double left;
        double top;
        double right;
        double bottom;
    };
    enum { FOOT_POINTS = 5 };

    // The pile's axis: head, end of the shaft, end of the foot.
    XY head;
    XY shaftEnd;
    XY footEnd;
    // The shaft's corners: top left, top right, bottom right, bottom left.
    XY shaft[4];
    // The foot enlargement's right and left points from the shaft's end down: at 0, 1/2, 0.7,
    // 0.83 and 0.93 of its height.
    XY footRight[FOOT_POINTS];
    XY footLeft[FOOT_POINTS];
    // The pile's outline: the shaft, with a foot through the foot's points.
    XYVector outline;
    Box ground;
    Box band;                   // the soil layers' colours beside the ground block
    XY esTop;                   // the stiffness axis
    XY esBottom;
    XY esArrowEnd;
    XY esLabel;                 // "Es", right-aligned
    XY lengthDimension[2];      // from the ground surface down the pile
    XY footDimension[2];        // the foot's height
    double layerDimensionX;     // the soil layers' dimension line
    XY footText[2];             // the two lines of the foot's label
    XY headLoad;
    Box sectionFrame;
    XY sectionCentre;
    Box sectionShape;           // the shaft's section at the section scale
    XY sectionDimensionH[2];    // across the shape under the frame (its depth)
    XY sectionDimensionV[2];    // along the shape right of the frame (its width)
    XY sectionText[2];          // area and perimeter of a shaft given by area
    XY sideTitle;               // "Seitenansicht"
    XY sectionTitle;            // "Querschnitt", right-aligned
    XY worldMin;
    XY worldMax;
};
