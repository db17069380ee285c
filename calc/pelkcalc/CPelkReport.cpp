/*
 * Writes the axially loaded pile's chapters into an RTF document from a finished CPelkCalc. Write
 * reads the input's output switches and calls the chapter methods in a fixed order. Each chapter
 * takes the input, the CPileResistance and the proofs from the calc and emits headings, tables and
 * paragraphs through the CReportBlocks helpers it inherits privately. The summary is written
 * whatever the switches say and closes with the overall verdict, the warnings and the notes. The
 * only state is the reference to the calc, so the calc must outlive the report.
 */
#include "CPelkReport.h"

#include "CDiagramPicture.h"
#include "CReportBlocks.h"
#include "CRtfDocument.h"

#include <windows.h>

#include <cmath>

namespace {

// Texts of CPelkReport
const char* const kPile = "Pfahldaten";
const char* const kLayers = "Bodenschichten";
const char* const kActions = "Einwirkungen";
const char* const kBearing = "Tragfähigkeit";
const char* const kTables = "Erfahrungswerte (Bohrpfähle)";
const char* const kSkin = "Mantelwiderstand";
const char* const kBase = "Spitzenwiderstand";
const char* const kAllCombinations = "Berechnung aller Lastkombinationen";
const char* const kSummary = "Zusammenfassung der Ergebnisse";
const char* const kServiceability = "Gebrauchstauglichkeit";
const char* const kChecks = "Kontrollen";
const char* const kLine = "Widerstands-Setzungslinie";
const char* const kNoChecks = "Keine Kontrollen gewählt.";
const char* const kBeyondLimit = "Die Einwirkung überschreitet den Grenzwiderstand R_k: keine Setzung auf der Widerstands-Setzungslinie.";
const char* const kCompression = "Druck";
const char* const kTension = "Zug";
const char* const kOk = "erfüllt";
const char* const kNotOk = "nicht erfüllt";
const char* const kForms[] = { "Kreis", "Rechteck", "Fläche und Umfang" };
const char* const kFootReduction = "75 % der Erfahrungswerte (EA-Pfähle)";
const char* const kKinds[] = { "Auffüllung", "bindiger Boden", "nichtbindiger Boden", "Fels" };

// Gives the number of the governing combination, or "-" when a proof has no combination (null
// pointer).
std::string LkNr(const CCombination* p)
{
    return p ? std::to_string(p->nNr) : std::string("-");
}

} // namespace

// Keeps only a reference, so the calc must stay alive as long as the report is used.
CPelkReport::CPelkReport(const CPelkCalc& calc)
    : m_calc(calc)
{
}

// The chapters always appear in this order: pile, actions, combinations, bearing capacity, all
// combinations, summary, serviceability, checks, line. Switches can only leave chapters out; they
// never reorder them.
void CPelkReport::Write(CRtfDocument& doc, const CRtfFiles& files) const
{
    const CPelkInput& in = m_calc.Input();
    if (in.Switch("pfahl"))
        WritePile(doc);
    if (in.Switch("einw"))
        WriteActions(doc);
    // relevant gathers the numbers of the combinations that govern compression, tension and
    // serviceability, skipping proofs without one. For example, compression by LK 3, no tension
    // and serviceability by LK 5 give {3, 5}. When one combination governs two proofs, its number
    // appears twice.
    if (in.Switch("allelk") || in.Switch("rellk")) {
        std::vector<int> relevant;
        for (const CCombination* p : { m_calc.Compression().pComb, m_calc.Tension().pComb, m_calc.Serviceability().pComb }) {
            if (p)
                relevant.push_back(p->nNr);
        }
        // The fourth argument says whether every combination is listed ("allelk") or only the
        // relevant ones.
        WriteCombinations(doc, m_calc.Combinations(), files, in.Switch("allelk"), relevant);
    } else if (m_calc.Combinations().HasDefaultCombinations()) {
        // Without the chapter the load cases the own combinations leave out are still named.
        WriteLeftOut(doc, m_calc.Combinations());
    }
    if (in.Switch("trag"))
        WriteBearing(doc);
    if (in.Switch("alleberech"))
        WriteAllCombinations(doc);
    // Has no switch: the summary and its overall verdict are always written.
    WriteSummary(doc, files.notes);
    if (in.Switch("gebrauch"))
        WriteServiceability(doc);
    if (in.Switch("kontrollen"))
        WriteChecks(doc);
    if (in.Switch("linie"))
        WriteLine(doc);
}

