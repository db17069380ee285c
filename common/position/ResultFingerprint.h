#pragma once

#include <afx.h>

class CFingerPrint;

// A calculated result is stored with the fingerprint of the input it was calculated from
// ("input_fingerprint" of "info", cleared when the position is to be calculated again) and with
// the fingerprint of itself together with that input's ("result_fingerprint"), both written by
// the calculation sequence, which also keeps that input's fingerprint for the result
// ("result_input_fingerprint", never cleared). The result's fingerprint covers what other
// positions take from it as well: the calculation's exports. A stored result is this version's
// result of the position's input only while it is of this version's form and both match: one
// calculated from other input, one of another form and one changed since it was calculated (its
// marks removed, a number damaged, another position's result copied in) are calculated again.

// A stored fingerprint is used only when it has exactly its 16 bytes; anything else reads as
// zero, which forces a new calculation.
void ReadStoredFingerprint(int hInfo, const char* pszName, CFingerPrint& fingerprint);
// Stores the fingerprint of the root's "result" together with the input's, and the input's.
void StoreResultFingerprint(int hRoot, const CFingerPrint& input);
// Whether the root holds a "result" of this version's form that matches the fingerprint stored
// of it together with the given input's.
bool HoldsOwnResult(int hRoot, const CFingerPrint& input);
// Whether the root holds a result of this version's form calculated from the input it holds
// (complete or broken off): one calculated before the input was changed, of another version or
// changed since its calculation is not.
bool HoldsResultOfItsInput(int hRoot);
// Whether the root's result carries the fingerprint of the input it was calculated from and the
// input the root holds now is other input (edited since, in the window or by hand); false where it
// carries none.
bool CalculatedFromOtherInput(int hRoot);
// Whether the result document at that path is the one the root's result wrote: its fingerprint
// is the one stored with the result. A document of an earlier calculation, one changed since and
// a missing one are not.
bool IsResultDocumentOfResult(int hRoot, const char* pszDocument);
// Whether the root holds a result of this version's form, not a refused one, that no longer
// matches the fingerprint stored of it with the input it was calculated from: it, or its
// exports, changed since its calculation (or its fingerprints were removed or changed). Whether
// the position's input was edited since, or cleared to be calculated again, does not matter.
// Another position takes no value and no loads from it until it is calculated again.
bool HoldsChangedResult(int hRoot);
// What the root's stored result of this version's form is to the input the file holds now, whose
// fingerprint is computed here (never taken from "input_fingerprint"): the result of that input
// (complete, broken off or refused), one changed since its calculation (as HoldsChangedResult
// says, refused or not) or one calculated from other input (the input edited since, in the window
// or by hand). NoResult: none of this version's form (none, another version's or another
// program's, which carries no fingerprint of this form).
enum class ResultOfInput { NoResult, OfItsInput, Changed, OfOtherInput };
ResultOfInput JudgeResultOfInput(int hRoot);
// Whether the root's stored result is calculated again for what it is, not for its input: an
// earlier (or later) version's, or one changed since (what StoredResultNote says).
bool IsStoredResultStale(int hRoot);
// Why the root's stored result is calculated again, in a sentence: it is an earlier version's,
// or it was changed since its calculation. Empty when it is none of these (no result, the result
// the calculation stored, whatever became of the input since, or a result of another program,
// which carries no form).
CString StoredResultNote(int hRoot);
// The same as a status that fits one line of the result page while it calculates ("Ergebnis
// einer früheren Programmversion: Position wird neu gerechnet..."); empty when there is none.
CString StoredResultStatus(int hRoot);
