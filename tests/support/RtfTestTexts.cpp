#include "RtfTestTexts.h"

namespace
{
const char kHead[] = "{\\rtf1{\\colortbl ;\\red7\\green13\\blue255;}";

std::string Repeated(const char* pszPart, int nTimes)
{
    std::string strText = kHead;
    for (int i = 0; i < nTimes; ++i)
        strText += pszPart;
    return strText + "}";
}
}

std::string RtfWithFormulas(int nFormulas)
{
    return Repeated("\\cf1 a=1\\cf0\\par ", nFormulas);
}

std::string RtfWithGroups(int nGroups)
{
    return Repeated("{x}\\line ", nGroups);
}
