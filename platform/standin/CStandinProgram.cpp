#include "CStandinProgram.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kLogVariable = "TRX_STANDIN_LOG";
const char* const kBatchVariable = "TRX_STANDIN_BATCH";

}  // namespace

CStandinProgram::CStandinProgram(const char* pszName) : m_strName(pszName ? pszName : ""), m_bBatch(false)
{
    const char* pszBatch = getenv(kBatchVariable);
    m_bBatch = pszBatch != nullptr && strcmp(pszBatch, "1") == 0;
}

std::vector<std::string> CStandinProgram::Arguments()
{
    std::vector<std::string> args;
    for (int i = 1; i < __argc; ++i)
        args.push_back(__argv[i]);
    return args;
}

void CStandinProgram::LogStart() const
{
    Log(GetCommandLineA());
}

void CStandinProgram::Log(const std::string& strText) const
{
    const char* pszLog = getenv(kLogVariable);
    if (pszLog == nullptr || *pszLog == '\0')
        return;
    std::string strLine = m_strName + ": " + strText;
    for (char& ch : strLine) {
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    }
    strLine += "\n";
    // One write in append mode, so lines of programs running at once do not mix.
    if (FILE* pFile = fopen(pszLog, "ab")) {
        fwrite(strLine.data(), 1, strLine.size(), pFile);
        fclose(pFile);
    }
}

void CStandinProgram::Report(const std::string& strText, UINT nIcon) const
{
    if (m_bBatch) {
        Log(strText);
        fprintf(stderr, "%s: %s\n", m_strName.c_str(), strText.c_str());
        fflush(stderr);
        return;
    }
    MessageBoxA(nullptr, strText.c_str(), m_strName.c_str(), MB_OK | nIcon);
}
