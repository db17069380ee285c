#pragma once

#include <afx.h>

#include "DiagramBar.h"

class CVistrel2D;

// The result diagrams of the pile modules: the two values a proof compares (action and
// resistance, or an existing and an allowed value) as green bars, a gap and the utilisation,
// whose part beyond 1 is red, under the proof's title. The bars of a proof not met, or not
// shown, are red.

// How a utilisation is proven: shown, the least its proof gives (its governing case not shown),
// not met, or resting on what is not met (a warning).
enum UtilisationMark
{
    UTILISATION_SHOWN,
    UTILISATION_AT_LEAST,
    UTILISATION_WARNED,
    UTILISATION_NOT_MET,
};

// The mark of a proof as its result says it: the least it gives before not met, not met before
// resting on a warning.
UtilisationMark MarkOfProof(bool bNotShown, bool bNotMet, bool bWarned);

// A bar of a compared value.
DiagramBar ResultBar(const CString& strCaption, double dValue, const CString& strText);

// The bar of a proof's action (or existing value): red where the proof is not met; where the
// utilisation is the least the proof gives, so is the action, red with ">= " before its text.
DiagramBar ActionBar(const CString& strCaption, double dValue, const CString& strText, UtilisationMark mark);

// The gap after the compared values and the utilisation with three decimals; one not met or
// not proven is red throughout, and one that is the least with ">= " before it (the graph
// control's texts are Windows-1252).
void AppendUtilisationBar(DiagramBarVector& bars, const CString& strCaption, double dUtilisation,
                          UtilisationMark mark = UTILISATION_SHOWN);

// The values a proof's diagram compares, as the results give them, and its utilisation; a
// diagram of no proof keeps the start values.
struct ProofValues
{
    double action = 0.0001;
    double resistance = 0.0001;
    double existing = 0.0;      // a displacement or settlement
    double allowed = 0.0;
    double utilisation = 0.0001;
    UtilisationMark mark = UTILISATION_SHOWN;
};

// The captions of a proof's bars, translated, and the unit of action and resistance.
struct ProofCaptions
{
    CString action;
    CString resistance;
    CString existing;
    CString allowed;
    CString utilisation;
    const char* pszForceUnit;
};

// How the compared values are drawn: as parts of the second (the resistance, the allowed value),
// or each pair in proportion to its larger value, which then reaches full length.
enum ProofScale
{
    PROOF_SCALE_TO_SECOND,
    PROOF_SCALE_TO_LARGER,
};

// The bars of a proof: action and resistance, existing and allowed value (each with two
// decimals and its unit, as given), the gap and the utilisation.
DiagramBarVector MakeProofBars(const ProofValues& values, const ProofCaptions& captions, ProofScale scale);

// Whether the bars and the diagram's reference are numbers it can draw.
bool ResultBarsDrawable(const DiagramBarVector& bars, double dReference);

// The diagram on the control, its text size from the text percent of the view: the bars scaled
// to the reference, or instead the note (when it is not empty) in the middle; the title.
// Nothing without a control.
void DrawResultBarDiagram(CVistrel2D* pGraph, double dTextPercent, const CString& strTitle, double dReference,
                          const DiagramBarVector& bars, const CString& strNote);
