#include "CPelkData.h"

#include <cmath>

#include <tervan.h>

#include "PelkResource.h"
#include "PelkSketchIds.h"
#include "PileLoadCombinations.h"

namespace
{
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_pelk";
const char* const kTrSection = "PelkData";

// Proof switches of the load-combination data, per switch: no serviceability or special proofs
// of their own; the ultimate ones follow the design situation and accidental actions.
const PileProofTable kProofTable = {
    proofOff, proofOff, proofKeep, proofOff, proofOff, proofOff, proofOff, proofSituation0,
    proofSituation1, proofAccidental, proofSituation0, proofSituation1, proofAccidental,
    proofOff, proofKeep, proofKeep,
};

// Text scales are written as they are; gebrauch_verschiebung and auflast are not used by this
// module and keep the formula context they had.
const CPileData::CModuleRules kRules = { false, false, &kProofTable };
}

CPelkData::CPelkData()
    : CPileData(kRules)
    , m_pPreviewDlg(NULL)
{
    m_strProgName = "PELK";
    m_strModuleName = "G1";
    m_bPlauV2 = true;
    ResetInput();
}

CPelkData::~CPelkData()
{
    ResetInput();
}

CString CPelkData::TranslateData(const char* pszText)
{
    return Translate(kTrSection, pszText);
}

CString CPelkData::Translate(const char* pszSection, const char* pszText)
{
    return TERVAN_Translate(kTrApp, kTrFile, pszSection, pszText);
}

void CPelkData::ResetInput()
{
    CPileData::ResetInput();
    m_norm = CNormCodes();
}

void CPelkData::ResetResultSummary()
{
    m_resu = CResuType();
}

CPelkData& CPelkData::operator=(const CPelkData& other)
{
    if (this == &other)
        return *this;
    // The copy evaluates the formulas in the same context as the original.
    m_parser = other.m_parser;
    CopyPileInput(other);
    m_norm = other.m_norm;
    LinkValues();
    return *this;
}

bool CPelkData::StartFootEnlargement()
{
    const double kPi = 3.14159265358979323846;
    const double kFootToShaft = 1.5;
    const double kSlope = 3.0;
    double dShaftArea = 0.0;
    switch (m_geom.form) {
    case 0: dShaftArea = kPi / 4.0 * m_geom.durchmesser.GetValue() * m_geom.durchmesser.GetValue(); break;
    case 1: dShaftArea = m_geom.breite.GetValue() * m_geom.dicke.GetValue(); break;
    case 2: dShaftArea = m_geom.flaeche.GetValue(); break;
    default: break;
    }
    if (m_geom.mitfuss == 0 || !(dShaftArea > 0.0) || !std::isfinite(dShaftArea))
        return false;
    const bool bArea = m_geom.form == 2;
    const double dShaft = std::sqrt(4.0 * dShaftArea / kPi);
    bool bSet = false;
    if (!(m_geom.fuss.GetValue() > 0.0)) {
        const double dFoot = kFootToShaft * dShaft;
        m_geom.fuss = bArea ? kPi / 4.0 * dFoot * dFoot : dFoot;
        bSet = true;
    }
    const double dFootValue = m_geom.fuss.GetValue();
    const double dFoot = bArea ? std::sqrt(4.0 * dFootValue / kPi) : dFootValue;
    if (!(m_geom.hoehefuss.GetValue() > 0.0) && dFoot > dShaft && std::isfinite(dFoot)) {
        m_geom.hoehefuss = kSlope * (dFoot - dShaft) / 2.0;
        bSet = true;
    }
    return bSet;
}

void CPelkData::SyncLoadCasesFromLoadGroups()
{
    BuildLoadCasesFromLoads(m_lkData, m_last.loads);
}

bool CPelkData::FindInputCell(int nObjectId, CInputCell& cell) const
{
    // Tabs of the main dialog and the value column of the geometry grids.
    const int kTabGeometry = 2;
    const int kTabSoil = 3;
    const int kValueColumn = 3;
    // Layer k (from 0) has the id 256 + k, for any number of layers: no other object reaches 256.
    if ((nObjectId & SketchFirstLayer) != 0) {
        cell = CInputCell{ kTabSoil, IDC_BOME_GRID, nObjectId - (SketchFirstLayer - 1), 1 };
        return true;
    }
    static const struct
    {
        int nId;
        int nGrid;
        int nRow;
    } kCells[] = {
        { SketchLength, IDC_GEOM_GRID02, 1 },     { SketchFootHeight, IDC_GEOM_GRID01, 9 },
        { SketchFoot, IDC_GEOM_GRID01, 8 },       { SketchDiameter, IDC_GEOM_GRID01, 2 },
        { SketchWidth, IDC_GEOM_GRID01, 3 },      { SketchThickness, IDC_GEOM_GRID01, 4 },
        { SketchArea, IDC_GEOM_GRID01, 5 },       { SketchPerimeter, IDC_GEOM_GRID01, 6 },
    };
    for (const auto& c : kCells) {
        if (c.nId == nObjectId) {
            cell = CInputCell{ kTabGeometry, c.nGrid, c.nRow, kValueColumn };
            return true;
        }
    }
    return false;
}
