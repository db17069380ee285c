// View set-up, fitting, text metrics, the style setters and saving of the drawing context.
#include "CDrawContext.h"

#include "CDrawColors.h"
#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "NumberHelpers.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255);
const double kPinSize = 0.0001;
}

double CDrawContext::SetupView(CVistrel2D* pControl, double x1, double y1, double x2, double y2, double percent,
                               double* pTextSize, bool bApply, bool bClear)
{
    // A null control returns 0 and leaves *pTextSize unset. Otherwise the size is returned whether
    // or not bApply is set.
    if (!pControl)
        return 0.0;
    if (bClear)
        pControl->Clear();
    // The caller sets its own line afterwards; these two stay.
    m_style.lineColour = kWhite;
    m_style.lineStyle = 4;
    SendPen(pControl);
    // The diagonal makes the box part of the drawing before ZoomExtent and FitView read the
    // extent. Without bClear, earlier content is read along with it.
    pControl->DrawLine(x1, y1, x2, y2);
    pControl->ZoomExtent();
    pControl->ZoomWindow(0.0, 0.0, 0.0, 0.0);
    XY min = { 0.0, 0.0 };
    XY max = { 0.0, 0.0 };
    FitView(pControl, min, max, true);
    // size is a percentage of the fitted height. A 100 by 50 box in a square window fits to height
    // 100, so percent 3 gives 3.
    const double size = AbsDifference(max.y, min.y) * percent * 0.01;
    // Clearing removes the diagonal and the pins again.
    if (bClear)
        pControl->Clear();
    // Without bApply the size is only returned, and m_style keeps the white style 4 line set
    // above.
    if (bApply) {
        m_style.textHeight = static_cast<float>(size);
        m_style.fontSize = 16;
        SendPen(pControl);
    }
    if (pTextSize)
        *pTextSize = size;
    return size;
}

void CDrawContext::FitView(CVistrel2D* pControl, XY& min, XY& max, bool bPin)
{
    if (!pControl)
        return;
    pControl->ZoomExtent();
    RECT rc = { 0, 0, 0, 0 };
    pControl->GetClientRect(&rc);
    pControl->SetAutoExtent(FALSE);
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
    pControl->GetWorldWindow(&xMin, &yMin, &xMax, &yMax);

    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    const double width = AbsDifference(xMax, xMin);
    const double height = AbsDifference(yMax, yMin);
    // A window without area or an extent that is a single point has no proportions to fit.
    if (cx > 0 && cy > 0 && (width > 0.0 || height > 0.0)) {
        // r is the window's width to height in pixels and w is the world's. The short direction
        // gains half the shortfall on each side. A 100 by 50 world in a 400 by 400 window gives r
        // = 1 and w = 2, so dy = (100 - 50) * 0.5 = 25 on each side of y. A zero height makes w
        // infinite and takes the dy branch; a zero width makes w 0 and takes the dx branch.
        const double r = static_cast<double>(cx) / static_cast<double>(cy);
        const double w = width / height;
        double dx = 0.0;
        double dy = 0.0;
        if (r > w)
            dx = (height * r - height * w) * 0.5;
        else
            dy = (width / r - width / w) * 0.5;
        // The padded bounds are only returned and pinned; the control's world window is not set
        // here.
        xMin -= dx;
        xMax += dx;
        yMin -= dy;
        yMax += dy;
    }

    if (bPin) {
        // Two invisible markers make the fitted corners part of the drawing, so that a later
        // zoom to the whole drawing keeps the proportions.
        const COLORREF lineColour = m_style.lineColour;
        const int lineStyle = m_style.lineStyle;
        m_style.lineColour = kWhite;
        m_style.lineStyle = 4;
        SendPen(pControl);
        pControl->DrawMarker(xMin, yMin, kPinSize);
        pControl->DrawMarker(xMax, yMax, kPinSize);
        m_style.lineColour = lineColour;
        m_style.lineStyle = lineStyle;
        SendPen(pControl);
    }
    // Without padding these hold the world window as it was read.
    min = XY{ xMin, yMin };
    max = XY{ xMax, yMax };
}

// Each fitted getter runs FitView with pinning, so every call adds two more markers to the
// drawing.
XY CDrawContext::GetFittedMin(CVistrel2D* pControl)
{
    XY min = { 0.0, 0.0 };
    XY max = { 0.0, 0.0 };
    FitView(pControl, min, max, true);
    return min;
}

XY CDrawContext::GetFittedMax(CVistrel2D* pControl)
{
    XY min = { 0.0, 0.0 };
    XY max = { 0.0, 0.0 };
    FitView(pControl, min, max, true);
    return max;
}

double CDrawContext::GetFittedWidth(CVistrel2D* pControl)
{
    XY min = { 0.0, 0.0 };
    XY max = { 0.0, 0.0 };
    FitView(pControl, min, max, true);
    return AbsDifference(max.x, min.x);
}

