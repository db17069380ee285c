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
        situationPersistent,        // ultimate, the fundamental combination: persistent or transient
        situationAccidental,        // ultimate, accidental
        situationSeismic,           // ultimate, seismic
        situationFire,              // ultimate, fire
        situationNotOfThePile,      // ultimate, equilibrium or uplift: no design situation of the pile
        situationServiceability,    // "GZG" and a combination the codes name
    };
    // Which of the position's two settings of the fundamental combination a proof names: the
    // position is set to one ("lastfall" 0: BS-P, LF1; 1: BS-T, LF2) and designs every such
    // proof with its factors.
    enum ESetting
    {
        settingEither,              // none: the proof follows the position's setting
        settingPersistent,          // "ständig", "BS-P", "LF1"
        settingTransient,           // "vorübergehend", "BS-T", "LF2", "zeitlich befristet"
    };
    // The situation of a proof by its text, as engineers write it: "GZT" and the words the codes
    // name a situation with (an adjective with its endings, two of one situation joined by "und"
    // or "/", a noun such as "Situation" after them, after the noun the situation's abbreviation
    // in brackets), the kinds of the limit state (STR, GEO, GEO-2, ...) anywhere and in brackets,
    // or nothing but kinds (the fundamental combination); or "GZG" and the words they name a
    // serviceability combination with ("charakteristisch", "häufig", ...); whatever the case,
    // with "ß", "ä", "ö", "ü" written as "ss", "ae", "oe", "ue" or not, non-breaking blanks as
    // blanks, blanks round a "/", "LF 1" as "LF1". "ständig" alone names the persistent
    // situation and "vorübergehend" alone the transient one; only both together name the
    // fundamental combination at either setting, written one way ("ständig/vorübergehend",
    // "BS-P/BS-T", "LF1/LF2"), also each with its abbreviation ("ständig (BS-P) und
    // vorübergehend (BS-T)", "ständig/vorübergehend (BS-P/BS-T)"). Any other word, or words of
    // two situations or settings ("ständig (BS-T)", "ständig/BS-T"), leave it unknown.
    static ESituation Situation(const std::string& strArt);
    // The setting a proof of the fundamental combination names (read as Situation reads it);
    // settingEither for any other, and for one naming both ("ständig/vorübergehend", "GZT").
    static ESetting Setting(const std::string& strArt);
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
    // message naming both where the proof's situation is unknown, with what was not understood
    // (a word or a bracket, as written) and the words it may hold, or the two situations it
    // names (where it begins with "GZT" or "GZG"); without a rule only where it begins with the
    // letters "GZT" or "GZG", blanks before them aside and whatever follows them (a proof of a
    // limit state meant as one); empty else.
    static std::string KindRefusal(const std::string& strArt, const std::string& strRule);
    // Why the combination strArt with the rule cannot be calculated at the position's setting
    // (nLastfall 0 persistent, 1 transient): the message naming the combination, the word of its
    // proof that names the other setting, that setting and the position's; empty where the
    // proof names none or the position's, and for a blank rule.
    static std::string SettingRefusal(const std::string& strArt, const std::string& strRule, int nLastfall);
    // Why the calculation refuses the combination by its proof at the position's setting:
    // KindRefusal, else SettingRefusal; empty where it takes it.
    static std::string ProofRefusal(const std::string& strArt, const std::string& strRule, int nLastfall);
};
