// CPelkQData: the drawing data of the sketches and the points both sketches share.
#include "CPelkQData.h"

#include <algorithm>
#include <cmath>

#include <tervan.h>

#include "CDrawColors.h"
#include "PileSketchTexts.h"
#include "SectionOutline.h"

namespace
{
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_pelkq";
const char* const kTrSection = "PelkQDraft";

// Labels of the sketches.
const char* const kDiameterOf = "Durchmesser der";
const char* const kAreaOf     = "Fläche der";
const char* const kFootIs     = "Fussverb. = ";
const char* const kAreaIs     = "Fläche = ";
const char* const kPerimeterIs = "Umfang = ";

// The fills of the soil layers, chosen by the layer's kind.
const COLORREF kLayerColours[SketchData::LAYER_COLOURS] = {
    RGB(0, 255, 255), RGB(200, 0, 0), RGB(0, 200, 0), RGB(220, 210, 3), RGB(253, 127, 3),
};

// The helper sizes as multiples of u, in record order (the last is the section scale itself).
const double kAuxFactors[SketchData::AUX_COUNT] = {
    1.0, 1.0, 1.0, 1.3, 0.5, 0.5, 3.0, 2.1, 5.0, 0.2, 1.4, 0.5, 0.3, 1.5, 0.65,
};
const double kSectionScale = 2.0;

// The slots of the drawing colour table of the ground block in 2D and in 3D.
const int kGroundSlot2D = 11;
const int kGroundSlot3D = 12;

// Round shafts, rectangular shafts, shafts given by area and perimeter.
const int kFormRound = 0;
const int kFormRectangular = 1;
const int kFormByArea = 2;

CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}


// The point turned by -angle (clockwise for a positive angle) and moved by the origin.
XY TurnedFrom(const XY& origin, double x, double y, double dCos, double dSin)
{
    return { origin.x + x * dCos + y * dSin, origin.y - x * dSin + y * dCos };
}
}

void CPelkQData::SetSketchColours(SketchData& data)
{
    data.pileColour = PaletteLightGrey;
    data.pileColour3D = PaletteMidGrey;
    data.groundColour = DrawColorTable[kGroundSlot2D];
    data.groundColour3D = DrawColorTable[kGroundSlot3D];
    data.layerColours.assign(kLayerColours, kLayerColours + SketchData::LAYER_COLOURS);
}

void CPelkQData::FillSketchData(SketchData& data)
{
    SetSketchColours(data);

    // The input; a round shaft is as wide and deep as its diameter, a shaft given by area as a
    // quarter of its perimeter.
    data.diameter = m_geom.durchmesser.GetValue();
    data.width = m_geom.breite.GetValue();
    data.depth = m_geom.dicke.GetValue();
    data.area = m_geom.flaeche.GetValue();
    data.perimeter = m_geom.umfang.GetValue();
    data.footDiameter = m_geom.fuss.GetValue();
    data.footHeight = m_geom.hoehefuss.GetValue();
    data.length = m_geom.laenge.GetValue();
    data.angle = std::atan(m_geom.neigung.GetValue());
    data.bRound = m_geom.form == kFormRound;
    data.bRectangular = m_geom.form == kFormRectangular;
    data.bByArea = m_geom.form == kFormByArea;
    data.bFoot = m_geom.mitfuss == 1;
    if (data.bRound)
        data.width = data.depth = data.diameter;
    else if (data.bByArea)
        data.width = data.depth = data.perimeter / 4.0;

    data.footTitle = Translate(data.bByArea ? kAreaOf : kDiameterOf);
    const PileSketchSizes sizes = { &data.diameter,     &data.depth,      &data.width,  &data.area,  &data.perimeter,
                                    &data.footDiameter, &data.footHeight, &data.length, &data.angle };
    WritePileSketchTexts(sizes, data.bByArea, { Translate(kAreaIs), Translate(kPerimeterIs), Translate(kFootIs) },
                         { &data.diameterText, &data.widthText, &data.depthText, &data.areaText, &data.perimeterText,
                           &data.footText, &data.footDiameterText, &data.footHeightText, &data.lengthText,
                           &data.angleText });

    // Draw sizes: a measure of 0 in proportion to the pile length.
    SubstitutePileSketchSizes(sizes);

    // The shaft ends where the foot begins.
    if (data.bFoot)
        data.length -= data.footHeight;
    else
        data.footHeight = 0.0;

    const double u = 0.1 * data.length;
    for (int i = 0; i < SketchData::AUX_SECTION_SCALE; ++i)
        data.aux[i] = kAuxFactors[i] * u;
    data.aux[SketchData::AUX_SECTION_SCALE] = kSectionScale;

    // The layer boundaries within the drawn pile, and the stiffnesses.
    data.layerDepths.clear();
    double dDepth = 0.0;
    for (const CBomeGruppe& layer : m_bome) {
        dDepth += layer.d.GetValue();
        if (!(data.footHeight + data.length + u > dDepth))
            break;
        data.layerDepths.push_back(dDepth);
    }
    data.maxEs = 1e-9;
    data.esTop.clear();
    data.esBottom.clear();
    for (const CBomeGruppe& layer : m_bome) {
        data.esTop.push_back(layer.eso.GetValue());
        data.esBottom.push_back(layer.esu.GetValue());
        data.maxEs = std::max(data.maxEs, std::max(data.esTop.back(), data.esBottom.back()));
    }
}

