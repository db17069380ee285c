/*
 * Translates German texts by looking them up in per-file catalogs under a language folder. The
 * first Translate after construction or SetFolder reads the user's language from the registry and
 * fixes the folder. Each file's catalog is loaded on its first request and kept until SetFolder
 * clears them. A missing language, file or entry, or a translation with other printf conversions,
 * gives back the caller's own text. The test hook sees every request before any of this happens.
 */
#include "CTvTranslator.h"

#include <windows.h>

namespace {

// Registry place of the user's language, shared with the suite's settings dialogs.
const char kLanguageKey[] = "software\\TRX\\TERVAN";
const char kLanguageValue[] = "TRX Eingabe";
const char kGerman[] = "deutsch";
const char kTranslationFolder[] = "tervan";

bool EqualNoCase(const std::string& a, const char* b)
{
    return lstrcmpiA(a.c_str(), b) == 0;
}

} // namespace

CTvTranslator::CTvTranslator()
    : m_bStarted(false), m_pfnHook(nullptr), m_pHookContext(nullptr)
{
}

const char* CTvTranslator::Translate(const char* pszFile, const char* pszSection, const char* pszText)
{
    // A null text gives a static empty string, never null.
    if (!pszText)
        return "";
    // The hook runs before the language check, so it records requests even when the language is
    // German.
    if (m_pfnHook)
        m_pfnHook(pszFile ? pszFile : "", pszSection ? pszSection : "", pszText, m_pHookContext);
    Start();
    // The language folder is empty for German, for an unusable language name or when no folder is
    // found; a null file name also skips the lookup.
    if (m_strLanguageFolder.empty() || !pszFile)
        return pszText;
    // The returned pointer points into a cached catalog and stays valid until SetFolder clears the
    // catalogs.
    const char* pszFound = Catalog(pszFile).Find(pszSection ? pszSection : "", pszText);
    // A translation with other placeholders would break the caller's formatting.
    if (!pszFound || !CTvCatalog::SamePlaceholders(pszText, pszFound))
        return pszText;
    return pszFound;
}

void CTvTranslator::SetHook(TERVAN_TESTHOOK pfnHook, void* pContext)
{
    m_pfnHook = pfnHook;
    m_pHookContext = pContext;
}

void CTvTranslator::SetFolder(const char* pszFolder)
{
    m_strFolder = pszFolder ? pszFolder : "";
    // Resetting m_bStarted makes the next Translate read the registry again.
    m_bStarted = false;
    m_strLanguageFolder.clear();
    m_catalogs.clear();
}

bool CTvTranslator::IsSafeFileName(const std::string& str)
{
    // A name passes if it has up to 64 characters from letters, digits, '_', '-', space and '.',
    // with no ".." anywhere. So "de.v2" passes, while "a..b" and "de\x" fail.
    if (str.empty() || str.size() > 64 || str == "." || str == "..")
        return false;
    for (const char c : str) {
        const bool bOk = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == ' ' || c == '.';
        if (!bOk)
            return false;
    }
    return str.find("..") == std::string::npos;
}

// Language and folder are read once: the language cannot change while dialogs are open.
void CTvTranslator::Start()
{
    if (m_bStarted)
        return;
    // The flag is set before the reads, so a failure below is not retried on every call; the text
    // stays German until SetFolder.
    m_bStarted = true;
    m_strLanguageFolder.clear();
    const std::string strLanguage = ReadLanguage();
    // The registry text names a folder: only a plain name may do that.
    if (EqualNoCase(strLanguage, kGerman) || !IsSafeFileName(strLanguage))
        return;
    // A test folder replaces the installation folder; an empty installation folder leaves the text
    // German.
    const std::string strFolder = m_strFolder.empty() ? InstallationFolder() : m_strFolder;
    if (strFolder.empty())
        return;
    // For example, folder "C:\S" with language "english" gives "C:\S\tervan\english".
    m_strLanguageFolder = strFolder + "\\" + kTranslationFolder + "\\" + strLanguage;
}

std::string CTvTranslator::ReadLanguage()
{
    std::string strLanguage = kGerman;
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kLanguageKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return strLanguage;
    char buf[128];
    DWORD nType = 0;
    DWORD nSize = sizeof(buf) - 1;          // room for a terminator the value may lack
    if (RegQueryValueExA(hKey, kLanguageValue, nullptr, &nType, reinterpret_cast<BYTE*>(buf), &nSize)
            == ERROR_SUCCESS
        && nType == REG_SZ && nSize < sizeof(buf)) {
        // The string is terminated at the length read, so a stored terminator only repeats it; an
        // empty value keeps "deutsch".
        buf[nSize] = '\0';
        if (buf[0])
            strLanguage = buf;
    }
    RegCloseKey(hKey);
    return strLanguage;
}

// The parent of the host program's folder.
std::string CTvTranslator::InstallationFolder()
{
    char szPath[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    // A path of MAX_PATH characters or more comes back truncated from the call, so it is treated
    // as no folder.
    if (n == 0 || n >= MAX_PATH)
        return std::string();
    std::string str(szPath, n);
    // The path is cut twice, first the file name and then the program's folder: "C:\S\bin\app.exe"
    // gives "C:\S".
    for (int i = 0; i < 2; ++i) {
        const size_t nSlash = str.find_last_of("\\/");
        if (nSlash == std::string::npos)
            return std::string();
        str.erase(nSlash);
    }
    return str;
}

const CTvCatalog& CTvTranslator::Catalog(const std::string& strFile)
{
    // operator[] inserts an empty pointer for a new name, so each file is tried only once, even
    // when it fails to load or its name is rejected.
    std::unique_ptr<CTvCatalog>& pCatalog = m_catalogs[strFile];
    if (!pCatalog) {
        pCatalog.reset(new CTvCatalog);
        // An unsafe name keeps an empty catalog, which finds nothing.
        if (IsSafeFileName(strFile))
            pCatalog->Load(m_strLanguageFolder + "\\" + strFile + ".xml");
    }
    return *pCatalog;
}
