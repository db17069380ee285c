/*
 * Sets up the calculation test suites and supplies their helpers. Each suite points the program
 * folder at a folder beside the test executable, then builds the global settings and program
 * database, and teardown undoes these steps in reverse order. The installed suite also adds the
 * entries of three program files by hand. CCalcTestData answers input checks from its own text
 * lists, MakePosition writes a saved position file carrying the switches for the test calculation,
 * and CScopedModalAnswers replaces the modal hook for as long as it lives.
 */
#include "PositionCalcSupport.h"

#include <windows.h>

#include <stdexcept>

#include <norvik.h>

#include "CPlauCtrlV2.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "ResultForm.h"
#include "SystemFolders.h"

namespace
{
// Gives the executable's folder without its trailing backslash, e.g. "C:\t\tests.exe" gives
// "C:\t"; with no backslash, find_last_of returns npos and the whole path is kept.
std::string TestProgramDir()
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    std::string strPath(szPath);
    return strPath.substr(0, strPath.find_last_of('\\'));
}
}

// The one routine of this program that a program entry may name as "inside the host".
extern "C" __declspec(dllexport) void HostCalcForTests(int hDoc, int nFlag)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetInt(hRoot, "hostCalcFlag", nFlag);
    const int hResult = NORVIK_AddChildElement(hRoot, "result");
    NORVIK_SetInt(hResult, "abbruch", 0);
    MarkResultForm(hResult);
}

void CCalculationTest::SetUpTestSuite()
{
    SetProgDirOverride((TestProgramDir() + "\\calc_install\\prog").c_str());
    CRegSettings::BuildGlobal();
    CProgDB::BuildGlobal();
}

void CCalculationTest::TearDownTestSuite()
{
    CProgDB::DestroyGlobal();
    CRegSettings::DestroyGlobal();
    SetProgDirOverride(NULL);
}

void CInstalledCalculationTest::SetUpTestSuite()
{
    SetProgDirOverride((TestProgramDir() + "\\install\\prog").c_str());
    CRegSettings::BuildGlobal();
    CProgDB::BuildGlobal();
    // Each entry is filled from the program file's root and its interface child, then added under
    // its short program and module names; progName goes to both the raw and the shown name.
    for (const char* pszFile : { "PelkQ.pi", "Pelk.pi", "PelkG2.pi" }) {
        const int hDoc = NORVIK_OpenDoc((GetInstallDir() + "\\pi\\" + pszFile));
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int hInterface = NORVIK_FindFirstChild(hRoot, "interface");
        CProgDB::CProgEntry entry;
        entry.m_strShortProgName = NORVIK_GetString(hRoot, "shortProgName");
        entry.m_strShortModuleName = NORVIK_GetString(hRoot, "shortModuleName");
        entry.m_strRawProgName = entry.m_strProgName = NORVIK_GetString(hRoot, "progName");
        entry.m_dProgVersion = NORVIK_GetDouble(hRoot, "progVersion");
        entry.m_bModularisieren = TRUE;
        entry.m_strCalcDLLName = NORVIK_GetString(hInterface, "calcDLLName");
        entry.m_strCalcProcName = NORVIK_GetString(hInterface, "calcProcName");
        entry.m_strRtfDLLName = NORVIK_GetString(hInterface, "rtfDLLName");
        entry.m_strRtfProcName = NORVIK_GetString(hInterface, "rtfProcName");
        g_ProgDB.AddProgram(entry.m_strShortProgName, entry.m_strShortModuleName, entry);
        NORVIK_CloseDoc(hDoc);
    }
}

void CInstalledCalculationTest::TearDownTestSuite()
{
    CCalculationTest::TearDownTestSuite();
}

bool CCalcTestData::CheckPlausibility(CStringArray* pMessages, int nFlags)
{
    // Every call is counted, refusing or not; each refusal text is added in list order, and the
    // result is true only when there are none.
    ++m_nChecks;
    for (const std::string& text : m_refusals)
        pMessages->Add(text.c_str());
    return m_refusals.empty();
}

bool CCalcTestData::CheckPlausibilityV2(CPlauCtrlV2* pMessages, int nFlags)
{
    ++m_nChecks;
    for (const std::string& text : m_errors)
        pMessages->AddMessage(CPlauCtrlV2::KIND_ERROR, text.c_str(), -1, NULL, -1, -1);
    for (const std::string& text : m_warnings)
        pMessages->AddMessage(CPlauCtrlV2::KIND_WARNING, text.c_str(), 1, NULL, 2, 3);
    // Only errors decide the result; warnings are passed on but never refuse the calculation.
    return m_errors.empty();
}

void CCalcTestData::WriteDocument(int hDoc)
{
    // The base part is written first and the throw comes after the input is set, so a test sees
    // the failure with the document already written.
    CBaseData::WriteDocument(hDoc);
    const int hInput = FindOrAddChild(NORVIK_GetRootElement(hDoc), "input");
    NORVIK_SetString(hInput, "wert", m_strInput.c_str());
    if (m_bThrowOnWrite)
        throw std::runtime_error("write");
}

void CCalcTestData::Draw2D(CVistrel2D* pGraph)
{
    ++m_nDraws;
}

void CCalcTestData::Open(int hDoc)
{
    m_hDoc = hDoc;
    ReadDocument(hDoc);
}

int MakePosition(const CTestFolder& folder, const char* pszName, const char* pszModule, const char* pszMode)
{
    const int hDoc = NORVIK_CreateDoc(folder.Path(pszName).c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "CALC");
    NORVIK_SetString(hRoot, "modulename", pszModule);
    // An empty mode writes no attribute at all, so the calculation finds no mode rather than an
    // empty one.
    if (*pszMode != '\0')
        NORVIK_SetString(hRoot, "testCalcMode", pszMode);
    NORVIK_SaveDoc(hDoc);
    return hDoc;
}

int RootInt(int hDoc, const char* pszName)
{
    return NORVIK_GetInt(NORVIK_GetRootElement(hDoc), pszName);
}

CScopedModalAnswers::CScopedModalAnswers(std::vector<std::function<void(CDialog*)>> answers)
    : m_answers(std::move(answers))
{
    // Every dialog shown is counted, including those past the end of the list: with two answers,
    // the third dialog ends with IDCANCEL and Shown() reports 3. The lambda captures this, which
    // is why copying is deleted.
    m_previous = AfxSetModalHook([this](CDialog* pDlg) {
        const size_t nIndex = static_cast<size_t>(m_nShown++);
        if (nIndex < m_answers.size())
            m_answers[nIndex](pDlg);
        else
            pDlg->EndDialog(IDCANCEL);
    });
}

CScopedModalAnswers::~CScopedModalAnswers()
{
    AfxSetModalHook(m_previous);
}
