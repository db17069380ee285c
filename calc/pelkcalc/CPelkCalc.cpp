/*
 * Computes an axially loaded bored pile from the input tree and writes its results, exports and
 * report chapters. Compute reads the input, builds the pile resistance and reads the combinations,
 * giving each load case's axial sum as its effect. It then builds the depth grid of the
 * skin-friction curve and keeps the governing combination of each proof: ultimate ones with a
 * non-negative action for compression, other ultimate ones for tension, and the rest for
 * serviceability when that proof is asked for. Every writer and warning method reads this state
 * and dereferences the resistance, so Compute must run first.
 */
#include "CPelkCalc.h"

#include "CCalcError.h"
#include "CExportTree.h"
#include "CPelkReport.h"
#include "CReportBlocks.h"
#include "CResultTree.h"
#include "norvik.h"

#include <algorithm>
#include <cmath>

namespace {

// Texts of CPelkCalc
const char* const kProgramName = "Bohrpfahl axial";
const char* const kCurves = "Verläufe";
const char* const kLine = "Widerstands-Setzungslinie";
const char* const kSkinFriction = "Mantelreibung";
const char* const kPile = "Pfahl";
const char* const kRd = "Widerstand Druck";
const char* const kEtaD = "Ausnutzung Druck";
const char* const kSoil = "Baugrund";
const char* const kExtremal = "extremal";
const char* const kLoadCase = "Lastfall ";

const char* const kExportFolders[] = { kPile, kSoil };
// The proofs as the result document's summary names them.
const char* const kCompression = "Druck";
const char* const kTension = "Zug";
const char* const kServiceability = "Gebrauchstauglichkeit";
const char* const kCheckFailed = "Kontrolle nicht erfüllt: ";

// Longest step in m between two depths of the skin-friction curve.
const double kMaxElement = 0.25;
// Evaluates to about 43.48 kN/cm²; it divides a tension in kN to give reinforcement in cm².
const double kFyd = 500.0 / 1.15 / 10.0;     // kN/cm²
// Utilisation reported when a positive action meets no positive resistance.
const double kNoResistance = 999.99;
// The code "DIN 1045-1 / DIN 1054": DIN 1054:2005 with its factors by load case.
const int kCodeDin1054of2005 = 1;
const double kGammaCompression = 1.40;
const double kGammaTension = 1.50;

double Utilisation(double dAction, double dResistance)
{
    if (dResistance > 0.0)
        return dAction / dResistance;
    return dAction > 1e-12 ? kNoResistance : 0.0;
}

// A utilisation beyond 1 by more than round-off: the proof is not met.
bool Fails(double dUtil)
{
    // The tolerance keeps a utilisation such as 1.0000000001 from round-off counting as failed.
    return dUtil > 1.0 + 1e-9;
}

} // namespace

CPelkCalc::CPelkCalc() = default;

CPelkCalc::~CPelkCalc() = default;

std::string CPelkCalc::ProgramName() const
{
    return kProgramName;
}

const char* const* CPelkCalc::ExportFolders(int& nCount) const
{
    // Element count of the array, so the count follows kExportFolders (two entries).
    nCount = static_cast<int>(sizeof(kExportFolders) / sizeof(kExportFolders[0]));
    return kExportFolders;
}

int CPelkCalc::NodeCount() const
{
    return static_cast<int>(m_depths.size());
}

int CPelkCalc::ElementCount() const
{
    // n nodes bound n − 1 elements; without the check an empty grid would give −1.
    return m_depths.empty() ? 0 : static_cast<int>(m_depths.size()) - 1;
}

// dArea is in m² and ×1e4 gives cm². For example, 0.4 m² gives 20 cm², up to 1 m² gives a flat 25,
// and 2 m² gives 50. Both limits meet at 25 cm², so the result has no jump.
double CPelkCalc::MinimumReinforcement(double dArea)
{
    if (dArea <= 0.5)
        return 0.005 * dArea * 1.0e4;
    if (dArea <= 1.0)
        return 25.0;
    return 0.0025 * dArea * 1.0e4;
}

bool CPelkCalc::FactorsBySituation() const
{
    return m_input.nNorm == kCodeDin1054of2005;
}

double CPelkCalc::PersistentGamma() const
{
    // The position's setting: a proof naming the other was refused when it was read.
    if (!FactorsBySituation())
        return kGammaCompression;
    // Under code 1, nLastfall 1 takes 1.30 and every other value takes 1.40. Whether a combination
    // is accidental is not asked here.
    return m_input.nLastfall == 1 ? 1.30 : 1.40;
}

double CPelkCalc::GammaCompression(const CCombination& c) const
{
    if (!FactorsBySituation())
        return kGammaCompression;
    return c.bAccidental ? 1.20 : PersistentGamma();
}

