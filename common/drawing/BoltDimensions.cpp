/*
 * Looks up fixed bolt dimensions by nominal diameter or by table column, then picks the nut, flats
 * and washer values of the one-washer or two-washer kind.
 */
#include "BoltDimensions.h"

namespace {

const BoltDimensions kBolts[8] = {
    { 12, 8, 12, 18, 10, 22, 24, 3 },    { 16, 10, 16, 24, 13, 27, 30, 4 },   { 20, 13, 19, 30, 16, 32, 37, 4 },
    { 22, 14, 20, 34, 18, 36, 39, 4 },   { 24, 15, 22, 36, 19, 36, 44, 4 },   { 27, 17, 25, 41, 22, 41, 50, 5 },
    { 30, 19, 26, 46, 24, 46, 56, 5 },   { 36, 23, 31.5, 55, 29, 55, 60, 6 },
};

}  // namespace

const BoltDimensions* FindBoltDimensions(int size)
{
    for (const BoltDimensions& bolt : kBolts) {
        if (static_cast<int>(bolt.d) == size)
            return &bolt;
    }
    // The diameters are tried first, and every diameter in the table is at least 12, so 0 to 7 can
    // only mean a column.
    if (size >= 0 && size < 8)
        return &kBolts[size];
    return nullptr;
}

BoltKind GetBoltKind(const BoltDimensions& bolt, bool bTwoWashers)
{
    if (bTwoWashers)
        return BoltKind{ bolt.nutTwo, bolt.flatsTwo, bolt.washerThickness };
    return BoltKind{ bolt.nutOne, bolt.flatsOne, 8.0 };
}
