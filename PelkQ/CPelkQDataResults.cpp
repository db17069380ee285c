// The summary of the module's proofs for the results page.
#include "CPelkQData.h"

#include <norvik.h>

#include "CResultRows.h"

namespace
{
const char* const kTrFile    = "kalvon_i_pelkq";
const char* const kTrSection = "PelkQData";

const int kIconProof   = 520;
const int kIconSection = 104;

const char* const kDinLastfall = "DIN-Lastfall";
const char* const kUtilisation = "Ausnutzungsgrad";
const char* const kRelevantLk  = "relevante LK";
// Why the design fails, and the bars of a section that cannot be designed.
const char* const kUndesignable   = "Querschnitt nicht bemessbar";
const char* const kNoBars         = "keine (Querschnitt nicht bemessbar)";
const char* const kStrutExceeded  = "VEd,max > VRd,max";

// The rows of a proof after its first row: two values in the unit (a section's design value
// after them), the utilisation and the relevant combination.
CPelkQData::CNachweis AddProofRows(CResultRows& rows, int hElement, const char* pszLabel1, const char* pszName1,
                                   const char* pszLabel2, const char* pszName2, const char* pszUnit, int nLk,
                                   bool bDesign = false)
{
    CPelkQData::CNachweis n;
    n.lk = nLk;
    // Not shown, the action and the utilisation are the least the governing combination gives.
    n.value1 = rows.AddLowerBound(pszLabel1, pszName1, pszUnit);
    n.value2 = rows.AddValue(pszLabel2, pszName2, pszUnit);
    if (bDesign)
        n.design = rows.AddValue("SummeEphd", "summe_ephd", pszUnit);
    n.ausnutzung = rows.AddLowerBound(kUtilisation, "ausnutzung");
    n.notShown = rows.NotShown();
    n.warned = !rows.Warnings().empty();
    n.notMet = rows.NotMet();
    n.relLk = NORVIK_GetInt(hElement, "rel_lk");
    rows.AddInt(kRelevantLk, n.relLk);
    return n;
}
}

