#include "PileLoadCombinations.h"

#include "PileLoads.h"

void ConfigurePileLoadCombinations(CLKData& lkData, int nLkNorm, int nLastfall, bool bServiceability,
                                   const PileProofTable& table)
{
    lkData.SetNorm(nLkNorm);
    lkData.bWithLastfaelle = 0;
    lkData.bShowKLED = 0;
    lkData.bShowNichtAufteilen = 0;
    lkData.mitAlternativLasten = 1;
    lkData.bShowGammaInfOption = 0;
    lkData.nachweisMitGammaInf = 0;
    const bool bAccidental = lkData.HasAussergewoehnlicheEinwirkung() != FALSE;
    for (int i = 0; i < CLKData::NUM_NACHWEISE; ++i) {
        bool bOn = false;
        switch (table[i]) {
        case proofKeep:
            continue;
        case proofOff:
            break;
        case proofOn:
            bOn = true;
            break;
        case proofSituation0:
            bOn = nLastfall == 0;
            break;
        case proofSituation1:
            bOn = nLastfall == 1;
            break;
        case proofAccidental:
            bOn = bAccidental;
            break;
        case proofServiceability:
            bOn = bServiceability && nLkNorm != 0;
            break;
        case proofServiceabilityCode0:
            bOn = bServiceability && nLkNorm == 0;
            break;
        }
        lkData.bNachweis[i] = bOn ? 1 : 0;
    }
    lkData.SetModus(3);
}

void BuildLoadCasesFromLoads(CLKData& lkData, const std::vector<PileLoad>& loads)
{
    lkData.lastfaelle.RemoveAll();
    for (const PileLoad& load : loads)
        lkData.lastfaelle.Add(CLKData::LK_LastfallType{ load.lf, load.lf });
}
