#pragma once

#include <string>

// Number texts of attributes: independent of the process's locale, so a file reads the same
// everywhere and an unchanged value always gives the same text.
class CNvNumber
{
public:
    static std::string FormatDouble(double d);        // shortest text that reads back exactly; d finite
    static std::string FormatInt(long long n);        // plain decimal
    // A number attribute's value, read only from a text that is a number as a whole, blanks
    // around it allowed (every text FormatDouble and FormatInt write is one). A decimal number is
    // a finite double: "nan", "inf" and a number beyond the doubles' range either way ("1e400",
    // "1e-400") are none, as rounding them to infinity or to 0 would change their value. An
    // integer is an optionally signed run of digits within [nMin, nMax] ("2.9", "1e3" and
    // "99999999999" for an int are none). An empty or blank text is no number either. False,
    // d or n untouched, for any other text ("1.200,5", "10.9.2", "15abc").
    static bool ReadDouble(const char* psz, double& d);
    static bool ReadInt(const char* psz, long long nMin, long long nMax, long long& n);
};
