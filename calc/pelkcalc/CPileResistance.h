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
    };

    // Throws CCalcError for an invalid shaft or foot and when no layer bears.
    explicit CPileResistance(const CPelkInput& input);

    double ShaftArea() const { return m_dShaftArea; }
    double Perimeter() const { return m_dPerimeter; }
    double ShaftDiameter() const { return m_dShaftDiameter; }   // of the circle with the shaft's area
    double BaseArea() const { return m_dBaseArea; }
    double BaseDiameter() const { return m_dBaseDiameter; }
    double SkinLength() const { return m_dSkinLength; }
    const std::vector<CPart>& Parts() const { return m_parts; }
    int BaseLayer() const { return m_nBaseLayer; }
    double Qb() const { return m_dQb; }
    double BaseReduction() const { return m_dBaseReduction; }   // 1.0 or 0.75
    bool BaseOutsideTable() const { return m_bBaseOutside; }
    double Rs() const { return m_dRs; }
    double Rb() const { return m_dRb; }
    double Rk() const { return m_dRs + m_dRb; }

    // Resistance-settlement line through (0, 0), (s_sg, R_s + R_b s_sg / s_g), (s_g, R_k);
    // constant beyond s_g.
    double Ssg() const { return m_dSsg; }
    double Sg() const { return m_dSg; }
    double ResistanceAt(double dSettlement) const;
    // Settlement under the load (MN); false when the load exceeds R_k.
    bool SettlementAt(double dLoad, double& dSettlement) const;

    // Skin friction at depth z, MN/m² (0 below the skin-friction length).
    double QsAt(double z) const;
    // The checks the control switches ask for.
    std::vector<CCheck> Checks() const;

    static const CTable& SkinCohesiveTable();
    static const CTable& SkinNonCohesiveTable();
    static const CTable& BaseNonCohesiveTable();
    // Linear between the rows, the last row's value above them; below the first row linear
    // towards zero, or zero when bCorners ("Eckwerte der Tabellen einhalten"). bOutside tells
    // that the value lies below the table.
    static double Interpolate(const CTable& table, double x, bool bCorners, bool& bOutside);

private:
    void Shaft();
    void Layers();
    void Line();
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
    double m_dQb = 0.0;
    double m_dBaseReduction = 1.0;
    bool m_bBaseOutside = false;
    double m_dRs = 0.0;
    double m_dRb = 0.0;
    double m_dSsg = 0.0;
    double m_dSg = 0.0;
};