void CPelkQData::ComputeSketchLayout(SketchLayout& layout, SketchData data)
{
    const double D = data.depth;
    const double b = data.width;
    const double L = data.length;
    const double Hf = data.footHeight;
    const double F = data.footDiameter;
    const double dCos = std::cos(data.angle);
    const double dSin = std::sin(data.angle);
    const double t = std::tan(data.angle);
    const double u = data.aux[SketchData::AUX_MARGIN];
    const double gap = data.aux[SketchData::AUX_DIMENSION_GAP];
    const double textLine = data.aux[SketchData::AUX_TEXT_LINE];
    const double s = data.aux[SketchData::AUX_SECTION_SCALE];
    const double surface = -0.01;

    // The pile: the top edge is level, the sides parallel to the axis, the end square to it.
    layout.head = { 0.0, 0.0 };
    layout.shaftEnd = { -L * t, -L };
    layout.footEnd = { layout.shaftEnd.x - Hf * t, layout.shaftEnd.y - Hf };
    const double m = (D / 2.0) / dCos;
    layout.shaft[0] = { -m, 0.0 };
    layout.shaft[1] = { m, 0.0 };
    layout.shaft[2] = TurnedFrom(layout.shaftEnd, D / 2.0, 0.0, dCos, dSin);
    layout.shaft[3] = TurnedFrom(layout.shaftEnd, -D / 2.0, 0.0, dCos, dSin);

    const double k = std::fabs(D - F) / 2.0;
    const XY footHalf[SketchLayout::FOOT_POINTS] = {
        { D / 2.0, 0.0 }, { F / 2.0, -Hf / 2.0 }, { F / 2.0, -0.7 * Hf }, { F / 2.0 - 0.3 * k, -0.83 * Hf },
        { F / 2.0 - k, -0.93 * Hf },
    };
    for (int i = 0; i < SketchLayout::FOOT_POINTS; ++i) {
        layout.footRight[i] = TurnedFrom(layout.shaftEnd, footHalf[i].x, footHalf[i].y, dCos, dSin);
        layout.footLeft[i] = TurnedFrom(layout.shaftEnd, -footHalf[i].x, footHalf[i].y, dCos, dSin);
    }

    layout.outline = { layout.shaft[0], layout.shaft[1] };
    if (data.bFoot) {
        layout.outline.insert(layout.outline.end(), layout.footRight, layout.footRight + SketchLayout::FOOT_POINTS);
        for (int i = SketchLayout::FOOT_POINTS - 1; i >= 0; --i)
            layout.outline.push_back(layout.footLeft[i]);
    }
    else {
        layout.outline.push_back(layout.shaft[2]);
        layout.outline.push_back(layout.shaft[3]);
    }

    // The pile's extent and the ground block around it.
    double xMin = std::min(layout.shaft[0].x, layout.shaft[3].x);
    double xMax = std::max(layout.shaft[1].x, layout.shaft[2].x);
    double yMin = std::min(layout.shaft[2].y, layout.shaft[3].y);
    if (data.bFoot) {
        xMin = std::min({ xMin, layout.footLeft[1].x, layout.footLeft[2].x });
        xMax = std::max({ xMax, layout.footRight[1].x, layout.footRight[2].x });
        yMin = std::min({ yMin, layout.footRight[3].y, layout.footRight[4].y, layout.footLeft[3].y,
                          layout.footLeft[4].y });
    }
    layout.ground = { xMin - u, surface, xMax + u, yMin - u };

    // The soil band and the stiffness axis right of it.
    layout.band.left = layout.ground.right + 2.0 * gap;
    layout.band.right = layout.band.left + data.aux[SketchData::AUX_BAND_WIDTH];
    layout.band.top = layout.ground.top;
    layout.band.bottom = layout.ground.bottom;
    layout.esTop = { layout.band.right + data.aux[SketchData::AUX_BAND_WIDTH], layout.ground.top };
    layout.esBottom = { layout.esTop.x, layout.ground.bottom };
    layout.esArrowEnd = { layout.esTop.x + data.aux[SketchData::AUX_ARROW_LENGTH], layout.ground.top };
    layout.esLabel = { layout.esArrowEnd.x - 0.5 * u, layout.ground.top + 0.5 * u / 3.0 };

    // Dimensions and labels of the side view.
    const double x1 = layout.ground.left - 2.0 * gap;
    layout.lengthDimension[0] = { x1, surface };
    layout.lengthDimension[1] = { x1, surface - L - Hf };
    layout.footDimension[0] = { x1 + gap, surface - L };
    layout.footDimension[1] = { x1 + gap, surface - L - Hf };
    layout.layerDimensionX = layout.ground.right + gap;
    layout.footText[0] = { layout.ground.left, layout.ground.bottom - gap };
    layout.footText[1] = { layout.ground.left, layout.ground.bottom - gap - textLine };
    const double headLoad = data.aux[SketchData::AUX_HEAD_LOAD];
    layout.headLoad = { headLoad * t, headLoad };

    // The cross section right of the stiffness arrow.
    SketchLayout::Box& frame = layout.sectionFrame;
    frame.left = layout.esArrowEnd.x + data.aux[SketchData::AUX_SECTION_GAP];
    frame.top = layout.ground.top;
    frame.right = frame.left + s * D + 2.0 * u;
    frame.bottom = frame.top - (s * b + 2.0 * u);
    layout.sectionCentre = { (frame.left + frame.right) / 2.0, (frame.top + frame.bottom) / 2.0 };
    layout.sectionShape = { layout.sectionCentre.x - s * D / 2.0, layout.sectionCentre.y + s * b / 2.0,
                            layout.sectionCentre.x + s * D / 2.0, layout.sectionCentre.y - s * b / 2.0 };
    layout.sectionDimensionH[0] = { layout.sectionShape.left, frame.bottom - gap };
    layout.sectionDimensionH[1] = { layout.sectionShape.right, frame.bottom - gap };
    layout.sectionDimensionV[0] = { frame.right + gap, layout.sectionShape.top };
    layout.sectionDimensionV[1] = { frame.right + gap, layout.sectionShape.bottom };
    layout.sectionText[0] = { frame.left, frame.bottom - gap };
    layout.sectionText[1] = { frame.left, frame.bottom - gap - textLine };

    // Titles above the pile, and the world box around everything.
    const double titleY = 2.0 * u + surface;
    layout.sideTitle = { layout.ground.left, titleY };
    layout.sectionTitle = { frame.right, titleY };
    const double margin = data.aux[SketchData::AUX_WORLD_MARGIN];
    layout.worldMin = { layout.footDimension[0].x - margin, layout.footText[0].y - margin };
    layout.worldMax = { layout.sectionDimensionV[0].x + margin, titleY + margin };
}
