// CPelkQData: the 2D and 3D sketches on the preview's graph controls.
#include "CPelkQData.h"

#include <algorithm>
#include <cmath>

#include <tervan.h>

#include "CDrawContext.h"
#include "CPelkQPreviewDlg.h"
#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "SectionOutline.h"

namespace
{
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_pelkq";
const char* const kTrSection = "PelkQDraft";

const char* const kSideView = "Seitenansicht";
const char* const kSection  = "Querschnitt";
const char* const kEs       = "Es";

// kWhite is the background that StartDrawing fills and the pen it leaves; kBlack draws every
// outline, the layer lines, the stiffness polygons and the stiffness axis.
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// Line styles of the sketches: solid, dotted layer boundaries, invisible outline of a fill.
const int kSolid = 0;
// kDotted draws the layer boundaries across the ground block; kInvisible hides the outline of each
// stiffness polygon, so only its sloped and bottom edges show as black lines.
const int kDotted = 3;
const int kInvisible = 4;
const int kFillSolid = 0;

// Title of the 2D sketch: centred at the top, size 25.
const short kTitlePosition = 36;
// kTitleSize goes to both StartDrawing and SetTitle; kFontSize goes to both text size calls, in 2D
// and in 3D.
const int kTitleSize = 25;
const int kFontSize = 16;

// Object ids of the dimensions, which pick their input cells; a soil layer's is the base + its
// index.
const long kIdLength = 1;
// A dimension or text carries its id so that it can be tied to its input; the foot's width
// dimension and both foot texts share kIdFoot, and by-area sections use kIdArea and kIdPerimeter
// for their two texts.
const long kIdFootHeight = 2;
const long kIdFoot = 3;
const long kIdDiameter = 4;
const long kIdWidth = 5;
const long kIdDepth = 6;
const long kIdArea = 8;
const long kIdPerimeter = 9;
// The layer dimension of band segment k gets kIdLayerBase + k, for example 258 for k = 2, which
// lies above every fixed id.
const long kIdLayerBase = 256;

// Offsets of the dimension lines: beside the side view's lines, under and right of the section.
const double kSideOffset = -0.001;
// kSideOffset is the offset of every side view dimension; the section's horizontal dimension takes
// -kSectionOffset, its vertical one +kSectionOffset.
const double kSectionOffset = 0.001;

// The head loads: arrow length, head length and text height.
const double kHeadLoadLength = 2.0;
// These are passed unchanged to DrawHeadLoads at the layout's headLoad point.
const double kHeadLoadHead = 0.3;
const double kHeadLoadText = 1.0;

// kCircleSegments sets the facets of the by-area outline, the 3D cylinder and the 3D frustum;
// kFootSteps sets the steps of the 3D foot; the two view titles are drawn at kTitleScale times ts.
const int kCircleSegments = 28;
const int kFootSteps = 10;
const double kTitleScale = 1.1;

// Which entries the sketches' context menus get: the text size, groundwater and the picture
// for the result document in 2D; dimensions, text size, groundwater and the soil in 3D.
const int kMenu2D[] = { 1, 3, 10 };
// Each number is an index into SketchMenuRequest::entries that MenuRequest switches on.
const int kMenu3D[] = { 0, 1, 3, 11 };

// Every text of the sketch is looked up by kTrApp, kTrFile and kTrSection with TERVAN_Translate;
// kEs is the one label drawn as it stands, without this lookup.
CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

// N is the array's length, taken at compile time; the value-initialised request leaves every entry
// false except the listed ones.
template <size_t N>
SketchMenuRequest MenuRequest(const int (&indexes)[N])
{
    SketchMenuRequest request = {};
    for (int i : indexes)
        request.entries[i] = true;
    return request;
}

// The corners run top-left, top-right, bottom-right, bottom-left, so DrawPolygon and
// DrawExtrusion3D get one closed quadrilateral.
XYVector BoxPoints(const SketchLayout::Box& box)
{
    return { { box.left, box.top }, { box.right, box.top }, { box.right, box.bottom }, { box.left, box.bottom } };
}

// The sketch's x and y become the point's second and third members and z is the depth across the
// view; the first member is always 0.0001.
XYZ Point3D(const XY& p, double z)
{
    return { 0.0001, p.x, p.y, z };
}

// The tops and bottoms of the soil band's segments: the band's top, each layer boundary, the
// band's bottom.
std::vector<double> BandLevels(const SketchData& data, const SketchLayout& layout)
{
    // Example: band top 0, layer depths 2 and 5, band bottom -8 give the levels 0, -2, -5, -8, so
    // three segments, one more than the number of depths.
    std::vector<double> levels = { layout.band.top };
    for (double dDepth : data.layerDepths)
        levels.push_back(layout.band.top - dDepth);
    levels.push_back(layout.band.bottom);
    return levels;
}
}

