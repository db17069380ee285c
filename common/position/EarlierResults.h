#pragma once

// Whether a position document (its root) holds a result that the calculation libraries of this
// system's pile modules wrote in a form other than this version's: an earlier version's result,
// whose values and exports this version may not vouch for (it exported what a proof not shown
// leaves out, and lacked the marks of proofs not met). Another position takes no value from such
// a position until it is calculated again. Positions of other programs, and positions without a
// result, hold none. So is a complete result of this version's form in a position whose
// load-case table gives a load case two actions: this version refuses such a table, the version
// before calculated it with the action of the last row; and one beside a combination whose proof
// this version refuses (a setting the position is not set to, which the version before designed
// with the position's factors; no known situation without a rule, which it left out).
bool HoldsResultOfEarlierForm(int hRoot);
// Whether that result's form is a later version's (what is said of it is then "another version").
bool HoldsResultOfLaterForm(int hRoot);
