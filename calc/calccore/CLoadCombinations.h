#pragma once

#include "CCalcElement.h"
#include "CCombinationChooser.h"
#include "CCombinationRule.h"

#include <set>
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
    CCombinationRule::ESituation eSituation = CCombinationRule::situationUnknown;
    bool bDefault = false;        // made by the program, not read from the position
    // The number of the first combination of the same kind (ultimate, accidental) with the same
    // factors, 0 for that first one: the calculation follows the first, its results hold for
    // the others (the same rule in several proofs, e.g. "GZT GEO BS-P" and "GZT STR BS-P").
    int nSameAs = 0;

    double Factor(int nLoadCase) const;   // 0 for a load case the combination does not hold
};

// The load combinations of a position: those the load-combination data wrote into
// "input"/"lastUeberlagerung"/"results" (every one), or, where the position has none of
// a kind, the program's own, formed as DIN EN 1990/NA forms them (STR/GEO-2) and as the
// combination generator orders them: once without and once with each variable action leading
// (1.50), the permanent load cases together at gamma_G,sup 1.35 and at gamma_G,inf 1.00 (each
// permanent action on its own when the position proves them with gamma_G,inf, and each action
// of earth pressure always), every accompanying variable action at 1.50 psi0 or left out,
// actions of one alternative group never together. Of these a chooser keeps those that can
// govern the calculation's proofs; without one, those that give the largest or the smallest
// value of some effect of the load cases (the design's results, linear in the loads). The
// characteristic serviceability combinations alike with the factors 1.00 and psi0. Prestress
// acts in every one with the factor 1.0 (gamma_P). Refused when a load case has no permanent,
// variable, accidental, seismic or prestress action; accidental and seismic ones are left out
// of the own combinations. A combination of equilibrium or uplift is no design situation of the
// pile: read and checked like the others, it is not calculated and holds no load case.
class CLoadCombinations
{
public:
    // A load case of an accidental or seismic action, which the program's own combinations
    // leave out.
    struct CLeftOut
    {
        int nLoadCase = 0;
        int nAction = 0;
        bool bSeismic = false;
    };

    // Characteristic effects of one load case that the design follows, alike for every load
    // case (e.g. the axial force, or the deflections and forces along the pile).
    typedef std::vector<double> Effects;

    // loadCases: the position's load-case numbers, ascending, and effects one per load case:
    // a load case without any effect need not act. The program's own combinations are those
    // pChooser keeps, without one those of the extremes of the effects; more than 300 load
    // cases are refused with CCalcError, and so is a load-case table that gives a load case two
    // actions (naming them), a proof whose situation the program does not know (with a rule or
    // without), a rule of a proof naming the setting of the fundamental combination the position
    // is not set to (Lastfall), one that cannot be read or names a load case neither in loadCases
    // nor in the position's load-case table (a load case without loads adds nothing), and so are
    // own combinations where an action cannot be combined
    // (named with the limit state; "Keine Lastkombinationen vorhanden." where the position has
    // no action types and no combination). Prestress takes the factor 1.0 in every one of the
    // program's own combinations. Every refusal names the combinations as its source, except
    // one of pChooser's calculation and a setting that cannot be read.
    void Read(const CCalcElement& input, const std::vector<int>& loadCases, const std::vector<Effects>& effects,
              CCombinationChooser* pChooser = nullptr);

    // The program's own combinations all kept, as a reference for what the choice keeps.
    void KeepEvery() { m_bKeepEvery = true; }

    const std::vector<CCombination>& All() const { return m_combinations; }
    // The position's combinations of equilibrium and uplift, which the calculation leaves out.
    const std::vector<CCombination>& NotOfThePile() const { return m_notOfThePile; }
    std::vector<const CCombination*> Ultimate() const;
    std::vector<const CCombination*> Serviceability() const;
    bool HasOwnCombinations() const { return m_bOwn; }
    bool HasDefaultCombinations() const;
    // The load cases left out of the program's own combinations, ascending.
    const std::vector<CLeftOut>& LeftOutOfOwn() const { return m_leftOut; }
    // Whether some combination holds the load case.
    bool Combines(int nLoadCase) const;
    // The load cases with loads that no combination calculated holds, ascending: of the
    // position's rules those no rule names, and of the program's own those left out of them
    // (LeftOutOfOwn) that no rule of the position holds either. Their loads enter no proof.
    std::vector<int> NotCombined() const;
    // The load cases with loads that some combination holds, but none of the limit state
    // (bUltimate, else serviceability, where accidental and seismic ones are left out), ascending;
    // of the ultimate ones an accidental, seismic or fire combination holds only the load cases
    // of accidental and seismic actions.
    std::vector<int> NotCombined(bool bUltimate) const;
    // Whether only accidental, seismic or fire combinations hold the load case, not being one of
    // an accidental or seismic action.
    bool OnlyExceptional(int nLoadCase) const;
    // The exceptional situations (accidental, seismic, fire, in this order) of the ultimate
    // combinations that hold the load case.
    std::vector<CCombinationRule::ESituation> ExceptionalSituations(int nLoadCase) const;
    // Whether of the ultimate combinations only those of equilibrium or uplift hold the load case.
    bool OnlyNotOfThePile(int nLoadCase) const;
    // The other combinations whose results are those of c (c the first of its factors).
    std::vector<const CCombination*> SameAs(const CCombination& c) const;

