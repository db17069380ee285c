#include "CPelkQData.h"

#include <norvik.h>
#include <tervan.h>

#include "CPlauCtrlV2.h"

namespace
{
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_pelkq";
const char* const kTrSection = "PelkQData";

// Grids of the main dialog that messages and picks point to.
const int kGeometryGrid = 19121;
const int kSoilGrid     = 19053;
const int kLoadGrid     = 19067;
const int kTabGeometry  = 2;
const int kTabSoil      = 3;
const int kTabLoads     = 4;
// The 2D sketch's object of the first soil layer.
const int kFirstLayerObject = 256;

// Proof switches of the load-combination data, per switch.
const PileProofTable kProofTable = {
    proofOn, proofOff, proofKeep, proofOff, proofOff, proofOff, proofServiceability, proofSituation0,
    proofSituation1, proofAccidental, proofSituation0, proofSituation1, proofAccidental,
    proofServiceabilityCode0, proofKeep, proofKeep,
};

// Text scales of 0 or less are written as 1.0; every value of the loads block is linked.
const CPileData::CModuleRules kRules = { true, true, &kProofTable };

// Plausibility texts.
const char* const kMsgDiameter   = "GEOM Durchmesser des Pfahls <= 0";
const char* const kMsgWidth      = "GEOM Breite des Pfahlschafts <= 0";
const char* const kMsgDepth      = "GEOM Dicke des Pfahlschafts <= 0";
const char* const kMsgArea       = "GEOM Fläche des Pfahlschafts <= 0";
const char* const kMsgPerimeter  = "GEOM Umfang des Pfahlschafts <= 0";
const char* const kMsgD1         = "GEOM stat. Ergänzungshöhe <= 0";
const char* const kMsgLength     = "GEOM Länge des Pfahls <= 0";
const char* const kMsgLayerHead  = "BOME Dicke der ";
const char* const kMsgLayerTail  = ". Schicht <= 0";
const char* const kMsgLayerSum   = "BOME Summe Dicke der Schichten < Pfahllänge";
const char* const kMsgNode       = "LAST Knoten liegt außerhalb des Pfahls";
const char* const kMsgOrdinates  = "LAST Lastordinaten = 0.0";
const char* const kMsgLoadWidth  = "LAST Lastbreite = 0.0";
}

CPelkQData::CPelkQData()
    : CPileData(kRules), m_pPreviewDlg(NULL)
{
    m_strProgName = "PELKQ";
    m_strModuleName = "G1";
    m_bPlauV2 = false;
    ResetInput();
    m_nShownDiagram = -1;
}

CPelkQData::~CPelkQData()
{
    ResetInput();
}

CString CPelkQData::TranslateData(const char* pszText)
{
    return TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText);
}

void CPelkQData::ResetInput()
{
    CPileData::ResetInput();
    betonGruppe.Empty();
    beton.Empty();
    betonstahl.Empty();
}

void CPelkQData::ResetResultSummary()
{
    m_summary = CResultSummary();
}

CPelkQData& CPelkQData::operator=(const CPelkQData& other)
{
    if (this == &other)
        return *this;
    CopyPileInput(other);
    betonGruppe = other.betonGruppe;
    beton = other.beton;
    betonstahl = other.betonstahl;
    UpdateVariables();
    return *this;
}

void CPelkQData::BuildLoadCases()
{
    BuildLoadCasesFromLoads(m_lkData, m_last.loads);
}

