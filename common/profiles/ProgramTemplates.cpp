/*
 * Builds a template path under the data folder; a null or empty variant adds no underscore part.
 */
#include "ProgramTemplates.h"

#include "SystemFolders.h"

CString GetTemplateFileName(const char* progName, const char* variant)
{
    CString path = GetDataDir() + "\\Vorlagen\\TR-" + progName;
    if (variant && *variant)
        path += CString("_") + variant;
    return path + " Vorbelegung.kvx";
}
