#pragma once

// Free functions that build objects of the outside libraries or answer for other subsystems:
// a welded I section of the cross-section library, the timber factor of a wood class, and a
// plain message box.

#include <afx.h>

// A section object of the cross-section library for a welded I: the web h (cm, overall height)
// × tw, the top flange bTop × tTop and the bottom flange bBottom × tBottom (a flange of
// thickness 0 is left out), k the caller's value kept on the web (welds). The section is
// calculated and moved so that its centroid lies at (0, 0). The handle, which the caller
// deletes, or the library's negative answer when no object could be made.
int MakeWeldedISection(double h, double tw, double bTop, double tTop, double bBottom, double tBottom, double k);

// The factor of the wood class "NH", "BS", "LH" or "FSH" (exact, case-sensitive) for the value v
// and the kind; with kind 3 or 32 classes without a rule use 0.65 √(450/v) √(20/(10 length)),
// which needs v > 0 and length > 0 (0 otherwise). nUnused is not read.
double GetTimberFactor(CString woodClass, double value, int kind, int nUnused, double length);

// A message box without owner window, through the class library's message-box function; its
// answer.
int ShowMessageBox(const char* pszCaption, const char* pszText, int nType);
