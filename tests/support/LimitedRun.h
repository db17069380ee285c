#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A Windows program run in a process of its own under a limit of its address space (set on its
// Wine process by the Linux side), so that a case that would take the machine's memory ends
// there: what it cost, for tests that compare one run with another (never with a time).
struct SLimitedRun
{
    bool bRan;            // started and ended within the time given
    int nExitCode;        // of its Wine process (a program ended by an exception gives no 0)
    double dSeconds;      // processor time, user and system, of it and the processes it waited for
    long nPeakKilobytes;  // the largest resident size among them
    std::string strOutput;   // its standard and error output, at most 64 KB
};

// Runs the program (a Windows path) with the arguments (each passed as one) and this process's
// environment, at most nMegabytes of address space and nSeconds.
SLimitedRun RunLimited(const std::string& strProgram, const std::vector<std::string>& args, long nMegabytes, int nSeconds);

// Runs the one test of this test program named (a test that is not run by itself, "DISABLED_"
// before its name) in such a process.
SLimitedRun RunTestLimited(const char* pszTest, long nMegabytes, int nSeconds);

// The address space a run gets: Wine's own reservations and what a test program or viewer needs
// fit in it, a picture of thousands of megabytes does not.
const long kLimitedRunMegabytes = 3072;

// Whether the run passed and took no more processor time than twice the measure's, and no more
// memory than half again the measure's (a run of the same with pictures of 1 x 1 pixel, say).
::testing::AssertionResult CostsNoMoreThan(const SLimitedRun& run, const SLimitedRun& measure);
