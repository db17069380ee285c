#include "RefusalSources.h"

#include <cstring>

#include <norvik.h>

namespace
{
// Document names.
const char* const kSource = "abbruch_quelle";

// The sources a calculation names on its result, as written there.
const struct
{
    const char* pszName;
    RefusalSource source;
} kSourceNames[] = {
    { "lastkombinationen", RefusalSource::Combinations },
};
}

bool ReadBrokenOffSource(int hResult, RefusalSource& source)
{
    if (hResult == 0)
        return false;
    const char* const pszName = NORVIK_GetString(hResult, kSource);
    for (const auto& known : kSourceNames) {
        if (pszName != NULL && strcmp(pszName, known.pszName) == 0) {
            source = known.source;
            return true;
        }
    }
    return false;
}
