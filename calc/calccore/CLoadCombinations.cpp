#include "CLoadCombinations.h"

#include "CCalcError.h"
#include "CCombinationEnvelope.h"
#include "CCombinationRule.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include <tolvex.h>

namespace {

// Texts of CLoadCombinations
const char* const kDefaultPermanent = "GZT (programmseitig, ständige Lastfälle)";
const char* const kDefaultLeading = "GZT (programmseitig, Leiteinwirkung LF ";
const char* const kDefaultServicePermanent = "GZG charakteristisch (programmseitig, ständige Lastfälle)";
const char* const kDefaultServiceLeading = "GZG charakteristisch (programmseitig, Leiteinwirkung LF ";
const char* const kTooManyCases = "Zu viele Lastfälle (höchstens 300).";
const char* const kNoCombinations = "Keine Lastkombinationen vorhanden.";
const char* const kCaseWithoutAction = "Lastfall %d hat keine Einwirkung: die programmseitigen Lastkombinationen %s können nicht gebildet werden.";
const char* const kActionNotCombined = "Einwirkung %d (Lastfall %d, %s) kann in den programmseitigen Lastkombinationen %s nicht angesetzt werden.";
const char* const kCaseNotCombined = "Lastfall %d kommt in keiner Lastkombination GZT vor: seine Lasten würden nicht angesetzt.";
const char* const kCaseOnlyExceptional = "Lastfall %d kommt nur in Lastkombinationen GZT einer %s vor: seine Lasten "
                                         "würden in der ständigen und vorübergehenden nicht angesetzt.";
// The exceptional situations as the texts of a load case held only by them name them, before
// "Bemessungssituation".
const char* const kAccidentalWord = "außergewöhnlichen";
const char* const kSeismicWord = "Erdbeben-";
const char* const kFireWord = "Brand-";
const char* const kDesignSituation = "Bemessungssituation";
const char* const kCaseOnlyNotOfThePile = "Lastfall %d kommt nur in Lastkombinationen GZT der Lagesicherheit oder des "
                                          "Auftriebs vor, die keine Bemessungssituation des Pfahls sind: seine Lasten "
                                          "würden nicht angesetzt.";

const char* const kTwoActions = "Lastfall %d ist %s Einwirkungen zugeordnet (%s): ihm in der Lastfalltabelle die eine "
                                "zuordnen, die gelten soll.";

// Partial factors of the program's own ultimate combinations (persistent situation, STR/GEO-2).
const double kGammaGSup = 1.35;
const double kGammaGInf = 1.00;
const double kGammaQ = 1.50;
// Action groups of the load-combination data: permanent and variable ones.
const int kPermanentGroups[] = { 0, 4 };
const int kVariableGroups[] = { 1, 2 };
// Permanent actions of earth pressure: the generator switches each on its own.
const int kEarthPressureGroup = 4;
// Accidental and seismic actions: no part of the persistent and transient design situation nor
// of the characteristic combination, so the program's own combinations leave them out.
const int kAccidentalGroup = 3;
const int kSeismicGroup = 6;
// Prestress: permanent, with the factor 1.0 in every combination.
const int kPrestressGroup = 5;

// Load cases a position may hold.
const size_t kMaxLoadCases = 300;

// Defined with the reading of the actions below.
bool IsAccidentalCase(const std::vector<CCalcElement>& cases, const std::vector<CCalcElement>& actions, int nLoadCase);

bool IsExceptionalSituation(CCombinationRule::ESituation eSituation)
{
    return eSituation == CCombinationRule::situationAccidental || eSituation == CCombinationRule::situationSeismic ||
           eSituation == CCombinationRule::situationFire;
}

// The load cases a combination holds: named with a factor other than 0, a load case named twice
// by its first term, as CCombination::Factor takes it.
template <typename F>
void ForHeld(const CCombination& c, std::set<int>& named, F f)
{
    named.clear();
    for (const auto& factor : c.factors) {
        if (named.insert(factor.first).second && factor.second != 0.0)
            f(factor.first);
    }
}

// Two decimals at least, up to six as the factor needs them: 1.5 x 0.53 shows 0.795.
std::string FactorText(double d)
{
    char buf[64];
    snprintf(buf, sizeof(buf), "%.6f", d);
    std::string str = buf;
    const size_t nPoint = str.find('.');
    if (nPoint == std::string::npos)
        return str;
    size_t nEnd = str.size();
    while (nEnd > nPoint + 3 && str[nEnd - 1] == '0')
        --nEnd;
    return str.substr(0, nEnd);
}

// The refusal of the first load case the table gives two or more actions, naming them in the
// order of their rows; empty when each load case has one at most.
std::string Contradiction(const std::vector<CCalcElement>& cases)
{
    std::map<int, std::vector<int>> byLoadCase;
    for (const CCalcElement& c : cases) {
        const int nAction = c.Int("einw");
        if (nAction <= 0)
            continue;
        std::vector<int>& actions = byLoadCase[c.Int("lf")];
        if (std::find(actions.begin(), actions.end(), nAction) == actions.end())
            actions.push_back(nAction);
    }
    for (const auto& entry : byLoadCase) {
        if (entry.second.size() < 2)
            continue;
        std::string strActions;
        for (size_t i = 0; i < entry.second.size(); ++i) {
            if (i > 0)
                strActions += i + 1 < entry.second.size() ? ", " : " und ";
            strActions += std::to_string(entry.second[i]);
        }
        char buf[300];
        snprintf(buf, sizeof(buf), kTwoActions, entry.first, entry.second.size() == 2 ? "zwei" : "mehreren",
                 strActions.c_str());
        return buf;
    }
    return std::string();
}

} // namespace

