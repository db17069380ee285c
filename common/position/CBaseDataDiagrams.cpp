// CBaseData: small drawing routines kept with the position data for the modules' diagrams.
#include "CBaseData.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "CVistrel2D.h"
#include "CVistrel3D.h"

namespace
{
// Texts of the diagram labels.
const char* const kValueFormat = "%.*lf %s";
// Like kValueFormat, these take the precision as the argument before the value (the entry's
// m_nDigits), followed by the value and then the unit text.
const char* const kMaxFormat   = "Max=%.*lf %s";
const char* const kMinFormat   = "Min=%.*lf %s";
// DrawValueDiagram writes a value without its unit when no unit is given and with the unit
// otherwise. kRangeFormat writes the two ends of the range under the rows.
const char* const kPlainValueFormat = "%.3lf";
const char* const kUnitValueFormat  = "%.3lf %s";
const char* const kRangeFormat      = "%.2lf";

// DrawArea fills an area with the positive colour when the mean of its two ends is zero or more,
// and with the negative colour otherwise.
const COLORREF kPositiveColour = RGB(181, 218, 255);
const COLORREF kNegativeColour = RGB(255, 90, 90);
const COLORREF kGuideColour    = RGB(192, 192, 192);
const COLORREF kArrowColour    = RGB(192, 64, 64);
// These are used both for the 3D band quads and for the bars of the value diagram.
const COLORREF kBandPositive   = RGB(0, 0, 255);
const COLORREF kBandNegative   = RGB(255, 0, 0);

// Pen styles of the 2D control.
const long kLineSolid = 0;
const long kFillSolid = 0;
const long kFillNone  = 3;

// The value axis of a diagram takes this share of the length of its position axis.
const double kValueShare = 0.3;
// Text height as a share of the position axis.
const double kTextShare = 0.03;

// Value diagram: row height, bar room and text height (world units), where bars begin.
const double kRowHeight = 10.0;
// The whole value range, zero included, is scaled to this width, starting at kBarLeft.
const double kBarRoom = 100.0;
const double kRowText = 4.0;
const double kBarLeft = 60.0;

// Axis ticks: halving the step stops here, and so does the number of ticks.
const int kMaxHalvings = 64;
// kMaxHalvings bounds the halving loop when nMinCount is large. kMaxTicks bounds the output when
// the step becomes tiny.
const int kMaxTicks = 10000;

// Positions and values (the first value after the position) of an entry's points; whether
// there are two points at least, enough to draw.
bool GetCurve(const CBaseData::CResult& result, std::vector<double>& xs, std::vector<double>& vs)
{
    // Each point takes k numbers, the position first and the value second. Entries of type 1, and
    // strides below two, give no curve.
    const int k = CBaseData::CResult::GetValuesPerPoint(result.m_nType);
    if (k < 2 || result.m_nType == 1)
        return false;
    // Integer division drops a trailing partial point. For example, 7 numbers with k = 3 give 2
    // points.
    const INT_PTR n = result.m_data.GetSize() / k;
    for (INT_PTR i = 0; i < n; ++i) {
        xs.push_back(result.m_data[i * k]);
        vs.push_back(result.m_data[i * k + 1]);
    }
    // An area needs at least two points, so a curve of one point or none is not drawn.
    return xs.size() >= 2;
}

// Drawing scale of the values: the largest one spans the share of the position axis' length.
double ValueScale(const std::vector<double>& xs, const std::vector<double>& vs)
{
    // The 1e-6 floor keeps the scale and the text height above zero when both ends share a
    // position. For example, positions 0 to 10 with a largest |value| of 5 give 0.3 * 10 / 5 =
    // 0.6, so that value is drawn 3 units long.
    const double dLength = std::max(std::fabs(xs.back() - xs.front()), 1e-6);
    double dMaxAbs = 0.0;
    for (double v : vs)
        dMaxAbs = std::max(dMaxAbs, std::fabs(v));
    // When every value is zero, a scale of 1 is used instead of dividing by zero.
    return dMaxAbs > 0.0 ? kValueShare * dLength / dMaxAbs : 1.0;
}

CString FormatValue(const char* pszFormat, int nDigits, double dValue, const CString& strUnit)
{
    CString strText;
    // The format expects the digits, the value and the unit in that order. The CString is cast so
    // that a plain char pointer goes through the varargs.
    strText.Format(pszFormat, nDigits, dValue, (LPCSTR)strUnit);
    return strText;
}

void DrawArea(CVistrel2D* pGraph, double x0, double y0, double x1, double y1)
{
    // The vertices run up at x0 from the axis to y0, across to y1, and down at x1 to the axis,
    // giving the trapezoid between the curve and the zero line.
    const double xs[4] = { x0, x0, x1, x1 };
    const double ys[4] = { 0.0, y0, y1, 0.0 };
    const double dMean = (y0 + y1) / 2.0;
    pGraph->SetPen(static_cast<long>(dMean >= 0.0 ? kPositiveColour : kNegativeColour), kLineSolid, kFillSolid,
                   FALSE);
    pGraph->DrawPolygon(4, xs, ys);
}
}

