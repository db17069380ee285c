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
    // What the proof a combination serves stands for in the pile's design.
    enum ESituation
    {
        situationUnknown,           // refused by name
        situationPersistent,        // ultimate, persistent or transient
        situationAccidental,        // ultimate, accidental
        situationSeismic,           // ultimate, seismic
        situationFire,              // ultimate, fire
        situationNotOfThePile,      // ultimate, equilibrium or uplift: no design situation of the pile
        situationServiceability,    // "GZG" and a combination the codes name
    };
    // The situation of a proof by its text: "GZT" and the words the program's codes name a
    // situation with (GEO or STR before them as the generator writes them, an adjective with its
    // endings, a noun such as "Situation" last), or "GZG" and the words they name a serviceability
    // combination with ("charakteristisch", "häufig", ..., read alike); whatever the case, and
    // with "ß", "ä", "ö", "ü" written as "ss", "ae", "oe", "ue" or not. Any other word, or words
    // of two situations, leave it unknown.
    static ESituation Situation(const std::string& strArt);
    // Ultimate: a known ultimate situation; serviceability: a known serviceability combination.
    static bool IsUltimate(const std::string& strArt);
    static bool IsServiceability(const std::string& strArt);
    // Why the rule of the combination strArt cannot be calculated with the position's load
    // cases: the message naming the combination, the rule as written and what is wrong (a proof
    // the program does not know, a text that cannot be read, a load case the position does not
    // have); empty where it can, and for a blank rule.
    static std::string Refusal(const std::string& strArt, const std::string& strRule, const std::vector<int>& loadCases);
    // Refusal without the proof's text, which is checked on its own (KindRefusal).
    static std::string RuleRefusal(const std::string& strArt, const std::string& strRule, const std::vector<int>& loadCases);
    // Why the combination strArt with the rule cannot be calculated by its proof's text: the
    // message naming both where the rule is not blank and the proof's situation is unknown (the
    // words it may hold, where it begins with "GZT" or "GZG"); empty else.
    static std::string KindRefusal(const std::string& strArt, const std::string& strRule);
};
