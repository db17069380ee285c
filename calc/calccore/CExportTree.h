#pragma once

#include <string>

// Writes the calculation's values into the root's "exports" element: "folder" elements ("desc")
// holding "value" elements ("desc", "varName", "val", "unit"). Other positions import single
// values from it and take support reactions from it as loads.
class CExportTree
{
public:
    // Finds or adds "exports"; the calculation's own folders of an earlier run are removed, what
    // the position's variable sheet put there stays.
    CExportTree(int hRoot, const char* const* ownFolders, int nOwnFolders);

    int Element() const { return m_hExports; }
    static int AddFolder(int hParent, const std::string& strDesc);
    static int AddValue(int hFolder, const std::string& strDesc, const std::string& strVarName, double dValue,
                        const std::string& strUnit);

private:
    int m_hExports;
};