void CBaseData::CResult::DrawDiagram(CVistrel2D* pGraph)
{
    if (pGraph == NULL)
        return;
    std::vector<double> xs;
    std::vector<double> vs;
    if (!GetCurve(*this, xs, vs))
        return;

    const double dScale = ValueScale(xs, vs);
    // The text height is 3% of the span of the position axis, with the same floor as the scale.
    const double dText = kTextShare * std::max(std::fabs(xs.back() - xs.front()), 1e-6);

    // Areas, split where the values change sign.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const double y0 = vs[i] * dScale;
        const double y1 = vs[i + 1] * dScale;
        // Only a strict sign change is split. A segment with one end exactly at zero already lies
        // on one side and is drawn whole.
        if ((y0 < 0.0 && y1 > 0.0) || (y0 > 0.0 && y1 < 0.0)) {
            // This is linear interpolation of the zero crossing. For example, positions 0 and 2
            // with y0 = 3 and y1 = -1 give xZero = 0 + 2 * 3 / 4 = 1.5.
            const double xZero = xs[i] + (xs[i + 1] - xs[i]) * y0 / (y0 - y1);
            DrawArea(pGraph, xs[i], y0, xZero, 0.0);
            DrawArea(pGraph, xZero, 0.0, xs[i + 1], y1);
        }
        else {
            DrawArea(pGraph, xs[i], y0, xs[i + 1], y1);
        }
    }

    // Guide lines: the axis and both ends.
    pGraph->SetPen(static_cast<long>(kGuideColour), kLineSolid, kFillNone, FALSE);
    // The axis runs along zero from the first position to the last, and the end lines run up to
    // the scaled end values.
    pGraph->DrawLine(xs.front(), 0.0, xs.back(), 0.0);
    pGraph->DrawLine(xs.front(), 0.0, xs.front(), vs.front() * dScale);
    pGraph->DrawLine(xs.back(), 0.0, xs.back(), vs.back() * dScale);

    // Labels at the ends and the extreme values.
    pGraph->SetPen(0, kLineSolid, kFillNone, FALSE);
    // With at least two points these two indices are distinct, so each end is labelled once.
    const size_t ends[2] = { 0, xs.size() - 1 };
    for (size_t i : ends) {
        // m_bAbsolut shows only the magnitude at the ends, while the Max and Min labels below keep
        // the sign.
        const double dValue = m_bAbsolut ? std::fabs(vs[i]) : vs[i];
        pGraph->DrawText(xs[i], vs[i] * dScale, 0.0, dText, FormatValue(kValueFormat, m_nDigits, dValue, m_strUnit));
    }
    // On ties, max_element and min_element return the first point, so the earliest extreme is
    // labelled.
    const auto itMax = std::max_element(vs.begin(), vs.end());
    const auto itMin = std::min_element(vs.begin(), vs.end());
    const size_t nMax = static_cast<size_t>(itMax - vs.begin());
    const size_t nMin = static_cast<size_t>(itMin - vs.begin());
    // The Max label sits one text height above its point and the Min label two text heights below,
    // which keeps the two labels apart when the curve is flat.
    pGraph->DrawText(xs[nMax], vs[nMax] * dScale + dText, 0.0, dText,
                     FormatValue(kMaxFormat, m_nDigits, vs[nMax], m_strUnit));
    pGraph->DrawText(xs[nMin], vs[nMin] * dScale - 2.0 * dText, 0.0, dText,
                     FormatValue(kMinFormat, m_nDigits, vs[nMin], m_strUnit));
}

