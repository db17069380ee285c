/*
 * Starts a named test program as a child process and resolves program paths from the folder of the
 * running test executable. The TRX_ variables are set just before CreateProcessA and removed just
 * after, so the child inherits them and the test process is left without them. Utf8 converts
 * Windows-1252 text to UTF-8.
 */
#include "ProgramsTestSupport.h"

#include <vector>

namespace {

// A null value removes the variable, which is how bShown and an absent pszOffice leave it unset.
void SetVariable(const char* pszName, const char* pszValue)
{
    SetEnvironmentVariableA(pszName, pszValue);
}

}  // namespace

std::string CProgramRun::ProgramPath(const char* pszProgram)
{
    // The test programs lie in build\tests, beside the tests' installation, whose programs log
    // and run the LibreOffice the tests name.
    char szExe[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    const std::string strExe(szExe);
    // Cuts at the last backslash: for C:\b\tests\t.exe and "x.exe" it gives
    // C:\b\tests\install\prog\x.exe.
    return strExe.substr(0, strExe.rfind('\\')) + "\\install\\prog\\" + pszProgram;
}

std::string CProgramRun::ShippedProgramPath(const char* pszProgram)
{
    // build\tests\install\prog\x.exe lies in build\tests; the shipped one in build\install\prog.
    const std::string strTests = ProgramPath(pszProgram);
    const size_t nInstall = strTests.rfind("\\tests\\install\\prog\\");
    // For example, C:\b\tests\install\prog\x.exe becomes C:\b\install\prog\x.exe.
    return strTests.substr(0, nInstall) + "\\install\\prog\\" + pszProgram;
}

CProgramRun::CProgramRun(const char* pszProgram, const std::string& strArguments, const std::string& strLog,
                         const char* pszOffice, bool bShown, bool bShipped)
{
    ZeroMemory(&m_pi, sizeof m_pi);
    m_strCommandLine = "\"" + (bShipped ? ShippedProgramPath(pszProgram) : ProgramPath(pszProgram)) + "\"" + (strArguments.empty() ? "" : " " + strArguments);
    SetVariable("TRX_STANDIN_BATCH", bShown ? nullptr : "1");
    SetVariable("TRX_STANDIN_LOG", strLog.c_str());
    SetVariable("TRX_SOFFICE", pszOffice);
    // CreateProcessA may write into its command line, so a writable copy ending in a zero is
    // passed.
    std::vector<char> buffer(m_strCommandLine.begin(), m_strCommandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &m_pi))
        ZeroMemory(&m_pi, sizeof m_pi);
    SetVariable("TRX_STANDIN_BATCH", nullptr);
    SetVariable("TRX_STANDIN_LOG", nullptr);
    SetVariable("TRX_SOFFICE", nullptr);
}

CProgramRun::~CProgramRun()
{
    if (m_pi.hProcess != nullptr) {
        CloseHandle(m_pi.hThread);
        CloseHandle(m_pi.hProcess);
    }
}

DWORD CProgramRun::Wait()
{
    // 180000 ms is three minutes; a timeout and a program never started both answer ~0.
    if (m_pi.hProcess == nullptr || WaitForSingleObject(m_pi.hProcess, 180000) != WAIT_OBJECT_0)
        return ~0u;
    DWORD dwExitCode = ~0u;
    GetExitCodeProcess(m_pi.hProcess, &dwExitCode);
    return dwExitCode;
}

std::string Utf8(const std::string& strText)
{
    // Each conversion runs twice: the first call measures the length, the second fills the buffer.
    const int nWide = MultiByteToWideChar(1252, 0, strText.data(), static_cast<int>(strText.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(nWide), L'\0');
    MultiByteToWideChar(1252, 0, strText.data(), static_cast<int>(strText.size()), &wide[0], nWide);
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, &utf8[0], n, nullptr, nullptr);
    return utf8;
}
