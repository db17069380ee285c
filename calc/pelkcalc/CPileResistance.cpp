/*
 * Computes the characteristic resistance of an axially loaded bored pile from its input. The
 * constructor first derives shaft and base geometry, then the skin friction of each layer part and
 * the base pressure at three settlement levels from piecewise-linear experience tables. It refuses
 * a pile with no resistance, and finally fixes the settlements s_g and s_sg of the
 * resistance-settlement line. This order is required: Layers needs the perimeter and skin length
 * from Shaft, and Line needs R_s and the base diameter. The line queries, checks and warnings read
 * only these stored results and the input held by reference, which must outlive the object.
 */
#include "CPileResistance.h"

#include "CCalcError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Texts of CPileResistance
const char* const kCircle = "Der Durchmesser des Pfahlschafts muss größer als 0 sein.";
const char* const kRectangle = "Breite und Dicke des Pfahlschafts müssen größer als 0 sein.";
const char* const kFree = "Fläche und Umfang des Pfahlschafts müssen größer als 0 sein.";
const char* const kForm = "Unbekannte Querschnittsform des Pfahlschafts.";
const char* const kFoot = "Die Fußverbreiterung muss größer als 0 sein.";
const char* const kFootHeight = "Die Höhe der Fußverbreiterung muss kleiner als die Pfahllänge sein.";
const char* const kNoBearing = "Keine tragfähige Bodenschicht vorhanden.";
const char* const kRock1 = "Schicht ";
const char* const kRock2 = " (Fels): Für Fels fehlen die einaxiale Druckfestigkeit q_u und ihre Erfahrungswerte für Mantelreibung "
                           "und Spitzenwiderstand; ein Pfahl in Fels kann nicht berechnet werden.";

const double kPi = 3.14159265358979323846;

// Formats with a fixed number of decimals. For example, Num(2.5, 2) gives "2.50".
std::string Num(double d, int nDigits)
{
    char buf[32];
    snprintf(buf, sizeof(buf), "%.*f", nDigits, d);
    return buf;
}

// Fill is never bearing. Cohesive soil bears with c_u > 0; non-cohesive soil and rock bear with
// q_c > 0.
bool IsBearing(const CPelkInput::CLayer& l)
{
    return (l.art == CPelkInput::kCohesive && l.cu > 0.0) ||
           ((l.art == CPelkInput::kNonCohesive || l.art == CPelkInput::kRock) && l.qc > 0.0);
}

} // namespace

// The tables are function-local statics, built on first use and shared by every instance.
const CPileResistance::CTable& CPileResistance::SkinCohesiveTable()
{
    static const CTable s_table = { "Mantelreibung q_s,k, bindig", "c_u", { { 0.06, 0.03 }, { 0.15, 0.05 }, { 0.25, 0.065 } } };
    return s_table;
}

const CPileResistance::CTable& CPileResistance::SkinNonCohesiveTable()
{
    static const CTable s_table = { "Mantelreibung q_s,k, nichtbindig", "q_c", { { 7.5, 0.055 }, { 15.0, 0.105 }, { 25.0, 0.13 } } };
    return s_table;
}

// Settlement levels as fractions of the base diameter. LevelSettlement turns them into cm.
const double CPileResistance::kLevels[3] = { 0.02, 0.03, 0.10 };

