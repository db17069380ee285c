/*
 * Runs one VBScript engine for the library. A session initializes COM for its thread, builds the
 * engine with its parse interface and a CMkScriptSite, feeds it filtered macro texts and evaluates
 * statements. Every public step first clears the error and then either leaves it empty or fills it
 * from the filter, the engine's report or its own checks. Each parsed text gets the next cookie
 * and is kept in m_sources under it, so that an error's line can be quoted; loaded definitions
 * stay, while statements and failed loads are erased. Start must succeed before anything can be
 * parsed.
 */
#include "CMkSession.h"

#include "CMkMacroFilter.h"
#include "CMkScriptSite.h"
#include "MkErrorText.h"
#include "MkGuids.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Texts of the stand-in are Windows-1252 whatever the process's code page.
const UINT kCodePage = 1252;

// Sizes the wide text with a first call and converts it with a second; an empty text returns at
// once, because the size query fails for a zero length.
std::wstring Widen(const std::string& str)
{
    if (str.empty())
        return std::wstring();
    const int n = MultiByteToWideChar(kCodePage, 0, str.data(), static_cast<int>(str.size()), nullptr, 0);
    std::wstring strWide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(kCodePage, 0, str.data(), static_cast<int>(str.size()), &strWide[0], n);
    return strWide;
}

std::string Narrow(const wchar_t* psz, int nLength)
{
    if (psz == nullptr || nLength <= 0)
        return std::string();
    // Uses the same two calls in the other direction; characters that have no Windows-1252 form
    // become the system's default character.
    const int n = WideCharToMultiByte(kCodePage, 0, psz, nLength, nullptr, 0, nullptr, nullptr);
    std::string str(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(kCodePage, 0, psz, nLength, &str[0], n, nullptr, nullptr);
    return str;
}

std::string Trim(const std::string& str)
{
    // A text made only of blanks, tabs and line ends trims to empty.
    const size_t b = str.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    const size_t e = str.find_last_not_of(" \t\r\n");
    return str.substr(b, e - b + 1);
}

std::string LineOf(const std::string& strText, ULONG nLine)
{
    size_t nStart = 0;
    // Skips nLine line feeds, and asking past the last line gives an empty string. A CR before the
    // LF stays on the line and is removed by the Trim that the callers apply.
    for (ULONG i = 0; i < nLine; ++i) {
        nStart = strText.find('\n', nStart);
        if (nStart == std::string::npos)
            return std::string();
        ++nStart;
    }
    // On the last line find gives npos, and substr then takes the rest of the text.
    return strText.substr(nStart, strText.find('\n', nStart) - nStart);
}

// Whether the text is a plain decimal number: a sign, digits with one decimal point, an
// exponent. "inf", "nan" and hexadecimal forms ("0x1p4") are texts, whatever strtod makes of them.
bool IsDecimalNumber(const std::string& str)
{
    // For example, "-1.5e3", ".5" and "7." pass, while "e5" has no digits, "1e" has no exponent
    // digits and "3,5" stops at its comma, so all three fail.
    size_t i = 0;
    if (i < str.size() && (str[i] == '+' || str[i] == '-'))
        ++i;
    size_t nDigits = 0;
    for (; i < str.size() && isdigit(static_cast<unsigned char>(str[i])); ++i)
        ++nDigits;
    if (i < str.size() && str[i] == '.') {
        for (++i; i < str.size() && isdigit(static_cast<unsigned char>(str[i])); ++i)
            ++nDigits;
    }
    if (nDigits == 0)
        return false;
    if (i < str.size() && (str[i] == 'e' || str[i] == 'E')) {
        ++i;
        if (i < str.size() && (str[i] == '+' || str[i] == '-'))
            ++i;
        const size_t nExponentStart = i;
        while (i < str.size() && isdigit(static_cast<unsigned char>(str[i])))
            ++i;
        if (i == nExponentStart)
            return false;
    }
    // Anything left after the number, a trailing letter for one, makes the whole text fail.
    return i == str.size();
}

// A number written as the script writes it: the whole text a finite decimal number.
bool ReadNumber(const std::string& strText, double& dValue)
{
    // Blanks around the number are allowed, so " 42 " reads as 42.
    const std::string str = Trim(strText);
    if (!IsDecimalNumber(str))
        return false;
    dValue = std::strtod(str.c_str(), nullptr);
    // "1e999" passes the form check but overflows to infinity and is refused here.
    return std::isfinite(dValue);
}

bool IsSyntaxError(HRESULT hr)
{
    // The range includes 1001, which MkErrorText shows without the syntax prefix.
    const long nNumber = MkErrorNumber(hr);
    return nNumber >= 1001 && nNumber < 1100;
}

} // namespace

CMkSession::CMkSession()
    : m_bComInitialized(false), m_pScript(nullptr), m_pParse(nullptr), m_pSite(nullptr), m_nNextCookie(1),
      m_nErrorLine(-1), m_nErrorColumn(-1)
{
    // S_FALSE (COM already initialized on this thread) also counts as success and is balanced by
    // CoUninitialize in the destructor; a different apartment mode fails and is not balanced.
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    m_bComInitialized = SUCCEEDED(hr);
}

