/*
 * Turns one profile record into the section table. Compute first checks that every value is finite
 * and that all five required names are present. It reads the plate sizes, taking 0 for any that
 * are missing, and derives elastic moduli, plastic moduli and S235 resistances from them.
 * PlasticModulusY supplies the strong-axis plastic modulus. The result goes into m_values in
 * output order, which is left empty on every failed path.
 */
#include "CFxSectionTable.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Yield strength of S235, kN/cm².
const double kFy = 23.5;

}  // namespace

double CFxSectionTable::PlasticModulusY(double bo, double to, double hs, double ts, double bu, double tu)
{
    // Plates from the top: width and thickness; the plastic axis halves the area.
    const double plates[3][2] = { { bo, to }, { ts, hs }, { bu, tu } };
    double total = 0.0;
    for (const auto& p : plates)
        total += p[0] * p[1];
    if (total <= 0.0)
        return 0.0;
    double zAxis = 0.0, above = 0.0, top = 0.0;
    for (const auto& p : plates) {
        const double a = p[0] * p[1];
        // Zero-area plates are skipped, so the division never uses a zero width. Example: bo=20,
        // to=1, hs=20, ts=1, bu=20, tu=1 gives a total of 60 and a half of 30. The flange holds
        // 20, so the axis falls in the web at 1 + (30-20)/1 = 11.
        if (a > 0.0 && above + a >= total / 2.0) {
            zAxis = top + (total / 2.0 - above) / p[0];
            break;
        }
        above += a;
        top += p[1];
    }
    double w = 0.0;
    top = 0.0;
    for (const auto& p : plates) {
        const double zTop = top, zBottom = top + p[1];
        // ∫|z - zAxis| b dz over the plate.
        auto part = [&](double z1, double z2) { return p[0] * (z2 - z1) * std::fabs((z1 + z2) / 2.0 - zAxis); };
        // A plate cut by the axis is split there. In the example the web gives 10·1·5 twice, which
        // is 100, and each flange gives 20·1·10.5, which is 210, so W = 520 cm³.
        if (zBottom <= zAxis || zTop >= zAxis)
            w += part(zTop, zBottom);
        else
            w += part(zTop, zAxis) + part(zAxis, zBottom);
        top = zBottom;
    }
    return w;
}

bool CFxSectionTable::Compute(const std::vector<std::pair<std::string, double>>& record)
{
    m_values.clear();
    std::map<std::string, double> v;
    for (const auto& entry : record) {
        if (!std::isfinite(entry.second))
            return false;
        // With duplicate names, emplace keeps the first value.
        v.emplace(entry.first, entry.second);
    }
    for (const char* pszRequired : { "A", "Ito", "Itg", "Ayy", "Azz" }) {
        if (!v.count(pszRequired))
            return false;
    }
    const double A = v["A"];
    // operator[] inserts 0 for any size missing from the record.
    const double hs = v["hs"], ts = v["ts"], bo = v["bo"], to = v["to"], bu = v["bu"], tu = v["tu"];
    if (A <= 0.0 || hs < 0.0 || ts < 0.0 || bo < 0.0 || to < 0.0 || bu < 0.0 || tu < 0.0)
        return false;
    const double Iy = v["Ayy"], Iz = v["Azz"];
    const double h = hs + to + tu;
    const double b = std::max(bo, bu);
    const double wply = PlasticModulusY(bo, to, hs, ts, bu, tu);
    // Each plate contributes thickness·width²/4, its plastic modulus about its own centre line.
    const double wplz = (to * bo * bo + tu * bu * bu + hs * ts * ts) / 4.0;
    // Shear yield stress, fy/√3 ≈ 13.57 kN/cm².
    const double shear = kFy / std::sqrt(3.0);
    m_values = {
        { "A", A },
        { "Iy", Iy },
        { "Iz", Iz },
        { "Wy", h > 0.0 ? Iy / (h / 2.0) : 0.0 },
        { "Wz", b > 0.0 ? Iz / (b / 2.0) : 0.0 },
        { "bo", bo * 10.0 },
        { "bu", bu * 10.0 },
        { "h", h * 10.0 },
        { "to", to * 10.0 },
        { "tu", tu * 10.0 },
        { "s", ts * 10.0 },
        { "It", v["Ito"] + v["Itg"] },
        { "Mply", wply * kFy / 100.0 },
        { "Mplz", wplz * kFy / 100.0 },
        { "Npl", A * kFy },
        { "Qply", (bo * to + bu * tu) * shear },
        { "Qplz", hs * ts * shear },
    };
    // A very large input can overflow into infinity. Clearing here means a failed call never
    // leaves a partial table.
    for (const auto& entry : m_values) {
        if (!std::isfinite(entry.second)) {
            m_values.clear();
            return false;
        }
    }
    return true;
}
