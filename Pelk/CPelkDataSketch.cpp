// CPelkData: the drawing measures and the named points of the side view and the 3D view.
#include "CPelkData.h"

#include <algorithm>
#include <cmath>

#include "CDrawColors.h"
#include "NumberHelpers.h"
#include "PileSketchTexts.h"
#include "PointListHelpers.h"
#include "XYLine.h"

namespace
{
// Section used to translate the labels of the sketches.
const char* const kTrSection = "PelkDraft";

const char* const kAreaOf      = "Fläche der";
const char* const kDiameterOf  = "Durchmesser der";
const char* const kFootIs      = "Fussverb. = ";
const char* const kAreaIs      = "Fläche = ";
const char* const kPerimeterIs = "Umfang = ";

// Fill, cohesive soil, non-cohesive soil, rock; the fifth is never chosen.
const COLORREF kKindColours[PelkDraftData::KIND_COLOURS] = { 0xFFFF00, 0x0000C8, 0x00C800, 0x03D2DC, 0x037FFD };
// KindColour folds every kind into the first four slots, so the fifth colour is never reached.
const int kKindsUsed = 4;

// Slots of DrawColorTable for the soil in the side view and in the 3D view.
const int kSoilSlot2D = 11;
const int kSoilSlot3D = 12;

// Values of m_geom.form. They match the plausibility check: 0 uses the diameter, 1 uses width and
// thickness, 2 uses area and perimeter.
const int kFormCircular = 0;
const int kFormRectangular = 1;
const int kFormFree = 2;

// Soil kinds with a soil value: cohesive (cu x 100), non-cohesive and rock (qs).
const int kKindCohesive = 1;
const int kKindNonCohesive = 2;
const int kKindRock = 3;

// Ground level of the sketches, just below 0 so the head edge stays visible over the soil.
const double kGround = -0.01;

// An entered measure; one that is not a finite positive number counts as not given, so the
// sketch takes its substitute instead of drawing a mirrored or endless pile.
double Measured(const CDouble& value)
{
    const double dValue = value.GetValue();
    return std::isfinite(dValue) && dValue > 0.0 ? dValue : 0.0;
}

// Fill and unknown kinds give 0. cu is scaled by 100: cu 0.1 gives 10, which lies within the cone
// range of 1 to 50 that the plausibility check uses, so all kinds share one soilValueMax. A
// non-finite result also gives 0.
double SoilValue(const CPileData::CBomeGruppe& layer)
{
    double dValue = 0.0;
    if (layer.art == kKindCohesive)
        dValue = layer.cu.GetValue() * 100.0;
    else if (layer.art == kKindNonCohesive || layer.art == kKindRock)
        dValue = layer.qs.GetValue();
    return std::isfinite(dValue) ? dValue : 0.0;
}

XY Offset(const XY& p, double dx, double dy)
{
    return { p.x + dx, p.y + dy };
}

// Crossing point of the straight line through a1 and a2 with the straight line through b1 and b2.
XY Intersect(const XY& a1, const XY& a2, const XY& b1, const XY& b2)
{
    XYLine a;
    a.Set(a1, a2);
    XYLine b;
    b.Set(b1, b2);
    return IntersectStraightLines(a, b);
}
}

// An empty colour list gives 0. The double modulo keeps negative kinds in range: kind -1 gives
// ((-1 % 4) + 4) % 4 = 3, and kind 5 gives 1. The final modulo also covers a list shorter than
// four.
COLORREF PelkDraftData::KindColour(int nKind) const
{
    if (kindColours.empty())
        return 0;
    const int nSlot = ((nKind % kKindsUsed) + kKindsUsed) % kKindsUsed;
    return kindColours[static_cast<size_t>(nSlot) % kindColours.size()];
}

// The outline runs across the head, down the right edge and, with a foot, down its right points
// (odd indices) and back up its left points (even indices), ending at the lower left shaft corner.
XYVector PelkDraftGeometry::ShaftOutline(bool bFoot) const
{
    XYVector outline = { headLeft, headRight, shaftRight };
    if (bFoot) {
        for (int i : { 1, 3, 5, 7, 9, 8, 6, 4, 2, 0 })
            outline.push_back(foot[i]);
    }
    outline.push_back(shaftLeft);
    return outline;
}

