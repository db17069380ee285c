#include "CCircularSection.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const double kPi = 3.14159265358979323846;
const double kEs = 200.0e6;          // kN/m²
const double kEpsUd = 0.025;         // limit strain of the steel
const double kGammaC = 1.5;
const double kAlphaCC = 0.85;
const double kGammaS = 1.15;

// Eight-point Gauss rule on -1..1.
const double kGaussX[8] = { -0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                            0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363 };
const double kGaussW[8] = { 0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                            0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763 };

// Root of the non-decreasing f on [a, b] with f(a) <= 0 <= f(b), by regula falsi with the
// Illinois step; the functions here have kinks between the strain domains.
template <class F> double Root(F f, double a, double b, double fa, double fb, double dTol)
{
    int nSide = 0;
    for (int k = 0; k < 100 && b - a > dTol; ++k) {
        double x = fb - fa > 0.0 ? b - fb * (b - a) / (fb - fa) : 0.5 * (a + b);
        if (!(x > a && x < b))
            x = 0.5 * (a + b);
        const double fx = f(x);
        if (fx == 0.0)
            return x;
        if (fx < 0.0) {
            a = x;
            fa = fx;
            if (nSide == -1)
                fb *= 0.5;
            nSide = -1;
        } else {
            b = x;
            fb = fx;
            if (nSide == 1)
                fa *= 0.5;
            nSide = 1;
        }
    }
    return fa == fb ? 0.5 * (a + b) : a - fa * (b - a) / (fb - fa);
}

// Calls f(theta, weight) at the Gauss points of 0..pi with y = r cos(theta), split where the
// strain a + b y passes eps1 or eps2, so that each part has one stress law.
template <class F> void IntegrateHalfCircle(double r, double a, double b, double eps1, double eps2, F f)
{
    double breaks[4] = { 0.0, kPi, kPi, kPi };
    int n = 1;
    if (b != 0.0) {
        for (double eps : { eps1, eps2 }) {
            const double y = (eps - a) / b;
            if (y > -r && y < r)
                breaks[n++] = std::acos(y / r);
        }
    }
    if (n == 3 && breaks[1] > breaks[2])
        std::swap(breaks[1], breaks[2]);
    breaks[n] = kPi;
    for (int k = 0; k < n; ++k) {
        const double h = 0.5 * (breaks[k + 1] - breaks[k]);
        if (h <= 0.0)
            continue;
        for (int g = 0; g < 8; ++g)
            f(breaks[k] + h * (1.0 + kGaussX[g]), kGaussW[g] * h);
    }
}

} // namespace

const double CCircularSection::kMaxRatio = 0.09;

CCircularSection::CCircularSection(double dDiameter, double dAxis, double dFck, double dFyk)
    : m_dR(0.5 * dDiameter)
    , m_dRs(std::max(0.25 * m_dR, m_dR - dAxis))
    , m_dFcd(kAlphaCC * dFck / kGammaC)
    , m_dFyd(dFyk / kGammaS)
{
    // Parabola-rectangle diagram; its strains and exponent change above C50/60.
    const double fck = dFck / 1000.0;
    if (fck <= 50.0) {
        m_dEpsC2 = 0.002;
        m_dEpsCu2 = 0.0035;
        m_dExponent = 2.0;
    } else {
        const double r = std::pow((90.0 - std::min(fck, 90.0)) / 100.0, 4.0);
        m_dEpsC2 = (2.0 + 0.085 * std::pow(fck - 50.0, 0.53)) / 1000.0;
        m_dEpsCu2 = (2.6 + 35.0 * r) / 1000.0;
        m_dExponent = 1.4 + 23.4 * r;
    }
}

double CCircularSection::AreaConcrete() const
{
    return kPi * m_dR * m_dR;
}

void CCircularSection::Plane(double t, double& dTop, double& dSteel) const
{
    const double d = m_dR + m_dRs;          // depth of the farthest bars below the top fibre
    const double D = 2.0 * m_dR;
    t = std::max(0.0, std::min(5.0, t));
    if (t <= 1.0) {
        dSteel = kEpsUd;
        dTop = kEpsUd * (1.0 - t);
    } else if (t <= 2.0) {
        dSteel = kEpsUd;
        dTop = -m_dEpsCu2 * (t - 1.0);
    } else if (t <= 3.0) {
        dTop = -m_dEpsCu2;
        dSteel = kEpsUd * (3.0 - t);
    } else if (t <= 4.0) {
        // The bottom fibre from its strain at t = 3 to zero.
        dTop = -m_dEpsCu2;
        const double dBottom3 = -m_dEpsCu2 + m_dEpsCu2 * D / d;
        const double dBottom = dBottom3 * (4.0 - t);
        dSteel = dTop + (dBottom - dTop) * d / D;
    } else {
        // Turning about the point at (1 - eps_c2 / eps_cu2) D, where the strain is -eps_c2.
        const double xc = (1.0 - m_dEpsC2 / m_dEpsCu2) * D;
        dTop = -m_dEpsCu2 + (m_dEpsCu2 - m_dEpsC2) * (t - 4.0);
        dSteel = dTop + (-m_dEpsC2 - dTop) * d / xc;
    }
}

