/*
 * Writes one profile record through the element API: three strings, then the section values by
 * name, then one child element per plate. It needs a non-zero element handle and returns at once
 * without one.
 */
#include "ProfileRecord.h"

#include <norvik.h>

void WriteProfileRecord(int hElement, const char* pszName, const char* pszDbPath, const char* pszFolder,
                        const Gqs& gqs, const Sqs& sqs, const double* pRadii, int nPlates)
{
    if (!hElement)
        return;
    NORVIK_SetString(hElement, "profName", pszName ? pszName : "");
    NORVIK_SetString(hElement, "DBPath", pszDbPath ? pszDbPath : "");
    NORVIK_SetString(hElement, "folder", pszFolder ? pszFolder : "");
    static const char* const kGqsNames[] = { "A",   "Ito", "Itg", "y0",  "z0", "Ayy", "Ayz", "Azz", "Ayw",
                                             "Azw", "Aww", "phi", "ym",  "zm", "Byy", "Bzz", "Bww" };
    // The 17 Gqs values are read as consecutive doubles from A onwards, so the names must stay in
    // the order of the struct's fields.
    const double* pValues = &gqs.A;
    for (int i = 0; i < 17; ++i)
        NORVIK_SetDouble(hElement, kGqsNames[i], pValues[i]);
    NORVIK_SetDouble(hElement, "Ptyp", sqs.nPtyp);
    NORVIK_SetDouble(hElement, "hs", sqs.hs);
    NORVIK_SetDouble(hElement, "ts", sqs.ts);
    NORVIK_SetDouble(hElement, "bo", sqs.bo);
    NORVIK_SetDouble(hElement, "to", sqs.to);
    NORVIK_SetDouble(hElement, "bu", sqs.bu);
    NORVIK_SetDouble(hElement, "tu", sqs.tu);
    static const char* const kRadii[] = { "r0", "r1", "r2", "r3" };
    // pRadii holds four doubles per plate, so plate 2 uses entries 8 to 11. A null pRadii writes
    // no plate children.
    for (int i = 0; pRadii && i < nPlates; ++i) {
        const int hPlate = NORVIK_AddChildElement(hElement, "blech");
        for (int k = 0; k < 4; ++k)
            NORVIK_SetDouble(hPlate, kRadii[k], pRadii[4 * i + k]);
    }
}