double CPelkCalc::GammaTension(const CCombination& c) const
{
    if (!FactorsBySituation())
        return kGammaTension;
    if (c.bAccidental)
        return 1.30;
    return m_input.nLastfall == 1 ? 1.40 : 1.50;
}

double CPelkCalc::LoadCaseSum(int nLoadCase) const
{
    double dSum = 0.0;
    // Adds p of every load with that lf in kN; a load case with no loads gives 0.
    for (const CPelkInput::CLoad& l : m_input.loads) {
        if (l.lf == nLoadCase)
            dSum += l.p;
    }
    return dSum;
}

double CPelkCalc::Action(const CCombination& c) const
{
    double dSum = 0.0;
    for (const auto& f : c.factors)
        dSum += f.second * LoadCaseSum(f.first);
    // Weights each load case's kN sum by its factor and converts to MN. For example, factors 1.35
    // and 1.5 on sums of 400 and 200 kN give 0.84 MN. A factor on a load case without loads adds
    // nothing.
    return dSum / 1000.0;
}

void CPelkCalc::Compute(int hRoot)
{
    // Clears the previous run first, so no proof keeps a pointer to a combination or a value from
    // an earlier Compute.
    m_pResistance.reset();
    m_compression = CProof();
    m_tension = CProof();
    m_service = CServiceability();
    m_depths.clear();

    const CCalcElement root(hRoot);
    m_input.Read(root);
    m_pResistance.reset(new CPileResistance(m_input));
    // The program's own combinations follow the axial force.
    const std::vector<int> loadCases = m_input.LoadCases();
    std::vector<CLoadCombinations::Effects> effects;
    // One effect per load case, in the order of loadCases, as Read expects them side by side.
    for (int nLoadCase : loadCases)
        effects.push_back({ LoadCaseSum(nLoadCase) });
    m_combinations.Read(root.Child("input"), loadCases, effects);

    // Depths of the skin-friction curve: the layer boundaries and steps of at most 0.25 m.
    std::vector<double> keys = { 0.0 };
    for (const CPileResistance::CPart& p : m_pResistance->Parts())
        keys.push_back(p.dBottom);
    keys.push_back(m_input.dLength);
    // Part bottoms may come in any order. Equal keys give zero-length intervals, which the test
    // below skips.
    std::sort(keys.begin(), keys.end());
    for (size_t k = 0; k + 1 < keys.size(); ++k) {
        const double dLen = keys[k + 1] - keys[k];
        if (dLen <= 1e-9)
            continue;
        // For example, 1.0 m gives ceil(4 − 1e-9) = 4 steps of 0.25 m, and 1.1 m gives 5 steps of
        // 0.22 m. The epsilon stops round-off from adding a fifth step to 1.0 m.
        const int n = std::max(1, static_cast<int>(std::ceil(dLen / kMaxElement - 1e-9)));
        for (int j = 0; j < n; ++j)
            m_depths.push_back(keys[k] + dLen * j / n);
    }
    m_depths.push_back(m_input.dLength);

    const double dRk = m_pResistance->Rk();
    const double dRs = m_pResistance->Rs();
    const double dMinAs = MinimumReinforcement(m_pResistance->ShaftArea());
    for (const CCombination& c : m_combinations.All()) {
        const double dEd = Action(c);
        // An action of exactly zero counts as compression.
        if (c.bUltimate && dEd >= 0.0) {
            const double dGamma = GammaCompression(c);
            const double dUtil = Utilisation(dEd, dRk / dGamma);
            // The first combination that applies is always taken, then only a strictly larger
            // utilisation replaces it, so on a tie the earlier combination stays.
            if (!m_compression.bApplies || dUtil > m_compression.dUtil) {
                m_compression = { true, &c, dEd, dRk / dGamma, dGamma, dUtil, dMinAs };
            }
        } else if (c.bUltimate) {
            const double dGamma = GammaTension(c);
            // The tension is negated so that its utilisation against Rs / γ is positive.
            const double dUtil = Utilisation(-dEd, dRs / dGamma);
            if (!m_tension.bApplies || dUtil > m_tension.dUtil) {
                // −dEd × 1000 is the tension in kN, and dividing by kFyd gives cm². For example,
                // −0.5 MN needs 500 / 43.48 ≈ 11.5 cm², unless the minimum reinforcement is
                // larger.
                m_tension = { true, &c, dEd, dRs / dGamma, dGamma, dUtil, std::max(dMinAs, -dEd * 1000.0 / kFyd) };
            }
        } else if (m_input.nServiceability == 1 && (!m_service.pComb || dEd > m_service.dEk)) {
            m_service.pComb = &c;
            m_service.dEk = dEd;
        }
    }
    // Without any ultimate action the resistance in compression is still shown.
    if (!m_compression.bApplies && !m_tension.bApplies)
        m_compression = { true, nullptr, 0.0, dRk / PersistentGamma(), PersistentGamma(), 0.0, dMinAs };
    if (m_input.nServiceability == 1) {
        m_service.bDone = true;
        // A tension or the absence of any serviceability combination leaves a load of 0.
        m_service.dEk = std::max(0.0, m_service.dEk);
        m_service.dAllowed = m_input.dAllowedSettlement;
        // When the load lies beyond the line, SettlementAt fails and the settlement shown is Sg.
        m_service.bBeyondLimit = !m_pResistance->SettlementAt(m_service.dEk, m_service.dSettlement);
        if (m_service.bBeyondLimit)
            m_service.dSettlement = m_pResistance->Sg();
        m_service.dResistance = m_pResistance->ResistanceAt(m_service.dAllowed);
        // Compares the load with the resistance the line gives at the allowed settlement.
        m_service.dUtil = Utilisation(m_service.dEk, m_service.dResistance);
    }
}

