#pragma once

#include <afx.h>

class CMaterialCopy;

// A material choice of a position document: an element (name given by the caller) with
// "kategorie", "gruppe", "spez", "din" and a child "objekt" holding a copy of the material's
// properties, so the position stays readable where the databases lack the material.

// Writes the choice below hParent; nNorm -1 takes strNormText as the norm, else the norm's
// name. Empty category, group or specification become the first the databases offer. A grade
// the databases lack is written with the position's own copy (pOwnCopy) when that is of the
// grade and norm.
void WriteMaterialSelection(int hParent, const CString& strName, CString strCategory, CString strGroup,
                            CString strSpecification, int nNorm, const CString& strNormText,
                            const CMaterialCopy* pOwnCopy = NULL);

// Reads the choice; outputs that are NULL are skipped, and all stay as they are when the element
// is missing. bCopyToUser (a window can ask): a copy unknown to the databases (or differing from
// the user database's) is offered for the user database. A grade is returned as stored, also one
// known by its name only. pOwnCopy receives the position's copy of the material as read.
void ReadMaterialSelection(int hParent, const CString& strName, CString* pCategory, CString* pGroup,
                           CString* pSpecification, CString* pNorm, BOOL bCopyToUser,
                           CMaterialCopy* pOwnCopy = NULL);