void CPelkQData::ReadResultSummary(int hResult)
{
    // "DIN-Lastfall" shows the position's design situation (LF1 or LF2) for every proof.
    const int nDinLastfall = m_view.lastfall + 1;
    const auto add = [this](int nId, const char* pszPath, const CResultRows& rows, int nIcon, bool bExpanded,
                            double dUtilisation = -1.0, const CString& strFailedValue = CString()) {
        CResultEntry entry;
        entry.id = nId;
        entry.utilisation = dUtilisation;
        entry.path = pszPath;
        entry.iconId = nIcon;
        entry.expanded = bExpanded;
        rows.Describe(entry, strFailedValue);
        AppendResultEntry(m_summary.entries, entry);
    };

    const int hEb = NORVIK_FindFirstChild(hResult, "nachweis_eb");
    if (hEb != 0) {
        CResultRows rows(hEb, kTrFile, kTrSection);
        rows.AddInt(kDinLastfall, nDinLastfall);
        m_summary.erdwiderlager = AddProofRows(rows, hEb, "SummeBhd", "summe_bhd", "SummeEphd", "summe_ephd", " kN",
                                               m_view.lastfall);
        add(RESULT_EARTH_SUPPORT, TranslateData("Nachweis_EB"), rows, kIconProof, true,
            m_summary.erdwiderlager.ausnutzung);
    }

    const int hGebrauch = NORVIK_FindFirstChild(hResult, "gebrauch");
    if (hGebrauch != 0) {
        CResultRows rows(hGebrauch, kTrFile, kTrSection);
        rows.AddInt(kDinLastfall, nDinLastfall);
        m_summary.gebrauch = AddProofRows(rows, hGebrauch, "sh_vorhanden", "max_v", "sh_zulässig", "v_zul", " cm",
                                          m_view.lastfall);
        add(RESULT_SERVICEABILITY, TranslateData("Gebrauchstauglichkeit"), rows, kIconProof, true,
            m_summary.gebrauch.ausnutzung);
    }

    // Sections 1, 2, ... as long as they follow without a gap; any number of them.
    const int hSe = NORVIK_FindFirstChild(hResult, "nachweis_se");
    m_summary.nextSection = 1;
    for (;;) {
        CString strName;
        strName.Format("abschnitt%d", m_summary.nextSection);
        const int hSection = hSe != 0 ? NORVIK_FindFirstChild(hSe, strName) : 0;
        if (hSection == 0)
            break;
        CResultRows rows(hSection, kTrFile, kTrSection);
        rows.AddInt("Abschnitt", m_summary.nextSection);
        m_summary.sections.push_back(AddProofRows(rows, hSection, "SummeSigma", "summe_sigma", "SummeEphk",
                                                  "summe_ephk", " kN", m_view.lastfall, true));
        CString strPath;
        strPath.Format("%s%d", (LPCSTR)TranslateData("Nachweis_SE\\Abschnitt "), m_summary.nextSection);
        add(ResultIdOfSection(m_summary.nextSection), strPath, rows, kIconSection, false,
            m_summary.sections.back().ausnutzung);
        ++m_summary.nextSection;
    }

    const int hBemessung = NORVIK_FindFirstChild(hResult, "bemessung");
    const int hBiegung = hBemessung != 0 ? NORVIK_FindFirstChild(hBemessung, "biegung") : 0;
    if (hBiegung != 0) {
        CResultRows rows(hBiegung, kTrFile, kTrSection);
        m_summary.nd = rows.AddValue("Normalkraft", "nd", " kN");
        m_summary.md = rows.AddLowerBound("Moment", "md", " kNm");
        // Bending fails only where the section cannot be designed: the steel it needs is more
        // than the most it takes ("as"), and no bars are chosen.
        const bool bDesigned = !rows.NotMet();
        if (bDesigned) {
            m_summary.as = rows.AddLowerBound("erforderlich_as", "as", " cm²");
            m_summary.asgew = rows.AddValue("gewaehlt_as", "asgew", " cm²");
        } else {
            m_summary.as = rows.Read("as");
            if (m_summary.as != CResultRows::kMissing) {
                CString strMore;
                strMore.Format("> %.2lf cm²", m_summary.as);
                rows.AddText("erforderlich_as", strMore);
            } else {
                m_summary.as = 0.0;
            }
            rows.AddText("gewaehlt_as", TranslateData(kNoBars));
        }
        m_summary.as_min = rows.AddValue("mindest_as", "as_min", " cm²");
        add(RESULT_BENDING, TranslateData("Biegebemessung"), rows, kIconProof, false, -1.0, TranslateData(kUndesignable));
    }
    const int hSchub = hBemessung != 0 ? NORVIK_FindFirstChild(hBemessung, "schub") : 0;
    if (hSchub != 0) {
        CResultRows rows(hSchub, kTrFile, kTrSection);
        // Each of the two shear cases with its combination, as the result document names them.
        // Results of older calculations name no case.
        const auto addCase = [&](const char* pszLabel, const char* pszName) {
            int nCase = 0;
            if (NORVIK_ReadInt(hSchub, pszName, &nCase) > 0)
                rows.AddInt(pszLabel, nCase);
        };
        m_summary.ved = rows.AddLowerBound("Querkraft", "ved", " kN");
        addCase(kRelevantLk, "rel_lk");
        m_summary.vrdct = rows.AddValue("vrdct", "vrdct", " kN");
        rows.AddLowerBound("Querkraft_max", "ved_max", " kN");
        addCase("relevante LK_max", "rel_lk_max");
        m_summary.vrdmax = rows.AddValue("vrdmax", "vrdmax", " kN");
        // The stirrups follow the shear force: not shown, the least it needs.
        m_summary.asw = rows.AddLowerBound("asw", "asw", " cm²/m");
        add(RESULT_SHEAR, TranslateData("Schubbemessung"), rows, kIconProof, false, -1.0, TranslateData(kStrutExceeded));
    }
    CResultRows::AppendWarningsEntry(m_summary.entries, hResult, IsWarned(hResult), RESULT_WARNINGS,
                                     TranslateData("Warnungen"), kIconProof);
}
