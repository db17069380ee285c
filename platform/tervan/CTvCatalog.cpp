/*
 * Loads one translation file into two maps from German text to translation: one map per named
 * section, and one for entries directly under the root. Load must come before Find. Find prefers
 * the section's entry and falls back to the root-level one. SamePlaceholders compares the printf
 * conversions of source and translation, so a translation is only used when it takes the same
 * arguments.
 */
#include "CTvCatalog.h"

#include "norvik.h"

#include <cstring>

namespace {

// Document names of the translation files.
const char kSection[] = "section";
const char kName[] = "name";
const char kEntry[] = "t";
const char kGerman[] = "de";
const char kTranslation[] = "tr";

// The conversion characters of a printf format in order ("%%" is none); length modifiers
// are part of the conversion, since "%ld" and "%d" take different arguments.
std::string Conversions(const char* psz)
{
    std::string out;
    for (const char* p = psz; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        // A "%%" is a literal percent; p already points at its second '%', which the loop's ++p
        // steps past.
        if (*p == '%')
            continue;
        while (*p && std::strchr("-+ #0123456789.*", *p)) {
            if (*p == '*')
                out += '*';
            ++p;
        }
        while (*p && std::strchr("hlLqjztI", *p))
            out += *p++;
        // The scan stops when a format ends inside a conversion or right after '%'. Without this
        // stop, the loop's ++p would step past the terminator.
        if (!*p)
            break;
        out += *p;
        out += ';';
    }
    return out;
}

} // namespace

void CTvCatalog::Load(const std::string& strPath)
{
    // Clearing first means a failed open leaves an empty catalog rather than the previous one.
    m_sections.clear();
    m_common.clear();
    const int hDoc = NORVIK_OpenDoc(strPath.c_str());
    if (!hDoc)
        return;
    const int hRoot = NORVIK_GetRootElement(hDoc);
    for (int hEntry = NORVIK_FindFirstChild(hRoot, kEntry); hEntry; hEntry = NORVIK_FindNextChild(hEntry, kEntry)) {
        const std::string strGerman = NORVIK_GetString(hEntry, kGerman);
        // A German text listed twice keeps its last translation; an empty translation is stored,
        // but Find skips it.
        m_common[strGerman] = NORVIK_GetString(hEntry, kTranslation);
    }
    for (int hSection = NORVIK_FindFirstChild(hRoot, kSection); hSection;
         hSection = NORVIK_FindNextChild(hSection, kSection)) {
        // Sections with the same name merge into one map.
        Texts& texts = m_sections[NORVIK_GetString(hSection, kName)];
        for (int hEntry = NORVIK_FindFirstChild(hSection, kEntry); hEntry;
             hEntry = NORVIK_FindNextChild(hEntry, kEntry)) {
            const std::string strGerman = NORVIK_GetString(hEntry, kGerman);
            texts[strGerman] = NORVIK_GetString(hEntry, kTranslation);
        }
    }
    NORVIK_CloseDoc(hDoc);
}

const char* CTvCatalog::Find(const std::string& strSection, const char* pszText) const
{
    // pszText must not be null; Translate checks this before calling.
    const std::string strText(pszText);
    const auto itSection = m_sections.find(strSection);
    if (itSection != m_sections.end()) {
        const auto it = itSection->second.find(strText);
        // An empty section translation falls through to the common entry rather than blanking the
        // text.
        if (it != itSection->second.end() && !it->second.empty())
            return it->second.c_str();
    }
    const auto it = m_common.find(strText);
    if (it != m_common.end() && !it->second.empty())
        return it->second.c_str();
    return nullptr;
}

bool CTvCatalog::SamePlaceholders(const char* pszSource, const char* pszTranslation)
{
    // Example: "%d Teile" against "%s parts" gives "d;" and "s;", so the result is false.
    return Conversions(pszSource) == Conversions(pszTranslation);
}
