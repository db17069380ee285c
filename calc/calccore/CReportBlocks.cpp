/*
 * Writes the report blocks that both pile modules share into a CRtfDocument: the load combination
 * table and its notes, verdicts and names of proofs, the head rows of property tables, the
 * summary's closing sentences, and the sentences and warning causes for load cases that no
 * calculated combination holds. NotCombinedGroups alone sorts those load cases into groups.
 * NotCombinedSentences makes one sentence of each group and NotCombinedCauses one cause record, so
 * the two lists match entry for entry. Plain text given to Paragraph and Warning is escaped there.
 * Strings returned by Verdict, ProofName, Is and the short helpers are already RTF and must not be
 * escaped again.
 */
#include "CReportBlocks.h"

#include "CLoadCombinations.h"
#include "CPileModule.h"
#include "CRtfDocument.h"

#include <algorithm>
#include <map>

namespace {

// Texts of CReportBlocks
const char* const kCombinations = "Lastkombinationen";
const char* const kRelevantCombinations = "Maßgebende Lastkombinationen";
const char* const kOwnCombinations =
    "Die mit \"programmseitig\" bezeichneten Lastkombinationen hat das Programm gebildet, da die Position keine "
    "dieser Art enthält (DIN EN 1990/NA, STR/GEO-2): die ständigen Lastfälle gemeinsam mit gamma_G,sup = 1.35 und mit "
    "gamma_G,inf = 1.00 (jede ständige Einwirkung für sich, wo die Position sie mit gamma_G,inf nachweist, und jede aus "
    "Erddruck), ohne und mit je einer veränderlichen Einwirkung als Leiteinwirkung (1.50), jede begleitende "
    "veränderliche mit 1.50 psi0 oder ohne; Einwirkungen einer Alternativgruppe nie zusammen; psi0 nach der "
    "Kategorie der Einwirkung, aus der Position oder, wo sie keinen enthält, nach ihrer Norm. GZG charakteristisch "
    "ebenso mit den Faktoren 1.00 und psi0. Aufgeführt sind von ihnen die, die einen Nachweis bestimmen.";
const char* const kLeftOut =
    "Außergewöhnliche Einwirkungen und Erdbeben gehören weder zur ständigen und vorübergehenden Bemessungssituation "
    "noch zur charakteristischen Kombination: die programmseitigen Lastkombinationen enthalten ";
const char* const kNowhere =
    " in keiner Lastkombination angesetzt; die außergewöhnliche Bemessungssituation oder die bei Erdbeben ist mit "
    "Lastkombinationen der Position nachzuweisen.";
const char* const kNotOfThePile = "Nicht berechnet, da keine Bemessungssituation des Pfahls (Lagesicherheit, "
                                 "Auftrieb): ";
// Put around the number of the combination whose factors a repeat shares, giving for example "GZT
// (gleiche Faktoren wie LK 3)" in the kind column.
const char* const kSameAs1 = " (gleiche Faktoren wie LK ";
const char* const kSameAs2 = ")";
const char* const kRepeated = "Lastkombinationen gleicher Art mit gleichen Faktoren (dieselbe Regel in mehreren Nachweisen) "
                              "werden einmal berechnet; wo die erste maßgebend ist, sind es die gleichen ebenso.";
const char* const kSatisfied = "Nachweis erfüllt.";
const char* const kNotSatisfied = "Nachweis nicht erfüllt!";
const char* const kNotProven = "Nachweis nicht erbracht (siehe die Warnungen der Zusammenfassung der Ergebnisse).";
const char* const kProofNotMet = ": nicht erfüllt";
const char* const kProofNotShown = ": nicht nachgewiesen";
const char* const kProofNotProven = ": nicht erbracht";
// The Symbol font's sign "≥".
const char* const kAtLeast = "\\'b3";
const char* const kDesignation = "Bezeichnung";
const char* const kStandard = "Vorschrift";
const char* const kSituation = "Bemessungssituation";
const char* const kAllSatisfied = "Alle Nachweise sind erfüllt.";
const char* const kSomeFailed = "Mindestens ein Nachweis ist nicht erfüllt: ";
const char* const kNotAllShown = "Nicht alle Nachweise sind erbracht; nicht nachgewiesen: ";
const char* const kNotAllProven = "Nicht alle Nachweise sind erbracht.";
const char* const kNotCombinedOne = "Lastfall ";
const char* const kNotCombinedMany = "Die Lastfälle ";
const char* const kNotCombinedIs = " ist in keiner berechneten Lastkombination angesetzt: seine Lasten gehen in keinen Nachweis ein.";
const char* const kNotCombinedAre = " sind in keiner berechneten Lastkombination angesetzt: ihre Lasten gehen in keinen Nachweis ein.";
const char* const kNotUltimateIs = " ist in keiner berechneten Lastkombination GZT angesetzt: seine Lasten gehen in keinen "
                                   "Nachweis der Tragfähigkeit ein.";
const char* const kNotUltimateAre = " sind in keiner berechneten Lastkombination GZT angesetzt: ihre Lasten gehen in keinen "
                                    "Nachweis der Tragfähigkeit ein.";
const char* const kNotServiceIs = " ist in keiner berechneten Lastkombination GZG angesetzt: seine Lasten gehen in keinen "
                                  "Nachweis der Gebrauchstauglichkeit ein.";
const char* const kNotServiceAre = " sind in keiner berechneten Lastkombination GZG angesetzt: ihre Lasten gehen in keinen "
                                   "Nachweis der Gebrauchstauglichkeit ein.";
const char* const kOnlyExceptional = " nur in Lastkombinationen GZT einer ";
const char* const kOnlyExceptionalIs = " angesetzt: seine Lasten gehen in keinen Nachweis der ständigen und vorübergehenden "
                                       "Bemessungssituation ein.";
const char* const kOnlyExceptionalAre = " angesetzt: ihre Lasten gehen in keinen Nachweis der ständigen und vorübergehenden "
                                        "Bemessungssituation ein.";
const char* const kOnlyNotOfThePileIs = " ist nur in Lastkombinationen GZT der Lagesicherheit oder des Auftriebs angesetzt, "
                                        "die keine Bemessungssituation des Pfahls sind: seine Lasten gehen in keinen "
                                        "Nachweis ein.";
const char* const kOnlyNotOfThePileAre = " sind nur in Lastkombinationen GZT der Lagesicherheit oder des Auftriebs "
                                         "angesetzt, die keine Bemessungssituation des Pfahls sind: ihre Lasten gehen in "
                                         "keinen Nachweis ein.";
const char* const kUltimateNotOfThePileIs = " ist nur in Lastkombinationen GZT der Lagesicherheit oder des Auftriebs "
                                            "angesetzt, die keine Bemessungssituation des Pfahls sind: seine Lasten gehen "
                                            "in keinen Nachweis der Tragfähigkeit ein.";
const char* const kUltimateNotOfThePileAre = " sind nur in Lastkombinationen GZT der Lagesicherheit oder des Auftriebs "
                                             "angesetzt, die keine Bemessungssituation des Pfahls sind: ihre Lasten gehen "
                                             "in keinen Nachweis der Tragfähigkeit ein.";

// "Lastfall 2<is>" or "Die Lastfälle 2 und 3<are>"; none for no load case.
void AddCasesSentence(std::vector<std::string>& sentences, const std::vector<int>& cases, const char* pszIs, const char* pszAre)
{
    // An empty list gives no sentence, so callers can pass every group without checking it first.
    if (cases.empty())
        return;
    // The lead-in is singular or plural by count, and the suffix chosen at the end follows the
    // same count.
    std::string str = cases.size() > 1 ? kNotCombinedMany : kNotCombinedOne;
    for (size_t i = 0; i < cases.size(); ++i)
        str += (i == 0 ? "" : i + 1 == cases.size() ? " und " : ", ") + std::to_string(cases[i]);
    sentences.push_back(str + (cases.size() > 1 ? pszAre : pszIs));
}

// The name a cause records for an exceptional situation that holds load cases ("situationen").
const char* ExceptionalSituationName(CCombinationRule::ESituation eSituation)
{
    // Every situation other than accidental or seismic maps to "brand".
    return eSituation == CCombinationRule::situationAccidental ? "aussergewoehnlich"
           : eSituation == CCombinationRule::situationSeismic  ? "erdbeben"
                                                                : "brand";
}
} // namespace

