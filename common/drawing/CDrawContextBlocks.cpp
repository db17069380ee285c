// The building blocks of the figures: rotated text and triangles.
#include "CDrawContext.h"

#include <cmath>

#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "NumberHelpers.h"
#include "PointListHelpers.h"

void CDrawContext::DrawRotatedText(CVistrel2D* pControl, double angle, double x, double y, const char* pszText,
                                   long nObjectId)
{
    if (!pControl)
        return;
    const int flag = m_style.flag;
    COLORREF colour = m_style.lineColour;
    // With an object id the text is tagged with it and 2 and drawn in the active colour with flag
    // forced to 1; the tag is cleared afterwards, and the flag comes back as 0 or 1, so a saved 3
    // returns as 1.
    if (nObjectId != 0) {
        m_style.flag = 1;
        pControl->SetObjectTag(nObjectId, 2);
        colour = m_style.activeColour;
    } else {
        pControl->SetObjectTag(0, 0);
    }
    pControl->SetPen(colour, m_style.lineStyle, m_style.fillStyle, m_style.flag != 0);
    pControl->DrawText(x, y, angle, m_style.textHeight, pszText);
    pControl->SetObjectTag(0, 0);
    m_style.flag = flag != 0 ? 1 : 0;
}

void CDrawContext::DrawTriangle(CVistrel2D* pControl, double x, double y, double angle, double length, double width)
{
    if (!pControl)
        return;
    // angle is in degrees; the tip is at (x, y) and the base centre lies length back along the
    // angle. Example: angle 0, length 2 and width 1 at the origin give (0,0), (-2,-0.5) and
    // (-2,0.5).
    const double theta = DegToRad(angle);
    const double s = sin(theta);
    const double c = cos(theta);
    const XY base = { x - length * c, y - length * s };
    const double half = width / 2.0;
    DrawPolygon(pControl, MakePointList3(XY{ x, y }, XY{ base.x + half * s, base.y - half * c },
                                         XY{ base.x - half * s, base.y + half * c }));
}

void CDrawContext::DrawIsoTriangle(CVistrel2D* pControl, double x, double y, double angle, double size)
{
    DrawTriangle(pControl, x, y, angle, size, size);
}

void CDrawContext::DrawTriangle3D(CVistrel3D* pControl, XYZ p, double size)
{
    if (!pControl)
        return;
    // Apex at p, square base of side size one size below in y, and four side faces without the
    // base; size 2 at the origin puts the base corners at x and z of plus or minus 1, y -2.
    const double s = size;
    const double h = s / 2.0;
    const double y = p.y - s;
    const XYZ a = MakePoint3D(p.x - h, y, p.z + h);
    const XYZ b = MakePoint3D(p.x + h, y, p.z + h);
    const XYZ c = MakePoint3D(p.x - h, y, p.z - h);
    const XYZ d = MakePoint3D(p.x + h, y, p.z - h);
    DrawClosedPolylines3D(pControl, XYZVectorVector{ MakePoint3DList3(p, a, b), MakePoint3DList3(p, c, d),
                                                     MakePoint3DList3(p, c, a), MakePoint3DList3(p, d, b) });
}
