#include "CCalcError.h"

CCalcError::CCalcError(const std::string& strMessage, Source source)
    : std::runtime_error(strMessage)
    , m_source(source)
{
}

const char* CCalcError::SourceName(Source source)
{
    return source == sourceCombinations ? "lastkombinationen" : "";
}