double CDrawContext::GetFittedHeight(CVistrel2D* pControl)
{
    XY min = { 0.0, 0.0 };
    XY max = { 0.0, 0.0 };
    FitView(pControl, min, max, true);
    return AbsDifference(max.y, min.y);
}

// Reads the world window as it stands, with no fitting or markers; a null control gives (0, 0).
XY CDrawContext::GetWorldMin(CVistrel2D* pControl)
{
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
    if (pControl)
        pControl->GetWorldWindow(&xMin, &yMin, &xMax, &yMax);
    return XY{ xMin, yMin };
}

XY CDrawContext::GetWorldMax(CVistrel2D* pControl)
{
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
    if (pControl)
        pControl->GetWorldWindow(&xMin, &yMin, &xMax, &yMax);
    return XY{ xMax, yMax };
}

double CDrawContext::CalcTextSize(CVistrel2D* pControl, double width, double height, double percent)
{
    // A fresh context leaves this object's style alone. The control is still cleared before and
    // after the measurement, so its content is lost.
    CDrawContext dc;
    return dc.SetupView(pControl, 0.0, 0.0, width, height, percent, NULL, false, true);
}

void CDrawContext::ZoomExtent(CVistrel2D* pControl)
{
    if (pControl)
        pControl->ZoomExtent();
}

void CDrawContext::EndDrawing(CVistrel2D* pControl)
{
    if (!pControl)
        return;
    pControl->Refresh();
    pControl->ZoomWindow(0.0, 0.0, 0.0, 0.0);
}

void ShowStatusText(CVistrel2D* pControl, const char* pszText)
{
    if (!pControl)
        return;
    // The white diagonal from (0, 0) to (1, 1) gives ZoomExtent a unit square to frame before the
    // title is set.
    pControl->Clear();
    pControl->SetPen(kWhite, 3, 3, TRUE);
    pControl->DrawLine(0.0, 0.0, 1.0, 1.0);
    pControl->ZoomExtent();
    pControl->SetPen(kWhite, 4, 3, FALSE);
    pControl->DrawRectangle(0.0, 0.0, 1.0, 0.0);
    pControl->SetTitle(pszText, 4, 16);
    pControl->Refresh();
    pControl->ZoomWindow(0.0, 0.0, 0.0, 0.0);
}

double CDrawContext::GetTextWidth(CVistrel2D* pControl, const char* pszText)
{
    return GetTextWidth(pControl, pszText, -1.0f);
}

double CDrawContext::GetTextWidth(CVistrel2D* pControl, const char* pszText, float height)
{
    if (!pControl)
        return 0.0;
    // A height of exactly -1 stands for the current text height in m_style.
    return pControl->GetTextWidth(height == -1.0f ? m_style.textHeight : height, pszText);
}

// 2D setters

void CDrawContext::SetLine(CVistrel2D* pControl, COLORREF colour, int lineStyle)
{
    m_style.lineColour = colour;
    m_style.lineStyle = lineStyle;
    ApplyPen(pControl);
}

void CDrawContext::SetLineColour(CVistrel2D* pControl, COLORREF colour, bool bAlsoFill)
{
    m_style.lineColour = colour;
    if (bAlsoFill)
        m_style.fillColour = colour;
    ApplyPen(pControl);
}

void CDrawContext::SetLineStyle(CVistrel2D* pControl, int lineStyle)
{
    m_style.lineStyle = lineStyle;
    ApplyPen(pControl);
}

void CDrawContext::SetFill(CVistrel2D* pControl, COLORREF colour, int fillStyle)
{
    m_style.fillColour = colour;
    m_style.fillStyle = fillStyle;
    ApplyPen(pControl);
}

void CDrawContext::SetFillColour(CVistrel2D* pControl, COLORREF colour)
{
    m_style.fillColour = colour;
    ApplyPen(pControl);
}

void CDrawContext::SetFillStyle(CVistrel2D* pControl, int fillStyle)
{
    m_style.fillStyle = fillStyle;
    ApplyPen(pControl);
}

void CDrawContext::SetLineAndFill(CVistrel2D* pControl, COLORREF lineColour, int lineStyle, COLORREF fillColour,
                                  int fillStyle)
{
    m_style.lineColour = lineColour;
    m_style.lineStyle = lineStyle;
    m_style.fillColour = fillColour;
    m_style.fillStyle = fillStyle;
    ApplyPen(pControl);
}

void CDrawContext::SetFontName(CVistrel2D* pControl, const char* pszFont)
{
    m_style.fontName = pszFont;
    ApplyPen(pControl);
}

void CDrawContext::SetFont(CVistrel2D* pControl, const char* pszFont, float textHeight)
{
    m_style.fontName = pszFont;
    m_style.textHeight = textHeight;
    ApplyPen(pControl);
}

