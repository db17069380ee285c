#pragma once

#include <string>
#include <vector>

// The last step of a calculation before anything is written: every result must be a finite
// number. The first that is not stops the calculation with CCalcError naming the quantity, so
// that no "nan" reaches the result tree, the exports or the result document, and no proof
// "passes" with a utilisation that is no number.
class CResultCheck
{
public:
    void Value(const std::string& strWhat, double dValue) const;
    void Values(const std::string& strWhat, const std::vector<double>& values) const;
};
