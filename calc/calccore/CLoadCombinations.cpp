#include "CLoadCombinations.h"

#include "CCalcError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// Texts of CLoadCombinations
const char* const kDefaultPermanent = "GZT (programmseitig, ständige Lastfälle)";
const char* const kDefaultLeading = "GZT (programmseitig, Leiteinwirkung LF ";
const char* const kDefaultService = "GZG (programmseitig, alle Lastfälle)";
const char* const kTooManyCases = "Zu viele Lastfälle (höchstens 300).";
const char* const kNoCombinations = "Keine Lastkombinationen vorhanden.";

// Partial factors of the program's own ultimate combinations (persistent situation).
const double kGammaG = 1.35;
const double kGammaQ = 1.50;
// Action groups of the load-combination data: permanent and variable ones.
const int kPermanentGroups[] = { 0, 4 };
const int kVariableGroups[] = { 1, 2 };

// Combinations read from a position, at most: each keeps its deflections and forces along the
// whole pile while the proofs run.
const size_t kMaxCombinations = 300;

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

std::string FactorText(double d)
{
    char buf[32];
    snprintf(buf, sizeof(buf), "%.2f", d);
    return buf;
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
    std::vector<std::pair<int, double>> parsed;
    const char* p = strRule.c_str();
    double dSign = 1.0;
    while (*p) {
        if (*p == '-') {
            dSign = -1.0;
            ++p;
            continue;
        }
        if (*p == '+') {
            dSign = 1.0;
            ++p;
            continue;
        }
        if (!(isdigit(static_cast<unsigned char>(*p)) || *p == '.')) {
            ++p;
            continue;
        }
        // A factor: the number, optional blanks, '*', optional blanks, "(n)".
        char* pEnd = nullptr;
        const double dFactor = strtod(p, &pEnd);
        const char* q = pEnd;
        while (*q == ' ')
            ++q;
        if (q == p || *q != '*') {
            p = q == p ? p + 1 : q;
            continue;
        }
        ++q;
        while (*q == ' ')
            ++q;
        if (*q != '(') {
            p = q;
            continue;
        }
        ++q;
        char* pNumEnd = nullptr;
        const long nLoadCase = strtol(q, &pNumEnd, 10);
        if (pNumEnd == q || *pNumEnd != ')' || !std::isfinite(dFactor)) {
            p = q;
            continue;
        }
        AddFactor(parsed, static_cast<int>(nLoadCase), dSign * dFactor);
        dSign = 1.0;
        p = pNumEnd + 1;
    }
    if (parsed.empty())
        return false;
    factors = parsed;
    return true;
}

void CLoadCombinations::Read(const CCalcElement& input, const std::vector<int>& loadCases)
{
    m_combinations.clear();
    m_bOwn = false;
    if (loadCases.size() > kMaxCombinations)
        throw CCalcError(kTooManyCases);
    const CCalcElement results = input.Child("lastUeberlagerung").Child("results");
    bool bUltimate = false;
    bool bService = false;
    for (const CCalcElement& r : results.Children("result")) {
        if (m_combinations.size() >= kMaxCombinations)
            break;
        CCombination c;
        c.strArt = r.Text("art");
        c.strRegel = r.Text("regel");
        const bool bGzt = c.strArt.compare(0, 3, "GZT") == 0;
        const bool bGzg = c.strArt.compare(0, 3, "GZG") == 0;
        if ((!bGzt && !bGzg) || !ParseRule(c.strRegel, c.factors))
            continue;
        c.bUltimate = bGzt;
        c.bAccidental = bGzt && IsAccidental(c.strArt);
        c.nNr = static_cast<int>(m_combinations.size()) + 1;
        bUltimate = bUltimate || bGzt;
        bService = bService || bGzg;
        m_combinations.push_back(c);
    }
    m_bOwn = !m_combinations.empty();
    AddDefaults(input.Child("lastUeberlagerung"), loadCases, !bUltimate, !bService);
}