double CCombination::Factor(int nLoadCase) const
{
    for (const auto& f : factors) {
        if (f.first == nLoadCase)
            return f.second;
    }
    return 0.0;
}

std::string CLoadCombinations::RuleText(const std::vector<std::pair<int, double>>& factors)
{
    std::string str;
    for (const auto& f : factors)
        str += (str.empty() ? "" : " + ") + FactorText(f.second) + "*(" + std::to_string(f.first) + ")";
    return str;
}

bool CLoadCombinations::IsAccidental(const std::string& strArt)
{
    return CCombinationRule::Situation(strArt) == CCombinationRule::situationAccidental;
}

bool CLoadCombinations::IsExceptional(const std::string& strArt)
{
    return IsExceptionalSituation(CCombinationRule::Situation(strArt));
}

int CLoadCombinations::Lastfall(const CCalcElement& input)
{
    return CCalcError::Within(CCalcError::sourceControls, [&]() { return input.Child("steu").Int("lastfall"); }) == 1 ? 1 : 0;
}

std::string CLoadCombinations::ExceptionalText(const std::vector<CCombinationRule::ESituation>& situations)
{
    std::string str;
    for (size_t i = 0; i < situations.size(); ++i) {
        const char* const pszWord = situations[i] == CCombinationRule::situationAccidental ? kAccidentalWord
                                    : situations[i] == CCombinationRule::situationSeismic  ? kSeismicWord
                                                                                            : kFireWord;
        str += (i == 0 ? "" : i + 1 == situations.size() ? " oder " : ", ") + std::string(pszWord);
    }
    return str + (!str.empty() && str.back() == '-' ? "" : " ") + kDesignSituation;
}

std::vector<int> CLoadCombinations::Distinct(std::vector<int> loadCases)
{
    std::sort(loadCases.begin(), loadCases.end());
    loadCases.erase(std::unique(loadCases.begin(), loadCases.end()), loadCases.end());
    return loadCases;
}

bool CLoadCombinations::ParseRule(const std::string& strRule, std::vector<std::pair<int, double>>& factors)
{
    return CCombinationRule::Parse(strRule, factors);
}

