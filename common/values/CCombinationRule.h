#pragma once

#include <string>
#include <utility>
#include <vector>

// The rule of a load combination as the load-combination data writes it, "1.35*(1) + 1.50*(2)":
// read by the calculation and checked where a rule is typed, alike.
class CCombinationRule
{
public:
    typedef std::vector<std::pair<int, double>> Factors;   // (load-case number, factor)

    // Terms "<factor>*(<load case>)" joined by " + " (or " - "), the factor with a decimal
    // point, blanks between; false when the text is anything else, in whole or in part. A load
    // case named twice adds up.
    static bool Parse(const std::string& strRule, Factors& factors);
    // Whether the text holds no rule at all (blanks only): a combination without one is none.
    static bool IsBlank(const std::string& strRule);
    // Why the rule of the combination strArt cannot be calculated with the position's load
    // cases: the message naming the combination, the rule as written and what is wrong (a text
    // that cannot be read, a load case the position does not have); empty where it can, and
    // for a blank rule.
    static std::string Refusal(const std::string& strArt, const std::string& strRule, const std::vector<int>& loadCases);
};