void CPelkReport::WritePile(CRtfDocument& doc) const
{
    const CPelkInput& in = m_calc.Input();
    const CPileResistance& r = m_calc.Resistance();
    doc.Heading(kPile);
    BeginPropertyTable(doc, in.strBez, in.nNorm, in.nLastfall);
    auto Row = [&](const std::string& strLabel, const std::string& strSymbol, const std::string& strValue) {
        PropertyRow(doc, strLabel, strSymbol, strValue);
    };
    // CPileResistance::Shaft throws for any form other than 0, 1 or 2, so once a resistance exists
    // nForm is a valid index into kForms.
    Row("Querschnitt des Schafts", "", E(kForms[in.nForm]));
    if (in.nForm == 0)
        Row("Durchmesser", "D" + Sub("s"), N(in.dDiameter, 3) + " m");
    if (in.nForm == 1)
        Row("Breite / Dicke", "b / t", N(in.dWidth, 3) + " / " + N(in.dThickness, 3) + " m");
    // Area and perimeter come from the resistance, so form 2 shows the entered values and forms 0
    // and 1 show the computed ones.
    Row("Querschnittsfläche", "A" + Sub("s"), N(r.ShaftArea(), 4) + E(" m²"));
    Row("Umfang", "U", N(r.Perimeter(), 3) + " m");
    // The three foot rows appear only for a pile with an enlarged foot. Without one, the base area
    // equals the shaft area.
    if (in.nWithFoot) {
        Row("Höhe der Fußverbreiterung", "h" + Sub("F"), N(in.dFootHeight, 3) + " m");
        Row("Fußfläche", "A" + Sub("b"), N(r.BaseArea(), 4) + E(" m²"));
        Row("Spitzenwiderstand mit Fußverbreiterung", "", E(kFootReduction));
    }
    // This is the diameter of the circle with the base area, so a rectangular shaft also gets one.
    // For example, 0.5 × 0.8 m gives 0.714 m.
    Row("Durchmesser der Aufstandsfläche", "D" + Sub("b"), N(r.BaseDiameter(), 3) + " m");
    Row("Pfahllänge", "L", N(in.dLength, 3) + " m");
    // With a foot this is the length minus the foot height. Without one it is the full pile
    // length.
    Row("Länge mit Mantelreibung", "", N(r.SkinLength(), 3) + " m");
    Row("Neigung", "tan " + G("a"), N(in.dInclination, 3));
    doc.EndTable();

    doc.SubHeading(kLayers);
    doc.BeginTable({ 0.9, 1.6, 3.6, 3.0, 1.6, 1.6, 2.0, 2.0 }, "llllrrrr");
    doc.HeaderRow({ "Nr", "Kurz", "Bezeichnung", "Art", "von [m]", "bis [m]", "q" + Sub("c") + E(" [MN/m²]"), "c" + Sub("u") + E(" [MN/m²]") });
    // dTop adds up the entered thicknesses to give each layer's depth range. For example,
    // thicknesses 2.0 and 3.5 print 0.00–2.00 and 2.00–5.50.
    double dTop = 0.0;
    for (size_t i = 0; i < in.layers.size(); ++i) {
        const CPelkInput::CLayer& l = in.layers[i];
        // Only the last layer entered without a positive thickness prints "-" as its bottom. A
        // zero-thickness layer anywhere else prints the same depth for top and bottom.
        const bool bUnlimited = i + 1 == in.layers.size() && !(l.d > 0.0);
        // kKinds is indexed by art, which Read has already limited to 0..3.
        doc.Row({ std::to_string(i + 1), E(l.strKurz), E(l.strBez), E(kKinds[l.art]), N(dTop, 2),
                  bUnlimited ? std::string("-") : N(dTop + l.d, 2), N(l.qc, 2), N(l.cu, 3) });
        dTop += l.d;
    }
    doc.EndTable();
    // What was entered: a last layer without thickness reaches to any depth, one with a
    // thickness ends where the input says.
    if (std::isinf(r.LastLayerBottom()))
        doc.Paragraph("Tiefen unter dem Pfahlkopf; die letzte Schicht ist ohne Dicke eingegeben und reicht bis in große Tiefe.");
    else
        doc.Paragraph("Tiefen unter dem Pfahlkopf; die letzte Schicht endet nach der Eingabe in " + N(r.LastLayerBottom(), 2) +
                      " m Tiefe" + (r.FootBelowLayers() ? "; darunter bis zum Pfahlfuß wird sie fortgesetzt." : "."));
}

