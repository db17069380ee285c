/*
 * Writes the report of a laterally loaded pile calculation into an RTF document. Switches in the
 * input decide which chapters appear. CPelkQReport reads everything through the CPelkQCalc it is
 * given: the input, the soil profile, the model's depths and elements, the combination results,
 * and the proofs for earth support, layer sections, serviceability and reinforced concrete design.
 * Write fixes the order of the chapters. Helper methods build combination names and the "at least"
 * marks for values that the own choice of combinations does not show to govern. They also add
 * notes for combinations that put the pile in tension. Depth tables list the rows picked by
 * TableNodes, so every chapter shows the same depths.
 */
#include "CPelkQReport.h"

#include "CCircularSection.h"
#include "CDiagramPicture.h"
#include "CReportBlocks.h"
#include "CRtfDocument.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

// Texts of CPelkQReport
const char* const kInput = "Eingabe";
const char* const kSystem = "System";
const char* const kLayers = "Bodenschichten";
const char* const kLoads = "Lasten";
const char* const kSummary = "Zusammenfassung der Ergebnisse";
const char* const kInternalForces = "Schnittgrößen mit ursprünglicher Bettung, lastfallweise (charakteristisch)";
const char* const kReducedBedding = "Schnittgrößen mit reduzierter Bettung lastfallweise";
const char* const kReducedRule = "Reduzierte Bettung: Wo die Bettungsspannung den Erdwiderstand in ihrer Tiefe überschreitet, "
                                 "wird die Feder elastisch-plastisch (Bettungsreaktion höchstens e_ph,k · b). Die Zustände "
                                 "der Federn werden iteriert, bis sich keiner mehr ändert. Die Kombinationen, der Nachweis "
                                 "des Erdwiderlagers und die Bemessung verwenden diese Schnittgrößen.";
const char* const kReducedSummary = "Schnittgrößen, Bettung und Nachweise mit reduzierter Bettung (Federn elastisch-plastisch, "
                                    "Bettungsreaktion höchstens e_ph,k · b).";
const char* const kCombination = "Lastkombination ";
// Appended in the last column of WriteReducedTable where a node's bedding reaction has reached its
// limit.
const char* const kPlasticMark = "*";
const char* const kBedding = "Bettungsspannung und Erdwiderstand der maßgebenden Lastkombination";
const char* const kEarthSupport = "Nachweis des Erdwiderlagers";
const char* const kServiceability = "Gebrauchstauglichkeit";
const char* const kDesign = "Stahlbetonbemessung";
const char* const kDiagrams = "Verläufe";
const char* const kLoadCase = "Lastfall ";
const char* const kNoResistance = "Kein Erdwiderstand vorhanden: der Nachweis kann nicht erbracht werden.";
const char* const kSpatialAsked = "ja, nicht angesetzt: ebener Erdwiderstand über b = D";
const char* const kNo = "nein";
const char* const kPoint = "Punktlast";
// The bars of a section that cannot be designed.
const char* const kNoBars = "keine: der Querschnitt ist nicht bemessbar";
const char* const kLine = "Streckenlast";
const char* const kSameFactors = "Mit gleichen Faktoren, ebenso maßgebend: ";
// Compared with the input's nNorm in WriteDesign; only that code adds the note kSiaShear.
const int kCodeSia = 12;
const char* const kSiaShear = "Die Querkraftbemessung nach SIA 262 ist im Programm nicht umgesetzt: für \"SIA 262 / SIA 267\" "
                              "gelten die empfohlenen Werte von DIN EN 1992-1-1 wie oben genannt.";
// A section just above an axial point load, beside its depth.
const char* const kAbove = " oben";
// Follows the list from TensionCombinations, both in the summary and in the earth resistance rule.
const char* const kTensionRule = ": Zug im Pfahl, der Pfahl bewegt sich nach oben. Die Wandreibung stützt den "
                                 "Erdwiderstand dort nicht: delta_p = 0 bzw. der eingegebene negative Wert.";
const char* const kTensionNote = " - Zug im Pfahl: Erdwiderstand ohne stützende Wandreibung";
// Issued as a warning wherever the own choice does not show that the reported combination governs.
// This replaces the verdict there.
const char* const kNotShownVerdict = "Nicht nachgewiesen: dass keine andere der programmseitigen Lastkombinationen maßgebend "
                                     "wäre, ist nicht gezeigt (siehe Zusammenfassung der Ergebnisse).";

} // namespace

CPelkQReport::CPelkQReport(const CPelkQCalc& calc)
    : m_calc(calc)
{
}

// The input echo, the combinations, the summary and the detail chapters come in that order. Each
// one except the summary is gated by its own switch.
void CPelkQReport::Write(CRtfDocument& doc, const CRtfFiles& files) const
{
    const CPelkQInput& in = m_calc.Input();
    // Either "eingabe" or "pfahl" brings the input echo.
    if (in.Switch("eingabe") || in.Switch("pfahl"))
        WriteInput(doc);
    // "allelk" is passed on as the flag for listing all combinations, while "rellk" alone still
    // opens the chapter. The relevant list holds combination numbers (nNr), not result indices.
    if (in.Switch("allelk") || in.Switch("rellk")) {
        std::vector<int> relevant;
        // A result index counts as relevant when it governs any proof; see IsRelevant.
        for (size_t k = 0; k < m_calc.Results().size(); ++k) {
            if (IsRelevant(static_cast<int>(k)))
                relevant.push_back(m_calc.Results()[k].pComb->nNr);
        }
        WriteCombinations(doc, m_calc.Combinations(), files, in.Switch("allelk"), relevant);
    } else if (m_calc.Combinations().HasDefaultCombinations()) {
        // Without the chapter the load cases the own combinations leave out are still named.
        WriteLeftOut(doc, m_calc.Combinations());
    }
    // Written unconditionally, since it carries the overall verdict and the notes.
    WriteSummary(doc, files.notes);
    if (in.Switch("svur"))
        WriteInternalForces(doc);
    if (in.Switch("svred"))
        WriteReducedBedding(doc);
    if (in.Switch("espew"))
        WriteBedding(doc);
    if (in.Switch("widerlager"))
        WriteEarthSupport(doc);
    if (in.Switch("gebrauch_h"))
        WriteServiceability(doc);
    if (in.Switch("bemessung"))
        WriteDesign(doc);
    // One heading covers all three diagram switches; WriteDiagrams checks each switch again for
    // its own picture.
    if (in.Switch("system") || in.Switch("bws") || in.Switch("mqv"))
        WriteDiagrams(doc);
}

// Swaps the order of shown and met for ProofName. It flags remarks when the caller asks, or when
// any ultimate limit state warning exists. The serviceability row in the summary calls ProofName
// directly, with Warned(true) instead.
std::string CPelkQReport::Proof(const std::string& strName, bool bShown, bool bMet, bool bMore) const
{
    return ProofName(strName, bMet, bShown, bMore || Warned());
}

// True when the calculation reports any warning in the chosen group: serviceability proofs or
// ultimate proofs.
bool CPelkQReport::Warned(bool bServiceability) const
{
    return !m_calc.Warnings(bServiceability ? CReportBlocks::serviceabilityProofs : CReportBlocks::ultimateProofs).empty();
}

// Returns an empty string when the value is shown to govern. Otherwise it returns the mark G gives
// for its argument followed by a space, put before the number.
std::string CPelkQReport::AtLeast(bool bShown)
{
    // Not shown, a largest value is that of the combinations followed: the true one may be
    // larger, and so may the stirrups it needs. (Not so the ratio of the bars, which follows
    // the bars chosen.)
    return bShown ? std::string() : G("\\'b3") + " ";
}

// The utilisation carries the same mark as its action, because the utilisation rests on that
// value.
std::string CPelkQReport::Eta(double dUtil, bool bShown)
{
    return AtLeast(bShown) + N(dUtil);
}

