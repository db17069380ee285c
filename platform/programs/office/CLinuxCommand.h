#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Runs a Linux shell script beside Wine (LibreOffice, poppler's tools). Wine can start a Linux
// program but can neither wait for it nor read its exit code, so the script reports both
// through a file it writes when it ends.
class CLinuxCommand
{
public:
    // The Linux path (UTF-8) of a Windows path; empty outside Wine or when there is none.
    static std::string UnixPath(const std::string& strWindowsPath);
    // TRUE when the Linux file exists (a program is looked for where it is, not on the PATH).
    static bool Exists(const std::string& strUnixPath);

    // Runs "/bin/sh -c script" with the arguments as $1, $2, ... and waits at most dwTimeoutMs;
    // nExitCode and strOutput (standard and error output, at most 64 KB) are the script's.
    // FALSE when it could not be started or did not end in time. When its end cannot be read
    // (a folder found under the name of the file that reports it, or that file empty or
    // unreadable), nExitCode is -1 and strOutput empty.
    static bool Run(const char* pszScript, const std::vector<std::string>& args, DWORD dwTimeoutMs, int& nExitCode,
                    std::string& strOutput);
    // The whole of a file a command wrote (its Windows path); false when it cannot be opened or
    // read.
    static bool ReadOutputFile(const std::string& strPath, std::string& strData);
};
