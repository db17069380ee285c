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
// Whether the root's result refuses its input: the check refused it, or its calculation broke
// off reading it, naming the part it is about ("abbruch_quelle"). A run that gives such a result
// writes nothing of it into the position's file.
bool HoldsRefusalOfInput(int hRoot);
// The check's texts of the root's refused result on one line ("; " between them); empty when it
// holds none.
CString RefusedResultText(int hRoot);
// Whether the position's root holds a result of this version's form that its calculation broke
// off ("abbruch" not 0), no refused one, and no exports of the calculation (no "folder" of
// "exports"; a variable sheet's values may stand there): a value or loads looked for in vain are
// named by its message.
bool HoldsBrokenOffResult(int hRoot);
// The message of the root's broken-off result on one line; empty when it holds none.
CString BrokenOffResultText(int hRoot);
