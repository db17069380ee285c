#pragma once

#include <string>

// RTF texts of many formulas or groups, for the bounds within which a position reads its text.

// n formulas "a=1" in the formula colour (colour 1 of the table), each in a paragraph of its own.
std::string RtfWithFormulas(int nFormulas);
// n groups "{x}", each followed by a line break (a position does not read more than 10,000
// characters without one), after the colour table (whose group counts too, as does the whole
// text's).
std::string RtfWithGroups(int nGroups);
