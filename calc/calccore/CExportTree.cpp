/*
 * Maintains the root's "exports" element for one run. The constructor finds or adds it and removes
 * every folder whose desc equals one of ownFolders. AddFolder and AddValue append folder and value
 * children under whatever handle the caller passes, such as Element() or a folder they returned.
 */
#include "CExportTree.h"

#include "norvik.h"

#include <cstring>
#include <vector>

CExportTree::CExportTree(int hRoot, const char* const* ownFolders, int nOwnFolders)
    : m_hExports(NORVIK_FindFirstChild(hRoot, "exports"))
{
    if (!m_hExports)
        m_hExports = NORVIK_AddChildElement(hRoot, "exports");
    // Matching folders are collected first and deleted only after the walk, so the walk never
    // steps on from a deleted element. The break keeps a folder that matches two names from being
    // listed twice.
    std::vector<int> stale;
    for (int h = NORVIK_FindFirstChild(m_hExports, "folder"); h; h = NORVIK_FindNextChild(h, "folder")) {
        const char* pszDesc = NORVIK_GetString(h, "desc");
        for (int i = 0; i < nOwnFolders; ++i) {
            if (strcmp(pszDesc, ownFolders[i]) == 0) {
                stale.push_back(h);
                break;
            }
        }
    }
    for (int h : stale)
        NORVIK_DeleteElement(h);
}

int CExportTree::AddFolder(int hParent, const std::string& strDesc)
{
    const int hFolder = NORVIK_AddChildElement(hParent, "folder");
    NORVIK_SetString(hFolder, "desc", strDesc.c_str());
    return hFolder;
}

int CExportTree::AddValue(int hFolder, const std::string& strDesc, const std::string& strVarName, double dValue,
                          const std::string& strUnit)
{
    const int hValue = NORVIK_AddChildElement(hFolder, "value");
    NORVIK_SetString(hValue, "desc", strDesc.c_str());
    NORVIK_SetString(hValue, "varName", strVarName.c_str());
    NORVIK_SetDouble(hValue, "val", dValue);
    NORVIK_SetString(hValue, "unit", strUnit.c_str());
    return hValue;
}
