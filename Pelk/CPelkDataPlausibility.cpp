// The input check before a calculation: errors and warnings of the geometry, the soil layers
// and the loads, each pointing to the input cell of the main dialog that holds the value.
#include "CPelkData.h"

#include "CPelkDlg.h"
#include "CPlauCtrlV2.h"

namespace
{
// Tabs of the main dialog.
const int kTabGeometry = 2;
const int kTabSoil     = 3;
const int kTabLoads    = 4;
// The column of the values in the geometry grids.
const int kValueColumn = 3;
// Columns of the loads grid: load case and load.
const int kLoadCase  = 1;
const int kLoadValue = 3;

// The inclination's limit as tan alpha.
const double kMaxInclination = 0.25;

const char* const kMsgInclination = "GEOM Neigung tan alpha muss innerhalb -0.25 und +0.25 liegen";
const char* const kMsgNoBearing   = "BOME Keine tragfähige Schicht";

// A geometry value that must be positive: for which shaft form (-1 any), whether only with a
// foot enlargement, the message and the row of its geometry grid (shaft and foot in the first,
// length and inclination in the second).
struct PositiveValue
{
    int nForm;
    bool bFootOnly;
    CDouble PileGeometry::*pValue;
    const char* pszText;
    int nRow;
};

const PositiveValue kPositiveValues[] = {
    { 0, false, &PileGeometry::durchmesser, "GEOM Durchmesser des Pfahlschafts <= 0", 2 },
    { 1, false, &PileGeometry::breite, "GEOM Breite des Pfahlschafts <= 0", 3 },
    { 1, false, &PileGeometry::dicke, "GEOM Dicke des Pfahlschafts <= 0", 4 },
    { 2, false, &PileGeometry::flaeche, "GEOM Fläche des Pfahlschafts <= 0", 5 },
    { 2, false, &PileGeometry::umfang, "GEOM Umfang des Pfahlschafts <= 0", 6 },
    { -1, false, &PileGeometry::laenge, "GEOM Länge des Pfahls <= 0", 1 },
    { -1, true, &PileGeometry::fuss, "GEOM Durchmesser der Pfahlfußverbreiterung <= 0", 8 },
    { -1, true, &PileGeometry::hoehefuss, "GEOM Höhe der Pfahlfußverbreiterung <= 0", 9 },
};

// What soils have, in MN/m² as the soil grid takes them: undrained cohesion from very soft
// (about 10 kN/m²) to hard clay, the experience tables running from 0.06 to 0.25; cone
// resistance from very loose to very dense sand and gravel, the tables running from 7.5 to 25.
// A value beyond is most likely typed in kN/m².
const CPlauCtrlV2::CSoilValueRange kCohesionRange = { "BOME Kohäsion c_u der ", 0.01, 1.0, "MN/m²" };
const CPlauCtrlV2::CSoilValueRange kConeRange = { "BOME Sondierspitzenwiderstand q_c der ", 1.0, 50.0, "MN/m²" };

CString NumberedText(const char* pszHead, size_t nIndex, const char* pszTail)
{
    return CPlauCtrlV2::NumberedText(&CPelkData::TranslateData, pszHead, nIndex, pszTail);
}
}

