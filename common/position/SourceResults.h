#pragma once

#include <string>

// What a position that takes values or loads from another (its source) finds of the source's
// stored result, judged from what the source's file holds now. Every reader of a source judges it
// so: the value import, the load transfer, the value dialogs and the list of sources to calculate
// first. A source of another program of the suite carries no result of this form and gives its
// values as it holds them; so does a pile position not calculated (neither a result nor the
// calculation's exports), whose sheet's and text's values are derived from its input.
enum class SourceResult
{
    Given,          // a result of the input the file holds, none (nor its exports), or another program's
    EarlierForm,    // a pile module's result of an earlier version's form
    LaterForm,      // a pile module's result of a later version's form
    Refused,        // its input check refused its input
    Changed,        // its result or the calculation's exports changed since its calculation (or
                    // its result removed, the calculation's exports left)
    OtherInput,     // calculated from other input: the input was edited since (in the window or by hand)
    OtherAngleUnit, // calculated under another angle unit than the one set now, where a formula of its
                    // input uses one (OtherAngleUnitText says which)
    BrokenOff,      // its calculation broke off and exports nothing
};

// Judges the source's stored result (its root given). What it names is told in this order: an
// earlier or later version's result, refused input, a result changed since, a result of other
// input, a result of another angle unit, a calculation broken off. The fingerprint of the source's input is computed, once per
// call: a stored one may be a copy kept through an edit.
SourceResult JudgeSourceResult(int hSourceRoot);

// The angle unit (0 radians, 1 degrees, 2 gon) a complete result was calculated under, where a
// formula of the position's input or variable sheet calls a function of it: its formulas give
// other values under another unit, so the result holds for that unit only (the result's
// "winkeleinheit"; a result without it that records an angle taken in radians, 0). False where
// the result records none.
bool ReadResultAngleUnit(int hResult, int& nUnit);
// Records the unit on a complete result.
void WriteResultAngleUnit(int hResult, int nUnit);
// For a source judged OtherAngleUnit (its root given): the unit its result was calculated under
// and the one set now, as a message names them ("Grad, eingestellt ist Gon").
std::string OtherAngleUnitText(int hSourceRoot);