void CReportBlocks::WriteCombinations(CRtfDocument& doc, const CLoadCombinations& combinations, const CRtfFiles& files,
                                      bool bAll, const std::vector<int>& relevant)
{
    // The heading separates the full listing from the one restricted to relevant. The protocol
    // files are appended only with bAll and only where they are not empty.
    doc.Heading(bAll ? kCombinations : kRelevantCombinations);
    if (bAll) {
        if (!files.strGammaPsi.empty())
            doc.AppendBody(files.strGammaPsi);
        if (!files.strKombRegeln.empty())
            doc.AppendBody(files.strKombRegeln);
    }
    // The explanation of the program's own combinations, and of the load cases they leave out,
    // comes before the table only when such combinations exist.
    if (combinations.HasDefaultCombinations()) {
        doc.Paragraph(kOwnCombinations);
        WriteLeftOut(doc, combinations);
    }
    // Three left-aligned columns with widths in cm: number, kind and rule.
    doc.BeginTable({ 1.2, 6.0, 9.0 }, "lll");
    doc.HeaderRow({ "LK", "Art", "Regel" });
    bool bRepeated = false;
    for (const CCombination& c : combinations.All()) {
        // A rule repeated in another proof governs there alike: listed with the one calculated.
        const int nCalculated = c.nSameAs != 0 ? c.nSameAs : c.nNr;
        // The filter tests the number of the calculated combination, so a repeat is listed
        // whenever the combination it copies is relevant. For example, LK 7 with nSameAs 3 is
        // listed when relevant holds 3, even though 7 is not in relevant.
        if (!bAll && std::find(relevant.begin(), relevant.end(), nCalculated) == relevant.end())
            continue;
        std::string strArt = c.strArt;
        // A repeat is marked in its kind column. The explanatory paragraph after the table is
        // written only if at least one repeat was listed.
        if (c.nSameAs != 0) {
            strArt += kSameAs1 + std::to_string(c.nSameAs) + kSameAs2;
            bRepeated = true;
        }
        // Kind and rule are plain text and are escaped here; the number needs no escaping.
        doc.Row({ std::to_string(c.nNr), E(strArt), E(c.strRegel) });
    }
    doc.EndTable();
    if (bRepeated)
        doc.Paragraph(kRepeated);
    // The position's own rules of equilibrium and uplift stay in sight, with why they are not calculated.
    std::string strNotOfThePile;
    for (const CCombination& c : combinations.NotOfThePile())
        strNotOfThePile += (strNotOfThePile.empty() ? "" : "; ") + c.strArt + ": " + c.strRegel;
    if (!strNotOfThePile.empty())
        doc.Paragraph(kNotOfThePile + strNotOfThePile + ".");
}

