#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The combinations of one design situation as the design codes form their envelope: once
// without a variable action and once with each one leading, every set of permanent load cases
// at its unfavourable and at its favourable factor, every accompanying variable action at
// gamma_Q psi0 or left out, at most one action of an exclusive set. Not every such combination
// is made: only those that give, for some effect, its largest or smallest value (the effects
// are linear in the loads), so that the count grows with the actions, not with their subsets.
class CCombinationEnvelope
{
public:
    typedef std::vector<std::pair<int, double>> Factors;   // (load case, factor), ascending

    struct CVariable
    {
        std::vector<int> loadCases;     // acting together
        double dPsi0 = 1.0;
        int nExclusive = -1;            // actions of one number >= 0 never act together
        std::vector<double> effects;    // characteristic, nEffects of them
    };

    struct CResult
    {
        int nLeading = -1;              // index of the leading variable action, -1 none
        Factors factors;                // without zero factors
    };

    // permanent: sets of load cases that switch together between dGammaSup and dGammaInf, each
    // level of each set made whatever its effects (more than a few sets switch as one). The
    // last effect decides on an accompanying action that leaves the effect in question
    // untouched. Each combination once, in the order: leading action (none first), levels of
    // the permanent sets (unfavourable first), effects.
    static std::vector<CResult> Build(const std::vector<std::vector<int>>& permanent,
                                      const std::vector<CVariable>& variable, double dGammaSup, double dGammaInf,
                                      double dGammaQ, size_t nEffects);
};