CMkSession::~CMkSession()
{
    // The engine is closed before COM is uninitialized, because its interfaces need COM.
    Close();
    if (m_bComInitialized)
        CoUninitialize();
}

bool CMkSession::Start()
{
    // A second Start drops the old engine and its macros first.
    Close();
    ClearError();
    // Each step runs only when the one before it succeeded, so hr holds the first failure.
    HRESULT hr = CoCreateInstance(kClsidVBScript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                                  reinterpret_cast<void**>(&m_pScript));
    if (SUCCEEDED(hr))
        hr = m_pScript->QueryInterface(kIidActiveScriptParse, reinterpret_cast<void**>(&m_pParse));
    if (SUCCEEDED(hr))
        hr = m_pParse->InitNew();
    if (SUCCEEDED(hr)) {
        // The site starts with the one reference that the session keeps; the engine takes its own
        // in SetScriptSite.
        m_pSite = new CMkScriptSite;
        hr = m_pScript->SetScriptSite(m_pSite);
    }
    if (SUCCEEDED(hr))
        hr = m_pScript->SetScriptState(SCRIPTSTATE_STARTED);
    if (FAILED(hr)) {
        // Close releases whatever part was built and leaves every pointer null, so Parse refuses
        // later calls.
        Close();
        char szText[120];
        std::snprintf(szText, sizeof(szText), "Die Skriptumgebung VBScript lässt sich nicht starten (0x%08lX).",
                      static_cast<unsigned long>(hr));
        SetError(szText, -1, -1);
        return false;
    }
    return true;
}

void CMkSession::Close()
{
    // The parse interface goes first, then the engine is closed, which drops its reference to the
    // site, and last goes the session's own site reference.
    if (m_pParse != nullptr) {
        m_pParse->Release();
        m_pParse = nullptr;
    }
    if (m_pScript != nullptr) {
        m_pScript->Close();
        m_pScript->Release();
        m_pScript = nullptr;
    }
    if (m_pSite != nullptr) {
        m_pSite->Release();
        m_pSite = nullptr;
    }
    // The kept texts belonged to the old engine; m_nNextCookie is not reset, so cookies keep
    // growing across engines.
    m_sources.clear();
}

bool CMkSession::Clear()
{
    return Start();
}

void CMkSession::ClearError()
{
    m_strError.clear();
    m_nErrorLine = -1;
    m_nErrorColumn = -1;
    // Resetting the site's error lets OnScriptError record the first error of the coming step
    // again.
    if (m_pSite != nullptr)
        m_pSite->Error() = MkScriptError();
}

void CMkSession::SetError(const std::string& strText, int nLine, int nColumn)
{
    m_strError = strText;
    m_nErrorLine = nLine;
    m_nErrorColumn = nColumn;
}

const std::string& CMkSession::LastError(int& nLine, int& nColumn) const
{
    nLine = m_nErrorLine;
    nColumn = m_nErrorColumn;
    return m_strError;
}

HRESULT CMkSession::Parse(const std::string& strText, DWORD dwFlags, VARIANT* pResult, DWORDLONG& nCookie)
{
    // Set to zero first, so a caller that erases the cookie after a failure erases nothing.
    nCookie = 0;
    if (m_pParse == nullptr) {
        SetError("Die Skriptumgebung VBScript ist nicht gestartet.", -1, -1);
        return E_UNEXPECTED;
    }
    nCookie = m_nNextCookie++;
    // The text is stored before parsing because the engine reports errors while ParseScriptText is
    // still running.
    m_sources[nCookie] = strText;
    const std::wstring strWide = Widen(strText);
    return m_pParse->ParseScriptText(strWide.c_str(), nullptr, nullptr, nullptr, nCookie, 0, dwFlags, pResult,
                                     nullptr);
}

bool CMkSession::TakeEngineError(HRESULT hr, bool bDefinitionsOnly)
{
    // Taken as a copy, so the site's record stays until the next ClearError.
    MkScriptError error = m_pSite != nullptr ? m_pSite->Error() : MkScriptError();
    if (!error.bSet) {
        if (SUCCEEDED(hr))
            return false;
        // The engine refused the call without a report (a wrong argument count, for one).
        error.hrCode = hr;
        // bSet stays false here, so the place becomes -1, -1 and no line is quoted.
        error.nLine = 0;
        error.nColumn = -1;
    }
    const long nNumber = MkErrorNumber(error.hrCode);
    // Texts are tried in order: the German table, the engine's own description, the plain syntax
    // error for definitions, and last the number with its code; an E_FAIL without a description in
    // a statement gives "Skriptfehler 0 (0x80004005)".
    std::string strText = MkErrorText(nNumber);
    if (strText.empty())
        strText = Narrow(error.strDescription.c_str(), static_cast<int>(error.strDescription.size()));
    if (strText.empty() && bDefinitionsOnly)
        strText = MkErrorText(1002);    // loaded text runs nothing: its errors are syntax errors
    if (strText.empty()) {
        char szText[60];
        std::snprintf(szText, sizeof(szText), "Skriptfehler %ld (0x%08lX)", nNumber,
                      static_cast<unsigned long>(error.hrCode));
        strText = szText;
    }
    const auto it = m_sources.find(error.nCookie);
    if (error.bSet && it != m_sources.end()) {
        const std::string strLine = Trim(LineOf(it->second, error.nLine));
        if (!strText.empty() && !strLine.empty()) {
            char szPlace[40];
            std::snprintf(szPlace, sizeof(szPlace), "\nZeile %lu: ", error.nLine + 1);
            strText += szPlace + strLine;
        }
    }
    SetError(strText, error.bSet ? static_cast<int>(error.nLine) + 1 : -1,
             error.bSet ? static_cast<int>(error.nColumn) : -1);
    return true;
}

