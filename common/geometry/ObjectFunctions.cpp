#include "ObjectFunctions.h"

#include "AfxMessageBox.h"

#include <dorn.h>

#include <cmath>
#include <cstring>

namespace {

// A wall line of thickness t from (y1, z1) to (y2, z2) with p1..p4 = p.
DORN_WLINE WallLine(double y1, double z1, double y2, double z2, double t, double p)
{
    DORN_WLINE line;
    memset(&line, 0, sizeof line);
    line.y1 = y1;
    line.z1 = z1;
    line.y2 = y2;
    line.z2 = z2;
    line.t1 = t;
    line.t2 = t;
    line.p1 = p;
    line.p2 = p;
    line.p3 = p;
    line.p4 = p;
    return line;
}

}  // namespace

int MakeWeldedISection(double h, double tw, double bTop, double tTop, double bBottom, double tBottom, double k)
{
    const int hObj = DORN_PRO_Create();
    if (hObj < 0)
        return hObj;
    DORN_PRO_Init(hObj, 0);
    // The flanges lie on their mid-lines, half a thickness inside the outer edges. For example, h
    // = 30 and tTop = tBottom = 2 give zTop = -14 and zBottom = 14, and the web runs between them.
    const double zTop = (tTop - h) / 2.0;
    const double zBottom = (h - tBottom) / 2.0;
    DORN_PRO_AddWLine(hObj, WallLine(0.0, zTop, 0.0, zBottom, tw, k));
    if (tTop > 0.0)
        DORN_PRO_AddWLine(hObj, WallLine(-bTop / 2.0, zTop, bTop / 2.0, zTop, tTop, 0.0));
    if (tBottom > 0.0)
        DORN_PRO_AddWLine(hObj, WallLine(-bBottom / 2.0, zBottom, bBottom / 2.0, zBottom, tBottom, 0.0));
    DORN_PRO_Calculate(hObj);
    // Zeroed, so a section the library could not calculate is not moved by chance values.
    DORN_RESULT result;
    memset(&result, 0, sizeof result);
    DORN_PRO_GetResultTqs(hObj, 0, &result);
    DORN_PRO_Move(hObj, -result.d[DORN_RES_Y0], -result.d[DORN_RES_Z0]);
    // This second calculation makes the results read later hold for the moved section.
    DORN_PRO_Calculate(hObj);
    return hObj;
}

double GetTimberFactor(CString woodClass, double value, int kind, int nUnused, double length)
{
    // The length is scaled by 10 before the formula: 2 becomes 20, where √(20/20) = 1.
    length *= 10.0;
    const double v = value;
    const bool nh = woodClass == "NH";
    const bool bs = woodClass == "BS";
    const bool lh = woodClass == "LH";
    if (kind != 3 && kind != 32) {
        if (nh)
            return 0.8;
        if (bs)
            return 0.7;
        if (lh)
            return v > 450.0 ? 0.7 : 0.5;
        return 0.0;
    }
    double factor = 0.0;
    bool matched = false;
    const auto rule = [&](bool bClass, double limit, double f) {
        if (bClass && v >= limit) {
            factor = f;
            matched = true;
        }
    };
    // The rules run in order and a later match overrides an earlier one: BS with v = 500 passes
    // 290 (0.7), then 450 (0.55), so 0.55 results. NH below 290 matches nothing and falls through
    // to the formula.
    rule(nh, 290.0, 0.8);
    rule(bs, 290.0, 0.7);
    rule(bs, 450.0, 0.55);
    rule(lh, 290.0, 0.7);
    rule(lh, 450.0, 0.55);
    if (woodClass == "FSH" && v >= 450.0)
        return 0.7;
    if (matched)
        return factor;
    // The formula has no meaning for a value or length that is not above 0.
    if (!(v > 0.0) || !(length > 0.0) || !std::isfinite(v) || !std::isfinite(length))
        return 0.0;
    // For example, v = 450 with length 2 (20 after scaling) gives 0.65 · 1 · 1 = 0.65.
    return 0.65 * std::sqrt(450.0 / v) * std::sqrt(20.0 / length);
}

int ShowMessageBox(const char* pszCaption, const char* pszText, int nType)
{
    // A null text becomes an empty string; the caption is passed on as given.
    return AfxShowMessageBox(nullptr, pszText ? pszText : "", pszCaption, static_cast<UINT>(nType));
}
