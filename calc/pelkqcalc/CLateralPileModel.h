#pragma once

#include "CBandSolver.h"
#include "CPelkQInput.h"
#include "CSoilProfile.h"

#include <memory>
#include <vector>

// The laterally loaded pile as a beam on elastic foundation, solved by finite elements:
// Euler-Bernoulli beam elements (deflection w and rotation dw/dz per node) no longer than
// 0.25 m, with nodes at the ground surface, the water table, the layer boundaries and the load
// points; Winkler springs of the line stiffness k_s D (CSoilProfile::LineStiffness) below the
// ground surface, consistent element matrices; free head and free foot. The linear system is
// factorised once and solved for every load case. With reduced bedding the springs are
// elastic-plastic: the reaction of a Gauss point is capped at e_ph,k b, and the states of the
// points are iterated until none changes.
//
// Signs: z downwards from the head; w and horizontal loads positive in one direction; a
// positive moment load acts in the sense of a positive horizontal force above its point; the
// bending moment M = EI w'' and the shear force V = dM/dz, so that a positive head force gives
// positive moments in the pile.
class CLateralPileModel
{
public:
    struct CElement
    {
        double z1 = 0.0;
        double z2 = 0.0;
        int nLayer = -1;          // soil layer, -1 above ground (no springs)
        double k1 = 0.0;          // spring line stiffness at both ends, kN/m²
        double k2 = 0.0;
    };
    // Response to one load case: node displacements (w, rotation per node) and element end
    // forces (V1, M1, V2, M2 per element: shear and moment at the element's top and bottom).
    struct CResponse
    {
        std::vector<double> u;
        std::vector<double> ends;
        // Reduced bedding only: steps until no spring changed, and per Gauss point (4 per
        // element) 0 elastic, +1 or -1 capped in the direction of w.
        int nSteps = 0;
        std::vector<signed char> plastic;
    };
    // Loads of a load case or a combination: nodal loads (force, moment per node) and the
    // consistent nodal loads of the line loads per element (4 per element); the resultant of
    // the axial loads (kN, compression positive).
    struct CLoads
    {
        std::vector<double> f;
        std::vector<double> fe;
        double dAxial = 0.0;
        void Add(const CLoads& other, double dFactor);
        // The pile is pulled upwards: the earth resistance without the wall friction's help.
        bool IsTension() const { return dAxial < 0.0; }
    };
    // NoEquilibrium: the capped springs leave the beam free to move; Unsolvable: the equations
    // break down numerically although the springs hold the beam.
    enum EReduced { Settled, NoEquilibrium, NotSettled, Unsolvable };

    // Builds the mesh and factorises; throws CCalcError when a load lies outside the pile (naming
    // the loads), the pile has no bedding (naming the geometry where the ground lies below the
    // foot, else the soil) or its equations break down numerically (the calculation).
    // Key depths (ground, water table, layer boundaries, load points) closer than 1 mm are one
    // node: the head, the foot and the soil's keys keep their depth, loads go to their node.
    CLateralPileModel(const CPelkQInput& input, const CSoilProfile& soil);

    double EI() const { return m_dEI; }
    int NodeCount() const { return static_cast<int>(m_depths.size()); }
    int ElementCount() const { return static_cast<int>(m_elements.size()); }
    const std::vector<double>& Depths() const { return m_depths; }
    const std::vector<CElement>& Elements() const { return m_elements; }
    // 1 at the head, the foot, the ground surface, the water table, layer boundaries and load
    // points; 0 elsewhere.
    const std::vector<int>& Marks() const { return m_marks; }

    CLoads LoadsOf(int nLoadCase) const;
    CResponse Solve(int nLoadCase) const;
    // Elastic-plastic springs, at most nMaxSteps state changes; NoEquilibrium when the soil's
    // resistance cannot carry the loads (springs at fewer than two depths left to hold the pile).
    // Loads that pull the pile up are capped at the earth resistance under tension.
    EReduced SolveReduced(const CLoads& loads, int nMaxSteps, CResponse& r) const;
    // Line reaction of the soil with reduced bedding (kN/m) in element el at depth z, local
    // coordinate s, for the deflection w: the spring's, capped at e_ph,k b (under tension with
    // bTension).
    double Reaction(const CElement& el, double z, double s, double w, bool bTension = false) const;

    // The springs' elastic line reactions (kN/m) at the Gauss points (4 per element) for the
    // nodal values u, and what the reduced bedding caps them at (under tension with bTension).
    std::vector<double> GaussReactions(const std::vector<double>& u) const;
    const std::vector<double>& GaussLimits(bool bTension) const { return m_limits[bTension ? 1 : 0]; }

    // Deflection inside element e at the local coordinate s (0..1) from the nodal values u.
    double Deflection(const std::vector<double>& u, int e, double s) const;
    // Node nearest to depth z.
    int NodeAt(double z) const;

private:
    void BuildMesh();
    void Assemble();
    // Beam and the springs of the elastic Gauss points (all when plastic is null).
    void ElementStiffness(int e, double K[4][4], const signed char* plastic = nullptr) const;
    void EndForces(const std::vector<double>& K, const std::vector<double>& fe, CResponse& r) const;
    // Reaction limit at the Gauss point g of element e, kN/m.
    double GaussLimit(int e, int g, bool bTension) const
    {
        return m_limits[bTension ? 1 : 0][4 * static_cast<size_t>(e) + g];
    }

    const CPelkQInput& m_input;
    const CSoilProfile& m_soil;
    double m_dEI;
    std::vector<double> m_depths;
    std::vector<int> m_marks;
    std::vector<CElement> m_elements;
    std::vector<double> m_stiffness;     // 4 x 4 per element, beam and springs
    std::vector<double> m_limits[2];     // reaction limit per Gauss point, kN/m; [1] under tension
    std::unique_ptr<CBandSolver> m_pSolver;
};
