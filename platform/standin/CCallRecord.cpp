/*
 * Builds the one-line text of a call, "Name(a, b)", one argument at a time. Every appender first
 * calls Next and returns the record, so calls chain, and Line adds the closing parenthesis.
 */
#include "CCallRecord.h"

#include <cstdio>

CCallRecord::CCallRecord(const char* pszName)
    : m_strLine(std::string(pszName) + "("), m_bFirst(true)
{
}

void CCallRecord::Next()
{
    // A separator goes before every argument but the first: the first appender only clears the
    // flag.
    if (!m_bFirst)
        m_strLine += ", ";
    m_bFirst = false;
}

CCallRecord& CCallRecord::Text(const char* psz)
{
    Next();
    // A null pointer is written as a bare NULL, so it can be told apart from the quoted text
    // "NULL".
    m_strLine += psz ? "\"" + std::string(psz) + "\"" : std::string("NULL");
    return *this;
}

CCallRecord& CCallRecord::Int(long long n)
{
    Next();
    m_strLine += std::to_string(n);
    return *this;
}

CCallRecord& CCallRecord::Fixed(double d, int nDecimals)
{
    char buf[400];
    std::snprintf(buf, sizeof(buf), "%.*f", nDecimals, d);
    AppendNumber(buf);
    return *this;
}

CCallRecord& CCallRecord::General(double d)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.10g", d);
    AppendNumber(buf);
    return *this;
}

// snprintf writes the decimal separator of the C locale, which is the only comma these formats can
// produce; it becomes '.', so "3,50" is written as 3.50.
void CCallRecord::AppendNumber(const char* pszNumber)
{
    Next();
    for (const char* p = pszNumber; *p; ++p)
        m_strLine += *p == ',' ? '.' : *p;
}

CCallRecord& CCallRecord::Raw(const std::string& str)
{
    Next();
    m_strLine += str;
    return *this;
}
