#include "CCombinationRule.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

const char* const kRule1 = "Lastkombination \"";
const char* const kRule2 = "\": die Regel \"";
const char* const kUnreadable = "\" ist nicht lesbar (erwartet sind Faktoren mit Dezimalpunkt mal Lastfall, "
                                "etwa \"1.35*(1) + 1.50*(2)\").";
const char* const kMissingCase1 = "\" nennt Lastfall ";
const char* const kMissingCase2 = ", den die Position nicht hat.";
const char* const kKind1 = "\" mit der Regel \"";
const char* const kKind2 = "\": der Nachweis ist unbekannt (erwartet ist \"GZT ...\" für die Tragfähigkeit oder "
                           "\"GZG ...\" für die Gebrauchstauglichkeit).";

void AddFactor(CCombinationRule::Factors& factors, int nLoadCase, double dFactor)
{
    for (auto& f : factors) {
        if (f.first == nLoadCase) {
            f.second += dFactor;
            return;
        }
    }
    factors.emplace_back(nLoadCase, dFactor);
}

} // namespace

bool CCombinationRule::Parse(const std::string& strRule, Factors& factors)
{
    // Read whole: a text of which only a part is terms ("1,35*(1)", "1.5O*(2)") would be
    // calculated with factors nobody wrote, or without a load case.
    Factors parsed;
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

bool CCombinationRule::IsBlank(const std::string& strRule)
{
    return strRule.find_first_not_of(" \t") == std::string::npos;
}

bool CCombinationRule::IsUltimate(const std::string& strArt)
{
    return strArt.compare(0, 3, "GZT") == 0;
}

bool CCombinationRule::IsServiceability(const std::string& strArt)
{
    return strArt.compare(0, 3, "GZG") == 0;
}

std::string CCombinationRule::KindRefusal(const std::string& strArt, const std::string& strRule)
{
    // Left out, the rule would be calculated in no proof without a word.
    if (IsBlank(strRule) || IsUltimate(strArt) || IsServiceability(strArt))
        return std::string();
    return kRule1 + strArt + kKind1 + strRule + kKind2;
}

std::string CCombinationRule::Refusal(const std::string& strArt, const std::string& strRule, const std::vector<int>& loadCases)
{
    const std::string strKind = KindRefusal(strArt, strRule);
    return strKind.empty() ? RuleRefusal(strArt, strRule, loadCases) : strKind;
}

std::string CCombinationRule::RuleRefusal(const std::string& strArt, const std::string& strRule, const std::vector<int>& loadCases)
{
    if (IsBlank(strRule))
        return std::string();
    Factors factors;
    if (!Parse(strRule, factors))
        return kRule1 + strArt + kRule2 + strRule + kUnreadable;
    // A load case the position lacks (a typing error, or one deleted or renumbered since the
    // rule was written) would add nothing, and the one meant would be left out.
    for (const auto& f : factors) {
        if (std::find(loadCases.begin(), loadCases.end(), f.first) == loadCases.end())
            return kRule1 + strArt + kRule2 + strRule + kMissingCase1 + std::to_string(f.first) + kMissingCase2;
    }
    return std::string();
}
