/*
 * Works out the paths of the standard and the user material database. The standard file lies under
 * the installation folder. The user file is built from a folder and a file name, each read from a
 * value under the current user's registry key and cleaned before use. A non-empty test path
 * replaces either result, and SetTestPaths with null brings back the computed one. Nothing is
 * cached: every call reads the registry again.
 */
#include "CStMaterialFiles.h"

#include <CModuleFolder.h>

#include <windows.h>

#include <vector>

namespace {

// Registry key and values of the user's folders.
const char* const kKey = "software\\TRX\\RuzedODI";
const char* const kUserProfileValue = "userProfil";
const char* const kUserFileValue = "usermatdoc";
const char* const kProfileDatabase = "\\userProfil.vfx";
const char* const kDefaultUserFile = "user.material.dat";
const char* const kStandardFile = "\\stoffel\\standard.kvx";

// Gives empty when the key or the value is missing, when the value is not REG_SZ, or when it does
// not fit in MAX_PATH bytes (the query then fails).
std::string ReadRegistryText(const char* pszValue)
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return std::string();
    // The buffer is one byte longer than the size passed to the query and starts all zero, so a
    // value stored without its terminator still ends inside it.
    std::vector<char> buffer(MAX_PATH + 1, '\0');
    DWORD dwType = 0;
    DWORD dwSize = MAX_PATH;
    std::string strText;
    if (RegQueryValueExA(hKey, pszValue, nullptr, &dwType, reinterpret_cast<BYTE*>(buffer.data()), &dwSize)
            == ERROR_SUCCESS
        && dwType == REG_SZ)
        strText = buffer.data();
    RegCloseKey(hKey);
    return strText;
}

}  // namespace

std::string CStMaterialFiles::UserProfileFolder(const std::string& strRegistryValue, const std::string& strInstall)
{
    // An empty registry value means the installation folder; the removal and the trimming below
    // apply to either one.
    std::string strFolder = strRegistryValue.empty() ? strInstall : strRegistryValue;
    const std::string strRemove = kProfileDatabase;
    // The search starts again from the front after each erase, so an occurrence that forms when
    // two halves join is removed too.
    for (size_t n = strFolder.find(strRemove); n != std::string::npos; n = strFolder.find(strRemove))
        strFolder.erase(n, strRemove.size());
    // Trailing separators are dropped so that UserPath adds exactly one; "C:\P\\" becomes "C:\P".
    while (!strFolder.empty() && (strFolder.back() == '\\' || strFolder.back() == '/'))
        strFolder.pop_back();
    return strFolder;
}

// Any separator or drive colon rejects the value, as do the two dot names: "..\x.dat" and "C:x"
// both give "user.material.dat".
std::string CStMaterialFiles::UserFileName(const std::string& strRegistryValue)
{
    // A value that names a path would let a setting lead the user database anywhere.
    if (strRegistryValue.empty() || strRegistryValue.find_first_of("\\/:") != std::string::npos
        || strRegistryValue == "." || strRegistryValue == "..")
        return kDefaultUserFile;
    return strRegistryValue;
}

std::string CStMaterialFiles::StandardPath() const
{
    // A test path wins whenever it is set.
    if (!m_strTestStandard.empty())
        return m_strTestStandard;
    return CModuleFolder::InstallFolder() + kStandardFile;
}

std::string CStMaterialFiles::UserPath() const
{
    if (!m_strTestUser.empty())
        return m_strTestUser;
    // Both registry values are read afresh on each call, so a changed setting takes effect at the
    // next open.
    const std::string strFolder = UserProfileFolder(ReadRegistryText(kUserProfileValue), CModuleFolder::InstallFolder());
    return strFolder + "\\" + UserFileName(ReadRegistryText(kUserFileValue));
}

void CStMaterialFiles::SetTestPaths(const char* pszStandard, const char* pszUser)
{
    // Null stores an empty string, which the getters treat as no test path.
    m_strTestStandard = pszStandard ? pszStandard : "";
    m_strTestUser = pszUser ? pszUser : "";
}