bool CMkSession::LoadFile(const std::string& strPath)
{
    ClearError();
    // Binary mode keeps CR and LF as they are, so the filter sees line ends the way the engine
    // would.
    FILE* pFile = std::fopen(strPath.c_str(), "rb");
    if (pFile == nullptr) {
        SetError("Die Makrodatei \"" + strPath + "\" lässt sich nicht lesen.", -1, -1);
        return false;
    }
    std::string strText;
    char buffer[8192];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), pFile)) > 0)
        strText.append(buffer, n);
    std::fclose(pFile);
    // A file goes through AddText, so files and texts are taken by the same rules.
    return AddText(strText);
}

bool CMkSession::AddText(const std::string& strText)
{
    ClearError();
    const CMkMacroFilter filter(strText);
    // The filter counts lines from 0, while the session's error counts them from 1.
    if (!filter.Refused().empty()) {
        // The engine receives nothing of a text whose blocks the reader cannot pair up.
        SetError(filter.Refused(), filter.RefusedLine() + 1, filter.RefusedColumn());
        return false;
    }
    DWORDLONG nCookie = 0;
    // With flags 0 and no result, the text is added as definitions and nothing is evaluated.
    const HRESULT hr = Parse(filter.Text(), 0, nullptr, nCookie);
    // The lines of what was defined are kept for errors inside its procedures.
    const bool bFailed = TakeEngineError(hr, true);
    if (bFailed) {
        // A failed text defines nothing, so its lines are not kept.
        m_sources.erase(nCookie);
        return false;
    }
    // The filtered text has been loaded, but the step still answers false so that the left-out
    // statements are reported. The line is quoted from the original text, because the filter's
    // blanking keeps it line for line.
    if (filter.SkippedCount() > 0) {
        const std::string strLine = Trim(CMkMacroFilter::LineOf(strText, filter.FirstSkippedLine()));
        char szText[200];
        std::snprintf(szText, sizeof(szText),
                      "Anweisungen außerhalb von Sub, Function und Class werden nicht ausgeführt "
                      "(%d übersprungen).\nZeile %d: ",
                      filter.SkippedCount(), filter.FirstSkippedLine() + 1);
        SetError(szText + strLine, filter.FirstSkippedLine() + 1, filter.FirstSkippedColumn());
        return false;
    }
    return true;
}

void CMkSession::ReadResult(VARIANT& result, double& dValue)
{
    dValue = 0.0;
    // A string that reads as a number answers that number and leaves StrResult empty; "3,5" does
    // not read as one, so it is kept as a string and the answer is 0.
    if (V_VT(&result) == VT_BSTR) {
        const std::string str = Narrow(V_BSTR(&result), static_cast<int>(SysStringLen(V_BSTR(&result))));
        if (!ReadNumber(str, dValue)) {
            dValue = 0.0;
            m_strStrResult = str;
        }
        return;
    }
    VARIANT number;
    VariantInit(&number);
    // Any other result is converted with the invariant locale, and a result that does not convert
    // answers 0.
    if (SUCCEEDED(VariantChangeTypeEx(&number, &result, LOCALE_INVARIANT, 0, VT_R8)))
        dValue = V_R8(&number);
    VariantClear(&number);
}

double CMkSession::Execute(const std::string& strStatement)
{
    ClearError();
    m_strStrResult.clear();
    VARIANT result;
    VariantInit(&result);
    DWORDLONG nCookie = 0;
    HRESULT hr = Parse(strStatement, SCRIPTTEXT_ISEXPRESSION, &result, nCookie);
    // Only a syntax error in the expression parse leads to the retry; a run-time error means the
    // expression ran, and it is reported as it is.
    if (FAILED(hr) && m_pSite != nullptr && m_pSite->Error().bSet && IsSyntaxError(m_pSite->Error().hrCode)) {
        // Not an expression (a Sub called with arguments): nothing ran, so run it as a call.
        m_sources.erase(nCookie);
        ClearError();
        VariantClear(&result);
        // Parsed as a statement with no result, so a success answers 0; nCookie now names the
        // second text.
        hr = Parse("Call " + strStatement, 0, nullptr, nCookie);
    }
    double dValue = 0.0;
    // The result is read only when the parse succeeded and the engine reported nothing.
    if (!TakeEngineError(hr, false))
        ReadResult(result, dValue);
    // Statement texts are not kept after the step.
    m_sources.erase(nCookie);
    VariantClear(&result);
    return dValue;
}
