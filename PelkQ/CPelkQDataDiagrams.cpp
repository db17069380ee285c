// CPelkQData: the result diagrams of the preview, bar diagrams of action, resistance and
// utilisation of one proof.
#include "CPelkQData.h"

#include <cmath>

#include <tervan.h>

#include "CDrawContext.h"
#include "CVistrel2D.h"

namespace
{
const char* const kTrApp     = "TRX Eingabe";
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

const COLORREF kBarColour = RGB(64, 192, 64);
const COLORREF kExceedColour = RGB(192, 64, 64);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// The diagram's world box, the bars' box in it, bar width and gap.
const XY kWorldMin = { 0.0, -20.0 };
const XY kWorldMax = { 150.0, 70.0 };
const XY kBarsMin = { 0.0, 0.0 };
const XY kBarsMax = { 150.0, 50.0 };
const double kBarWidth = 15.0;
const double kBarGap = 5.0;
// The part of a bar's room a caption may take.
const double kCaptionRoom = 0.9;
const short kTitlePosition = 36;
const int kTitleSize = 25;
const int kFontSize = 16;

// Entry ids of a kind lie in their own range.
const int kModeMask = 0xFF00;
const int kSectionMask = 0xFF;
const int kMaxSectionId = 0x7FFFFFFF;

CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

CString Format(const char* pszFormat, double dValue)
{
    CString strText;
    strText.Format(pszFormat, dValue);
    return strText;
}

DiagramBar Bar(const char* pszCaption, double dValue, const CString& strText)
{
    return MakeDiagramBar(kBarColour, kBarColour, Translate(pszCaption), dValue, strText, "");
}

// The gap between the proof's bars and its utilisation, and the utilisation itself.
void AppendUtilisation(std::vector<DiagramBar>& bars, double dUtilisation)
{
    bars.push_back(MakeDiagramBar(kBarColour, kBarColour, " ", 0.0, " ", ""));
    bars.push_back(MakeDiagramBar(kBarColour, kExceedColour, Translate(kUtilisation), dUtilisation,
                                  Format("%.3lf", dUtilisation), ""));
}

// Whether the bars and the reference can be drawn: all finite.
bool AllFinite(const std::vector<DiagramBar>& bars, double dReference)
{
    if (!std::isfinite(dReference))
        return false;
    for (const DiagramBar& bar : bars) {
        if (!std::isfinite(bar.value))
            return false;
    }
    return true;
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
    double E = 0.0001;
    double R = 0.0001;
    double eta = 0.0001;
    double w = 0.0;
    double wAllowed = 0.0;
    CString strTitle;
    if (nMode == RESULT_EARTH_SUPPORT) {
        strTitle = Translate(kTitleEarthSupport);
        E = m_summary.erdwiderlager.value1;
        R = m_summary.erdwiderlager.value2;
        eta = m_summary.erdwiderlager.ausnutzung;
    }
    else if (nMode == RESULT_SERVICEABILITY) {
        strTitle = Translate(kTitleServiceability);
        w = m_summary.gebrauch.value1;
        wAllowed = m_summary.gebrauch.value2;
        eta = m_summary.gebrauch.ausnutzung;
        E = R = 0.0;
    }
    const CString strE = Format("%.2lf kN", E);
    const CString strR = Format("%.2lf kN", R);
    const CString strW = Format("%.2lf cm", w);
    const CString strAllowed = Format("%.2lf cm", wAllowed);
    // Action and displacement as parts of the resistance and of the allowed displacement.
    if (E != 0.0)
        E = E / R;
    if (R != 0.0)
        R = 1.0;
    if (w != 0.0)
        w = w / wAllowed;
    if (wAllowed != 0.0)
        wAllowed = 1.0;

    std::vector<DiagramBar> bars;
    if (E != 0.0)
        bars.push_back(Bar(kAction, E, strE));
    if (R != 0.0)
        bars.push_back(Bar(kResistance, R, strR));
    if (w != 0.0)
        bars.push_back(Bar(kDisplacement, w, strW));
    if (wAllowed != 0.0)
        bars.push_back(Bar(kAllowed, wAllowed, strAllowed));
    AppendUtilisation(bars, eta);
    DrawResultDiagram(strTitle, eta, bars, AllFinite(bars, eta) ? NULL : kNoValues);
}

void CPelkQData::DrawSectionDiagram(int nSection)
{
    if (m_pGraphResult == NULL || nSection < 1)
        return;
    CString strTitle;
    strTitle.Format("%s%d", (LPCSTR)Translate(kTitleSection), nSection);
    if (nSection > static_cast<int>(m_summary.sections.size())) {
        DrawResultDiagram(strTitle, 1.0, {}, kNoValues);
        return;
    }
    const CNachweis& section = m_summary.sections[static_cast<size_t>(nSection - 1)];
    const double E = section.value1;
    const double R = section.value2;
    const double eta = section.ausnutzung;
    std::vector<DiagramBar> bars = {
        Bar(kAction, E / R, Format("%.2lf kN", E)),
        Bar(kResistance, 1.0, Format("%.2lf kN", R)),
    };
    AppendUtilisation(bars, eta);
    DrawResultDiagram(strTitle, eta, bars, AllFinite(bars, eta) ? NULL : kNoValues);
}

void CPelkQData::DrawResultDiagram(const CString& strTitle, double dReference, const std::vector<DiagramBar>& bars,
                                   const char* pszNote)
{
    CVistrel2D* pGraph = m_pGraphResult;
    CDrawContext dc;
    double ts = 0.0;
    dc.SetupView(pGraph, kWorldMin.x, kWorldMin.y, kWorldMax.x, kWorldMax.y, 4.0 * m_view.schriftgrad2d, &ts, false,
                 true);
    // Captions stand over their bars: none wider than a bar and its gap, or they run together.
    for (const DiagramBar& bar : bars) {
        const double dWidth = dc.GetTextWidth(pGraph, bar.caption, 1.0f);
        if (dWidth > 0.0 && ts * dWidth > kCaptionRoom * (kBarWidth + kBarGap))
            ts = kCaptionRoom * (kBarWidth + kBarGap) / dWidth;
    }
    dc.SetTextSize(pGraph, static_cast<float>(ts), kFontSize);
    dc.StartDrawing(pGraph, kWorldMin.x, kWorldMin.y, kWorldMax.x, kWorldMax.y + ts, kWhite, kTitleSize);
    pGraph->SetAutoExtent(TRUE);
    BeginResultDiagram(pGraph);
    // StartDrawing leaves a white pen.
    dc.SetLine(pGraph, kBlack, 0);
    if (pszNote != NULL)
        dc.DrawAlignedText(pGraph, (kBarsMin.x + kBarsMax.x) / 2.0, (kBarsMin.y + kBarsMax.y) / 2.0, 0x20,
                           Translate(pszNote), 0);
    else
        dc.DrawBarDiagram(pGraph, kBarsMin, kBarsMax, ts, dReference, bars, "", "", kBarWidth, kBarGap, true, true);
    dc.SetTitle(pGraph, strTitle, kTitlePosition, kTitleSize, false);
    dc.EndDrawing(pGraph);
}
