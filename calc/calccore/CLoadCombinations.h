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
// a kind, the program's own. Ultimate ones by the action type of each load case (the
// position's actions): 1.35 x every permanent load case plus 1.50 x each variable one as the
// leading action with the other variable ones at 1.50 psi0; refused when a load case has no
// permanent or variable action. Serviceability: all load cases with 1.0 in one combination.
class CLoadCombinations
{
public:
    // loadCases: the position's load-case numbers, ascending, for the program's own combinations;
    // more than 300 are refused with CCalcError, and so are own ultimate combinations where the
    // action types are unknown ("Keine Lastkombinationen vorhanden.").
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

    // Action type of a load case from the position's actions: psi0 of a variable one, or -1
    // for a permanent one; false when a load case has no action of either type.
    static bool ReadActionTypes(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases,
                                std::vector<double>& psi0);

private:
    void AddDefaults(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases, bool bUltimate,
                     bool bServiceability);
    void AddDefault(const char* pszArt, const std::vector<std::pair<int, double>>& factors, bool bUltimate);

    std::vector<CCombination> m_combinations;
    bool m_bOwn = false;
};
