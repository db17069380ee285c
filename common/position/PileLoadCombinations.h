#pragma once

#include <afx.h>

#include <vector>

#include "CLKData.h"
#include "WarningCauses.h"

struct PileLoad;

// How a pile module sets one proof switch of its load-combination data.
enum PileProofRule
{
    proofKeep,                  // left as it is
    proofOff,
    proofOn,
    proofSituation0,            // on for the design situation 0 (permanent/transient)
    proofSituation1,            // on for the design situation 1 (temporary)
    proofAccidental,            // on when an accidental action exists
    proofServiceability,        // on with the serviceability proof and a code other than 0
    proofServiceabilityCode0,   // on with the serviceability proof under code 0
};

// One rule per proof switch of CLKData, index = switch.
typedef PileProofRule PileProofTable[CLKData::NUM_NACHWEISE];

// Sets the load-combination data up for a pile module: code lknorm, the action grid without
// load-case, duration-class and "not split" columns, alternative loads on, the gamma_G,inf
// option hidden and off, the proof switches by the module's table, generation mode 3.
void ConfigurePileLoadCombinations(CLKData& lkData, int nLkNorm, int nLastfall, bool bServiceability,
                                   const PileProofTable& table);

// The code of the load combinations ("lknorm") a pile position's design code ("norm") forms them
// by, as the control page sets it: the Eurocode (0) and the Eurocode with its national annex (30)
// 3 ("EC"), DIN 1045-1 / DIN 1054 (1) 0 ("DIN 1055-100"), SIA 262 / SIA 267 (12) 2
// ("SIA 260:2003"); -1 for a design code the page does not offer.
int PileLkNormOfNorm(int nNorm);

// Where the code of the load combinations is not the one the design code forms them by (only a
// hand-edited or foreign file holds such: the control page sets it from the design code), sets it
// to that one and returns the sentence that says so; empty, nLkNorm untouched, where they agree
// or the design code is none the page offers.
CString TakeLkNormOfNorm(int nNorm, int& nLkNorm);

// Where the design code is none the control page offers (only a hand-edited or foreign file holds
// such), sets it and the code of its load combinations to the ones the page shows for it, the
// Eurocode's (0, 3), and returns the sentence that says so; empty, both untouched, else.
CString TakeOfferedNorm(int& nNorm, int& nLkNorm);

// One load case per load, in load order, numbered with the load's "lf" and belonging to the
// action of the same number (duplicates stay).
void BuildLoadCasesFromLoads(CLKData& lkData, const std::vector<PileLoad>& loads);

// Rows of a load case outside 1 to PileLoad::MaxLoadCase, which no load may have, are removed;
// a sentence is appended to notes for each one that gave an action.
void DropRowsWithoutLoadCase(CLKData& lkData, CStringArray& notes);

// For generated combinations: every row of the load-case table stays as the user set it. A load
// case of the loads (1 to PileLoad::MaxLoadCase) without a row, or whose rows give no action,
// gets the action of its number where one exists, or where the simplified rules have one (1 to
// 3), that action as they make it; any other stays without (the input check names it). An action
// of the simplified rules that a row names and no action has is made likewise. Rows given and
// actions made are marked as the program's (bByProgram). A row that repeats another whole goes.
// A table that gives a load case two actions is left as it is (the input check refuses it).
// Appends a sentence per row given and action made to notes (GivenLoadCaseNotes's), and where
// pCauses is given, what each is a cause of a warning of (an action of the simplified rules, or
// the position's own action of the load case's number); returns whether the table or the
// actions changed.
bool CompleteLoadCases(CLKData& lkData, const std::vector<PileLoad>& loads, CStringArray& notes,
                       std::vector<WarningCause>* pCauses = nullptr);

// What the program gave and the user has not set yet and a load acts in, a sentence each, as
// CompleteLoadCases said it when it gave it (and its cause into *pCauses where given): each row
// marked as the program's whose load case has loads, and each action it made that no such row
// names and a row of a load case with loads does.
void GivenLoadCaseNotes(CLKData& lkData, const std::vector<PileLoad>& loads, CStringArray& notes,
                        std::vector<WarningCause>* pCauses = nullptr);

// For own combinations: a sentence per load case of the loads (1 to PileLoad::MaxLoadCase) that
// the table gives no action (and WarningCause::NoAction for each into *pCauses where given).
void LoadCasesWithoutActionNotes(const CLKData& lkData, const std::vector<PileLoad>& loads, CStringArray& notes,
                                 std::vector<WarningCause>* pCauses = nullptr);
