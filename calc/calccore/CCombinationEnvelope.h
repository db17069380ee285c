#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// The combinations of one design situation as the design codes form them, in the order the
// combination generator forms them: for every choice of favourable or unfavourable factors of
// the permanent sets (all unfavourable first, the last set switching slowest), once without a
// variable action and once with each one leading, every other variable action at gamma_Q psi0
// or left out (the first changing slowest, left out before taken), at most one action of an
// exclusive set; a combination equal to an earlier one is that one.
//
// Their count grows with the subsets of the actions, so they are not formed one by one: the
// effects are linear in the loads, and the combination with the largest value of an effect, the
// vertices of the convex hull of the points of two effects, and the best point of two effects
// by a measure that grows with the one and falls with the other are found from the actions'
// values. Where several combinations give the same, the first of them in the generator's order
// is taken (values within round-off of each other count as the same).
class CCombinationEnvelope
{
public:
    typedef std::vector<std::pair<int, double>> Factors;   // (load case, factor), ascending

    struct CVariable
    {
        std::vector<int> loadCases;     // acting together
        double dPsi0 = 1.0;
        int nExclusive = -1;            // variables of one number >= 0 never act together
        int nAction = 0;                // variables of one action are its alternatives, in order
    };
    // One combination: the permanent sets taken favourable, the leading variable (-1 none) and
    // the accompanying ones.
    struct CChoice
    {
        std::vector<char> favourable;
        int nLeading = -1;
        std::vector<char> accompanying;
    };
    struct CResult
    {
        int nLeading = -1;              // index of the leading variable, -1 none
        Factors factors;                // without zero factors
    };
    struct CVertex
    {
        CChoice choice;
        double x = 0.0;
        double y = 0.0;
    };
    // better(x1, y1, x2, y2): (x1, y1) is strictly better; never worse for a larger x or a
    // smaller y.
    typedef std::function<bool(double, double, double, double)> Better;

    // permanent: sets of load cases that switch together between dGammaSup and dGammaInf, the
    // first switching fastest. loadCases: the numbers of the load cases whose values the
    // effects below give, in that order. fixed: load cases acting with the factor 1.0 in
    // every combination (prestress).
    CCombinationEnvelope(const std::vector<std::vector<int>>& permanent, const std::vector<CVariable>& variable,
                         double dGammaSup, double dGammaInf, double dGammaQ, const std::vector<int>& loadCases,
                         const std::vector<int>& fixed = {});

    // Every combination in the generator's order, each once; at most nMax + 1 of them.
    std::vector<CChoice> All(size_t nMax) const;
    // visit(c, sum): a combination and the sum of the effects (one vector per load case, all of
    // one length) times its factors. Return false to stop.
    typedef std::function<bool(const CChoice&, const std::vector<double>&)> Visit;
    // Goes through every combination in the generator's order without keeping them: one
    // equal to an earlier one may come again (it gives the same sum, and of equal values the
    // first counts). The sums are built action by action, so that a combination costs about
    // one pass over the effects' length. False when visit stopped it.
    bool Stream(const std::vector<std::vector<double>>& effects, const Visit& visit) const;
    // The combinations Stream goes through, or more: exact unless more than eight exclusive sets
    // reach over several actions.
    double Count() const;
    // The value of an effect given per load case.
    double Value(const CChoice& c, const std::vector<double>& values) const;
    // The combination with the largest value.
    CChoice ArgMax(const std::vector<double>& values) const;
    // The vertices of the convex hull of the points (x, y) of all combinations, counter-
    // clockwise; with bSymmetric of these points and their mirror images (-x, y), each vertex by
    // a point of a combination or its mirror image.
    std::vector<CVertex> Hull(const std::vector<double>& x, const std::vector<double>& y, bool bSymmetric) const;
    // The combination whose point (x, y) is best. False, with the best vertex of the hull, when
    // more than nMaxStates partial combinations would have to be followed.
    bool Best(const std::vector<double>& x, const std::vector<double>& y, const Better& better, size_t nMaxStates,
              CChoice& best) const;

    Factors FactorsOf(const CChoice& c) const;
    // Whether a comes before b in the generator's order.
    bool Before(const CChoice& a, const CChoice& b) const;
    // The combinations of the choices in the generator's order, each once, with the leading
    // variable under which the generator forms it first.
    std::vector<CResult> Results(const std::vector<CChoice>& choices) const;

private:
    bool Switches() const;
    // The next levels of the permanent sets, favourable or not; false after the last.
    bool NextPermanent(CChoice& c) const;
    double SetFactor(const CChoice& c, size_t s) const;
    double VariableFactor(const CChoice& c, size_t v) const;
    // The values of the permanent sets and of the variables.
    void Sums(const std::vector<double>& values, std::vector<double>& sets, std::vector<double>& vars) const;
    double ValueOf(const CChoice& c, const std::vector<double>& sets, const std::vector<double>& vars) const;
    // A bound of every combination's value: what round-off is measured against.
    double Magnitude(const std::vector<double>& sets, const std::vector<double>& vars) const;
    CChoice ArgMaxOf(const std::vector<double>& sets, const std::vector<double>& vars, double dTol) const;
    // What ArgMaxOf needs besides the choice, kept by a caller that asks many times.
    struct CArgMaxBuffers
    {
        std::vector<double> accValue;
        std::vector<int> accMember;
        std::vector<double> lead;
    };
    // The same into c, whose vectors and the buffers keep their room.
    void ArgMaxOf(const std::vector<double>& sets, const std::vector<double>& vars, double dTol, CArgMaxBuffers& buffers,
                  CChoice& c) const;
    CChoice Canonical(CChoice c) const;
    // Whether variable a taken alone comes before variable b taken alone, of one exclusive set.
    bool MemberBefore(int a, int b) const;
    // 0 for the action whose first variable is nStart left out, else the alternative taken.
    int ActionValue(const CChoice& c, size_t nStart) const;

    // A partial combination of Best: its values, its option of the last item (a set or a group)
    // after its parent in the layer before, and whether it holds a variable (0 none, 1 an
    // accompanying one without a leading one, 2 a leading one).
    struct CState
    {
        double x, y;
        int nParent;
        short nOption;
        char nState;
    };
    struct CStep
    {
        int nParent;
        short nOption;
    };
    // States of one option added to those of one state, in their order: [nBegin, nEnd) of to.
    struct CRun
    {
        size_t nBegin;
        size_t nEnd;
        char nState;
    };
    // Best's memory from search to search (so Best is for one thread at a time): the steps of
    // every layer built (layer k from start[k] on), the layer being extended and the one built.
    struct CSearchBuffers
    {
        std::vector<CStep> history;
        std::vector<size_t> start;
        std::vector<CState> from;
        std::vector<CState> to;
        std::vector<CRun> runs;
        std::vector<CState> merged;
        std::vector<CState> merging;
        std::vector<CState> kept;
    };

    std::vector<std::vector<int>> m_setCases;    // load-case numbers
    std::vector<std::vector<int>> m_sets;        // indices into the load cases
    size_t m_nSwitching = 0;                     // the sets that switch, the fixed one after them
    std::vector<CVariable> m_variables;
    std::vector<std::vector<int>> m_varCases;    // indices into the load cases
    std::vector<std::vector<int>> m_groups;      // variables that exclude each other, or one alone
    std::vector<int> m_groupOf;
    std::vector<int> m_option;                   // 1-based alternative of its action
    std::vector<int> m_actionStart;              // first variable of its action
    double m_dGammaSup;
    double m_dGammaInf;
    double m_dGammaQ;
    mutable CSearchBuffers m_search;
};
