#pragma once

#include <string>
#include <vector>

// What a complete result's warning rests on, each cause recorded below the result by its kind, so
// that a reader (scripts/verdict.py, the main job's verdict) tells the causes apart without
// reading the sentences of the message, whose wording may change. A cause is an element
// "ursache" of "result" with its kind in "art"; one about load cases names them in "lastfaelle"
// (numbers separated by blanks) and, where only one limit state's combinations leave them out,
// that limit state in "grenzzustand" ("GZT" or "GZG"); one about load cases held only by
// exceptional situations names those in "situationen" ("aussergewoehnlich", "erdbeben", "brand",
// separated by blanks). A result of an earlier version records
// none: its reader falls back on "a proof rests on a warning".
enum class WarningCause
{
    NotShown,                 // "nicht_nachgewiesen": a proof whose governing combination is not shown
    NoCombination,            // "keine_kombination": load cases that no calculated combination holds
    OnlyAccidental,           // "nur_aussergewoehnlich": held only by accidental or seismic ultimate ones
    OnlyFire,                 // "nur_brand": held only by ultimate ones of fire
    OnlyEquilibrium,          // "nur_lagesicherheit": held only by ones of equilibrium or uplift
    Precondition,             // "voraussetzung": a precondition of the proofs is not met
    ActionOfSimplifiedRules,  // "einwirkung_vereinfacht": a load case given an action of the simplified rules
    ActionOfPosition,         // "einwirkung_position": a load case given the position's action of its number
    NoAction,                 // "ohne_einwirkung": own combinations take a load case of the loads without an action
    RowDropped,               // "zeile_entfernt": a row of the load-case table naming no load case removed
    LkNormOfDesignCode,       // "lastkombinationsnorm": the file's code of the load combinations replaced by its design code's
    NormOfControlPage,        // "bemessungsnorm": a design code the control page does not offer replaced by the one it shows
    KeptValue,                // "wert_behalten": an imported value kept, its source gave none
    KeptLoads,                // "lasten_behalten": transferred loads kept, their source gave none
    TextLeftOut,              // "text_ausgelassen": the result document goes without the position's text
    PictureLeftOut,           // "bild_ausgelassen": ... without a picture of the variable sheet
    AngleInRadians,           // "winkel_bogenmass": a formula's angle in radians, the setting names no unit
};

// The limit state whose combinations leave load cases out; Every: all combinations do.
enum class CauseLimitState
{
    Every,
    Ultimate,
    Serviceability,
};

// One cause of a warning, with the load cases it is about (none for a cause of another kind).
struct WarningCauseRecord
{
    WarningCause cause;
    std::vector<int> loadCases;
    CauseLimitState limitState = CauseLimitState::Every;
    std::vector<std::string> situations;    // the exceptional situations that hold the load cases
};

// The text "art" holds for the kind.
const char* WarningCauseName(WarningCause cause);
// Records the cause below the result element; a cause about no load cases is recorded once.
void AddWarningCause(int hResult, const WarningCauseRecord& record);
void AddWarningCause(int hResult, WarningCause cause);
// The kind an element "art" names, by the list; false for a name not on it.
bool FindWarningCause(const char* pszName, WarningCause& cause);
// Whether the result element records a cause of the kind.
bool HoldsWarningCause(int hResult, WarningCause cause);
// Whether it records one, and every cause it records is of the kind.
bool HoldsOnlyWarningCause(int hResult, WarningCause cause);
// Whether the cause is a change the reading made to what the file held (a row of the load-case
// table dropped, a code replaced by the design code's or the page's): said by the run that read
// the file so, which writes it changed; the file saved holds it no more.
bool IsCauseOfTheReading(WarningCause cause);
// Whether the result records a cause, and every cause it records is one of the reading.
bool HoldsOnlyCausesOfTheReading(int hResult);