void CBaseData::CResult::DrawBand3D(CVistrel3D* pGraph)
{
    // Only entries of type 0 get a band.
    if (pGraph == NULL || m_nType != 0)
        return;
    std::vector<double> xs;
    std::vector<double> vs;
    if (!GetCurve(*this, xs, vs))
        return;
    const double dScale = ValueScale(xs, vs);

    // The positions run down the pile axis (z), the values across it (x).
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        // Positions are negated, so a growing position runs toward negative z.
        const float z0 = static_cast<float>(-xs[i]);
        const float z1 = static_cast<float>(-xs[i + 1]);
        // The values use the same scale as the 2D diagram, so the band's width matches it.
        const float v0 = static_cast<float>(vs[i] * dScale);
        const float v1 = static_cast<float>(vs[i + 1] * dScale);
        const float p1[3] = { 0.0f, 0.0f, z0 };
        const float p2[3] = { v0, 0.0f, z0 };
        const float p3[3] = { v1, 0.0f, z1 };
        const float p4[3] = { 0.0f, 0.0f, z1 };
        // The colour follows the mean of the two values. A mean of exactly zero counts as negative
        // here, unlike in DrawArea.
        const bool bPositive = (vs[i] + vs[i + 1]) / 2.0 > 0.0;
        pGraph->SetStyle(static_cast<long>(bPositive ? kBandPositive : kBandNegative), FALSE, "Arial", 10, 0.0f);
        // Each quad lies in the plane y = 0, between the z axis and the scaled values.
        pGraph->DrawQuad(p1, p2, p3, p4, TRUE);
    }
}

void CBaseData::DrawDirectionArrow(CVistrel2D* pGraph, double x, double y, double dLength, int nType, double dAngle)
{
    if (pGraph == NULL || nType == 0)
        return;
    // nType 0 draws nothing, 1 gives form 0, 2 gives -1, and any other value gives 1.
    const double dForm = nType == 1 ? 0.0 : (nType == 2 ? -1.0 : 1.0);
    // Degrees are converted to radians. For example, 90 degrees gives dx = 0 and dy = dLength.
    const double dRadians = dAngle * 3.14159265358979323846 / 180.0;
    const double dx = dLength * std::cos(dRadians);
    const double dy = dLength * std::sin(dRadians);
    // The head length is 20% of the arrow's length, taken as a magnitude so that a negative length
    // still gets a positive head.
    const double dHead = 0.2 * std::fabs(dLength);
    // The arrow is drawn twice: first filled in the arrow colour, then unfilled with colour 0 on
    // top, which gives it an outline.
    pGraph->SetPen(static_cast<long>(kArrowColour), kLineSolid, kFillSolid, FALSE);
    pGraph->DrawArrowLine(x, y, dx, dy, dHead, dForm, 0.0, FALSE);
    pGraph->SetPen(0, kLineSolid, kFillNone, FALSE);
    pGraph->DrawArrowLine(x, y, dx, dy, dHead, dForm, 0.0, FALSE);
}

void CBaseData::ComputeAxisTicks(double a, double b, int nMinCount, CArray<double, double>* pOut)
{
    // The output is cleared first, so earlier ticks never remain.
    pOut->RemoveAll();
    // A span under 1e-8, or a non-finite end, gives a single tick at a.
    if (std::fabs(b - a) < 1e-8 || !std::isfinite(a) || !std::isfinite(b)) {
        pOut->Add(a);
        return;
    }
    // The ends are swapped so that a is the lower one.
    if (b < a)
        std::swap(a, b);
    // The starting step is 10 raised to the truncated power of the span. For a = 0, b = 37 and
    // nMinCount = 5: log10 37 ≈ 1.57 gives a step of 10. Then 37 / 10 truncates to 3, which is
    // below 5, so the step halves to 5. Then 37 / 5 truncates to 7, which is enough.
    double dStep = std::pow(10.0, std::trunc(std::log10(b - a)));
    for (int i = 0; i < kMaxHalvings && std::trunc((b - a) / dStep) < nMinCount; ++i)
        dStep /= 2.0;
    // Continuing that example: dFirst = trunc(-0.5) = 0 and dLast = trunc(7.9) = 7, which gives
    // the ticks 0, 5, …, 35.
    const double dFirst = std::trunc(a / dStep - 0.5);
    const double dLast = std::trunc(b / dStep + 0.5);
    for (double i = dFirst; i <= dLast && pOut->GetSize() < kMaxTicks; i += 1.0)
        pOut->Add(i * dStep);
}