void CReportBlocks::WriteLeftOut(CRtfDocument& doc, const CLoadCombinations& combinations)
{
    const std::vector<CLoadCombinations::CLeftOut>& leftOut = combinations.LeftOutOfOwn();
    // Nothing is written when the program's own combinations leave out no load case.
    if (leftOut.empty())
        return;
    std::string strCases;
    std::vector<int> nowhere;
    for (size_t i = 0; i < leftOut.size(); ++i) {
        const CLoadCombinations::CLeftOut& l = leftOut[i];
        // Each entry reads like "Lastfall 4 (Einwirkung 2, Erdbeben)" and uses the same separators
        // as AddCasesSentence.
        strCases += (i == 0 ? "" : i + 1 == leftOut.size() ? " und " : ", ") + std::string("Lastfall ") +
                    std::to_string(l.nLoadCase) + " (Einwirkung " + std::to_string(l.nAction) +
                    (l.bSeismic ? ", Erdbeben)" : ", außergewöhnlich)");
        // Only the left-out load cases for which Combines is false are collected for the warning.
        if (!combinations.Combines(l.nLoadCase))
            nowhere.push_back(l.nLoadCase);
    }
    const std::string strText = kLeftOut + strCases + " nicht.";
    // When every left-out case is combined somewhere, the text is a plain paragraph. Otherwise the
    // same text, followed by the list of uncombined cases, is written as one red warning.
    if (nowhere.empty()) {
        doc.Paragraph(strText);
        return;
    }
    // Loads that act in no combination at all: a warning.
    std::string strNowhere = nowhere.size() > 1 ? " Damit sind die Lastfälle " : " Damit ist Lastfall ";
    for (size_t i = 0; i < nowhere.size(); ++i)
        strNowhere += (i == 0 ? "" : i + 1 == nowhere.size() ? " und " : ", ") + std::to_string(nowhere[i]);
    doc.Warning(strText + strNowhere + kNowhere);
}

