#include "CNvNumber.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

const char* SkipBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    return p;
}

} // namespace

std::string CNvNumber::FormatDouble(double d)
{
    char buf[64];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), d);
    return std::string(buf, r.ptr);
}

std::string CNvNumber::FormatInt(long long n)
{
    char buf[32];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), n);
    return std::string(buf, r.ptr);
}

bool CNvNumber::ReadDouble(const char* psz, double& d)
{
    if (!psz)
        return false;
    const char* p = SkipBlanks(psz);
    // A plus sign as the doubles are written elsewhere; a sign after it makes no number.
    if (*p == '+' && p[1] != '-' && p[1] != '+')
        ++p;
    double dRead = 0.0;
    const std::from_chars_result r = std::from_chars(p, p + std::strlen(p), dRead);
    // Past the range of double the text would become infinity or 0: not its value.
    if (r.ec != std::errc() || !std::isfinite(dRead) || *SkipBlanks(r.ptr) != '\0')
        return false;
    d = dRead;
    return true;
}

bool CNvNumber::ReadInt(const char* psz, long long nMin, long long nMax, long long& n)
{
    if (!psz)
        return false;
    const char* p = SkipBlanks(psz);
    bool bNegative = false;
    if (*p == '+' || *p == '-') {
        bNegative = *p == '-';
        ++p;
    }
    if (*p < '0' || *p > '9')
        return false;
    // The magnitude is gathered up to the bound of its sign; one digit more is out of range.
    const unsigned long long nLimit = bNegative ? 0ULL - static_cast<unsigned long long>(nMin)
                                                : static_cast<unsigned long long>(nMax);
    if ((bNegative && nMin > 0) || (!bNegative && nMax < 0))
        return false;
    unsigned long long nMagnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const unsigned digit = static_cast<unsigned>(*p - '0');
        if (nMagnitude > (nLimit - digit) / 10)
            return false;
        nMagnitude = nMagnitude * 10 + digit;
    }
    if (*SkipBlanks(p) != '\0')
        return false;
    if (bNegative)
        n = nMagnitude == 0 ? 0 : static_cast<long long>(0ULL - nMagnitude);
    else
        n = static_cast<long long>(nMagnitude);
    return n >= nMin && n <= nMax;
}
