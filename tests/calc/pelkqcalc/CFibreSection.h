#pragma once

// A circular reinforced-concrete section checked fibre by fibre, apart from the library's own
// section: the resultant of a strain plane summed strip by strip over the concrete
// (parabola-rectangle up to C50/60, f_cd = 0.85 f_ck / 1.5) and bar by bar over a ring of bars
// (bilinear, f_yd = f_yk / 1.15, E_s 200000 MN/m²). Units: m, kN, kNm, kN/m²; axial force
// compression positive, strains tension positive.
class CFibreSection
{
public:
    // dAxis: distance of the bars' axis from the surface; nStrips over the diameter.
    CFibreSection(double dDiameter, double dAxis, double dFck, double dFyk, int nStrips = 20000);

    // N and M (compression at the top positive) of the plane with the strains eTop at the top
    // fibre and eSteel at the lowest bar, with the steel area dAs (m²).
    void Resultant(double eTop, double eSteel, double dAs, double& dN, double& dM) const;
    // The moment the section carries at the axial force dN with dAs, on the ultimate strain
    // planes (steel at 25 per mille, concrete at 3.5 per mille, or 2 per mille at 3/7 of the
    // depth); false where dN lies beyond them.
    bool MomentResistance(double dN, double dAs, double& dM) const;
    // The least steel area (m²) that carries |dM| with dN; false beyond 9 % of the section.
    bool RequiredSteel(double dM, double dN, double& dAs) const;

private:
    // The plane of the ultimate domain at t, 0 (uniform tension) to 3 (uniform compression).
    void Plane(double t, double& eTop, double& eSteel) const;

    double m_dR;
    double m_dRs;
    double m_dFcd;
    double m_dFyd;
    int m_nStrips;
};
