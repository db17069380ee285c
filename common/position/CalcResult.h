#pragma once

// Outcome of a position's calculation, in this order.
struct CalcResult
{
    int bCalculated;        // the routine ran and its result has "abbruch" 0
    int bPlausibilityOk;    // the plausibility check ran and allowed the calculation
    int bNoResult;          // the routine ran but wrote no result
    int bCancelled;         // the plausibility dialog was closed with Cancel
};