const CPileResistance::CTable& CPileResistance::BaseTable(bool bCohesive, int nLevel)
{
    // The lower values of the published experience values for bored piles: their rows q_c 7.5,
    // 15 and 25 MN/m² only, straight lines between them.
    static const CTable s_nonCohesive[3] = {
        { "Spitzendruck q_b,k, s = 0.02 D_b, nichtbindig", "q_c", { { 7.5, 0.55 }, { 15.0, 1.05 }, { 25.0, 1.75 } } },
        { "Spitzendruck q_b,k, s = 0.03 D_b, nichtbindig", "q_c", { { 7.5, 0.70 }, { 15.0, 1.35 }, { 25.0, 2.25 } } },
        { "Spitzendruck q_b,k, s_g = 0.10 D_b, nichtbindig", "q_c", { { 7.5, 1.60 }, { 15.0, 3.00 }, { 25.0, 4.00 } } },
    };
    // Stiff clays: the experience values stay well below 9 c_u, and the last row bounds them.
    static const CTable s_cohesive[3] = {
        { "Spitzendruck q_b,k, s = 0.02 D_b, bindig", "c_u", { { 0.10, 0.35 }, { 0.15, 0.45 }, { 0.25, 0.80 } } },
        { "Spitzendruck q_b,k, s = 0.03 D_b, bindig", "c_u", { { 0.10, 0.45 }, { 0.15, 0.60 }, { 0.25, 1.05 } } },
        { "Spitzendruck q_b,k, s_g = 0.10 D_b, bindig", "c_u", { { 0.10, 0.80 }, { 0.15, 1.20 }, { 0.25, 1.60 } } },
    };
    // An out-of-range level is clamped to 0..2 rather than refused.
    nLevel = std::max(0, std::min(2, nLevel));
    return bCohesive ? s_cohesive[nLevel] : s_nonCohesive[nLevel];
}

// Returns 0 with bOutside false for a non-positive or NaN x, or an empty table. Below the first
// row it sets bOutside and returns 0 with bCorners, otherwise a straight line from the origin.
// Between rows it interpolates linearly; above the last row it returns the last value. On the
// non-cohesive skin table: q_c = 10 gives 0.055 + 0.05 · 2.5 / 7.5 = 0.0717, q_c = 5 gives 0.055 ·
// 5 / 7.5 = 0.0367 (or 0 with corners), and q_c = 30 gives 0.13.
double CPileResistance::Interpolate(const CTable& table, double x, bool bCorners, bool& bOutside)
{
    bOutside = false;
    if (!(x > 0.0) || table.rows.empty())
        return 0.0;
    const auto& first = table.rows.front();
    if (x < first.first) {
        bOutside = true;
        return bCorners ? 0.0 : first.second * x / first.first;
    }
    for (size_t i = 1; i < table.rows.size(); ++i) {
        const auto& a = table.rows[i - 1];
        const auto& b = table.rows[i];
        if (x <= b.first)
            return a.second + (b.second - a.second) * (x - a.first) / (b.first - a.first);
    }
    return table.rows.back().second;
}

CPileResistance::CPileResistance(const CPelkInput& input)
    : m_input(input)
{
    Shaft();
    Layers();
    // The negated comparison also refuses a NaN resistance.
    if (!(Rk() > 0.0))
        throw CCalcError(kNoBearing, CCalcError::sourceSoil);
    Line();
}

void CPileResistance::Shaft()
{
    const CPelkInput& in = m_input;
    switch (in.nForm) {
    case 0:
        if (!(in.dDiameter > 0.0))
            throw CCalcError(kCircle, CCalcError::sourceGeometry);
        // For example, D = 0.9 m gives an area of 0.636 m² and a perimeter of 2.827 m.
        m_dShaftArea = kPi * in.dDiameter * in.dDiameter / 4.0;
        m_dPerimeter = kPi * in.dDiameter;
        break;
    case 1:
        if (!(in.dWidth > 0.0 && in.dThickness > 0.0))
            throw CCalcError(kRectangle, CCalcError::sourceGeometry);
        m_dShaftArea = in.dWidth * in.dThickness;
        m_dPerimeter = 2.0 * (in.dWidth + in.dThickness);
        break;
    case 2:
        if (!(in.dArea > 0.0 && in.dPerimeter > 0.0))
            throw CCalcError(kFree, CCalcError::sourceGeometry);
        m_dShaftArea = in.dArea;
        m_dPerimeter = in.dPerimeter;
        break;
    default:
        throw CCalcError(kForm, CCalcError::sourceGeometry);
    }
    // The diameter of a circle with the same area. The range check in Checks uses it for every
    // form.
    m_dShaftDiameter = std::sqrt(4.0 * m_dShaftArea / kPi);
    m_dBaseArea = m_dShaftArea;
    m_dSkinLength = in.dLength;
    if (in.nWithFoot) {
        if (!(in.dFoot > 0.0))
            throw CCalcError(kFoot, CCalcError::sourceGeometry);
        // Keeps the skin length positive. A foot as high as the pile would leave no shaft for skin
        // friction.
        if (in.dFootHeight >= in.dLength)
            throw CCalcError(kFootHeight, CCalcError::sourceGeometry);
        // For form 2 dFoot is the foot area. Otherwise it is a foot diameter.
        m_dBaseArea = in.nForm == 2 ? in.dFoot : kPi * in.dFoot * in.dFoot / 4.0;
        m_dSkinLength = in.dLength - in.dFootHeight;
    }
    m_dBaseDiameter = std::sqrt(4.0 * m_dBaseArea / kPi);
}

