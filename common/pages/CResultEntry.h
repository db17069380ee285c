#pragma once

#include <afx.h>

#include <vector>

// One entry of the common results page, built by the module from its result summary: a tree
// item at its path (levels separated by "\"), with an icon, and its rows (quantity, values).
struct CResultEntry
{
    int id = 0;                     // the tree item's data; the module's selected result
    CString path;
    CString text;                   // for the text pane and the tip callback
    int iconId = 0;                 // icon resource of the module
    bool expanded = false;          // scrolled into view
    double utilisation = -1.0;      // of the proof; beyond 1 it fails; -1: no proof
    std::vector<std::vector<CString>> rows;
    // Not proven although it may be met: the proof's governing case is not shown (the values
    // of the rows lowerBounds are the least they are), or the warnings name what it rests on
    // and is not met (or what else is not proven).
    bool notShown = false;
    std::vector<size_t> lowerBounds;
    std::vector<CString> warnings;
    // Named by the result as not met, also where no utilisation says it (a section that cannot
    // be designed, a strut beyond its resistance); failedValue says why, else the utilisation.
    bool failed = false;
    CString failedValue;
    // The entry of the result's warnings (CResultRows::AppendWarningsEntry): chosen after a
    // calculation that ends with a warning.
    bool ofWarnings = false;

    // Whether the entry is shown as a proof not met: it fails or is not proven.
    bool NotMet() const { return Failed() || notShown || !warnings.empty(); }
    bool Failed() const { return failed || utilisation > 1.0; }
};

// Appends the entry; one without text takes the text of the entry before it.
void AppendResultEntry(std::vector<CResultEntry>& entries, CResultEntry entry);