bool CPelkCalc::Met(const CProof& proof)
{
    // A proof that does not apply counts as met.
    return !proof.bApplies || !Fails(proof.dUtil);
}

bool CPelkCalc::ServiceMet() const
{
    return !m_service.bDone || !Fails(m_service.dUtil);
}

std::vector<std::string> CPelkCalc::ProofsNotMet() const
{
    std::vector<std::string> names;
    if (!Met(m_compression))
        names.push_back(kCompression);
    if (!Met(m_tension))
        names.push_back(kTension);
    if (!ServiceMet())
        names.push_back(kServiceability);
    return names;
}

std::vector<std::string> CPelkCalc::Preconditions() const
{
    // Foot warnings come first. Failed checks that are foot warnings are skipped, so none is named
    // twice.
    std::vector<std::string> sentences = m_pResistance->FootWarnings();
    for (const CPileResistance::CCheck& c : m_pResistance->Checks()) {
        if (!c.bOk && !c.bFootWarning)
            sentences.push_back(kCheckFailed + c.strText + ".");
    }
    return sentences;
}

std::vector<std::string> CPelkCalc::NotCombined(CReportBlocks::EProofs proofs) const
{
    return CReportBlocks::NotCombinedSentences(m_combinations, m_input.nServiceability == 1, proofs);
}

std::vector<std::string> CPelkCalc::Warnings(CReportBlocks::EProofs proofs) const
{
    // NotCombined first, then Preconditions, the order WarningCauses keeps.
    std::vector<std::string> sentences = NotCombined(proofs);
    const std::vector<std::string> preconditions = Preconditions();
    sentences.insert(sentences.end(), preconditions.begin(), preconditions.end());
    return sentences;
}

std::string CPelkCalc::Warning() const
{
    return CReportBlocks::Joined(Warnings());
}

std::vector<CCalcError::Source> CPelkCalc::WarningSources() const
{
    // The load cases left out are the combinations'; what the experience values assume names no
    // single part of the input.
    return NotCombined().empty() ? std::vector<CCalcError::Source>() : std::vector<CCalcError::Source>{ CCalcError::sourceCombinations };
}

std::vector<WarningCauseRecord> CPelkCalc::WarningCauses() const
{
    // In the order of Warning(): the load cases left out, then the preconditions not met.
    std::vector<WarningCauseRecord> causes =
        CReportBlocks::NotCombinedCauses(m_combinations, m_input.nServiceability == 1);
    // One Precondition cause stands for all the precondition sentences, however many there are.
    if (!Preconditions().empty())
        causes.push_back(WarningCauseRecord{ WarningCause::Precondition, {}, CauseLimitState::Every });
    return causes;
}

