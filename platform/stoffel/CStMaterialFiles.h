#pragma once

#include <string>

// Where the two material databases lie (see stoffel.h), with the paths tests put instead.
class CStMaterialFiles
{
public:
    std::string StandardPath() const;
    std::string UserPath() const;
    void SetTestPaths(const char* pszStandard, const char* pszUser);

    // The user profile folder from the registry value (every "\userProfil.vfx" removed), or the
    // installation folder when the value is missing or empty.
    static std::string UserProfileFolder(const std::string& strRegistryValue, const std::string& strInstall);
    // The file name from the registry value when it is a plain file name, else the default.
    static std::string UserFileName(const std::string& strRegistryValue);

private:
    std::string m_strTestStandard;
    std::string m_strTestUser;
};