// Sums the entered thicknesses above layer i, so its result is the depth of that layer's top.
double CPileResistance::LayerTop(int i) const
{
    double dTop = 0.0;
    for (int k = 0; k < i; ++k)
        dTop += m_input.layers[k].d;
    return dTop;
}

// A depth exactly on a boundary belongs to the lower layer. Every depth at or below the last
// entered top maps to the last layer, so that layer continues downward. For example, thicknesses 2
// and 3 and a third layer put z = 2 in layer 1 and z = 40 in layer 2.
int CPileResistance::LayerAt(double z) const
{
    double dBottom = 0.0;
    for (size_t i = 0; i + 1 < m_input.layers.size(); ++i) {
        dBottom += m_input.layers[i].d;
        if (z < dBottom)
            return static_cast<int>(i);
    }
    return static_cast<int>(m_input.layers.size()) - 1;
}

void CPileResistance::Layers()
{
    const bool bCorners = m_input.Switch("eckwerte");
    const int nLayers = static_cast<int>(m_input.layers.size());
    for (int i = 0; i < nLayers; ++i) {
        const CPelkInput::CLayer& l = m_input.layers[i];
        CPart part;
        part.nLayer = i;
        part.dTop = LayerTop(i);
        // Every layer is cut at the skin length. The last one always reaches it, whatever its
        // entered thickness.
        part.dBottom = i + 1 < nLayers ? std::min(part.dTop + l.d, m_dSkinLength) : m_dSkinLength;
        // Skips layers starting at or below the skin length and layers without thickness.
        if (part.dTop >= m_dSkinLength || part.dBottom - part.dTop <= 0.0)
            continue;
        // Fill and rock keep dQs = 0. A rock part is refused below anyway.
        if (l.art == CPelkInput::kCohesive)
            part.dQs = Interpolate(SkinCohesiveTable(), l.cu, bCorners, part.bOutsideTable);
        else if (l.art == CPelkInput::kNonCohesive)
            part.dQs = Interpolate(SkinNonCohesiveTable(), l.qc, bCorners, part.bOutsideTable);
        // For example, q_s = 0.0717 MN/m², U = 2.827 m and 3 m of layer give 0.608 MN.
        part.dRs = part.dQs * m_dPerimeter * (part.dBottom - part.dTop);
        m_dRs += part.dRs;
        m_parts.push_back(part);
    }

    // Found at the full length, not the skin length. With a foot, the base layer can therefore
    // differ from the last skin part.
    m_nBaseLayer = LayerAt(m_input.dLength);
    // Rock has no experience values here: refuse it where the pile uses it.
    for (const CPart& p : m_parts) {
        if (m_input.layers[p.nLayer].art == CPelkInput::kRock)
            throw CCalcError(kRock1 + std::to_string(p.nLayer + 1) + kRock2, CCalcError::sourceSoil);
    }
    const CPelkInput::CLayer& base = m_input.layers[m_nBaseLayer];
    if (base.art == CPelkInput::kRock)
        throw CCalcError(kRock1 + std::to_string(m_nBaseLayer + 1) + kRock2, CCalcError::sourceSoil);
    for (int k = 0; k < 3; ++k) {
        bool bOutside = false;
        if (base.art == CPelkInput::kCohesive)
            m_dQb[k] = Interpolate(BaseTable(true, k), base.cu, bCorners, bOutside);
        else if (base.art == CPelkInput::kNonCohesive)
            m_dQb[k] = Interpolate(BaseTable(false, k), base.qc, bCorners, bOutside);
        // Any of the three lookups falling below its table marks the base as outside.
        m_bBaseOutside = m_bBaseOutside || bOutside;
    }
    // Reduced base resistance for an enlarged foot, whatever the switch "redfuss" says: the
    // recommendations on experience values prescribe it for bored piles with an enlarged base.
    // Piles in a pile wall when chosen.
    if (m_input.nWithFoot || m_input.Switch("redpfahl"))
        m_dBaseReduction = 0.75;
    // R_b uses the pressure at the s_g level (index 2), times the reduction and the base area.
    m_dRb = m_dQb[2] * m_dBaseReduction * m_dBaseArea;
}