void CLoadCombinations::Read(const CCalcElement& input, const std::vector<int>& loadCases,
                             const std::vector<Effects>& effects, CCombinationChooser* pChooser)
{
    // Whatever it refuses is about the combinations, unless it names another source (the
    // chooser's calculation).
    CCalcError::Within(CCalcError::sourceCombinations, [&]() { ReadCombinations(input, loadCases, effects, pChooser); });
}

void CLoadCombinations::ReadCombinations(const CCalcElement& input, const std::vector<int>& loadCases,
                                         const std::vector<Effects>& effects, CCombinationChooser* pChooser)
{
    m_combinations.clear();
    m_notOfThePile.clear();
    m_heldNotOfThePile.clear();
    m_repeats.clear();
    m_held.clear();
    m_heldUltimate.clear();
    m_heldExceptional.clear();
    m_heldService.clear();
    m_own.clear();
    m_accidental.clear();
    m_leftOut.clear();
    m_loadCases = loadCases;
    m_bOwn = false;
    m_bOwnUltimate = false;
    m_bOwnService = false;
    if (loadCases.size() > kMaxLoadCases)
        throw CCalcError(kTooManyCases);
    const CCalcElement lastUeberlagerung = input.Child("lastUeberlagerung");
    const std::vector<CCalcElement> cases = lastUeberlagerung.Child("lastfaelle").Children("lastfall");
    // A load case the table gives two actions is of neither: its last row is no choice.
    const std::string strContradiction = Contradiction(cases);
    if (!strContradiction.empty())
        throw CCalcError(strContradiction);
    // A rule may name a load case of the load-case table that has no loads (yet): it adds nothing.
    std::vector<int> named = loadCases;
    for (const CCalcElement& lastfall : cases) {
        if (lastfall.Int("lf") >= 1)
            named.push_back(lastfall.Int("lf"));
    }
    const CCalcElement results = lastUeberlagerung.Child("results");
    const int nLastfall = Lastfall(input);
    bool bUltimate = false;
    bool bService = false;
    std::set<int> seen;
    for (const CCalcElement& r : results.Children("result")) {
        CCombination c;
        c.strArt = r.Text("art");
        c.strRegel = r.Text("regel");
        // A combination without a rule is none; one of a proof the program does not know, or
        // whose rule cannot be read or names a load case the position does not have, is refused
        // by its text rather than left out or calculated with a part of it.
        if (CCombinationRule::IsBlank(c.strRegel)) {
            // What its proof names is said all the same: "GZT Erdrutsch" without a rule was meant.
            const std::string strKind = CCombinationRule::KindRefusal(c.strArt, c.strRegel);
            if (!strKind.empty())
                throw CCalcError(strKind);
            continue;
        }
        std::string strRefusal = CCombinationRule::Refusal(c.strArt, c.strRegel, named);
        // A proof of the setting the position is not set to would be designed with the factors of
        // the other.
        if (strRefusal.empty())
            strRefusal = CCombinationRule::SettingRefusal(c.strArt, c.strRegel, nLastfall);
        if (!strRefusal.empty())
            throw CCalcError(strRefusal);
        ParseRule(c.strRegel, c.factors);
        c.eSituation = CCombinationRule::Situation(c.strArt);
        const bool bGzt = c.eSituation != CCombinationRule::situationServiceability;
        const bool bGzg = !bGzt;
        c.bUltimate = bGzt;
        if (c.eSituation == CCombinationRule::situationNotOfThePile) {
            // Equilibrium and uplift prove no bearing capacity of the pile nor its section.
            ForHeld(c, seen, [this](int nLoadCase) { m_heldNotOfThePile.insert(nLoadCase); });
            m_notOfThePile.push_back(c);
            continue;
        }
        c.bAccidental = c.eSituation == CCombinationRule::situationAccidental;
        c.nNr = static_cast<int>(m_combinations.size()) + 1;
        bUltimate = bUltimate || bGzt;
        bService = bService || bGzg;
        m_combinations.push_back(c);
    }
    m_bOwn = !m_combinations.empty();
    const std::vector<CCalcElement> actions = lastUeberlagerung.Child("einwirkungen").Children("einwirkung");
    for (int nLoadCase : loadCases) {
        if (IsAccidentalCase(cases, actions, nLoadCase))
            m_accidental.insert(nLoadCase);
    }
    if (bUltimate)
        CheckEveryLoadActs(lastUeberlagerung, loadCases, effects);
    AddDefaults(lastUeberlagerung, loadCases, effects, pChooser, !bUltimate, !bService);
    MarkRepeated();
    m_held = HeldLoadCases(true, true, false);
    m_heldUltimate = HeldLoadCases(true, false, true);
    m_heldExceptional = HeldLoadCases(true, false, false);
    m_heldService = HeldLoadCases(false, true, true);
}