// A negative index stands for no governing result and gives "-". Otherwise the name lists the
// combination and then every one SameAs returns. For example, nNr 3 of type "GZT" with one equal
// combination 7 of type "GZT" gives "LK 3 (GZT), LK 7 (GZT)".
std::string CPelkQReport::CombinationName(int nResult) const
{
    if (nResult < 0)
        return "-";
    const CCombination& c = *m_calc.Results()[nResult].pComb;
    std::string str = "LK " + std::to_string(c.nNr) + " (" + c.strArt + ")";
    // The same rule in other proofs governs there alike.
    for (const CCombination* p : m_calc.Combinations().SameAs(c))
        str += ", LK " + std::to_string(p->nNr) + " (" + p->strArt + ")";
    return str;
}

// When no placed layer has a tension wall friction differing from its normal one, the tension
// state leaves the earth resistance as it is. All tension notes are then suppressed. The values
// are compared exactly.
bool CPelkQReport::TensionDiffers() const
{
    for (const CSoilProfile::CPlacedLayer& l : m_calc.Soil().Layers()) {
        if (l.dDeltaTension != l.dDelta)
            return true;
    }
    return false;
}

// Gives "LK a, LK b" for every result with bTension, in the order of the results. It is empty when
// there is none, or when TensionDiffers is false.
std::string CPelkQReport::TensionCombinations() const
{
    std::string strList;
    for (const CPelkQCalc::CCombinationResult& r : m_calc.Results()) {
        if (r.bTension && TensionDiffers())
            strList += (strList.empty() ? "LK " : ", LK ") + std::to_string(r.pComb->nNr);
    }
    return strList;
}

// Suffix for headings and names of a single result. It is empty under the same conditions as
// TensionCombinations.
std::string CPelkQReport::TensionNote(const CPelkQCalc::CCombinationResult& r) const
{
    return r.bTension && TensionDiffers() ? kTensionNote : std::string();
}

// A result is relevant when it governs the earth support, the head displacement, bending, shear,
// the strut or any layer section. Negative indices, which mean "none", never match.
bool CPelkQReport::IsRelevant(int nResult) const
{
    if (nResult < 0)
        return false;
    if (nResult == m_calc.EarthSupport().nResult || nResult == m_calc.Serviceability().nResult ||
        nResult == m_calc.Design().nResultM || nResult == m_calc.Design().nResultV || nResult == m_calc.Design().nResultVmax)
        return true;
    for (const CPelkQCalc::CSection& s : m_calc.Sections()) {
        if (s.nResult == nResult)
            return true;
    }
    return false;
}

// Picks the table rows: every marked node, plus the first node at or below each whole metre after
// the last row taken.
std::vector<int> CPelkQReport::TableNodes() const
{
    const std::vector<double>& z = m_calc.Model().Depths();
    const std::vector<int>& marks = m_calc.Model().Marks();
    std::vector<int> nodes;
    // Starting at 0 takes the head node, since its depth is 0 or more.
    double dNext = 0.0;
    for (size_t i = 0; i < z.size(); ++i) {
        // Worked example with unmarked depths 0, 0.4, 0.8, 1.2, 1.6 and 2.0. Depth 0 is taken and
        // dNext becomes 1. Then 0.4 and 0.8 are skipped, 1.2 is taken and dNext becomes 2, 1.6 is
        // skipped, and 2.0 is taken.
        if (marks[i] || z[i] >= dNext - 1e-9) {
            nodes.push_back(static_cast<int>(i));
            // The next row is due at the whole metre after this node, not one metre below it. A
            // marked node at 1.3 therefore still lets a node at 2.0 appear. The 1e-9 keeps a depth
            // computed as just under a whole metre from counting as the metre before.
            dNext = std::floor(z[i] + 1e-9) + 1.0;
        }
    }
    return nodes;
}

// Echoes the input: system values, soil layers and loads, each as a table with explanatory
// paragraphs.
void CPelkQReport::WriteInput(CRtfDocument& doc) const
{
    const CPelkQInput& in = m_calc.Input();
    doc.Heading(kInput);
    doc.SubHeading(kSystem);
    BeginPropertyTable(doc, in.strBez, in.nNorm, in.nLastfall);
    auto Row = [&](const std::string& strLabel, const std::string& strSymbol, const std::string& strValue) {
        PropertyRow(doc, strLabel, strSymbol, strValue);
    };
    Row("Pfahllänge", "l", N(in.dLength, 3) + " m");
    Row("Durchmesser", "D", N(in.dDiameter, 3) + " m");
    // The static supplementary height is listed only when it was entered as non-zero.
    if (in.dD1 != 0.0)
        Row("stat. Ergänzungshöhe", "d" + Sub("1"), N(in.dD1, 1) + " cm");
    Row("Oberkante Gelände unter Pfahlkopf", "", N(in.dGround, 3) + " m");
    Row("Grundwasserstand unter Pfahlkopf", "", N(in.dWater, 3) + " m");
    Row("ständige Auflast auf dem Gelände", "p", N(in.dSurcharge) + " kN/m²");
    // Strengths are held in kN/m² and shown in MN/m². For example, dFck 25000 becomes 25.0 and
    // dEcm 31000000 becomes 31000.
    Row("Beton " + in.strConcrete, "f" + Sub("ck") + ", E" + Sub("cm"),
        N(in.dFck / 1000.0, 1) + " / " + N(in.dEcm / 1000.0, 0) + " MN/m²");
    Row("Betonstahl " + in.strSteel, "f" + Sub("yk"), N(in.dFyk / 1000.0, 0) + " MN/m²");
    Row("Biegesteifigkeit", "EI", N(m_calc.Model().EI(), 0) + " kNm²");
    // Asked for, the spatial earth resistance is not built: the echo says what was taken.
    Row("Erdwiderstand räumlich", "", E(in.nRaum ? kSpatialAsked : kNo));
    // The value comes from the soil profile, so the row shows the diameter actually used for the
    // subgrade modulus. The text only states the min rule beside it.
    Row("Bettungsmodul k_s = E_s / D_k", "D" + Sub("k"), "min(D; 1.0 m) = " + N(m_calc.Soil().SubgradeDiameter(), 3) + " m");
    doc.EndTable();

    doc.SubHeading(kLayers);
    doc.BeginTable({ 0.8, 1.4, 3.0, 1.3, 1.3, 1.4, 1.4, 1.3, 1.1, 1.1, 1.3, 1.3 }, "lllrrrrrrrrr");
    doc.HeaderRow({ "Nr", "Kurz", "Bezeichnung", "von [m]", "bis [m]", "E" + Sub("s,o") + " [MN/m²]",
                    "E" + Sub("s,u") + " [MN/m²]", G("g") + " [kN/m³]", G("j") + " [°]", G("d") + Sub("p") + " [°]",
                    "c [kN/m²]", "K" + Sub("ph") });
    const std::vector<CSoilProfile::CPlacedLayer>& placed = m_calc.Soil().Layers();
    // Walks the input layers and reads the placed layer with the same index. The soil profile must
    // therefore hold at least as many placed layers as there are input layers.
    for (size_t i = 0; i < in.layers.size(); ++i) {
        const CPelkQInput::CLayer& l = in.layers[i];
        const double dBottom = m_calc.Soil().LayerEnd(static_cast<int>(i));
        // The bottom is never printed above the top, even when LayerEnd lies above it. The wall
        // friction and K_ph columns show the placed values, which can differ from the entered
        // deltap.
        doc.Row({ std::to_string(i + 1), E(l.strKurz), E(l.strBez), N(placed[i].dTop), N(std::max(dBottom, placed[i].dTop)),
                  N(l.eso / 1000.0, 1), N(l.esu / 1000.0, 1), N(l.gamma, 1), N(l.phik, 1), N(placed[i].dDelta, 1),
                  N(l.cohk, 1), N(placed[i].dKph, 3) });
    }
    doc.EndTable();
    doc.ParagraphRtf(E("Die letzte Schicht reicht bis zum Pfahlfuß. Wandreibung ") + "|" + G("d") + Sub("p") + "| " +
                     E("höchstens 2/3 ") + G("j") + E("; unterhalb des Grundwassers mit ") + G("g") +
                     E("' = ") + G("g") + E(" - 10 kN/m³."));
    doc.ParagraphRtf(E("Vorzeichen von ") + G("d") + Sub("p") + E(": Solange der Pfahl nicht nach oben gezogen wird, gilt der Betrag; "
                                                               "zieht eine Lastkombination den Pfahl nach oben (Zug im Pfahl), gilt ") +
                     G("d") + Sub("p") + E(" = 0, ein negativer Wert wirkt dann gegen den Pfahl unter Zug (mit seinem Vorzeichen "
                                           "angesetzt, kleinerer Erdwiderstand)."));

    doc.SubHeading(kLoads);
    doc.BeginTable({ 0.8, 1.0, 2.3, 3.2, 1.4, 1.5, 1.5, 1.5, 1.5, 1.5, 1.3 }, "lllllrrrrrr");
    doc.HeaderRow({ "Nr", "LF", "Art", "Bezeichnung", "z [m]", "H [kN]", "M [kNm]", "N [kN]", "q" + Sub("o") + " [kN/m]",
                    "q" + Sub("u") + " [kN/m]", "l [m]" });
    // A point load (art 0) fills H, M and N. Any other art is a line load and fills q_o, q_u and
    // its length. The other columns stay blank.
    for (size_t i = 0; i < in.loads.size(); ++i) {
        const CPelkQInput::CLoad& l = in.loads[i];
        if (l.art == 0)
            doc.Row({ std::to_string(i + 1), std::to_string(l.lf), E(kPoint), E(l.strBez), N(l.abstand), N(l.h), N(l.m), N(l.p),
                      "", "", "" });
        else
            doc.Row({ std::to_string(i + 1), std::to_string(l.lf), E(kLine), E(l.strBez), N(l.abstand), "", "", "", N(l.pl),
                      N(l.pr), N(l.b) });
    }
    doc.EndTable();
    doc.Paragraph("z: Tiefe unter dem Pfahlkopf. Ein positives Moment dreht im Sinne einer positiven Horizontalkraft "
                  "oberhalb seines Angriffspunktes; N positiv als Druck.");
}