void CCircularSection::Coefficients(double t, double& a, double& b) const
{
    double dTop = 0.0;
    double dSteel = 0.0;
    Plane(t, dTop, dSteel);
    // eps(y) = a + b y, y upwards from the centre, the top fibre at y = R, the bars at -Rs.
    b = (dTop - dSteel) / (m_dR + m_dRs);
    a = dTop - b * m_dR;
}

double CCircularSection::ConcreteStress(double eps) const
{
    if (eps >= 0.0)
        return 0.0;
    const double c = -eps;
    if (c >= m_dEpsC2)
        return m_dFcd;
    return m_dFcd * (1.0 - std::pow(1.0 - c / m_dEpsC2, m_dExponent));
}

double CCircularSection::SteelStress(double eps) const
{
    return std::max(-m_dFyd, std::min(m_dFyd, kEs * eps));
}

void CCircularSection::Concrete(double a, double b, double& dN, double& dM) const
{
    // y = R cos(theta), width 2 R sin(theta).
    dN = 0.0;
    dM = 0.0;
    const double R = m_dR;
    IntegrateHalfCircle(R, a, b, 0.0, -m_dEpsC2, [&](double th, double w) {
        const double y = R * std::cos(th);
        const double s = std::sin(th);
        const double f = w * ConcreteStress(a + b * y) * 2.0 * R * R * s * s;
        dN += f;
        dM += f * y;
    });
}

void CCircularSection::Steel(double a, double b, double& dN, double& dM) const
{
    // The ring at radius Rs, y = Rs cos(phi); per m² of steel, both halves alike.
    dN = 0.0;
    dM = 0.0;
    const double Rs = m_dRs;
    const double epsY = m_dFyd / kEs;
    IntegrateHalfCircle(Rs, a, b, epsY, -epsY, [&](double ph, double w) {
        const double y = Rs * std::cos(ph);
        const double f = -w * SteelStress(a + b * y) / kPi;
        dN += f;
        dM += f * y;
    });
}

void CCircularSection::Resistance(double t, double dAs, double& dN, double& dM) const
{
    double a = 0.0;
    double b = 0.0;
    Coefficients(t, a, b);
    double nc = 0.0;
    double mc = 0.0;
    double ns = 0.0;
    double ms = 0.0;
    Concrete(a, b, nc, mc);
    Steel(a, b, ns, ms);
    dN = nc + dAs * ns;
    dM = mc + dAs * ms;
}

bool CCircularSection::MomentResistance(double dN, double dAs, double& dM) const
{
    double n0 = 0.0;
    double n5 = 0.0;
    double m = 0.0;
    Resistance(0.0, dAs, n0, m);
    Resistance(5.0, dAs, n5, m);
    const double dTol = 1e-9 * (std::fabs(n0) + std::fabs(n5) + 1.0);
    if (dN < n0 - dTol || dN > n5 + dTol) {
        dM = 0.0;
        return false;
    }
    auto f = [&](double t) {
        double n = 0.0;
        double mm = 0.0;
        Resistance(t, dAs, n, mm);
        return n - dN;
    };
    const double t = Root(f, 0.0, 5.0, std::min(0.0, n0 - dN), std::max(0.0, n5 - dN), 1e-10);
    double n = 0.0;
    Resistance(t, dAs, n, dM);
    return true;
}

bool CCircularSection::RequiredSteel(double dM, double dN, double& dAs) const
{
    dM = std::fabs(dM);
    const double dAc = AreaConcrete();
    const double dSteelC2 = std::min(m_dFyd, kEs * m_dEpsC2);
    // The least steel that carries the axial force at all.
    double dLow = 0.0;
    if (dN < 0.0)
        dLow = -dN / m_dFyd;
    double nConcrete = 0.0;
    double mConcrete = 0.0;
    Resistance(5.0, 0.0, nConcrete, mConcrete);
    if (dN > nConcrete)
        dLow = std::max(dLow, (dN - nConcrete) / dSteelC2);
    const double dHigh = kMaxRatio * dAc;
    if (dLow > dHigh) {
        dAs = dHigh;
        return false;
    }
    auto g = [&](double as) {
        double m = 0.0;
        if (!MomentResistance(dN, as * (1.0 + 1e-12), m))
            return -dM;
        return m - dM;
    };
    const double gLow = g(dLow);
    if (gLow >= 0.0) {
        dAs = dLow;
        return true;
    }
    const double gHigh = g(dHigh);
    if (gHigh < 0.0) {
        dAs = dHigh;
        return false;
    }
    dAs = Root(g, dLow, dHigh, gLow, gHigh, 1e-7 * dHigh);
    return true;
}