void CLoadCombinations::MarkRepeated()
{
    // The key: the kind and the factors that are not zero, by load case.
    typedef std::pair<std::pair<bool, bool>, std::vector<std::pair<int, double>>> Key;
    std::map<Key, int> first;
    m_repeats.assign(m_combinations.size(), {});
    for (CCombination& c : m_combinations) {
        Key key;
        key.first = { c.bUltimate, c.bAccidental };
        for (const auto& f : c.factors) {
            if (f.second != 0.0)
                key.second.push_back(f);
        }
        std::sort(key.second.begin(), key.second.end());
        const auto it = first.emplace(std::move(key), c.nNr).first;
        c.nSameAs = it->second == c.nNr ? 0 : it->second;
        if (c.nSameAs != 0)
            m_repeats[c.nSameAs - 1].push_back(c.nNr);
    }
}

std::vector<const CCombination*> CLoadCombinations::SameAs(const CCombination& c) const
{
    // Asked for every combination calculated: listed as they were marked, not searched.
    std::vector<const CCombination*> list;
    if (c.nNr < 1 || static_cast<size_t>(c.nNr) > m_repeats.size())
        return list;
    for (int nNr : m_repeats[c.nNr - 1])
        list.push_back(&m_combinations[nNr - 1]);
    return list;
}

