/*
 * Small stateless number and text helpers. The split and count functions wrap SplitString and turn
 * a null text into an empty one. LoadResString reads the string table through CString::LoadString.
 */
#include "ProfileHelpers.h"

#include <cmath>
#include <limits>

#include "SplitString.h"

double NonNegative(double x)
{
    return x < 0.0 ? 0.0 : x;
}

bool IsInfinite(double x)
{
    // Only the two infinities give true; NaN and finite values give false.
    return x == std::numeric_limits<double>::infinity() || x == -std::numeric_limits<double>::infinity();
}

bool IsAllDigits(const char* text)
{
    for (const char* p = text; p && *p; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

void SplitAtChar(const char* text, char separator, CStringArray& parts)
{
    SplitString(CString(text ? text : ""), separator, &parts);
}

int CountParts(const char* text, char separator)
{
    CStringArray pieces;
    SplitString(CString(text ? text : ""), separator, &pieces);
    return static_cast<int>(pieces.GetSize());
}

CString LoadResString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

int ConstantFortyTwo()
{
    return 42;
}
