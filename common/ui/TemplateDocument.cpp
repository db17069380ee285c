/*
 * Builds the path of a module's template document and creates a new document from it. The folder
 * is the user's registry setting when that is non-empty, otherwise the shared data folder.
 * CreateFromTemplate copies the template, clears the copy's read-only flag and opens it through
 * the document library.
 */
#include "TemplateDocument.h"

#include <windows.h>

#include <norvik.h>

#include "CRegistry.h"
#include "FileHelpers.h"
#include "SystemFolders.h"

namespace
{
// Registry names.
const char* const kStartKey = "software\\TRX\\INI\\start";
const char* const kTemplateDir = "VorlagenDir";

const char* const kDefaultFolder = "\\Vorlagen\\TR-";
const char* const kPrefix = "\\TR-";
const char* const kSuffix = " Vorbelegung.kvx";
}

CString GetTemplatePath(const char* pszModuleName, const char* pszVariant)
{
    // Example: module "M" with variant "V" gives "<data>\Vorlagen\TR-M_V Vorbelegung.kvx"; with
    // "VorlagenDir" set to "D:\T" it gives "D:\T\TR-M_V Vorbelegung.kvx".
    CString strPath = GetDataDir() + kDefaultFolder;
    CRegistry registry;
    registry.Connect(HKEY_CURRENT_USER);
    registry.Open(kStartKey, CRegistry::kAllAccess);
    const CString strFolder = registry.ReadString(kTemplateDir, "");
    registry.Close();
    if (!strFolder.IsEmpty())
        strPath = strFolder + kPrefix;
    strPath += pszModuleName;
    if (pszVariant != NULL && *pszVariant != '\0') {
        strPath += "_";
        strPath += pszVariant;
    }
    return strPath + kSuffix;
}

int CreateFromTemplate(const char* pszModuleName, const char* pszVariant, const char* pszNewPath)
{
    const CString strTemplate = GetTemplatePath(pszModuleName, pszVariant);
    // The copy keeps the template's attributes and times; only its read-only flag goes.
    if (pszNewPath == NULL || !CopyFileWithStatus(pszNewPath, strTemplate))
        return 0;
    // Without this, a read-only template would give a new document that cannot be written.
    SetFileReadOnly(pszNewPath, FALSE);
    return NORVIK_OpenDoc(pszNewPath);
}
