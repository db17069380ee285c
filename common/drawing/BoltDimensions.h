#pragma once

// Dimensions of the bolt sizes M12 to M36, in the units of the nominal diameter. The one-washer
// kind has a washer of thickness 8 under the nut only; the two-washer kind has a washer of
// washerThickness under the head and one under the nut.
struct BoltDimensions
{
    double d;               // nominal diameter
    double k;               // head height
    double nutOne;          // nut height, one-washer kind
    double flatsOne;        // width across flats, one-washer kind
    double nutTwo;          // nut height, two-washer kind
    double flatsTwo;        // width across flats, two-washer kind
    double washerDiameter;  // both kinds
    double washerThickness; // two-washer kind
};

// The dimensions of a size given as the nominal diameter (12, 16, 20, 22, 24, 27, 30, 36) or as
// the column 0 to 7; null for any other size.
const BoltDimensions* FindBoltDimensions(int size);

// Nut height, width across flats and washer thickness of one kind of a size.
struct BoltKind
{
    double nut;
    double flats;
    double washer;
};

BoltKind GetBoltKind(const BoltDimensions& bolt, bool bTwoWashers);