std::string CReportBlocks::Verdict(double dUtil)
{
    // A utilisation up to 1 + 1e-9 counts as met, so a value that equals 1 within rounding passes.
    // NaN fails the comparison and gets the red text.
    if (dUtil <= 1.0 + 1e-9)
        return E(kSatisfied);
    // \cf4 selects the red entry of CRtfDocument's colour table. \b0\cf0 then switches off bold
    // and restores the default colour.
    return "\\cf4\\b " + E(kNotSatisfied) + "\\b0\\cf0 ";
}

std::string CReportBlocks::ProofVerdict(double dUtil, bool bWarned)
{
    // A failed proof keeps its failure verdict even when it is warned. Only a met proof that rests
    // on a warning becomes "not proven".
    if (!bWarned || dUtil > 1.0 + 1e-9)
        return Verdict(dUtil);
    return "\\cf4\\b " + E(kNotProven) + "\\b0\\cf0 ";
}

std::string CReportBlocks::ProofName(const std::string& strName, bool bMet, bool bShown, bool bWarned)
{
    if (bMet && bShown && !bWarned)
        return E(strName);
    // Marks take priority in this order: not met, then not shown, then not proven. For example,
    // bMet false with bShown false gives ": nicht erfüllt".
    const char* const pszMark = !bMet ? kProofNotMet : !bShown ? kProofNotShown : kProofNotProven;
    // The mark is appended before escaping, so the name and its mark are escaped and coloured red
    // together.
    return "\\cf4 " + E(strName + pszMark) + "\\cf0 ";
}

std::string CReportBlocks::Is(bool bShown)
{
    // G passes the Symbol font code through CRtfDocument::Greek, which writes the matching Unicode
    // escape, or the code as it stands where it knows no mapping.
    return bShown ? std::string(" = ") : " " + G(kAtLeast) + " ";
}

const char* CReportBlocks::NormText(int nNorm)
{
    // Codes 1, 12 and 30 have their own texts. Every other code, 0 included, gets the plain
    // Eurocode text.
    switch (nNorm) {
    case 1: return "DIN 1045-1 / DIN 1054";
    case 12: return "SIA 262 / SIA 267";
    case 30: return "DIN EN 1992 / 1997 / NA";
    default: return "DIN EN 1992 / 1997";
    }
}

const char* CReportBlocks::SituationText(int nNorm, int nLastfall)
{
    // Codes 0 and 30 use the BS-T/BS-P names and all others the LF names. nLastfall 1 selects the
    // temporary situation, and any other value the permanent one.
    const bool bEc = nNorm == 0 || nNorm == 30;
    if (nLastfall == 1)
        return bEc ? "(BS-T) Zeitlich befristet" : "(LF2) Zeitlich befristet";
    return bEc ? "(BS-P) Ständig/vorübergehend" : "(LF1) Ständig/vorübergehend";
}

void CReportBlocks::PropertyRow(CRtfDocument& doc, const std::string& strLabel, const std::string& strSymbol,
                                const std::string& strValue)
{
    // Only the label is escaped; the symbol and value must already be RTF.
    doc.Row({ E(strLabel), strSymbol, strValue });
}

void CReportBlocks::BeginPropertyTable(CRtfDocument& doc, const std::string& strBez, int nNorm, int nLastfall)
{
    doc.BeginTable({ 7.0, 3.0, 5.0 }, "llr");
    // The designation row is left out for an empty name, while the standard and situation rows
    // always follow. The table stays open for the caller's own rows.
    if (!strBez.empty())
        PropertyRow(doc, kDesignation, "", E(strBez));
    PropertyRow(doc, kStandard, "", E(NormText(nNorm)));
    PropertyRow(doc, kSituation, "", E(SituationText(nNorm, nLastfall)));
}

