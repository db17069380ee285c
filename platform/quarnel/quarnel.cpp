// Output settings of the RTF library, kept under HKEY_CURRENT_USER "software\TRX\Quarnel".
#include "quarnel.h"

#include <windows.h>

#include <string.h>

#include <string>
#include <vector>

namespace {

const char* const kSettingsKey = "software\\TRX\\Quarnel";
// Unknown keys are refused before the registry is touched.
const char* const kKeys[] = { "Lister", "Customer0", "Customer1", "Customer2", "Customer3", "Customer4", "Vorlage" };

// The canonical spelling of a known key, NULL for any other.
const char* FindKey(const char* pszKey)
{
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
        // The extra zero byte keeps the value terminated even when the stored text lacks a
        // terminator.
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

// The viewer shipped beside the host: "<program folder>\rtfview.exe".
std::string DefaultViewer()
{
    std::vector<char> buf(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameA(NULL, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0)
            return "rtfview.exe";
        // A truncated path fills the buffer exactly, so the buffer doubles until the path is
        // shorter or the buffer reaches 32768 characters.
        if (n < buf.size() || buf.size() >= 32768) {
            std::string path(buf.data(), n);
            const size_t pos = path.rfind('\\');
            // Keeps the trailing backslash, so "C:\App\host.exe" gives "C:\App\rtfview.exe"; a
            // path without a backslash gives the bare name.
            return (pos == std::string::npos ? std::string() : path.substr(0, pos + 1)) + "rtfview.exe";
        }
        buf.resize(buf.size() * 2);
    }
}

int CopyOut(const std::string& value, char* pszBuffer, int nSize)
{
    if (!pszBuffer || nSize <= 0)
        return 0;
    // At most nSize - 1 characters are copied before the terminator; a cut value still answers 1.
    const size_t nCopy = value.size() < static_cast<size_t>(nSize - 1) ? value.size() : static_cast<size_t>(nSize - 1);
    memcpy(pszBuffer, value.data(), nCopy);
    pszBuffer[nCopy] = '\0';
    return 1;
}

}  // namespace

extern "C" int Quarnel_Settings(const char* pszCommand, char* pszBuffer, int nSize)
{
    try {
        if (!pszCommand)
            return 0;
        const bool bSet = _strnicmp(pszCommand, "sets/", 5) == 0;
        const bool bGet = _strnicmp(pszCommand, "gets/", 5) == 0;
        // The prefix is matched without regard to case. Without a prefix the whole command is the
        // key, so "vorlage" reads the template setting.
        const char* pszKey = FindKey(bSet || bGet ? pszCommand + 5 : pszCommand);
        if (!pszKey)
            return 0;
        if (bSet)
            return pszBuffer && Store(pszKey, pszBuffer) ? 1 : 0;
        std::string value;
        if (!ReadStored(pszKey, value)) {
            // Only "Lister" has a value of its own; other unset keys leave the buffer unchanged.
            if (strcmp(pszKey, "Lister") != 0)
                return 0;
            value = DefaultViewer();
        }
        return CopyOut(value, pszBuffer, nSize);
    } catch (...) {
        return 0;
    }
}
