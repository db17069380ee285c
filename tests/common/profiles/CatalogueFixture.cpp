/*
 * Sets up and tears down a throwaway installation for catalogue tests. SetUp creates the program
 * and user folders under the test folder, then points the program-folder override and the current
 * user's "userProfil" registry value at them. Only then does it build the database cache and,
 * after it, the catalogue. TearDown destroys the two in reverse order and removes both overrides.
 * WriteDatabase wraps a body in the database file's XML root, and RolledI, WeldedI and Folder
 * build the project and folder elements that go into such bodies.
 */
#include "CatalogueFixture.h"

#include <afx.h>

#include <windows.h>

#include <stdio.h>

#include "CProfileDbCache.h"
#include "CRegistry.h"
#include "CStdProfile.h"
#include "SystemFolders.h"

namespace {

const char* const kKey = "software\\TRX\\RuzedODI";

// A non-null value creates the key and sets "userProfil". A null value deletes "userProfil" only
// if the key opens, so tear-down creates no key where none existed.
void SetUserProfileValue(const char* pszValue)
{
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (pszValue) {
        reg.Create(kKey);
        reg.SetStringValue("userProfil", pszValue);
    }
    else if (reg.Open(kKey))
        reg.DeleteValue("userProfil");
}

}  // namespace

void CatalogueTest::SetUp()
{
    m_folder.MakeFolder("inst\\prog");
    m_folder.MakeFolder("user");
    SetProgDirOverride(m_folder.Path("inst\\prog").c_str());
    SetUserProfileValue((m_folder.Path("user") + "\\userProfil.vfx").c_str());
    // The cache is built before the catalogue, and TearDown destroys them the other way round.
    CProfileDbCache::BuildGlobal();
    CStdProfile::BuildGlobal();
}

void CatalogueTest::TearDown()
{
    CStdProfile::DestroyGlobal();
    CProfileDbCache::DestroyGlobal();
    SetUserProfileValue(nullptr);
    SetProgDirOverride(nullptr);
}

void CatalogueTest::WriteDatabase(const std::string& strRelative, const std::string& strBody) const
{
    m_folder.WriteFile(strRelative, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                    "<root format=\"DORN-VFX\" version=\"1\">"
                                        + strBody + "</root>");
    // The catalogue looks at the user database at most once a millisecond.
    Sleep(2);
}

std::string CatalogueTest::RealProgramFolder()
{
    char szPath[MAX_PATH] = "";
    // Finds the folder of the DornReg.dll loaded in this process by taking that module's path and
    // cutting it at its last backslash.
    GetModuleFileNameA(GetModuleHandleA("DornReg.dll"), szPath, MAX_PATH);
    std::string str = szPath;
    return str.substr(0, str.find_last_of('\\'));
}

void CatalogueTest::CopyProgram(const char* pszName) const
{
    // The tests' build of the program, which logs where the test says (TRX_STANDIN_LOG), from
    // the tests' installation beside the test programs.
    char szExe[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    const std::string strExe(szExe);
    // The source is install\prog\<name> below the folder of the running test program. Passing
    // FALSE to CopyFileA lets a copy already in the fixture folder be overwritten.
    const std::string strFrom = strExe.substr(0, strExe.rfind('\\')) + "\\install\\prog\\" + pszName;
    const std::string strTo = m_folder.Path("inst\\prog\\") + pszName;
    ASSERT_TRUE(CopyFileA(strFrom.c_str(), strTo.c_str(), FALSE)) << strFrom;
}

std::string RolledI(const char* pszName, double h, double b, double tw, double tf, double r)
{
    char szText[400];
    // %g prints the shortest form, so h=200.0 appears as h="200". The 400-byte buffer holds the
    // fixed text plus the five numbers and a name of ordinary length.
    snprintf(szText, sizeof(szText),
             "<project name=\"%s\" kind=\"rolledI\" h=\"%g\" b=\"%g\" tw=\"%g\" tf=\"%g\" r=\"%g\"/>", pszName, h, b,
             tw, tf, r);
    return szText;
}

std::string WeldedI(const char* pszName)
{
    // Three welded lines make an I. The web runs at y=0 from z=-21 to 21 with t=1. The flanges run
    // at z=-21 (y -10..10) and at z=21 (y -15..15), both with t=2.
    return std::string("<project name=\"") + pszName + "\" kind=\"wlines\">"
           "<wline y1=\"0\" z1=\"-21\" y2=\"0\" z2=\"21\" t1=\"1\" t2=\"1\" p1=\"0\" p2=\"0\" p3=\"0\" p4=\"0\" group=\"0\" groupKind=\"0\" param=\"0\"/>"
           "<wline y1=\"-10\" z1=\"-21\" y2=\"10\" z2=\"-21\" t1=\"2\" t2=\"2\" p1=\"0\" p2=\"0\" p3=\"0\" p4=\"0\" group=\"0\" groupKind=\"0\" param=\"0\"/>"
           "<wline y1=\"-15\" z1=\"21\" y2=\"15\" z2=\"21\" t1=\"2\" t2=\"2\" p1=\"0\" p2=\"0\" p3=\"0\" p4=\"0\" group=\"0\" groupKind=\"0\" param=\"0\"/>"
           "</project>";
}

std::string Folder(const char* pszName, const std::string& strBody)
{
    return std::string("<folder name=\"") + pszName + "\">" + strBody + "</folder>";
}
