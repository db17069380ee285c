// CBaseData: characteristic resistances of a soil layer from the pile resistance tables.
#include "CBaseData.h"

#include "GeoMathHelpers.h"

namespace
{
const int kPoints = 5;
const int kSlots = 10;
const double kAbscissa[kPoints] = { 0.0, 0.5, 1.0, 1.5, 2.0 };

typedef double Table[kPoints];

// Kind 1: subtype 0, then subtypes 1 to 3 with classes 0 to 2.
const Table kKind1Subtype0 = { 0, 130, 180, 220, 250 };
const Table kKind1[3][3] = {
    { { 0, 150, 180, 220, 250 }, { 0, 220, 280, 330, 370 }, { 0, 330, 380, 440, 500 } },
    { { 0, 120, 140, 160, 180 }, { 0, 170, 210, 250, 280 }, { 0, 280, 320, 360, 400 } },
    { { 0, 90, 110, 130, 150 }, { 0, 140, 180, 210, 230 }, { 0, 200, 240, 270, 300 } },
};
const Table kA = { 0, 200, 270, 340, 400 };
const Table kB = { 0, 300, 370, 440, 500 };
const Table kC = { 0, 400, 470, 540, 600 };
const Table kD = { 0, 500, 570, 640, 700 };
const Table kE = { 0, 330, 360, 390, 420 };
const Table kF = { 0, 280, 310, 340, 360 };
const Table kG = { 0, 250, 270, 290, 310 };
const Table kH = { 0, 220, 240, 260, 280 };

// The tables of kinds 2 and 3, slot by slot.
const Table* const kKind2Slots[] = { &kA, &kB, &kC, &kD };
const Table* const kKind3Slots[kSlots] = { &kA, &kB, &kE, &kF, &kG, &kH, &kA, &kB, &kC, &kD };

// Design codes under which the tabulated values are raised.
const int kNormRaised = 1;
const int kNormRaisedWithAnnex = 30;
const double kRaiseFactor = 1.4;
}

bool CBaseData::GetPileResistanceValues(CPileResistanceLayer& layer)
{
    const double f = (m_nNorm == kNormRaised || (m_nNorm == kNormRaisedWithAnnex && m_nLaenderCode == 0))
                         ? kRaiseFactor
                         : 1.0;
    const double x = layer.input.GetValue();

    // The table of each slot; an empty slot keeps its value.
    const Table* slots[kSlots] = {};
    switch (layer.nKind) {
    case 1:
        if (layer.nSubtype == 0)
            slots[0] = &kKind1Subtype0;
        else if (layer.nSubtype >= 1 && layer.nSubtype <= 3 && layer.nClass >= 0 && layer.nClass <= 2)
            slots[0] = &kKind1[layer.nSubtype - 1][layer.nClass];
        break;
    case 2:
        for (int i = 0; i < 4; ++i)
            slots[i] = kKind2Slots[i];
        break;
    case 3:
        for (int i = 0; i < kSlots; ++i)
            slots[i] = kKind3Slots[i];
        break;
    default:
        break;
    }
    if (layer.nKind == 0)
        return false;
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i] != NULL)
            layer.values[i] = f * InterpolateTable(kPoints, kAbscissa, *slots[i], x);
    }
    return true;
}
