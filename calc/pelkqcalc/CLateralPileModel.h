#pragma once

#include "CBandSolver.h"
#include "CPelkQInput.h"
#include "CSoilProfile.h"

#include <memory>
#include <vector>

// The laterally loaded pile as a beam on elastic foundation, solved by finite elements:
// Euler-Bernoulli beam elements (deflection w and rotation dw/dz per node) no longer than
// 0.25 m, with nodes at the ground surface, the water table, the layer boundaries and the load
// points; Winkler springs of the line stiffness Es(z) (subgrade modulus Es/D over the width D)
// below the ground surface, consistent element matrices; free head and free foot. The system
// is factorised once and solved for every load case.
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
    };

    // Builds the mesh and factorises; throws CCalcError when a load lies outside the pile or
    // the pile has no bedding below the ground surface.
    CLateralPileModel(const CPelkQInput& input, const CSoilProfile& soil);

    double EI() const { return m_dEI; }
    int NodeCount() const { return static_cast<int>(m_depths.size()); }
    int ElementCount() const { return static_cast<int>(m_elements.size()); }
    const std::vector<double>& Depths() const { return m_depths; }
    const std::vector<CElement>& Elements() const { return m_elements; }
    // 1 at the head, the foot, the ground surface, the water table, layer boundaries and load
    // points; 0 elsewhere.
    const std::vector<int>& Marks() const { return m_marks; }

    CResponse Solve(int nLoadCase) const;

    // Deflection inside element e at the local coordinate s (0..1) from the nodal values u.
    double Deflection(const std::vector<double>& u, int e, double s) const;
    // Node nearest to depth z.
    int NodeAt(double z) const;

private:
    void BuildMesh();
    void Assemble();
    void ElementStiffness(int e, double K[4][4]) const;

    const CPelkQInput& m_input;
    const CSoilProfile& m_soil;
    double m_dEI;
    std::vector<double> m_depths;
    std::vector<int> m_marks;
    std::vector<CElement> m_elements;
    std::vector<double> m_stiffness;     // 4 x 4 per element, beam and springs
    std::unique_ptr<CBandSolver> m_pSolver;
};
