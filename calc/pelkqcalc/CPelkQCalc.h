#pragma once

#include "CCircularSection.h"
#include "CCombinationChooser.h"
#include "CLateralPileModel.h"
#include "CLoadCombinations.h"
#include "CPelkQInput.h"
#include "CPileModule.h"
#include "CReportBlocks.h"
#include "CSoilProfile.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The calculation of a laterally loaded bored pile: the beam on elastic foundation for every
// load case (original bedding), then every load case and every load combination with reduced
// bedding (springs capped at the earth resistance), and on these the proofs: earth support
// (mobilised bedding above the first zero of the deflection against the design earth
// resistance), the same per soil layer, the head displacement, and the reinforced-concrete
// design of every ultimate combination for bending with axial force, and for shear. Of the
// program's own combinations it keeps those that govern (CPelkQCalcCombinations.cpp).
class CPelkQCalc : public CPileModule, private CCombinationChooser
{
public:
    // Node results of one combination (or, without pComb, of one load case) with reduced
    // bedding: deflection w (m), moment M (kNm), shear V (kN), bedding stress sigma (kN/m²);
    // element end forces as in CLateralPileModel::CResponse.
    struct CCombinationResult
    {
        const CCombination* pComb = nullptr;
        bool bTension = false;          // the pile is pulled upwards: earth resistance under tension
        std::vector<double> u;
        std::vector<double> ends;
        int nSteps = 0;                 // iterations of the elastic-plastic springs
        std::vector<signed char> plastic;   // per Gauss point, see CLateralPileModel::CResponse
        std::vector<double> w;
        std::vector<double> M;
        std::vector<double> V;
        std::vector<double> sigma;
    };
    struct CEarthSupport                // over the ultimate combinations, the governing one
    {
        int nResult = -1;               // index into Results(), -1 when none
        double dZeroDepth = 0.0;        // m, first zero of w below the ground surface
        double dBhd = 0.0;              // kN, mobilised bedding force
        double dEphk = 0.0;             // kN, characteristic earth resistance over the same zone
        double dEphd = 0.0;             // kN, design earth resistance
        double dGammaRe = 0.0;
        double dUtil = 0.0;
    };
    struct CSection                     // one soil layer along the pile
    {
        int nLayer = 0;
        double dTop = 0.0;
        double dBottom = 0.0;
        int nResult = -1;
        double dSigma = 0.0;            // kN, sum of |sigma| D dz
        double dEphk = 0.0;             // kN, sum of e_ph,k b dz
        double dGammaRe = 0.0;
        double dUtil = 0.0;
    };
    struct CServiceability
    {
        bool bDone = false;
        int nResult = -1;
        double dMaxV = 0.0;             // cm
        double dAllowed = 0.0;          // cm
        double dUtil = 0.0;
    };
    struct CDesignCase                  // one ultimate combination at its governing section
    {
        int nResult = -1;
        double dDepth = 0.0;            // m
        bool bAboveLoad = false;        // just above an axial load at that depth
        double dMd = 0.0;               // kNm, magnitude
        double dNd = 0.0;               // kN, compression positive
        double dAs = 0.0;               // cm², required
        bool bOk = true;                // false: more than the largest ratio needed
    };
    // Constants of the shear resistance without shear reinforcement, one consistent set per code:
    // V_Rd,c = (max(C_Rd,c k (100 rho f_ck)^(1/3), v_min) + k_1 sigma_cp) b_w d.
    struct CShearConstants
    {
        double dCRdc = 0.0;             // C_Rd,c = dCRdcNumerator / gamma_c
        double dCRdcNumerator = 0.0;
        double dK1 = 0.0;
        bool bGermanVmin = false;       // v_min after the German national annex (DIN 1045-1 alike)
        const char* pszSource = "";     // the rule they come from, as the result document names it
    };
    // The strut's resistance of a code at the strut angle 45°: V_Rd,max = b_w z nu f_cd / 2 with
    // f_cd = alpha_cc f_ck / gamma_c.
    struct CStrutConstants
    {
        double dAlphaCc = 0.0;
        double dNu = 0.0;
        double dFcd = 0.0;              // N/mm²
        const char* pszNu = "";         // nu's rule as the result document writes it
        const char* pszSource = "";
    };
    struct CDesign
    {
        std::vector<CDesignCase> cases;
        bool bOk = true;                // the governing combination could be designed
        double dAxis = 0.0;             // m, axis of the bars below the surface
        double dMaxM = 0.0;             // kNm, largest |M| of the ultimate combinations
        bool bGermanAnnex = false;      // v_min after the German national annex (or DIN 1045-1)
        CShearConstants shear;
        CStrutConstants strut;
        double dVmin = 0.0;             // N/mm²
        int nResultM = -1;
        double dDepthM = 0.0;           // m
        bool bAboveLoad = false;        // just above an axial load at that depth
        double dMd = 0.0;               // kNm
        double dNd = 0.0;               // kN, compression positive
        double dAs = 0.0;               // cm², required
        double dAsMin = 0.0;
        double dAsGew = 0.0;
        int nBars = 0;                  // bars of diameter 20 mm
        int nResultV = -1;              // the shear case that needs the most stirrups
        double dDepthV = 0.0;
        bool bAboveLoadV = false;       // just above an axial load at that depth
        double dVed = 0.0;              // kN
        double dNv = 0.0;               // kN, its axial force, compression positive
        double dVrdct = 0.0;            // at that axial force
        double dVrdmax = 0.0;
        double dAsw = 0.0;              // cm²/m
        int nResultVmax = -1;           // the largest V_Ed, against V_Rd,max
        double dVedMax = 0.0;
    };
    // The shear resistance without stirrups of the equivalent rectangle, growing with the
    // axial force (kN, compression positive), and the stirrups a shear force needs.
    struct CShearCheck
    {
        double dVrdc = 0.0;             // N/mm², without the axial force
        double dK1 = 0.0;
        double dAc = 0.0;               // m²
        double dSigmaCpMax = 0.0;       // N/mm²
        double dBwd = 0.0;              // m², b_w d
        double dZFyd = 0.0;             // z f_yd, kN/cm² m
        double Vrdct(double dN) const;  // kN
        double Asw(double dVed, double dN) const;   // cm²/m
        // (V1, N1) governs (V2, N2): more stirrups, else less reserve, then the larger force,
        // then the smaller axial force.
        bool Governs(double dV1, double dN1, double dV2, double dN2) const;
    };

