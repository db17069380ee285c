/*
 * Keeps the output settings as string values under one key of the current user's registry and
 * answers settings commands. A "sets/" command stores the buffer; a "gets/" command or a bare key
 * reads into it. Keys are matched without regard to case and kept under their canonical spelling.
 * Only the viewer and the template have defaults: the viewer from the program's own path, the
 * template from the common application-data folder or the installation folder.
 */
#include "CQnSettings.h"

#include <windows.h>
#include <shlobj.h>

#include <string.h>

#include <string>
#include <vector>

namespace {

const char* const kSettingsKey = "software\\TRX\\Quarnel";
const char* const kLister = "Lister";
const char* const kVorlage = "Vorlage";
const char* const kKeys[] = { kLister, "Customer0", "Customer1", "Customer2", "Customer3", "Customer4", kVorlage };
const char* const kViewer = "rtfview.exe";
const char* const kTemplate = "Standard Vorlage.rtf";
const char* const kDataBelowCommon = "trx";

// The canonical spelling of a known key, NULL for any other.
const char* FindKey(const char* pszKey)
{
    // lstrcmpiA ignores case, so "vorlage" finds "Vorlage", and the value is stored and read under
    // the canonical name.
    for (const char* pszKnown : kKeys) {
        if (lstrcmpiA(pszKnown, pszKey) == 0)
            return pszKnown;
    }
    return nullptr;
}

bool ReadStored(const char* pszKey, std::string& value)
{
    HKEY hKey = NULL;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    DWORD dwType = 0;
    DWORD dwSize = 0;
    bool bOk = false;
    if (RegQueryValueExA(hKey, pszKey, NULL, &dwType, NULL, &dwSize) == ERROR_SUCCESS && dwType == REG_SZ) {
        // One extra zero byte keeps the text terminated even when the stored value has no
        // terminator; only REG_SZ values are read.
        std::vector<char> buf(dwSize + 1, '\0');
        if (RegQueryValueExA(hKey, pszKey, NULL, &dwType, reinterpret_cast<LPBYTE>(buf.data()), &dwSize) ==
            ERROR_SUCCESS) {
            value.assign(buf.data());
            bOk = true;
        }
    }
    RegCloseKey(hKey);
    return bOk;
}

bool Store(const char* pszKey, const char* pszValue)
{
    HKEY hKey = NULL;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return false;
    const LONG lResult = RegSetValueExA(hKey, pszKey, 0, REG_SZ, reinterpret_cast<const BYTE*>(pszValue),
                                        static_cast<DWORD>(strlen(pszValue) + 1));
    RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}

// The part of a path before its last backslash; "" without one.
std::string Folder(const std::string& strPath)
{
    const size_t pos = strPath.rfind('\\');
    return pos == std::string::npos ? std::string() : strPath.substr(0, pos);
}

// The host's folder, "" when unknown.
std::string ProgramFolder()
{
    std::vector<char> buf(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameA(NULL, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0)
            return std::string();
        // A result equal to the buffer size means the path was cut. The buffer then doubles (260,
        // 520, ...) until the path fits or the buffer reaches 32768 characters.
        if (n < buf.size() || buf.size() >= 32768)
            return Folder(std::string(buf.data(), n));
        buf.resize(buf.size() * 2);
    }
}

// The viewer shipped beside the host: "<program folder>\rtfview.exe".
std::string DefaultViewer()
{
    const std::string strFolder = ProgramFolder();
    return strFolder.empty() ? std::string(kViewer) : strFolder + "\\" + kViewer;
}

// The common application-data folder's "trx" when it exists, else the installation folder.
std::string DataFolder()
{
    char szCommon[MAX_PATH] = {};
    if (SHGetFolderPathA(NULL, CSIDL_COMMON_APPDATA, NULL, SHGFP_TYPE_CURRENT, szCommon) == S_OK) {
        const std::string strFolder = std::string(szCommon) + "\\" + kDataBelowCommon;
        const DWORD dwAttributes = GetFileAttributesA(strFolder.c_str());
        if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
            return strFolder;
    }
    // The folder of the program folder, that is its parent; "" when the program's path is unknown.
    return Folder(ProgramFolder());
}

int CopyOut(const std::string& value, char* pszBuffer, int nSize)
{
    if (!pszBuffer || nSize <= 0)
        return 0;
    // Copies at most nSize - 1 characters and a terminator; a longer value is cut and still
    // answers 1. Example: nSize 4 and "abcdef" give "abc".
    const size_t nCopy = value.size() < static_cast<size_t>(nSize - 1) ? value.size() : static_cast<size_t>(nSize - 1);
    memcpy(pszBuffer, value.data(), nCopy);
    pszBuffer[nCopy] = '\0';
    return 1;
}

}  // namespace

int CQnSettings::Command(const char* pszCommand, char* pszBuffer, int nSize)
{
    if (!pszCommand)
        return 0;
    const bool bSet = _strnicmp(pszCommand, "sets/", 5) == 0;
    const bool bGet = _strnicmp(pszCommand, "gets/", 5) == 0;
    const char* pszKey = FindKey(bSet || bGet ? pszCommand + 5 : pszCommand);
    if (!pszKey)
        return 0;
    if (bSet)
        return pszBuffer && Store(pszKey, pszBuffer) ? 1 : 0;
    std::string value;
    if (!ReadStored(pszKey, value)) {
        // Only the viewer has a default. For any other unset key the buffer is left unchanged, and
        // 0 tells the caller to keep its own value.
        if (strcmp(pszKey, kLister) != 0)
            return 0;
        value = DefaultViewer();
    }
    return CopyOut(value, pszBuffer, nSize);
}

std::string CQnSettings::TemplatePath()
{
    std::string strPath;
    // A stored but empty template is treated as unset.
    if (!ReadStored(kVorlage, strPath) || strPath.empty())
        strPath = DataFolder() + "\\" + kTemplate;
    return strPath;
}
