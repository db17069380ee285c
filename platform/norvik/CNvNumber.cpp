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

// Rough power of ten of an unsigned decimal text [p, pEnd) ("123e4" gives 7, "0.001" gives -2):
// enough to tell a number too large for a double from one too small.
long long DecimalMagnitude(const char* p, const char* pEnd)
{
    long long nMagnitude = 0;
    bool bDigitSeen = false;
    bool bAfterPoint = false;
    for (; p < pEnd && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            bAfterPoint = true;
        } else if (!bDigitSeen && *p == '0') {
            if (bAfterPoint)
                --nMagnitude;
        } else if (!bDigitSeen) {
            bDigitSeen = true;
            if (!bAfterPoint)
                ++nMagnitude;
        } else if (!bAfterPoint) {
            ++nMagnitude;
        }
    }
    if (p < pEnd) {
        ++p;
        const bool bNegative = p < pEnd && *p == '-';
        if (p < pEnd && (*p == '-' || *p == '+'))
            ++p;
        long long nExponent = 0;
        for (; p < pEnd && *p >= '0' && *p <= '9'; ++p) {
            if (nExponent < 100000000)
                nExponent = nExponent * 10 + (*p - '0');
        }
        nMagnitude += bNegative ? -nExponent : nExponent;
    }
    return nMagnitude;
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

long long CNvNumber::ParseLeadingInt(const char* psz)
{
    if (!psz)
        return 0;
    const char* p = SkipBlanks(psz);
    bool bNegative = false;
    if (*p == '+' || *p == '-') {
        bNegative = *p == '-';
        ++p;
    }
    unsigned long long n = 0;
    const unsigned long long limit = bNegative ? 9223372036854775808ULL : 9223372036854775807ULL;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const unsigned digit = static_cast<unsigned>(*p - '0');
        if (n > (limit - digit) / 10) {
            n = limit;
            break;
        }
        n = n * 10 + digit;
    }
    if (bNegative)
        return n == 9223372036854775808ULL ? LLONG_MIN : -static_cast<long long>(n);
    return static_cast<long long>(n);
}

namespace {

// The number at the start of psz (after blanks) in d, and where its text ends; nullptr, and d
// 0, when no number starts there. Past the range of double: the nearest value it can hold,
// infinity for huge numbers and zero for tiny ones.
const char* ScanNumber(const char* psz, double& d)
{
    d = 0.0;
    const char* p = SkipBlanks(psz);
    if (*p == '+' && p[1] != '-')
        ++p;
    const std::from_chars_result r = std::from_chars(p, p + std::strlen(p), d);
    if (r.ec == std::errc::result_out_of_range) {
        const bool bNegative = *p == '-';
        const double dLimit = DecimalMagnitude(bNegative ? p + 1 : p, r.ptr) > 0 ? HUGE_VAL : 0.0;
        d = bNegative ? -dLimit : dLimit;
        return r.ptr;
    }
    if (r.ec != std::errc()) {
        d = 0.0;
        return nullptr;
    }
    return r.ptr;
}

} // namespace

bool CNvNumber::ReadDouble(const char* psz, double& d)
{
    // An empty or blank text reads as 0.
    double dRead = 0.0;
    if (psz && *SkipBlanks(psz) != '\0') {
        const char* pEnd = ScanNumber(psz, dRead);
        if (!pEnd || *SkipBlanks(pEnd) != '\0')
            return false;
    }
    d = dRead;
    return true;
}

bool CNvNumber::ReadInt(const char* psz, long long& n)
{
    double d = 0.0;
    if (!ReadDouble(psz, d))
        return false;
    n = psz ? ParseLeadingInt(psz) : 0;
    return true;
}

int CNvNumber::ClampToInt(long long n)
{
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}
