#include "CCalcError.h"

CCalcError::CCalcError(const std::string& strMessage)
    : std::runtime_error(strMessage)
{
}
