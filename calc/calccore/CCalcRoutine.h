#pragma once

#include <stdexcept>

class CPileModule;

// The exception of the test switch "throw": it leaves the exported routine on purpose, to try
// the caller's guard. Nothing else does.
class CTestThrow : public std::runtime_error
{
public:
    CTestThrow();
};

// The frame that both modules' calculation and output routines share: the test switches read
// from the root, the result status, exports, and the output document with its title, the
// variable sheet, the module's chapters and the sketches.
//
// Test switches (root attributes and children, which survive the plug-in's rewrite of "input"):
// "testCalcMode" = "ok" (or missing), "abbruch" (abbruch 1 and a message), "none" (nothing
// written), "results" (only a "results" element with abbruch 0), "throw" (CTestThrow before
// anything is written), "malformed" (one curve with "data" before "dataLength", one with a wrong
// byte count), "exports" (as "ok", plus a support-reaction tree "Auflager A"); a root child
// "testResult" is copied as "result" and nothing is computed. "testCalcCount" and
// "testRtfCount", when the root holds them or a "testCalcMode", count the calls of the
// calculation and of the output routine.
class CCalcRoutine
{
public:
    // Calculation routine: computes and writes "result" and the exports; nFlag 1 also writes
    // the output document. Nothing is thrown but CTestThrow.
    static void Calculate(int hDoc, int nFlag, CPileModule& module);
    // Output routine: writes the output document of the position as it stands. Nothing is
    // thrown but CTestThrow.
    static void Output(int hDoc, int nFlag, CPileModule& module);

    // Support-reaction tree of the "exports" switch; its values are fixed, for the tests of the
    // load transfer.
    static void WriteSupportFixture(int hExports);

private:
    static void CalculateUnguarded(int hDoc, int nFlag, CPileModule& module);
    static void OutputUnguarded(int hDoc, int nFlag, CPileModule& module);
};