namespace {

// The codes of the load-combination data ("lknorm") by the names the generator knows them.
const char* const kCodes[] = { "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF" };
// A position that names no code combines by DIN EN 1990/NA.
const int kDefaultCode = 3;

// The action of one load case as the position's load-combination data gives it.
struct SAction
{
    bool bLeftOut = false;   // accidental or seismic
    bool bPermanent = false;
    bool bFixed = false;     // prestress: the factor 1.0 in every combination
    int nNumber = 0;
    int nGroup = 0;          // load group: 1 variable, 2 variable whose load cases are alternatives
    int nAlternative = 0;    // alternative group, 0 none
    double dPsi0 = 1.0;
};

// psi0 of a variable action's category by the code, as the generator holds it (a category
// outside the code's list counts as the first).
double CodePsi0(int nCode, int nGroup, int nCategory)
{
    double psi[3] = { 1.0, 1.0, 1.0 };
    const int hSession = TOLVEX_StartSession();
    if (hSession == 0)
        return psi[0];
    TOLVEX_SetNorm(hSession, kCodes[nCode >= 0 && nCode < static_cast<int>(std::size(kCodes)) ? nCode : kDefaultCode]);
    if (!TOLVEX_GetPsi(hSession, nGroup, nCategory, psi))
        TOLVEX_GetPsi(hSession, nGroup, 0, psi);
    TOLVEX_CloseSession(hSession);
    return psi[0];
}

// The action the load-case table gives a load case, null when it gives none.
const CCalcElement* FindAction(const std::vector<CCalcElement>& cases, const std::vector<CCalcElement>& actions, int nLoadCase)
{
    int nAction = 0;
    for (const CCalcElement& c : cases) {
        if (c.Int("lf") == nLoadCase)
            nAction = c.Int("einw");
    }
    const CCalcElement* pAction = nullptr;
    for (const CCalcElement& a : actions) {
        if (nAction > 0 && a.Int("einw") == nAction)
            pAction = &a;
    }
    return pAction;
}

int ActionGroup(const CCalcElement& action)
{
    const int nGroup = action.Int("indexGruppeHHHH");
    return nGroup == 0 && action.Int("indexGruppe") >= 1 ? action.Int("indexGruppe") : nGroup;
}

bool IsPermanentGroup(int nGroup)
{
    return std::find(std::begin(kPermanentGroups), std::end(kPermanentGroups), nGroup) != std::end(kPermanentGroups);
}

// The text of an action that cannot be combined: its group.
std::string GroupText(int nGroup)
{
    return "Gruppe " + std::to_string(nGroup);
}

// The action of every load case, for the program's own combinations of the limit states asked
// for; empty, or why they cannot be formed: a load case without a permanent, variable,
// accidental, seismic or prestress action.
std::string ReadActions(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases, bool bUltimate,
                        bool bServiceability, bool bOthers, std::vector<SAction>& result)
{
    const std::vector<CCalcElement> cases = lastUeberlagerung.Child("lastfaelle").Children("lastfall");
    const std::vector<CCalcElement> actions = lastUeberlagerung.Child("einwirkungen").Children("einwirkung");
    const std::vector<CCalcElement> factors = lastUeberlagerung.Child("sicherheitsbeiwerte").Children("kombinationsbeiwerte");
    const int nCode = lastUeberlagerung.Int("lknorm", kDefaultCode);
    const char* const pszKinds = bUltimate && bServiceability ? "GZT und GZG" : bUltimate ? "GZT" : "GZG";
    char buf[300];
    result.clear();
    for (int nLoadCase : loadCases) {
        const CCalcElement* pAction = FindAction(cases, actions, nLoadCase);
        if (!pAction) {
            // Without any combination there are none; beside the position's own the load case
            // is named.
            if (!bOthers)
                return kNoCombinations;
            snprintf(buf, sizeof(buf), kCaseWithoutAction, nLoadCase, pszKinds);
            return buf;
        }
        const int nGroup = ActionGroup(*pAction);
        // Prestress acts as a permanent action with the factor 1.0 in every combination, the
        // ultimate ones too (gamma_P = 1.0).
        const bool bPermanent = IsPermanentGroup(nGroup) || nGroup == kPrestressGroup;
        const bool bVariable = std::find(std::begin(kVariableGroups), std::end(kVariableGroups), nGroup) != std::end(kVariableGroups);
        SAction a;
        a.bLeftOut = nGroup == kAccidentalGroup || nGroup == kSeismicGroup;
        if (!bPermanent && !bVariable && !a.bLeftOut) {
            snprintf(buf, sizeof(buf), kActionNotCombined, pAction->Int("einw"), nLoadCase, GroupText(nGroup).c_str(), pszKinds);
            return buf;
        }
        a.bPermanent = bPermanent;
        a.bFixed = nGroup == kPrestressGroup;
        a.nNumber = pAction->Int("einw");
        a.nGroup = nGroup;
        a.nAlternative = std::max(0, pAction->Int("alternativgruppe"));
        if (bVariable) {
            // psi0 of the action's category from the position's table, else the code's: a
            // missing table does not make every accompanying action act in full.
            const int nCategory = pAction->Int("indexKategorie");
            double dPsi0 = -1.0;
            if (nCategory >= 0 && static_cast<size_t>(nCategory) < factors.size())
                dPsi0 = factors[nCategory].Number("psi0", "Kombinationsbeiwert psi0", -1.0);
            if (!(dPsi0 >= 0.0 && dPsi0 <= 1.0))
                dPsi0 = CodePsi0(nCode, nGroup, nCategory);
            a.dPsi0 = dPsi0;
        }
        result.push_back(a);
    }
    return std::string();
}

// Whether the load case's action is accidental or seismic, which no characteristic
// combination holds.
bool IsAccidentalCase(const std::vector<CCalcElement>& cases, const std::vector<CCalcElement>& actions, int nLoadCase)
{
    const CCalcElement* pAction = FindAction(cases, actions, nLoadCase);
    const int nGroup = pAction ? ActionGroup(*pAction) : -1;
    return nGroup == kAccidentalGroup || nGroup == kSeismicGroup;
}

} // namespace

