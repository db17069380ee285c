#pragma once

#include <string>
#include <vector>

#include "CPileData.h"


// Checks and helpers both pile modules' data tests use with their own values.

// An unnamed position of the program (module G1) with "info" and an empty "input"; the caller
// closes it.
int NewPilePosition(const char* pszProgName);
// The position's "input" element.
int InputOf(int hDoc);

// One annotation per tab of the main dialog: ids 0 to 5, "var" to "resu".
void ExpectTabAnnotations(const CPileData& data);

// One set-up of the load combinations and the proof switches 0 to 15 it must give ("0"/"1"
// each) when every switch was 1 before.
struct ProofSwitchCase
{
    int lknorm, lastfall, serviceability;
    bool bAccidental;
    const char* pszSwitches;
};

// ConfigureLoadCombinations on the data: the switches, the code, mode 3 and the options every
// pile module sets.
void ExpectLoadCombinationSetUp(CPileData& data, const ProofSwitchCase& c);

// Under every code of the load-combination data (0 to 5), at either setting, with the
// serviceability proof and without, with a permanent, a variable and an accidental action: the
// module's generated proofs are each one the calculation takes at that setting, none naming the
// other setting; rules are generated under each code but DIN 18800 (whose proofs the axial
// module's switches leave out). The count of rules generated in all.
size_t ExpectEveryGeneratedProofTakenAtItsSetting(CPileData& data);

// One message the input check must give: kind, text, tab, row and column of its cell.
struct PlauMessage
{
    int nKind;
    const char* pszText;
    int nTab, nRow, nColumn;
};

// The data's input check (into a list that held a message before) gives these messages, in this
// order, and allows the calculation when none is an error; without a main dialog none names a
// grid.
void ExpectPlauCheck(CPileData& data, const std::vector<PlauMessage>& expected, const char* pszWhat);

// The boxes a window session showed: with bGiven exactly one, saying that load case 3, which the
// sample's load-case table lacks, was given action 3 of the simplified rules; else none.
void ExpectLoadCaseGivenOnce(const std::vector<std::string>& boxes, bool bGiven, const char* pszWhat);
