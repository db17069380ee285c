// CPelkData: the result sketch of the preview, action against resistance (or the existing
// against the allowed settlement) and the utilisation of the proof chosen on the results page.
#include "CPelkData.h"

#include <algorithm>
#include <cmath>

#include "ResultBarDiagram.h"

namespace
{
const char* const kTrSection = "PelkDraftResu";

const char* const kCompression = "Druck";
const char* const kTension = "Zug";
const char* const kServiceability = "Gebrauchstauglichkeit";
const char* const kAction = "Einwirkung";
const char* const kResistance = "Widerstand";
const char* const kSettlement = "Setzung vorh.";
const char* const kAllowedSettlement = "Setzung zul.";
const char* const kUtilisation = "Ausnutzung";
// Instead of the bars: the results hold no such proof, or values that are no numbers.
const char* const kNoResults = "Für diesen Nachweis liegen keine Ergebnisse vor.";
const char* const kNoValues = "Für diesen Nachweis liegen keine darstellbaren Werte vor.";

const int kGroupMask = 0xFF00;

CString Text(const char* pszText)
{
    return CPelkData::Translate(kTrSection, pszText);
}

bool IsProof(int nMode)
{
    return nMode == CPelkData::RESULT_COMPRESSION || nMode == CPelkData::RESULT_TENSION ||
           nMode == CPelkData::RESULT_SERVICEABILITY;
}

// The values of the compression or the tension proof with the action to draw.
ProofValues AxialValues(const CPelkData::CAxialProof& proof, double dAction)
{
    ProofValues values;
    values.action = dAction;
    values.resistance = proof.widerstand;
    values.utilisation = proof.ausnutzung;
    values.mark = MarkOfProof(false, proof.notMet, proof.warned);
    return values;
}
}

void CPelkData::ShowResultSketch(int nResultId)
{
    const int nMode = nResultId & kGroupMask;
    if (nMode == m_nShownDiagram)
        return;
    if (IsProof(nMode))
        DrawResultSketch(nMode);
    m_nShownDiagram = nMode;
}

void CPelkData::DrawResultSketch(int nMode)
{
    if (m_pGraphResult == NULL)
        return;
    ProofValues values;
    CString strTitle;
    switch (nMode) {
    case RESULT_COMPRESSION:
        strTitle = Text(kCompression);
        values = AxialValues(m_resu.druck, m_resu.druck.einwirkung);
        break;
    case RESULT_TENSION:
        strTitle = Text(kTension);
        // A tension action is written negative; its bar is its magnitude.
        values = AxialValues(m_resu.zug, std::fabs(m_resu.zug.einwirkung));
        break;
    case RESULT_SERVICEABILITY:
        strTitle = Text(kServiceability);
        // The settlements alone: no force bars beside them.
        values.action = values.resistance = 0.0;
        values.existing = m_resu.gebrauch.s_vorh;
        values.allowed = m_resu.gebrauch.s_zul;
        values.utilisation = m_resu.gebrauch.ausnutzung;
        values.mark = MarkOfProof(false, m_resu.gebrauch.notMet, m_resu.gebrauch.warned);
        break;
    default:
        break;
    }
    const ProofCaptions captions = { Text(kAction),           Text(kResistance),   Text(kSettlement),
                                     Text(kAllowedSettlement), Text(kUtilisation), " MN" };
    const DiagramBarVector bars = MakeProofBars(values, captions, PROOF_SCALE_TO_LARGER);

    const bool bRead = std::any_of(m_resu.entries.begin(), m_resu.entries.end(),
                                   [nMode](const CResultEntry& entry) { return entry.id == nMode; });
    CString strNote;
    if (IsProof(nMode) && !bRead)
        strNote = Text(kNoResults);
    else if (!ResultBarsDrawable(bars, values.utilisation))
        strNote = Text(kNoValues);
    DrawResultDiagram(strTitle, values.utilisation, bars, strNote);
}