void CPelkReport::WriteActions(CRtfDocument& doc) const
{
    const CPelkInput& in = m_calc.Input();
    doc.Heading(kActions);
    doc.BeginTable({ 1.0, 1.2, 8.0, 3.0 }, "lllr");
    doc.HeaderRow({ "Nr", "LF", "Bezeichnung", "N [kN]" });
    // One row per load, in input order, numbered from 1. The sign is printed as entered,
    // compression positive.
    for (size_t i = 0; i < in.loads.size(); ++i)
        doc.Row({ std::to_string(i + 1), std::to_string(in.loads[i].lf), E(in.loads[i].strBez), N(in.loads[i].p, 2) });
    doc.EndTable();
    doc.BeginTable({ 2.2, 3.0 }, "lr");
    doc.HeaderRow({ "LF", E("Summe N [kN]") });
    // One row per load case from LoadCases(), which is derived from the loads. Each sum comes from
    // the calc.
    for (int nLoadCase : in.LoadCases())
        doc.Row({ std::to_string(nLoadCase), N(m_calc.LoadCaseSum(nLoadCase), 2) });
    doc.EndTable();
    doc.Paragraph("N positiv als Druck.");
}

void CPelkReport::WriteBearing(CRtfDocument& doc) const
{
    const CPelkInput& in = m_calc.Input();
    const CPileResistance& r = m_calc.Resistance();
    doc.Heading(kBearing);
    doc.SubHeading(kTables);
    // Eight tables in this order: the cohesive and the non-cohesive skin friction table, then the
    // three base levels for non-cohesive soil, then the three for cohesive soil (the loop starts
    // with false).
    std::vector<const CPileResistance::CTable*> tables = { &CPileResistance::SkinCohesiveTable(), &CPileResistance::SkinNonCohesiveTable() };
    for (bool bCohesive : { false, true }) {
        for (int nLevel = 0; nLevel < 3; ++nLevel)
            tables.push_back(&CPileResistance::BaseTable(bCohesive, nLevel));
    }
    for (const CPileResistance::CTable* t : tables) {
        // One column per table row plus a wider label column. For example, three rows give widths
        // {8.0, 1.7, 1.7, 1.7} and alignment "lrrr".
        std::vector<double> widths(1 + t->rows.size(), 1.7);
        widths[0] = 8.0;
        doc.BeginTable(widths, std::string("l") + std::string(t->rows.size(), 'r'));
        std::vector<std::string> soil = { E(t->pszSoilValue) + E(" [MN/m²]") };
        std::vector<std::string> value = { E(t->pszTitle) };
        for (const auto& row : t->rows) {
            soil.push_back(N(row.first, 2));
            value.push_back(N(row.second, 3));
        }
        doc.HeaderRow(soil);
        doc.Row(value);
        doc.EndTable();
    }
    // The text for values below the table follows the "eckwerte" switch, the same switch Layers
    // passes to Interpolate as bCorners: with it set, such values give zero; otherwise they are
    // scaled linearly from zero.
    doc.Paragraph("Zwischenwerte linear; oberhalb der Tabelle der letzte Wert; unterhalb " +
                  std::string(in.Switch("eckwerte") ? "kein Widerstand (Eckwerte eingehalten)." : "linear abgemindert bis null.") +
                  " Spitzenwiderstand in bindigem Boden aus den Erfahrungswerten über c_u (höchstens der Wert bei c_u = 0.25 MN/m²)."
                  " Für Fels (einaxiale Druckfestigkeit q_u) sind keine Erfahrungswerte hinterlegt.");

    doc.SubHeading(kSkin);
    doc.BeginTable({ 0.9, 3.2, 1.7, 1.7, 2.4, 2.4, 2.4 }, "llrrrrr");
    doc.HeaderRow({ "Nr", "Art", "von [m]", "bis [m]", E("Kennwert [MN/m²]"), "q" + Sub("s,k") + E(" [MN/m²]"), "R" + Sub("s,k") + " [MN]" });
    // Parts exist only for layers that reach into the skin length. A layer lying wholly below it,
    // or one with no thickness, gets no row.
    for (const CPileResistance::CPart& p : r.Parts()) {
        const CPelkInput::CLayer& l = in.layers[p.nLayer];
        // A cohesive layer is shown with c_u. Every other kind is shown with q_c, the value its
        // table lookup would use.
        const double dValue = l.art == CPelkInput::kCohesive ? l.cu : l.qc;
        doc.Row({ std::to_string(p.nLayer + 1), E(kKinds[l.art]), N(p.dTop, 2), N(p.dBottom, 2), N(dValue, 3), N(p.dQs, 4), N(p.dRs, 3) });
    }
    doc.EndTable();
    doc.ParagraphRtf("R" + Sub("s,k") + " = " + G("S") + " q" + Sub("s,k") + E(" · U · d = ") + N(r.Rs(), 3) + " MN");

    doc.SubHeading(kBase);
    // BaseLayer is the layer at the full pile length. It may be the last layer continued below its
    // entered bottom.
    const CPelkInput::CLayer& base = in.layers[r.BaseLayer()];
    doc.BeginTable({ 8.0, 5.0 }, "lr");
    doc.Row({ E("Schicht am Pfahlfuß"), std::to_string(r.BaseLayer() + 1) + " (" + E(kKinds[base.art]) + ")" });
    // Shows the base pressure at the three settlement levels named in the label, left to right.
    doc.Row({ "q" + Sub("b,k") + E(" bei s = 0.02 D") + Sub("b") + E(" / 0.03 D") + Sub("b") + E(" / s") + Sub("g"),
              N(r.QbAt(0), 3) + " / " + N(r.QbAt(1), 3) + " / " + N(r.Qb(), 3) + E(" MN/m²") });
    // The factor is below 1 only when Layers set it to 0.75, which happens for a foot or with the
    // "redpfahl" switch. The label names the foot whenever there is one, and otherwise the pile
    // wall.
    const bool bReduced = r.BaseReduction() < 1.0;
    if (bReduced)
        doc.Row({ E("Abminderung des Spitzenwiderstands") + (in.nWithFoot ? E(" (Fußverbreiterung)") : E(" (Pfahlwand)")),
                  N(r.BaseReduction(), 2) });
    doc.Row({ "A" + Sub("b"), N(r.BaseArea(), 4) + E(" m²") });
    // The factor appears in the formula only when it reduces the base resistance.
    doc.Row({ "R" + Sub("b,k") + " = " + (bReduced ? N(r.BaseReduction(), 2) + E(" · ") : std::string()) + "q" + Sub("b,k") + E(" · A") +
                  Sub("b"),
              N(r.Rb(), 3) + " MN" });
    doc.Row({ "R" + Sub("k") + " = R" + Sub("s,k") + " + R" + Sub("b,k"), N(r.Rk(), 3) + " MN" });
    const CPelkCalc::CProof& d = m_calc.Compression();
    const CPelkCalc::CProof& t = m_calc.Tension();
    // R_c,d is computed here from R_k and PersistentGamma. The tension row instead prints dRd and
    // dGamma taken from the tension proof.
    doc.Row({ "R" + Sub("c,d") + " = R" + Sub("k") + " / " + G("g") + Sub("t") + " (" + G("g") + Sub("t") + " = " + N(m_calc.PersistentGamma(), 2) + ")",
              N(r.Rk() / m_calc.PersistentGamma(), 3) + " MN" });
    if (t.bApplies)
        doc.Row({ "R" + Sub("t,d") + " = R" + Sub("s,k") + " / " + G("g") + Sub("s,t") + " (" + G("g") + Sub("s,t") + " = " + N(t.dGamma, 2) + ")",
                  N(t.dRd, 3) + " MN" });
    doc.EndTable();
    // FactorsBySituation selects which of the two texts on partial factors is printed.
    if (m_calc.FactorsBySituation()) {
        doc.Paragraph("Teilsicherheitsbeiwerte nach DIN 1054:2005 je Lastfall: Druck gamma_t = 1.40 / 1.30 / 1.20, "
                      "Zug gamma_s,t = 1.50 / 1.40 / 1.30 (LF 1 / LF 2 / LF 3); verwendet gamma_t = " + N(m_calc.PersistentGamma(), 2) + ".");
        // An extra line appears only when compression applies and its governing combination is
        // accidental.
        if (d.bApplies && d.pComb && d.pComb->bAccidental)
            doc.Paragraph("Außergewöhnliche Kombination: " + std::string("gamma_t = ") + N(d.dGamma, 2) + ".");
    } else {
        doc.Paragraph("Teilsicherheitsbeiwerte für Widerstände aus Erfahrungswerten nach DIN 1054:2010 in jeder "
                      "Bemessungssituation: Druck gamma_t = 1.40, Zug gamma_s,t = 1.50.");
    }
}

