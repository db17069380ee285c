#include "CLoadCombinations.h"

#include "CCalcError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Texts of CLoadCombinations
const char* const kDefaultUltimate = "GZT (programmseitig, je Lastfall)";
const char* const kDefaultService = "GZG (programmseitig, alle Lastfälle)";
const char* const kTooManyCases = "Zu viele Lastfälle (höchstens 300).";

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
    AddDefaults(loadCases, !bUltimate, !bService);
}

void CLoadCombinations::AddDefaults(const std::vector<int>& loadCases, bool bUltimate, bool bServiceability)
{
    if (loadCases.empty())
        return;
    if (bUltimate) {
        for (int nLoadCase : loadCases) {
            CCombination c;
            c.strArt = kDefaultUltimate;
            c.factors.emplace_back(nLoadCase, 1.35);
            c.strRegel = FactorText(1.35) + "*(" + std::to_string(nLoadCase) + ")";
            c.bUltimate = true;
            c.bDefault = true;
            c.nNr = static_cast<int>(m_combinations.size()) + 1;
            m_combinations.push_back(c);
        }
    }
    if (bServiceability) {
        CCombination c;
        c.strArt = kDefaultService;
        for (int nLoadCase : loadCases) {
            c.factors.emplace_back(nLoadCase, 1.0);
            c.strRegel += (c.strRegel.empty() ? "" : " + ") + FactorText(1.0) + "*(" + std::to_string(nLoadCase) + ")";
        }
        c.bDefault = true;
        c.nNr = static_cast<int>(m_combinations.size()) + 1;
        m_combinations.push_back(c);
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
