#pragma once

#include <stdexcept>
#include <string>

// A calculation that cannot be carried out for a reason in the input. The text is German and
// goes to the user as the result's "message" with "abbruch" 1; the part of the input it is
// about, where one is named, as the result's "abbruch_quelle", so that the window can lead the
// user to where it is mended.
class CCalcError : public std::runtime_error
{
public:
    // The part of the input a refusal is about.
    enum Source
    {
        sourceUnnamed,          // not named: the input in general
        sourceCalculation,      // none of the input: the calculation itself (a system it cannot solve)
        sourceCombinations,     // the load combinations: their rules, load cases and actions
        sourceLoads,            // the loads: their load cases, values and places
        sourceSoil,             // the soil layers
        sourceGeometry,         // the pile's geometry and material
        sourceControls,         // the control values
    };

    explicit CCalcError(const std::string& strMessage, Source source = sourceUnnamed);

    Source GetSource() const { return m_source; }
    // The text "abbruch_quelle" holds for the source; empty for one that names no part of the input.
    static const char* SourceName(Source source);

    // Runs the step; what it refuses without naming a source is about the given source.
    template <class F>
    static auto Within(Source source, F step) -> decltype(step())
    {
        try {
            return step();
        } catch (const CCalcError& e) {
            if (e.GetSource() != sourceUnnamed)
                throw;
            throw CCalcError(e.what(), source);
        }
    }

private:
    Source m_source;
};