// Writes one table row per proof that has a governing result. After the table come the shear
// warnings, the minimum reinforcement note, the tension and same-factor notes, the largest values,
// the own choice, and finally the overall verdict.
void CPelkQReport::WriteSummary(CRtfDocument& doc, const std::vector<std::string>& notes) const
{
    const CPelkQCalc::CEarthSupport& eb = m_calc.EarthSupport();
    const CPelkQCalc::CServiceability& sv = m_calc.Serviceability();
    const CPelkQCalc::CDesign& de = m_calc.Design();
    doc.Heading(kSummary);
    doc.BeginTable({ 5.2, 3.4, 3.4, 1.8, 2.4 }, "lrrrl");
    doc.HeaderRow({ "Nachweis", "Einwirkung", "Widerstand", G("h"), "LK" });
    // Decides for each proof whether its governing combination is shown. Where it is not, the
    // action and utilisation get the "at least" mark.
    const CPelkQCalc::COwnChoice& choice = m_calc.OwnChoice();
    // Turns a result index into its combination number, or "-" for none.
    auto Nr = [&](int nResult) { return nResult >= 0 ? std::to_string(m_calc.Results()[nResult].pComb->nNr) : std::string("-"); };
    // Without a governing result there is no earth support row.
    if (eb.nResult >= 0) {
        doc.Row({ Proof("Erdwiderlager", choice.EarthShown(), m_calc.EarthMet()), "B" + Sub("h,d") + Is(choice.EarthShown()) + N(eb.dBhd) + " kN",
                  "E" + Sub("ph,d") + " = " + N(eb.dEphd) + " kN", Eta(eb.dUtil, choice.EarthShown()), Nr(eb.nResult) });
    }
    // One row per layer section. Its action, resistance and utilisation all come from the section
    // itself.
    for (size_t i = 0; i < m_calc.Sections().size(); ++i) {
        const CPelkQCalc::CSection& s = m_calc.Sections()[i];
        const bool bShown = choice.SectionShown(static_cast<int>(i));
        // Action and resistance on the same basis: the resistance's design value, its partial
        // factor named, so that the two values give the utilisation beside them.
        const std::string strResistance = s.dGammaRe > 0.0
            ? G("S") + "e" + Sub("ph,k") + "b" + G("D") + "z/" + G("g") + Sub("R,e") + " = " + N(s.dEphk / s.dGammaRe) + " kN"
            : G("S") + "e" + Sub("ph,k") + "b" + G("D") + "z = " + N(s.dEphk) + " kN";
        // With dGammaRe > 0 the resistance is shown as a design value. For example, dEphk 300 kN
        // with dGammaRe 1.4 shows 214.29 kN. Otherwise the characteristic sum stands alone.
        doc.Row({ Proof("Abschnitt " + std::to_string(i + 1) + " (" + N(s.dTop) + " - " + N(s.dBottom) + " m)", bShown, m_calc.SectionMet(i)),
                  G("S") + "|" + G("s") + "|D" + G("D") + "z" + Is(bShown) + N(s.dSigma) + " kN", strResistance, Eta(s.dUtil, bShown),
                  Nr(s.nResult) });
    }
    // The serviceability row needs both a finished check and a governing result.
    if (sv.bDone && sv.nResult >= 0) {
        doc.Row({ ProofName("Kopfverschiebung", m_calc.ServiceMet(), choice.ServiceShown(), Warned(true)), "v" + Is(choice.ServiceShown()) + N(sv.dMaxV) + " cm",
                  "v" + Sub("zul") + " = " + N(sv.dAllowed) + " cm", Eta(sv.dUtil, choice.ServiceShown()), Nr(sv.nResult) });
    }
    // The bending row shows the utilisation as max(A_s,erf, A_s,min) / A_s,gew. For example, 20,
    // 25 and 31.4 cm² give 0.80. A section that cannot be designed gets "-".
    if (de.nResultM >= 0) {
        // A section that cannot be designed has no bars to choose: the steel it would need is
        // more than the most it takes.
        doc.Row({ Proof("Biegung mit Längskraft", choice.DesignShown(), m_calc.BendingMet()),
                  "M" + Sub("Ed") + Is(choice.DesignShown()) + N(de.dMd) + " kNm",
                  de.bOk ? "A" + Sub("s,gew") + " = " + N(de.dAsGew) + E(" cm²") : "A" + Sub("s,erf") + " > " + N(de.dAs) + E(" cm²"),
                  de.bOk ? Eta(std::max(de.dAs, de.dAsMin) / de.dAsGew, choice.DesignShown()) : "-", Nr(de.nResultM) });
        // The shear reinforcement and the strut each with the case that governs it, as the
        // results tree shows them.
        const bool bShear = choice.DesignShown() && choice.StirrupsShown();
        // Open shear warnings make the shear row carry the remark flag, even though the row is
        // always passed as met.
        const bool bShearRests = !m_calc.ShearWarnings().empty();
        // Where stirrups are needed, the row shows a_sw,erf and no utilisation. Otherwise it
        // compares V_Ed with V_Rd,ct, and a V_Rd,ct that is not positive gives 0.
        if (de.dAsw > 0.0)
            doc.Row({ Proof("Querkraft (Bewehrung)", bShear, true, bShearRests), "V" + Sub("Ed") + Is(bShear) + N(de.dVed) + " kN",
                      "a" + Sub("sw,erf") + Is(bShear) + N(de.dAsw) + E(" cm²/m"), "-", Nr(de.nResultV) });
        else
            doc.Row({ Proof("Querkraft (Bewehrung)", bShear, true, bShearRests), "V" + Sub("Ed") + Is(bShear) + N(de.dVed) + " kN",
                      "V" + Sub("Rd,ct") + " = " + N(de.dVrdct) + " kN",
                      Eta(de.dVrdct > 0.0 ? de.dVed / de.dVrdct : 0.0, bShear), Nr(de.nResultV) });
        // The strut does not rest on the longitudinal bars: only its own proof marks it.
        doc.Row({ Proof("Querkraft (Druckstrebe)", bShear, m_calc.StrutMet()),
                  "V" + Sub("Ed,max") + Is(bShear) + N(de.dVedMax) + " kN",
                  "V" + Sub("Rd,max") + " = " + N(de.dVrdmax) + " kN",
                  Eta(de.dVrdmax > 0.0 ? de.dVedMax / de.dVrdmax : 0.0, bShear), Nr(de.nResultVmax) });
    }
    doc.EndTable();
    // The shear warnings appear once under the table; WriteDesign repeats them in its own chapter.
    for (const std::string& str : m_calc.ShearWarnings())
        doc.Warning(str);
    // Where the minimum reinforcement governs, the bending row's ratio is that of the minimum,
    // which says nothing about how far the bending uses the section.
    if (de.nResultM >= 0 && de.bOk && de.dAs < de.dAsMin)
        doc.ParagraphRtf(E("Biegung mit Längskraft: maßgebend ist die Mindestbewehrung A") + Sub("s,min") + " = " + N(de.dAsMin) +
                         E(" cm² (erforderlich A") + Sub("s,erf") + Is(choice.DesignShown()) + N(de.dAs) + E(" cm²); ") +
                         G("h") + " = A" + Sub("s,min") + " / A" + Sub("s,gew") + E(" ist keine Ausnutzung der Biegetragfähigkeit."));
    const std::string strTension = TensionCombinations();
    if (!strTension.empty())
        doc.Paragraph(strTension + kTensionRule);
    // A governing rule that stands in several proofs governs each of them.
    std::vector<int> governing = { eb.nResult, sv.bDone ? sv.nResult : -1, de.nResultM, de.nResultVmax };
    // Each section's governing result joins the list too. Several entries can hold the same index,
    // or -1 for none.
    for (const CPelkQCalc::CSection& s : m_calc.Sections())
        governing.push_back(s.nResult);
    // Sorting must come first, because unique removes only adjacent duplicates. Each governing
    // index is then named once.
    std::sort(governing.begin(), governing.end());
    governing.erase(std::unique(governing.begin(), governing.end()), governing.end());
    // The -1 entries are skipped. Only a combination with equal factors in some other combination
    // gets a sentence.
    for (int nResult : governing) {
        if (nResult >= 0 && !m_calc.Combinations().SameAs(*m_calc.Results()[nResult].pComb).empty())
            doc.Paragraph(kSameFactors + CombinationName(nResult) + ".");
    }

    // Serviceability combinations contribute only the displacement, converted from m to cm (0.0123
    // m gives 1.23 cm). Ultimate combinations contribute M and V. The loop over r.w expects M and
    // V to have the same length.
    double dMaxW = 0.0;
    double dMaxM = 0.0;
    double dMaxV = 0.0;
    for (const CPelkQCalc::CCombinationResult& r : m_calc.Results()) {
        for (size_t i = 0; i < r.w.size(); ++i) {
            if (!r.pComb->bUltimate)
                dMaxW = std::max(dMaxW, std::fabs(r.w[i]) * 100.0);
            else {
                dMaxM = std::max(dMaxM, std::fabs(r.M[i]));
                dMaxV = std::max(dMaxV, std::fabs(r.V[i]));
            }
        }
    }
    // Over the combinations calculated: where these are not shown to hold the governing one,
    // the largest value is a lower bound.
    doc.ParagraphRtf(E("Größte Verschiebung (GZG): ") + AtLeast(choice.ServiceShown()) + N(dMaxW, 3) + E(" cm; größtes Moment (GZT): ") +
                     AtLeast(choice.DesignShown()) + N(dMaxM) + E(" kNm; größte Querkraft (GZT): ") + AtLeast(choice.DesignShown()) +
                     N(dMaxV) + " kN.");
    // The own choice paragraphs come before the overall verdict, so they stand beside the figures
    // they qualify.
    WriteOwnChoice(doc);
    doc.Paragraph(kReducedSummary);
    WriteOverall(doc, m_calc.ProofsNotMet(), m_calc.ProofsNotShown(), m_calc.Warnings(), notes);
}

