#include "CCalcError.h"

namespace {
// The names of the sources on a result, by Source; empty for those that name no part of the input.
const char* const kNames[] = { "", "", "lastkombinationen", "lasten", "bodenschichten", "geometrie", "steuerwerte" };
}

CCalcError::CCalcError(const std::string& strMessage, Source source)
    : std::runtime_error(strMessage)
    , m_source(source)
{
}

const char* CCalcError::SourceName(Source source)
{
    return source >= 0 && source < static_cast<int>(sizeof(kNames) / sizeof(kNames[0])) ? kNames[source] : "";
}

