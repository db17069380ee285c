/*
 * Builds the position data suite's globals against "progdb_install\prog" beside the test
 * executable. It also offers two helpers: an integer setting that lasts for one scope, and result
 * documents whose leaves carry point data as binary attributes.
 */
#include "PositionDataSupport.h"

#include <windows.h>

#include <norvik.h>

#include "CProgDB.h"
#include "CRegSettings.h"
#include "SystemFolders.h"

namespace
{
const char* const kSettingsKey = "software\\TRX\\Kalvon2005";

// The folder of the test program, whatever the program folder is made to be.
std::string TestProgramDir()
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    std::string strPath(szPath);
    return strPath.substr(0, strPath.find_last_of('\\'));
}
}

void CPositionDataTest::SetUpTestSuite()
{
    SetProgDirOverride((TestProgramDir() + "\\progdb_install\\prog").c_str());
    CRegSettings::BuildGlobal();
    CProgDB::BuildGlobal();
}

void CPositionDataTest::TearDownTestSuite()
{
    CProgDB::DestroyGlobal();
    CRegSettings::DestroyGlobal();
    SetProgDirOverride(NULL);
}

std::string FixtureDocumentPath()
{
    return TestProgramDir() + "\\position_fixture\\Fixture.kvx";
}

CScopedSetting::CScopedSetting(const char* pszName, int nValue) : m_strName(pszName)
{
    g_RegSettings.SetInt("", pszName, nValue);
}

CScopedSetting::~CScopedSetting()
{
    // The value is deleted straight from the current user's key rather than through g_RegSettings;
    // if the key cannot be opened, nothing is removed.
    HKEY hKey = NULL;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_SET_VALUE, &hKey) == ERROR_SUCCESS) {
        RegDeleteValueA(hKey, m_strName);
        RegCloseKey(hKey);
    }
}

int MakeResultDocument(int nNode, int* phResult)
{
    const int hDoc = NORVIK_CreateDoc("");
    *phResult = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "result");
    NORVIK_SetInt(*phResult, "nNode", nNode);
    return hDoc;
}

int AddResultLeaf(int hParent, const char* pszTitle, int nType, const std::vector<float>& values,
                  const std::vector<int>& markers, int nResType)
{
    const int k = CBaseData::CResult::GetValuesPerPoint(nType);
    const int hLeaf = NORVIK_AddChildElement(hParent, "kurve");
    NORVIK_SetInt(hLeaf, "type", nType);
    NORVIK_SetString(hLeaf, "title", pszTitle);
    // dataLength counts points, not floats: 6 values with k of 2 give 3. Integer division drops a
    // partial point, and a layout with k of 0 or less gives 0.
    NORVIK_SetInt(hLeaf, "dataLength", k > 0 ? static_cast<int>(values.size()) / k : 0);
    NORVIK_SetBinData(hLeaf, "data", static_cast<int>(values.size() * sizeof(float)), values.data(), 1);
    if (!markers.empty())
        NORVIK_SetBinData(hLeaf, "poi", static_cast<int>(markers.size() * sizeof(int)), markers.data(), 1);
    // -2 is the marker for leaving resType out, so any other value, -1 included, is written.
    if (nResType != -2)
        NORVIK_SetInt(hLeaf, "resType", nResType);
    return hLeaf;
}