// Lists, for each load case, the linear-elastic response at the TableNodes rows: displacement in
// mm, M, V and the bedding stress.
void CPelkQReport::WriteInternalForces(CRtfDocument& doc) const
{
    doc.Heading(kInternalForces);
    const std::vector<double>& z = m_calc.Model().Depths();
    const std::vector<CLateralPileModel::CElement>& elements = m_calc.Model().Elements();
    const std::vector<int> nodes = TableNodes();
    const double D = m_calc.Input().dDiameter;
    // Each entry pairs a load case number with its response: node displacements u and element end
    // forces ends.
    for (const auto& c : m_calc.LoadCaseResponses()) {
        doc.SubHeading(kLoadCase + std::to_string(c.first));
        doc.BeginTable({ 2.0, 2.6, 2.8, 2.8, 3.0 }, "rrrrr");
        doc.HeaderRow({ "z [m]", "w [mm]", "M [kNm]", "V [kN]", G("s") + " [kN/m²]" });
        const size_t nElem = elements.size();
        // The node index runs up to the number of elements. The node one past the last element
        // start is the pile foot.
        for (int i : nodes) {
            // At the foot there is no element starting, so the values are read from the lower end
            // of the last element.
            const bool bLast = static_cast<size_t>(i) == nElem;
            const size_t e = bLast ? nElem - 1 : i;
            // u holds two values per node, and the even one is the lateral displacement. It is
            // shown in mm, so 0.0042 m gives 4.2.
            const double w = c.second.u[2 * i];
            // ends holds four values per element: V and M at its upper end (0, 1), then V and M at
            // its lower end (2, 3).
            const double M = c.second.ends[4 * e + (bLast ? 3 : 1)];
            const double V = c.second.ends[4 * e + (bLast ? 2 : 0)];
            // The spring at the node is the upper one (k1) of the element starting there, or k2 of
            // the last element at the foot.
            const double dEs = bLast ? elements[e].k2 : elements[e].k1;
            // The bedding stress is k / D · w. For example, k 20000, D 1.0 m and w 0.005 m give
            // 100 kN/m².
            doc.Row({ N(z[i]), N(w * 1000.0, 3), N(M), N(V), N(dEs / D * w) });
        }
        doc.EndTable();
    }
}

