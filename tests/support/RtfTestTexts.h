#pragma once

#include <string>

// RTF texts of many formulas or groups, for the bounds within which a position reads its text.

// n formulas "a=1" in the formula colour (colour 1 of the table), each in a paragraph of its own.
std::string RtfWithFormulas(int nFormulas);
// n groups "{x}" after the colour table (whose group counts too, as does the whole text's).
std::string RtfWithGroups(int nGroups);
