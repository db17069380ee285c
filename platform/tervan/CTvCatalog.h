#pragma once

#include <map>
#include <string>

// The translations of one translation file in one language: German text to translated text,
// per section, plus entries that hold for every section of the file.
class CTvCatalog
{
public:
    // Reads <folder>\<file>.xml (root -> "section" ("name") -> "t" ("de", "tr"); "t" directly
    // under the root holds for every section). A missing or unreadable file gives an empty catalog.
    void Load(const std::string& strPath);
    // The translation, nullptr when there is none; points into the catalog.
    const char* Find(const std::string& strSection, const char* pszText) const;

    // True when both texts have the same printf conversions in the same order, so a
    // translation can be used as the caller's format.
    static bool SamePlaceholders(const char* pszSource, const char* pszTranslation);

private:
    typedef std::map<std::string, std::string> Texts;
    std::map<std::string, Texts> m_sections;
    Texts m_common;
};