void CLoadCombinations::AddDefault(const std::string& strArt, const std::vector<std::pair<int, double>>& factors, bool bUltimate)
{
    CCombination c;
    c.strArt = strArt;
    for (const auto& f : factors) {
        if (f.second != 0.0)
            c.factors.push_back(f);
    }
    c.strRegel = RuleText(c.factors);
    c.bUltimate = bUltimate;
    c.eSituation = bUltimate ? CCombinationRule::situationPersistent : CCombinationRule::situationServiceability;
    c.bDefault = true;
    c.nNr = static_cast<int>(m_combinations.size()) + 1;
    m_combinations.push_back(c);
}

void CLoadCombinations::AddDefaults(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases,
                                    const std::vector<Effects>& effects, CCombinationChooser* pChooser, bool bUltimate,
                                    bool bServiceability)
{
    if (loadCases.empty() || (!bUltimate && !bServiceability))
        return;
    // Every load case alone would design for a fraction of the load: combine by action type,
    // or refuse where the types are unknown.
    std::vector<SAction> actions;
    const std::string strRefusal =
        ReadActions(lastUeberlagerung, loadCases, bUltimate, bServiceability, !m_combinations.empty(), actions);
    if (!strRefusal.empty())
        throw CCalcError(strRefusal);
    if (bUltimate)
        m_bOwnUltimate = true;
    if (bServiceability)
        m_bOwnService = true;

    // The permanent load cases switch together; each action of earth pressure on its own, and
    // each permanent action where the position proves them with gamma_G,inf; as the generator
    // numbers its switches, the actions on their own first.
    const bool bEachPermanent = lastUeberlagerung.Int("nachweisMitGammaInf") != 0;
    std::map<int, std::vector<int>> ownSets;
    std::vector<int> together;
    std::vector<int> fixed;
    // A variable action acts with all its load cases, one of group 2 with one at a time; the
    // actions of an alternative group, and the load cases of a group 2 action, exclude each other.
    std::map<std::pair<int, int>, CCombinationEnvelope::CVariable> variables;
    std::map<int, int> exclusive;   // alternative group (> 0) or -action number -> set number
    for (size_t i = 0; i < loadCases.size(); ++i) {
        const SAction& a = actions[i];
        if (a.bLeftOut) {
            m_leftOut.push_back({ loadCases[i], a.nNumber, a.nGroup == kSeismicGroup });
            continue;
        }
        // Gone through, though the choice may keep no combination that holds it.
        m_own.insert(loadCases[i]);
        if (a.bFixed) {
            fixed.push_back(loadCases[i]);
            continue;
        }
        if (a.bPermanent) {
            if (bEachPermanent || a.nGroup == kEarthPressureGroup)
                ownSets[a.nNumber].push_back(loadCases[i]);
            else
                together.push_back(loadCases[i]);
            continue;
        }
        const std::pair<int, int> key(a.nNumber, a.nGroup == 2 ? loadCases[i] : 0);
        CCombinationEnvelope::CVariable& v = variables[key];
        if (v.loadCases.empty()) {
            v.dPsi0 = a.dPsi0;
            v.nAction = a.nNumber;
            const int nSet = a.nAlternative > 0 ? a.nAlternative : a.nGroup == 2 ? -a.nNumber : 0;
            if (nSet != 0)
                v.nExclusive = exclusive.emplace(nSet, static_cast<int>(exclusive.size())).first->second;
        }
        v.loadCases.push_back(loadCases[i]);
    }
    std::vector<std::vector<int>> permanent;
    for (const auto& s : ownSets)
        permanent.push_back(s.second);
    if (!together.empty())
        permanent.push_back(together);
    std::vector<CCombinationEnvelope::CVariable> variable;
    for (const auto& v : variables)
        variable.push_back(v.second);

    auto Add = [&](bool bUlt, double dGammaSup, double dGammaInf, double dGammaQ) {
        const CCombinationEnvelope envelope(permanent, variable, dGammaSup, dGammaInf, dGammaQ, loadCases, fixed);
        std::vector<CCombinationEnvelope::CChoice> choices;
        if (m_bKeepEvery) {
            choices = envelope.All(std::numeric_limits<size_t>::max() - 1);
        } else if (pChooser) {
            // What the chooser's calculation refuses is not about the combinations.
            choices = CCalcError::Within(CCalcError::sourceCalculation, [&]() { return pChooser->Choose(envelope, bUlt); });
        } else {
            // The largest and the smallest value of each effect.
            const size_t nEffects = effects.empty() ? 0 : effects.front().size();
            std::vector<double> values(loadCases.size());
            for (size_t k = 0; k < nEffects; ++k) {
                for (double dSign : { 1.0, -1.0 }) {
                    for (size_t i = 0; i < loadCases.size(); ++i)
                        values[i] = i < effects.size() && k < effects[i].size() ? dSign * effects[i][k] : 0.0;
                    choices.push_back(envelope.ArgMax(values));
                }
            }
            if (nEffects == 0)
                choices.push_back(envelope.ArgMax(values));
        }
        for (const CCombinationEnvelope::CResult& r : envelope.Results(choices)) {
            std::string strArt = bUlt ? kDefaultPermanent : kDefaultServicePermanent;
            if (r.nLeading >= 0) {
                strArt = std::string(bUlt ? kDefaultLeading : kDefaultServiceLeading) +
                         std::to_string(variable[r.nLeading].loadCases.front()) + ")";
            }
            AddDefault(strArt, r.factors, bUlt);
        }
    };
    if (bUltimate)
        Add(true, kGammaGSup, kGammaGInf, kGammaQ);
    if (bServiceability)
        Add(false, 1.0, 1.0, 1.0);
}

