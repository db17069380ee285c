#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CBaseData.h"

// Tests of the sub-document: the settings object exists, and the installation folder is the
// build's, whose macro files are the shipped ones.
class CVexaSubDataTest : public testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// A position to own sub-documents.
class CTestPosition : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override { return true; }
};

// Records the calls of the script engine for its lifetime; its editor then opens no window.
class CScriptCallRecorder
{
public:
    CScriptCallRecorder();
    ~CScriptCallRecorder();
    CScriptCallRecorder(const CScriptCallRecorder&) = delete;
    CScriptCallRecorder& operator=(const CScriptCallRecorder&) = delete;

    // The calls of one session, in order.
    std::vector<std::string> Calls(int hSession) const;

private:
    static void Record(int hSession, const char* pszCall, void* pContext);
    std::vector<std::pair<int, std::string>> m_calls;
};

// A value of section "Vexa" for the scope's lifetime.
class CScopedVexaSetting
{
public:
    CScopedVexaSetting(const char* pszName, const char* pszValue);
    ~CScopedVexaSetting();

private:
    std::string m_strName;
};

// Evaluates a formula in the parser; NaN when it fails.
double Evaluate(CTRXParser& parser, const char* pszFormula);
