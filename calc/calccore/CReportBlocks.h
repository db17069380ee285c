#pragma once

#include <string>
#include <vector>

#include "WarningCauses.h"

class CLoadCombinations;
class CRtfDocument;
struct CRtfFiles;

// Parts of the result document that both pile modules write alike; the base of their report
// classes, with short forms of the text helpers for the many table cells.
class CReportBlocks
{
public:
    // The load combinations: with bAll the protocols of the factors and rules and every
    // combination, otherwise the combinations numbered in relevant.
    static void WriteCombinations(CRtfDocument& doc, const CLoadCombinations& combinations, const CRtfFiles& files,
                                  bool bAll, const std::vector<int>& relevant);
    // The accidental and seismic load cases the program's own combinations leave out; as a
    // warning when no combination holds one of them.
    static void WriteLeftOut(CRtfDocument& doc, const CLoadCombinations& combinations);
    // "Nachweis erfüllt." or, in red, "Nachweis nicht erfüllt!" (RTF).
    static std::string Verdict(double dUtil);
    // The verdict of a proof's chapter (RTF): Verdict, but where the proof is met and rests on a
    // warning (bWarned), in red that it is not proven.
    static std::string ProofVerdict(double dUtil, bool bWarned);
    // A proof's name in the summary (RTF): as it is where it is met, shown and rests on no
    // warning; otherwise in red with ": nicht erfüllt", ": nicht nachgewiesen" (its governing
    // combination not shown) or ": nicht erbracht" (it rests on a warning), the first that holds.
    static std::string ProofName(const std::string& strName, bool bMet, bool bShown = true, bool bWarned = false);
    // What stands between a quantity and its value (RTF): " = ", or " ≥ " where the value is the
    // least the proof gives (its governing combination not shown).
    static std::string Is(bool bShown);
    // Texts of the position's standard and design situation.
    static const char* NormText(int nNorm);
    static const char* SituationText(int nNorm, int nLastfall);
    // A row of a three-column property table (label as plain text; symbol and value as RTF),
    // and the table's first rows: designation (when given), standard and design situation.
    static void PropertyRow(CRtfDocument& doc, const std::string& strLabel, const std::string& strSymbol,
                            const std::string& strValue);
    static void BeginPropertyTable(CRtfDocument& doc, const std::string& strBez, int nNorm, int nLastfall);
    // The summary's last lines, Overall's sentences: "Alle Nachweise sind erfüllt." in bold, or
    // the others as warnings.
    static void WriteOverall(CRtfDocument& doc, const std::vector<std::string>& notMet, const std::vector<std::string>& notShown,
                             const std::vector<std::string>& warnings, const std::vector<std::string>& notes = {});
    // The verdict on the proofs: the proofs notMet and notShown (named), the warnings (whole
    // sentences) on what else is not proven, and that not all proofs are shown where there are
    // such; then the notes (whole sentences, CRtfFiles::notes) on what the calculation rests on
    // besides its input or the document goes without; "Alle Nachweise sind erfüllt." only where
    // there is none of them.
    static std::vector<std::string> Overall(const std::vector<std::string>& notMet, const std::vector<std::string>& notShown,
                                            const std::vector<std::string>& warnings,
                                            const std::vector<std::string>& notes = {});
    // The proofs a warning concerns: every one, the ultimate ones, the serviceability ones.
    enum EProofs { everyProof, ultimateProofs, serviceabilityProofs };
    // The sentences naming the load cases whose loads no combination calculated holds, those
    // no ultimate one holds, and with bServiceability (the serviceability is proven) those no
    // serviceability one holds, as far as they concern the proofs; none where there is none.
    static std::vector<std::string> NotCombinedSentences(const CLoadCombinations& combinations, bool bServiceability,
                                                         EProofs proofs = everyProof);
    // The same load cases as causes of the warning, one per sentence, in their order.
    static std::vector<WarningCauseRecord> NotCombinedCauses(const CLoadCombinations& combinations, bool bServiceability,
                                                             EProofs proofs = everyProof);
    // Sentences in one text, a blank between them.
    static std::string Joined(const std::vector<std::string>& sentences);
    // "Erdwiderlager, Abschnitt 2".
    static std::string NotShownList(const std::vector<std::string>& notShown);

protected:
    // A sentence of NotCombinedSentences: the load cases, what they are a cause of, its wording
    // for one load case and for several.
    struct CNotCombined
    {
        WarningCauseRecord cause;
        std::string strIs;
        std::string strAre;
    };
    static std::vector<CNotCombined> NotCombinedGroups(const CLoadCombinations& combinations, bool bServiceability,
                                                       EProofs proofs);

    static std::string N(double d, int nDigits = 2);     // number
    static std::string E(const std::string& str);        // escaped text
    static std::string G(const char* pszSymbol);         // Greek letters of the Symbol font
    static std::string Sub(const char* psz);             // subscript
};