// Explains where proofs rest on a selection of combinations rather than on each combination
// separately. This happens because the program forms more than it solves with reduced bedding.
void CPelkQReport::WriteOwnChoice(CRtfDocument& doc) const
{
    const CPelkQCalc::COwnChoice& choice = m_calc.OwnChoice();
    const std::string strMany = std::to_string(m_calc.MaxSolved());
    const char* const kNotShown = "; dass keine andere maßgebend wäre, ist nicht gezeigt.";
    // When proofs were found from the elastic responses, one paragraph names which proofs and
    // whether reaching the earth resistance was shown.
    if (choice.bByElasticResponses || choice.bServiceByElasticResponses) {
        // Ultimate proofs only, head displacement only, or both, depending on which of the two
        // flags is set.
        const std::string strWhich = !choice.bServiceByElasticResponses ? "die Nachweise im Grenzzustand der Tragfähigkeit"
                                     : !choice.bByElasticResponses     ? "die Kopfverschiebung"
                                                                       : "alle Nachweise";
        doc.Paragraph(std::string(choice.bElasticNotShown ? "Dass die Bettung in keiner Lastkombination den Erdwiderstand erreicht, ist "
                                                            "nicht gezeigt"
                                                          : "Die Bettung erreicht den Erdwiderstand") +
                      ", und das Programm bildet mehr als " + strMany +
                      " Lastkombinationen einer Art (so viele rechnet es mit reduzierter Bettung einzeln): für " + strWhich +
                      " sind mit reduzierter Bettung die nach den elastischen Schnittgrößen maßgebenden und die mit den "
                      "größten und kleinsten Verschiebungen, Momenten und Querkräften an jeder Stelle nachgewiesen" + kNotShown);
    }
    // When the ultimate proofs rest on elastic responses, the earth support and section remarks
    // below do not apply.
    if (choice.bByElasticResponses)
        return;
    std::string strSoil;
    // The earth support is named when its proof rests on the extreme displacements.
    if (choice.bEarthByExtremes)
        strSoil = "das Erdwiderlager (es reicht bis zum ersten Nullpunkt der Biegelinie, der mit der Lastkombination wandert)";
    std::string strSections;
    // Section indices are shown counting from 1. For example, {0, 2} gives "1, 3" and the plural
    // "die Abschnitte".
    for (int i : choice.sectionsByExtremes)
        strSections += (strSections.empty() ? "" : ", ") + std::to_string(i + 1);
    // Joins the earth support and the sections with "und" when both are present.
    if (!strSections.empty())
        strSoil += (strSoil.empty() ? "" : " und ") + std::string(choice.sectionsByExtremes.size() > 1 ? "die Abschnitte " : "den Abschnitt ") +
                   strSections + " (Lasten unterhalb ihrer Oberkante)";
    const std::string strTooMany = "Das Programm bildet mehr programmseitige Lastkombinationen, als es in einer Berechnung "
                                   "einzeln durchgeht";
    if (!strSoil.empty())
        doc.Paragraph(strTooMany + ": für " + strSoil + " sind die mit den größten und kleinsten Verschiebungen an jeder Stelle nachgewiesen" +
                      kNotShown);
    // The shear search ended after MaxStates partial combinations, so only the best corner of the
    // V_Ed and N_Ed hull is proven.
    if (choice.bShearNotShown)
        doc.Paragraph(strTooMany + ", und die Suche nach der für die Querkraft maßgebenden ist nach " + std::to_string(m_calc.MaxStates()) +
                      " Teilkombinationen abgebrochen: nachgewiesen ist die Lastkombination der besten Ecke der Hülle aus V_Ed und N_Ed" +
                      kNotShown);
}

// Writes one reduced bedding response at the TableNodes rows. Its limit column states the earth
// resistance as a stress comparable to sigma, and a star marks every node that reached it.
void CPelkQReport::WriteReducedTable(CRtfDocument& doc, const CPelkQCalc::CCombinationResult& r) const
{
    const std::vector<double>& z = m_calc.Model().Depths();
    const std::vector<CLateralPileModel::CElement>& elements = m_calc.Model().Elements();
    const double D = m_calc.Input().dDiameter;
    doc.BeginTable({ 2.0, 2.6, 2.8, 2.8, 3.0, 3.0, 1.0 }, "rrrrrrl");
    doc.HeaderRow({ "z [m]", "w [mm]", "M [kNm]", "V [kN]", G("s") + " [kN/m²]", "e" + Sub("ph,k") + "b/D [kN/m²]", "" });
    for (int i : TableNodes()) {
        // The foot node reads the last element.
        const size_t e = static_cast<size_t>(i) < elements.size() ? i : elements.size() - 1;
        // Above the ground surface the limit is 0. Below it, the node earth resistance (the
        // tension set when the result pulls the pile up) is scaled by width / D. For example, e_ph
        // 150 kN/m², width 1.0 m and D 1.0 m give 150.
        const double dLimit = z[i] < m_calc.Input().dGround - 1e-9 ? 0.0 : m_calc.NodeEph(r.bTension)[i] * m_calc.Soil().Width(elements[e].nLayer, z[i]) / D;
        // A node counts as bedded when its element has any spring. Unbedded rows leave the limit
        // column blank.
        const bool bBedded = elements[e].k1 > 0.0 || elements[e].k2 > 0.0;
        // The star needs |sigma| to reach the limit within a relative 1e-9 and a displacement that
        // is not zero. A node with a zero limit and zero displacement is therefore not starred.
        const bool bPlastic = bBedded && std::fabs(r.sigma[i]) >= dLimit * (1.0 - 1e-9) && r.w[i] != 0.0;
        doc.Row({ N(z[i]), N(r.w[i] * 1000.0, 3), N(r.M[i]), N(r.V[i]), N(r.sigma[i]), bBedded ? N(dLimit) : "", bPlastic ? kPlasticMark : "" });
    }
    doc.EndTable();
    doc.Paragraph("Gleichgewicht nach " + std::to_string(r.nSteps) + " Schritten; * Bettungsreaktion am Erdwiderstand.");
}

// Writes the characteristic load cases first, then the combinations, each through
// WriteReducedTable.
void CPelkQReport::WriteReducedBedding(CRtfDocument& doc) const
{
    doc.Heading(kReducedBedding);
    doc.Paragraph(kReducedRule);
    // The heading of each load case carries the tension note when its response is in tension and
    // the wall friction differs.
    for (const auto& c : m_calc.ReducedLoadCases()) {
        doc.SubHeading(kLoadCase + std::to_string(c.first) + " (charakteristisch)" + TensionNote(c.second));
        WriteReducedTable(doc, c.second);
    }
    for (size_t k = 0; k < m_calc.Results().size(); ++k) {
        // Without "allelk", only the combinations that govern some proof get a table.
        if (!IsRelevant(static_cast<int>(k)) && !m_calc.Input().Switch("allelk"))
            continue;
        doc.SubHeading(kCombination + CombinationName(static_cast<int>(k)) + TensionNote(m_calc.Results()[k]));
        WriteReducedTable(doc, m_calc.Results()[k]);
    }
}

// Writes the governing earth support combination's displacement, bedding stress, earth resistance
// and width at each node below the ground surface.
void CPelkQReport::WriteBedding(CRtfDocument& doc) const
{
    const CPelkQCalc::CEarthSupport& eb = m_calc.EarthSupport();
    // Without a governing result the chapter is left out, heading included.
    if (eb.nResult < 0)
        return;
    doc.Heading(kBedding);
    const CPelkQCalc::CCombinationResult& r = m_calc.Results()[eb.nResult];
    doc.Paragraph(CombinationName(eb.nResult) + TensionNote(r));
    const std::vector<double>& z = m_calc.Model().Depths();
    const std::vector<CLateralPileModel::CElement>& elements = m_calc.Model().Elements();
    doc.BeginTable({ 2.0, 2.6, 3.0, 3.0, 2.2 }, "rrrrr");
    doc.HeaderRow({ "z [m]", "w [mm]", G("s") + " [kN/m²]", "e" + Sub("ph,k") + " [kN/m²]", "b [m]" });
    // Rows above the ground surface have no soil and are skipped.
    for (int i : TableNodes()) {
        if (z[i] < m_calc.Input().dGround - 1e-9)
            continue;
        // The layer of a node is that of the element starting there. The foot uses the last
        // element's layer.
        const int nLayer = static_cast<size_t>(i) < elements.size() ? elements[i].nLayer : elements.back().nLayer;
        doc.Row({ N(z[i]), N(r.w[i] * 1000.0, 3), N(r.sigma[i]), N(m_calc.NodeEph(r.bTension)[i]), N(m_calc.Soil().Width(nLayer, z[i]), 3) });
    }
    doc.EndTable();
}

