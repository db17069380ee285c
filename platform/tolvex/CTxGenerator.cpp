/*
 * Generates load combinations for each proof the input selects. CRun sorts the load cases by
 * action into permanent, prestressing, variable, accidental and earthquake actions, each with its
 * psi factors. For each proof it builds every favourable or unfavourable variant of the permanent
 * actions, then adds variable actions by the proof's rule, with one action leading and others
 * accompanying. Emit drops zero factors, sorts the terms and skips combinations already seen in
 * the same proof. Going past the limit throws SOverflow, which Generate turns into false, leaving
 * the output untouched.
 */
#include "CTxGenerator.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

typedef CTxKombi::Terms Terms;
typedef CTxNorm::Rule Rule;

// An action with its load cases: the alternatives it can act with (group 2: each load case
// alone, otherwise all of them together) and its combination factors.
struct SAction
{
    // Group 2 gives one option per load case; any other group gives one option holding all its
    // load cases.
    std::vector<std::vector<int>> options;
    // The rules read psi[0] for fundamental accompanying actions, psi[1] or psi[nLead] for leading
    // ones, and psi[2] for the others.
    double psi[3];
    // A permanent action with this flag switches between the two factors on its own; all unflagged
    // ones switch together.
    bool bInf;
    int nAlternativ;   // > 0: excludes the other actions of its alternative group
};

// More combinations than allowed: the generation stops.
struct SOverflow
{
};

// An nSkip that matches no index, so no variable action is skipped.
const size_t kNone = static_cast<size_t>(-1);
const size_t kMaxFlagged = 20;   // 2^20 variants of the permanent actions already overflow

class CRun
{
public:
    CRun(const CTxGenerator::Input& input, size_t nMaxKombi);
    void Proof(int nProof);
    std::vector<CTxKombi>& Result() { return m_kombis; }

private:
    static void Add(Terms& terms, const std::vector<int>& lastfaelle, double dFactor);
    void Emit(const Terms& terms);
    // Every way of taking or leaving out the variable actions from index i on (nSkip: the
    // leading one), emitted when at least nMinTaken are taken; groups: the alternative groups
    // already acting.
    template <typename F>
    void Accompany(const Terms& terms, size_t i, size_t nSkip, int nTaken, int nMinTaken, F other,
                   const std::set<int>& groups = std::set<int>());
    // The permanent combination, then every leading action with its accompanying ones.
    template <typename FL, typename FO>
    void Leading(const Terms& base, FL lead, FO other);
    // DIN 18800: each variable action alone with qSup, all taken ones (two or more) with qSup x psi0.
    void Basic(const Terms& base, double dQSup);

    const CTxGenerator::Input& m_input;
    size_t m_nMaxKombi;
    std::vector<SAction> m_permanent, m_prestress, m_variable, m_accidental, m_earthquake;
    std::vector<CTxKombi> m_kombis;
    // The proof name, copied into each combination emitted.
    const char* m_pszArt;
    // Cleared for each proof, so the same terms may appear once in each proof.
    std::set<Terms> m_seen;   // combinations of the current proof
};

CRun::CRun(const CTxGenerator::Input& input, size_t nMaxKombi)
    : m_input(input), m_nMaxKombi(nMaxKombi), m_pszArt("")
{
    const CTxNorm& norm = *input.pNorm;
    for (const auto& entry : *input.pEinwirkungen) {
        const CTxEinwirkung& einw = entry.second;
        std::vector<int> lastfaelle;
        // Collects the load cases that belong to this action; an action without any load case is
        // left out.
        for (const auto& lf : *input.pLastfaelle) {
            if (lf.second == entry.first)
                lastfaelle.push_back(lf.first);
        }
        if (lastfaelle.empty())
            continue;
        SAction action;
        action.bInf = einw.bInf;
        // Only groups 1 and 2 use alternative groups.
        action.nAlternativ = einw.nGruppe == 1 || einw.nGruppe == 2 ? einw.nAlternativ : 0;
        if (einw.nGruppe == 2) {
            for (int lf : lastfaelle)
                action.options.push_back(std::vector<int>(1, lf));
        } else {
            action.options.push_back(lastfaelle);
        }
        // A category out of range falls back to 0.
        const int nKat = einw.nKat >= 0 && einw.nKat < norm.NumCategories(einw.nGruppe) ? einw.nKat : 0;
        norm.Psi(einw.nGruppe, nKat, input.dHeight, input.dPsi2Kran, action.psi);
        // Groups other than 0 to 6 fall into no list and are ignored.
        switch (einw.nGruppe) {
        case 0:
        case 4: m_permanent.push_back(action); break;
        case 1:
        case 2: m_variable.push_back(action); break;
        case 3: m_accidental.push_back(action); break;
        case 5: m_prestress.push_back(action); break;
        case 6: m_earthquake.push_back(action); break;
        }
    }
}

