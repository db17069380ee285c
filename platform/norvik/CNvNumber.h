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
    static double ParseDouble(const char* psz);        // leading number; 0.0 when none
    static int ClampToInt(long long n);
};