void CPelkCalc::WriteResults(int hResult) const
{
    // Every proof rests on the experience values and on the loads its combinations hold: the
    // load cases they do not hold and what the values assume and is not met, it names. A proof
    // not met says so itself.
    CResultTree::AddWarnings(hResult, NotCombined());
    // Sets the flag only on a failed proof, while the warnings go on every proof element.
    auto Mark = [](int h, bool bMet, const std::vector<std::string>& warnings) {
        if (!bMet)
            NORVIK_SetInt(h, "nicht_erfuellt", 1);
        CResultTree::AddWarnings(h, warnings);
    };
    // Built once for both ultimate proofs.
    const std::vector<std::string> ultimate = Warnings(CReportBlocks::ultimateProofs);
    const CProof* proofs[2] = { &m_compression, &m_tension };
    const char* const names[2][2] = { { "druck", "min_asl_druck" }, { "zug", "min_asl_zug" } };
    for (int k = 0; k < 2; ++k) {
        const CProof& p = *proofs[k];
        if (!p.bApplies)
            continue;
        const int h = NORVIK_AddChildElement(hResult, names[k][0]);
        // Writes one more than the stored nLastfall.
        NORVIK_SetInt(h, "din1054_lf", m_input.nLastfall + 1);
        NORVIK_SetDouble(h, "einwirkung", p.dEd);
        NORVIK_SetDouble(h, "widerstand", p.dRd);
        NORVIK_SetDouble(h, "ausnutzung", p.dUtil);
        // 0 when no combination governs, as in the fallback without ultimate actions.
        NORVIK_SetInt(h, "rel_lk", p.pComb ? p.pComb->nNr : 0);
        NORVIK_SetDouble(h, names[k][1], p.dMinAs);
        Mark(h, Met(p), ultimate);
    }
    if (m_service.bDone) {
        const int h = NORVIK_AddChildElement(hResult, "gebrauch");
        NORVIK_SetDouble(h, "einwirkung", m_service.dEk);
        NORVIK_SetDouble(h, "s_vorh", m_service.dSettlement);
        NORVIK_SetDouble(h, "widerstand", m_service.dResistance);
        NORVIK_SetDouble(h, "s_zul", m_service.dAllowed);
        NORVIK_SetDouble(h, "ausnutzung", m_service.dUtil);
        Mark(h, ServiceMet(), Warnings(CReportBlocks::serviceabilityProofs));
    }

    const int hCurves = CResultTree::AddGroup(hResult, "verlaeufe", kCurves);
    const CPileResistance& r = *m_pResistance;
    CCurve line;
    line.strTitle = kLine;
    line.strUnit = "MN";
    line.nDigits = 3;
    line.nResType = 0;
    std::vector<double> points = r.LinePoints();
    // Extends the line to 1.5 × Sg, so that it continues beyond the limit settlement.
    points.push_back(1.5 * r.Sg());
    for (double s : points) {
        line.positions.push_back(s);
        line.values.push_back(r.ResistanceAt(s));
        line.poi.push_back(1);
    }
    CResultTree::AddCurve(hCurves, "linie", line);
    CCurve skin;
    skin.strTitle = kSkinFriction;
    skin.strUnit = "MN/m²";
    skin.nDigits = 3;
    skin.nResType = 0;
    skin.positions = m_depths;
    for (double z : m_depths) {
        skin.values.push_back(r.QsAt(z));
        skin.poi.push_back(0);
    }
    CResultTree::AddCurve(hCurves, "mantelreibung", skin);
}

void CPelkCalc::WriteExports(int hExports) const
{
    // A resistance whose preconditions are not met, or a utilisation that loads of no
    // combination may raise, is not proven: other positions get none rather than that.
    const bool bResistance = Preconditions().empty();
    const int hPile = CExportTree::AddFolder(hExports, kPile);
    if (bResistance)
        CExportTree::AddValue(hPile, kRd, "R_d", m_compression.bApplies ? m_compression.dRd : m_pResistance->Rk() / PersistentGamma(), "MN");
    // eta_D also needs every load case to be held by an ultimate combination.
    if (bResistance && NotCombined(CReportBlocks::ultimateProofs).empty())
        CExportTree::AddValue(hPile, kEtaD, "eta_D", m_compression.dUtil, "-");

    // The soil carries the pile's axial loads: per load case and their envelope, in kN.
    const int hSoil = CExportTree::AddFolder(hExports, kSoil);
    const int hDirection = CExportTree::AddFolder(hSoil, "z-z");
    const std::vector<int> cases = m_input.LoadCases();
    // The envelope adds positive load-case sums to max and negative ones to min. For example, 300,
    // −50 and 100 kN give max 400 and min −50. Both start at 0, so max is never negative and min
    // never positive.
    double dMax = 0.0;
    double dMin = 0.0;
    for (int nLoadCase : cases) {
        const double d = LoadCaseSum(nLoadCase);
        dMax += std::max(0.0, d);
        dMin += std::min(0.0, d);
    }
    const int hExtremal = CExportTree::AddFolder(hDirection, kExtremal);
    CExportTree::AddValue(hExtremal, "max N", "", dMax, "kN");
    CExportTree::AddValue(hExtremal, "min N", "", dMin, "kN");
    for (int nLoadCase : cases) {
        // Folder names look like "3: Lastfall 3".
        const int hCase = CExportTree::AddFolder(hDirection, std::to_string(nLoadCase) + ": " + kLoadCase + std::to_string(nLoadCase));
        CExportTree::AddValue(hCase, "max N", "", LoadCaseSum(nLoadCase), "kN");
        // A single load case has one sum, so its max and min are the same value.
        CExportTree::AddValue(hCase, "min N", "", LoadCaseSum(nLoadCase), "kN");
    }
}

void CPelkCalc::WriteChapters(CRtfDocument& doc, const CRtfFiles& files) const
{
    // The report reads this object's computed state through CPelkReport.
    CPelkReport(*this).Write(doc, files);
}
