#include "CLoadCombinations.h"

#include "CCalcError.h"
#include "CCombinationEnvelope.h"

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
const char* const kUnreadableRule1 = "Lastkombination \"";
const char* const kUnreadableRule2 = "\": die Regel \"";
const char* const kUnreadableRule3 = "\" ist nicht lesbar (erwartet sind Faktoren mit Dezimalpunkt mal Lastfall, "
                                     "etwa \"1.35*(1) + 1.50*(2)\").";
const char* const kCaseNotCombined = "Lastfall %d kommt in keiner Lastkombination GZT vor: seine Lasten würden nicht angesetzt.";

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

// Load cases a position may hold.
const size_t kMaxLoadCases = 300;

void AddFactor(std::vector<std::pair<int, double>>& factors, int nLoadCase, double dFactor)
{
    for (auto& f : factors) {
        if (f.first == nLoadCase) {
            f.second += dFactor;
            return;
        }
    }
    factors.emplace_back(nLoadCase, dFactor);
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
    return strArt.find("außergewöhnlich") != std::string::npos || strArt.find("BS-A") != std::string::npos;
}

std::vector<int> CLoadCombinations::Distinct(std::vector<int> loadCases)
{
    std::sort(loadCases.begin(), loadCases.end());
    loadCases.erase(std::unique(loadCases.begin(), loadCases.end()), loadCases.end());
    return loadCases;
}

bool CLoadCombinations::ParseRule(const std::string& strRule, std::vector<std::pair<int, double>>& factors)
{
    // Read whole: a text of which only a part is terms ("1,35*(1)", "1.5O*(2)") would be
    // calculated with factors nobody wrote, or without a load case.
    std::vector<std::pair<int, double>> parsed;
    const char* p = strRule.c_str();
    auto SkipBlanks = [&p]() {
        while (*p == ' ' || *p == '\t')
            ++p;
    };
    auto ReadDigits = [&p]() {
        const char* pStart = p;
        while (isdigit(static_cast<unsigned char>(*p)))
            ++p;
        return static_cast<size_t>(p - pStart);
    };
    SkipBlanks();
    while (*p) {
        double dSign = 1.0;
        // Between terms "+" or "-"; the generator writes a negative factor after "+" ("+ -0.50").
        if (!parsed.empty()) {
            if (*p != '+' && *p != '-')
                return false;
            dSign = *p == '-' ? -1.0 : 1.0;
            ++p;
            SkipBlanks();
        }
        if (*p == '+' || *p == '-') {
            dSign *= *p == '-' ? -1.0 : 1.0;
            ++p;
            SkipBlanks();
        }
        // The factor: digits with a decimal point.
        const char* pFactor = p;
        size_t nDigits = ReadDigits();
        if (*p == '.') {
            ++p;
            nDigits += ReadDigits();
        }
        if (nDigits == 0)
            return false;
        const double dFactor = strtod(std::string(pFactor, p).c_str(), nullptr);
        SkipBlanks();
        if (*p != '*')
            return false;
        ++p;
        SkipBlanks();
        if (*p != '(')
            return false;
        ++p;
        SkipBlanks();
        const char* pLoadCase = p;
        const size_t nCaseDigits = ReadDigits();
        // A load case beyond the positions' numbers (more than nine digits) names none.
        if (nCaseDigits == 0 || nCaseDigits > 9)
            return false;
        const long nLoadCase = strtol(pLoadCase, nullptr, 10);
        SkipBlanks();
        if (*p != ')' || !std::isfinite(dFactor))
            return false;
        ++p;
        AddFactor(parsed, static_cast<int>(nLoadCase), dSign * dFactor);
        SkipBlanks();
    }
    if (parsed.empty())
        return false;
    factors = parsed;
    return true;
}

