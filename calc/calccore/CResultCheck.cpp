/*
 * Throws CCalcError, naming the quantity, for the first value that is NaN or infinite; Values
 * checks its list in order and stops at the first such element.
 */
#include "CResultCheck.h"

#include "CCalcError.h"

#include <cmath>

namespace {

// Texts of CResultCheck
const char* const kNotFinite = "Die Berechnung ergibt keinen endlichen Zahlenwert: ";

} // namespace

void CResultCheck::Value(const std::string& strWhat, double dValue) const
{
    if (!std::isfinite(dValue))
        throw CCalcError(kNotFinite + strWhat);
}

void CResultCheck::Values(const std::string& strWhat, const std::vector<double>& values) const
{
    for (double d : values)
        Value(strWhat, d);
}
