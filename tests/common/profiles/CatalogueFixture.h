#pragma once

#include <afx.h>

#include <CTestFolder.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fixture installation for the profile catalogue: "inst\prog" as the program folder,
// "inst\profil.vfx" as the standard database and "user\userProfil.vfx" as the user database
// (named by the registry value "userProfil"); the database cache and the catalogue are built
// as the module's start-up builds them and destroyed at the end.
class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a database file below the test folder (the body goes inside the root element).
    void WriteDatabase(const std::string& strRelative, const std::string& strBody) const;
    std::string Path(const char* pszRelative) const { return m_folder.Path(pszRelative); }
    // Copies a module of the real program folder into the fixture's program folder.
    void CopyProgram(const char* pszName) const;
    static std::string RealProgramFolder();

    CTestFolder m_folder;
};

// Project elements of the database file format.
std::string RolledI(const char* pszName, double h, double b, double tw, double tf, double r);
std::string WeldedI(const char* pszName);
std::string Folder(const char* pszName, const std::string& strBody);

// Every element of a name list, for comparisons.
template <class TArray>
std::vector<std::string> Strings(const TArray& names)
{
    std::vector<std::string> list;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        list.push_back(static_cast<const char*>(names[i]));
    return list;
}