void CPileResistance::Line()
{
    m_dSg = LevelSettlement(2);
    // With R_s in MN, s_sg = 0.5 R_s + 0.5 cm, capped at 3 cm and at s_g. For example, R_s = 1.2
    // MN gives 1.1 cm.
    m_dSsg = std::min(std::min(0.5 * m_dRs + 0.5, 3.0), m_dSg);
}

double CPileResistance::LevelSettlement(int nLevel) const
{
    // Converts to cm. For example, 0.10 × 0.9 m × 100 gives 9 cm.
    return kLevels[nLevel] * m_dBaseDiameter * 100.0;
}

std::vector<double> CPileResistance::LinePoints() const
{
    std::vector<double> points = { 0.0, m_dSsg, LevelSettlement(0), LevelSettlement(1), m_dSg };
    std::sort(points.begin(), points.end());
    // After sorting, neighbours closer than 1e-9 are merged, so s_sg equal to s_g appears only
    // once.
    points.erase(std::unique(points.begin(), points.end(), [](double a, double b) { return b - a <= 1e-9; }), points.end());
    return points;
}

// Between levels, the base pressure runs straight from the previous point, starting at (0, 0). For
// example, with D_b = 0.9 m the levels lie at 1.8, 2.7 and 9 cm, so s = 0.9 cm gives half of the
// first level's value. Beyond s_g the result stays at R_b.
double CPileResistance::BaseAt(double s) const
{
    // Linear from (0, 0) through the table values of the three levels.
    double s0 = 0.0;
    double q0 = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double s1 = LevelSettlement(k);
        const double q1 = m_dQb[k];
        if (s <= s1)
            return (s1 > s0 ? q0 + (q1 - q0) * (s - s0) / (s1 - s0) : q1) * m_dBaseReduction * m_dBaseArea;
        s0 = s1;
        q0 = q1;
    }
    return m_dRb;
}

double CPileResistance::ResistanceAt(double s) const
{
    if (!(s > 0.0))
        return 0.0;
    if (s >= m_dSg)
        return Rk();
    // Skin friction grows linearly until s_sg and stays at R_s after that. If s_sg is 0, the full
    // R_s acts at once.
    const double dSkin = m_dSsg > 0.0 ? m_dRs * std::min(1.0, s / m_dSsg) : m_dRs;
    return dSkin + BaseAt(s);
}

bool CPileResistance::SettlementAt(double dLoad, double& dSettlement) const
{
    // A load above R_k (with a 1e-12 tolerance) has no point on the line, and dSettlement is left
    // unchanged. A load of zero or below settles 0.
    if (dLoad > Rk() + 1e-12)
        return false;
    if (!(dLoad > 0.0)) {
        dSettlement = 0.0;
        return true;
    }
    // The line rises up to s_g: the settlement by halving the interval.
    double a = 0.0;
    double b = m_dSg;
    // Bisection needs a line that does not fall on [0, s_g]. It stops after 100 halvings or once
    // the interval is below 1e-12 · s_g, and returns the midpoint.
    for (int k = 0; k < 100 && b - a > 1e-12 * m_dSg; ++k) {
        const double m = 0.5 * (a + b);
        if (ResistanceAt(m) < dLoad)
            a = m;
        else
            b = m;
    }
    dSettlement = 0.5 * (a + b);
    return true;
}

