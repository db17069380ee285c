#pragma once

#include <functional>
#include <string>

// Linux programs started from a test under Wine, for what Win32 cannot make on the host's file
// system: names that differ only in case, symbolic links, folders in which nothing may be made.

// The Linux path of a Windows path; "" when it has none (not under Wine).
std::string UnixPathOf(const std::string& strPath);
// Starts a Linux program ("Z:\\bin\\ln -s ...", arguments split as Windows splits them, so a
// path with blanks goes between double quotes). Neither its end nor its exit code comes back:
// the caller waits for what it does (WaitUntil). False when it could not be started.
bool StartLinuxProgram(std::string strCommandLine);
// Runs a command of the Linux shell (paths between single quotes; no double quotes) and waits
// for its end; its exit code, -1 when it could not be started or did not end (kHangGuardMs).
int RunLinuxCommand(const std::string& strShellCommand);
// Asks every 50 ms until the answer is true, at most nTries times; the last answer.
bool WaitUntil(const std::function<bool()>& isDone, int nTries = 100);
