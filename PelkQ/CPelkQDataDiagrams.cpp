// CPelkQData: the result diagrams of the preview, bar diagrams of action, resistance and
// utilisation of one proof.
#include "CPelkQData.h"

#include "ResultBarDiagram.h"
#include "ResultTerms.h"

namespace
{
const char* const kTrFile    = "kalvon_i_pelkq";
const char* const kTrSection = "PelkQDraftResu";

// Titles and captions.
const char* const kTitleEarthSupport  = "Nachweis_EB";
const char* const kTitleServiceability = "Gebrauchstauglichkeit";
const char* const kTitleSection       = "Nachweis_SE_Abschnitt ";
const char* const kAction      = "Einwirkung";
const char* const kResistance  = "Widerstand";
const char* const kDisplacement = "vorh.w";
const char* const kAllowed     = "zul.w";
const char* const kUtilisation = "Ausnutzung";
// Shown instead of the bars when the results give no diagram (a resistance of 0, a section
// that was not calculated).
const char* const kNoValues = "Für diesen Nachweis liegen keine darstellbaren Werte vor.";

// Entry ids of a kind lie in their own range.
const int kModeMask = 0xFF00;
const int kSectionMask = 0xFF;
const int kMaxSectionId = 0x7FFFFFFF;

CString Translate(const char* pszText)
{
    return TranslateResultKey(kTrFile, kTrSection, pszText);
}

CString Format(const char* pszFormat, double dValue)
{
    CString strText;
    strText.Format(pszFormat, dValue);
    return strText;
}

DiagramBar Bar(const char* pszCaption, double dValue, const CString& strText)
{
    return ResultBar(Translate(pszCaption), dValue, strText);
}

// How a proof's values are proven: the least its governing combination gives where that is not
// shown, not met, resting on what is not met where the result names a warning of it.
UtilisationMark ProofMark(const CPelkQData::CNachweis& proof)
{
    return MarkOfProof(proof.notShown, proof.notMet, proof.warned);
}

// The diagram's note when the values give none.
CString NoteUnless(bool bDrawable)
{
    return bDrawable ? CString() : Translate(kNoValues);
}
}

int CPelkQData::ResultIdOfSection(int nSection)
{
    return nSection <= kSectionMask ? RESULT_SECTION + nSection : RESULT_MORE_SECTIONS + nSection;
}

int CPelkQData::SectionOfResultId(int nId)
{
    if (nId >= RESULT_SECTION && nId < RESULT_SERVICEABILITY)
        return nId & kSectionMask;
    if (nId > RESULT_MORE_SECTIONS + kSectionMask && nId <= kMaxSectionId)
        return nId - RESULT_MORE_SECTIONS;
    return 0;
}

void CPelkQData::SelectResultDiagram(int nMode)
{
    if (nMode == m_nShownDiagram)
        return;
    if (nMode >= 0 && nMode < RESULT_MORE_SECTIONS && (nMode & kModeMask) == RESULT_EARTH_SUPPORT)
        DrawProofDiagram(RESULT_EARTH_SUPPORT);
    else if (nMode >= 0 && nMode < RESULT_MORE_SECTIONS && (nMode & kModeMask) == RESULT_SERVICEABILITY)
        DrawProofDiagram(RESULT_SERVICEABILITY);
    else if (const int nSection = SectionOfResultId(nMode))
        DrawSectionDiagram(nSection);
    m_nShownDiagram = nMode;
}

void CPelkQData::DrawProofDiagram(int nMode)
{
    if (m_pGraphResult == NULL)
        return;
    ProofValues values;
    CString strTitle;
    if (nMode == RESULT_EARTH_SUPPORT) {
        strTitle = Translate(kTitleEarthSupport);
        values.action = m_summary.erdwiderlager.value1;
        values.resistance = m_summary.erdwiderlager.value2;
        values.utilisation = m_summary.erdwiderlager.ausnutzung;
        values.mark = ProofMark(m_summary.erdwiderlager);
    }
    else if (nMode == RESULT_SERVICEABILITY) {
        strTitle = Translate(kTitleServiceability);
        values.action = values.resistance = 0.0;
        values.existing = m_summary.gebrauch.value1;
        values.allowed = m_summary.gebrauch.value2;
        values.utilisation = m_summary.gebrauch.ausnutzung;
        values.mark = ProofMark(m_summary.gebrauch);
    }
    // Action and displacement as parts of the resistance and of the allowed displacement.
    const ProofCaptions captions = { Translate(kAction),  Translate(kResistance),  Translate(kDisplacement),
                                     Translate(kAllowed), Translate(kUtilisation), " kN" };
    const DiagramBarVector bars = MakeProofBars(values, captions, PROOF_SCALE_TO_SECOND);
    DrawResultDiagram(strTitle, values.utilisation, bars, NoteUnless(ResultBarsDrawable(bars, values.utilisation)));
}

void CPelkQData::DrawSectionDiagram(int nSection)
{
    if (m_pGraphResult == NULL || nSection < 1)
        return;
    CString strTitle;
    strTitle.Format("%s%d", (LPCSTR)Translate(kTitleSection), nSection);
    if (nSection > static_cast<int>(m_summary.sections.size())) {
        DrawResultDiagram(strTitle, 1.0, {}, NoteUnless(false));
        return;
    }
    const CNachweis& section = m_summary.sections[static_cast<size_t>(nSection - 1)];
    const double E = section.value1;
    const double eta = section.ausnutzung;
    // The design resistance, which the utilisation compares with (as the earth support's
    // diagram does); results of an older calculation hold only the characteristic one, whose
    // design value the utilisation gives.
    double R = section.design;
    if (!(R > 0.0))
        R = eta > 0.0 ? E / eta : section.value2;
    const UtilisationMark mark = ProofMark(section);
    std::vector<DiagramBar> bars = {
        ActionBar(Translate(kAction), E / R, Format("%.2lf kN", E), mark),
        Bar(kResistance, 1.0, Format("%.2lf kN", R)),
    };
    AppendUtilisationBar(bars, Translate(kUtilisation), eta, mark);
    DrawResultDiagram(strTitle, eta, bars, NoteUnless(ResultBarsDrawable(bars, eta)));
}