std::vector<std::string> CReportBlocks::Overall(const std::vector<std::string>& notMet, const std::vector<std::string>& notShown,
                                               const std::vector<std::string>& warnings, const std::vector<std::string>& notes)
{
    std::vector<std::string> sentences;
    // Sentences come in this order: failed proofs, the warnings as given, then the not-shown list
    // or, where nothing is unshown but warnings exist, the general "not all proven" sentence, and
    // finally the notes.
    if (!notMet.empty())
        sentences.push_back(kSomeFailed + NotShownList(notMet) + ".");
    sentences.insert(sentences.end(), warnings.begin(), warnings.end());
    if (!notShown.empty())
        sentences.push_back(kNotAllShown + NotShownList(notShown) + ".");
    else if (!warnings.empty())
        sentences.push_back(kNotAllProven);
    sentences.insert(sentences.end(), notes.begin(), notes.end());
    // The all-satisfied sentence appears only when all four input lists are empty.
    if (sentences.empty())
        sentences.push_back(kAllSatisfied);
    return sentences;
}

void CReportBlocks::WriteOverall(CRtfDocument& doc, const std::vector<std::string>& notMet, const std::vector<std::string>& notShown,
                                 const std::vector<std::string>& warnings, const std::vector<std::string>& notes)
{
    const std::vector<std::string> sentences = Overall(notMet, notShown, warnings, notes);
    // This is the same emptiness test as in Overall, so sentences holds only the all-satisfied
    // text here; it is set in bold. In every other case each sentence becomes a red bold warning.
    if (notMet.empty() && notShown.empty() && warnings.empty() && notes.empty()) {
        doc.ParagraphRtf("\\b " + CRtfDocument::Esc(sentences.front()) + "\\b0 ");
        return;
    }
    for (const std::string& str : sentences)
        doc.Warning(str);
}

std::vector<std::string> CReportBlocks::NotCombinedSentences(const CLoadCombinations& combinations, bool bServiceability,
                                                             EProofs proofs)
{
    std::vector<std::string> sentences;
    // One sentence per group, in the order of NotCombinedGroups. Add never creates an empty group,
    // so no group is lost.
    for (const CNotCombined& group : NotCombinedGroups(combinations, bServiceability, proofs))
        AddCasesSentence(sentences, group.cause.loadCases, group.strIs.c_str(), group.strAre.c_str());
    return sentences;
}

std::vector<WarningCauseRecord> CReportBlocks::NotCombinedCauses(const CLoadCombinations& combinations, bool bServiceability,
                                                                 EProofs proofs)
{
    std::vector<WarningCauseRecord> causes;
    // Built from the same groups as NotCombinedSentences, so the i-th cause belongs to the i-th
    // sentence.
    for (const CNotCombined& group : NotCombinedGroups(combinations, bServiceability, proofs))
        causes.push_back(group.cause);
    return causes;
}