void InitDraftColours(PelkDraftData* pData)
{
    // With no data nothing is set.
    if (pData == NULL)
        return;
    pData->pileFill = PaletteLightGrey;
    pData->pileColour3D = PaletteMidGrey;
    pData->soilColour = DrawColorTable[kSoilSlot2D];
    pData->soilColour3D = DrawColorTable[kSoilSlot3D];
    pData->kindColours.assign(kKindColours, kKindColours + PelkDraftData::KIND_COLOURS);
}

// The texts are written from the entered measures before SubstitutePileSketchSizes replaces
// missing ones, so labels show what was typed while the drawing uses the substitutes.
void CPelkData::ComputeDraftData(PelkDraftData& out)
{
    InitDraftColours(&out);

    out.sd = Measured(m_geom.durchmesser);
    out.b = Measured(m_geom.breite);
    out.d = Measured(m_geom.dicke);
    out.A = Measured(m_geom.flaeche);
    out.U = Measured(m_geom.umfang);
    out.fd = Measured(m_geom.fuss);
    out.hf = Measured(m_geom.hoehefuss);
    out.l = Measured(m_geom.laenge);
    const double dSlope = m_geom.neigung.GetValue();
    // a is the inclination as an angle in radians: slope 0.25 gives about 0.245.
    out.a = std::isfinite(dSlope) ? std::atan(dSlope) : 0.0;

    out.isCircular = m_geom.form == kFormCircular;
    out.isRectangular = m_geom.form == kFormRectangular;
    out.isFree = m_geom.form == kFormFree;
    out.hasFoot = m_geom.mitfuss == 1;

    // A free form is drawn as a square of equal perimeter: U 2.0 gives b = d = 0.5.
    if (out.isCircular)
        out.b = out.d = out.sd;
    else if (out.isFree)
        out.b = out.d = out.U * 0.25;
    out.footLabel = Translate(kTrSection, out.isFree ? kAreaOf : kDiameterOf);

    // Pointers into out, so both helpers below read and change out's own fields.
    const PileSketchSizes sizes = { &out.sd, &out.d, &out.b, &out.A, &out.U, &out.fd, &out.hf, &out.l, &out.a };
    WritePileSketchTexts(sizes, out.isFree,
                         { Translate(kTrSection, kAreaIs), Translate(kTrSection, kPerimeterIs),
                           Translate(kTrSection, kFootIs) },
                         { &out.sdText, &out.bText, &out.dText, &out.areaText, &out.perimeterText, &out.footText,
                           &out.fdText, &out.hfText, &out.lText, &out.aText });

    // Missing measures in proportion to the reference.
    SubstitutePileSketchSizes(sizes);

    // A foot as long as the pile or longer would leave no shaft (and a negative size unit): it
    // is drawn over the lower half of the pile then.
    if (out.hasFoot && out.hf >= out.l)
        out.hf = out.l * 0.5;
    // From here l is the shaft length alone. For example, l 10 with hf 12 gives hf 5 and l 5,
    // while l 10 with hf 2 gives l 8. Without a foot, hf is 0, so the geometry has no foot height.
    if (out.hasFoot)
        out.l -= out.hf;
    else
        out.hf = 0.0;

    // Every drawing distance scales with one tenth of the shaft length: l 8 gives u 0.8 and
    // dimSpacing 1.04.
    const double u = out.l * 0.1;
    out.unit = u;
    out.margin = u;
    out.dimSpacing = 1.3 * u;
    out.half = 0.5 * u;
    out.diagramAxis = 3.0 * u;
    out.barMax = 2.1 * u;
    out.sectionGap = 5.0 * u;
    out.titleOffset = 0.2 * u;
    out.viewMargin = 1.4 * u;
    out.loadGap = 0.3 * u;
    out.loadLength = 1.5 * u;
    out.lineSpacing = 0.65 * u;
    out.sectionScale = 2.0;

    // Bottoms are cumulative depths kept only above the pile tip plus one unit. With a pile of 10,
    // u 1 and layers 4, 5 and 3, the depths are 4, 9 and 12, and 12 is dropped. A non-finite
    // thickness adds nothing, so that layer repeats the previous depth.
    out.layerBottoms.clear();
    double dDepth = 0.0;
    for (const CBomeGruppe& layer : m_bome) {
        const double dThickness = layer.d.GetValue();
        if (std::isfinite(dThickness))
            dDepth += dThickness;
        if (dDepth < out.hf + out.l + u)
            out.layerBottoms.push_back(dDepth);
    }

    // The tiny start keeps a division by the maximum finite even when every layer is fill.
    // soilValues holds one entry per layer, so it can be longer than layerBottoms.
    out.soilValueMax = 1e-9;
    out.soilValues.clear();
    for (const CBomeGruppe& layer : m_bome) {
        out.soilValues.push_back(SoilValue(layer));
        out.soilValueMax = std::max(out.soilValueMax, out.soilValues.back());
    }
}

