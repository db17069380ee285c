#pragma once

#include <windows.h>

#include <string>

// Runs a program as the output functions do, with the stand-in variables (logging into strLog,
// unattended unless bShown) and, when pszOffice is given, another LibreOffice: the tests' build
// of the program folder of the tests' installation, which obeys them, or with bShipped the
// program as shipped, which reads only TRX_STANDIN_BATCH. Wait answers its exit code (~0 when it
// could not be started).
class CProgramRun
{
public:
    CProgramRun(const char* pszProgram, const std::string& strArguments, const std::string& strLog,
                const char* pszOffice = nullptr, bool bShown = false, bool bShipped = false);
    ~CProgramRun();
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    // Waits at most three minutes for the program to end.
    DWORD Wait();
    const std::string& CommandLine() const { return m_strCommandLine; }
    DWORD ProcessId() const { return m_pi.dwProcessId; }

    // Full path of a program of the tests' installation (or of a file beside its program folder).
    static std::string ProgramPath(const char* pszProgram);
    // Full path of a program of the installation as shipped.
    static std::string ShippedProgramPath(const char* pszProgram);

private:
    PROCESS_INFORMATION m_pi;
    std::string m_strCommandLine;
};

// The text as UTF-8 (the test's literals are Windows-1252).
std::string Utf8(const std::string& strText);
