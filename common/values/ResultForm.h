#pragma once

// The form of a calculation's result: which attributes and elements a "result" carries. The
// calculation libraries write this version's form number on every "result" they write; the
// plug-ins count a stored result of another number, or of none (as earlier versions wrote
// them), as out of date and calculate the position again, as they do when its input changed.
// When a result carries something new that a reader relies on (a mark, a warning, a status),
// the number is raised, and every result an earlier version stored is calculated anew before it
// is shown, reported or its export values are taken.

// Writes this version's form on the result element (nothing for 0).
void MarkResultForm(int hResult);
// Whether the result element carries this version's form; false for 0.
bool IsResultOfCurrentForm(int hResult);
// Whether the result element carries a form number greater than this version's: a later
// version's result, not an earlier one's.
bool IsResultOfLaterForm(int hResult);
