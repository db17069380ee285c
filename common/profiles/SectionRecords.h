#pragma once

#include <afx.h>

#include <dorn.h>

// The records the cross-section library hands out, under the names the profile code uses.
// Lengths are those of the library (cm); the dimension helpers scale them for drawing.

// One drawing point of an outline with its code (0 start, ±1 edge, ±2 arc centre).
typedef DORN_DRAWPT DORNdefDrawPt;
// Values of the whole section (136 bytes).
typedef DORN_GQS Gqs;
// Standard-section parameters as the library writes them (152 bytes).
typedef DORN_SQS Sqs;
// Record of one part (Tqs) or of one plate of a part (Tqe), 192 bytes each.
typedef DORN_RESULT Tqs;
typedef DORN_RESULT Tqe;

// A profile keeps its Sqs in a zeroed block larger than what the library writes.
struct SqsBlock
{
    Sqs values;
    double reserve[4];
};

// Torsion constant of a part (offset 88), the double at offset 16 that the centroid offset of
// a profile comes from, and the first of a plate's four radii (offsets 160 to 184).
enum
{
    kTqsTorsion = 11,
    kTqsOffset16 = 2,
    kTqeRadius0 = 20
};

static_assert(sizeof(SqsBlock) == 184, "Sqs block");
