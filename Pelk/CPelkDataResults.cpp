// The summary of the compression, tension and serviceability proofs for the results page.
#include "CPelkData.h"

#include <norvik.h>

#include "CResultRows.h"

namespace
{
// The file and section handed to each CResultRows, together with the handle of the proof it reads.
const char* const kTrFile    = "kalvon_i_pelk";
const char* const kTrSection = "PelkData";

// The module's icon in the results tree.
const int kIconProof = 520;

// Row captions shared by the compression, tension and serviceability proofs, so the same quantity
// carries the same title in all three.
const char* const kUtilisation = "Ausnutzungsgrad";
const char* const kResistance  = "Widerstand";
const char* const kAction      = "Einwirkung";

// The rows of the compression or tension proof; pszMinAs names its minimum reinforcement.
CPelkData::CAxialProof ReadAxialProof(int hProof, const char* pszMinAs, CResultRows& rows)
{
    // Each value goes through rows, so one call both fills the proof struct and adds the row for
    // the results page. warned and notMet are taken last, after every row has been added, so they
    // cover all values read before them.
    CPelkData::CAxialProof proof;
    // The load case and the relevant load combination are integers. They are read straight from
    // the proof handle and only then handed to rows for display.
    proof.din1054_lf = NORVIK_GetInt(hProof, "din1054_lf");
    rows.AddInt("Lastfall", proof.din1054_lf);
    proof.einwirkung = rows.AddValue(kAction, "einwirkung", " MN");
    proof.widerstand = rows.AddValue(kResistance, "widerstand", " MN");
    proof.ausnutzung = rows.AddValue(kUtilisation, "ausnutzung");
    proof.rel_lk = NORVIK_GetInt(hProof, "rel_lk");
    rows.AddInt("relevante LK", proof.rel_lk);
    proof.min_asl = rows.AddValue("Mindestbewehrung", pszMinAs, " cm²");
    proof.warned = !rows.Warnings().empty();
    proof.notMet = rows.NotMet();
    return proof;
}
}

// rows.Describe completes the entry from the collected rows. DrawResultSketch later searches
// m_resu.entries for this id to decide whether the proof was read at all.
void CPelkData::AddResultEntry(int nId, const CString& strPath, const CResultRows& rows, int nIconId, bool bExpanded,
                               const CString& strText, double dUtilisation)
{
    CResultEntry entry;
    entry.id = nId;
    entry.utilisation = dUtilisation;
    entry.path = strPath;
    entry.text = strText;
    entry.iconId = nIconId;
    entry.expanded = bExpanded;
    rows.Describe(entry);
    AppendResultEntry(m_resu.entries, entry);
}

// Each proof child is optional. A missing one (handle 0) adds no entry and leaves its part of
// m_resu untouched, so the result sketch then shows its no-results note.
void CPelkData::ReadResultSummary(int hResult)
{
    const int hDruck = NORVIK_FindFirstChild(hResult, "druck");
    if (hDruck != 0) {
        CResultRows rows(hDruck, kTrFile, kTrSection);
        m_resu.druck = ReadAxialProof(hDruck, "min_asl_druck", rows);
        AddResultEntry(RESULT_COMPRESSION, TranslateData("Druck"), rows, kIconProof, true, "",
                       m_resu.druck.ausnutzung);
    }

    const int hZug = NORVIK_FindFirstChild(hResult, "zug");
    if (hZug != 0) {
        CResultRows rows(hZug, kTrFile, kTrSection);
        m_resu.zug = ReadAxialProof(hZug, "min_asl_zug", rows);
        AddResultEntry(RESULT_TENSION, TranslateData("Zug"), rows, kIconProof, true, "", m_resu.zug.ausnutzung);
    }

    const int hGebrauch = NORVIK_FindFirstChild(hResult, "gebrauch");
    if (hGebrauch != 0) {
        CResultRows rows(hGebrauch, kTrFile, kTrSection);
        // Writes straight into m_resu.gebrauch. Unlike the axial proofs, this proof has no load
        // case rows and no minimum reinforcement, but it adds the two settlements.
        CServiceability& g = m_resu.gebrauch;
        g.einwirkung = rows.AddValue(kAction, "einwirkung", " MN");
        g.widerstand = rows.AddValue(kResistance, "widerstand", " MN");
        g.s_vorh = rows.AddValue("Vorhandene Setzung", "s_vorh", " cm");
        g.s_zul = rows.AddValue("Zulässige Setzung", "s_zul", " cm");
        g.ausnutzung = rows.AddValue(kUtilisation, "ausnutzung");
        g.warned = !rows.Warnings().empty();
        g.notMet = rows.NotMet();
        AddResultEntry(RESULT_SERVICEABILITY, TranslateData("Gebrauchstauglichkeit"), rows, kIconProof, true,
                       "", g.ausnutzung);
    }
    // The warnings entry is appended after whichever proofs were found.
    CResultRows::AppendWarningsEntry(m_resu.entries, hResult, IsWarned(hResult), RESULT_WARNINGS,
                                     TranslateData("Warnungen"), kIconProof);
}
