/*
 * Builds and draws the proof diagrams. MakeProofBars formats the four compared values before
 * scaling them, scales each pair and appends their bars, then the gap and the utilisation bar.
 * ResultBarsDrawable tells whether the numbers can be drawn. DrawResultBarDiagram sets up the
 * view, shrinks the text size until every caption fits its bar's room, then draws either the note
 * or the bars, and the title last.
 */
#include "ResultBarDiagram.h"

#include <algorithm>
#include <cmath>

#include "CDrawContext.h"
#include "CVistrel2D.h"

namespace
{
const COLORREF kBarColour = RGB(64, 192, 64);
const COLORREF kExceedColour = RGB(192, 64, 64);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// The diagram's world box, the bars' box in it, bar width and gap.
const XY kWorldMin = { 0.0, -20.0 };
// The world box reaches 20 units below and 20 above the bars' box.
const XY kWorldMax = { 150.0, 70.0 };
const XY kBarsMin = { 0.0, 0.0 };
const XY kBarsMax = { 150.0, 50.0 };
// Their sum, 20, is the room per bar that caption widths are fitted to below.
const double kBarWidth = 15.0;
const double kBarGap = 5.0;
// The part of a bar's room a caption may take.
const double kCaptionRoom = 0.9;
const short kTitlePosition = 36;
const int kTitleSize = 25;
const int kFontSize = 16;
const int kCentred = 0x20;

CString ValueText(double dValue, const char* pszUnit)
{
    CString strText;
    strText.Format("%.2lf%s", dValue, pszUnit);
    return strText;
}

// The first as a part of the second, which becomes 1.
void ScaleToSecond(double& first, double& second)
{
    // Only a non-zero first is divided. Example: action 50 and resistance 200 become 0.25 and 1.
    if (first != 0.0)
        first = first / second;
    if (second != 0.0)
        second = 1.0;
}

// Only a positive larger value scales: a negative one would turn the bars over, 0 or no number
// make them endless.
void ScaleToLarger(double& first, double& second)
{
    // Example: 300 and 200 become 1 and 0.667. A pair whose larger value is 0, negative or not
    // finite stays as given.
    const double dMax = std::max(first, second);
    if (!(dMax > 0.0) || !std::isfinite(dMax))
        return;
    if (first != 0.0)
        first /= dMax;
    if (second != 0.0)
        second /= dMax;
}

// The bars of the two compared values, each only when it is not 0; the first is the action.
void AppendComparedBars(DiagramBarVector& bars, const CString& strFirst, double dFirst, const CString& strFirstText,
                        const CString& strSecond, double dSecond, const CString& strSecondText, UtilisationMark mark)
{
    // A zero value adds no bar, so with existing and allowed both 0, as in ProofValues' defaults,
    // only the force pair is drawn.
    if (dFirst != 0.0)
        bars.push_back(ActionBar(strFirst, dFirst, strFirstText, mark));
    if (dSecond != 0.0)
        bars.push_back(ResultBar(strSecond, dSecond, strSecondText));
}

// Before a value that is the least its proof gives.
const char* const kAtLeast = ">= ";
}

DiagramBar ResultBar(const CString& strCaption, double dValue, const CString& strText)
{
    return MakeDiagramBar(kBarColour, kBarColour, strCaption, dValue, strText, "");
}

UtilisationMark MarkOfProof(bool bNotShown, bool bNotMet, bool bWarned)
{
    // Checked in order, so not shown wins over not met, and not met over warned.
    return bNotShown ? UTILISATION_AT_LEAST : bNotMet ? UTILISATION_NOT_MET : bWarned ? UTILISATION_WARNED
                                                                                    : UTILISATION_SHOWN;
}

DiagramBar ActionBar(const CString& strCaption, double dValue, const CString& strText, UtilisationMark mark)
{
    // Not met gives a red bar with plain text; shown or warned gives the green result bar; the
    // at-least case falls through to a red bar with the prefix.
    if (mark == UTILISATION_NOT_MET)
        return MakeDiagramBar(kExceedColour, kExceedColour, strCaption, dValue, strText, "");
    if (mark != UTILISATION_AT_LEAST)
        return ResultBar(strCaption, dValue, strText);
    return MakeDiagramBar(kExceedColour, kExceedColour, strCaption, dValue, kAtLeast + strText, "");
}