// States how e_ph,k and K_pch are formed, and which width is used. It then lists K_ph, K_pch and
// the width per layer, plus a second table of the tension values when some combination pulls the
// pile.
void CPelkQReport::WriteEarthResistanceRule(CRtfDocument& doc) const
{
    const CPelkQInput& in = m_calc.Input();
    const CSoilProfile& soil = m_calc.Soil();
    doc.ParagraphRtf(E("Erdwiderstand e") + Sub("ph,k") + " = K" + Sub("ph") + E("·") + G("s") + Sub("v") + " + K" + Sub("pch") +
                     E("·c mit K") + Sub("ph") + E(" für gekrümmte Gleitflächen nach DIN EN 1997-1, Anhang C.2 (lotrechte Wand, "
                                                   "waagerechtes Gelände, Wandreibung wie eingegeben, ") + "|" + G("d") + Sub("p") + "| " +
                     E("höchstens 2/3 ") + G("j") + E("), K") + Sub("pch") + " = (K" + Sub("ph") + " - 1)" + E("·cot ") + G("j") + ".");
    // Both branches take b = D. When nRaum asks for spatial resistance, the text says that it is
    // not applied.
    doc.ParagraphRtf(in.nRaum ? E("Breite der Druckfläche b = D (eben): der räumliche Erdwiderstand wird nicht angesetzt, "
                                  "der ebene Erdwiderstand über die Pfahlbreite liegt auf der sicheren Seite.")
                              : E("Breite der Druckfläche b = D (eben)."));
    doc.BeginTable({ 1.0, 3.0, 1.8, 1.8, 1.5, 1.5, 1.8, 3.0 }, "llrrrrrr");
    doc.HeaderRow({ "Nr", "Schicht", "von [m]", "bis [m]", G("d") + Sub("p") + " [°]", "K" + Sub("ph"), "K" + Sub("pch"),
                    "b [m]" });
    const std::vector<CSoilProfile::CPlacedLayer>& placed = soil.Layers();
    for (size_t i = 0; i < placed.size(); ++i) {
        const int nLayer = static_cast<int>(i);
        const double dTop = placed[i].dTop;
        const double dBottom = soil.LayerEnd(nLayer);
        // Layers starting at or below the pile length, or thinner than 1e-9 m, do not act on the
        // pile and get no row.
        if (dTop >= in.dLength || dBottom - dTop <= 1e-9)
            continue;
        const CPelkQInput::CLayer& l = in.layers[i];
        doc.Row({ std::to_string(i + 1), E(l.strKurz.empty() ? l.strBez : l.strKurz), N(dTop), N(dBottom), N(placed[i].dDelta, 1),
                  N(placed[i].dKph, 3), N(placed[i].dKpch, 3), N(soil.Width(nLayer, dTop), 3) });
    }
    doc.EndTable();
    // The tension table appears only when TensionCombinations names some combination. That already
    // implies that some layer's values differ.
    const std::string strTension = TensionCombinations();
    if (strTension.empty())
        return;
    doc.Paragraph(strTension + kTensionRule);
    doc.BeginTable({ 1.0, 3.0, 1.8, 1.8, 1.5, 1.5, 1.8 }, "llrrrrr");
    doc.HeaderRow({ "Nr", "Schicht", "von [m]", "bis [m]", G("d") + Sub("p") + E(" (Zug) [°]"), "K" + Sub("ph"), "K" + Sub("pch") });
    for (size_t i = 0; i < placed.size(); ++i) {
        const double dTop = placed[i].dTop;
        const double dBottom = soil.LayerEnd(static_cast<int>(i));
        if (dTop >= in.dLength || dBottom - dTop <= 1e-9)
            continue;
        const CPelkQInput::CLayer& l = in.layers[i];
        doc.Row({ std::to_string(i + 1), E(l.strKurz.empty() ? l.strBez : l.strKurz), N(dTop), N(dBottom),
                  N(placed[i].dDeltaTension, 1), N(placed[i].dKphTension, 3), N(placed[i].dKpchTension, 3) });
    }
    doc.EndTable();
}

// Sets the mobilised bedding force above the first displacement zero against the design earth
// resistance for the governing combination. It then gives the same check per layer section.
void CPelkQReport::WriteEarthSupport(CRtfDocument& doc) const
{
    const CPelkQCalc::CEarthSupport& eb = m_calc.EarthSupport();
    doc.Heading(kEarthSupport);
    // The rule and the layer table are printed even when no combination governs, and the chapter
    // then ends there.
    WriteEarthResistanceRule(doc);
    if (eb.nResult < 0)
        return;
    doc.ParagraphRtf(E("Die Bettungskraft oberhalb des ersten Nullpunkts der Verschiebung wird dem Bemessungswert des "
                       "Erdwiderstands gegenübergestellt: ") + "B" + Sub("h,d") + " = " + G("S") + G("s") + E("·D·") + G("D") +
                     "z " + G("\\'a3") + " E" + Sub("ph,d") + " = " + G("S") + "e" + Sub("ph,k") + E("·b·") + G("D") + "z / " + G("g") +
                     Sub("R,e") + ".");
    doc.BeginTable({ 8.0, 5.0 }, "lr");
    doc.Row({ E("maßgebende Lastkombination"), E(CombinationName(eb.nResult)) });
    doc.Row({ E("Nullpunkt der Verschiebung in der Tiefe"), N(eb.dZeroDepth) + " m" });
    doc.Row({ E("mobilisierte Bettungskraft B") + Sub("h,d"), AtLeast(m_calc.OwnChoice().EarthShown()) + N(eb.dBhd) + " kN" });
    doc.Row({ E("Erdwiderstand E") + Sub("ph,k"), N(eb.dEphk) + " kN" });
    doc.Row({ E("Teilsicherheitsbeiwert ") + G("g") + Sub("R,e"), N(eb.dGammaRe) });
    doc.Row({ E("Bemessungswert E") + Sub("ph,d"), N(eb.dEphd) + " kN" });
    doc.Row({ E("Ausnutzung ") + G("h") + " = B" + Sub("h,d") + " / E" + Sub("ph,d"), Eta(eb.dUtil, m_calc.OwnChoice().EarthShown()) });
    doc.EndTable();
    // A positive bedding force against a design resistance that is not positive cannot be proven,
    // so this warning is added.
    if (eb.dEphd <= 0.0 && eb.dBhd > 0.0)
        doc.Warning(kNoResistance);
    // A verdict stands only where the governing combination is shown. Otherwise the not-shown
    // warning replaces it.
    if (m_calc.OwnChoice().EarthShown())
        doc.ParagraphRtf(ProofVerdict(eb.dUtil, Warned()));
    else
        doc.Warning(kNotShownVerdict);

    // Without layer sections the chapter ends after the overall check.
    if (m_calc.Sections().empty())
        return;
    doc.SubHeading("Nachweis je Abschnitt (Bodenschicht)");
    doc.BeginTable({ 1.0, 2.6, 1.5, 1.5, 2.6, 2.6, 1.3, 1.3, 1.6 }, "llrrrrrrr");
    doc.HeaderRow({ "Nr", "Schicht", "von [m]", "bis [m]", G("S") + "|" + G("s") + "|D" + G("D") + "z [kN]",
                    G("S") + "e" + Sub("ph,k") + "b" + G("D") + "z [kN]", G("g") + Sub("R,e"), G("h"), "LK" });
    const CPelkQInput& in = m_calc.Input();
    for (size_t i = 0; i < m_calc.Sections().size(); ++i) {
        const CPelkQCalc::CSection& s = m_calc.Sections()[i];
        // The section refers to its input layer by index. The short name is shown when given,
        // otherwise the designation.
        const CPelkQInput::CLayer& l = in.layers[s.nLayer];
        const bool bShown = m_calc.OwnChoice().SectionShown(static_cast<int>(i));
        doc.Row({ std::to_string(i + 1), E(l.strKurz.empty() ? l.strBez : l.strKurz), N(s.dTop), N(s.dBottom),
                  AtLeast(bShown) + N(s.dSigma), N(s.dEphk),
                  N(s.dGammaRe), Eta(s.dUtil, m_calc.OwnChoice().SectionShown(static_cast<int>(i))),
                  std::to_string(m_calc.Results()[s.nResult].pComb->nNr) });
    }
    doc.EndTable();
    // Each section whose combination is not shown gets its own warning under the table.
    for (size_t i = 0; i < m_calc.Sections().size(); ++i) {
        if (!m_calc.OwnChoice().SectionShown(static_cast<int>(i)))
            doc.Warning("Abschnitt " + std::to_string(i + 1) + ": " + kNotShownVerdict);
    }
    // The utilisation of a section multiplies the action by the partial factor. This matches the
    // design resistance that the summary divides by it.
    doc.ParagraphRtf(G("h") + " = " + G("S") + "|" + G("s") + "|D" + G("D") + "z " + E("·") + " " + G("g") + Sub("R,e") + " / " +
                     G("S") + "e" + Sub("ph,k") + "b" + G("D") + "z");
}

