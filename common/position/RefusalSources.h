#pragma once

#include <vector>

// What a refusal that the window reports after a calculation is about: the parts of the input
// the window leads the user to, where it is mended.
enum class RefusalSource
{
    Combinations,       // the calculation broke off at the load combinations (their rules, load
                        // cases and actions)
    ImportedValues,     // an imported value was kept because its source gave none
    TransferredLoads,   // transferred loads were kept because their source gave none
};

// The source a broken-off result names ("abbruch_quelle"), by the list of the sources the
// calculation names; false for a result that names none or one not on the list.
bool ReadBrokenOffSource(int hResult, RefusalSource& source);
