#pragma once

#include "CCalcElement.h"

#include <string>
#include <utility>
#include <vector>

// One load combination: the factor of every load case it holds.
struct CCombination
{
    int nNr = 0;                  // 1-based number in the list the output shows
    std::string strArt;           // proof it serves ("GZT ...", "GZG ...")
    std::string strRegel;         // rule as written ("1.35*(1) + 1.50*(2)")
    std::vector<std::pair<int, double>> factors;   // (load-case number, factor)
    bool bUltimate = false;       // ultimate limit state ("GZT")
    bool bAccidental = false;     // accidental design situation
    bool bDefault = false;        // made by the program, not read from the position

    double Factor(int nLoadCase) const;   // 0 for a load case the combination does not hold
};

// The load combinations of a position: those the load-combination data wrote into
// "input"/"lastUeberlagerung"/"results" (the first 300), or, where the position has none of
// a kind, the program's own: every load case alone with 1.35 as ultimate combinations, and all load cases
// with 1.0 as one serviceability combination.
class CLoadCombinations
{
public:
    // loadCases: the position's load-case numbers, ascending, for the program's own combinations;
    // more than 300 are refused with CCalcError.
    void Read(const CCalcElement& input, const std::vector<int>& loadCases);

    const std::vector<CCombination>& All() const { return m_combinations; }
    std::vector<const CCombination*> Ultimate() const;
    std::vector<const CCombination*> Serviceability() const;
    bool HasOwnCombinations() const { return m_bOwn; }

    // Terms "<factor>*(<load case>)" joined by " + " (or " - "); false when the text holds
    // none. A load case named twice adds up.
    static bool ParseRule(const std::string& strRule, std::vector<std::pair<int, double>>& factors);
    static bool IsAccidental(const std::string& strArt);
    // The distinct load-case numbers of a position's loads, ascending.
    static std::vector<int> Distinct(std::vector<int> loadCases);

private:
    void AddDefaults(const std::vector<int>& loadCases, bool bUltimate, bool bServiceability);

    std::vector<CCombination> m_combinations;
    bool m_bOwn = false;
};