void CRun::Add(Terms& terms, const std::vector<int>& lastfaelle, double dFactor)
{
    for (int lf : lastfaelle)
        terms.push_back(std::make_pair(lf, dFactor));
}

void CRun::Emit(const Terms& terms)
{
    // Terms with a zero factor are dropped; a combination that is left empty is not emitted.
    Terms kept;
    for (const auto& term : terms) {
        if (term.second != 0.0)
            kept.push_back(term);
    }
    if (kept.empty())
        return;
    // Sorting makes the order irrelevant to the duplicate check, so the same terms reached through
    // different leading actions count once.
    std::sort(kept.begin(), kept.end());
    if (!m_seen.insert(kept).second)
        return;
    // The limit is checked only for new combinations, so m_kombis never grows past m_nMaxKombi;
    // with a limit of 0 the first new combination overflows.
    if (m_kombis.size() >= m_nMaxKombi)
        throw SOverflow();
    CTxKombi kombi;
    kombi.strArt = m_pszArt;
    kombi.strRegel = CTxKombi::FormatRegel(kept);
    kombi.terms = kept;
    m_kombis.push_back(kombi);
}

template <typename F>
void CRun::Accompany(const Terms& terms, size_t i, size_t nSkip, int nTaken, int nMinTaken, F other,
                     const std::set<int>& groups)
{
    // At the end of the list, one combination is emitted if enough actions were taken.
    if (i == m_variable.size()) {
        if (nTaken >= nMinTaken)
            Emit(terms);
        return;
    }
    // First comes the branch that leaves action i out, then one branch per option that takes it.
    // With two single-option actions and nothing skipped, the order is: none, second, first, both.
    Accompany(terms, i + 1, nSkip, nTaken, nMinTaken, other, groups);
    const int nGroup = m_variable[i].nAlternativ;
    // The leading action (nSkip) is never taken a second time, and no further member of an
    // alternative group that is already acting may join.
    if (i == nSkip || (nGroup > 0 && groups.count(nGroup)))
        return;
    const double dFactor = other(m_variable[i]);
    // A zero or negative factor means the action cannot accompany.
    if (dFactor <= 0.0)
        return;
    // The set is copied, so the group marks only the branches below this one.
    std::set<int> acting = groups;
    if (nGroup > 0)
        acting.insert(nGroup);
    for (const std::vector<int>& option : m_variable[i].options) {
        Terms taken = terms;
        Add(taken, option, dFactor);
        Accompany(taken, i + 1, nSkip, nTaken + 1, nMinTaken, other, acting);
    }
}

template <typename FL, typename FO>
void CRun::Leading(const Terms& base, FL lead, FO other)
{
    // The combination of the base alone comes first.
    Emit(base);
    for (size_t i = 0; i < m_variable.size(); ++i) {
        const double dFactor = lead(m_variable[i]);
        if (dFactor <= 0.0)
            continue;
        // The leading action's own group is marked as acting, so its alternatives cannot accompany
        // it.
        std::set<int> groups;
        if (m_variable[i].nAlternativ > 0)
            groups.insert(m_variable[i].nAlternativ);
        for (const std::vector<int>& option : m_variable[i].options) {
            Terms terms = base;
            Add(terms, option, dFactor);
            // With nMinTaken at 0, the leading action alone is also a combination.
            Accompany(terms, 0, i, 0, 0, other, groups);
        }
    }
}

void CRun::Basic(const Terms& base, double dQSup)
{
    Emit(base);
    for (const SAction& action : m_variable) {
        for (const std::vector<int>& option : action.options) {
            Terms terms = base;
            Add(terms, option, dQSup);
            Emit(terms);
        }
    }
    // Single actions were already emitted above with the full qSup, so only two or more accompany
    // here with psi0.
    Accompany(base, 0, kNone, 0, 2, [dQSup](const SAction& a) { return dQSup * a.psi[0]; });
}

