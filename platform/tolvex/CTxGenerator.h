#pragma once

#include "CTxKombi.h"
#include "CTxNorm.h"

#include <map>
#include <vector>

// One action as the caller defined it.
struct CTxEinwirkung
{
    int nGruppe;     // group number = kind, 0 to 6
    int nKat;        // category in the group; outside the code's list: category 0
    bool bInf;       // permanent: switched between the factors on its own
    int nAlternativ; // variable: actions of one alternative group (> 0) never act together
};

// Generates the load combinations of the enabled proofs of a code, deterministically: proofs
// in ascending order; in each proof, for every choice of favourable or unfavourable factors of
// the permanent actions (all unfavourable first; the flagged ones each on its own, the others
// together, so that the permanent load is taken at gamma_G,inf too), the combinations of the
// proof's rule. Leading and accompanying variable actions are each taken or left out (a
// variable action acting favourably counts with 0), actions in ascending number, the first one
// changing slowest, leaving out before taking. An action of group 2 takes one of its load
// cases at a time, and actions of one alternative group do not act together. Combinations
// equal to an earlier one of the same proof are dropped.
class CTxGenerator
{
public:
    struct Input
    {
        const CTxNorm* pNorm;
        const std::map<int, int>* pLastfaelle;              // load case -> action number
        const std::map<int, CTxEinwirkung>* pEinwirkungen;  // action number -> action
        const bool* pNachweise;                             // per proof: enabled
        double dGInfFactor;                                 // on the unfavourable permanent factor
        double dHeight;                                     // site altitude, m
        double dPsi2Kran;
    };

    // False, kombis untouched, when more than nMaxKombi combinations would be made.
    static bool Generate(const Input& input, int nMaxKombi, std::vector<CTxKombi>& kombis);
};
