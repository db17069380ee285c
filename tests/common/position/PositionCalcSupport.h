#pragma once

#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>
#include <string>
#include <vector>

#include <AfxTestHooks.h>

#include "CBaseData.h"
#include "CTestFolder.h"

// Tests of the calculation: the program folder is that of the fixture installation
// "calc_install", whose program files name the test calculation library "testcalc.dll" (program
// "CALC", modules "G1" to "G9"); settings and program database exist for the whole suite.
class CCalculationTest : public testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// Tests against the modules' calculation: the program folder is that of the tests' installation
// ("tests\install\prog"), whose program files name the tests' build of the calculation libraries,
// which obeys the switches written into a position ("testCalcMode", the call counters); the
// program files' entries are catalogued whether or not the plug-ins are built yet.
class CInstalledCalculationTest : public testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// A position data object whose input check says what the test wants and which counts what the
// calculation calls of it.
class CCalcTestData : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override;
    bool CheckPlausibilityV2(CPlauCtrlV2* pMessages, int nFlags) override;
    void WriteDocument(int hDoc) override;
    void Draw2D(CVistrel2D* pGraph) override;

    // Opens the document for this object: handle, then the common part read.
    void Open(int hDoc);

    std::vector<std::string> m_refusals;    // style 1: texts that refuse the calculation
    std::vector<std::string> m_errors;      // style 2
    std::vector<std::string> m_warnings;    // style 2
    std::string m_strInput = "1";           // written as "input" "wert"
    bool m_bThrowOnWrite = false;
    int m_nChecks = 0;
    int m_nDraws = 0;
};

// A position file "<name>" of program "CALC" and the module in the folder, saved and open; the
// root's "testCalcMode" is the mode (empty: none). The caller closes it.
int MakePosition(const CTestFolder& folder, const char* pszName, const char* pszModule, const char* pszMode = "");

// A root attribute of the document as int (the test library's counters and flags).
int RootInt(int hDoc, const char* pszName);

// Answers each modal dialog shown while it lives with the next function of the list (it may
// look at the dialog first); dialogs beyond the list end with IDCANCEL.
class CScopedModalAnswers
{
public:
    explicit CScopedModalAnswers(std::vector<std::function<void(CDialog*)>> answers);
    ~CScopedModalAnswers();
    CScopedModalAnswers(const CScopedModalAnswers&) = delete;
    CScopedModalAnswers& operator=(const CScopedModalAnswers&) = delete;

    int Shown() const { return m_nShown; }

private:
    AFX_MODAL_HOOK m_previous;
    std::vector<std::function<void(CDialog*)>> m_answers;
    int m_nShown = 0;
};