double CPileResistance::QsAt(double z) const
{
    // Parts cover half-open depth ranges. A depth outside every part, such as one below the skin
    // length, gives 0.
    for (const CPart& p : m_parts) {
        if (z >= p.dTop && z < p.dBottom)
            return p.dQs;
    }
    return 0.0;
}

const double CPileResistance::kMinEmbedment = 2.5;
const double CPileResistance::kMinBelowFoot = 1.5;

double CPileResistance::Embedment() const
{
    double dEmbedment = 0.0;
    // Walks up from the base layer while the layers bear, keeping the top of the highest one
    // reached. For example, L = 8 m, a bearing base layer with its top at 4 m, a bearing layer
    // above it with its top at 1.5 m and a non-bearing layer above that give 6.5 m. The result is
    // 0 if the base layer does not bear.
    for (int i = m_nBaseLayer; i >= 0 && IsBearing(m_input.layers[i]); --i)
        dEmbedment = m_input.dLength - LayerTop(i);
    return dEmbedment;
}

double CPileResistance::LastLayerBottom() const
{
    const int nLast = static_cast<int>(m_input.layers.size()) - 1;
    // No layers, or a last layer without positive thickness, count as unlimited (HUGE_VAL).
    if (nLast < 0 || !(m_input.layers[nLast].d > 0.0))
        return HUGE_VAL;
    return LayerTop(nLast) + m_input.layers[nLast].d;
}

double CPileResistance::BearingBelowFoot() const
{
    const std::vector<CPelkInput::CLayer>& layers = m_input.layers;
    double dBottom = m_input.dLength;
    // Walks down from the base layer while the layers bear, keeping the bottom of the last one
    // reached. That bottom becomes infinite when the run reaches a last layer without thickness. A
    // foot below every entered bottom gives 0 through the max.
    for (size_t i = m_nBaseLayer; i < layers.size() && IsBearing(layers[i]); ++i)
        dBottom = i + 1 == layers.size() ? LastLayerBottom() : LayerTop(static_cast<int>(i) + 1);
    return std::max(0.0, dBottom - m_input.dLength);
}

double CPileResistance::NeededBelowFoot() const
{
    // For example, D_b = 0.4 m gives max(1.2, 1.5) = 1.5 m.
    return std::max(3.0 * m_dBaseDiameter, kMinBelowFoot);
}

std::vector<std::string> CPileResistance::FootWarnings() const
{
    std::vector<std::string> warnings;
    const std::string strLayer = "Schicht " + std::to_string(m_nBaseLayer + 1) + " am Pfahlfuß: ";
    if (FootBelowLayers())
        warnings.push_back("Der Pfahlfuß (" + Num(m_input.dLength, 2) + " m) liegt unter der Unterkante der letzten Schicht (Schicht " +
                           std::to_string(m_input.layers.size()) + ", " + Num(LastLayerBottom(), 2) +
                           " m nach der Eingabe); die Berechnung setzt diese Schicht bis zum Pfahlfuß fort.");
    // With a non-bearing base layer, only this warning (and the one about lying below the layers)
    // is returned. The embedment and below-foot checks are skipped.
    if (!IsBearing(m_input.layers[m_nBaseLayer])) {
        warnings.push_back(strLayer + "nicht tragfähig; die Erfahrungswerte setzen eine Einbindung von mindestens " +
                           Num(kMinEmbedment, 2) + " m in tragfähigen Boden voraus.");
        return warnings;
    }
    const double dEmbedment = Embedment();
    // The 1e-9 tolerance keeps an embedment of exactly 2.5 m from warning because of rounding.
    if (dEmbedment < kMinEmbedment - 1e-9)
        warnings.push_back(strLayer + "Einbindung in den tragfähigen Boden " + Num(dEmbedment, 2) +
                           " m; die Erfahrungswerte setzen mindestens " + Num(kMinEmbedment, 2) + " m voraus.");
    const double dBelow = BearingBelowFoot();
    if (dBelow < NeededBelowFoot() - 1e-9)
        warnings.push_back(strLayer + "tragfähiger Boden unter dem Pfahlfuß " + Num(dBelow, 2) +
                           " m nach der Eingabe; die Erfahrungswerte setzen mindestens 3 D_b = " + Num(3.0 * m_dBaseDiameter, 2) +
                           " m, mindestens aber " + Num(kMinBelowFoot, 2) + " m voraus.");
    return warnings;
}

