/*
 * Converts load combinations between their term lists and rule text "f*(k) + f*(k)". FormatRegel
 * writes each term through FormatFactor. ParseRegel reads text back through ReadTerm, ReadNumber
 * and SkipBlanks, which all advance one shared index i through the string.
 */
#include "CTxKombi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void SkipBlanks(const std::string& str, size_t& i)
{
    while (i < str.size() && (str[i] == ' ' || str[i] == '\t'))
        ++i;
}

// Digits with an optional decimal point; false when there is no digit.
bool ReadNumber(const std::string& str, size_t& i, double& dValue)
{
    double d = 0.0;
    bool bDigits = false;
    // Accepts "12", "1.5", "1." and ".5"; a sign or exponent stops the read, so "-1.0" has no
    // digit and fails.
    for (; i < str.size() && IsDigit(str[i]); ++i, bDigits = true)
        d = d * 10.0 + (str[i] - '0');
    if (i < str.size() && str[i] == '.') {
        double dScale = 0.1;
        for (++i; i < str.size() && IsDigit(str[i]); ++i, dScale /= 10.0, bDigits = true)
            d += (str[i] - '0') * dScale;
    }
    dValue = d;
    return bDigits;
}

// One term "f*(k)" starting at i; k a positive whole number.
bool ReadTerm(const std::string& str, size_t& i, std::pair<int, double>& term)
{
    double dFactor = 0.0;
    SkipBlanks(str, i);
    if (!ReadNumber(str, i, dFactor))
        return false;
    SkipBlanks(str, i);
    if (i >= str.size() || str[i++] != '*')
        return false;
    SkipBlanks(str, i);
    if (i >= str.size() || str[i++] != '(')
        return false;
    int nCase = 0;
    // Once nCase reaches 100000000 the loop stops, so a further digit is met instead of ')' and
    // the term fails.
    for (; i < str.size() && IsDigit(str[i]) && nCase < 100000000; ++i)
        nCase = nCase * 10 + (str[i] - '0');
    if (nCase < 1 || i >= str.size() || str[i++] != ')')
        return false;
    term = std::make_pair(nCase, dFactor);
    return true;
}

} // namespace

std::string CTxKombi::FormatRegel(const Terms& terms)
{
    std::string str;
    for (const auto& term : terms) {
        if (!str.empty())
            str += " + ";
        str += FormatFactor(term.second) + "*(" + std::to_string(term.first) + ")";
    }
    return str;
}

std::string CTxKombi::FormatFactor(double dFactor)
{
    // Rounds to hundredths first, then prints sign, whole part and two digits separately: -0.5
    // gives -50 and "-0.50", whose sign integer division alone would lose; 1.35 gives 135 and
    // "1.35".
    const long long nHundredths = std::llround(dFactor * 100.0);
    const long long nAbs = nHundredths < 0 ? -nHundredths : nHundredths;
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%s%lld.%02lld", nHundredths < 0 ? "-" : "", nAbs / 100, nAbs % 100);
    return buf;
}

CTxKombi::Terms CTxKombi::ParseRegel(const std::string& strRegel)
{
    Terms terms;
    size_t i = 0;
    while (i < strRegel.size()) {
        std::pair<int, double> term;
        if (ReadTerm(strRegel, i, term))
            terms.push_back(term);
        // After any term, read or not, parsing resumes past the next '+', so "1.35*(1) + x +
        // 1.50*(2)" yields two terms.
        const size_t nNext = strRegel.find('+', i);
        if (nNext == std::string::npos)
            break;
        i = nNext + 1;
    }
    // Pairs sort by load case, then by factor; repeated load cases stay separate terms.
    std::sort(terms.begin(), terms.end());
    return terms;
}
