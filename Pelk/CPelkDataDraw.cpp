// CPelkData: the side view with the soil-value diagram and the cross-section on the preview's
// 2D control.
#include "CPelkData.h"

#include <algorithm>

#include "CDrawContext.h"
#include "CPelkPreviewDlg.h"
#include "CVistrel2D.h"
#include "NumberHelpers.h"
#include "PelkSketchIds.h"
#include "SectionOutline.h"

namespace
{
const char* const kTrSection = "PelkDraft";

const char* const kSideView    = "Seitenansicht";
const char* const kSection     = "Querschnitt";
const char* const kSoilValues  = "qc,cu*100";

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// Line styles of the control: solid, the layer boundaries, the outline of a soil-value bar.
const int kSolid = 0;
const int kLayerLine = 3;
const int kBarLine = 4;
const int kFillSolid = 0;

const short kTitlePosition = 36;
const int kTitleSize = 25;
const short kFontSize = 16;
const double kTitleScale = 1.1;

// Dimension lines beside the side view's lines; the section's side dimension on the other side.
// A dimension across (the foot's and the section's width) lies a thousandth below its points: a
// negative offset along x would draw a line beyond its left end.
const double kOffset = -0.001;
const double kSideOffset = 0.001;
const double kBelow = -0.001;

// The free shape's section: the cross-shaped outline.
const int kFreeOutline = 1;
const int kOutlinePoints = 28;

// Axis symbols: lower left (X, Z) under the side view, lower right (X, Y) under the section.
const int kLowerLeft = 9;
const int kLowerRight = 10;
const int kAxisSize = 10;

// The 2D menu: the text size and the take-over into the output document.
const int kMenu2D[] = { 1, 10 };

XYVector Box(const XY& p1, const XY& p2, const XY& p3, const XY& p4)
{
    return { p1, p2, p3, p4 };
}
}

bool CPelkData::HasSketch()
{
    return !m_bome.empty();
}

void CPelkData::FillSketchMenu2D(CVistrel2D* pGraph)
{
    if (pGraph == NULL)
        return;
    SketchMenuRequest request = {};
    for (int i : kMenu2D)
        request.entries[i] = true;
    FillGraphMenu2D(pGraph, &m_view, request);
}

CPilePreview* CPelkData::GetPreview() const
{
    return m_pPreviewDlg;
}

void CPelkData::SetPreview(CPilePreview* pPreview)
{
    m_pPreviewDlg = static_cast<CPelkPreviewDlg*>(pPreview);
}

void CPelkData::Draw2D(CVistrel2D* pGraph)
{
    if (m_pPreviewDlg == NULL)
        return;
    DrawSideView(pGraph != NULL ? pGraph : m_pGraph2D);
}