void CPelkReport::WriteAllCombinations(CRtfDocument& doc) const
{
    const CPileResistance& r = m_calc.Resistance();
    doc.Heading(kAllCombinations);
    doc.BeginTable({ 1.2, 5.4, 2.6, 2.6, 1.6, 1.6 }, "llrrrr");
    doc.HeaderRow({ "LK", "Art", "E" + Sub("d") + " [MN]", "R" + Sub("d") + " [MN]", G("g"), G("h") });
    for (const CCombination& c : m_calc.Combinations().All()) {
        // Only ultimate limit state combinations are listed.
        if (!c.bUltimate)
            continue;
        const double dEd = m_calc.Action(c);
        // The sign of E_d decides the proof. A negative value is tension, resisted by R_s alone;
        // zero or positive is compression, resisted by R_k. For example, E_d = −0.4 MN, R_s = 1.2
        // MN and gamma = 1.5 give R_d = 0.8 and eta = 0.5.
        const bool bTension = dEd < 0.0;
        const double dGamma = bTension ? m_calc.GammaTension(c) : m_calc.GammaCompression(c);
        const double dRd = (bTension ? r.Rs() : r.Rk()) / dGamma;
        // eta is printed as 0 when R_d is not positive, so no division by zero occurs.
        doc.Row({ std::to_string(c.nNr), E(c.strArt), N(dEd, 3), N(dRd, 3), N(dGamma, 2), N(dRd > 0.0 ? std::fabs(dEd) / dRd : 0.0, 2) });
    }
    doc.EndTable();
}

