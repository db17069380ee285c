#pragma once

#include <string>
#include <utility>
#include <vector>

// One load combination: the proof it serves ("art"), its rule text ("regel") and its terms,
// (load-case number, factor) in ascending load-case order.
struct CTxKombi
{
    typedef std::vector<std::pair<int, double>> Terms;

    std::string strArt;
    std::string strRegel;
    Terms terms;

    // The rule text of the terms: "%.2f*(%d)" per term, joined by " + ".
    static std::string FormatRegel(const Terms& terms);
    // A factor as "%.2f" with a decimal point whatever the locale.
    static std::string FormatFactor(double dFactor);
    // The terms of a rule text in that form; parts of another form are skipped.
    static Terms ParseRegel(const std::string& strRegel);
};
