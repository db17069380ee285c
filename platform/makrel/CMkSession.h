#pragma once

#include <windows.h>
#include <activscp.h>

#include <map>
#include <string>

class CMkScriptSite;

// One script engine (VBScript) with the macros loaded into it, the error of its last step and
// the string result of its last statement. Texts are Windows-1252.
class CMkSession
{
public:
    CMkSession();
    ~CMkSession();

    CMkSession(const CMkSession&) = delete;
    CMkSession& operator=(const CMkSession&) = delete;

    // Starts a new engine; false when none can be made (the error says why).
    bool Start();
    // A new engine in place of the old one: every macro is gone.
    bool Clear();

    bool LoadFile(const std::string& strPath);
    bool AddText(const std::string& strText);
    double Execute(const std::string& strStatement);

    const std::string& StrResult() const { return m_strStrResult; }
    // "" when the last step succeeded; line from 1 and column from 0, -1 without a place.
    const std::string& LastError(int& nLine, int& nColumn) const;

    // A text that the library hands out and must keep until the next call.
    std::string m_strReturned;

private:
    void Close();
    void ClearError();
    void SetError(const std::string& strText, int nLine, int nColumn);
    // Turns what the engine reported into this session's error; false when it reported nothing.
    // bDefinitionsOnly: the text ran nothing, so an error without a text is a syntax error.
    bool TakeEngineError(HRESULT hr, bool bDefinitionsOnly);
    // Parses a text or a statement, kept under its cookie for the lines of errors.
    HRESULT Parse(const std::string& strText, DWORD dwFlags, VARIANT* pResult, DWORDLONG& nCookie);
    void ReadResult(VARIANT& result, double& dValue);

    bool m_bComInitialized;
    IActiveScript* m_pScript;
    IActiveScriptParse* m_pParse;
    CMkScriptSite* m_pSite;
    DWORDLONG m_nNextCookie;
    std::map<DWORDLONG, std::string> m_sources;     // the texts defined, by cookie
    std::string m_strError;
    int m_nErrorLine;
    int m_nErrorColumn;
    std::string m_strStrResult;
};
