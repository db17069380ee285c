/*
 * Writes report parts shared by the pile modules into an RTF document: the load-combination table,
 * a verdict on a utilization, and the texts for a standard and a design situation.
 * WriteCombinations writes a heading and, with bAll, the two protocol texts from files when they
 * are not empty. It adds a note when the combinations object has none of its own, then a
 * three-column table.
 */
#include "CReportBlocks.h"

#include "CLoadCombinations.h"
#include "CPileModule.h"
#include "CRtfDocument.h"

#include <algorithm>

namespace {

// Texts of CReportBlocks
const char* const kCombinations = "Lastkombinationen";
const char* const kRelevantCombinations = "Maßgebende Lastkombinationen";
const char* const kOwnCombinations = "Die Position enthält keine Lastkombinationen: jeder Lastfall wird einzeln mit 1.35 (GZT) "
                                     "und alle Lastfälle zusammen mit 1.0 (GZG) untersucht.";
const char* const kSatisfied = "Nachweis erfüllt.";
const char* const kNotSatisfied = "Nachweis nicht erfüllt!";

} // namespace

void CReportBlocks::WriteCombinations(CRtfDocument& doc, const CLoadCombinations& combinations, const CRtfFiles& files,
                                      bool bAll, const std::vector<int>& relevant)
{
    doc.Heading(bAll ? kCombinations : kRelevantCombinations);
    if (bAll) {
        if (!files.strGammaPsi.empty())
            doc.AppendBody(files.strGammaPsi);
        if (!files.strKombRegeln.empty())
            doc.AppendBody(files.strKombRegeln);
    }
    if (!combinations.HasOwnCombinations())
        doc.Paragraph(kOwnCombinations);
    doc.BeginTable({ 1.2, 6.0, 9.0 }, "lll");
    doc.HeaderRow({ "LK", "Art", "Regel" });
    for (const CCombination& c : combinations.All()) {
        // With bAll false, only combinations whose number appears in relevant are listed. A number
        // in relevant that matches no combination gives no row, and an empty relevant gives a
        // table with only its header.
        if (!bAll && std::find(relevant.begin(), relevant.end(), c.nNr) == relevant.end())
            continue;
        doc.Row({ std::to_string(c.nNr), CRtfDocument::Esc(c.strArt), CRtfDocument::Esc(c.strRegel) });
    }
    doc.EndTable();
}

std::string CReportBlocks::Verdict(double dUtil)
{
    // The small tolerance keeps a utilization that round-off pushes just past 1, such as
    // 1.0000000005, satisfied; 1.001 is not.
    if (dUtil <= 1.0 + 1e-9)
        return CRtfDocument::Esc(kSatisfied);
    return "\\cf4\\b " + CRtfDocument::Esc(kNotSatisfied) + "\\b0\\cf0 ";
}

const char* CReportBlocks::NormText(int nNorm)
{
    switch (nNorm) {
    case 1: return "DIN 1045-1 / DIN 1054";
    case 12: return "SIA 262 / SIA 267";
    case 30: return "DIN EN 1992 / 1997 / NA";
    default: return "DIN EN 1992 / 1997";
    }
}

const char* CReportBlocks::SituationText(int nNorm, int nLastfall)
{
    // nNorm 0 and 30 take the BS labels and every other number the LF labels; any nLastfall other
    // than 1 gives the permanent situation.
    const bool bEc = nNorm == 0 || nNorm == 30;
    if (nLastfall == 1)
        return bEc ? "(BS-T) Zeitlich befristet" : "(LF2) Zeitlich befristet";
    return bEc ? "(BS-P) Ständig/vorübergehend" : "(LF1) Ständig/vorübergehend";
}