void CBaseData::ResetRange()
{
    // After this, the range is empty, so the first UpdateRange call sets both ends.
    m_fRangeMin = FLT_MAX;
    m_fRangeMax = -FLT_MAX;
}

void CBaseData::UpdateRange(float x)
{
    // NaN and infinity are ignored, so they never widen the range.
    if (!std::isfinite(x))
        return;
    m_fRangeMin = std::min(m_fRangeMin, x);
    m_fRangeMax = std::max(m_fRangeMax, x);
}

void CBaseData::DrawValueDiagram(CVistrel2D* pGraph, const std::vector<LabelledValue>& values, const char* pszUnit)
{
    if (pGraph == NULL || values.empty())
        return;
    // The zero line always lies in the range, so that every bar starts at it.
    ResetRange();
    // Zero is included so that every bar starts at the zero line.
    UpdateRange(0.0f);
    for (const LabelledValue& value : values)
        UpdateRange(static_cast<float>(value.value));
    // The 1e-12 floor covers the case where all values are zero and the range is a single point.
    const double dSpan = std::max(static_cast<double>(m_fRangeMax) - m_fRangeMin, 1e-12);
    const double dScale = kBarRoom / dSpan;
    // For example, values 5 and -15 give the range -15 to 5, a span of 20 and a scale of 5. Then
    // xZero = 60 + 75 = 135, the bar for 5 ends at 160, and the bar for -15 ends at 60.
    const double xZero = kBarLeft - m_fRangeMin * dScale;
    const CString strUnit = pszUnit != NULL ? pszUnit : "";

    for (size_t i = 0; i < values.size(); ++i) {
        const LabelledValue& value = values[i];
        // Rows go downward by kRowHeight each, and a bar fills the top 70% of its row.
        const double yTop = -static_cast<double>(i) * kRowHeight;
        const double yBottom = yTop - 0.7 * kRowHeight;
        pGraph->SetPen(0, kLineSolid, kFillNone, FALSE);
        // The label is drawn even for a non-finite value; only its bar and value text are skipped.
        pGraph->DrawText(0.0, yBottom, 0.0, kRowText, value.text);
        if (!std::isfinite(value.value))
            continue;
        const double xEnd = xZero + value.value * dScale;
        const double xs[4] = { xZero, xZero, xEnd, xEnd };
        const double ys[4] = { yBottom, yTop, yTop, yBottom };
        pGraph->SetPen(static_cast<long>(value.value >= 0.0 ? kBandPositive : kBandNegative), kLineSolid, kFillSolid,
                       FALSE);
        pGraph->DrawPolygon(4, xs, ys);
        CString strValue;
        if (strUnit.IsEmpty())
            strValue.Format(kPlainValueFormat, value.value);
        else
            strValue.Format(kUnitValueFormat, value.value, (LPCSTR)strUnit);
        pGraph->SetPen(0, kLineSolid, kFillNone, FALSE);
        // The value text starts half a text height right of whichever lies further right, the
        // bar's end or the zero line.
        pGraph->DrawText(std::max(xZero, xEnd) + 0.5 * kRowText, yBottom, 0.0, kRowText, strValue);
    }

    // The zero line and the range's ends below the rows.
    const double yAxis = -static_cast<double>(values.size()) * kRowHeight;
    pGraph->SetPen(static_cast<long>(kGuideColour), kLineSolid, kFillNone, FALSE);
    // The zero line runs from a little above the first row down to the axis.
    pGraph->DrawLine(xZero, kRowHeight * 0.3, xZero, yAxis);
    pGraph->DrawLine(kBarLeft, yAxis, kBarLeft + kBarRoom, yAxis);
    CString strMin;
    CString strMax;
    // The range ends are printed from the float range, so they carry float rounding.
    strMin.Format(kRangeFormat, static_cast<double>(m_fRangeMin));
    strMax.Format(kRangeFormat, static_cast<double>(m_fRangeMax));
    pGraph->SetPen(0, kLineSolid, kFillNone, FALSE);
    pGraph->DrawText(kBarLeft, yAxis - 1.5 * kRowText, 0.0, kRowText, strMin);
    pGraph->DrawText(kBarLeft + kBarRoom, yAxis - 1.5 * kRowText, 0.0, kRowText, strMax);
}
