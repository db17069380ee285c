#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What every outside program of the suite does alike: it logs how it was started into the log
// file, when one is named (SetLogFile), and with TRX_STANDIN_BATCH=1 it runs unattended (no
// window, no waiting for a user; what it would say goes to the log and the error output).
class CStandinProgram
{
public:
    explicit CStandinProgram(const char* pszName);

    bool IsBatch() const { return m_bBatch; }
    const std::string& Name() const { return m_strName; }

    // The arguments of the command line, without the program.
    static std::vector<std::string> Arguments();

    // The file every program of this process appends its log lines to; none ("" or NULL, as
    // shipped): the lines go nowhere. Only the tests' build of the programs names one.
    static void SetLogFile(const char* pszPath);

    // Appends "<name>: <command line>" to the log.
    void LogStart() const;
    // Appends "<name>: <text>" to the log (line breaks become blanks).
    void Log(const std::string& strText) const;
    // Tells the user: a message box titled with the program's name, or, unattended, the log
    // and the error output.
    void Report(const std::string& strText, UINT nIcon) const;

private:
    std::string m_strName;
    bool m_bBatch;
};
