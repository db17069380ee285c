// The context, its style plumbing and the start and title of a 2D drawing.
#include "CDrawContext.h"

#include "CVistrel2D.h"
#include "CVistrel3D.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255);
}

CDrawContext::CDrawContext()
{
}

void CDrawContext::SendPen(CVistrel2D* pControl)
{
    // The whole stored pen goes out in one call, and a nonzero flag becomes the last argument.
    pControl->SetPen(m_style.lineColour, m_style.lineStyle, m_style.fillStyle, m_style.flag != 0);
}

void CDrawContext::SendStyle3D(CVistrel3D* pControl)
{
    pControl->SetStyle(m_style.lineColour, m_style.flag3D != 0, m_style.fontName, static_cast<short>(m_style.fontSize),
                       m_style.textHeight);
}

// Both copies take the start style, so a later RestoreStyle also returns to it.
void CDrawContext::PutBackStyle(CVistrel2D* pControl, const DrawStyle& start)
{
    m_style.Copy(start);
    m_savedStyle.Copy(start);
    SendPen(pControl);
    SendPen(pControl);
}

void CDrawContext::PutBackStyle3D(CVistrel3D* pControl, const DrawStyle& start)
{
    m_style.Copy(start);
    m_savedStyle.Copy(start);
    SendStyle3D(pControl);
    SendStyle3D(pControl);
}

// The returned copy is taken after saving, meant to be handed to PutBackStyle when the figure
// ends.
DrawStyle CDrawContext::BeginFigure()
{
    SaveStyle();
    return m_style;
}

bool CDrawContext::HasText(const char* pszText)
{
    // A null pointer and an empty string both count as no text.
    return pszText && *pszText;
}

void CDrawContext::StartDrawing(CVistrel2D* pControl, double x1, double y1, double x2, double y2, COLORREF colour,
                                int nUnused)
{
    if (!pControl)
        return;
    pControl->Clear();
    // m_style keeps this colour and the last line style afterwards, so the drawing that follows
    // starts in them.
    m_style.lineColour = colour;
    m_style.lineStyle = 4;
    SendPen(pControl);
    // Only a colour other than white gets the second pen with line style 3.
    if (colour != kWhite) {
        m_style.lineStyle = 3;
        SendPen(pControl);
    }
    // The diagonal makes the whole box part of the extent.
    pControl->DrawLine(x1, y1, x2, y2);
    pControl->ZoomExtent();
}

void CDrawContext::StartDrawing(CVistrel2D* pControl, XY p1, XY p2, COLORREF colour, int nUnused, int nUnused2)
{
    StartDrawing(pControl, p1.x, p1.y, p2.x, p2.y, colour, nUnused);
}

void CDrawContext::SetTitle(CVistrel2D* pControl, const char* pszText, short nPosition, int nSize, bool bRefresh)
{
    if (!pControl)
        return;
    if (nSize == -1)
        nSize = m_style.fontSize;
    // An invisible helper rectangle at the origin; the style is left as it is.
    pControl->SetPen(kWhite, 4, 3, FALSE);
    pControl->DrawRectangle(0.0, 0.0, 1.0, 0.0);
    pControl->SetTitle(pszText, nPosition, static_cast<short>(nSize));
    if (bRefresh)
        pControl->Refresh();
}
