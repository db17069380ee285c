// CPelkData: the 3D view of the pile with its soil on the preview's 3D control.
#include "CPelkData.h"

#include <algorithm>
#include <cmath>

#include "CDrawColors.h"
#include "CDrawContext.h"
#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"
#include "TrigFunctions.h"

namespace
{
const COLORREF kBlack = RGB(0, 0, 0);
const int kSolid = 0;
const short kFontSize = 16;
const int kSegments = 28;
const int kFootSteps = 10;
// The height of a line of text in text heights: ascent and descent of the control's font.
const double kTextLine = 1.25;

// The 3D menu: dimensions, text size, the soil block.
const int kMenu3D[] = { 0, 1, 11 };
}

void CPelkData::FillSketchMenu3D(CVistrel3D* pGraph)
{
    if (pGraph == NULL)
        return;
    SketchMenuRequest request = {};
    for (int i : kMenu3D)
        request.entries[i] = true;
    FillGraphMenu3D(pGraph, &m_view, request);
}

void CPelkData::Draw3D(CVistrel3D* pGraph)
{
    if (m_pPreviewDlg == NULL)
        return;
    DrawScene(pGraph != NULL ? pGraph : m_pGraph3D);
}

void CPelkData::DrawScene(CVistrel3D* pGraph)
{
    if (!HasSketch() || pGraph == NULL)
        return;
    PelkDraftData data;
    ComputeDraftData(data);
    PelkDraftGeometry g;
    ComputeDraftGeometry(g, data);
    const double u = data.unit;

    // The text height is that of the 2D sketch over the same box; 0 without the 2D control.
    CDrawContext dc;
    double t = 0.0;
    if (m_pGraph2D != NULL)
        t = dc.SetupView(m_pGraph2D, g.viewMin.x, g.viewMin.y, g.viewMax.x, g.viewMax.y, 4.0 * m_view.schriftgrad3d,
                         NULL, false, true);
    dc.SetTextSize3D(pGraph, static_cast<float>(t), kFontSize);
    dc.ShowAxes3D(pGraph, FALSE, TRUE, TRUE);
    if (m_pGraph2D != NULL)
        m_pGraph2D->SetAutoExtent(FALSE);
    dc.SetBackground3D(pGraph, PaletteBackground3D);
    FillSketchMenu3D(pGraph);

    const double zPile = data.b / 2.0;
    const double zSoil = (data.hasFoot ? std::max(data.b, data.fd) : data.b) / 2.0 + u;
    const double zFront = data.b / 2.0 + u + data.dimSpacing;
    const XYZ head = SetPoint3D(g.head, 0.0);
    const XYZ shaftEnd = SetPoint3D(g.shaftEnd, 0.0);
    const XYZ footEnd = SetPoint3D(g.footEnd, 0.0);

    // The shaft and its foot in the plane of the side view, widths along z.
    dc.SetLine3D(pGraph, data.pileColour3D, kSolid);
    if (data.isRectangular)
        dc.DrawExtrusion3D(pGraph, { g.headLeft, g.headRight, g.shaftRight, g.shaftLeft }, zPile, -zPile);
    else
        dc.DrawCylinder3D(pGraph, head, shaftEnd, static_cast<float>(data.d), kSegments);
    if (data.hasFoot) {
        if (data.isCircular)
            dc.DrawFrustum3D(pGraph, footEnd, shaftEnd, static_cast<float>(data.sd), static_cast<float>(data.fd),
                             kSegments, kFootSteps);
        else if (data.isRectangular)
            dc.DrawTaperedBox3D(pGraph, footEnd, shaftEnd, static_cast<float>(data.b), static_cast<float>(data.d),
                                static_cast<float>(data.fd), kFootSteps);
        else
            dc.DrawFrustum3D(pGraph, footEnd, shaftEnd, static_cast<float>(data.d), static_cast<float>(data.fd),
                             kSegments, kFootSteps);
    }

    if (m_view.erdreich3d) {
        dc.SetLine3D(pGraph, data.soilColour3D, kSolid);
        dc.DrawExtrusion3D(pGraph, { g.soilTopLeft, g.soilTopRight, g.soilBottomRight, g.soilBottomLeft }, zSoil, -zSoil);
    }

    // The column of soil kinds, band for band as the 2D diagram.
    const size_t nBottoms = data.layerBottoms.size();
    double yTop = -0.01;
    for (size_t i = 0; i <= nBottoms; ++i) {
        const double yBottom = i < nBottoms ? -0.01 - data.layerBottoms[i] : g.soilBottomRight.y;
        dc.SetLine3D(pGraph, data.KindColour(m_bome[std::min(i, m_bome.size() - 1)].art), kSolid);
        dc.DrawExtrusion3D(pGraph,
                           { { g.stripTopLeft.x, yTop }, { g.stripTopRight.x, yTop }, { g.stripTopRight.x, yBottom },
                             { g.stripTopLeft.x, yBottom } },
                           zSoil, -zSoil);
        yTop = yBottom;
    }

    if (m_view.bemassung3d) {
        // The control writes a dimension's text at the middle of its line, facing the viewer and
        // running right and up from there. So each line lies where its text keeps clear of the
        // pile, of the soil block's edges and of the other texts, also when the scene is turned a
        // little (which brings the block's front edges out by a third of its depth): vertical
        // lines left of the block by their texts' widths, the head's above the pile, the foot's
        // under the block, the width across above the block's right.
        const double textLine = kTextLine * t;
        const auto width = [&dc, this, t](const char* pszText) {
            return m_pGraph2D != NULL ? dc.GetTextWidth(m_pGraph2D, pszText, static_cast<float>(t)) : 0.0;
        };
        const double textsEnd = g.soilTopLeft.x - 0.5 * zSoil - t;

        // The head edge turned square to the pile axis, in front of the pile, raised along the
        // axis so that the head's far rim stays below the text.
        XYVector edge = { g.headLeft, g.headRight };
        RotatePoints(edge, g.head.x, g.head.y, -data.a);
        const double rise = data.dimSpacing + zPile;
        for (XY& p : edge) {
            p.x += rise * std::sin(data.a);
            p.y += rise * std::cos(data.a);
        }
        if (data.isCircular)
            dc.DrawDimension3D(pGraph, SetPoint3D(edge[0], zFront), SetPoint3D(edge[1], zFront), data.sdText);
        else if (data.isRectangular) {
            dc.DrawDimension3D(pGraph, SetPoint3D(edge[0], zFront), SetPoint3D(edge[1], zFront), data.dText);
            // The width across, right of the block and of the head's text, above the column of soil
            // kinds.
            const XY corner = { std::max(g.soilTopRight.x + data.dimSpacing,
                                         MidValue(edge[0].x, edge[1].x) + width(data.dText) + t),
                                -0.01 + 0.5 * zSoil };
            dc.DrawDimension3D(pGraph, SetPoint3D(corner, zPile), SetPoint3D(corner, -zPile), data.bText);
        }
        double xFoot = g.footDimTop.x;
        double xLength = std::min(g.lengthDimTop.x, textsEnd - width(data.lText));
        if (data.hasFoot) {
            xFoot = std::min(xFoot, textsEnd - width(data.hfText));
            xLength = std::min(xLength, xFoot - data.dimSpacing);
        }
        dc.DrawDimension3D(pGraph, MakePoint3D(xLength, g.lengthDimTop.y, 0.0),
                           MakePoint3D(xLength, g.lengthDimBottom.y, 0.0), data.lText);
        if (data.hasFoot) {
            dc.DrawDimension3D(pGraph, MakePoint3D(xFoot, g.footDimTop.y, 0.0),
                               MakePoint3D(xFoot, g.footDimBottom.y, 0.0), data.hfText);
            // The foot's width, at its widest, moved down under the block with room for its text.
            const double yText = g.soilBottomLeft.y - 0.25 * t - textLine;
            const double drop = MidValue(g.footWidthLeft.y, g.footWidthRight.y) - yText;
            dc.DrawDimension3D(pGraph, MakePoint3D(g.footWidthLeft.x, g.footWidthLeft.y - drop, zFront),
                               MakePoint3D(g.footWidthRight.x, g.footWidthRight.y - drop, zFront), data.fdText);
        }
    }

    // The load mark on the axis above the head, where the side view draws its arrow.
    double direction[2] = { 0.0, 0.0 };
    AngleToDirection(direction, RadToDeg(-data.a));
    dc.DrawText3D(pGraph, SetPoint3D(g.loadTip, 0.0), 1.0, data.loadLength, 1.0,
                  SetPoint3D({ direction[0], direction[1] }, 0.0), "", -1.0);

    dc.SetLine3D(pGraph, kBlack, kSolid);
    dc.SetAxisLabels3D(pGraph, TRUE, "X", "-Z", "-Y");
    dc.UpdateScene3D(pGraph);
}