    // A section just above or just below a node, head to foot: the forces jump at a node with a
    // point load, and an axial one changes the axial force there, so that both sides are
    // designed. Its shear force is ends[nEnd], its moment ends[nEnd + 1] of a response; bNode:
    // the side whose values the node results (CCombinationResult::M, V) give.
    struct CCut
    {
        int nNode = 0;
        size_t nEnd = 0;
        bool bAbove = false;
        bool bNode = false;
    };

    CPelkQCalc();
    ~CPelkQCalc() override;

    std::string ProgramName() const override;
    const char* const* ExportFolders(int& nCount) const override;
    void Compute(int hRoot) override;
    void CheckResults(const CResultCheck& check) const override;
    std::string Warning() const override;
    std::vector<CCalcError::Source> WarningSources() const override;
    std::vector<WarningCauseRecord> WarningCauses() const override;
    std::vector<std::string> ProofsNotMet() const override;
    int NodeCount() const override;
    int ElementCount() const override;
    void WriteResults(int hResult) const override;
    void WriteExports(int hExports) const override;
    void WriteChapters(CRtfDocument& doc, const CRtfFiles& files) const override;

    const CPelkQInput& Input() const { return m_input; }
    const CSoilProfile& Soil() const { return *m_pSoil; }
    const CLateralPileModel& Model() const { return *m_pModel; }
    const CLoadCombinations& Combinations() const { return m_combinations; }
    // Keeps every one of the program's own combinations, as a reference for those it chooses.
    void KeepEveryCombination() { m_combinations.KeepEvery(); }
    const std::map<int, CLateralPileModel::CResponse>& LoadCaseResponses() const { return m_cases; }
    // Per load case alone (characteristic), with reduced bedding.
    const std::map<int, CCombinationResult>& ReducedLoadCases() const { return m_reducedCases; }
    // One per combination that repeats no earlier one (CCombination::nSameAs 0): a rule the
    // position holds in several proofs is solved once.
    const std::vector<CCombinationResult>& Results() const { return m_results; }
    const CEarthSupport& EarthSupport() const { return m_earth; }
    const std::vector<CSection>& Sections() const { return m_sections; }
    const CServiceability& Serviceability() const { return m_service; }
    const CDesign& Design() const { return m_design; }
    const std::vector<CCut>& Cuts() const { return m_cuts; }
    // Axial force (kN, compression positive) in every cut of a combination; in a cut of one load
    // case alone.
    std::vector<double> AxialForces(const CCombinationEnvelope::Factors& factors) const;
    double CaseAxialForce(int nLoadCase, size_t nCut) const;
    // Whether a cut lies just above an axial load (its axial force differs from below the node).
    bool AboveAxialLoad(size_t nCut) const;
    // Characteristic earth resistance e_ph,k (kN/m²) per node, of the layer below the node; for
    // a pile under axial tension with bTension.
    const std::vector<double>& NodeEph(bool bTension = false) const { return m_eph[bTension ? 1 : 0]; }

