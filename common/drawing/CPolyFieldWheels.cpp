// Rollers and flanged wheels of polygon fields, sized from the cross-section database.
#include "CPolyField.h"

#include <cmath>

#include "PointListHelpers.h"
#include "ProfileDimensions.h"

// Flanges on both ends; the sizes are looked up in the "Rollen" folder of the database.
void CPolyField::BuildRoller(XYZ position, const CString& strName, int segments, double divisor)
{
    BuildWheel(position, "Rollen", strName, segments, divisor, true);
}

// One flange only, on the side of smaller x; the sizes come from the "Spurkranz" folder.
void CPolyField::BuildFlangedWheel(XYZ position, const CString& strName, int segments, double divisor)
{
    BuildWheel(position, "Spurkranz", strName, segments, divisor, false);
}

void CPolyField::BuildWheel(XYZ position, const CString& strFolder, const CString& strName, int segments,
                            double divisor, bool bBothFlanges)
{
    // Cleared first, so every early return below leaves an empty field rather than the previous
    // shape.
    Clear();
    double flangeWidth = 0.0, flangeHeight = 0.0, width = 0.0, height = 0.0;
    // The flange sizes are read under the name itself, the body's sizes under this second name.
    const CString strWheel = strName + " rolle";
    // A profile not in the database, or sizes that make no body, build nothing.
    if (GetProfileDimensions(strFolder, strName, &flangeWidth, &flangeHeight, nullptr) < 0 ||
        GetProfileDimensions(strFolder, strWheel, &width, &height, nullptr) < 0 || segments < 3 ||
        !(divisor > 0.0) || !std::isfinite(divisor))
        return;
    // All four sizes are scaled by the same divisor: a height of 200 with divisor 10 becomes 20,
    // and the body's CirclePoints then gets 10.
    flangeWidth /= divisor;
    flangeHeight /= divisor;
    width /= divisor;
    height /= divisor;
    if (!(width > 0.0) || !(height > 0.0) || !(flangeHeight > 0.0) || !std::isfinite(flangeWidth))
        return;
    const double x0 = position.x;
    auto at = [&](double x) { return MakePoint3D(x, position.y, position.z); };
    CPolyField body = Working(m_colour, m_bReflective);
    body.Extrude(at(x0 - width / 2.0), at(x0 + width / 2.0), CirclePoints(height / 2.0, segments));
    CPolyField left = Working(m_colour, m_bReflective);
    // The flange runs outward from the body's left face: width 10 and flangeWidth 14 put it from
    // x0 - 5 to x0 - 7.
    left.Extrude(at(x0 - width / 2.0), at(x0 - flangeWidth / 2.0), CirclePoints(flangeHeight / 2.0, segments));
    Append(body);
    Append(left);
    if (bBothFlanges) {
        CPolyField right = Working(m_colour, m_bReflective);
        right.Extrude(at(x0 + width / 2.0), at(x0 + flangeWidth / 2.0), CirclePoints(flangeHeight / 2.0, segments));
        Append(right);
    }
    m_bTriangulated = false;
}
