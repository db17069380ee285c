#pragma once

#include <vector>

// What a refusal or a warning that the window reports after a calculation is about: the parts of
// the input the window leads the user to, where it is mended.
enum class RefusalSource
{
    Combinations,       // the load combinations (their rules, load cases and actions)
    Loads,              // the loads
    Soil,               // the soil layers
    Geometry,           // the pile's geometry and material
    Controls,           // the control values
    ImportedValues,     // an imported value was kept because its source gave none
    TransferredLoads,   // transferred loads were kept because their source gave none
    Text,               // the position's text, which the result document goes without
    Pictures,           // pictures of the variable sheet, which the result document goes without
};

// The source a broken-off result names ("abbruch_quelle"), by the list of the sources the
// calculation names; false for a result that names none or one not on the list.
bool ReadBrokenOffSource(int hResult, RefusalSource& source);
// The sources a complete result's warnings name ("warnung_quelle", names separated by blanks),
// appended in their order; a name not on the list is passed over.
void ReadWarningSources(int hResult, std::vector<RefusalSource>& sources);
// Names the source among the result's warnings' sources, once.
void AddWarningSource(int hResult, RefusalSource source);