std::vector<CPileResistance::CCheck> CPileResistance::Checks() const
{
    std::vector<CCheck> checks;
    const CPelkInput& in = m_input;
    // The embedment, below-foot and range checks run only with their switch set. Each one compares
    // with the same 1e-9 tolerance as the warnings.
    if (in.Switch("pfahllaenge")) {
        const double dEmbedment = Embedment();
        checks.push_back({ "Einbindetiefe in tragfähigen Boden " + Num(dEmbedment, 2) + " m (mindestens " + Num(kMinEmbedment, 2) + " m)",
                           dEmbedment >= kMinEmbedment - 1e-9, true });
    }
    if (in.Switch("pfahldurch"))
        checks.push_back({ "Schaftdurchmesser " + Num(m_dShaftDiameter, 3) + " m (Tabellenwerte für 0.30 m bis 3.00 m)",
                           m_dShaftDiameter >= 0.3 - 1e-9 && m_dShaftDiameter <= 3.0 + 1e-9 });
    // Needs both the switch and a foot. The foot must be wider than the shaft and at most three
    // times its diameter.
    if (in.Switch("fussverb") && in.nWithFoot)
        checks.push_back({ "Fußdurchmesser " + Num(m_dBaseDiameter, 3) + " m (größer als der Schaft, höchstens 3 D_s = " +
                               Num(3.0 * m_dShaftDiameter, 3) + " m)",
                           m_dBaseDiameter > m_dShaftDiameter && m_dBaseDiameter <= 3.0 * m_dShaftDiameter + 1e-9 });
    if (in.Switch("traeger")) {
        // Only a last layer entered without thickness reaches to any depth.
        const double dNeeded = NeededBelowFoot();
        const double dBelow = BearingBelowFoot();
        // Infinite only when the bearing run reaches a last layer without thickness. Such a check
        // always passes.
        const bool bUnlimited = std::isinf(dBelow);
        checks.push_back({ "Tragfähiger Boden unter dem Pfahlfuß " + (bUnlimited ? std::string("bis in große Tiefe") : Num(dBelow, 2) + " m") +
                               " (mindestens " + Num(dNeeded, 2) + " m)",
                           dBelow >= dNeeded - 1e-9, true });
    }
    if (in.Switch("neigung"))
        checks.push_back({ "Neigung tan alpha = " + Num(in.dInclination, 3) + " (zwischen -0.25 und 0.25)",
                           std::fabs(in.dInclination) <= 0.25 + 1e-12 });
    // Table-range entries are added whatever the switches say, and they always count as unmet.
    for (const CPart& p : m_parts) {
        if (p.bOutsideTable)
            checks.push_back({ "Schicht " + std::to_string(p.nLayer + 1) + ": Bodenkennwert unterhalb der Tabellenwerte der Mantelreibung",
                               false });
    }
    if (m_bBaseOutside)
        checks.push_back({ "Schicht " + std::to_string(m_nBaseLayer + 1) + ": Bodenkennwert unterhalb der Tabellenwerte des Spitzenwiderstands",
                           false });
    return checks;
}