void CPelkData::DrawSideView(CVistrel2D* pGraph)
{
    if (!HasSketch())
        return;
    PelkDraftData data;
    ComputeDraftData(data);
    PelkDraftGeometry g;
    ComputeDraftGeometry(g, data);
    if (pGraph == NULL)
        return;

    CDrawContext dc;
    double t = 0.0;
    dc.SetupView(pGraph, g.viewMin.x, g.viewMin.y, g.viewMax.x, g.viewMax.y, 4.0 * m_view.schriftgrad2d, &t, true,
                 true);
    dc.StartDrawing(pGraph, g.viewMin.x, g.viewMin.y, g.viewMax.x, g.viewMax.y + t, kWhite, kTitleSize);
    pGraph->SetAutoExtent(TRUE);
    pGraph->DrawDimension(g.viewMin.x, g.viewMin.y, g.viewMin.x, g.viewMin.y, 0.0, 0.0, 0.0, 0.0, " ", 2, FALSE, 0);
    FillSketchMenu2D(pGraph);
    dc.SetTitle(pGraph, m_geom.bez, kTitlePosition, kTitleSize, false);

    // The soil block with its layer boundaries and the pile in it; StartDrawing leaves a white
    // line, so every outline gets its colour here.
    dc.SetLineAndFill(pGraph, kBlack, kSolid, data.soilColour, kFillSolid);
    dc.DrawPolygon(pGraph, Box(g.soilTopLeft, g.soilTopRight, g.soilBottomRight, g.soilBottomLeft));
    dc.SetLine(pGraph, kBlack, kLayerLine);
    for (double z : data.layerBottoms)
        dc.DrawLine(pGraph, g.soilTopLeft.x, -0.01 - z, g.soilTopRight.x, -0.01 - z);
    dc.SetLineAndFill(pGraph, kBlack, kSolid, data.pileFill, kFillSolid);
    dc.DrawPolygon(pGraph, g.ShaftOutline(data.hasFoot));

    // The soil values as bars in the kinds' colours, one band more than there are bottoms.
    const size_t nBottoms = data.layerBottoms.size();
    const double x0 = g.diagramOrigin.x;
    double yTop = -0.01;
    double xPrevious = x0;
    for (size_t i = 0; i <= nBottoms; ++i) {
        const double yBottom = i < nBottoms ? -0.01 - data.layerBottoms[i] : g.soilBottomRight.y;
        const double xRight = i < data.soilValues.size() ? x0 + data.soilValues[i] / data.soilValueMax * data.barMax : x0;
        dc.SetFill(pGraph, data.KindColour(m_bome[std::min(i, m_bome.size() - 1)].art), kFillSolid);
        dc.SetLine(pGraph, kBlack, kBarLine);
        dc.DrawPolygon(pGraph, Box({ x0, yTop }, { xRight, yTop }, { xRight, yBottom }, { x0, yBottom }));
        dc.SetLine(pGraph, kBlack, kSolid);
        dc.DrawLine(pGraph, xRight, yBottom, xRight, yTop);
        dc.DrawLine(pGraph, xRight, yTop, xPrevious, yTop);
        xPrevious = xRight;
        yTop = yBottom;
    }
    dc.SetLine(pGraph, kBlack, kSolid);
    dc.SetFill(pGraph, kBlack, kFillSolid);
    dc.DrawArrow(pGraph, g.diagramOrigin.x, g.diagramOrigin.y, g.diagramAxisEnd.x, g.diagramAxisEnd.y, t, 0);
    dc.DrawLine(pGraph, g.diagramOrigin.x, g.diagramOrigin.y, g.diagramBottom.x, g.diagramBottom.y);
    dc.DrawAlignedText(pGraph, g.diagramLabel.x, g.diagramLabel.y, 2, kSoilValues, 0);

    // Dimensions of the side view; each picks its input cell.
    dc.DrawDimension(pGraph, g.lengthDimTop.x, g.lengthDimTop.y, g.lengthDimBottom.x, g.lengthDimBottom.y, kOffset, 0.0,
                     data.lText, SketchLength, 0.0, 0);
    if (data.hasFoot) {
        dc.DrawDimension(pGraph, g.footDimTop.x, g.footDimTop.y, g.footDimBottom.x, g.footDimBottom.y, kOffset, 0.0,
                         data.hfText, SketchFootHeight, 0.0, 0);
        dc.DrawDimension(pGraph, g.footWidthLeft.x, g.footWidthLeft.y, g.footWidthRight.x, g.footWidthRight.y, 0.0,
                         kBelow, " ", SketchFoot, 0.0, 0);
        // Two lines a text height and a half apart at least, below the foot's dimension.
        const double dLine = std::max(g.footLabelFirst.y - g.footLabelSecond.y, 1.5 * t);
        const double yFirst = std::min(g.footLabelFirst.y, g.footWidthLeft.y - data.dimSpacing - t);
        dc.DrawText(pGraph, g.footLabelFirst.x, yFirst, data.footLabel, SketchFoot);
        dc.DrawText(pGraph, g.footLabelSecond.x, yFirst - dLine, data.footText, SketchFoot);
    }
    const double xLayers = g.soilTopRight.x + data.dimSpacing;
    double yPrevious = -0.01;
    for (size_t i = 0; i <= nBottoms; ++i) {
        const double y = i < nBottoms ? -0.01 - data.layerBottoms[i] : g.soilBottomRight.y;
        dc.DrawDimension(pGraph, xLayers, yPrevious, xLayers, y, kOffset, 0.0, " ",
                         SketchFirstLayer + static_cast<long>(i), 0.0, 0);
        yPrevious = y;
    }

    // The load along the pile axis onto the head.
    dc.DrawLeaderLabel(pGraph, g.loadTip.x, g.loadTip.y, 1.0, data.loadLength, 1.0, RadToDeg(-data.a), 0, "", -1.0,
                       false, 0x20);

    // The cross-section at twice the scale.
    dc.SetLineAndFill(pGraph, kBlack, kSolid, data.soilColour, kFillSolid);
    dc.DrawPolygon(pGraph, Box(g.sectionBoxTopLeft, g.sectionBoxTopRight, g.sectionBoxBottomRight, g.sectionBoxBottomLeft));
    dc.SetLineAndFill(pGraph, kBlack, kSolid, data.pileFill, kFillSolid);
    if (data.isCircular) {
        dc.DrawCircleShape(pGraph, g.sectionCentre.x, g.sectionCentre.y, data.sectionScale * data.d);
        dc.DrawDimension(pGraph, g.sectionDimLeft.x, g.sectionDimLeft.y, g.sectionDimRight.x, g.sectionDimRight.y,
                         0.0, kBelow, data.sdText, SketchDiameter, 0.0, 0);
    }
    else if (data.isRectangular) {
        dc.DrawRectangle(pGraph, g.sectionTopLeft.x, g.sectionTopLeft.y, g.sectionBottomRight.x, g.sectionBottomRight.y);
        dc.DrawDimension(pGraph, g.sectionDimLeft.x, g.sectionDimLeft.y, g.sectionDimRight.x, g.sectionDimRight.y,
                         0.0, kBelow, data.dText, SketchThickness, 0.0, 0);
        dc.DrawDimension(pGraph, g.sectionSideDimTop.x, g.sectionSideDimTop.y, g.sectionSideDimBottom.x,
                         g.sectionSideDimBottom.y, kSideOffset, 0.0, data.bText, SketchWidth, 0.0, 0);
    }
    else if (data.isFree) {
        dc.DrawPolygon(pGraph, MakeSectionOutline(kFreeOutline, g.sectionCentre.x, g.sectionCentre.y,
                                                  data.sectionScale * data.d * 0.5, kOutlinePoints));
        dc.DrawText(pGraph, g.sectionTextFirst.x, g.sectionTextFirst.y, data.areaText, SketchArea);
        dc.DrawText(pGraph, g.sectionTextSecond.x, g.sectionTextSecond.y, data.perimeterText, SketchPerimeter);
    }

    dc.SetTextSize(pGraph, static_cast<float>(kTitleScale * t), kFontSize);
    dc.DrawAlignedText(pGraph, g.sideViewTitle.x, g.sideViewTitle.y, 1, Translate(kTrSection, kSideView), 0);
    dc.DrawAlignedText(pGraph, g.sectionTitle.x, g.sectionTitle.y, 2, Translate(kTrSection, kSection), 0);
    dc.DrawAxisCross(pGraph, kLowerLeft, false, "X", false, "Z", kAxisSize);
    dc.DrawAxisCross(pGraph, kLowerRight, false, "X", false, "Y", kAxisSize);
    dc.EndDrawing(pGraph);
}
