/*
 * Maps norm numbers to names. Numbers 30 to 32 have a plain name and a name with the German
 * national annex; other numbers index the table, and numbers outside it give the default.
 * GetNormText answers the same as GetNormName.
 */
#include "NormNames.h"

namespace {
const char* const kNormNames[] = {
    "EC2",          "DIN 1045-1",   "SIA 162",      "EC5",          "DIN 1052 Neu", "DIN 1052",
    "DIN 1045",     "DIN 18800",    "EC 3",         "DIN 1053",     "DIN 1053 100", "SIA 161",
    "SIA 262:2003", "SIA 263:2003", "SIA 265:2003", "SIA 266:2003", "SIA 264:2003", "SIA 267:2003",
    "DIN 1054",     "DIN 1054-1",   "DIN 4017",     "DIN 4017-1",   "SIA 163",      "SIA 164",
    "SIA 165",      "SIA 166",      "SIA 167",      "SIA 261:2003", "EC7",          "DIN 1045-1",
};
// Counted from the table, so new entries widen the valid range.
const int kNormCount = sizeof(kNormNames) / sizeof(kNormNames[0]);
const char* const kDefaultNorm = "DIN 1045-1";
}

CString GetNormName(int number, BOOL bPlain)
{
    // bPlain makes a difference only for 30 to 32.
    switch (number) {
    case 30:
        return CString(bPlain ? "EC2" : "EC2 NA (DE)");
    case 31:
        return CString(bPlain ? "EC 3" : "EC3 NA (DE)");
    case 32:
        return CString(bPlain ? "EC5" : "EC5 NA (DE)");
    default:
        break;
    }
    // For example, -1 or 33 give "DIN 1045-1".
    if (number < 0 || number >= kNormCount)
        return CString(kDefaultNorm);
    return CString(kNormNames[number]);
}

CString GetNormText(int number, BOOL bPlain)
{
    return GetNormName(number, bPlain);
}
