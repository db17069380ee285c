/*
 * Gives the suite's outside programs a name, batch mode and logging. Batch mode is read once from
 * the environment when the object is made. The log file name is held in one function-local static
 * that all instances share, so SetLogFile must be called before logging has any effect. Report
 * sends text either to a message box or, in batch mode, to the log and stderr.
 */
#include "CStandinProgram.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CFileReplacer.h"

namespace {

const char* const kBatchVariable = "TRX_STANDIN_BATCH";

std::string& LogFile()
{
    // Empty until SetLogFile is called, and while it is empty Log writes nothing.
    static std::string s_strLogFile;
    return s_strLogFile;
}

}  // namespace

CStandinProgram::CStandinProgram(const char* pszName) : m_strName(pszName ? pszName : ""), m_bBatch(false)
{
    const char* pszBatch = getenv(kBatchVariable);
    // Only the exact value "1" turns batch mode on; "true", "01" or an empty value leave it off.
    m_bBatch = pszBatch != nullptr && strcmp(pszBatch, "1") == 0;
}

std::vector<std::string> CStandinProgram::Arguments()
{
    std::vector<std::string> args;
    // __argc and __argv come from the C runtime, and index 0 is the program itself.
    for (int i = 1; i < __argc; ++i)
        args.push_back(__argv[i]);
    return args;
}

void CStandinProgram::LogStart() const
{
    Log(GetCommandLineA());
}

void CStandinProgram::SetLogFile(const char* pszPath)
{
    LogFile() = pszPath != nullptr ? pszPath : "";
}

void CStandinProgram::Log(const std::string& strText) const
{
    if (LogFile().empty())
        return;
    std::string strLine = m_strName + ": " + strText;
    for (char& ch : strLine) {
        // Each call gives exactly one log line, because a multi-line text is flattened into it.
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    }
    strLine += "\n";
    // One append, so lines of programs running at once do not mix; a link under the name is
    // replaced, never written through.
    CFileReplacer::Append(LogFile().c_str(), strLine);
}

void CStandinProgram::Report(const std::string& strText, UINT nIcon) const
{
    // Unattended, the text goes to the log and to stderr, flushed at once, and no window waits for
    // a click.
    if (m_bBatch) {
        Log(strText);
        fprintf(stderr, "%s: %s\n", m_strName.c_str(), strText.c_str());
        fflush(stderr);
        return;
    }
    // nIcon is combined with MB_OK, so it picks only the icon, for example MB_ICONERROR.
    MessageBoxA(nullptr, strText.c_str(), m_strName.c_str(), MB_OK | nIcon);
}
