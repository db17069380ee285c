/*
 * Translates between RefusalSource values and the names a result stores under "abbruch_quelle" and
 * "warnung_quelle", using one table both ways. Names not in the table are passed over on reading.
 * ImportedValues and TransferredLoads have no name, so SourceName gives NULL for them and
 * AddWarningSource writes nothing.
 */
#include "RefusalSources.h"

#include <cstring>
#include <sstream>
#include <string>

#include <norvik.h>

namespace
{
// Document names.
const char* const kSource = "abbruch_quelle";
const char* const kWarningSource = "warnung_quelle";

// The sources a result names, as written there.
const struct
{
    const char* pszName;
    RefusalSource source;
} kSourceNames[] = {
    { "lastkombinationen", RefusalSource::Combinations },
    { "lasten", RefusalSource::Loads },
    { "bodenschichten", RefusalSource::Soil },
    { "geometrie", RefusalSource::Geometry },
    { "steuerwerte", RefusalSource::Controls },
    { "text", RefusalSource::Text },
    { "bilder", RefusalSource::Pictures },
};

bool FindSource(const char* pszName, RefusalSource& source)
{
    for (const auto& known : kSourceNames) {
        // A null name matches nothing, so a result without the string reads as naming no source.
        if (pszName != NULL && strcmp(pszName, known.pszName) == 0) {
            source = known.source;
            return true;
        }
    }
    return false;
}

const char* SourceName(RefusalSource source)
{
    for (const auto& known : kSourceNames) {
        if (known.source == source)
            return known.pszName;
    }
    return NULL;
}
}

bool ReadBrokenOffSource(int hResult, RefusalSource& source)
{
    return hResult != 0 && FindSource(NORVIK_GetString(hResult, kSource), source);
}

void ReadWarningSources(int hResult, std::vector<RefusalSource>& sources)
{
    const char* const pszNames = hResult != 0 ? NORVIK_GetString(hResult, kWarningSource) : NULL;
    std::istringstream names(pszNames != NULL ? pszNames : "");
    std::string strName;
    // Extraction splits on any run of whitespace, so "lasten  text" yields Loads then Text;
    // entries already in sources are kept.
    while (names >> strName) {
        RefusalSource source;
        if (FindSource(strName.c_str(), source))
            sources.push_back(source);
    }
}

void AddWarningSource(int hResult, RefusalSource source)
{
    const char* const pszName = SourceName(source);
    if (hResult == 0 || pszName == NULL)
        return;
    // Reading the names back first keeps each one once: adding Loads to "lasten" leaves it as it
    // is, while adding Text makes it "lasten text".
    std::vector<RefusalSource> named;
    ReadWarningSources(hResult, named);
    for (RefusalSource known : named) {
        if (known == source)
            return;
    }
    const char* const pszNames = NORVIK_GetString(hResult, kWarningSource);
    std::string strNames = pszNames != NULL ? pszNames : "";
    NORVIK_SetString(hResult, kWarningSource, (strNames.empty() ? strNames : strNames + " ").append(pszName).c_str());
}