void CLoadCombinations::CheckEveryLoadActs(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases,
                                           const std::vector<Effects>& effects) const
{
    // A permanent load case (prestress too), or one that the load-case table lost, would be left
    // out without a word; a variable one is named by NotCombined (whether it only helps, the
    // rules do not tell).
    const std::vector<CCalcElement> cases = lastUeberlagerung.Child("lastfaelle").Children("lastfall");
    const std::vector<CCalcElement> actions = lastUeberlagerung.Child("einwirkungen").Children("einwirkung");
    const std::set<int> held = HeldLoadCases(true, false, true);
    const std::set<int> heldExceptional = HeldLoadCases(true, false, false);
    for (size_t i = 0; i < loadCases.size(); ++i) {
        const bool bActs = i < effects.size() &&
                           std::any_of(effects[i].begin(), effects[i].end(), [](double d) { return d != 0.0; });
        const bool bCombined = held.count(loadCases[i]) != 0;
        if (!bActs || bCombined)
            continue;
        const CCalcElement* pAction = FindAction(cases, actions, loadCases[i]);
        if (!pAction || IsPermanentGroup(ActionGroup(*pAction)) || ActionGroup(*pAction) == kPrestressGroup) {
            char buf[400];
            if (heldExceptional.count(loadCases[i]) != 0) {
                snprintf(buf, sizeof(buf), kCaseOnlyExceptional, loadCases[i],
                         ExceptionalText(ExceptionalSituations(loadCases[i])).c_str());
            } else {
                snprintf(buf, sizeof(buf), m_heldNotOfThePile.count(loadCases[i]) != 0 ? kCaseOnlyNotOfThePile : kCaseNotCombined,
                         loadCases[i]);
            }
            throw CCalcError(buf);
        }
    }
}

