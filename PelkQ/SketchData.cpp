/*
 * Zeroes every sketch value and picks a soil layer's fill colour.
 */
#include "SketchData.h"

#include <algorithm>

SketchData::SketchData()
    : pileColour(0), pileColour3D(0), groundColour(0), groundColour3D(0),
      diameter(0.0), width(0.0), depth(0.0), area(0.0), perimeter(0.0), footDiameter(0.0), footHeight(0.0),
      length(0.0), angle(0.0), bRound(0), bRectangular(0), bByArea(0), bFoot(0), maxEs(0.0)
{
    std::fill(aux, aux + AUX_COUNT, 0.0);
}

COLORREF SketchData::GetLayerColour(int nKind) const
{
    // Without colours every layer gets 0.
    if (layerColours.empty())
        return 0;
    // Only the first four entries cycle; the double modulo maps negative kinds too, so kind -1
    // with 4 colours takes entry 3.
    const int n = static_cast<int>(std::min<size_t>(4, layerColours.size()));
    return layerColours[((nKind % n) + n) % n];
}
