#pragma once

#include <windows.h>

#include <string>

// A program of the benchmark watched from outside: its process found in /proc (Wine opens files
// in its server, for which "/proc/self" would stand) by a tag on its command line, its time and
// peak memory (VmHWM of the Wine process).

// The status file of the process whose command line holds the tag and the program's name; ""
// when there is none.
std::string ProcessStatusFile(const char* pszTag, const char* pszProgram);
// A line of a process's status ("VmHWM:", "VmRSS:") in MB, -1 when it cannot be read.
long ProcessStatusMegabytes(const std::string& strStatus, const char* pszKey);

// Starts the command with the standard handles of this process; false when it cannot.
bool StartWithOwnHandles(char* pszCommand, PROCESS_INFORMATION& pi);

// What the viewer (rtfview.exe of the installation, unattended) took on a text.
struct SViewerRun
{
    bool bStarted;
    bool bStopped;       // by the guard
    unsigned long nExit;
    double dSeconds;
    long nPeakMegabytes;
};
// The viewer on the text written into a file of the temporary folder named after the tag; a
// guard ends it beyond dGuardSeconds or nGuardMegabytes, so that no text takes the machine.
SViewerRun RunViewer(const std::string& strRtf, const std::string& strTag, double dGuardSeconds, long nGuardMegabytes);
// "shown in 1.23 s; peak memory 45 MB" and the like, with a line end.
std::string ViewerRunText(const SViewerRun& run);