void CPelkReport::WriteSummary(CRtfDocument& doc, const std::vector<std::string>& notes) const
{
    const CPelkCalc::CProof& d = m_calc.Compression();
    const CPelkCalc::CProof& t = m_calc.Tension();
    const CPelkCalc::CServiceability& s = m_calc.Serviceability();
    doc.Heading(kSummary);
    doc.BeginTable({ 4.0, 3.6, 3.6, 1.8, 1.4, 2.6 }, "lrrrlr");
    doc.HeaderRow({ "Nachweis", "Einwirkung", "Widerstand", G("h"), "LK", E("min A") + Sub("s,l") });
    // Every proof rests on what the warnings name: the load cases no combination of its limit
    // state holds, what the experience values assume and is not met.
    const bool bWarned = !m_calc.Warnings(CReportBlocks::ultimateProofs).empty();
    // A row appears only for a proof that applies. A missing combination prints "-".
    if (d.bApplies) {
        doc.Row({ ProofName(kCompression, CPelkCalc::Met(d), true, bWarned), "E" + Sub("d") + " = " + N(d.dEd, 3) + " MN", "R" + Sub("c,d") + " = " + N(d.dRd, 3) + " MN", N(d.dUtil, 2),
                  LkNr(d.pComb), N(d.dMinAs, 2) + E(" cm²") });
    }
    if (t.bApplies) {
        doc.Row({ ProofName(kTension, CPelkCalc::Met(t), true, bWarned), "E" + Sub("d") + " = " + N(t.dEd, 3) + " MN", "R" + Sub("t,d") + " = " + N(t.dRd, 3) + " MN", N(t.dUtil, 2),
                  LkNr(t.pComb), N(t.dMinAs, 2) + E(" cm²") });
    }
    // Serviceability is shown only once its proof was done, and it asks for the warnings of its
    // own block.
    if (s.bDone) {
        doc.Row({ ProofName(kServiceability, m_calc.ServiceMet(), true, !m_calc.Warnings(CReportBlocks::serviceabilityProofs).empty()), "E" + Sub("k") + " = " + N(s.dEk, 3) + " MN", "R(s" + Sub("zul") + ") = " + N(s.dResistance, 3) + " MN",
                  N(s.dUtil, 2), LkNr(s.pComb), "s = " + N(s.dSettlement, 2) + " cm" });
    }
    doc.EndTable();
    // The overall verdict uses the unmet proofs, all warnings and the notes. The empty second
    // argument passes no further items.
    WriteOverall(doc, m_calc.ProofsNotMet(), {}, m_calc.Warnings(), notes);
}