bool CPelkQData::CheckPlausibilityV2(CPlauCtrlV2* pMessages, int nFlags)
{
    pMessages->RemoveAll();
    // Without a main dialog ("SilentCalc") the messages carry no grid to jump to.
    CTRXGridCtrl* pGeometry = NULL;
    CTRXGridCtrl* pSoil = NULL;
    CTRXGridCtrl* pLoads = NULL;
    const auto add = [&](const CString& strText, int nTab, CTRXGridCtrl* pGrid, int nRow, int nColumn) {
        pMessages->AddMessage(CPlauCtrlV2::KIND_ERROR, strText, nTab, pGrid, nRow, nColumn);
    };

    const double dLength = m_geom.laenge.GetValue();
    if (m_geom.form == 0 && m_geom.durchmesser.GetValue() <= 0.0)
        add(TranslateData(kMsgDiameter), kTabGeometry, pGeometry, 2, 2);
    if (m_geom.form == 1 && m_geom.breite.GetValue() <= 0.0)
        add(TranslateData(kMsgWidth), kTabGeometry, pGeometry, 3, 3);
    if (m_geom.form == 1 && m_geom.dicke.GetValue() <= 0.0)
        add(TranslateData(kMsgDepth), kTabGeometry, pGeometry, 4, 3);
    if (m_geom.form == 2 && m_geom.flaeche.GetValue() <= 0.0)
        add(TranslateData(kMsgArea), kTabGeometry, pGeometry, 5, 3);
    if (m_geom.form == 2 && m_geom.umfang.GetValue() <= 0.0)
        add(TranslateData(kMsgPerimeter), kTabGeometry, pGeometry, 6, 3);
    if (m_geom.d1.GetValue() <= 0.0)
        add(TranslateData(kMsgD1), kTabGeometry, pGeometry, 3, 2);
    if (dLength <= 0.0)
        add(TranslateData(kMsgLength), kTabGeometry, pGeometry, 1, 2);

    double dSum = 0.0;
    for (size_t i = 0; i < m_bome.size(); ++i) {
        const double d = m_bome[i].d.GetValue();
        dSum += d;
        if (d <= 0.0) {
            CString strText;
            strText.Format("%s%d%s", (LPCSTR)TranslateData(kMsgLayerHead), static_cast<int>(i + 1),
                           (LPCSTR)TranslateData(kMsgLayerTail));
            add(strText, kTabSoil, pSoil, static_cast<int>(i + 1), 3);
        }
    }
    if (dLength > dSum)
        add(TranslateData(kMsgLayerSum), kTabSoil, pSoil, static_cast<int>(m_bome.size()) + 1, 1);

    for (size_t j = 0; j < m_last.loads.size(); ++j) {
        const CLastGruppe& load = m_last.loads[j];
        const int nRow = static_cast<int>(j + 1);
        if (load.knoten > static_cast<int>(m_bome.size()))
            add(TranslateData(kMsgNode), kTabLoads, pLoads, nRow, 4);
        if (load.art == 0 && load.p.GetValue() + load.m.GetValue() + load.h.GetValue() <= 0.0)
            add(TranslateData(kMsgOrdinates), kTabLoads, pLoads, nRow, 6);
        if (load.art != 0 && load.pl.GetValue() + load.pr.GetValue() <= 0.0)
            add(TranslateData(kMsgOrdinates), kTabLoads, pLoads, nRow, 6);
        if (load.art != 0 && load.b.GetValue() <= 0.0)
            add(TranslateData(kMsgLoadWidth), kTabLoads, pLoads, nRow, 8);
    }
    return pMessages->GetErrorCount() == 0;
}

bool CPelkQData::FindInputCell(int nObjectId, CInputCell& cell) const
{
    return GetInputCellOfObject(nObjectId, cell);
}

bool CPelkQData::GetInputCellOfObject(int nObjectId, CInputCell& cell)
{
    // The geometry grid has the rows length, diameter and supplementary height: dimensions of
    // values it does not show only select its tab.
    // Layer k (from 0) has the id 256 + k, for any number of layers: no other object reaches 256.
    if (nObjectId >= kFirstLayerObject) {
        cell = CInputCell{ kTabSoil, kSoilGrid, nObjectId - kFirstLayerObject + 1, 1 };
        return true;
    }
    switch (nObjectId) {
    case 4:
        cell = CInputCell{ kTabGeometry, kGeometryGrid, 2, 3 };
        return true;
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 8:
    case 9:
        cell = CInputCell{ kTabGeometry, 0, -1, -1 };
        return true;
    default:
        return false;
    }
}