// Writes the head displacement check. It is skipped without a finished check and a governing
// result.
void CPelkQReport::WriteServiceability(CRtfDocument& doc) const
{
    const CPelkQCalc::CServiceability& sv = m_calc.Serviceability();
    if (!sv.bDone || sv.nResult < 0)
        return;
    doc.Heading(kServiceability);
    doc.BeginTable({ 8.0, 5.0 }, "lr");
    doc.Row({ E("maßgebende Lastkombination"), E(CombinationName(sv.nResult)) });
    doc.Row({ E("Kopfverschiebung v"), AtLeast(m_calc.OwnChoice().ServiceShown()) + N(sv.dMaxV, 3) + " cm" });
    doc.Row({ E("zulässige Kopfverschiebung v") + Sub("zul"), N(sv.dAllowed, 3) + " cm" });
    doc.Row({ E("Ausnutzung ") + G("h"), Eta(sv.dUtil, m_calc.OwnChoice().ServiceShown()) });
    doc.EndTable();
    // Not shown gives the warning. With an allowed value greater than 0 a verdict is given.
    // Without an allowed value there is only a note, because the utilisation then has nothing to
    // compare against.
    if (!m_calc.OwnChoice().ServiceShown())
        doc.Warning(kNotShownVerdict);
    else if (sv.dAllowed > 0.0)
        doc.ParagraphRtf(ProofVerdict(sv.dUtil, Warned(true)));
    else
        doc.Paragraph("Keine zulässige Kopfverschiebung vorgegeben.");
}

// Writes the bending design of each case, the chosen bars, and the shear and strut checks. It
// needs a governing bending result.
void CPelkQReport::WriteDesign(CRtfDocument& doc) const
{
    const CPelkQCalc::CDesign& de = m_calc.Design();
    const CPelkQInput& in = m_calc.Input();
    if (de.nResultM < 0)
        return;
    const double D = in.dDiameter;
    doc.Heading(kDesign);
    // For example, dFck 25000 kN/m² gives f_cd = 0.85 · 25 / 1.5 = 14.17 MN/m², and dFyk 500000
    // kN/m² gives 500000 / 1.15 / 1e4 = 43.48 kN/cm².
    doc.Paragraph("Kreisquerschnitt D = " + N(D, 3) + " m, " + in.strConcrete + ", " + in.strSteel + "; f_cd = 0.85 f_ck / 1.5 = " +
                  N(0.85 * in.dFck / 1000.0 / 1.5) + " MN/m², f_yd = f_yk / 1.15 = " + N(in.dFyk / 1.15 / 1.0e4) + " kN/cm².");
    doc.SubHeading("Biegung mit Längskraft");
    doc.Paragraph("Bemessung jeder Lastkombination mit ihren Wertepaaren M und N nach der Dehnungsverteilung im Kreisquerschnitt: "
                  "Beton nach dem Parabel-Rechteck-Diagramm, Betonstahl bilinear (eps_ud = 25 ‰), Längsbewehrung auf einem Ring "
                  "im Achsabstand " + N(de.dAxis * 100.0, 1) + " cm vom Rand (Betondeckung 7.5 cm, Wendel Ø 10). "
                  "Je Abschnitt gleicher Längskraft wird die Stelle des größten Moments bemessen; an einer Punktlast mit "
                  "Längskraft gehört das Moment der Stelle zu beiden Abschnitten, mit der Längskraft unmittelbar oberhalb "
                  "(\"oben\") und unterhalb der Last.");
    doc.BeginTable({ 3.4, 2.0, 2.8, 2.8, 2.8, 2.0 }, "lrrrrl");
    doc.HeaderRow({ "LK", "z [m]", "M" + Sub("Ed") + " [kNm]", "N" + Sub("Ed") + " [kN]", "A" + Sub("s,erf") + E(" [cm²]"), "" });
    // One row per designed case, with the governing one marked. A case that cannot be designed
    // shows its steel after "> ".
    for (const CPelkQCalc::CDesignCase& c : de.cases) {
        const bool bGoverning = c.nResult == de.nResultM;
        doc.Row({ std::to_string(m_calc.Results()[c.nResult].pComb->nNr), N(c.dDepth) + (c.bAboveLoad ? kAbove : ""), N(c.dMd), N(c.dNd),
                  c.bOk ? N(c.dAs) : "> " + N(c.dAs), E(bGoverning ? "maßgebend" : "") });
    }
    doc.EndTable();
    doc.BeginTable({ 8.0, 5.0 }, "lr");
    doc.Row({ E("maßgebende Lastkombination"), E(CombinationName(de.nResultM)) });
    doc.Row({ E("Stelle z"), N(de.dDepthM) + " m" + (de.bAboveLoad ? kAbove : "") });
    const bool bShown = m_calc.OwnChoice().DesignShown();
    const bool bShear = bShown && m_calc.OwnChoice().StirrupsShown();
    doc.Row({ "M" + Sub("Ed"), AtLeast(bShown) + N(de.dMd) + " kNm" });
    doc.Row({ "N" + Sub("Ed") + E(" (Druck positiv)"), N(de.dNd) + " kN" });
    // A section that cannot be designed needs more than the most steel it takes: no bars chosen.
    doc.Row({ "A" + Sub("s,erf"), (de.bOk ? AtLeast(bShown) : std::string("> ")) + N(de.dAs) + E(" cm²") });
    // The minimum reinforcement is listed in every case. The summary uses it when it exceeds the
    // required steel.
    doc.Row({ "A" + Sub("s,min") + E(" (Bohrpfahl, nach A") + Sub("c") + ")", N(de.dAsMin) + E(" cm²") });
    // Bars are chosen only when the section can be designed; otherwise kNoBars stands in that row.
    if (de.bOk)
        doc.Row({ E("gewählt ") + std::to_string(de.nBars) + E(" Ø 20"), N(de.dAsGew) + E(" cm²") });
    else
        doc.Row({ E("gewählt"), E(kNoBars) });
    doc.EndTable();
    if (!m_calc.OwnChoice().DesignShown())
        doc.Warning(kNotShownVerdict);
    // The warning names the largest reinforcement ratio the section takes, as a percentage. For
    // example, kMaxRatio 0.04 gives 4.
    if (!de.bOk)
        doc.Warning("Der Querschnitt reicht auch mit " + N(CCircularSection::kMaxRatio * 100.0, 0) +
                    " % Bewehrung nicht aus: der Pfahldurchmesser ist zu vergrößern.");
    doc.SubHeading("Querkraft");
    doc.Paragraph("Nachweis jeder Lastkombination an jeder Stelle, an einer Punktlast unmittelbar oberhalb und unterhalb, "
                  "mit ihrer eigenen Längskraft: maßgebend ist die größte "
                  "erforderliche Querkraftbewehrung, ohne erforderliche die kleinste Reserve V_Rd,ct - V_Ed. Die "
                  "Druckstrebe wird mit der größten Querkraft nachgewiesen.");
    doc.BeginTable({ 8.0, 5.0 }, "lr");
    doc.Row({ E("maßgebende Lastkombination"), E(CombinationName(de.nResultV)) });
    doc.Row({ E("Stelle z"), N(de.dDepthV) + " m" + (de.bAboveLoadV ? kAbove : "") });
    // For example, D 1.2 m gives b_w 1.080 m and d 0.960 m.
    doc.Row({ E("Ersatzquerschnitt b") + Sub("w") + " = 0.9 D, d = 0.8 D", N(0.9 * D, 3) + " / " + N(0.8 * D, 3) + " m" });
    doc.Row({ "V" + Sub("Ed"), AtLeast(bShear) + N(de.dVed) + " kN" });
    doc.Row({ "N" + Sub("Ed") + E(" (Druck positiv)"), N(de.dNv) + " kN" });
    const CPelkQCalc::CShearConstants& sc = de.shear;
    doc.Row({ "C" + Sub("Rd,c") + " = " + N(sc.dCRdcNumerator, 2) + " / " + G("g") + Sub("c"), N(sc.dCRdc, 3) });
    doc.Row({ "k" + Sub("1") + E(" (Längsspannung ") + G("s") + Sub("cp") + ")", N(sc.dK1, 2) });
    // The v_min label is the formula when no German annex applies. Otherwise it names DIN 1045-1
    // when nNorm is 1, and the national annex for any other code.
    const bool bDin1045 = m_calc.Input().nNorm == 1;
    doc.Row({ "v" + Sub("min") +
                  (!de.bGermanAnnex ? E(" = 0.035 k^1.5 f_ck^0.5")
                                    : bDin1045 ? E(" (DIN 1045-1)") : E(" (nationaler Anhang Deutschland)")),
              N(de.dVmin, 3) + " MN/m²" });
    doc.Row({ "V" + Sub("Rd,ct") + E(" (ohne Querkraftbewehrung)"), N(de.dVrdct) + " kN" });
    doc.Row({ "V" + Sub("Ed,max") + " (" + E(CombinationName(de.nResultVmax)) + ")", AtLeast(bShear) + N(de.dVedMax) + " kN" });
    doc.Row({ "V" + Sub("Rd,max") + " (" + G("q") + E(" = 45°)"), N(de.dVrdmax) + " kN" });
    doc.Row({ "a" + Sub("sw,erf"), AtLeast(bShear) + N(de.dAsw) + E(" cm²/m") });
    doc.EndTable();
    const CPelkQCalc::CStrutConstants& st = de.strut;
    doc.Paragraph("V_Rd,ct = [max(C_Rd,c k (100 rho_l f_ck)^(1/3); v_min) + k_1 sigma_cp] b_w d, sigma_cp = N_Ed / A_c "
                  "<= 0.2 f_cd = 0.2 · " + N(st.dFcd) + " = " + N(0.2 * st.dFcd) + " MN/m² (Druck positiv, f_cd wie unten); "
                  "C_Rd,c, k_1 und v_min nach " + std::string(sc.pszSource) + ".");
    // The interpolated v_min rule is printed only when the German annex applies.
    if (de.bGermanAnnex)
        doc.Paragraph("v_min = (0.0525 / 1.5) k^1.5 f_ck^0.5 für d <= 600 mm, (0.0375 / 1.5) k^1.5 f_ck^0.5 für d > 800 mm, "
                      "dazwischen linear.");
    doc.Paragraph("V_Rd,max = b_w z nu f_cd / (cot theta + tan theta) mit theta = 45°, nu = " + std::string(st.pszNu) + " = " +
                  N(st.dNu, 3) + ", f_cd = alpha_cc f_ck / 1.5 = " + N(st.dAlphaCc, 2) + " · " + N(in.dFck / 1000.0, 1) +
                  " / 1.5 = " + N(st.dFcd) + " MN/m² nach " + st.pszSource + ".");
    // Only the code kCodeSia adds the note on shear.
    if (in.nNorm == kCodeSia)
        doc.Paragraph(kSiaShear);
    if (!bShear)
        doc.Warning(kNotShownVerdict);
    for (const std::string& str : m_calc.ShearWarnings())
        doc.Warning(str);
    // An exceeded strut gets a warning. Otherwise, when no stirrups are required, a note on
    // minimum reinforcement is given.
    if (!m_calc.StrutMet())
        doc.Warning("Die Druckstrebentragfähigkeit ist überschritten: der Querschnitt ist zu vergrößern.");
    else if (de.dAsw <= 0.0)
        doc.Paragraph("Querkraftbewehrung rechnerisch nicht erforderlich; Mindestbewehrung nach den Konstruktionsregeln.");
}