void CDrawContext::SetTextSize(CVistrel2D* pControl, float textHeight, short fontSize)
{
    m_style.textHeight = textHeight;
    m_style.fontSize = fontSize;
    ApplyPen(pControl);
}

void CDrawContext::SetFontSize(CVistrel2D* pControl, float textHeight, short fontSize)
{
    SetTextSize(pControl, textHeight, fontSize);
}

void CDrawContext::SetPenFlag(CVistrel2D* pControl, int flag)
{
    m_style.flag = flag;
    ApplyPen(pControl);
}

void CDrawContext::ApplyPen(CVistrel2D* pControl)
{
    // ApplyPen sends only with a control. Passing nullptr, as the figure methods and 3D setters
    // do, updates m_style alone.
    if (pControl)
        SendPen(pControl);
}

// 3D setters: the 2D setters store the same fields and send nothing without a 2D control.

void CDrawContext::SetLine3D(CVistrel3D* pControl, COLORREF colour, int lineStyle)
{
    SetLine(nullptr, colour, lineStyle);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetLineColour3D(CVistrel3D* pControl, COLORREF colour, bool bAlsoFill)
{
    SetLineColour(nullptr, colour, bAlsoFill);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetLineStyle3D(CVistrel3D* pControl, int lineStyle)
{
    SetLineStyle(nullptr, lineStyle);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetFill3D(CVistrel3D* pControl, COLORREF colour, int fillStyle)
{
    SetFill(nullptr, colour, fillStyle);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetFillColour3D(CVistrel3D* pControl, COLORREF colour)
{
    SetFillColour(nullptr, colour);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetFillStyle3D(CVistrel3D* pControl, int fillStyle)
{
    SetFillStyle(nullptr, fillStyle);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetLineAndFill3D(CVistrel3D* pControl, COLORREF lineColour, int lineStyle, COLORREF fillColour,
                                    int fillStyle)
{
    SetLineAndFill(nullptr, lineColour, lineStyle, fillColour, fillStyle);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetFontName3D(CVistrel3D* pControl, const char* pszFont)
{
    SetFontName(nullptr, pszFont);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetFont3D(CVistrel3D* pControl, const char* pszFont, float textHeight)
{
    SetFont(nullptr, pszFont, textHeight);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetTextSize3D(CVistrel3D* pControl, float textHeight, short fontSize)
{
    SetTextSize(nullptr, textHeight, fontSize);
    ApplyStyle3D(pControl);
}

void CDrawContext::SetFontSize3D(CVistrel3D* pControl, float textHeight, short fontSize)
{
    SetTextSize3D(pControl, textHeight, fontSize);
}

void CDrawContext::SetStyleFlag3D(CVistrel3D* pControl, BYTE flag3D)
{
    m_style.flag3D = flag3D;
    ApplyStyle3D(pControl);
}

void CDrawContext::ApplyStyle3D(CVistrel3D* pControl)
{
    if (pControl)
        SendStyle3D(pControl);
}

void CDrawContext::SetFullSegments(CVistrel3D* pControl, BYTE fullSegments)
{
    m_style.fullSegments = fullSegments;
    ApplyStyle3D(pControl);
}

// Saving and tags

void CDrawContext::SaveStyle()
{
    // Only one style is saved; a second SaveStyle overwrites the first.
    m_savedStyle.Copy(m_style);
}

void CDrawContext::RestoreStyle(CVistrel2D* pControl)
{
    // With a null control nothing is restored, and m_style keeps its current values.
    if (!pControl)
        return;
    m_style.Copy(m_savedStyle);
    SendPen(pControl);
    SendPen(pControl);
}

void CDrawContext::RestoreStyle3D(CVistrel3D* pControl)
{
    // As in RestoreStyle, a null control leaves m_style unrestored.
    if (!pControl)
        return;
    m_style.Copy(m_savedStyle);
    SendStyle3D(pControl);
    SendStyle3D(pControl);
}

void CDrawContext::TagObject(CVistrel2D* pControl, long nId)
{
    if (!pControl)
        return;
    // A non-zero id tags with 2 and sends a fixed blue pen straight to the control, leaving
    // m_style untouched. Zero clears the tag and resends m_style, putting the earlier pen back.
    if (nId != 0) {
        pControl->SetObjectTag(nId, 2);
        pControl->SetPen(RGB(64, 64, 192), 0, 3, TRUE);
    } else {
        pControl->SetObjectTag(0, 0);
        SendPen(pControl);
    }
}

void CDrawContext::UpdateScene3D(CVistrel3D* pControl)
{
    if (pControl)
        pControl->UpdateScene();
}

void CDrawContext::SetBackground3D(CVistrel3D* pControl, COLORREF colour)
{
    if (!pControl)
        return;
    // The all-ones COLORREF selects PaletteBackground3D; any other value is used as given.
    pControl->SetBackground(colour == static_cast<COLORREF>(-1) ? PaletteBackground3D : colour);
}
