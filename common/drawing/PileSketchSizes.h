#pragma once

// The measures of a pile's sketches, each read as entered (0: not given) and replaced by its
// draw size.
struct PileSketchSizes
{
    double* sd;     // shaft diameter
    double* d;      // thickness
    double* b;      // width
    double* A;      // cross-section area
    double* U;      // perimeter
    double* fd;     // foot diameter (area of a free shape's foot)
    double* hf;     // foot height
    double* l;      // pile length
    double* a;      // inclination
};

// A measure that is given keeps its value; a missing one gets its nominal size in proportion to
// the length, or, without a length, to the first measure given; with none given the pile is
// drawn with the nominal sizes (a 10 m pile of 0.8 m).
void SubstitutePileSketchSizes(const PileSketchSizes& sizes);