// Both Draw2D and Draw3D index m_bome[size - 1] for the band colours, so a sketch also needs at
// least one layer.
bool CPelkQData::HasSketch()
{
    // A pile of no or negative length drew mirrored over its soil: no pile, no sketch.
    const double dLength = m_geom.laenge.GetValue();
    return !m_bome.empty() && std::isfinite(dLength) && dLength > 0.0;
}

void CPelkQData::FillSketchMenu2D(CVistrel2D* pGraph)
{
    FillGraphMenu2D(pGraph, &m_view, MenuRequest(kMenu2D));
}

void CPelkQData::FillSketchMenu3D(CVistrel3D* pGraph)
{
    FillGraphMenu3D(pGraph, &m_view, MenuRequest(kMenu3D));
}

CPilePreview* CPelkQData::GetPreview() const
{
    return m_pPreviewDlg;
}

// The preview passed in must be a CPelkQPreviewDlg, since static_cast does not check the type.
void CPelkQData::SetPreview(CPilePreview* pPreview)
{
    m_pPreviewDlg = static_cast<CPelkQPreviewDlg*>(pPreview);
}

void CPelkQData::ShowResultSketch(int nResultId)
{
    // SelectResultDiagram draws nothing when the id equals the diagram already shown.
    SelectResultDiagram(nResultId);
}