bool CLoadCombinations::ReadActionTypes(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases,
                                        std::vector<double>& psi0)
{
    const std::vector<CCalcElement> cases = lastUeberlagerung.Child("lastfaelle").Children("lastfall");
    const std::vector<CCalcElement> actions = lastUeberlagerung.Child("einwirkungen").Children("einwirkung");
    const std::vector<CCalcElement> factors = lastUeberlagerung.Child("sicherheitsbeiwerte").Children("kombinationsbeiwerte");
    std::vector<double> result;
    for (int nLoadCase : loadCases) {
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
        if (!pAction)
            return false;
        int nGroup = pAction->Int("indexGruppeHHHH");
        if (nGroup == 0 && pAction->Int("indexGruppe") >= 1)
            nGroup = pAction->Int("indexGruppe");
        const bool bPermanent = std::find(std::begin(kPermanentGroups), std::end(kPermanentGroups), nGroup) != std::end(kPermanentGroups);
        const bool bVariable = std::find(std::begin(kVariableGroups), std::end(kVariableGroups), nGroup) != std::end(kVariableGroups);
        if (!bPermanent && !bVariable)
            return false;
        double dPsi0 = -1.0;
        if (bVariable) {
            // psi0 of the action's category; where the position names none, the full value.
            const int nCategory = pAction->Int("indexKategorie");
            dPsi0 = 1.0;
            if (nCategory >= 0 && static_cast<size_t>(nCategory) < factors.size()) {
                const double d = factors[nCategory].Number("psi0", "Kombinationsbeiwert psi0", 1.0);
                if (d >= 0.0 && d <= 1.0)
                    dPsi0 = d;
            }
        }
        result.push_back(dPsi0);
    }
    psi0 = result;
    return true;
}

void CLoadCombinations::AddDefault(const char* pszArt, const std::vector<std::pair<int, double>>& factors, bool bUltimate)
{
    CCombination c;
    c.strArt = pszArt;
    for (const auto& f : factors) {
        if (f.second == 0.0)
            continue;
        c.factors.push_back(f);
        c.strRegel += (c.strRegel.empty() ? "" : " + ") + FactorText(f.second) + "*(" + std::to_string(f.first) + ")";
    }
    c.bUltimate = bUltimate;
    c.bDefault = true;
    c.nNr = static_cast<int>(m_combinations.size()) + 1;
    m_combinations.push_back(c);
}

void CLoadCombinations::AddDefaults(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases, bool bUltimate,
                                    bool bServiceability)
{
    if (loadCases.empty())
        return;
    if (bUltimate) {
        // Every load case alone would design for a fraction of the load: combine by action type,
        // or refuse where the types are unknown.
        std::vector<double> psi0;
        if (!ReadActionTypes(lastUeberlagerung, loadCases, psi0))
            throw CCalcError(kNoCombinations);
        bool bVariable = false;
        for (size_t i = 0; i < loadCases.size(); ++i) {
            if (psi0[i] < 0.0)
                continue;
            bVariable = true;
            std::vector<std::pair<int, double>> factors;
            for (size_t j = 0; j < loadCases.size(); ++j) {
                const double dFactor = psi0[j] < 0.0 ? kGammaG : j == i ? kGammaQ : kGammaQ * psi0[j];
                factors.emplace_back(loadCases[j], dFactor);
            }
            AddDefault((kDefaultLeading + std::to_string(loadCases[i]) + ")").c_str(), factors, true);
        }
        if (!bVariable) {
            std::vector<std::pair<int, double>> factors;
            for (int nLoadCase : loadCases)
                factors.emplace_back(nLoadCase, kGammaG);
            AddDefault(kDefaultPermanent, factors, true);
        }
    }
    if (bServiceability) {
        std::vector<std::pair<int, double>> factors;
        for (int nLoadCase : loadCases)
            factors.emplace_back(nLoadCase, 1.0);
        AddDefault(kDefaultService, factors, false);
    }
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
