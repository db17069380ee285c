/*
 * Shared helpers for the document editor tests. The suite setup points the program folder at
 * install\prog beside the folder holding the test binary and then builds the global settings, and
 * the teardown undoes both in reverse order. CScriptCallRecorder hooks the script engine for its
 * lifetime and keeps each call with its session handle. CScopedVexaSetting writes a value of
 * section "Vexa" and deletes it from the current user's key when it goes out of scope, and
 * Evaluate maps a failed evaluation to NaN.
 */
#include "DocEditorTestSupport.h"

#include <windows.h>

#include <cmath>

#include <makrel.h>

#include "CRegSettings.h"
#include "SystemFolders.h"

namespace
{
const char* const kVexaKey = "software\\TRX\\Kalvon2005\\Vexa";

std::string TestProgramDir()
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    const std::string strPath(szPath);
    // Folder of the running executable without the trailing backslash, e.g. C:\b\tests\t.exe gives
    // C:\b\tests.
    return strPath.substr(0, strPath.find_last_of('\\'));
}
}

void CVexaSubDataTest::SetUpTestSuite()
{
    const std::string strTests = TestProgramDir();
    // Goes up one more level, C:\b\tests to C:\b, then appends \install\prog; the override must be
    // set before BuildGlobal.
    SetProgDirOverride((strTests.substr(0, strTests.find_last_of('\\')) + "\\install\\prog").c_str());
    CRegSettings::BuildGlobal();
}

void CVexaSubDataTest::TearDownTestSuite()
{
    CRegSettings::DestroyGlobal();
    SetProgDirOverride(NULL);
}

CScriptCallRecorder::CScriptCallRecorder()
{
    // Registers this object as context, so the recorder must not be copied, and the destructor
    // clears the hook before the object goes away.
    MAKREL_SetTestHook(&Record, this);
}

CScriptCallRecorder::~CScriptCallRecorder()
{
    MAKREL_SetTestHook(NULL, NULL);
}

std::vector<std::string> CScriptCallRecorder::Calls(int hSession) const
{
    std::vector<std::string> calls;
    for (const auto& call : m_calls) {
        if (call.first == hSession)
            calls.push_back(call.second);
    }
    return calls;
}

void CScriptCallRecorder::Record(int hSession, const char* pszCall, void* pContext)
{
    // pContext is the pointer registered in the constructor.
    static_cast<CScriptCallRecorder*>(pContext)->m_calls.emplace_back(hSession, pszCall);
}

CScopedVexaSetting::CScopedVexaSetting(const char* pszName, const char* pszValue) : m_strName(pszName)
{
    g_RegSettings.SetString("Vexa", pszName, pszValue);
}

CScopedVexaSetting::~CScopedVexaSetting()
{
    HKEY hKey = NULL;
    // If the key cannot be opened, the value written in the constructor stays.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kVexaKey, 0, KEY_SET_VALUE, &hKey) == ERROR_SUCCESS) {
        RegDeleteValueA(hKey, m_strName.c_str());
        RegCloseKey(hKey);
    }
}

double Evaluate(CTRXParser& parser, const char* pszFormula)
{
    double d = 0.0;
    // d is read only when Evaluate reports success.
    return parser.Evaluate(pszFormula, &d) ? d : std::nan("");
}