void CRun::Proof(int nProof)
{
    const CTxNorm& norm = *m_input.pNorm;
    const CTxNorm::Proof* pProof = norm.GetProof(nProof);
    if (!pProof)
        return;
    m_pszArt = pProof->pszName;
    m_seen.clear();
    // Index 0 holds the favourable factor and index 1 the unfavourable one, as the variant loop
    // uses them.
    double gammaG[2];
    double gammaQ[2];
    norm.Gamma(0, nProof, m_input.dGInfFactor, gammaG);
    norm.Gamma(1, nProof, m_input.dGInfFactor, gammaQ);
    const double dQSup = gammaQ[1];
    // Decides between psi2 and psi1 for the leading action; only the fire and accidental rules use
    // it.
    const int nLead = norm.LeadingPsi2() ? 2 : 1;

    // Switches between the favourable and the unfavourable factor: one for each flagged
    // permanent action, one for all the others together.
    std::vector<int> switchOf(m_permanent.size(), -1);
    int nSwitches = 0;
    // Equal gammas need no switches, which leaves a single variant.
    if (gammaG[0] != gammaG[1]) {
        for (size_t i = 0; i < m_permanent.size(); ++i) {
            if (m_permanent[i].bInf)
                switchOf[i] = nSwitches++;
        }
        int nTogether = -1;
        for (size_t i = 0; i < m_permanent.size(); ++i) {
            if (!m_permanent[i].bInf) {
                if (nTogether < 0)
                    nTogether = nSwitches++;
                switchOf[i] = nTogether;
            }
        }
    }
    // The check also keeps the shift 1UL << nSwitches below within range.
    if (static_cast<size_t>(nSwitches) > kMaxFlagged)
        throw SOverflow();

    auto psi1Lead = [dQSup, nLead](const SAction& a) { return dQSup * a.psi[nLead]; };
    auto psi2 = [dQSup](const SAction& a) { return dQSup * a.psi[2]; };
    // Each bit of nVariant sets one switch, and a set bit means favourable. For example, one
    // flagged action plus any unflagged ones gives two switches and four variants, from all
    // unfavourable (0) to all favourable (3).
    for (unsigned long nVariant = 0; nVariant < (1UL << nSwitches); ++nVariant) {
        Terms base;
        for (size_t i = 0; i < m_permanent.size(); ++i) {
            // An action without a switch (-1) always takes gammaG[1].
            const bool bFavourable = switchOf[i] >= 0 && ((nVariant >> switchOf[i]) & 1);
            // Permanent actions are never group 2, so options[0] holds all their load cases.
            Add(base, m_permanent[i].options[0], gammaG[bFavourable ? 0 : 1]);
        }
        for (const SAction& action : m_prestress)
            Add(base, action.options[0], 1.0);

        switch (pProof->rule) {
        case Rule::Fundamental:
        case Rule::Characteristic:
            if (norm.BasicCombinations())
                Basic(base, dQSup);
            else
                Leading(base, [dQSup](const SAction&) { return dQSup; },
                        [dQSup](const SAction& a) { return dQSup * a.psi[0]; });
            break;
        case Rule::Frequent:
            Leading(base, [dQSup](const SAction& a) { return dQSup * a.psi[1]; }, psi2);
            break;
        case Rule::Fire:
            Leading(base, psi1Lead, psi2);
            break;
        case Rule::QuasiPermanent:
            // There is no leading action here: every subset of the variable actions is taken with
            // qSup x psi2, including the empty one, which is the base alone.
            Accompany(base, 0, kNone, 0, 0, psi2);
            break;
        case Rule::Accidental:
            // Each combination takes exactly one accidental action with factor 1; without
            // accidental actions this rule emits nothing.
            for (const SAction& action : m_accidental) {
                Terms terms = base;
                Add(terms, action.options[0], 1.0);
                Leading(terms, psi1Lead, psi2);
            }
            break;
        case Rule::Earthquake:
            for (const SAction& action : m_earthquake) {
                Terms terms = base;
                Add(terms, action.options[0], 1.0);
                Accompany(terms, 0, kNone, 0, 0, psi2);
            }
            break;
        }
    }
}

} // namespace

bool CTxGenerator::Generate(const Input& input, int nMaxKombi, std::vector<CTxKombi>& kombis)
{
    // A non-positive limit becomes 0, so the first new combination overflows.
    CRun run(input, nMaxKombi > 0 ? static_cast<size_t>(nMaxKombi) : 0);
    try {
        // pNachweise selects the proofs by number. All proofs share one run, so the limit counts
        // the combinations of all of them together.
        for (int nProof = 0; nProof < input.pNorm->NumProofs(); ++nProof) {
            if (input.pNachweise[nProof])
                run.Proof(nProof);
        }
    } catch (const SOverflow&) {
        return false;
    }
    // The result is swapped in only on success; on overflow, kombis keeps what it held before.
    kombis.swap(run.Result());
    return true;
}
