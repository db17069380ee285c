#pragma once

#include <string>

#include "CTestFolder.h"

// Fixture material databases in a test folder, opened by the material library instead of the
// installation's for the object's lifetime; the global material handler is built on them and
// destroyed at the end.
class CMaterialTestDatabases
{
public:
    // The fixture trees; the user database may be left out (a missing file).
    explicit CMaterialTestDatabases(const std::string& strStandard = StandardXml(),
                                    const std::string& strUser = UserXml(), bool bWriteUser = true);
    ~CMaterialTestDatabases();
    CMaterialTestDatabases(const CMaterialTestDatabases&) = delete;
    CMaterialTestDatabases& operator=(const CMaterialTestDatabases&) = delete;

    std::string StandardPath() const { return m_folder.Path("standard.kvx"); }
    std::string UserPath() const { return m_folder.Path("user.material.dat"); }
    const CTestFolder& Folder() const { return m_folder; }

    static std::string StandardXml();
    static std::string UserXml();

private:
    CTestFolder m_folder;
};
