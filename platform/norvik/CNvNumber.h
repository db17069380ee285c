#pragma once

#include <string>

// Number texts of attributes: independent of the process's locale, so a file reads the same
// everywhere and an unchanged value always gives the same text.
class CNvNumber
{
public:
    static std::string FormatDouble(double d);        // shortest text that reads back exactly
    static std::string FormatInt(long long n);        // plain decimal
    static long long ParseLeadingInt(const char* psz); // leading integer, clamped; 0 when none
    // A number attribute's value, read only from a text that is a number as a whole (blanks
    // around it allowed; every text FormatDouble and FormatInt write is one). An empty or blank
    // text has no value and reads as 0. False, d or n untouched, for any other text ("1.200,5",
    // "10.9.2", "15abc"). An integer is the leading integer of its number text, as always.
    static bool ReadDouble(const char* psz, double& d);
    static bool ReadInt(const char* psz, long long& n);
    static int ClampToInt(long long n);
};
