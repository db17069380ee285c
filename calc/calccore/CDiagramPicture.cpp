/*
 * Draws panels of curves over depth side by side into one EMF picture and returns its bytes. All
 * panels share one vertical depth scale, taken from the smallest and largest depth of any panel,
 * while each panel scales its own values horizontally. Render first finds that depth range, then
 * draws the depth scale, each panel's frame, titles, curves, zero axis and extreme-value labels,
 * and last the ground and water lines across all panels. It restores the selected GDI objects
 * before ending the drawing and deleting them. An empty vector comes back when there is no depth
 * range or drawing cannot begin.
 */
#include "CDiagramPicture.h"

#include "CEmfPicture.h"
#include "CRtfDocument.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

// Layout in tenths of a millimetre.
const int kLeft = 140;
const int kTop = 130;
const int kPanelWidth = 380;
const int kPanelHeight = 1000;
const int kGap = 80;
const int kBottom = 60;
const int kTextHeight = 26;

// Texts of CDiagramPicture
const char* const kDepth = "z [m]";

// Moves each channel three quarters of the way to white, so that fills stay lighter than their
// curve: 0 becomes 255 - 255/4 = 192, and 128 becomes 255 - 127/4 = 224.
COLORREF Lighter(COLORREF c)
{
    return RGB(255 - (255 - GetRValue(c)) / 4, 255 - (255 - GetGValue(c)) / 4, 255 - (255 - GetBValue(c)) / 4);
}

// Aims at about six intervals, rounding dRange/6 up to 1, 2, 5 or 10 times a power of ten: a range
// of 17 gives 2.83, which becomes 5, and 0.9 gives 0.15, which becomes 0.2. dRange must be
// positive for log10, which Render ensures.
double NiceStep(double dRange)
{
    const double dRaw = dRange / 6.0;
    const double dPow = std::pow(10.0, std::floor(std::log10(dRaw)));
    for (double f : { 1.0, 2.0, 5.0, 10.0 }) {
        if (f * dPow >= dRaw)
            return f * dPow;
    }
    return 10.0 * dPow;
}

void TextAt(HDC hdc, int x, int y, const std::string& str, UINT nAlign)
{
    SetTextAlign(hdc, nAlign);
    TextOutA(hdc, x, y, str.c_str(), static_cast<int>(str.size()));
}

void Line(HDC hdc, int x1, int y1, int x2, int y2)
{
    MoveToEx(hdc, x1, y1, NULL);
    LineTo(hdc, x2, y2);
}

} // namespace

CDiagramPicture::CDiagramPicture(double dGround, double dWater)
    : m_dGround(dGround)
    , m_dWater(dWater)
    , m_strAxis(kDepth)
{
}