// Needs the unit and measures from ComputeDraftData. The head sits at the origin and depth runs
// toward negative y.
void CPelkData::ComputeDraftGeometry(PelkDraftGeometry& out, PelkDraftData data)
{
    const double u = data.unit;
    const double t = std::tan(data.a);
    const double h = data.d / 2.0;
    // Horizontal half-width of the inclined shaft, h / cos a: d 0.6 with t 0.25 gives h 0.3 and hw
    // about 0.309.
    const double hw = std::sqrt(h * h + (h * t) * (h * t));
    const double m = std::fabs(data.fd - data.d) / 2.0;
    const double hf = data.hf;

    out.head = { 0.0, 0.0 };
    // The axis drops one unit in y per t in negative x, so a positive slope leans the pile to the
    // left.
    out.shaftEnd = { -data.l * t, -data.l };
    out.footEnd = Offset(out.shaftEnd, -hf * t, -hf);
    out.headLeft = { -hw, 0.0 };
    out.headRight = { hw, 0.0 };
    // The step from shaftEnd to across, (-hw, hw t), is perpendicular to the axis direction (-t,
    // -1). The edges parallel to the axis therefore meet it in a square shaft end.
    const XY across = { out.shaftEnd.x - hw, out.shaftEnd.y + hw * t };
    out.shaftRight = Intersect(out.headRight, { out.shaftEnd.x + hw, out.shaftEnd.y }, out.shaftEnd, across);
    out.shaftLeft = Intersect(out.headLeft, { out.shaftEnd.x - hw, out.shaftEnd.y }, out.shaftEnd, across);

    // The foot relative to the shaft end, then turned with the pile axis.
    const double fd2 = data.fd / 2.0;
    // Even indices are left and odd are right. The foot starts at shaft width, widens to fd by
    // half its height, keeps that width to 0.7 of it, then narrows by m toward its base. m is half
    // the difference between fd and d.
    XYVector foot = {
        { -h, 0.0 },
        { h, 0.0 },
        { -fd2, -0.5 * hf },
        { fd2, -0.5 * hf },
        { -fd2, -0.7 * hf },
        { fd2, -0.7 * hf },
        { -fd2 + 0.3 * m, -0.83 * hf },
        { fd2 - 0.3 * m, -0.83 * hf },
        { -fd2 + m, -0.93 * hf },
        { fd2 - m, -0.93 * hf },
    };
    MovePoints(foot, out.shaftEnd.x, out.shaftEnd.y);
    // Turning by -a about shaftEnd makes the foot follow the pile axis.
    RotatePoints(foot, out.shaftEnd.x, out.shaftEnd.y, -data.a);
    std::copy(foot.begin(), foot.end(), out.foot);
    // Points 4 and 5 mark the full foot width, at 0.7 of its height.
    out.footWidthLeft = out.foot[4];
    out.footWidthRight = out.foot[5];

    // Bounding box of the pile. Without a foot it also takes in the origin. The soil rectangle
    // reaches one unit beyond it.
    double xMin = std::min(out.headLeft.x, out.shaftLeft.x);
    double xMax = std::max(out.headRight.x, out.shaftRight.x);
    double yMin = std::min(out.shaftRight.y, out.shaftLeft.y);
    if (data.hasFoot) {
        xMin = std::min({ xMin, out.foot[2].x, out.foot[4].x });
        xMax = std::max({ xMax, out.foot[3].x, out.foot[5].x });
        yMin = std::min({ yMin, out.foot[6].y, out.foot[7].y, out.foot[8].y, out.foot[9].y });
    }
    else {
        xMin = std::min(xMin, 0.0);
        xMax = std::max(xMax, 0.0);
        yMin = std::min(yMin, 0.0);
    }
    out.soilTopLeft = { xMin - u, kGround };
    out.soilTopRight = { xMax + u, kGround };
    out.soilBottomRight = { xMax + u, yMin - u };
    out.soilBottomLeft = { xMin - u, yMin - u };

    // The strip starts 2.6 units right of the soil, and the soil value diagram starts half a unit
    // after it.
    const double stripLeft = out.soilTopRight.x + 2.6 * u;
    out.stripTopLeft = { stripLeft, kGround };
    out.stripTopRight = { stripLeft + data.half, kGround };
    out.stripBottomRight = { stripLeft + data.half, out.soilBottomRight.y };
    out.stripBottomLeft = { stripLeft, out.soilBottomRight.y };

    out.diagramOrigin = { out.stripTopRight.x + data.half, kGround };
    out.diagramAxisEnd = Offset(out.diagramOrigin, data.diagramAxis, 0.0);
    out.diagramBottom = { out.diagramOrigin.x, out.stripBottomRight.y };
    out.diagramLabel = { out.diagramAxisEnd.x - data.half, kGround + data.half / 3.0 };

    // The length dimension sits 2.6 units left of the soil and spans shaft and foot. The foot
    // dimension starts at the shaft depth l.
    out.lengthDimTop = { out.soilTopLeft.x - 2.6 * u, kGround };
    out.lengthDimBottom = Offset(out.lengthDimTop, 0.0, -(data.l + hf));
    out.footDimTop = { out.lengthDimTop.x + data.dimSpacing, kGround - data.l };
    out.footDimBottom = Offset(out.footDimTop, 0.0, -hf);
    out.footLabelFirst = { out.soilTopLeft.x, out.soilBottomLeft.y - data.dimSpacing };
    out.footLabelSecond = Offset(out.footLabelFirst, 0.0, -data.lineSpacing);

    // Tip and tail move t in x per unit height, so the load arrow continues the pile axis above
    // the head.
    out.loadTip = Offset(out.head, data.loadGap * t, data.loadGap);
    out.loadTail = Offset(out.head, 1.8 * u * t, 1.8 * u);

    // The cross section is drawn at twice its size inside a box one unit larger on each side: d
    // 0.5, b 0.5 and u 1 give a 3 by 3 box.
    const double s = data.sectionScale;
    out.sectionBoxTopLeft = { out.diagramAxisEnd.x + data.sectionGap, kGround };
    out.sectionBoxTopRight = { out.sectionBoxTopLeft.x + s * data.d + 2.0 * u, kGround };
    const double boxBottom = kGround - s * data.b - 2.0 * u;
    out.sectionBoxBottomRight = { out.sectionBoxTopRight.x, boxBottom };
    out.sectionBoxBottomLeft = { out.sectionBoxTopLeft.x, boxBottom };
    out.sectionCentre = { MidValue(out.sectionBoxTopLeft.x, out.sectionBoxTopRight.x), MidValue(kGround, boxBottom) };
    const double dx = s * data.d / 2.0;
    const double dy = s * data.b / 2.0;
    out.sectionTopLeft = Offset(out.sectionCentre, -dx, dy);
    out.sectionTopRight = Offset(out.sectionCentre, dx, dy);
    out.sectionBottomRight = Offset(out.sectionCentre, dx, -dy);
    out.sectionBottomLeft = Offset(out.sectionCentre, -dx, -dy);
    out.sectionDimLeft = { out.sectionTopLeft.x, boxBottom - data.dimSpacing };
    out.sectionDimRight = { out.sectionTopRight.x, boxBottom - data.dimSpacing };
    out.sectionSideDimTop = { out.sectionBoxTopRight.x + data.dimSpacing, out.sectionTopRight.y };
    out.sectionSideDimBottom = { out.sectionSideDimTop.x, out.sectionBottomRight.y };
    out.sectionTextFirst = { out.sectionBoxBottomLeft.x, boxBottom - data.dimSpacing };
    out.sectionTextSecond = Offset(out.sectionTextFirst, 0.0, -data.lineSpacing);

    // The titles sit above the load tail, and the view is widened by viewMargin around the
    // dimension, label and title points.
    out.sideViewTitle = { out.soilTopLeft.x, out.loadTail.y + kGround + data.titleOffset };
    out.sectionTitle = { out.sectionBoxTopRight.x, out.sideViewTitle.y };
    out.viewMin = { out.footDimTop.x - data.viewMargin, out.footLabelFirst.y - data.viewMargin };
    out.viewMax = { out.sectionSideDimTop.x + data.viewMargin, out.sectionTitle.y + data.viewMargin };
}
