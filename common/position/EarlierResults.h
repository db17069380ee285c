#pragma once

// Whether a position document (its root) holds a result that the calculation libraries of this
// system's pile modules wrote in a form other than this version's: an earlier version's result,
// whose values and exports this version may not vouch for (it exported what a proof not shown
// leaves out, and lacked the marks of proofs not met). Another position takes no value from such
// a position until it is calculated again. Positions of other programs, and positions without a
// result, hold none. So is a complete result of this version's form in a position whose
// load-case table gives a load case two actions: this version refuses such a table, the version
// before calculated it with the action of the last row; and one beside a combination whose proof
// this version refuses (a setting the position is not set to, which the versions before designed
// with the position's factors: "BS-P" at the transient setting, and "ständig" there or
// "vorübergehend" at the persistent one, which they read as following the setting; two
// situations, "ständig (BS-T)", which they read as one; no known situation without a rule, which
// they left out); and one calculated with other load combinations (the "lknorm" of its
// combination data) than its design code ("norm") forms them by, as /calc of the versions before
// calculated a file naming others, or with a design code the control page does not offer. What
// the input holds tells so only of a result calculated from it, or of one that carries no
// fingerprint of the input it was calculated from: one of other input is that input's.
bool HoldsResultOfEarlierForm(int hRoot);
// Whether that result's form is a later version's (what is said of it is then "another version").
bool HoldsResultOfLaterForm(int hRoot);
// Whether the root is a pile module's position whose calculation's exports (the "folder" children
// of "exports") stand without a result: the calculation writes them only together with its result
// and they are removed with it, so the result was removed since (by hand, or the file damaged).
// Another position takes nothing from it until it is calculated again. The values its variable
// sheet and its text document offer ("value" children of "exports") are no such exports: a pile
// position without a result and without those folders gives them as it holds them.
bool HoldsExportsWithoutResult(int hRoot);