void CPelkReport::WriteServiceability(CRtfDocument& doc) const
{
    const CPelkCalc::CServiceability& s = m_calc.Serviceability();
    const CPileResistance& r = m_calc.Resistance();
    doc.Heading(kServiceability);
    doc.ParagraphRtf(E("Widerstands-Setzungslinie: Mantelreibung bis s") + Sub("sg") + E(" = 0.5 R") + Sub("s,k") +
                     E(" + 0.5 cm (höchstens 3 cm) linear mobilisiert, Spitzenwiderstand durch die Tabellenwerte bei s = 0.02 D") +
                     Sub("b") + E(", 0.03 D") + Sub("b") + E(" und s") + Sub("g") + E(" = 0.10 D") + Sub("b") + ".");
    doc.BeginTable({ 8.0, 5.0 }, "lr");
    doc.Row({ "s" + Sub("sg") + " / s" + Sub("g"), N(r.Ssg(), 2) + " / " + N(r.Sg(), 2) + " cm" });
    // LinePoints is sorted and free of near-duplicates. Its zero point is skipped because R(0) is
    // always 0.
    for (double dPoint : r.LinePoints()) {
        if (dPoint > 0.0)
            doc.Row({ "R(s = " + N(dPoint, 2) + " cm)", N(r.ResistanceAt(dPoint), 3) + " MN" });
    }
    // Without a serviceability proof, only s_sg, s_g and the line values are written. The table
    // must still be closed before returning.
    if (!s.bDone) {
        doc.EndTable();
        return;
    }
    doc.Row({ E("maßgebende Einwirkung E") + Sub("k") + " (LK " + LkNr(s.pComb) + ")", N(s.dEk, 3) + " MN" });
    doc.Row({ E("Setzung s") + Sub("vorh"), N(s.dSettlement, 2) + " cm" });
    doc.Row({ E("zulässige Setzung s") + Sub("zul"), N(s.dAllowed, 2) + " cm" });
    doc.Row({ "R(s" + Sub("zul") + ")", N(s.dResistance, 3) + " MN" });
    doc.Row({ E("Ausnutzung ") + G("h") + " = E" + Sub("k") + " / R(s" + Sub("zul") + ")", N(s.dUtil, 2) });
    doc.EndTable();
    // The warning appears when the governing action exceeded R_k, so no settlement could be read
    // off the line. SettlementAt returns false in that case.
    if (s.bBeyondLimit)
        doc.Warning(kBeyondLimit);
    doc.ParagraphRtf(ProofVerdict(s.dUtil, !m_calc.Warnings(CReportBlocks::serviceabilityProofs).empty()));
}

void CPelkReport::WriteChecks(CRtfDocument& doc) const
{
    doc.Heading(kChecks);
    // An empty list means no check switch was set and every soil value lay within its table,
    // because values outside a table add entries whatever the switches say.
    const std::vector<CPileResistance::CCheck> checks = m_calc.Resistance().Checks();
    if (checks.empty()) {
        doc.Paragraph(kNoChecks);
        return;
    }
    doc.BeginTable({ 13.0, 3.0 }, "ll");
    for (const CPileResistance::CCheck& c : checks)
        doc.Row({ E(c.strText), c.bOk ? E(kOk) : "\\cf4\\b " + E(kNotOk) + "\\b0\\cf0 " });
    doc.EndTable();
}

void CPelkReport::WriteLine(CRtfDocument& doc) const
{
    const CPileResistance& r = m_calc.Resistance();
    doc.Heading(kLine);
    CDiagramPicture picture(-1.0, -1.0);
    picture.SetAxisTitle("s [cm]");
    CDiagramPicture::CPanel panel;
    panel.strTitle = "Widerstand R";
    panel.strUnit = "MN";
    panel.nDigits = 3;
    CDiagramPicture::CSeries series;
    series.colour = RGB(0, 0, 200);
    // Drawn to 1.5 s_g, so the flat part at R_k beyond s_g is visible.
    const double dEnd = 1.5 * r.Sg();
    // 61 points in equal steps. For example, s_g = 9 cm gives an end of 13.5 cm and a step of
    // 0.225 cm.
    for (int i = 0; i <= 60; ++i) {
        const double s = dEnd * i / 60.0;
        panel.depths.push_back(s);
        series.values.push_back(r.ResistanceAt(s));
    }
    panel.series.push_back(series);
    picture.AddPanel(panel);
    doc.Picture(picture.Render(), 6.0);
}
