#pragma once

#include "CTvCatalog.h"
#include "tervan.h"

#include <map>
#include <memory>
#include <string>

// The library's state: the user's language, the installation folder and the translation
// files read so far. Every exported call holds the lock while it works on it.
class CTvTranslator
{
public:
    CTvTranslator();
    CTvTranslator(const CTvTranslator&) = delete;
    CTvTranslator& operator=(const CTvTranslator&) = delete;

    // The text to show: the translation or pszText itself.
    const char* Translate(const char* pszFile, const char* pszSection, const char* pszText);
    void SetHook(TERVAN_TESTHOOK pfnHook, void* pContext);
    void SetFolder(const char* pszFolder);                  // nullptr: the installation folder

    static bool IsSafeFileName(const std::string& str);    // one plain name, no path

private:
    void Start();
    static std::string ReadLanguage();
    static std::string InstallationFolder();
    const CTvCatalog& Catalog(const std::string& strFile);

    bool m_bStarted;
    std::string m_strFolder;           // set by tests; "" = the installation folder
    std::string m_strLanguageFolder;   // "" = German, nothing to read
    std::map<std::string, std::unique_ptr<CTvCatalog>> m_catalogs;
    TERVAN_TESTHOOK m_pfnHook;
    void* m_pHookContext;
};
