// The input check before a calculation: what cannot make a pile is an error that names its
// input cell; a soil layer that lies wholly below the pile foot is a warning, since the
// calculation leaves it out.
#include "CPelkQData.h"

#include <algorithm>
#include <cmath>

#include "CPileMainDlg.h"
#include "CPlauCtrlV2.h"
#include "PelkQResource.h"

namespace
{
// Tabs of the main dialog.
const int kTabGeometry = 2;
const int kTabSoil     = 3;
const int kTabLoads    = 4;
// Columns of the values in the grids.
const int kGeometryValue  = 3;
const int kSoilRow        = 1;
const int kSoilThickness  = 3;
const int kLoadCase       = 1;
const int kLoadNode       = 4;
const int kLoadDistance   = 5;
const int kLoadFirstValue = 6;
const int kLoadWidth      = 8;
// Rows of the geometry grids: length, diameter, supplementary height; ground.
const int kRowLength   = 1;
const int kRowDiameter = 2;
const int kRowD1       = 3;
const int kRowGround   = 1;
// Depths closer than this are the same (sums of layer thicknesses round).
const double kSameDepth = 1e-6;

const char* const kMsgDiameter   = "GEOM Durchmesser des Pfahls <= 0";
const char* const kMsgD1         = "GEOM stat. Ergänzungshöhe < 0";
const char* const kMsgLength     = "GEOM Länge des Pfahls <= 0";
const char* const kMsgDiameterInf = "GEOM Durchmesser des Pfahls ist keine endliche Zahl";
const char* const kMsgD1Inf       = "GEOM stat. Ergänzungshöhe ist keine endliche Zahl";
const char* const kMsgLengthInf   = "GEOM Länge des Pfahls ist keine endliche Zahl";
const char* const kMsgGround     = "GEOM Oberkante Gelände liegt nicht über dem Pfahlfuß";
const char* const kMsgNoLayer    = "BOME Keine Bodenschicht eingegeben";
const char* const kMsgLayerHead  = "BOME Dicke der ";
const char* const kMsgLayerTail  = ". Schicht <= 0";
const char* const kMsgLayerSum   = "BOME Summe Dicke der Schichten < Pfahllänge";
const char* const kMsgBelowHead  = "BOME Die ";
const char* const kMsgBelowTail  = ". Schicht liegt unter dem Pfahlfuß und wird nicht berücksichtigt";
const char* const kMsgNode       = "LAST Knoten liegt außerhalb des Pfahls";
const char* const kMsgOrdinates  = "LAST Lastordinaten = 0.0";
const char* const kMsgLoadWidth  = "LAST Lastbreite = 0.0";
// A line load is taken whole or not at all: the part outside the pile would be lost unseen.
const char* const kMsgLoadHead   = "LAST Die ";
const char* const kMsgAboveHead  = ". Last beginnt über dem Pfahlkopf";
const char* const kMsgBelowFoot  = ". Last reicht über den Pfahlfuß hinaus";

// The stiffness moduli of soils in MN/m², as the soil grid takes them: from peat and soft clay to
// very dense gravel. A value beyond is most likely typed in kN/m².
const CPlauCtrlV2::CSoilValueRange kModulusRanges[] = {
    { "BOME Steifemodul Eso der ", 0.1, 1000.0, "MN/m²" },
    { "BOME Steifemodul Esu der ", 0.1, 1000.0, "MN/m²" },
};
const int kSoilEso = 5;
// Unit weights of soils above the water table, from peat to dense gravel; below it the
// calculation takes 10 kN/m³ off.
const CPlauCtrlV2::CSoilValueRange kWeightRange = { "BOME Wichte der ", 10.0, 25.0, "kN/m³" };
const int kSoilWeight = 7;
const int kSoilFriction = 8;
const int kSoilCohesion = 10;
const char* const kMsgEsoNegative      = "BOME Steifemodul Eso der ";
const char* const kMsgEsuNegative      = "BOME Steifemodul Esu der ";
const char* const kMsgWeightNegative   = "BOME Wichte der ";
const char* const kMsgFrictionNegative = "BOME Reibungswinkel der ";
const char* const kMsgCohesionNegative = "BOME Kohäsion der ";
const char* const kMsgNegativeTail     = ". Schicht < 0";

CString NumberedText(const char* pszHead, size_t nIndex, const char* pszTail)
{
    return CPlauCtrlV2::NumberedText(&CPelkQData::TranslateData, pszHead, nIndex, pszTail);
}
}

