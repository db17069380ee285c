#pragma once

#include <stdexcept>
#include <string>

// A calculation that cannot be carried out for a reason in the input. The text is German and
// goes to the user as the result's "message" with "abbruch" 1.
class CCalcError : public std::runtime_error
{
public:
    explicit CCalcError(const std::string& strMessage);
};
