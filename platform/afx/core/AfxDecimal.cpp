#include "AfxDecimal.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

LPCSTR AfxScanDecimal(LPCSTR psz, double* pValue, BOOL* pbOutOfRange)
{
    if (psz == NULL || pValue == NULL)
        return NULL;
    const char* p = psz;
    while (IsSpace(*p))
        ++p;
    const bool bNegative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    const char* pNumber = p;   // the conversion below takes no plus sign

    // Power of ten of the first non-zero digit, to tell a huge number from a tiny one.
    long long nMagnitude = 0;
    bool bNonZero = false;
    int nDigits = 0;
    for (; IsDigit(*p); ++p, ++nDigits) {
        if (bNonZero)
            ++nMagnitude;
        else if (*p != '0')
            bNonZero = true;
    }
    if (*p == '.') {
        ++p;
        for (; IsDigit(*p); ++p, ++nDigits) {
            if (!bNonZero) {
                --nMagnitude;
                bNonZero = *p != '0';
            }
        }
    }
    if (nDigits == 0)
        return NULL;
    // An "e" without digits after it is not part of the number, as in "5e".
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        const bool bNegativeExponent = *q == '-';
        if (*q == '+' || *q == '-')
            ++q;
        if (IsDigit(*q)) {
            long long nExponent = 0;
            for (; IsDigit(*q); ++q) {
                if (nExponent < INT_MAX)
                    nExponent = nExponent * 10 + (*q - '0');
            }
            nMagnitude += bNegativeExponent ? -nExponent : nExponent;
            p = q;
        }
    }

    double dValue = 0.0;
    const std::from_chars_result result = std::from_chars(pNumber, p, dValue);
    const bool bOutOfRange = result.ec == std::errc::result_out_of_range;
    if (bOutOfRange)
        dValue = nMagnitude > 0 ? HUGE_VAL : 0.0;
    else if (result.ec != std::errc() || result.ptr != p)
        return NULL;
    *pValue = bNegative ? -dValue : dValue;
    if (pbOutOfRange != NULL)
        *pbOutOfRange = bOutOfRange ? TRUE : FALSE;
    return p;
}
