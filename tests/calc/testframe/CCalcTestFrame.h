#pragma once

#include <stdexcept>

class CPileModule;

// The frame of the calculation libraries as the tests' own build of them runs it: the shipped
// frame, around which the position's root says what the routines do instead or besides. The
// shipped libraries read none of this.
//
// Root attribute "testCalcMode": "ok" (or missing) calculates; "abbruch" breaks the module's
// computation off with a message; "none" writes nothing; "results" writes only a "results"
// element with abbruch 0; "throw" leaves the exported routine with CThrown before anything is
// written; "malformed" writes a result with one curve whose "data" stands before "dataLength"
// and one with a wrong byte count; "exports" calculates and adds a support-reaction tree
// "Auflager A" to the exports whatever the outcome. A root child "testResult" is copied as the
// "result" (of this version's form unless it names another) and nothing is computed; with flag 1
// the output document is written as by the output routine. "testCalcCount" and "testRtfCount",
// when the root holds them or a "testCalcMode", count the calls of the calculation and of the
// output routine.
class CCalcTestFrame
{
public:
    // The exception of the mode "throw", to try the caller's guard.
    class CThrown : public std::runtime_error
    {
    public:
        CThrown();
    };

    static void Calculate(int hDoc, int nFlag, CPileModule& module);
    static void Output(int hDoc, int nFlag, CPileModule& module);

    // The support-reaction tree of the mode "exports": fixed values, for the tests of the load
    // transfer.
    static void WriteSupportFixture(int hExports);
};
