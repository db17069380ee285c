/*
 * Designs a circular reinforced-concrete section by nested bisections. RequiredSteel bisects the
 * steel area, asking MomentResistance at each trial. MomentResistance bisects the parameter of
 * Plane until the resultant from Resultant matches the axial force, then returns that plane's
 * moment. Resultant sums concrete strips and 720 bars on the bar ring.
 */
#include "CFibreSection.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;
const int kBars = 720;
const double kEpsUd = 0.025;
const double kEpsCu2 = -0.0035;
const double kEpsC2 = -0.002;

} // namespace

// For fck 30000 kN/m², m_dFcd = 0.85 * 30000 / 1.5 = 17000; m_dRs is the radius of the bar ring.
CFibreSection::CFibreSection(double dDiameter, double dAxis, double dFck, double dFyk, int nStrips)
    : m_dR(dDiameter / 2.0), m_dRs(dDiameter / 2.0 - dAxis), m_dFcd(0.85 * dFck / 1.5), m_dFyd(dFyk / 1.15), m_nStrips(nStrips)
{
}

void CFibreSection::Resultant(double eTop, double eSteel, double dAs, double& dN, double& dM) const
{
    const double R = m_dR;
    // y runs upwards from the centre: y = R gives eTop, y = -m_dRs gives eSteel, and the strain is
    // linear between them.
    auto Strain = [&](double y) { return eTop + (eSteel - eTop) * (R - y) / (R + m_dRs); };
    dN = 0.0;
    dM = 0.0;
    for (int i = 0; i < m_nStrips; ++i) {
        const double y = -R + (i + 0.5) * 2.0 * R / m_nStrips;
        const double b = 2.0 * std::sqrt(R * R - y * y);
        const double c = -Strain(y);
        // c is the compressive strain. The stress is zero for c <= 0 and f_cd from 0.002 on, with
        // the parabola between: c = 0.001 gives 0.75 f_cd.
        const double sigma = c <= 0.0 ? 0.0 : c >= -kEpsC2 ? m_dFcd : m_dFcd * (1.0 - (1.0 + c / kEpsC2) * (1.0 + c / kEpsC2));
        dN += sigma * b * 2.0 * R / m_nStrips;
        dM += sigma * b * 2.0 * R / m_nStrips * y;
    }
    for (int i = 0; i < kBars; ++i) {
        const double y = m_dRs * std::cos((i + 0.5) * 2.0 * kPi / kBars);
        const double sigma = std::max(-m_dFyd, std::min(m_dFyd, 200.0e6 * Strain(y)));
        dN -= sigma * dAs / kBars;
        dM -= sigma * dAs / kBars * y;
    }
}

void CFibreSection::Plane(double t, double& eTop, double& eSteel) const
{
    const double R = m_dR;
    const double h = R + m_dRs;
    if (t <= 1.0) {
        // The steel at its limit, the top from tension to the concrete's limit.
        eSteel = kEpsUd;
        eTop = kEpsUd + t * (kEpsCu2 - kEpsUd);
        return;
    }
    // The lowest bar's strain where the bottom fibre has none, the top at its limit.
    const double eBottomFree = kEpsCu2 * (1.0 - h / (2.0 * R));
    if (t <= 2.0) {
        eTop = kEpsCu2;
        eSteel = kEpsUd + (t - 1.0) * (eBottomFree - kEpsUd);
        return;
    }
    // About the point at 3/7 of the depth: from the bottom fibre free to uniform 2 per mille.
    const double s = t - 2.0;
    eTop = kEpsCu2 + s * (kEpsC2 - kEpsCu2);
    // At s = 0 the bottom fibre gets -0.0035 + 0.0015 * 7/3 = 0, which matches the t <= 2 branch.
    // At s = 1 the slope is zero.
    const double dSlope = (kEpsC2 - eTop) / (3.0 / 7.0 * 2.0 * R);
    eSteel = eTop + dSlope * h;
}

bool CFibreSection::MomentResistance(double dN, double dAs, double& dM) const
{
    double eTop = 0.0;
    double eSteel = 0.0;
    double n = 0.0;
    double m = 0.0;
    Plane(0.0, eTop, eSteel);
    Resultant(eTop, eSteel, dAs, n, m);
    // t = 0 is uniform tension, the least axial force, and t = 3 is the largest. The bisection
    // takes n to rise with t.
    if (dN < n)
        return false;
    Plane(3.0, eTop, eSteel);
    Resultant(eTop, eSteel, dAs, n, m);
    if (dN > n)
        return false;
    double a = 0.0;
    double b = 3.0;
    for (int k = 0; k < 60; ++k) {
        const double t = 0.5 * (a + b);
        Plane(t, eTop, eSteel);
        Resultant(eTop, eSteel, dAs, n, m);
        (n < dN ? a : b) = t;
    }
    Plane(0.5 * (a + b), eTop, eSteel);
    Resultant(eTop, eSteel, dAs, n, dM);
    return true;
}

bool CFibreSection::RequiredSteel(double dM, double dN, double& dAs) const
{
    const double dMax = 0.09 * kPi * m_dR * m_dR;
    auto Carries = [&](double as) {
        double m = 0.0;
        return MomentResistance(dN, as, m) && m >= std::fabs(dM);
    };
    if (!Carries(dMax)) {
        dAs = dMax;
        return false;
    }
    double a = 0.0;
    double b = dMax;
    if (Carries(0.0)) {
        dAs = 0.0;
        return true;
    }
    // b always carries and a never does, so dAs = b is within dMax / 2^50 above the least area.
    for (int k = 0; k < 50; ++k) {
        const double as = 0.5 * (a + b);
        (Carries(as) ? b : a) = as;
    }
    dAs = b;
    return true;
}