bool CLoadCombinations::Combines(int nLoadCase) const
{
    return m_held.count(nLoadCase) != 0;
}

bool CLoadCombinations::OnlyExceptional(int nLoadCase) const
{
    return m_heldUltimate.count(nLoadCase) == 0 && m_heldExceptional.count(nLoadCase) != 0;
}

std::vector<CCombinationRule::ESituation> CLoadCombinations::ExceptionalSituations(int nLoadCase) const
{
    std::vector<CCombinationRule::ESituation> situations;
    for (const CCombinationRule::ESituation e :
         { CCombinationRule::situationAccidental, CCombinationRule::situationSeismic, CCombinationRule::situationFire }) {
        if (std::any_of(m_combinations.begin(), m_combinations.end(),
                        [&](const CCombination& c) { return c.bUltimate && c.eSituation == e && c.Factor(nLoadCase) != 0.0; }))
            situations.push_back(e);
    }
    return situations;
}

bool CLoadCombinations::OnlyNotOfThePile(int nLoadCase) const
{
    return m_heldExceptional.count(nLoadCase) == 0 && m_heldNotOfThePile.count(nLoadCase) != 0;
}

std::vector<int> CLoadCombinations::NotCombined() const
{
    std::vector<int> cases;
    for (int nLoadCase : m_loadCases) {
        if (!Combines(nLoadCase) && m_own.count(nLoadCase) == 0)
            cases.push_back(nLoadCase);
    }
    return cases;
}

std::vector<int> CLoadCombinations::NotCombined(bool bUltimate) const
{
    // Each limit state on its own: what a serviceability combination holds acts in no ultimate
    // proof, and the reverse. Accidental and seismic loads belong to no characteristic one, and
    // no other load to the ultimate design by an accidental, seismic or fire combination alone.
    const std::set<int>& held = bUltimate ? m_heldUltimate : m_heldService;
    const bool bOwn = bUltimate ? m_bOwnUltimate : m_bOwnService;
    std::vector<int> cases;
    for (int nLoadCase : m_loadCases) {
        if (!Combines(nLoadCase) || held.count(nLoadCase) != 0 || (bOwn && m_own.count(nLoadCase) != 0))
            continue;
        if (!bUltimate && m_accidental.count(nLoadCase) != 0)
            continue;
        cases.push_back(nLoadCase);
    }
    return cases;
}

std::set<int> CLoadCombinations::HeldLoadCases(bool bUltimate, bool bServiceability, bool bDesign) const
{
    // A position may hold thousands of rules: each is gone through once, not once per load case.
    // A load case named twice counts by its first term, as CCombination::Factor takes it. An
    // accidental, seismic or fire combination designs for a rarer situation with smaller factors:
    // for the design (bDesign) it holds only the accidental and seismic load cases, every other
    // one must act in a persistent or transient one.
    std::set<int> held;
    std::set<int> named;
    for (const CCombination& c : m_combinations) {
        if (!(c.bUltimate ? bUltimate : bServiceability))
            continue;
        const bool bExceptional = bDesign && c.bUltimate && IsExceptionalSituation(c.eSituation);
        ForHeld(c, named, [&](int nLoadCase) {
            if (!bExceptional || m_accidental.count(nLoadCase) != 0)
                held.insert(nLoadCase);
        });
    }
    return held;
}

bool CLoadCombinations::HasDefaultCombinations() const
{
    for (const CCombination& c : m_combinations) {
        if (c.bDefault)
            return true;
    }
    return false;
}

std::vector<const CCombination*> CLoadCombinations::Ultimate() const
{
    std::vector<const CCombination*> list;
    for (const CCombination& c : m_combinations) {
        if (c.bUltimate)
            list.push_back(&c);
    }
    return list;
}

std::vector<const CCombination*> CLoadCombinations::Serviceability() const
{
    std::vector<const CCombination*> list;
    for (const CCombination& c : m_combinations) {
        if (!c.bUltimate)
            list.push_back(&c);
    }
    return list;
}
