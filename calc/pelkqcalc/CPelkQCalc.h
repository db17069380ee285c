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
// load case, superposed per load combination, then the proofs: earth support (mobilised
// bedding above the first zero of the deflection against the design earth resistance), the
// same per soil layer, the head displacement, and the reinforced-concrete design for bending
// and shear.
class CPelkQCalc : public CPileModule
{
public:
    // Node results of one combination: deflection w (m), moment M (kNm), shear V (kN), bedding
    // stress sigma (kN/m²); element end forces as in CLateralPileModel::CResponse.
    struct CCombinationResult
    {
        const CCombination* pComb = nullptr;
        std::vector<double> u;
        std::vector<double> ends;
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
    struct CDesign
    {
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
    const std::vector<CCombinationResult>& Results() const { return m_results; }
    const CEarthSupport& EarthSupport() const { return m_earth; }
    const std::vector<CSection>& Sections() const { return m_sections; }
    const CServiceability& Serviceability() const { return m_service; }
    const CDesign& Design() const { return m_design; }
    // Characteristic earth resistance e_ph,k (kN/m²) per node, of the layer below the node.
    const std::vector<double>& NodeEph() const { return m_eph; }

    double GammaRe(const CCombination& c) const;
    // Resultant of the bedding of one load case (kN), in the direction of the loads.
    double SoilReaction(const CLateralPileModel::CResponse& r) const;

private:
    void Reset();
    void Combine();
    void ProveEarthSupport();
    void ProveSections();
    void ProveServiceability();
    void DesignSection();
    // Integral of f(e, z, w) over [zA, zB] by four Gauss points per element part.
    template <class F> double Integrate(const std::vector<double>& u, double zA, double zB, F f) const;
    double FirstZero(const CCombinationResult& r) const;
    double AxialForce(const CCombination& c, double z) const;

    CPelkQInput m_input;
    std::unique_ptr<CSoilProfile> m_pSoil;
    std::unique_ptr<CLateralPileModel> m_pModel;
    CLoadCombinations m_combinations;
    std::map<int, CLateralPileModel::CResponse> m_cases;
    std::vector<CCombinationResult> m_results;
    std::vector<double> m_eph;
    CEarthSupport m_earth;
    std::vector<CSection> m_sections;
    CServiceability m_service;
    CDesign m_design;
};
