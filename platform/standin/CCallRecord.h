#pragma once

#include <string>

// One call as a stand-in's test hook reports it: "Name(arg, arg)", texts in double quotes
// (NULL for none), numbers with a decimal point whatever the locale.
class CCallRecord
{
public:
    explicit CCallRecord(const char* pszName);

    CCallRecord& Text(const char* psz);
    CCallRecord& Int(long long n);
    CCallRecord& Fixed(double d, int nDecimals);     // "%.*f"
    CCallRecord& General(double d);                  // "%.10g"
    // An argument written by the caller.
    CCallRecord& Raw(const std::string& str);

    std::string Line() const { return m_strLine + ")"; }

private:
    void Next();
    void AppendNumber(const char* pszNumber);

    std::string m_strLine;
    bool m_bFirst;
};
