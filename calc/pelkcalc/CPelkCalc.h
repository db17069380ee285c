#pragma once

#include "CLoadCombinations.h"
#include "CPelkInput.h"
#include "CPileModule.h"
#include "CPileResistance.h"
#include "CReportBlocks.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The calculation of an axially loaded bored pile: its resistances from skin friction and base
// resistance, the design actions of every load combination against the design resistances in
// compression and tension, and the settlement under the serviceability loads from the
// resistance-settlement line.
class CPelkCalc : public CPileModule
{
public:
    struct CProof                        // compression or tension, the governing combination
    {
        bool bApplies = false;
        const CCombination* pComb = nullptr;
        double dEd = 0.0;                // MN, tension negative
        double dRd = 0.0;                // MN
        double dGamma = 0.0;
        double dUtil = 0.0;
        double dMinAs = 0.0;             // cm²
    };
    struct CServiceability
    {
        bool bDone = false;
        const CCombination* pComb = nullptr;
        double dEk = 0.0;                // MN
        bool bBeyondLimit = false;       // the load exceeds R_k: no settlement on the line
        double dSettlement = 0.0;        // cm
        double dAllowed = 0.0;           // cm
        double dResistance = 0.0;        // MN, R(s_zul)
        double dUtil = 0.0;
    };

    CPelkCalc();
    ~CPelkCalc() override;

    std::string ProgramName() const override;
    const char* const* ExportFolders(int& nCount) const override;
    void Compute(int hRoot) override;
    void CheckResults(const CResultCheck& check) const override;
    std::string Warning() const override;
    std::vector<CCalcError::Source> WarningSources() const override;
    std::vector<WarningCauseRecord> WarningCauses() const override;
    std::vector<std::string> ProofsNotMet() const override;
    int NodeCount() const override;
    int ElementCount() const override;
    void WriteResults(int hResult) const override;
    void WriteExports(int hExports) const override;
    void WriteChapters(CRtfDocument& doc, const CRtfFiles& files) const override;

    const CPelkInput& Input() const { return m_input; }
    const CPileResistance& Resistance() const { return *m_pResistance; }
    const CLoadCombinations& Combinations() const { return m_combinations; }
    // Keeps every one of the program's own combinations, as a reference for those it chooses.
    void KeepEveryCombination() { m_combinations.KeepEvery(); }
    const CProof& Compression() const { return m_compression; }
    const CProof& Tension() const { return m_tension; }
    const CServiceability& Serviceability() const { return m_service; }
    const std::vector<double>& Depths() const { return m_depths; }

    // What the proofs rest on and is not met, whole sentences as the summary writes them: the
    // soil at the foot against the experience values, and the checks chosen that fail.
    std::vector<std::string> Preconditions() const;
    // The load cases whose loads no combination (of the limit state of the proofs asked for)
    // holds, as sentences; none where every one is.
    std::vector<std::string> NotCombined(CReportBlocks::EProofs proofs = CReportBlocks::everyProof) const;
    // What is not proven besides the proofs: NotCombined, then Preconditions.
    std::vector<std::string> Warnings(CReportBlocks::EProofs proofs = CReportBlocks::everyProof) const;
    // Whether a proof is met, as ProofsNotMet() names those that are not: its utilisation
    // beyond 1.
    static bool Met(const CProof& proof);
    bool ServiceMet() const;

    double Action(const CCombination& c) const;                  // MN, compression positive
    double LoadCaseSum(int nLoadCase) const;                     // kN
    // Partial factors of the resistance in compression and in tension for a combination, and in
    // compression for the position's design situation. Resistances from experience values take
    // 1.40 in compression and 1.50 in tension in every design situation (DIN 1054:2010); under
    // the code "DIN 1045-1 / DIN 1054" those of DIN 1054:2005 by load case (1.40 / 1.30 / 1.20
    // and 1.50 / 1.40 / 1.30).
    bool FactorsBySituation() const;
    double PersistentGamma() const;
    double GammaCompression(const CCombination& c) const;
    double GammaTension(const CCombination& c) const;
    static double MinimumReinforcement(double dArea);            // cm² for a section of dArea m²

private:
    CPelkInput m_input;
    std::unique_ptr<CPileResistance> m_pResistance;
    CLoadCombinations m_combinations;
    std::vector<double> m_depths;      // points of the skin-friction curve
    CProof m_compression;
    CProof m_tension;
    CServiceability m_service;
};