void CPelkQData::Draw2D(CVistrel2D* pGraph)
{
    // A NULL argument means the preview's own 2D control; without a preview dialog nothing is
    // drawn.
    if (pGraph == NULL)
        pGraph = m_pGraph2D;
    if (m_pPreviewDlg == NULL || pGraph == NULL)
        return;
    if (!HasSketch()) {
        ClearSketch2D(pGraph);
        return;
    }

    SketchData data;
    // ComputeSketchLayout reads the filled data, so FillSketchData must run first.
    FillSketchData(data);
    SketchLayout layout;
    ComputeSketchLayout(layout, data);

    CDrawContext dc;
    // SetupView returns in ts a text size derived from 4 × schriftgrad2d; ts also widens the
    // drawing area by one text size on each side and sets the size of the stiffness arrow's head.
    double ts = 0.0;
    dc.SetupView(pGraph, layout.worldMin.x, layout.worldMin.y, layout.worldMax.x, layout.worldMax.y,
                 4.0 * m_view.schriftgrad2d, &ts, true, true);
    dc.StartDrawing(pGraph, layout.worldMin.x - ts, layout.worldMin.y - ts, layout.worldMax.x + ts,
                    layout.worldMax.y + ts, kWhite, kTitleSize);
    pGraph->SetAutoExtent(TRUE);
    pGraph->DrawDimension(layout.worldMin.x, layout.worldMin.y, layout.worldMin.x, layout.worldMin.y, 0.0, 0.0, 0.0,
                          0.0, " ", 2, FALSE, 0);
    FillSketchMenu2D(pGraph);
    // The title is the position's name from m_geom.bez.
    dc.SetTitle(pGraph, m_geom.bez, kTitlePosition, kTitleSize, false);

    // The ground block with the layer boundaries, the pile in it. StartDrawing leaves a white
    // pen, so every outline gets its colour here.
    dc.SetLineAndFill(pGraph, kBlack, kSolid, data.groundColour, kFillSolid);
    dc.DrawPolygon(pGraph, BoxPoints(layout.ground));
    dc.SetLine(pGraph, kBlack, kDotted);
    for (double dDepth : data.layerDepths)
        dc.DrawLine(pGraph, layout.ground.left, layout.ground.top - dDepth, layout.ground.right,
                    layout.ground.top - dDepth);
    dc.SetLineAndFill(pGraph, kBlack, kSolid, data.pileColour, kFillSolid);
    dc.DrawPolygon(pGraph, layout.outline);

    // The soil band in the layers' colours with each layer's stiffness beside it; below the last
    // layer the soil goes on as that layer.
    const std::vector<double> levels = BandLevels(data, layout);
    const double esWidth = data.aux[SketchData::AUX_ES_WIDTH];
    const size_t nLayers = m_bome.size();
    for (size_t k = 0; k + 1 < levels.size(); ++k) {
        const double top = levels[k];
        const double bottom = levels[k + 1];
        // Segments past the last layer reuse its colour: with two layers and three segments, k = 2
        // takes m_bome[1].
        const COLORREF colour = data.GetLayerColour(m_bome[std::min(k, nLayers - 1)].art);
        dc.SetLineAndFill(pGraph, kBlack, kSolid, colour, kFillSolid);
        dc.DrawRectangle(pGraph, layout.band.left, top, layout.band.right, bottom);
        // Widths scale each layer's stiffness against the largest: esTop 20 with maxEs 40 and
        // esWidth 2 gives 1.0; the segment below the last layer gets width 0.
        const double wTop = k < nLayers ? data.esTop[k] / data.maxEs * esWidth : 0.0;
        const double wBottom = k < nLayers ? data.esBottom[k] / data.maxEs * esWidth : 0.0;
        const double x = layout.esTop.x;
        dc.SetLineStyle(pGraph, kInvisible);
        // The polygon is filled with its outline hidden; only the sloped edge and the bottom edge
        // are stroked, and the left edge is covered by the axis drawn next.
        dc.DrawPolygon(pGraph, { { x, top }, { x + wTop, top }, { x + wBottom, bottom }, { x, bottom } });
        dc.SetLine(pGraph, kBlack, kSolid);
        dc.DrawLine(pGraph, x + wTop, top, x + wBottom, bottom);
        dc.DrawLine(pGraph, x, bottom, x + wBottom, bottom);
    }

    // The stiffness axis.
    dc.SetLineAndFill(pGraph, kBlack, kSolid, kBlack, kFillSolid);
    // The arrow runs from esTop to esArrowEnd; the plain line then carries the axis down to
    // esBottom, beside all band segments.
    dc.DrawArrow(pGraph, layout.esTop.x, layout.esTop.y, layout.esArrowEnd.x, layout.esArrowEnd.y, ts, 0);
    dc.DrawLine(pGraph, layout.esTop.x, layout.esTop.y, layout.esBottom.x, layout.esBottom.y);
    dc.DrawAlignedText(pGraph, layout.esLabel.x, layout.esLabel.y, 2, kEs, 0);

    // Dimensions of the side view; each picks its input cell.
    const double dimText = dc.m_style.textHeight;
    dc.DrawDimension(pGraph, layout.lengthDimension[0].x, layout.lengthDimension[0].y, layout.lengthDimension[1].x,
                     layout.lengthDimension[1].y, kSideOffset, 0.0, data.lengthText, kIdLength, dimText, 0);
    if (data.bFoot) {
        dc.DrawDimension(pGraph, layout.footDimension[0].x, layout.footDimension[0].y, layout.footDimension[1].x,
                         layout.footDimension[1].y, kSideOffset, 0.0, data.footHeightText, kIdFootHeight, dimText,
                         0);
        // The foot's width dimension joins the third points of footLeft and footRight with blank
        // text; the two foot texts at footText show title and value instead.
        dc.DrawDimension(pGraph, layout.footLeft[2].x, layout.footLeft[2].y, layout.footRight[2].x,
                         layout.footRight[2].y, kSideOffset, 0.0, " ", kIdFoot, dimText, 0);
        dc.DrawText(pGraph, layout.footText[0].x, layout.footText[0].y, data.footTitle, kIdFoot);
        dc.DrawText(pGraph, layout.footText[1].x, layout.footText[1].y, data.footText, kIdFoot);
    }
    // Each band segment gets its own dimension, from the same levels the band was filled with.
    for (size_t k = 0; k + 1 < levels.size(); ++k)
        dc.DrawDimension(pGraph, layout.layerDimensionX, levels[k], layout.layerDimensionX, levels[k + 1],
                         kSideOffset, 0.0, " ", kIdLayerBase + static_cast<long>(k), dimText, 0);

    dc.DrawHeadLoads(pGraph, layout.headLoad.x, layout.headLoad.y, kHeadLoadLength, kHeadLoadHead, kHeadLoadText,
                     false, true, true, true, false, false, false);

    // The cross section.
    const double s = data.aux[SketchData::AUX_SECTION_SCALE];
    dc.SetLineAndFill(pGraph, kBlack, kSolid, data.groundColour, kFillSolid);
    dc.DrawPolygon(pGraph, BoxPoints(layout.sectionFrame));
    dc.SetFillColour(pGraph, data.pileColour);
    const SketchLayout::Box& shape = layout.sectionShape;
    // At most one shape is filled; when none of bRound, bRectangular and bByArea is set the frame
    // stays empty.
    if (data.bRound)
        dc.DrawCircleShape(pGraph, layout.sectionCentre.x, layout.sectionCentre.y, s * data.depth);
    else if (data.bRectangular)
        dc.DrawRectangle(pGraph, shape.left, shape.top, shape.right, shape.bottom);
    else if (data.bByArea)
        dc.DrawPolygon(pGraph, MakeSectionOutline(0, layout.sectionCentre.x, layout.sectionCentre.y,
                                                  s * data.depth / 2.0, kCircleSegments));
    if (data.bRound || data.bRectangular) {
        // Round sections dimension their diameter, rectangular ones their depth; by-area sections
        // get area and perimeter texts instead.
        dc.DrawDimension(pGraph, layout.sectionDimensionH[0].x, layout.sectionDimensionH[0].y,
                         layout.sectionDimensionH[1].x, layout.sectionDimensionH[1].y, 0.0, -kSectionOffset,
                         data.bRound ? data.diameterText : data.depthText, data.bRound ? kIdDiameter : kIdDepth,
                         dimText, 0);
    }
    if (data.bRectangular)
        dc.DrawDimension(pGraph, layout.sectionDimensionV[0].x, layout.sectionDimensionV[0].y,
                         layout.sectionDimensionV[1].x, layout.sectionDimensionV[1].y, kSectionOffset, 0.0,
                         data.widthText, kIdWidth, dimText, 0);
    if (data.bByArea) {
        dc.DrawText(pGraph, layout.sectionText[0].x, layout.sectionText[0].y, data.areaText, kIdArea);
        dc.DrawText(pGraph, layout.sectionText[1].x, layout.sectionText[1].y, data.perimeterText, kIdPerimeter);
    }

    // The size is raised only after all dimensions and texts, so just the two view titles use it:
    // ts 0.5 gives 0.55.
    dc.SetTextSize(pGraph, static_cast<float>(kTitleScale * ts), kFontSize);
    dc.DrawText(pGraph, layout.sideTitle.x, layout.sideTitle.y, Translate(kSideView), 0);
    dc.DrawAlignedText(pGraph, layout.sectionTitle.x, layout.sectionTitle.y, 2, Translate(kSection), 0);
    dc.EndDrawing(pGraph);
}