void AppendUtilisationBar(DiagramBarVector& bars, const CString& strCaption, double dUtilisation, UtilisationMark mark)
{
    CString strText;
    // Example: 0.8734 with the at-least mark gives ">= 0.873".
    strText.Format("%s%.3lf", mark == UTILISATION_AT_LEAST ? kAtLeast : "", dUtilisation);
    // Only a shown utilisation has the green first colour; the second colour is red in every case.
    const COLORREF colour = mark == UTILISATION_SHOWN ? kBarColour : kExceedColour;
    // A bar of value 0 with blank texts, which leaves the gap before the utilisation.
    bars.push_back(MakeDiagramBar(kBarColour, kBarColour, " ", 0.0, " ", ""));
    bars.push_back(MakeDiagramBar(colour, kExceedColour, strCaption, dUtilisation, strText, ""));
}

DiagramBarVector MakeProofBars(const ProofValues& values, const ProofCaptions& captions, ProofScale scale)
{
    double action = values.action;
    double resistance = values.resistance;
    double existing = values.existing;
    double allowed = values.allowed;
    // The texts come from the unscaled values, so they show the real numbers while the bar lengths
    // are scaled.
    const CString strAction = ValueText(action, captions.pszForceUnit);
    const CString strResistance = ValueText(resistance, captions.pszForceUnit);
    const CString strExisting = ValueText(existing, " cm");
    const CString strAllowed = ValueText(allowed, " cm");
    // Both functions share one signature, so the chosen one is applied to each pair.
    const auto scaled = scale == PROOF_SCALE_TO_LARGER ? ScaleToLarger : ScaleToSecond;
    scaled(action, resistance);
    scaled(existing, allowed);

    DiagramBarVector bars;
    AppendComparedBars(bars, captions.action, action, strAction, captions.resistance, resistance, strResistance, values.mark);
    AppendComparedBars(bars, captions.existing, existing, strExisting, captions.allowed, allowed, strAllowed, values.mark);
    AppendUtilisationBar(bars, captions.utilisation, values.utilisation, values.mark);
    return bars;
}

bool ResultBarsDrawable(const DiagramBarVector& bars, double dReference)
{
    // One non-finite value is enough to refuse. An empty list is drawable when the reference is
    // finite.
    if (!std::isfinite(dReference))
        return false;
    for (const DiagramBar& bar : bars) {
        if (!std::isfinite(bar.value))
            return false;
    }
    return true;
}

void DrawResultBarDiagram(CVistrel2D* pGraph, double dTextPercent, const CString& strTitle, double dReference,
                          const DiagramBarVector& bars, const CString& strNote)
{
    if (pGraph == NULL)
        return;
    CDrawContext dc;
    double ts = 0.0;
    // SetupView writes the text size for the percent into ts.
    dc.SetupView(pGraph, kWorldMin.x, kWorldMin.y, kWorldMax.x, kWorldMax.y, dTextPercent, &ts, false, true);
    // Captions stand over their bars: none wider than a bar and its gap, or they run together.
    for (const DiagramBar& bar : bars) {
        // The width is measured at size 1, so ts * width is the caption's width at ts. Example:
        // width 12 at ts 2 gives 24 > 0.9 * 20 = 18, so ts becomes 18 / 12 = 1.5.
        const double dWidth = dc.GetTextWidth(pGraph, bar.caption, 1.0f);
        if (dWidth > 0.0 && ts * dWidth > kCaptionRoom * (kBarWidth + kBarGap))
            ts = kCaptionRoom * (kBarWidth + kBarGap) / dWidth;
    }
    dc.SetTextSize(pGraph, static_cast<float>(ts), kFontSize);
    // The upper edge grows by ts, one line of text above the world box.
    dc.StartDrawing(pGraph, kWorldMin.x, kWorldMin.y, kWorldMax.x, kWorldMax.y + ts, kWhite, kTitleSize);
    pGraph->SetAutoExtent(TRUE);
    // StartDrawing leaves a white pen.
    dc.SetLine(pGraph, kBlack, 0);
    // A note replaces the bars entirely and is centred in the bars' box.
    if (!strNote.IsEmpty())
        dc.DrawAlignedText(pGraph, (kBarsMin.x + kBarsMax.x) / 2.0, (kBarsMin.y + kBarsMax.y) / 2.0, kCentred,
                           strNote, 0);
    else
        dc.DrawBarDiagram(pGraph, kBarsMin, kBarsMax, ts, dReference, bars, "", "", kBarWidth, kBarGap, true, true);
    dc.SetTitle(pGraph, strTitle, kTitlePosition, kTitleSize, false);
    dc.EndDrawing(pGraph);
}