    double GammaRe(const CCombination& c) const;
    // Minimum shear resistance v_min (N/mm²) for the effective depth d (m): 0.035 k^1.5 sqrt(fck),
    // or after the German national annex (0.0525 / gamma_c) k^1.5 sqrt(fck) up to d = 0.6 m and
    // (0.0375 / gamma_c) k^1.5 sqrt(fck) from 0.8 m, linear between.
    static double MinShearStress(double d, double dFck, bool bGermanAnnex);
    // The shear constants of a code: the German ones (DIN 1045-1 and the Eurocode with the German
    // annex) or the recommended ones of the Eurocode (without the annex, and the other codes).
    static CShearConstants ShearConstants(int nNorm);
    // The strut's constants of a code for f_ck (N/mm²): the recommended ones of the Eurocode
    // (nu = 0.6 (1 - f_ck/250), alpha_cc 1.0) without the annex and for SIA, which the program
    // does not follow itself; the German ones (nu = 0.75 nu_2, alpha_cc 0.85) for the annex and
    // DIN 1045-1.
    static CStrutConstants StrutConstants(int nNorm, double dFck);
    // Distance of the bars' axis from the pile surface, m: cover, spiral and half the bar.
    static double BarAxis();
    // Resultant of the bedding of one load case (kN), in the direction of the loads.
    double SoilReaction(const CLateralPileModel::CResponse& r) const;
    CShearCheck ShearCheck(double dAsGew) const;
    // Own combinations of a kind solved one by one with reduced bedding at most; more are chosen
    // from the elastic responses and extremes, and the proofs are not shown.
    static const size_t kMaxSolved;
    // Partial combinations a search for the governing one follows at most in one step.
    static const size_t kMaxStates;
    // With elastic bedding the work one calculation may spend on going through every own
    // combination (the responses added up): combinations times the values added per
    // combination (for the soil, two per node and four per element) and 16 for the
    // combination itself. Beyond it the proofs that no search reaches are not shown.
    static const double kMaxWork;
    // Smaller limits than these, so that small tables take the ways of many combinations.
    void LimitChoice(size_t nMaxSolved, size_t nMaxStates, double dMaxWork = kMaxWork);
    size_t MaxSolved() const { return m_nMaxSolved; }
    size_t MaxStates() const { return m_nMaxStates; }
    double MaxWork() const { return m_dMaxWork; }
    double WorkSpent() const { return m_dWork; }
    // Where the program's own combinations are not shown to govern a proof: the value found is
    // that of the combinations followed, not proven to be the largest.
    struct COwnChoice
    {
        // The bedding reaches the earth resistance (or that it stays below is not shown) and
        // there are more than MaxSolved(): the ultimate proofs, and with bServiceByElasticResponses
        // the head displacement, with reduced bedding over those chosen from the elastic
        // responses and extremes.
        bool bByElasticResponses = false;
        bool bServiceByElasticResponses = false;
        bool bElasticNotShown = false;
        // Elastic bedding beyond MaxWork(): the earth support (its zone ends at the first zero of
        // the deflection, which moves with the combination) over the combinations of the extreme
        // deflections.
        bool bEarthByExtremes = false;
        // The same for the soil sections (indices into Sections()) whose reactions the load cases
        // move in more than two independent ways (loads below their top).
        std::vector<int> sectionsByExtremes;
        // The search for the shear case that needs the most stirrups gave up after MaxStates(),
        // and every combination is beyond MaxWork().
        bool bShearNotShown = false;
        bool Proven() const
        {
            return !bByElasticResponses && !bServiceByElasticResponses && !bEarthByExtremes && sectionsByExtremes.empty() &&
                   !bShearNotShown;
        }
        bool EarthShown() const { return !bByElasticResponses && !bEarthByExtremes; }
        bool SectionShown(int i) const
        {
            return !bByElasticResponses && std::find(sectionsByExtremes.begin(), sectionsByExtremes.end(), i) == sectionsByExtremes.end();
        }
        // Bending, and the largest shear force against V_Rd,max.
        bool DesignShown() const { return !bByElasticResponses; }
        bool StirrupsShown() const { return !bByElasticResponses && !bShearNotShown; }
        bool ServiceShown() const { return !bServiceByElasticResponses; }
    };
    const COwnChoice& OwnChoice() const { return m_choice; }
    // The proofs whose governing combination is not shown, named as the result document's
    // summary names them ("Erdwiderlager", "Abschnitt 2").
    std::vector<std::string> ProofsNotShown() const;
    // What else is not proven, whole sentences as the summary writes them: the load cases
    // whose loads no combination holds (of the limit state of the proofs asked for).
    std::vector<std::string> Warnings(CReportBlocks::EProofs proofs = CReportBlocks::everyProof) const;
    // Whether each proof is met, as ProofsNotMet() names those that are not (its utilisation
    // beyond 1, a section that cannot be designed, a strut beyond its resistance).
    bool EarthMet() const;
    bool SectionMet(size_t i) const;
    bool ServiceMet() const;
    bool BendingMet() const;
    bool StrutMet() const;
    // What the shear proof rests on and is not met besides the warnings of every proof: its
    // V_Rd,ct counts on the longitudinal bars chosen, which a section that cannot be designed
    // does not hold.
    std::vector<std::string> ShearWarnings() const;

private:
    typedef CCombinationEnvelope::CChoice CChoice;
    typedef CCombinationEnvelope::Factors Factors;
    std::vector<CChoice> Choose(const CCombinationEnvelope& envelope, bool bUltimate) override;
    // Of the candidates, those that govern a proof, each found as the proof finds it: with
    // bAll every proof, else the earth support and the soil sections (ultimate) or the
    // displacements (characteristic); bSolve with reduced bedding, else superposed.
    std::vector<CChoice> Screen(const CCombinationEnvelope& envelope, std::vector<CChoice> candidates, bool bUltimate,
                                bool bSolve, bool bAll) const;
    enum EBedding { Elastic, Plastic, Undecided };
    // Whether no combination's elastic bedding reaches the earth resistance of its class;
    // Undecided where a search gave up and every combination is beyond the work left.
    EBedding Bedding(const CCombinationEnvelope& envelope) const;
    // A point (x, y) per load case and the measure it is best by.
    struct CBestPoint
    {
        std::vector<double> x;
        std::vector<double> y;
        CCombinationEnvelope::Better better;
    };
    // Per point the combination where it is best (of equal ones the first) of every
    // combination, gone through once for all; false where that is beyond the work left.
    bool BestOfAll(const CCombinationEnvelope& envelope, const std::vector<CBestPoint>& points, std::vector<CChoice>& best) const;
    // Whether going through every combination with nLength values each fits into the work left;
    // then the work is taken.
    bool Afford(const CCombinationEnvelope& envelope, size_t nLength) const;
    // Adds the combinations that govern the earth support and every soil section with elastic
    // bedding, each found by going through every combination with the responses added up;
    // false where that is beyond the work left.
    bool StreamSoil(const CCombinationEnvelope& envelope, std::vector<CChoice>& chosen) const;
    std::vector<CChoice> ChooseDesign(const CCombinationEnvelope& envelope, bool bPerSection);
    // Adds the combination that governs the earth support with elastic bedding; false where it
    // is not shown to govern (the load cases deflect the pile below the ground in more than one
    // shape, so that the zone of the proof moves with the combination).
    bool ChooseEarthSupport(const CCombinationEnvelope& envelope, std::vector<CChoice>& chosen) const;
    // Adds the combination that governs the soil section's proof with elastic bedding; false
    // where it is not shown to govern (reactions moving in more than two ways, or a search that
    // gave up).
    bool ChooseSection(const CCombinationEnvelope& envelope, const CSection& range, std::vector<CChoice>& chosen) const;
    // The load cases' elastic line reactions (kN/m, [load case][point]) at the points Integrate
    // takes over [zA, zB], and the points' weights.
    std::vector<std::vector<double>> ElasticReactions(double zA, double zB, std::vector<double>& weights) const;
    // Characteristic earth resistance (kN) over [zA, zB]; bTension: of a pile pulled upwards.
    double EarthResistance(double zA, double zB, bool bTension) const;
    void Reset();
    // The load cases' effects, each a vector: whether a load case acts.
    std::vector<CLoadCombinations::Effects> Effects(const std::vector<int>& loadCases) const;
    void Combine();
    void ProveEarthSupport();
    void ProveSections();
    void ProveServiceability();
    void DesignSection();
    // A point Integrate takes: depth, local coordinate in its element, weight.
    struct CPoint
    {
        double z;
        double s;
        double dWeight;
    };
    // The four Gauss points of element e's part in [zA, zB]; their number (0 where the part is
    // empty).
    int ElementPoints(size_t e, double zA, double zB, CPoint* points) const;
    // f(element, its index, z, local coordinate, weight) at four Gauss points per element part
    // of [zA, zB].
    template <class F> void ForPoints(double zA, double zB, F f) const;
    // Integral of f(e, z, s, w) over [zA, zB] by four Gauss points per element part.
    template <class F> double Integrate(const std::vector<double>& u, double zA, double zB, F f) const;
    // First zero of the deflection below the ground (the node values u begin with w, rotation
    // of every node); the ground where there is no deflection, the foot where it keeps its sign.
    double FirstZero(const std::vector<double>& u) const;
    // Solves the loads with reduced bedding and fills the node results; throws CCalcError
    // naming strWhat when there is no equilibrium or the springs do not settle.
    CCombinationResult Reduced(const CLateralPileModel::CLoads& loads, const std::string& strWhat) const;
    // The loads of a combination, as the solution with reduced bedding takes them.
    CLateralPileModel::CLoads LoadsOf(const Factors& factors) const;
    // Whether a combination pulls the pile up (its axial resultant is tension).
    bool PullsUp(const Factors& factors) const;
    CCombinationResult Solved(const Factors& factors, const std::string& strWhat) const;
    // The elastic responses of the load cases added up.
    CCombinationResult Superposed(const Factors& factors) const;
    void Fill(CCombinationResult& r) const;
    // The cuts and the axial force of every load case in each.
    void MakeCuts();
    CEarthSupport EarthSupportOf(const CCombinationResult& r, const CCombination& c) const;
    // The soil layers along the pile, each proven on its own.
    std::vector<CSection> SoilSections() const;
    void ProveSection(CSection& s, const CCombinationResult& r, const CCombination& c) const;
    // The governing stretch of one combination; dMaxM takes its largest moment.
    CDesignCase DesignCaseOf(const CCircularSection& section, const CCombinationResult& r, const Factors& factors,
                             double& dMaxM) const;
    double MinimumSteel() const;        // cm²
    int BarCount(double dAs) const;     // bars of diameter 20 mm for dAs cm², at least the minimum
    double ProvidedSteel(double dAs) const;
    // A design case that could not be designed governs, then the larger steel, then the larger
    // moment, then the smaller axial force.
    static bool Governs(const CDesignCase& a, const CDesignCase& b);
    // a is larger than b by more than round-off.
    static bool Exceeds(double a, double b);
    // The action against the resistance; 999.99 where there is none against an action.
    static double Utilisation(double dAction, double dResistance);

    CPelkQInput m_input;
    std::unique_ptr<CSoilProfile> m_pSoil;
    std::unique_ptr<CLateralPileModel> m_pModel;
    CLoadCombinations m_combinations;
    std::vector<int> m_loadCases;
    std::map<int, CLateralPileModel::CResponse> m_cases;
    std::map<int, CLateralPileModel::CLoads> m_caseLoads;
    std::vector<CCombinationResult> m_results;
    std::map<int, CCombinationResult> m_reducedCases;
    std::vector<double> m_eph[2];
    CEarthSupport m_earth;
    std::vector<CSection> m_sections;
    CServiceability m_service;
    CDesign m_design;
    COwnChoice m_choice;
    std::vector<CCut> m_cuts;
    std::map<int, std::vector<double>> m_cutAxial;
    std::vector<char> m_aboveLoad;      // per cut: AboveAxialLoad
    size_t m_nMaxSolved = kMaxSolved;
    size_t m_nMaxStates = kMaxStates;
    double m_dMaxWork = kMaxWork;
    mutable double m_dWork = 0.0;       // spent of m_dMaxWork in this calculation
};
