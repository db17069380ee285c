// Exported call of the profile-data library: reads the profile record of the document, writes
// the "result" element; checks everything it reads and lets no exception out.
#include "fardex.h"

#include "CFxSectionTable.h"

#include <norvik.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Element and attribute names of the profile-data document.
const char* const kInput = "input";
const char* const kProfile = "profile";
const char* const kFardex = "fardex";
const char* const kResult = "result";
const char* const kRecordNames[] = { "A", "Ito", "Itg", "Ayy", "Azz", "hs", "ts", "bo", "to", "bu", "tu" };

// The record's numbers; a present value that is no number counts as not finite.
std::vector<std::pair<std::string, double>> ReadRecord(int hRecord)
{
    std::vector<std::pair<std::string, double>> record;
    for (const char* pszName : kRecordNames) {
        if (*NORVIK_GetString(hRecord, pszName) == '\0')
            continue;
        // Read whole: a text that is none ("1e-400" too) is no value.
        double d = NAN;
        NORVIK_ReadDouble(hRecord, pszName, &d);
        record.emplace_back(pszName, d);
    }
    return record;
}

int Compute(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hInput = NORVIK_FindFirstChild(hRoot, kInput);
    const int hProfile = NORVIK_FindFirstChild(hInput, kProfile);
    const int hRecord = NORVIK_FindFirstChild(hProfile, kFardex);
    if (!hRoot || !hRecord)
        return 0;
    CFxSectionTable table;
    if (!table.Compute(ReadRecord(hRecord)))
        return 0;
    NORVIK_DeleteAllElements(hRoot, kResult);
    const int hResult = NORVIK_AddChildElement(hRoot, kResult);
    if (!hResult)
        return 0;
    for (const auto& entry : table.GetValues())
        NORVIK_SetDouble(hResult, entry.first.c_str(), entry.second);
    return 1;
}

}  // namespace

int Fardex(int hDoc, int nFlag)
{
    try {
        return Compute(hDoc);
    } catch (...) {
        return 0;
    }
}
