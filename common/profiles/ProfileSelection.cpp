/*
 * Stores a standard-profile choice as prefixed attributes of a document element and reads it back.
 * Writing looks the names up in g_StdProfile only when the global catalogue is built, and records
 * the kind. It then replaces the prefix child with a fresh record, which the catalogue fills when
 * the profile was found.
 */
#include "ProfileSelection.h"

#include <norvik.h>

#include "CStdProfile.h"

void WriteProfileSelection(int hElement, const CString& strPrefix, const CString& strSeries,
                           const CString& strProfileName)
{
    if (hElement == 0)
        return;
    int nFolder = -1;
    int nProfile = -1;
    int nKind = -1;
    const bool bCatalogue = CStdProfile::IsGlobalBuilt();
    if (bCatalogue) {
        g_StdProfile.FindProfile(strSeries, strProfileName, nFolder, nProfile);
        // An unknown series or profile is kind -1, never an error.
        if (nFolder >= 0 && nProfile >= 0)
            nKind = g_StdProfile.GetProfileKind(nFolder, nProfile);
    }
    NORVIK_SetString(hElement, strPrefix + "_reihe", strSeries);
    NORVIK_SetString(hElement, strPrefix + "_name", strProfileName);
    // -1 is written when the catalogue is not built or when the names are not found.
    NORVIK_SetInt(hElement, strPrefix + "_typ", nKind);
    // One record per choice, however often the position is saved.
    NORVIK_DeleteAllElements(hElement, strPrefix);
    const int hRecord = NORVIK_AddChildElement(hElement, strPrefix);
    if (bCatalogue && nFolder >= 0 && nProfile >= 0)
        g_StdProfile.WriteProfileXml(nFolder, nProfile, hRecord);
}

void ReadProfileSelection(int hElement, const CString& strPrefix, CString* pSeries, CString* pProfileName)
{
    if (pSeries != NULL)
        *pSeries = NORVIK_GetString(hElement, strPrefix + "_reihe");
    if (pProfileName != NULL)
        *pProfileName = NORVIK_GetString(hElement, strPrefix + "_name");
}
