#pragma once

#include "CPelkQInput.h"

#include <vector>

// The soil layers placed along the pile: from the ground surface downwards, the last layer
// continued to the pile foot. Depths z are metres below the pile head.
class CSoilProfile
{
public:
    struct CPlacedLayer
    {
        double dTop = 0.0;
        double dBottom = 0.0;        // given bottom (top + thickness)
        double dKph = 0.0;           // horizontal earth resistance coefficient of the soil's weight
        double dKpch = 0.0;          // and of the cohesion
        double dDelta = 0.0;         // wall friction angle used, degrees
        // The same where the pile is pulled upwards (axial tension): the wall friction does not
        // help the passive wedge, delta_p 0 or the entered negative value.
        double dKphTension = 0.0;
        double dKpchTension = 0.0;
        double dDeltaTension = 0.0;
    };

    CSoilProfile(const CPelkQInput& input);

    const std::vector<CPlacedLayer>& Layers() const { return m_layers; }
    double Ground() const { return m_input.dGround; }
    double Water() const { return m_input.dWater; }
    // Layer index at depth z; -1 above the ground surface; below the last layer its index.
    // At a boundary the layer below counts.
    int LayerAt(double z) const;
    // Bottom of layer i within the pile: the next layer's top, for the last layer the foot.
    double LayerEnd(int i) const;

    // Stiffness modulus Es (kN/m²) of layer i at depth z: linear from "eso" to "esu" over the
    // layer's thickness, "esu" below a last layer that ends above the foot.
    double Es(int i, double z) const;
    // Effective vertical stress (kN/m²): surcharge plus the weight of the soil above, buoyant
    // (gamma - 10) below the water table.
    double VerticalStress(double z) const;
    // Characteristic earth resistance e_ph,k (kN/m²) of layer i at depth z; bTension: for a pile
    // under axial tension.
    double Eph(int i, double z, bool bTension = false) const;
    // Width over which the earth resistance acts: the diameter, with or without "raum".
    double Width(int i, double z) const;
    // Spring line stiffness (kN/m²) of layer i at depth z: the subgrade modulus k_s = Es / D over the
    // width D, with D taken at most 1.0 m in k_s as usual for this method.
    double LineStiffness(int i, double z) const;
    // Diameter used in k_s, m.
    double SubgradeDiameter() const;
    // Largest line reaction of the soil (kN/m) at depth z of layer i: e_ph,k times its width.
    double ReactionLimit(int i, double z, bool bTension = false) const;

    // Coefficient of the horizontal earth resistance for curved slip surfaces at a vertical wall
    // under level ground, the soil's weight and surcharges (K_n of DIN EN 1997-1, annex C.2, the
    // normal component): phi taken up to 45 degrees, the wall friction delta with its sign
    // (positive against the rising passive wedge) up to 2/3 phi either way. Rankine's value for
    // delta 0. Degrees.
    static double Kph(double dPhi, double dDelta);
    // The cohesion's coefficient of the same rule: (K_ph - 1) cot phi, 2 for phi 0.
    static double Kpch(double dPhi, double dDelta);
    // The wall friction taken: |delta| up to 2/3 phi, whatever its sign in the input, as the
    // passive wedge rises along a pile that is not pulled upwards.
    static double LimitDelta(double dPhi, double dDelta);
    // The same for a pile under axial tension, which moves up with the wedge: 0, or the entered
    // negative value up to 2/3 phi.
    static double TensionDelta(double dPhi, double dDelta);

private:
    const CPelkQInput& m_input;
    std::vector<CPlacedLayer> m_layers;
};
