// 2D figures of the drawing context: point marks and the envelope diagram of a result along a
// member.
#include "CDrawContext.h"

#include <algorithm>
#include <cmath>

#include "CVistrel2D.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"

namespace {
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// A value at a station of the envelope, in the diagram's local coordinates (x along the
// baseline from its start, z across it).
struct Station
{
    double x;
    double zmin;
    double zmax;
};

struct Label
{
    XY pos;
    CString text;
};

// Indexes that carry a label: the ends when not nearly 0, and the strict local extremes.
std::vector<size_t> LabelIndexes(const std::vector<double>& z)
{
    std::vector<size_t> indexes;
    const size_t n = z.size();
    if (std::fabs(z[0]) > 0.01)
        indexes.push_back(0);
    for (size_t i = 1; n >= 3 && i + 1 < n; ++i) {
        const bool bMax = z[i - 1] < z[i] && z[i] > z[i + 1];
        const bool bMin = z[i] < z[i - 1] && z[i] < z[i + 1];
        if (bMax || bMin)
            indexes.push_back(i);
    }
    if (std::fabs(z[n - 1]) > 0.01)
        indexes.push_back(n - 1);
    return indexes;
}
}

void CDrawContext::DrawPointMark(CVistrel2D* pControl, XY p, double size, bool bWithCoordinates, COLORREF colour,
                                 const char* pszCaption)
{
    if (!pControl)
        return;
    SaveStyle();
    pControl->SetPen(colour, m_style.lineStyle, m_style.fillStyle, FALSE);
    pControl->DrawLine(p.x - size, p.y, p.x + size, p.y);
    pControl->DrawLine(p.x, p.y - size, p.x, p.y + size);
    if (bWithCoordinates) {
        const float textHeight = m_style.textHeight;
        m_style.textHeight = static_cast<float>(size * 0.25);
        const CString text = "(" + FormatDouble(p.x, 2) + "," + FormatDouble(p.y, 2) + ") " + pszCaption;
        DrawText(pControl, p.x, p.y, text, 0);
        m_style.textHeight = textHeight;
    }
    RestoreStyle(pControl);
}

void CDrawContext::DrawPointMarks(CVistrel2D* pControl, XYVector points, double size, bool bWithCoordinates,
                                  COLORREF colour, const char* pszCaption)
{
    for (const XY& p : points)
        DrawPointMark(pControl, p, size, bWithCoordinates, colour, pszCaption);
}

void CDrawContext::DrawEnvelopeDiagram(CVistrel2D* pControl, XY c1, XY c2, double angle, fXZZVector values, int nMode,
                                       COLORREF fillColour)
{
    if (!pControl || values.empty())
        return;
    const size_t count = values.size();
    const double boxX = std::min(c1.x, c2.x);
    const double boxY = std::min(c1.y, c2.y);
    const double length = AbsDifference(c1.x, c2.x);
    const double height = AbsDifference(c1.y, c2.y);

    // Positive values lie below the baseline.
    std::vector<Station> stations(count);
    std::vector<double> givenMin(count);
    std::vector<double> givenMax(count);
    for (size_t i = 0; i < count; ++i) {
        givenMin[i] = values[i].zmin;
        givenMax[i] = values[i].zmax;
        stations[i] = Station{ values[i].x, -givenMin[i], -givenMax[i] };
    }
    double xLow = stations[0].x, xHigh = stations[0].x;
    double zLow = stations[0].zmin, zHigh = stations[0].zmin;
    for (const Station& s : stations) {
        xLow = std::min(xLow, s.x);
        xHigh = std::max(xHigh, s.x);
        zLow = std::min(zLow, std::min(s.zmin, s.zmax));
        zHigh = std::max(zHigh, std::max(s.zmin, s.zmax));
    }
    // The band takes at most half the box height on each side. A member of no length or a
    // result of nothing but zeros draws flat rather than dividing by zero.
    const double xRange = xHigh - xLow;
    const double zRange = std::max(std::fabs(zLow), std::fabs(zHigh));
    const double sx = xRange > 0.0 ? length / xRange : 0.0;
    const double sz = zRange > 0.0 ? height / zRange * 0.5 : 0.0;

    const bool bFromEnd = nMode == 2;
    if (bFromEnd) {
        std::reverse(stations.begin(), stations.end());
        for (Station& s : stations)
            s.x = xLow + xHigh - s.x;
    }
    for (Station& s : stations) {
        s.x = (s.x - xLow) * sx;
        s.zmin *= sz;
        s.zmax *= sz;
    }

    // Labels at the ends and extremes of the values as given; a label close to the one before
    // it (or to the start of the baseline) keeps its place but loses its text.
    std::vector<Label> labels;
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<double>& given = pass == 0 ? givenMin : givenMax;
        XY previous = { 0.0, 0.0 };
        for (size_t k : LabelIndexes(given)) {
            const Station& s = stations[bFromEnd ? count - 1 - k : k];
            const XY pos = { s.x, pass == 0 ? s.zmin : s.zmax };
            CString text = FormatDouble(given[k], 2);
            if (std::fabs(pos.x - previous.x) < 0.05 * length && std::fabs(pos.y - previous.y) < 0.05 * height)
                text.Empty();
            labels.push_back(Label{ pos, text });
            previous = pos;
        }
    }

    XYVector band;
    band.push_back(XY{ 0.0, 0.0 });
    for (const Station& s : stations)
        band.push_back(XY{ s.x, s.zmin });
    band.push_back(XY{ length, 0.0 });
    for (size_t i = count; i-- > 0;)
        band.push_back(XY{ stations[i].x, stations[i].zmax });
    XYVector baseline;
    baseline.push_back(XY{ 0.0, 0.0 });
    baseline.push_back(XY{ length, 0.0 });
    XYVector positions;
    for (const Label& label : labels)
        positions.push_back(label.pos);

    // Into place: turned about the start of the baseline (mode 2: about its far end).
    const double shift = bFromEnd ? length : 0.0;
    for (XYVector* points : { &band, &baseline, &positions }) {
        MovePoints(*points, -shift, 0.0);
        RotateMovePoints(*points, angle, boxX + shift, boxY + height / 2.0);
    }

    // The point marks save the style themselves; this figure keeps its own start.
    const DrawStyle start = m_style;
    SetLineAndFill(pControl, kBlack, 0, fillColour, 0);
    DrawPolygon(pControl, band);
    SetLineAndFill(pControl, kBlack, 1, kWhite, 3);
    DrawLine(pControl, baseline[0].x, baseline[0].y, baseline[1].x, baseline[1].y);
    SetLineStyle(pControl, 0);
    for (size_t i = 0; i < labels.size(); ++i) {
        const XY& pos = positions[i];
        pControl->SetObjectTag(0, 0);
        SendPen(pControl);
        pControl->DrawText(pos.x, pos.y, RadToDeg(angle), m_style.textHeight, labels[i].text);
        pControl->SetObjectTag(0, 0);
        DrawPointMark(pControl, pos, m_style.textHeight / 3.0, false, kBlack, "");
    }
    PutBackStyle(pControl, start);
}