std::vector<CReportBlocks::CNotCombined> CReportBlocks::NotCombinedGroups(const CLoadCombinations& combinations,
                                                                          bool bServiceability, EProofs proofs)
{
    std::vector<CNotCombined> groups;
    // Add drops an empty case list, so every group holds at least one load case.
    auto Add = [&groups](WarningCause cause, CauseLimitState state, const std::vector<int>& cases, const std::string& strIs,
                         const std::string& strAre, const std::vector<std::string>& situations = {}) {
        if (!cases.empty())
            groups.push_back(CNotCombined{ WarningCauseRecord{ cause, cases, state, situations }, strIs, strAre });
    };
    std::vector<int> nowhere, notOfThePile;
    // Load cases that are in no calculated combination at all are split in two: those held only by
    // combinations that are not of the pile, and those held by none.
    for (int nLoadCase : combinations.NotCombined())
        (combinations.OnlyNotOfThePile(nLoadCase) ? notOfThePile : nowhere).push_back(nLoadCase);
    // These two groups concern every proof and are added whatever proofs says.
    Add(WarningCause::NoCombination, CauseLimitState::Every, nowhere, kNotCombinedIs, kNotCombinedAre);
    Add(WarningCause::OnlyEquilibrium, CauseLimitState::Every, notOfThePile, kOnlyNotOfThePileIs, kOnlyNotOfThePileAre);
    // The ultimate groups are skipped when only serviceability proofs are concerned.
    if (proofs != serviceabilityProofs) {
        std::vector<int> none, ultimateNotOfThePile;
        // Named by the situations that hold them: "… einer Brand-Bemessungssituation …".
        std::map<std::vector<CCombinationRule::ESituation>, std::vector<int>> exceptional;
        // Each case from NotCombined(true) goes to exactly one of three groups: held only by
        // exceptional situations, held only by combinations not of the pile, or held by none.
        for (int nLoadCase : combinations.NotCombined(true)) {
            if (combinations.OnlyExceptional(nLoadCase))
                exceptional[combinations.ExceptionalSituations(nLoadCase)].push_back(nLoadCase);
            else
                (combinations.OnlyNotOfThePile(nLoadCase) ? ultimateNotOfThePile : none).push_back(nLoadCase);
        }
        Add(WarningCause::NoCombination, CauseLimitState::Ultimate, none, kNotUltimateIs, kNotUltimateAre);
        for (const auto& e : exceptional) {
            // The situations' text stands between the verb and the closing clause: " ist" +
            // kOnlyExceptional + situations text + kOnlyExceptionalIs.
            const std::string strSituations = kOnlyExceptional + CLoadCombinations::ExceptionalText(e.first);
            std::vector<std::string> names;
            for (CCombinationRule::ESituation eSituation : e.first)
                names.push_back(ExceptionalSituationName(eSituation));
            // A group is a fire cause only when fire is its sole situation. Any other set, fire
            // together with accidental for example, counts as accidental.
            const bool bOnlyFire = e.first.size() == 1 && e.first.front() == CCombinationRule::situationFire;
            // The situation names go into the cause record, one per situation, in the order of the
            // key.
            Add(bOnlyFire ? WarningCause::OnlyFire : WarningCause::OnlyAccidental, CauseLimitState::Ultimate, e.second,
                " ist" + strSituations + kOnlyExceptionalIs, " sind" + strSituations + kOnlyExceptionalAre, names);
        }
        Add(WarningCause::OnlyEquilibrium, CauseLimitState::Ultimate, ultimateNotOfThePile, kUltimateNotOfThePileIs,
            kUltimateNotOfThePileAre);
    }
    // The serviceability group is added only when serviceability is proven and the proofs are not
    // ultimate-only. Unlike the ultimate group, it is not split into exceptional or
    // not-of-the-pile cases.
    if (bServiceability && proofs != ultimateProofs)
        Add(WarningCause::NoCombination, CauseLimitState::Serviceability, combinations.NotCombined(false), kNotServiceIs,
            kNotServiceAre);
    return groups;
}

std::string CReportBlocks::Joined(const std::vector<std::string>& sentences)
{
    std::string str;
    for (const std::string& strSentence : sentences)
        str += (str.empty() ? "" : " ") + strSentence;
    return str;
}

std::string CReportBlocks::NotShownList(const std::vector<std::string>& notShown)
{
    std::string strList;
    for (const std::string& str : notShown)
        strList += (strList.empty() ? "" : ", ") + str;
    return strList;
}

std::string CReportBlocks::N(double d, int nDigits)
{
    // Fixed digits; a negative zero loses its sign.
    return CRtfDocument::Num(d, nDigits);
}

std::string CReportBlocks::E(const std::string& str)
{
    // Escapes braces, backslashes and non-ASCII characters; drops control characters other than
    // tab and newline.
    return CRtfDocument::Esc(str);
}

std::string CReportBlocks::G(const char* pszSymbol)
{
    return CRtfDocument::Greek(pszSymbol);
}

std::string CReportBlocks::Sub(const char* psz)
{
    // The text is wrapped in a subscript group without escaping, so it must already be RTF.
    return CRtfDocument::Sub(psz);
}
