#include "CPelkData.h"

#include <tervan.h>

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
    return TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText);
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

void CPelkData::SyncLoadCasesFromLoadGroups()
{
    BuildLoadCasesFromLoads(m_lkData, m_last.loads);
}

bool CPelkData::FindInputCell(int, CInputCell&) const
{
    // The geometry and soil-layer grids come with the module's input pages; until then no
    // sketch object leads to an input cell.
    return false;
}