void CPelkQData::Draw3D(CVistrel3D* pGraph)
{
    // Falls back and leaves as Draw2D does; without a sketch the 3D control is cleared.
    if (pGraph == NULL)
        pGraph = m_pGraph3D;
    if (m_pPreviewDlg == NULL || pGraph == NULL)
        return;
    if (!HasSketch()) {
        ClearSketch3D(pGraph);
        return;
    }

    CDrawContext dc;
    SketchData data;
    FillSketchData(data);
    SketchLayout layout;
    ComputeSketchLayout(layout, data);
    const double u = data.aux[SketchData::AUX_MARGIN];
    const double gap = data.aux[SketchData::AUX_DIMENSION_GAP];
    const double D = data.depth;
    const double b = data.width;

    double ts = 0.0;
    // SetupView here gets the 2D control and the 3D text degree; the ts it returns sizes the 3D
    // text, and the 2D control's auto extent is then switched off.
    dc.SetupView(m_pGraph2D, layout.worldMin.x, layout.worldMin.y, layout.worldMax.x, layout.worldMax.y,
                 4.0 * m_view.schriftgrad3d, &ts, false, true);
    dc.SetTextSize3D(pGraph, static_cast<float>(ts), kFontSize);
    dc.ShowAxes3D(pGraph, FALSE, TRUE, TRUE);
    if (m_pGraph2D != NULL)
        m_pGraph2D->SetAutoExtent(FALSE);
    dc.SetBackground3D(pGraph, PaletteBackground3D);
    FillSketchMenu3D(pGraph);

    // The pile in the plane of the side view, its depth along z.
    dc.SetLine3D(pGraph, data.pileColour3D, kSolid);
    const XYZ head = Point3D(layout.head, 0.0);
    const XYZ shaftEnd = Point3D(layout.shaftEnd, 0.0);
    const XYZ footEnd = Point3D(layout.footEnd, 0.0);
    // A rectangular shaft is extruded from the layout's first four shaft points between z = b/2
    // and -b/2; other shapes become a cylinder of depth D from head to shaftEnd.
    if (data.bRectangular)
        dc.DrawExtrusion3D(pGraph, XYVector(layout.shaft, layout.shaft + 4), b / 2.0, -b / 2.0);
    else
        dc.DrawCylinder3D(pGraph, head, shaftEnd, static_cast<float>(D), kCircleSegments);
    if (data.bFoot) {
        // The foot runs from shaftEnd to footEnd, widening from the shaft's size to footDiameter.
        if (data.bRectangular)
            dc.DrawTaperedBox3D(pGraph, footEnd, shaftEnd, static_cast<float>(b), static_cast<float>(D),
                                static_cast<float>(data.footDiameter), kFootSteps);
        else
            dc.DrawFrustum3D(pGraph, footEnd, shaftEnd, static_cast<float>(D), static_cast<float>(data.footDiameter),
                             kCircleSegments, kFootSteps);
    }

    // The ground block and the soil layers around the pile.
    if (m_view.erdreich3d) {
        // The block's half depth covers the wider of shaft and foot plus the margin: b 0.6, foot
        // 1.2 and u 0.5 give 1.1.
        const double g = (data.bFoot ? std::max(b, data.footDiameter) : b) / 2.0 + u;
        dc.SetLine3D(pGraph, data.groundColour3D, kSolid);
        dc.DrawExtrusion3D(pGraph, BoxPoints(layout.ground), g, -g);
        const std::vector<double> levels = BandLevels(data, layout);
        for (size_t k = 0; k + 1 < levels.size(); ++k) {
            // Same segments and colours as the 2D band, each extruded to the block's depth.
            dc.SetLine3D(pGraph, data.GetLayerColour(m_bome[std::min(k, m_bome.size() - 1)].art), kSolid);
            dc.DrawExtrusion3D(pGraph,
                               BoxPoints({ layout.band.left, levels[k], layout.band.right, levels[k + 1] }), g, -g);
        }
    }

    if (m_view.bemassung3d) {
        // Dimensions in front of the pile lie gap beyond the margin: b 0.6, u 0.5 and gap 0.2 give
        // z = 1.0.
        const double zd = b / 2.0 + u + gap;
        if (data.bRound || data.bRectangular) {
            // The shaft's top edge turned square to its axis.
            const double dCos = std::cos(data.angle);
            const double dSin = std::sin(data.angle);
            // Only x of the first two shaft points is used; at angle 0 they map to (x, 0), at
            // other angles onto the line turned by the angle.
            const XY left = { layout.shaft[0].x * dCos, -layout.shaft[0].x * dSin };
            const XY right = { layout.shaft[1].x * dCos, -layout.shaft[1].x * dSin };
            dc.DrawDimension3D(pGraph, Point3D(left, zd), Point3D(right, zd),
                               data.bRound ? data.diameterText : data.depthText);
        }
        if (data.bRectangular) {
            // The width dimension runs along z at the ground block's top right corner, shifted
            // right by gap.
            const XY corner = { layout.ground.right + gap, layout.ground.top };
            dc.DrawDimension3D(pGraph, Point3D(corner, b / 2.0), Point3D(corner, -b / 2.0), data.widthText);
        }
        dc.DrawDimension3D(pGraph, Point3D(layout.lengthDimension[0], 0.0), Point3D(layout.lengthDimension[1], 0.0),
                           data.lengthText);
        if (data.bFoot) {
            dc.DrawDimension3D(pGraph, Point3D(layout.footDimension[0], 0.0), Point3D(layout.footDimension[1], 0.0),
                               data.footHeightText);
            dc.DrawDimension3D(pGraph, Point3D(layout.footLeft[2], zd), Point3D(layout.footRight[2], zd),
                               data.footDiameterText);
        }
    }

    dc.SetLine3D(pGraph, kBlack, kSolid);
    // The labels state that the sketch's y and z axes point opposite to the 3D control's.
    dc.SetAxisLabels3D(pGraph, TRUE, "X", "-Z", "-Y");
    dc.UpdateScene3D(pGraph);
}
