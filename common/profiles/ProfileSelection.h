#pragma once

#include <afx.h>

// A standard-profile choice of a position document, as attributes with a prefix p on an element:
// p + "_reihe" (series), p + "_name" (profile), p + "_typ" (its kind, -1 when the catalogue does
// not hold it) and one child element p with the profile record.

// Writes the choice; a record written before is replaced.
void WriteProfileSelection(int hElement, const CString& strPrefix, const CString& strSeries,
                           const CString& strProfileName);
// Reads series and profile name into the outputs that are not NULL (missing attributes: empty).
void ReadProfileSelection(int hElement, const CString& strPrefix, CString* pSeries, CString* pProfileName);