    // CCombinationRule::Parse.
    static bool ParseRule(const std::string& strRule, std::vector<std::pair<int, double>>& factors);
    // The rule as the program writes its own: "1.35*(1) + 1.50*(2)", each factor with as many
    // decimals as it has (at least two, "0.795"), so that the rule can be recomputed.
    static std::string RuleText(const std::vector<std::pair<int, double>>& factors);
    // Whether the proof is of an accidental situation (CCombinationRule::Situation).
    static bool IsAccidental(const std::string& strArt);
    // Whether the proof is of an accidental, seismic or fire situation, not a persistent or
    // transient one.
    static bool IsExceptional(const std::string& strArt);
    // The exceptional situations as a load case held only by them is named: "außergewöhnlichen
    // oder Erdbeben-Bemessungssituation", "Brand-Bemessungssituation", ...
    static std::string ExceptionalText(const std::vector<CCombinationRule::ESituation>& situations);
    // The position's setting of the fundamental combination, "steu" "lastfall": 1 transient, 0
    // persistent (so is any other value); the control values named where it cannot be read.
    static int Lastfall(const CCalcElement& input);
    // The distinct load-case numbers of a position's loads, ascending.
    static std::vector<int> Distinct(std::vector<int> loadCases);

private:
    // Read's work; what it refuses names no source.
    void ReadCombinations(const CCalcElement& input, const std::vector<int>& loadCases,
                          const std::vector<Effects>& effects, CCombinationChooser* pChooser);
    void AddDefaults(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases,
                     const std::vector<Effects>& effects, CCombinationChooser* pChooser, bool bUltimate,
                     bool bServiceability);
    // Refuses (CCalcError) a load case with loads that no ultimate combination holds (nor a
    // persistent or transient one, unless it is accidental or seismic), where it is permanent or
    // has no action.
    void CheckEveryLoadActs(const CCalcElement& lastUeberlagerung, const std::vector<int>& loadCases,
                            const std::vector<Effects>& effects) const;
    void AddDefault(const std::string& strArt, const std::vector<std::pair<int, double>>& factors, bool bUltimate);
    // Marks each combination that repeats the kind and factors of an earlier one (nSameAs).
    void MarkRepeated();
    // The load cases some combination of the limit states asked for holds; for the design
    // (bDesign) an accidental, seismic or fire one holds only those of accidental and seismic
    // actions.
    std::set<int> HeldLoadCases(bool bUltimate, bool bServiceability, bool bDesign) const;

    std::vector<CCombination> m_combinations;
    std::vector<CCombination> m_notOfThePile;
    std::vector<std::vector<int>> m_repeats;     // per combination the numbers of those repeating it
    std::set<int> m_held;                        // load cases some combination holds
    std::set<int> m_heldUltimate;                // ... some ultimate one for the design
    std::set<int> m_heldExceptional;             // ... some ultimate one, accidental, seismic or fire too
    std::set<int> m_heldService;                 // ... some serviceability one
    std::set<int> m_heldNotOfThePile;            // ... some of equilibrium or uplift, not calculated
    std::set<int> m_accidental;                  // load cases of accidental and seismic actions
    std::set<int> m_own;                         // load cases the program's own combinations are formed of
    std::vector<int> m_loadCases;
    std::vector<CLeftOut> m_leftOut;
    bool m_bOwn = false;
    bool m_bOwnUltimate = false;                 // the program's own ultimate combinations made
    bool m_bOwnService = false;                  // ... its own serviceability ones
    bool m_bKeepEvery = false;
};