std::vector<unsigned char> CDiagramPicture::Render() const
{
    std::vector<unsigned char> bytes;
    // The first depth seen initialises both ends (bAny), so the range is not pulled towards zero.
    double dTop = 0.0;
    double dBottom = 0.0;
    bool bAny = false;
    for (const CPanel& p : m_panels) {
        for (double z : p.depths) {
            dTop = bAny ? std::min(dTop, z) : z;
            dBottom = bAny ? std::max(dBottom, z) : z;
            bAny = true;
        }
    }
    // A single depth or none would make DepthY divide by zero.
    if (!bAny || !(dBottom > dTop))
        return bytes;

    // Each panel takes its width plus a gap after the left margin; the gap after the last panel is
    // the right margin.
    const int nWidth = kLeft + static_cast<int>(m_panels.size()) * (kPanelWidth + kGap);
    const int nHeight = kTop + kPanelHeight + kBottom;
    HDC hdc = CEmfPicture::BeginDrawing(nWidth, nHeight, 10);
    if (!hdc)
        return bytes;
    SetBkMode(hdc, TRANSPARENT);

    // A negative height asks GDI for the character height rather than the cell height.
    HFONT hFont = CreateFontA(-kTextHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    HFONT hBold = CreateFontA(-kTextHeight - 4, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    HPEN hFramePen = CreatePen(PS_SOLID, 2, RGB(128, 128, 128));
    HPEN hAxisPen = CreatePen(PS_SOLID, 4, RGB(0, 0, 0));
    HPEN hGroundPen = CreatePen(PS_SOLID, 5, RGB(139, 90, 43));
    HPEN hWaterPen = CreatePen(PS_DASH, 1, RGB(0, 0, 255));
    HGDIOBJ hOldFont = SelectObject(hdc, hFont);
    HGDIOBJ hOldPen = SelectObject(hdc, hFramePen);
    HGDIOBJ hOldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));

    // Maps dTop to kTop and dBottom to the panel's bottom, rounded, so depth grows downwards.
    auto DepthY = [&](double z) { return kTop + static_cast<int>((z - dTop) / (dBottom - dTop) * kPanelHeight + 0.5); };

    // Depth scale at the left.
    const double dStep = NiceStep(dBottom - dTop);
    TextAt(hdc, kLeft - 20, kTop - 10, m_strAxis, TA_RIGHT | TA_BOTTOM);
    // Ticks start at the first multiple of the step at or below the top; the 1e-9 keeps the bottom
    // tick despite round-off from the repeated additions. Steps below 1 get one decimal.
    for (double z = std::ceil(dTop / dStep) * dStep; z <= dBottom + 1e-9; z += dStep) {
        const int y = DepthY(z);
        Line(hdc, kLeft - 12, y, kLeft, y);
        TextAt(hdc, kLeft - 18, y - kTextHeight / 2, CRtfDocument::Num(z, dStep < 1.0 ? 1 : 0), TA_RIGHT | TA_TOP);
    }

    for (size_t k = 0; k < m_panels.size(); ++k) {
        const CPanel& panel = m_panels[k];
        const int x0 = kLeft + static_cast<int>(k) * (kPanelWidth + kGap);
        // Starting at 0 keeps zero inside every value range, so the zero axis is always within the
        // panel: values 2 to 8 are drawn over 0 to 8.
        double dMin = 0.0;
        double dMax = 0.0;
        for (const CSeries& s : panel.series) {
            for (double v : s.values) {
                dMin = std::min(dMin, v);
                dMax = std::max(dMax, v);
            }
        }
        // An all-zero or flat panel gets a range of 1, which avoids dividing by zero in ValueX.
        if (dMax - dMin < 1e-12)
            dMax = dMin + 1.0;
        const int nInner = kPanelWidth - 40;
        auto ValueX = [&](double v) { return x0 + 20 + static_cast<int>((v - dMin) / (dMax - dMin) * nInner + 0.5); };

        SelectObject(hdc, hFramePen);
        SelectObject(hdc, GetStockObject(NULL_BRUSH));
        Rectangle(hdc, x0, kTop, x0 + kPanelWidth, kTop + kPanelHeight);
        SelectObject(hdc, hBold);
        TextAt(hdc, x0 + kPanelWidth / 2, kTop - 60, panel.strTitle, TA_CENTER | TA_BOTTOM);
        SelectObject(hdc, hFont);
        TextAt(hdc, x0 + kPanelWidth / 2, kTop - 20, "[" + panel.strUnit + "]", TA_CENTER | TA_BOTTOM);

        const int xZero = ValueX(0.0);
        const size_t n = panel.depths.size();
        for (const CSeries& s : panel.series) {
            // A series whose length differs from the depths, or one with fewer than two points, is
            // left out.
            if (s.values.size() != n || n < 2)
                continue;
            std::vector<POINT> pts;
            pts.reserve(n + 2);
            // A filled curve is closed through the zero line at its first and last depth, so the
            // area between curve and axis is filled.
            if (s.bFilled)
                pts.push_back({ xZero, DepthY(panel.depths.front()) });
            for (size_t i = 0; i < n; ++i)
                pts.push_back({ ValueX(s.values[i]), DepthY(panel.depths[i]) });
            if (s.bFilled)
                pts.push_back({ xZero, DepthY(panel.depths.back()) });
            HPEN hPen = CreatePen(PS_SOLID, 4, s.colour);
            SelectObject(hdc, hPen);
            if (s.bFilled) {
                HBRUSH hBrush = CreateSolidBrush(Lighter(s.colour));
                SelectObject(hdc, hBrush);
                // The fill is drawn without an outline; the curve then goes over it without the
                // two closing points (pts + 1, n points).
                SelectObject(hdc, GetStockObject(NULL_PEN));
                Polygon(hdc, pts.data(), static_cast<int>(pts.size()));
                SelectObject(hdc, hPen);
                SelectObject(hdc, GetStockObject(NULL_BRUSH));
                DeleteObject(hBrush);
                Polyline(hdc, pts.data() + 1, static_cast<int>(n));
            } else {
                Polyline(hdc, pts.data(), static_cast<int>(n));
            }
            // The series pen is deselected before it is deleted, since GDI does not free an object
            // that is still selected.
            SelectObject(hdc, hFramePen);
            DeleteObject(hPen);
        }
        SelectObject(hdc, hAxisPen);
        Line(hdc, xZero, kTop, xZero, kTop + kPanelHeight);

        // Extreme values of the first curve, written at their depth.
        if (!panel.series.empty() && panel.series.front().values.size() == n && n > 0) {
            const std::vector<double>& v = panel.series.front().values;
            const size_t iMax = static_cast<size_t>(std::max_element(v.begin(), v.end()) - v.begin());
            const size_t iMin = static_cast<size_t>(std::min_element(v.begin(), v.end()) - v.begin());
            SetTextColor(hdc, RGB(0, 0, 0));
            // Beside the curve's point, on the side away from the zero line where there is room,
            // on white: a label over the curve or a grid line could not be read.
            const auto label = [&](double dValue, int y) {
                const std::string strText = CRtfDocument::Num(dValue, panel.nDigits);
                SIZE size = {};
                GetTextExtentPoint32A(hdc, strText.c_str(), static_cast<int>(strText.size()), &size);
                const int x = ValueX(dValue);
                // A positive value's label goes right when it fits inside the frame, and a
                // negative value's label goes right only when there is no room on the left.
                const bool bRight = dValue > 0.0 ? x + 8 + size.cx <= x0 + kPanelWidth - 4 : x - 8 - size.cx < x0 + 4;
                SetBkMode(hdc, OPAQUE);
                SetBkColor(hdc, RGB(255, 255, 255));
                TextAt(hdc, bRight ? x + 8 : x - 8, y, strText, (bRight ? TA_LEFT : TA_RIGHT) | TA_TOP);
                SetBkMode(hdc, TRANSPARENT);
            };
            // Only a positive maximum or a negative minimum is written, so zeros stay unlabelled.
            if (v[iMax] > 1e-9)
                label(v[iMax], DepthY(panel.depths[iMax]) - kTextHeight - 4);
            if (v[iMin] < -1e-9)
                label(v[iMin], DepthY(panel.depths[iMin]) + 4);
        }
    }

    // Ground surface and water table across all panels.
    const int xEnd = nWidth - kGap;
    // The lines are drawn only within the depth range, which also keeps them inside the frames.
    if (m_dGround >= dTop && m_dGround <= dBottom) {
        SelectObject(hdc, hGroundPen);
        Line(hdc, kLeft, DepthY(m_dGround), xEnd, DepthY(m_dGround));
    }
    if (m_dWater >= dTop && m_dWater <= dBottom) {
        SelectObject(hdc, hWaterPen);
        Line(hdc, kLeft, DepthY(m_dWater), xEnd, DepthY(m_dWater));
    }

    // The original objects are put back before EndDrawing and before the created ones are deleted.
    SelectObject(hdc, hOldFont);
    SelectObject(hdc, hOldPen);
    SelectObject(hdc, hOldBrush);
    bytes = CEmfPicture::EndDrawing(hdc);
    DeleteObject(hFont);
    DeleteObject(hBold);
    DeleteObject(hFramePen);
    DeleteObject(hAxisPen);
    DeleteObject(hGroundPen);
    DeleteObject(hWaterPen);
    return bytes;
}
