#pragma once

#include "CPelkInput.h"

#include <string>
#include <vector>

// Resistance of an axially loaded bored pile from skin friction and base resistance after
// experience values, and its resistance-settlement line. Resistances in MN, stresses in MN/m²,
// settlements in cm, lengths in m; depths below the pile head.
class CPileResistance
{
public:
    // One experience table: pairs (soil value, resistance), ascending.
    struct CTable
    {
        const char* pszTitle;
        const char* pszSoilValue;     // "qc", "cu"
        std::vector<std::pair<double, double>> rows;
    };
    struct CPart                      // one soil layer along the shaft
    {
        int nLayer = 0;
        double dTop = 0.0;
        double dBottom = 0.0;         // within the skin-friction length
        double dQs = 0.0;             // MN/m²
        double dRs = 0.0;             // MN
        bool bOutsideTable = false;   // soil value below the table's range
    };
    struct CCheck
    {
        std::string strText;
        bool bOk = true;
        bool bFootWarning = false;      // FootWarnings says the same where it is not met
    };

    // Throws CCalcError for an invalid shaft or foot (naming the geometry), for rock along the
    // pile or at its foot (no experience values over the unconfined strength) and when no layer
    // bears (naming the soil).
    explicit CPileResistance(const CPelkInput& input);

    double ShaftArea() const { return m_dShaftArea; }
    double Perimeter() const { return m_dPerimeter; }
    double ShaftDiameter() const { return m_dShaftDiameter; }   // of the circle with the shaft's area
    double BaseArea() const { return m_dBaseArea; }
    double BaseDiameter() const { return m_dBaseDiameter; }
    double SkinLength() const { return m_dSkinLength; }
    const std::vector<CPart>& Parts() const { return m_parts; }
    int BaseLayer() const { return m_nBaseLayer; }
    double Qb() const { return m_dQb[2]; }                      // at s_g
    // Base resistance at the settlement levels s / D_b = 0.02, 0.03 and 0.10 (s_g), MN/m².
    double QbAt(int nLevel) const { return m_dQb[nLevel]; }
    // 1.0, or 0.75 for an enlarged foot (always: the experience values of bored piles with an
    // enlarged base are taken at 75 %) and for piles of a pile wall when chosen ("redpfahl").
    double BaseReduction() const { return m_dBaseReduction; }
    bool BaseOutsideTable() const { return m_bBaseOutside; }
    double Rs() const { return m_dRs; }
    double Rb() const { return m_dRb; }
    double Rk() const { return m_dRs + m_dRb; }

    // Resistance-settlement line: the skin friction mobilised linearly up to s_sg, the base
    // resistance through the table values at s = 0.02 D_b, 0.03 D_b and s_g = 0.10 D_b;
    // constant beyond s_g.
    double Ssg() const { return m_dSsg; }
    double Sg() const { return m_dSg; }
    double LevelSettlement(int nLevel) const;                   // cm
    // Settlements where the line bends, ascending, from 0 to s_g.
    std::vector<double> LinePoints() const;
    double ResistanceAt(double dSettlement) const;
    // Settlement under the load (MN); false when the load exceeds R_k.
    bool SettlementAt(double dLoad, double& dSettlement) const;

    // Skin friction at depth z, MN/m² (0 below the skin-friction length).
    double QsAt(double z) const;
    // The checks the control switches ask for.
    std::vector<CCheck> Checks() const;

    // Where the foot stands. The experience values hold for a foot at least 2.5 m deep in
    // bearing ground with bearing ground of at least 3 D_b, and at least 1.5 m, below it.
    static const double kMinEmbedment;            // 2.5 m
    static const double kMinBelowFoot;            // 1.5 m
    // The bearing layers above the foot, counted up from it without a gap; 0 when the foot
    // stands in ground that does not bear.
    double Embedment() const;
    // The rest of the base layer and the bearing layers below it down to the bottom the input
    // gives the last layer; infinity when the last layer was given no thickness, 0 when the foot
    // stands in ground that does not bear or below the last layer's bottom.
    double BearingBelowFoot() const;
    double NeededBelowFoot() const;               // 3 D_b, at least kMinBelowFoot
    // Bottom of the last layer as entered (infinity without a thickness).
    double LastLayerBottom() const;
    // The foot lies below the bottom of the last layer: the calculation continues that layer.
    bool FootBelowLayers() const { return m_input.dLength > LastLayerBottom() + 1e-9; }
    // What does not meet these conditions, each naming the layer at the foot; empty when all do.
    std::vector<std::string> FootWarnings() const;

    static const CTable& SkinCohesiveTable();
    static const CTable& SkinNonCohesiveTable();
    // Base resistance in non-cohesive (over q_c) or cohesive soil (over c_u) at the settlement
    // level 0, 1, 2 (s / D_b = 0.02, 0.03, 0.10).
    static const CTable& BaseTable(bool bCohesive, int nLevel);
    static const double kLevels[3];
    // Linear between the rows, the last row's value above them; below the first row linear
    // towards zero, or zero when bCorners ("Eckwerte der Tabellen einhalten"). bOutside tells
    // that the value lies below the table.
    static double Interpolate(const CTable& table, double x, bool bCorners, bool& bOutside);

private:
    void Shaft();
    void Layers();
    void Line();
    double BaseAt(double dSettlement) const;              // MN, the base's part of the line
    int LayerAt(double z) const;      // the last layer continues below its bottom
    double LayerTop(int i) const;

    const CPelkInput& m_input;
    double m_dShaftArea = 0.0;
    double m_dPerimeter = 0.0;
    double m_dShaftDiameter = 0.0;
    double m_dBaseArea = 0.0;
    double m_dBaseDiameter = 0.0;
    double m_dSkinLength = 0.0;
    std::vector<CPart> m_parts;
    int m_nBaseLayer = 0;
    double m_dQb[3] = { 0.0, 0.0, 0.0 };
    double m_dBaseReduction = 1.0;
    bool m_bBaseOutside = false;
    double m_dRs = 0.0;
    double m_dRb = 0.0;
    double m_dSsg = 0.0;
    double m_dSg = 0.0;
};
