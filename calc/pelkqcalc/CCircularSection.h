#pragma once

// Ultimate resistance of a circular reinforced-concrete section with its longitudinal bars on a
// ring, by strain compatibility: parabola-rectangle concrete (no tension), bilinear steel with a
// horizontal top branch, the bars smeared over the ring. Used to find the steel a pair of
// bending moment and axial force needs. Units: m, kN, kNm, kN/m²; axial force compression
// positive; strains tension positive.
class CCircularSection
{
public:
    // dAxis: distance of the bars' axis from the surface, m; dFck, dFyk kN/m².
    CCircularSection(double dDiameter, double dAxis, double dFck, double dFyk);

    double Radius() const { return m_dR; }
    double RingRadius() const { return m_dRs; }
    double Fcd() const { return m_dFcd; }          // alpha_cc 0.85, gamma_c 1.5
    double Fyd() const { return m_dFyd; }          // gamma_s 1.15
    double AreaConcrete() const;

    // The strains of the ultimate plane t, 0 (uniform tension, steel at its limit strain) to 5
    // (uniform compression at eps_c2), through the strain domains in order: at the top fibre
    // and at the bars farthest from it. The axial resistance grows with t.
    void Plane(double t, double& dTop, double& dSteel) const;
    // Resistance of the plane with the steel area dAs (m²): N (kN) and M (kNm, compression at
    // the top fibre positive).
    void Resistance(double t, double dAs, double& dN, double& dM) const;
    // Moment resistance under the axial force dN with the steel dAs; false when dN lies outside
    // what the section can carry at all.
    bool MomentResistance(double dN, double dAs, double& dM) const;
    // Required steel area (m²) for |dM| with dN; false, with the largest area looked at in dAs,
    // when more than the largest reinforcement ratio would be needed.
    bool RequiredSteel(double dM, double dN, double& dAs) const;

    static const double kMaxRatio;      // largest reinforcement ratio As / Ac

private:
    // Concrete: force and moment of the plane eps(y) = a + b y; steel: per m² of ring steel.
    void Concrete(double a, double b, double& dN, double& dM) const;
    void Steel(double a, double b, double& dN, double& dM) const;
    double ConcreteStress(double eps) const;
    double SteelStress(double eps) const;
    void Coefficients(double t, double& a, double& b) const;

    double m_dR;
    double m_dRs;
    double m_dFcd;
    double m_dFyd;
    double m_dEpsC2;
    double m_dEpsCu2;
    double m_dExponent;
};