void CLoadCombinations::Read(const CCalcElement& input, const std::vector<int>& loadCases,
                             const std::vector<Effects>& effects, CCombinationChooser* pChooser)
{
    m_combinations.clear();
    m_repeats.clear();
    m_held.clear();
    m_own.clear();
    m_leftOut.clear();
    m_loadCases = loadCases;
    m_bOwn = false;
    if (loadCases.size() > kMaxLoadCases)
        throw CCalcError(kTooManyCases);
    const CCalcElement results = input.Child("lastUeberlagerung").Child("results");
    bool bUltimate = false;
    bool bService = false;
    for (const CCalcElement& r : results.Children("result")) {
        CCombination c;
        c.strArt = r.Text("art");
        c.strRegel = r.Text("regel");
        const bool bGzt = c.strArt.compare(0, 3, "GZT") == 0;
        const bool bGzg = c.strArt.compare(0, 3, "GZG") == 0;
        if (!bGzt && !bGzg)
            continue;
        if (!ParseRule(c.strRegel, c.factors)) {
            // A combination without a rule is none; one whose rule cannot be read is refused
            // by its text rather than left out or calculated with a part of it.
            if (c.strRegel.find_first_not_of(" \t") == std::string::npos)
                continue;
            throw CCalcError(kUnreadableRule1 + c.strArt + kUnreadableRule2 + c.strRegel + kUnreadableRule3);
        }
        c.bUltimate = bGzt;
        c.bAccidental = bGzt && IsAccidental(c.strArt);
        c.nNr = static_cast<int>(m_combinations.size()) + 1;
        bUltimate = bUltimate || bGzt;
        bService = bService || bGzg;
        m_combinations.push_back(c);
    }
    m_bOwn = !m_combinations.empty();
    if (bUltimate)
        CheckEveryLoadActs(input.Child("lastUeberlagerung"), loadCases, effects);
    AddDefaults(input.Child("lastUeberlagerung"), loadCases, effects, pChooser, !bUltimate, !bService);
    MarkRepeated();
    m_held = HeldLoadCases(m_combinations, false);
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

// The action of every load case; false when a load case has no permanent or variable action.
bool ReadActions(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases, std::vector<SAction>& result)
{
    const std::vector<CCalcElement> cases = lastUeberlagerung.Child("lastfaelle").Children("lastfall");
    const std::vector<CCalcElement> actions = lastUeberlagerung.Child("einwirkungen").Children("einwirkung");
    const std::vector<CCalcElement> factors = lastUeberlagerung.Child("sicherheitsbeiwerte").Children("kombinationsbeiwerte");
    const int nCode = lastUeberlagerung.Int("lknorm", kDefaultCode);
    result.clear();
    for (int nLoadCase : loadCases) {
        const CCalcElement* pAction = FindAction(cases, actions, nLoadCase);
        if (!pAction)
            return false;
        const int nGroup = ActionGroup(*pAction);
        const bool bPermanent = IsPermanentGroup(nGroup);
        const bool bVariable = std::find(std::begin(kVariableGroups), std::end(kVariableGroups), nGroup) != std::end(kVariableGroups);
        SAction a;
        a.bLeftOut = nGroup == kAccidentalGroup || nGroup == kSeismicGroup;
        if (!bPermanent && !bVariable && !a.bLeftOut)
            return false;
        a.bPermanent = bPermanent;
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
    return true;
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
    if (!ReadActions(lastUeberlagerung, loadCases, actions))
        throw CCalcError(kNoCombinations);

    // The permanent load cases switch together; each action of earth pressure on its own, and
    // each permanent action where the position proves them with gamma_G,inf; as the generator
    // numbers its switches, the actions on their own first.
    const bool bEachPermanent = lastUeberlagerung.Int("nachweisMitGammaInf") != 0;
    std::map<int, std::vector<int>> ownSets;
    std::vector<int> together;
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
        const CCombinationEnvelope envelope(permanent, variable, dGammaSup, dGammaInf, dGammaQ, loadCases);
        std::vector<CCombinationEnvelope::CChoice> choices;
        if (m_bKeepEvery) {
            choices = envelope.All(std::numeric_limits<size_t>::max() - 1);
        } else if (pChooser) {
            choices = pChooser->Choose(envelope, bUlt);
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
    // A variable load case may stay out of every ultimate combination where it only helps; a
    // permanent one, or one that the load-case table lost, would be left out without a word.
    const std::vector<CCalcElement> cases = lastUeberlagerung.Child("lastfaelle").Children("lastfall");
    const std::vector<CCalcElement> actions = lastUeberlagerung.Child("einwirkungen").Children("einwirkung");
    const std::set<int> held = HeldLoadCases(m_combinations, true);
    for (size_t i = 0; i < loadCases.size(); ++i) {
        const bool bActs = i < effects.size() &&
                           std::any_of(effects[i].begin(), effects[i].end(), [](double d) { return d != 0.0; });
        const bool bCombined = held.count(loadCases[i]) != 0;
        if (!bActs || bCombined)
            continue;
        const CCalcElement* pAction = FindAction(cases, actions, loadCases[i]);
        if (!pAction || IsPermanentGroup(ActionGroup(*pAction))) {
            char buf[200];
            snprintf(buf, sizeof(buf), kCaseNotCombined, loadCases[i]);
            throw CCalcError(buf);
        }
    }
}

bool CLoadCombinations::Combines(int nLoadCase) const
{
    return m_held.count(nLoadCase) != 0;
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

std::set<int> CLoadCombinations::HeldLoadCases(const std::vector<CCombination>& combinations, bool bUltimateOnly)
{
    // A position may hold thousands of rules: each is gone through once, not once per load case.
    // A load case named twice counts by its first term, as CCombination::Factor takes it.
    std::set<int> held;
    std::set<int> named;
    for (const CCombination& c : combinations) {
        if (bUltimateOnly && !c.bUltimate)
            continue;
        named.clear();
        for (const auto& f : c.factors) {
            if (named.insert(f.first).second && f.second != 0.0)
                held.insert(f.first);
        }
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