bool CPelkData::CheckPlausibilityV2(CPlauCtrlV2* pMessages, int)
{
    pMessages->RemoveAll();
    // The grids of the main dialog the messages jump to; free-standing ("SilentCalc") a message
    // names its tab and cell only.
    CTRXGridCtrl* pShaft = NULL;
    CTRXGridCtrl* pLength = NULL;
    CTRXGridCtrl* pSoil = NULL;
    CTRXGridCtrl* pLoads = NULL;
    CTRXGridCtrl* pLoadCases = NULL;
    if (CPelkDlg* pDlg = dynamic_cast<CPelkDlg*>(m_pMainDlg)) {
        pMessages->m_pMainDlg = pDlg;
        pMessages->m_pTabCtrl = &pDlg->m_tab;
        pShaft = &pDlg->m_geom.m_grid01;
        pLength = &pDlg->m_geom.m_grid02;
        pSoil = &pDlg->m_bome.m_grid;
        pLoads = &pDlg->m_last.m_gridLoads;
        pLoadCases = &pDlg->m_last.m_gridLoadCases;
        pDlg->AddFormulaErrors(pMessages);
    }
    // The dialog's leads to the cell; the data's holds in every route, with a window or without.
    AddFormulaErrors(pMessages);
    const auto error = [&](const CString& strText, int nTab, CTRXGridCtrl* pGrid, int nRow, int nColumn) {
        pMessages->AddMessage(CPlauCtrlV2::KIND_ERROR, strText, nTab, pGrid, nRow, nColumn);
    };

    const double dInclination = m_geom.neigung.GetValue();
    if (dInclination < -kMaxInclination || dInclination > kMaxInclination) {
        const int nKind = m_steu.neigung != 0 ? CPlauCtrlV2::KIND_ERROR : CPlauCtrlV2::KIND_WARNING;
        pMessages->AddMessage(nKind, TranslateData(kMsgInclination), kTabGeometry, pLength, 2, kValueColumn);
    }
    for (const PositiveValue& v : kPositiveValues) {
        if (v.nForm >= 0 && v.nForm != m_geom.form)
            continue;
        if (v.bFootOnly && m_geom.mitfuss == 0)
            continue;
        if ((m_geom.*v.pValue).GetValue() <= 0.0)
            error(TranslateData(v.pszText), kTabGeometry, v.pValue == &PileGeometry::laenge ? pLength : pShaft, v.nRow,
                  kValueColumn);
    }

    // Fill (kind 0) bears nothing; cohesive soil (1) by its cohesion, the others by the cone
    // resistance.
    double dBearing = 0.0;
    for (size_t i = 0; i < m_bome.size(); ++i) {
        const CBomeGruppe& layer = m_bome[i];
        const int nRow = static_cast<int>(i + 1);
        const double d = layer.d.GetValue();
        if (layer.art == 1) {
            dBearing += d;
            if (layer.cu.GetValue() <= 0.0)
                error(NumberedText("BOME Kohäsion der ", i, ". Schicht <= 0"), kTabSoil, pSoil, nRow, 5);
            else
                pMessages->WarnOutsideRange(&TranslateData, kCohesionRange, i, layer.cu.GetValue(), kTabSoil, pSoil,
                                            nRow, 5);
        }
        else if (layer.art == 2 || layer.art == 3) {
            dBearing += d;
            if (layer.qs.GetValue() <= 0.0)
                error(NumberedText("BOME Sondierspitzenwiderstand der ", i, ". Schicht <= 0"), kTabSoil, pSoil, nRow,
                      4);
            // Rock's value is its strength, which no cone range bounds.
            else if (layer.art == 2)
                pMessages->WarnOutsideRange(&TranslateData, kConeRange, i, layer.qs.GetValue(), kTabSoil, pSoil, nRow,
                                            4);
        }
        if (d <= 0.0)
            error(NumberedText("BOME Dicke der ", i, ". Schicht <= 0"), kTabSoil, pSoil, nRow, 1);
    }
    if (m_bome.empty() || dBearing == 0.0)
        error(TranslateData(kMsgNoBearing), kTabSoil, pSoil, -1, -1);

    for (size_t j = 0; j < m_last.loads.size(); ++j) {
        CheckLoadCaseNumber(pMessages, &TranslateData, j, kTabLoads, pLoads, kLoadCase);
        if (m_last.loads[j].p.GetValue() == 0.0)
            error(NumberedText("LAST Größe der ", j, ". Last = 0"), kTabLoads, pLoads, static_cast<int>(j + 1), kLoadValue);
    }
    CheckLoadCaseActions(pMessages, &TranslateData, kTabLoads, pLoadCases);
    return pMessages->GetErrorCount() == 0;
}
