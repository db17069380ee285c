#include "CSoilProfile.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;
const double kWater = 10.0;      // unit weight of water, kN/m³
const double kMaxSubgradeDiameter = 1.0;     // m
// Friction angles below this (radians) are frictionless soil: Rankine's limits K 1, K_c 2.
const double kMinPhi = 1e-6;

double Rad(double dDeg)
{
    return dDeg * kPi / 180.0;
}

// The largest wall friction angle of a layer, degrees.
double DeltaLimit(double dPhi)
{
    return 2.0 / 3.0 * std::min(45.0, std::max(0.0, dPhi));
}

} // namespace

CSoilProfile::CSoilProfile(const CPelkQInput& input)
    : m_input(input)
{
    double dTop = input.dGround;
    for (const CPelkQInput::CLayer& l : input.layers) {
        CPlacedLayer p;
        p.dTop = dTop;
        p.dBottom = dTop + l.d;
        p.dDelta = LimitDelta(l.phik, l.deltap);
        p.dKph = Kph(l.phik, p.dDelta);
        p.dKpch = Kpch(l.phik, p.dDelta);
        p.dDeltaTension = TensionDelta(l.phik, l.deltap);
        p.dKphTension = Kph(l.phik, p.dDeltaTension);
        p.dKpchTension = Kpch(l.phik, p.dDeltaTension);
        m_layers.push_back(p);
        dTop = p.dBottom;
    }
}

int CSoilProfile::LayerAt(double z) const
{
    if (m_layers.empty() || z < m_input.dGround)
        return -1;
    for (size_t i = 0; i + 1 < m_layers.size(); ++i) {
        if (z < m_layers[i].dBottom)
            return static_cast<int>(i);
    }
    return static_cast<int>(m_layers.size()) - 1;
}

double CSoilProfile::LayerEnd(int i) const
{
    if (i + 1 < static_cast<int>(m_layers.size()))
        return std::min(m_layers[i].dBottom, m_input.dLength);
    return m_input.dLength;
}

double CSoilProfile::Es(int i, double z) const
{
    if (i < 0)
        return 0.0;
    const CPelkQInput::CLayer& l = m_input.layers[i];
    const CPlacedLayer& p = m_layers[i];
    if (l.d <= 0.0)
        return l.eso;
    const double t = std::min(1.0, std::max(0.0, (z - p.dTop) / l.d));
    return l.eso + (l.esu - l.eso) * t;
}

double CSoilProfile::VerticalStress(double z) const
{
    double dStress = m_input.dSurcharge;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const double dTop = m_layers[i].dTop;
        const double dBottom = i + 1 < m_layers.size() ? m_layers[i].dBottom : std::max(m_layers[i].dBottom, z);
        if (z <= dTop)
            break;
        const double dEnd = std::min(z, dBottom);
        const double gamma = m_input.layers[i].gamma;
        const double dDry = std::max(0.0, std::min(dEnd, m_input.dWater) - dTop);
        const double dWet = std::max(0.0, dEnd - std::max(dTop, m_input.dWater));
        dStress += gamma * dDry + std::max(0.0, gamma - kWater) * dWet;
    }
    return std::max(0.0, dStress);
}

double CSoilProfile::Eph(int i, double z, bool bTension) const
{
    if (i < 0)
        return 0.0;
    const CPlacedLayer& p = m_layers[i];
    const double dKph = bTension ? p.dKphTension : p.dKph;
    const double dKpch = bTension ? p.dKpchTension : p.dKpch;
    return std::max(0.0, VerticalStress(z) * dKph + m_input.layers[i].cohk * dKpch);
}

double CSoilProfile::Width(int, double) const
{
    // The earth resistance acts over the pile's diameter, also when the position asks for the
    // spatial earth resistance: the old widening min(3D, D + t tan phi) overstated the limit load
    // by up to twice, and a narrow pressure area's spatial resistance is at least the plane one
    // over its width, so D stays on the safe side.
    return m_input.dDiameter;
}

double CSoilProfile::SubgradeDiameter() const
{
    return std::min(m_input.dDiameter, kMaxSubgradeDiameter);
}

double CSoilProfile::LineStiffness(int i, double z) const
{
    return Es(i, z) * m_input.dDiameter / SubgradeDiameter();
}

double CSoilProfile::ReactionLimit(int i, double z, bool bTension) const
{
    return Eph(i, z, bTension) * Width(i, z);
}

double CSoilProfile::LimitDelta(double dPhi, double dDelta)
{
    return std::min(std::fabs(dDelta), DeltaLimit(dPhi));
}

double CSoilProfile::TensionDelta(double dPhi, double dDelta)
{
    return dDelta < 0.0 ? -std::min(-dDelta, DeltaLimit(dPhi)) : 0.0;
}

double CSoilProfile::Kph(double dPhi, double dDelta)
{
    const double phi = Rad(std::min(45.0, std::max(0.0, dPhi)));
    if (phi < kMinPhi)
        return 1.0;
    const double dLimit = DeltaLimit(dPhi);
    const double delta = Rad(std::max(-dLimit, std::min(dLimit, dDelta)));
    // Lower-bound stress field with a log spiral between the wall and the ground: the angles
    // m_t at the ground and m_w at the wall, and the fan between them.
    const double mt = 0.5 * (0.5 * kPi - phi);
    const double mw = 0.5 * (std::acos(std::max(-1.0, std::min(1.0, std::sin(delta) / std::sin(phi)))) - phi - delta);
    const double nu = mt - mw;
    return (1.0 + std::sin(phi) * std::sin(2.0 * mw + phi)) / (1.0 - std::sin(phi) * std::sin(2.0 * mt + phi)) *
           std::exp(2.0 * nu * std::tan(phi));
}

double CSoilProfile::Kpch(double dPhi, double dDelta)
{
    const double phi = Rad(std::min(45.0, std::max(0.0, dPhi)));
    if (phi < kMinPhi)
        return 2.0;
    return (Kph(dPhi, dDelta) - 1.0) / std::tan(phi);
}
