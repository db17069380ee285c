#pragma once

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
    BrokenOff,      // its calculation broke off and exports nothing
};

// Judges the source's stored result (its root given). What it names is told in this order: an
// earlier or later version's result, refused input, a result changed since, a result of other
// input, a calculation broken off. The fingerprint of the source's input is computed, once per
// call: a stored one may be a copy kept through an edit.
SourceResult JudgeSourceResult(int hSourceRoot);
