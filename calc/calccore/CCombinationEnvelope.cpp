#include "CCombinationEnvelope.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Sets of permanent load cases switched each on their own, at most: 2^n levels of each leading
// action.
const size_t kMaxPermanentSets = 4;
// An effect this small against the largest of its kind counts as none.
const double kNeutral = 1e-9;

typedef CCombinationEnvelope::Factors Factors;

void Add(Factors& factors, const std::vector<int>& loadCases, double dFactor)
{
    for (int nLoadCase : loadCases)
        factors.emplace_back(nLoadCase, dFactor);
}

} // namespace

std::vector<CCombinationEnvelope::CResult> CCombinationEnvelope::Build(const std::vector<std::vector<int>>& permanent,
                                                                       const std::vector<CVariable>& variable,
                                                                       double dGammaSup, double dGammaInf,
                                                                       double dGammaQ, size_t nEffects)
{
    std::vector<std::vector<int>> sets;
    for (const std::vector<int>& s : permanent) {
        if (!s.empty())
            sets.push_back(s);
    }
    if (sets.size() > kMaxPermanentSets) {
        std::vector<int> all;
        for (const std::vector<int>& s : sets)
            all.insert(all.end(), s.begin(), s.end());
        sets.assign(1, all);
    }
    const unsigned nLevels = dGammaSup == dGammaInf ? 1u : 1u << sets.size();

    // What counts as no effect, per effect: relative to the largest of the actions.
    std::vector<double> neutral(nEffects, 0.0);
    for (const CVariable& v : variable) {
        for (size_t k = 0; k < nEffects && k < v.effects.size(); ++k)
            neutral[k] = std::max(neutral[k], kNeutral * std::fabs(v.dPsi0 * v.effects[k]));
    }
    auto Effect = [&](const CVariable& v, size_t k) { return k < v.effects.size() ? v.dPsi0 * v.effects[k] : 0.0; };

    std::vector<CResult> results;
    std::set<Factors> seen;
    auto Emit = [&](int nLeading, Factors factors) {
        factors.erase(std::remove_if(factors.begin(), factors.end(),
                                     [](const std::pair<int, double>& f) { return f.second == 0.0; }),
                      factors.end());
        if (factors.empty())
            return;
        std::sort(factors.begin(), factors.end());
        if (!seen.insert(factors).second)
            return;
        CResult r;
        r.nLeading = nLeading;
        r.factors = factors;
        results.push_back(r);
    };

    for (int nLeading = -1; nLeading < static_cast<int>(variable.size()); ++nLeading) {
        for (unsigned nLevel = 0; nLevel < nLevels; ++nLevel) {
            Factors base;
            for (size_t s = 0; s < sets.size(); ++s)
                Add(base, sets[s], (nLevel >> s) & 1 ? dGammaInf : dGammaSup);
            if (nLeading < 0) {
                // Without a leading action no accompanying one acts either.
                Emit(nLeading, base);
                continue;
            }
            const CVariable& lead = variable[nLeading];
            Add(base, lead.loadCases, dGammaQ);
            if (nEffects == 0)
                Emit(nLeading, base);
            // Largest (sign +1) and smallest (-1) value of each effect; the last effect's sign
            // decides where the effect leaves an action neutral.
            for (size_t k = 0; k < nEffects; ++k) {
                for (double dSign : { 1.0, -1.0 }) {
                    for (double dTie : { 1.0, -1.0 }) {
                        Factors factors = base;
                        // The best action of each exclusive set, or each action on its own.
                        std::vector<int> chosen(variable.size(), 0);
                        for (size_t i = 0; i < variable.size(); ++i) {
                            const CVariable& v = variable[i];
                            if (static_cast<int>(i) == nLeading ||
                                (v.nExclusive >= 0 && v.nExclusive == lead.nExclusive))
                                continue;
                            const double dMain = dSign * Effect(v, k);
                            const double dSide = dTie * Effect(v, nEffects - 1);
                            const bool bHelps = dMain > neutral[k] ||
                                                (std::fabs(dMain) <= neutral[k] && dSide > neutral[nEffects - 1]);
                            if (!bHelps)
                                continue;
                            // Within an exclusive set the one that raises the effect most.
                            bool bBest = true;
                            for (size_t j = 0; j < variable.size() && bBest; ++j) {
                                if (j == i || !chosen[j] || v.nExclusive < 0 || variable[j].nExclusive != v.nExclusive)
                                    continue;
                                const double dOther = dSign * Effect(variable[j], k);
                                const bool bBetter = dMain > dOther + neutral[k] ||
                                                     (std::fabs(dMain - dOther) <= neutral[k] &&
                                                      dSide > dTie * Effect(variable[j], nEffects - 1));
                                if (bBetter)
                                    chosen[j] = 0;
                                else
                                    bBest = false;
                            }
                            chosen[i] = bBest ? 1 : 0;
                        }
                        for (size_t i = 0; i < variable.size(); ++i) {
                            if (chosen[i])
                                Add(factors, variable[i].loadCases, dGammaQ * variable[i].dPsi0);
                        }
                        Emit(nLeading, factors);
                    }
                }
            }
        }
    }
    return results;
}