// Draws up to three pictures (subgrade modulus, bedding against earth resistance, and displacement
// with internal forces), each one gated by its own switch.
void CPelkQReport::WriteDiagrams(CRtfDocument& doc) const
{
    const CPelkQInput& in = m_calc.Input();
    const std::vector<double>& z = m_calc.Model().Depths();
    doc.Heading(kDiagrams);
    if (in.Switch("system")) {
        // The water table is drawn only when it lies above the pile foot; -1 is passed otherwise.
        CDiagramPicture picture(in.dGround, in.dWater < in.dLength ? in.dWater : -1.0);
        CDiagramPicture::CPanel panel;
        panel.strTitle = "Bettungsmodul k_s";
        panel.strUnit = "MN/m³";
        panel.nDigits = 1;
        panel.depths = z;
        CDiagramPicture::CSeries es;
        es.colour = RGB(139, 90, 43);
        const std::vector<CLateralPileModel::CElement>& elements = m_calc.Model().Elements();
        // The subgrade modulus is k / D converted to MN/m³. For example, k1 20000 with D 0.8 m
        // gives 25. The foot node uses the last element's k2.
        for (size_t i = 0; i < z.size(); ++i)
            es.values.push_back((i < elements.size() ? elements[i].k1 : elements.back().k2) / in.dDiameter / 1000.0);
        panel.series.push_back(es);
        picture.AddPanel(panel);
        doc.SubHeading("System: Bettung über die Tiefe");
        doc.Picture(picture.Render(), 5.0);
    }
    const CPelkQCalc::CEarthSupport& eb = m_calc.EarthSupport();
    // Needs a governing earth support result, whose bedding stress and earth resistance are drawn
    // together.
    if (in.Switch("bws") && eb.nResult >= 0) {
        const CPelkQCalc::CCombinationResult& r = m_calc.Results()[eb.nResult];
        CDiagramPicture picture(in.dGround, in.dWater < in.dLength ? in.dWater : -1.0);
        CDiagramPicture::CPanel panel;
        panel.strTitle = "Bettung und Erdwiderstand";
        panel.strUnit = "kN/m²";
        panel.depths = z;
        CDiagramPicture::CSeries sigma;
        sigma.colour = RGB(0, 0, 200);
        // Absolute values are used, so the stress compares with the earth resistance whatever side
        // the pile pushes to.
        for (double s : r.sigma)
            sigma.values.push_back(std::fabs(s));
        CDiagramPicture::CSeries eph;
        eph.colour = RGB(200, 0, 0);
        eph.bFilled = false;
        // The earth resistance set matches the result's tension state, as in the tables.
        eph.values = m_calc.NodeEph(r.bTension);
        panel.series.push_back(sigma);
        panel.series.push_back(eph);
        picture.AddPanel(panel);
        doc.SubHeading("Bettungsspannung (blau) und Erdwiderstand e_ph,k (rot), " + CombinationName(eb.nResult) + TensionNote(r));
        doc.Picture(picture.Render(), 7.0);
    }
    const CPelkQCalc::CDesign& de = m_calc.Design();
    // Draws the governing bending combination, one panel each for w, M and V.
    if (in.Switch("mqv") && de.nResultM >= 0) {
        const CPelkQCalc::CCombinationResult& r = m_calc.Results()[de.nResultM];
        CDiagramPicture picture(in.dGround, in.dWater < in.dLength ? in.dWater : -1.0);
        struct Def { const char* pszTitle; const char* pszUnit; const std::vector<double>* pValues; double dScale; unsigned long colour; };
        // The displacement is scaled from m to mm; the moment and shear force are drawn as they
        // are.
        const Def defs[] = {
            { "Verschiebung", "mm", &r.w, 1000.0, RGB(0, 128, 0) },
            { "Moment", "kNm", &r.M, 1.0, RGB(0, 0, 200) },
            { "Querkraft", "kN", &r.V, 1.0, RGB(200, 0, 0) },
        };
        for (const Def& d : defs) {
            CDiagramPicture::CPanel panel;
            panel.strTitle = d.pszTitle;
            panel.strUnit = d.pszUnit;
            panel.depths = z;
            CDiagramPicture::CSeries s;
            s.colour = d.colour;
            for (double v : *d.pValues)
                s.values.push_back(v * d.dScale);
            panel.series.push_back(s);
            picture.AddPanel(panel);
        }
        doc.SubHeading("Verschiebung und Schnittgrößen, " + CombinationName(de.nResultM));
        doc.Picture(picture.Render(), 15.0);
    }
}
