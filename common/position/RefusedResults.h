#pragma once

#include <afx.h>

// The result a position holds in place of a calculation when the input check refused its input
// ("abbruch" 1, the check's texts as its message, no exports). It is of this version's form and
// marked as refused, so that a position importing a value or taking loads from it is told that
// the source's input was refused, not that it is to be calculated with this version.

// Marks the result element as refused (nothing for 0).
void MarkResultRefused(int hResult);
// Whether the position's root holds a refused result; its message is the check's texts, one a
// line.
bool HoldsRefusedResult(int hRoot);
// The check's texts of the root's refused result on one line ("; " between them); empty when it
// holds none.
CString RefusedResultText(int hRoot);
