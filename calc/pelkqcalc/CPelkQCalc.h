#pragma once

#include "CLateralPileModel.h"
#include "CLoadCombinations.h"
#include "CPelkQInput.h"
#include "CPileModule.h"
#include "CSoilProfile.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The calculation of a laterally loaded bored pile: the beam on elastic foundation for every
// load case (original bedding), then every load case and every load combination with reduced
// bedding (springs capped at the earth resistance), and on these the proofs: earth support
// (mobilised bedding above the first zero of the deflection against the design earth
// resistance), the same per soil layer, the head displacement, and the reinforced-concrete
// design of every ultimate combination for bending with axial force, and for shear.
class CPelkQCalc : public CPileModule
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
    struct CDesign
    {
        std::vector<CDesignCase> cases;
        bool bOk = true;                // the governing combination could be designed
        double dAxis = 0.0;             // m, axis of the bars below the surface
        double dMaxM = 0.0;             // kNm, largest |M| of the ultimate combinations
        bool bGermanAnnex = false;      // v_min after the German national annex (or DIN 1045-1)
        CShearConstants shear;
        double dVmin = 0.0;             // N/mm²
        int nResultM = -1;
        double dDepthM = 0.0;           // m
        double dMd = 0.0;               // kNm
        double dNd = 0.0;               // kN, compression positive
        double dAs = 0.0;               // cm², required
        double dAsMin = 0.0;
        double dAsGew = 0.0;
        int nBars = 0;                  // bars of diameter 20 mm
        int nResultV = -1;
        double dDepthV = 0.0;
        double dVed = 0.0;              // kN
        double dVrdct = 0.0;
        double dVrdmax = 0.0;
        double dAsw = 0.0;              // cm²/m
    };

    CPelkQCalc();
    ~CPelkQCalc() override;

    std::string ProgramName() const override;
    const char* const* ExportFolders(int& nCount) const override;
    void Compute(int hRoot) override;
    void CheckResults(const CResultCheck& check) const override;
    int NodeCount() const override;
    int ElementCount() const override;
    void WriteResults(int hResult) const override;
    void WriteExports(int hExports) const override;
    void WriteChapters(CRtfDocument& doc, const CRtfFiles& files) const override;

    const CPelkQInput& Input() const { return m_input; }
    const CSoilProfile& Soil() const { return *m_pSoil; }
    const CLateralPileModel& Model() const { return *m_pModel; }
    const CLoadCombinations& Combinations() const { return m_combinations; }
    const std::map<int, CLateralPileModel::CResponse>& LoadCaseResponses() const { return m_cases; }
    // Per load case alone (characteristic), with reduced bedding.
    const std::map<int, CCombinationResult>& ReducedLoadCases() const { return m_reducedCases; }
    const std::vector<CCombinationResult>& Results() const { return m_results; }
    const CEarthSupport& EarthSupport() const { return m_earth; }
    const std::vector<CSection>& Sections() const { return m_sections; }
    const CServiceability& Serviceability() const { return m_service; }
    const CDesign& Design() const { return m_design; }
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
    // Distance of the bars' axis from the pile surface, m: cover, spiral and half the bar.
    static double BarAxis();
    // Resultant of the bedding of one load case (kN), in the direction of the loads.
    double SoilReaction(const CLateralPileModel::CResponse& r) const;

private:
    void Reset();
    // What the program's own combinations follow, per load case.
    std::vector<CLoadCombinations::Effects> Effects(const std::vector<int>& loadCases) const;
    void Combine();
    void ProveEarthSupport();
    void ProveSections();
    void ProveServiceability();
    void DesignSection();
    // Integral of f(e, z, w) over [zA, zB] by four Gauss points per element part.
    template <class F> double Integrate(const std::vector<double>& u, double zA, double zB, F f) const;
    double FirstZero(const CCombinationResult& r) const;
    // Solves the loads with reduced bedding and fills the node results; throws CCalcError
    // naming strWhat when there is no equilibrium or the springs do not settle.
    CCombinationResult Reduced(const CLateralPileModel::CLoads& loads, const std::string& strWhat) const;
    double AxialForce(const CCombination& c, double z) const;

    CPelkQInput m_input;
    std::unique_ptr<CSoilProfile> m_pSoil;
    std::unique_ptr<CLateralPileModel> m_pModel;
    CLoadCombinations m_combinations;
    std::map<int, CLateralPileModel::CResponse> m_cases;
    std::vector<CCombinationResult> m_results;
    std::map<int, CCombinationResult> m_reducedCases;
    std::vector<double> m_eph[2];
    CEarthSupport m_earth;
    std::vector<CSection> m_sections;
    CServiceability m_service;
    CDesign m_design;
};
