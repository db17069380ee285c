#include "CPelkQData.h"

#include "ResultTerms.h"

#include <norvik.h>

namespace
{
const char* const kTrFile    = "kalvon_i_pelkq";
const char* const kTrSection = "PelkQData";

// Grids of the main dialog that picks in the sketch point to.
const int kGeometryGrid = 19121;
const int kSoilGrid     = 19053;
const int kTabGeometry  = 2;
const int kTabSoil      = 3;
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
}

CPelkQData::CPelkQData()
    : CPileData(kRules), m_pPreviewDlg(NULL)
{
    m_strProgName = "PELKQ";
    m_strModuleName = "G1";
    // The input is checked before each calculation; the messages point to the input cells.
    m_bPlauV2 = true;
    ResetInput();
    m_nShownDiagram = -1;
}

CPelkQData::~CPelkQData()
{
    ResetInput();
}

CString CPelkQData::TranslateData(const char* pszText)
{
    return TranslateResultKey(kTrFile, kTrSection, pszText);
}

void CPelkQData::ResetInput()
{
    CPileData::ResetInput();
    betonGruppe.Empty();
    beton.Empty();
    betonstahl.Empty();
    m_concreteCopy.Clear();
    m_steelCopy.Clear();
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
    m_concreteCopy = other.m_concreteCopy;
    m_steelCopy = other.m_steelCopy;
    UpdateVariables();
    return *this;
}

void CPelkQData::BuildLoadCases()
{
    BuildLoadCasesFromLoads(m_lkData, m_last.loads);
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