bool CPelkQData::CheckPlausibilityV2(CPlauCtrlV2* pMessages, int nFlags)
{
    pMessages->RemoveAll();
    // Without a main dialog ("SilentCalc") the messages carry no grid to jump to.
    CPileMainDlg* pDlg = dynamic_cast<CPileMainDlg*>(m_pMainDlg);
    pMessages->m_pMainDlg = pDlg;
    pMessages->m_pTabCtrl = pDlg != NULL ? &pDlg->m_tab : NULL;
    const auto grid = [pDlg](int nGridId) { return pDlg != NULL ? pDlg->GetInputGrid(nGridId) : NULL; };
    CTRXGridCtrl* const pGeometry = grid(IDC_GEOM_GRID01);
    CTRXGridCtrl* const pGround = grid(IDC_GEOM_GRID02);
    CTRXGridCtrl* const pSoil = grid(IDC_BOME_GRID);
    CTRXGridCtrl* const pLoads = grid(IDC_LAST_LOADS);
    CTRXGridCtrl* const pLoadCases = grid(IDC_LAST_LOADCASES);
    const auto error = [&](const CString& strText, int nTab, CTRXGridCtrl* pGrid, int nRow, int nColumn) {
        pMessages->AddMessage(CPlauCtrlV2::KIND_ERROR, strText, nTab, pGrid, nRow, nColumn);
    };
    // The dialog's leads to the cell; the data's holds in every route, with a window or without.
    if (pDlg != NULL)
        pDlg->AddFormulaErrors(pMessages);
    AddFormulaErrors(pMessages);
    // A value that must be above 0 (or, with bZero, at least 0); an infinite or undefined value
    // never passes.
    const auto checkGeometry = [&](const CDouble& value, bool bZero, const char* pszText, const char* pszInfinite,
                                   int nRow) {
        const double d = value.GetValue();
        if (!std::isfinite(d))
            error(TranslateData(pszInfinite), kTabGeometry, pGeometry, nRow, kGeometryValue);
        else if (bZero ? d < 0.0 : d <= 0.0)
            error(TranslateData(pszText), kTabGeometry, pGeometry, nRow, kGeometryValue);
    };

    // The calculation takes the diameter whatever the stored shape: the page edits no other.
    checkGeometry(m_geom.durchmesser, false, kMsgDiameter, kMsgDiameterInf, kRowDiameter);
    // The supplementary height is only reported: 0 is the usual value.
    checkGeometry(m_geom.d1, true, kMsgD1, kMsgD1Inf, kRowD1);
    checkGeometry(m_geom.laenge, false, kMsgLength, kMsgLengthInf, kRowLength);

    // The layers lie one below the other from the ground down, as the calculation places them.
    const double dLength = m_geom.laenge.GetValue();
    const bool bLength = std::isfinite(dLength) && dLength > 0.0;
    const double dGround = std::max(0.0, m_geom.okg.GetValue());
    const bool bGroundAbove = !bLength || dGround < dLength;
    if (!bGroundAbove)
        error(TranslateData(kMsgGround), kTabGeometry, pGround, kRowGround, kGeometryValue);
    if (m_bome.empty())
        error(TranslateData(kMsgNoLayer), kTabSoil, pSoil, 1, kSoilRow);
    double dBottom = dGround;
    bool bThicknesses = true;
    for (size_t i = 0; i < m_bome.size(); ++i) {
        const double d = m_bome[i].d.GetValue();
        const int nRow = static_cast<int>(i + 1);
        if (!(std::isfinite(d) && d > 0.0)) {
            error(NumberedText(kMsgLayerHead, i, kMsgLayerTail), kTabSoil, pSoil, nRow, kSoilThickness);
            bThicknesses = false;
        }
        else if (bLength && bGroundAbove && dBottom >= dLength - kSameDepth) {
            pMessages->AddMessage(CPlauCtrlV2::KIND_WARNING, NumberedText(kMsgBelowHead, i, kMsgBelowTail), kTabSoil,
                                  pSoil, nRow, kSoilRow);
        }
        if (std::isfinite(d))
            dBottom += d;
        // No soil has a negative value of these; beyond that, 0 is a value not given and one
        // far outside what soils have is most likely typed in another unit.
        const struct { double dValue; const CPlauCtrlV2::CSoilValueRange* pRange; const char* pszNegative; int nColumn; } values[] = {
            { m_bome[i].eso.GetValue(), &kModulusRanges[0], kMsgEsoNegative, kSoilEso },
            { m_bome[i].esu.GetValue(), &kModulusRanges[1], kMsgEsuNegative, kSoilEso + 1 },
            { m_bome[i].gamma.GetValue(), &kWeightRange, kMsgWeightNegative, kSoilWeight },
            { m_bome[i].phik.GetValue(), NULL, kMsgFrictionNegative, kSoilFriction },
            { m_bome[i].cohk.GetValue(), NULL, kMsgCohesionNegative, kSoilCohesion },
        };
        for (const auto& v : values) {
            if (v.dValue < 0.0)
                error(NumberedText(v.pszNegative, i, kMsgNegativeTail), kTabSoil, pSoil, nRow, v.nColumn);
            else if (v.dValue != 0.0 && v.pRange != NULL)
                pMessages->WarnOutsideRange(&TranslateData, *v.pRange, i, v.dValue, kTabSoil, pSoil, nRow, v.nColumn);
        }
    }
    // The soil must reach the foot; a new layer goes into the empty last row.
    if (bLength && bThicknesses && !m_bome.empty() && dBottom < dLength - kSameDepth)
        error(TranslateData(kMsgLayerSum), kTabSoil, pSoil, static_cast<int>(m_bome.size()) + 1, kSoilRow);

    for (size_t j = 0; j < m_last.loads.size(); ++j) {
        const CLastGruppe& load = m_last.loads[j];
        const int nRow = static_cast<int>(j + 1);
        CheckLoadCaseNumber(pMessages, &TranslateData, j, kTabLoads, pLoads, kLoadCase);
        if (load.knoten < 0 || load.knoten > static_cast<int>(m_bome.size()))
            error(TranslateData(kMsgNode), kTabLoads, pLoads, nRow, kLoadNode);
        // A load acts when any of its values does, whatever their signs.
        if (load.art == 0 && load.p.GetValue() == 0.0 && load.m.GetValue() == 0.0 && load.h.GetValue() == 0.0)
            error(TranslateData(kMsgOrdinates), kTabLoads, pLoads, nRow, kLoadFirstValue);
        if (load.art != 0 && load.pl.GetValue() == 0.0 && load.pr.GetValue() == 0.0)
            error(TranslateData(kMsgOrdinates), kTabLoads, pLoads, nRow, kLoadFirstValue);
        if (load.art != 0 && !(load.b.GetValue() > 0.0))
            error(TranslateData(kMsgLoadWidth), kTabLoads, pLoads, nRow, kLoadWidth);
        const double dTop = load.abstand.GetValue();
        if (load.art != 0 && dTop < -kSameDepth)
            error(NumberedText(kMsgLoadHead, j, kMsgAboveHead), kTabLoads, pLoads, nRow, kLoadDistance);
        if (load.art != 0 && bLength && load.b.GetValue() > 0.0 && dTop + load.b.GetValue() > dLength + kSameDepth)
            error(NumberedText(kMsgLoadHead, j, kMsgBelowFoot), kTabLoads, pLoads, nRow, kLoadWidth);
    }
    CheckLoadCaseActions(pMessages, &TranslateData, kTabLoads, pLoadCases);
    return pMessages->GetErrorCount() == 0;
}
